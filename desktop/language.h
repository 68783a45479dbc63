// The language the game speaks: its own texts through the catalogues
// compiled into the program (translations/), the Russian source texts where
// no catalogue is loaded.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace desktop {

// "ru" where Russian comes first among the languages the game has in the
// player's list (as QLocale::uiLanguages gives it: "de-DE", "ru_RU", "en"),
// else "en": a language without a catalogue is passed over, and a list with
// none of the game's (the C locale, German alone) gets English.
QString gameLanguageFor(const QStringList& uiLanguages);

// Installs the catalogue of one language, and Qt's own for its dialogs
// (QLibraryInfo's translations folder; a missing one leaves Qt's English), into the application for as long
// as it lives; another call puts another in its place.
class Translation {
public:
    Translation() = default;
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;
    ~Translation();
    // "ru" or "en" (gameLanguageFor); what language is in use afterwards
    void use(const QString& language);
    const QString& language() const { return language_; }

private:
    QTranslator game_;
    QTranslator qt_; // Qt's own dialogs' catalogue (qtbase_<language>.qm)
    bool installed_ = false;
    bool qtInstalled_ = false;
    QString language_ = QStringLiteral("ru");
};

} // namespace desktop
