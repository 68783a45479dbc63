// The record of battles as the battle screen keeps and shows it: counted at
// the fall (a listener of it), the banner's record lines, "Статистика"'s table.
#include "battle/statistics.h"

#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/level_texts.h"

namespace battle {

RecordOfBattles::RecordOfBattles(BattleScreen& screen) : screen_(screen)
{
    screen.listen([this](const Event& event) {
        if (const auto* fell = std::get_if<event::Fell>(&event); fell && fell->endsBattle && screen_.countsBattles)
            countFall(fell->who == Figure::Mudokop);
    });
}

std::vector<std::vector<std::string>> RecordOfBattles::table() const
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

void RecordOfBattles::change(const std::function<void(Record&)>& change)
{
    std::optional<Record> kept = onRecordChange ? onRecordChange(change) : std::nullopt;
    if (kept)
        record = *kept;
    else
        change(record);
    if (onRecordChanged)
        onRecordChanged();
}

void RecordOfBattles::clear()
{
    change([](Record& r) { r = {}; });
}

void RecordOfBattles::countFall(bool won)
{
    BattleScreen& s = screen_;
    NewBest best;
    change([&](Record& r) { best = countBattle(r.at(s.difficulty), won, s.turn); });
    const LevelRecord& level = record.at(s.difficulty);
    s.shown.record = {.afterWin = won,
                      .winsInARow = level.winsInARow,
                      .longestRunYet = best.mostWinsInARow && level.winsInARow > 1,
                      .won = level.won,
                      .lost = level.lost,
                      .fewestTurns = won && best.fewestTurns ? level.fewestTurns : 0};
    sayLines();
    s.recordLabel.setVisible(true);
    s.bestLabel.setVisible(true);
}

void RecordOfBattles::sayLines()
{
    const BattleScreen& s = screen_;
    if (!s.figureFallen) // counted at the fall
        return;
    const RecordLines& r = s.shown.record;
    screen_.recordLabel.setCaption(r.afterWin ? texts::winsInARowLine(r.winsInARow, r.longestRunYet)
                                              : texts::tallyLine(r.won, r.lost));
    screen_.bestLabel.setCaption(r.fewestTurns ? texts::fewestTurnsLine(r.fewestTurns) : "");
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

} // namespace battle
