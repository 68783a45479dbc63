#include "app/player_files.h"

#include <cstdio>

#include "battle/record.h"
#include "battle/statistics.h"
#include "desktop/record_file.h"

namespace app {

namespace {
// the kinds of trouble told apart, each once a run: a damaged file, a damaged line, then those of Saved
constexpr int damagedFile = -1, damagedLine = -2;

// The record a file's lines give: nothing when one of the record's own
// lines is damaged.
std::optional<battle::Record> recordOf(const desktop::WordLines& lines)
{
    for (const auto& [key, word] : battle::recordWords({}))
        if (lines.damagedKeys.count(key))
            return std::nullopt;
    return battle::readRecord(lines.words);
}
} // namespace

PlayerFiles::PlayerFiles(QString settingsFile, QString recordFile)
    : settingsFile_(std::move(settingsFile)), recordFile_(std::move(recordFile))
{
}

void PlayerFiles::read(battle::Setup& kept, battle::Record& record)
{
    using State = desktop::ReadWords::State;
    const desktop::ReadWords settings = desktop::readWordFile(settingsFile_);
    if (settings.state == State::Damaged)
        trouble(desktop::PlayerFile::Choices, damagedFile,
                desktop::damagedFileWords(desktop::PlayerFile::Choices, settingsFile_));
    else if (settings.lines.damagedLines)
        trouble(desktop::PlayerFile::Choices, damagedLine,
                desktop::damagedLineWords(settingsFile_, settings.lines.firstDamagedLine));
    battle::readKept(settings.lines.words, kept);

    const desktop::ReadWords words = desktop::readWordFile(recordFile_);
    const std::optional<battle::Record> read = words.state == State::Damaged ? std::nullopt : recordOf(words.lines);
    recordKept_ = read.has_value();
    if (!read)
        trouble(desktop::PlayerFile::Record, damagedFile,
                desktop::damagedFileWords(desktop::PlayerFile::Record, recordFile_));
    else if (words.lines.damagedLines)
        trouble(desktop::PlayerFile::Record, damagedLine,
                desktop::damagedLineWords(recordFile_, words.lines.firstDamagedLine));
    record = read.value_or(battle::Record{});
}

void PlayerFiles::keepFor(battle::BattleScreen& screen)
{
    // each choice as the battle tells it made
    screen.listen([this](const battle::Event& event) {
        if (const auto* made = std::get_if<battle::event::ChoiceMade>(&event))
            keepChoice(battle::keyOf(made->choice), made->word);
    });
    screen.recordOfBattles().onRecordChange = [this](const std::function<void(battle::Record&)>& change) {
        return changeRecord(change);
    };
}

void PlayerFiles::tellBy(Tell tell)
{
    tell_ = std::move(tell);
    for (const QString& words : std::exchange(pending_, {}))
        tell_(words);
}

desktop::SaveOutcome PlayerFiles::keepChoice(const std::string& key, const std::string& word)
{
    const desktop::SaveOutcome outcome = desktop::updateWordFile(settingsFile_, [&](const desktop::WordLines&) {
        return std::optional(desktop::Settings{{key, word}});
    });
    keepingFailed(desktop::PlayerFile::Choices, outcome);
    return outcome;
}

std::optional<battle::Record> PlayerFiles::changeRecord(const std::function<void(battle::Record&)>& change)
{
    if (!recordKept_)
        return std::nullopt;
    std::optional<battle::Record> changed;
    const desktop::SaveOutcome outcome =
        desktop::updateWordFile(recordFile_, [&](const desktop::WordLines& now) -> std::optional<desktop::Settings> {
            changed = recordOf(now);
            if (!changed)
                return std::nullopt; // made no record by someone else since: left as it is
            change(*changed);
            return battle::recordWords(*changed);
        });
    keepingFailed(desktop::PlayerFile::Record, outcome);
    return changed;
}

void PlayerFiles::keepingFailed(desktop::PlayerFile which, const desktop::SaveOutcome& outcome)
{
    if (outcome.saved != desktop::Saved::Yes)
        trouble(
            which, static_cast<int>(outcome.saved),
            desktop::notKeptWords(which, which == desktop::PlayerFile::Choices ? settingsFile_ : recordFile_, outcome));
}

void PlayerFiles::trouble(desktop::PlayerFile which, int kind, const QString& words)
{
    if (!told_.insert({which, kind}).second)
        return;
    std::fprintf(stderr, "krombat: %s\n", qPrintable(words));
    if (tell_)
        tell_(words);
    else
        pending_.push_back(words);
}

} // namespace app
