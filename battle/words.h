// The words a player reads, through Qt's translation system. The game's
// Russian texts are the source texts, each marked where it is written with
// QT_TRANSLATE_NOOP("battle", …) so that lupdate finds it; said() gives it in
// the language of the translator the program installed (none: as written).
#pragma once

#include <QCoreApplication>
#include <cstdint>
#include <string>

namespace battle {

inline std::string said(const char* text) { return QCoreApplication::translate("battle", text).toStdString(); }

// A text with a number in its %1.
inline std::string said(const char* text, std::int32_t number)
{
    return QCoreApplication::translate("battle", text).arg(number).toStdString();
}

// A text with a word in its %1, put in whole.
inline std::string said(const char* text, const std::string& word)
{
    return QCoreApplication::translate("battle", text).arg(QString::fromStdString(word)).toStdString();
}

// A text with two words in its %1 and %2, each put in whole (a word that
// holds "%2" stays as it is).
inline std::string said(const char* text, const std::string& first, const std::string& second)
{
    return QCoreApplication::translate("battle", text)
        .arg(QString::fromStdString(first), QString::fromStdString(second))
        .toStdString();
}

} // namespace battle
