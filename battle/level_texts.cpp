#include "battle/level_texts.h"

#include <QCoreApplication>

namespace battle::texts {

namespace {

std::string tr(const char* text) { return QCoreApplication::translate("battle::texts", text).toStdString(); }

} // namespace

std::string difficultyTitle() { return tr(QT_TRANSLATE_NOOP("battle::texts", "Сложность")); }

std::string levelName(Difficulty level)
{
    switch (level) {
    case Difficulty::Easy: return tr(QT_TRANSLATE_NOOP("battle::texts", "Лёгкая"));
    case Difficulty::Hard: return tr(QT_TRANSLATE_NOOP("battle::texts", "Трудная"));
    case Difficulty::Normal: break;
    }
    return tr(QT_TRANSLATE_NOOP("battle::texts", "Обычная"));
}

std::string levelChosenNote(Difficulty level, bool fromNextBattle)
{
    const QString name = QString::fromStdString(levelName(level));
    if (!fromNextBattle)
        return QCoreApplication::translate("battle::texts", "Сложность «%1».").arg(name).toStdString();
    return QCoreApplication::translate("battle::texts", "Сложность «%1» — с новой битвы.").arg(name).toStdString();
}

} // namespace battle::texts
