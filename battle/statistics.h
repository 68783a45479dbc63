// The record of battles as the battle screen keeps and shows it
// (statistics.cpp): the record the front end keeps, a battle counted at its
// first fall, the banner's record lines and "Статистика"'s table. The screen
// holds one (BattleScreen::recordOfBattles()); only what counts, shows or
// keeps the record needs this header.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/record.h"

namespace battle {

class BattleScreen;

class RecordOfBattles {
public:
    // Counts each battle that the screen's first fall ends (a listener of it).
    explicit RecordOfBattles(BattleScreen& screen);
    RecordOfBattles(const RecordOfBattles&) = delete;
    RecordOfBattles& operator=(const RecordOfBattles&) = delete;

    // The front end's kept record, from start-up.
    Record record;
    // The front end keeps the record: handed each change (a battle counted,
    // the record cleared), it makes it to the record it keeps as that stands
    // now (another copy of the game may have counted too) and gives the
    // result, which the screen shows from then on; nothing, without calling
    // the change, when it keeps none: the change is then the screen's own.
    std::function<std::optional<Record>(const std::function<void(Record&)>& change)> onRecordChange;
    // Told once the record in use has changed (a battle counted, the record
    // cleared), kept or not: "Статистика", open, shows it at once.
    std::function<void()> onRecordChanged;

    // "Статистика": the record as a table, a header and a row a level.
    std::vector<std::vector<std::string>> table() const;
    // The record cleared, every level, and told as a count is.
    void clear();
    // The banner's record lines, after a fall, in the language spoken.
    void sayLines();

private:
    // The battle ended by a fall counted at its level, and the banner's record lines.
    void countFall(bool won);
    // A change of the record, made where the front end keeps it (onRecordChange).
    void change(const std::function<void(Record&)>& change);

    BattleScreen& screen_;
};

} // namespace battle
