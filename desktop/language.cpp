#include "desktop/language.h"

#include <QCoreApplication>

namespace desktop {

QString gameLanguageFor(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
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
}

void Translation::use(const QString& language)
{
    if (installed_)
        QCoreApplication::removeTranslator(&game_);
    installed_ = false;
    language_ = language;
    // Russian is the source: its texts need no catalogue
    if (language == u"ru")
        return;
    if (game_.load(QStringLiteral(":/translations/krombat_") + language + QStringLiteral(".qm")))
        installed_ = QCoreApplication::installTranslator(&game_);
}

} // namespace desktop
