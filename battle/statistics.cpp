// The record of battles as the battle screen keeps and shows it: counted at
// the fall (a listener of it), the banner's record lines, "Статистика"'s table.
#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/level_texts.h"
#include "battle/record.h"

namespace battle {

std::vector<std::vector<std::string>> BattleScreen::recordTable() const
{
    std::vector<std::vector<std::string>> table{texts::statisticsHeader()};
    for (const Difficulty level : difficulties) {
        const LevelRecord& r = record.at(level);
        table.push_back({texts::levelName(level), std::to_string(r.won), std::to_string(r.lost),
                         std::to_string(r.winsInARow), std::to_string(r.mostWinsInARow),
                         r.fewestTurns ? std::to_string(r.fewestTurns) : texts::noWinYet()});
    }
    return table;
}

void BattleScreen::changeRecord(const std::function<void(Record&)>& change)
{
    std::optional<Record> kept = onRecordChange ? onRecordChange(change) : std::nullopt;
    if (kept)
        record = *kept;
    else
        change(record);
    if (onRecordChanged)
        onRecordChanged();
}

void BattleScreen::clearRecord()
{
    changeRecord([](Record& r) { r = {}; });
}

void BattleScreen::watchAgain()
{
    if (onWatchAgainAsked)
        onWatchAgainAsked();
}

void BattleScreen::onStatisticsClick()
{
    if (onStatisticsAsked)
        onStatisticsAsked();
}

void BattleScreen::countFall(bool won)
{
    NewBest best;
    changeRecord([&](Record& r) { best = countBattle(r.at(difficulty), won, turn); });
    const LevelRecord& level = record.at(difficulty);
    shown.record = {.afterWin = won,
                    .winsInARow = level.winsInARow,
                    .longestRunYet = best.mostWinsInARow && level.winsInARow > 1,
                    .won = level.won,
                    .lost = level.lost,
                    .fewestTurns = won && best.fewestTurns ? level.fewestTurns : 0};
    sayRecordLines();
    recordLabel.setVisible(true);
    bestLabel.setVisible(true);
}

void BattleScreen::sayRecordLines()
{
    if (!figureFallen) // counted at the fall
        return;
    const RecordLines& r = shown.record;
    recordLabel.setCaption(r.afterWin ? texts::winsInARowLine(r.winsInARow, r.longestRunYet)
                                      : texts::tallyLine(r.won, r.lost));
    bestLabel.setCaption(r.fewestTurns ? texts::fewestTurnsLine(r.fewestTurns) : "");
}

} // namespace battle
