/*
 * Picks the game's language from an ordered list of tags, then loads and installs up to two
 * translators for it. Two flags record which of them the application holds, so that use() and the
 * destructor remove just those.
 */
#include "desktop/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace desktop {

QString gameLanguageFor(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        // Either separator ends the language part: "ru_RU" gives "ru", "de-DE" gives "de" and the
        // loop goes on.
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"ru" || language == u"en")
            return language;
    }
    return QStringLiteral("en");
}

Translation::~Translation()
{
    if (installed_)
        QCoreApplication::removeTranslator(&game_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
}

void Translation::use(const QString& language)
{
    if (installed_)
        QCoreApplication::removeTranslator(&game_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    // Cleared before loading, so a catalogue that fails to load is not removed later.
    installed_ = qtInstalled_ = false;
    // Set even when no catalogue loads afterwards.
    language_ = language;
    // the Russian catalogue holds the source texts and the form layer's failures
    if (game_.load(QStringLiteral(":/translations/krombat_") + language + QStringLiteral(".qm")))
        installed_ = QCoreApplication::installTranslator(&game_);
    // Qt speaks English of itself
    if (language != u"en" &&
        qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

} // namespace desktop
