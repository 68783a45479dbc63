#include "battle/record.h"

#include <string>

#include <QString>

#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/level_texts.h"

namespace battle {

namespace {

// Each number of a level's record by its name in the file.
struct Field {
    const char* name;
    std::int32_t LevelRecord::*number;
};
constexpr Field fields[] = {{"won", &LevelRecord::won},
                            {"lost", &LevelRecord::lost},
                            {"winsInARow", &LevelRecord::winsInARow},
                            {"mostWinsInARow", &LevelRecord::mostWinsInARow},
                            {"fewestTurns", &LevelRecord::fewestTurns}};

std::string keyOf(Difficulty level, const Field& field) { return difficultyWord(level) + "." + field.name; }

// A count as it was written: decimal digits, no sign, within 32 bits.
std::optional<std::int32_t> count(const std::string& word)
{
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

bool couldBeCounted(const LevelRecord& r)
{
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
