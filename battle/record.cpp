#include "battle/record.h"

#include <string>

#include <QString>

#include "battle/difficulty.h"
#include "battle/level_texts.h"

namespace battle {

namespace {

// Each number of a level's record by its name in the file.
struct Field {
    const char* name;
    std::int32_t LevelRecord::*number;
};
// These names are part of the stored keys: renaming, adding or removing one makes readRecord()
// refuse words written before.
constexpr Field fields[] = {{"won", &LevelRecord::won},
                            {"lost", &LevelRecord::lost},
                            {"winsInARow", &LevelRecord::winsInARow},
                            {"mostWinsInARow", &LevelRecord::mostWinsInARow},
                            {"fewestTurns", &LevelRecord::fewestTurns}};

std::string keyOf(Difficulty level, const Field& field) { return difficultyWord(level) + "." + field.name; }

// A count as it was written: decimal digits, no sign, within 32 bits.
std::optional<std::int32_t> count(const std::string& word)
{
    // Ten digits are enough for INT32_MAX, 2147483647, and keep stoll from overflowing; 9999999999
    // gets past here and is refused by the range test below.
    if (word.empty() || word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long value = std::stoll(word);
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Whether the numbers could have come from counting battles.
// One more, but never past the largest count.
void addOne(std::int32_t& count)
{
    if (count < INT32_MAX)
        ++count;
}

// Whether the numbers could have come from counting battles.
bool couldBeCounted(const LevelRecord& r)
{
    // With no wins, both runs and fewestTurns must be 0; 3 wins with a longest run of 4 are
    // refused.
    return r.winsInARow <= r.mostWinsInARow && r.mostWinsInARow <= r.won && (r.won == 0) == (r.fewestTurns == 0);
}

} // namespace

NewBest countBattle(LevelRecord& record, bool won, std::int32_t turns)
{
    NewBest best;
    if (!won) {
        addOne(record.lost);
        record.winsInARow = 0;
        return best;
    }
    addOne(record.won);
    addOne(record.winsInARow);
    best.mostWinsInARow = record.winsInARow > record.mostWinsInARow;
    if (best.mostWinsInARow)
        record.mostWinsInARow = record.winsInARow;
    best.fewestTurns = record.fewestTurns == 0 || turns < record.fewestTurns;
    if (best.fewestTurns)
        record.fewestTurns = turns;
    return best;
}

KeptWords recordWords(const Record& record)
{
    KeptWords words;
    for (const Difficulty level : difficulties)
        for (const Field& field : fields)
            words[keyOf(level, field)] = std::to_string(record.at(level).*field.number);
    return words;
}

std::optional<Record> readRecord(const KeptWords& words)
{
    Record record;
    const bool anyOfOurs = [&words] {
        for (const Difficulty level : difficulties)
            for (const Field& field : fields)
                if (words.count(keyOf(level, field)))
                    return true;
        return false;
    }();
    if (!anyOfOurs)
        return record;
    for (const Difficulty level : difficulties) {
        for (const Field& field : fields) {
            const auto word = words.find(keyOf(level, field));
            if (word == words.end())
                return std::nullopt;
            const std::optional<std::int32_t> number = count(word->second);
            if (!number)
                return std::nullopt;
            record.at(level).*field.number = *number;
        }
        if (!couldBeCounted(record.at(level)))
            return std::nullopt;
    }
    return record;
}

} // namespace battle
