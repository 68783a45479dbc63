// The record of battles, kept per level: what a battle that ends by a fall
// adds to it, and the record as words by key, for the file the front end
// keeps. A battle left by "Выход", a new battle or the window's close counts
// as nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "battle/setup.h"

namespace battle {

// The battles of one level.
struct LevelRecord {
    std::int32_t won = 0, lost = 0;
    // the wins since the last loss, and the most there ever were
    std::int32_t winsInARow = 0, mostWinsInARow = 0;
    // the fewest turns of the player's a win took, the turn of the win
    // counted (a win in the first turn took 1); 0: no win yet
    std::int32_t fewestTurns = 0;
    bool operator==(const LevelRecord&) const = default;
};

struct Record {
    std::array<LevelRecord, 3> levels{}; // by Difficulty, easiest first
    LevelRecord& at(Difficulty level) { return levels[static_cast<std::size_t>(level)]; }
    const LevelRecord& at(Difficulty level) const { return levels[static_cast<std::size_t>(level)]; }
    bool operator==(const Record&) const = default;
};

// What a battle's end made better than ever in its level's record.
struct NewBest {
    bool fewestTurns = false;
    bool mostWinsInARow = false;
};

// Adds a battle that ended by a fall in the player's turn `turns`. A count
// at its largest stays there.
NewBest countBattle(LevelRecord& record, bool won, std::int32_t turns);

// The record as the file holds it: "hard.won" -> "3", every number of every level.
KeptWords recordWords(const Record& record);
// The record of words a file gave, read from the record's own keys (other
// words are not the record's): none of them is the empty record (no file
// yet); nothing unless every one is there, every number a whole one that
// could have been counted.
std::optional<Record> readRecord(const KeptWords& words);

} // namespace battle
