#include "fuzz/player_files_outcome.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "battle/battle_tape.h"
#include "battle/record.h"
#include "desktop/word_lines.h"

namespace fuzzing {

namespace {

[[noreturn]] void broken(const char* promise)
{
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// What a save of `changes` into `bytes` gives, read again; every promise of
// the writer checked on the way: the changed words read back, the other words
// and every line the game does not own kept, in their order.
desktop::WordLines writtenBack(std::string_view bytes, const desktop::WordLines& before,
                               const desktop::Settings& changes)
{
    const std::string written = desktop::withWords(bytes, changes);
    const std::optional<desktop::WordLines> after = desktop::readWordLines(written);
    if (!after && written.size() <= desktop::largestWordFile)
        broken("the file written is no text");
    if (!after)
        return before; // grown past the largest file by the save: the game reads no words of it again
    for (const auto& [key, word] : changes)
        if (after->words.count(key) == 0 || after->words.at(key) != word)
            broken("a word written does not read back");
    for (const auto& [key, word] : before.words)
        if (!changes.count(key) && (after->words.count(key) == 0 || after->words.at(key) != word))
            broken("a word not written changed");
    std::vector<std::string_view> keptBefore = desktop::linesNotOf(bytes, changes);
    std::vector<std::string_view> keptAfter = desktop::linesNotOf(written, changes);
    // a [General] of its own is the one line a save may add beside its words
    if (keptAfter.size() == keptBefore.size() + 1)
        for (std::size_t i = 0; i < keptAfter.size(); ++i)
            if (keptAfter[i] == "[General]") {
                keptAfter.erase(keptAfter.begin() + std::ptrdiff_t(i));
                break;
            }
    if (keptAfter != keptBefore)
        broken("a line the game does not own was lost or changed");
    if (after->damagedLines != before.damagedLines)
        broken("damaged lines came or went");
    return *after;
}

std::string wordsOf(const battle::KeptWords& words)
{
    std::string text;
    for (const auto& [key, word] : words)
        text += key + "=" + word + ";";
    return text;
}

} // namespace

std::string settingsOutcome(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<desktop::WordLines> lines = desktop::readWordLines(bytes);
    if (!lines)
        return "damaged";
    battle::Setup read;
    const battle::KeptWords taken = battle::readKept(lines->words, read);
    // the player's next choices: each a value of its choice other than the one read
    battle::Setup next = read;
    next.speed = read.speed % 200 + 1;
    next.soundOn = !read.soundOn;
    next.difficulty = read.difficulty == battle::Difficulty::Hard ? battle::Difficulty::Easy : battle::Difficulty::Hard;
    next.language = read.language == battle::Language::English ? battle::Language::Russian : battle::Language::English;
    const desktop::Settings changes = battle::keptWords(next);
    // one choice at a time, as the player makes them, and then all at once
    for (const auto& [key, word] : changes)
        writtenBack(bytes, *lines, {{key, word}});
    const desktop::WordLines after = writtenBack(bytes, *lines, changes);
    battle::Setup reread;
    const battle::KeptWords takenAgain = battle::readKept(after.words, reread);
    if (takenAgain.size() != changes.size() || reread.speed != next.speed || reread.soundOn != next.soundOn ||
        reread.difficulty != next.difficulty || reread.language != next.language)
        if (bytes.size() + 200 <= desktop::largestWordFile)
            broken("the choices written are not the choices read");
    return wordsOf(taken) + " damaged lines: " + std::to_string(lines->damagedLines);
}

std::string recordOutcome(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<desktop::WordLines> lines = desktop::readWordLines(bytes);
    if (!lines)
        return "damaged";
    const battle::KeptWords ours = battle::recordWords({});
    for (const auto& [key, word] : ours)
        if (lines->damagedKeys.count(key))
            return "a line of the record damaged"; // the game keeps no record of it
    const std::optional<battle::Record> record = battle::readRecord(lines->words);
    if (!record)
        return "no record";
    // written back as it is, then with a battle won and one lost counted at each level
    battle::Record counted = *record;
    for (const battle::Difficulty level :
         {battle::Difficulty::Easy, battle::Difficulty::Normal, battle::Difficulty::Hard}) {
        battle::countBattle(counted.at(level), true, 7);
        battle::countBattle(counted.at(level), false, 7);
    }
    for (const battle::Record& kept : {*record, counted}) {
        const desktop::WordLines after = writtenBack(bytes, *lines, battle::recordWords(kept));
        if (bytes.size() + 600 <= desktop::largestWordFile && battle::readRecord(after.words) != kept)
            broken("the record written is not the record read");
    }
    return wordsOf(battle::recordWords(*record)) + " damaged lines: " + std::to_string(lines->damagedLines);
}

std::string tapeOutcome(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = battle::readTape(bytes);
    if (const auto* problem = std::get_if<battle::TapeProblem>(&read)) {
        switch (*problem) {
        case battle::TapeProblem::Damaged: return "refused: damaged";
        case battle::TapeProblem::Foreign: return "refused: foreign";
        case battle::TapeProblem::Newer: return "refused: newer";
        }
    }
    const battle::BattleTape& tape = std::get<battle::BattleTape>(read);
    const std::string words = battle::tapeWords(tape);
    const auto again = battle::readTape(words);
    if (!std::holds_alternative<battle::BattleTape>(again))
        broken("a battle written does not read back");
    if (std::get<battle::BattleTape>(again) != tape)
        broken("a battle written reads back as another");
    if (battle::tapeWords(std::get<battle::BattleTape>(again)) != words)
        broken("a battle read back is written in other words");
    return std::to_string(tape.entries.size()) + " entries until " + std::to_string(tape.until) + ", day " +
           std::to_string(tape.dayTime) + ", check " + tape.check;
}

} // namespace fuzzing
