/*
 * Looks up each text in the installed translators at the moment of the call and returns it as a
 * UTF-8 std::string. QT_TRANSLATE_NOOP only marks a literal for the extraction tool and yields it
 * unchanged; the lookup itself is done by translate(), which gives the Russian source back when no
 * translation is found. Nothing is cached, so a text already on screen keeps its language until
 * its function is called again.
 */
#include "battle/level_texts.h"

#include <QCoreApplication>

namespace battle::texts {

namespace {

// The context here must match the one in the marks, or the lookup misses and the Russian shows.
std::string translated(const char* text) { return QCoreApplication::translate("battle::texts", text).toStdString(); }

} // namespace

std::string difficultyTitle() { return translated(QT_TRANSLATE_NOOP("battle::texts", "Сложность")); }

std::string levelName(Difficulty level)
{
    switch (level) {
    case Difficulty::Easy: return translated(QT_TRANSLATE_NOOP("battle::texts", "Лёгкая"));
    case Difficulty::Hard: return translated(QT_TRANSLATE_NOOP("battle::texts", "Трудная"));
    // Normal shares the return after the switch, which also answers for a value outside the enum.
    case Difficulty::Normal: break;
    }
    return translated(QT_TRANSLATE_NOOP("battle::texts", "Обычная"));
}

std::string levelChosenNote(Difficulty level, bool fromNextBattle)
{
    const QString name = QString::fromStdString(levelName(level));
    if (!fromNextBattle)
        return QCoreApplication::translate("battle::texts", "Сложность «%1».").arg(name).toStdString();
    return QCoreApplication::translate("battle::texts", "Сложность «%1» — с новой битвы.").arg(name).toStdString();
}

std::string winsInARowLine(std::int32_t wins, bool longestYet)
{
    // Each variant is a whole sentence with its own mark, so a translation may place the number
    // freely.
    const char* line = longestYet ? QT_TRANSLATE_NOOP("battle::texts", "Побед подряд: %1 — рекорд!")
                                  : QT_TRANSLATE_NOOP("battle::texts", "Побед подряд: %1");
    return QCoreApplication::translate("battle::texts", line).arg(wins).toStdString();
}

std::string tallyLine(std::int32_t won, std::int32_t lost)
{
    // Each arg() fills the lowest-numbered marker left, so `won` goes to %1 even if a translation
    // puts %2 first.
    return QCoreApplication::translate("battle::texts", "Побед: %1, поражений: %2").arg(won).arg(lost).toStdString();
}

std::string fewestTurnsLine(std::int32_t turns)
{
    // the Russian word for turns by the number: 1, 21 ход; 2-4, 22 хода; 5-20, 25 ходов
    const std::int32_t lastTwo = turns % 100, last = turns % 10;
    // This form stays for whatever the tests below pass over: 11 ends in 1 but has lastTwo 11, 112
    // ends in 2 but has lastTwo 12, while 22 passes and takes "хода".
    const char* line = QT_TRANSLATE_NOOP("battle::texts", "Лучший результат: %1 ходов");
    if (last == 1 && lastTwo != 11)
        line = QT_TRANSLATE_NOOP("battle::texts", "Лучший результат: %1 ход");
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        line = QT_TRANSLATE_NOOP("battle::texts", "Лучший результат: %1 хода");
    return QCoreApplication::translate("battle::texts", line).arg(turns).toStdString();
}

std::string statisticsTitle() { return translated(QT_TRANSLATE_NOOP("battle::texts", "Статистика")); }

std::vector<std::string> statisticsHeader()
{
    // The columns must keep the order of the cells in BattleScreen::recordTable().
    return {difficultyTitle(),
            translated(QT_TRANSLATE_NOOP("battle::texts", "Побед")),
            translated(QT_TRANSLATE_NOOP("battle::texts", "Поражений")),
            translated(QT_TRANSLATE_NOOP("battle::texts", "Побед подряд")),
            translated(QT_TRANSLATE_NOOP("battle::texts", "Лучшая серия")),
            translated(QT_TRANSLATE_NOOP("battle::texts", "Меньше всего ходов"))};
}

std::string noWinYet() { return translated(QT_TRANSLATE_NOOP("battle::texts", "—")); }
std::string resetRecord() { return translated(QT_TRANSLATE_NOOP("battle::texts", "Сбросить")); }
std::string resetQuestion()
{
    return translated(QT_TRANSLATE_NOOP("battle::texts", "Сбросить статистику всех уровней? Её нельзя будет вернуть."));
}
std::string yes() { return translated(QT_TRANSLATE_NOOP("battle::texts", "Да")); }
std::string no() { return translated(QT_TRANSLATE_NOOP("battle::texts", "Нет")); }
std::string close() { return translated(QT_TRANSLATE_NOOP("battle::texts", "Закрыть")); }

} // namespace battle::texts
