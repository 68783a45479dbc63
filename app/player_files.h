// The player's two files kept for the battle: the choices made in the menu
// (desktop/settings.h) and the record of battles (desktop/record_file.h).
// Each change goes into its file as the player makes it, read-modify-write
// of what the file holds now, so two copies of the game both keep theirs.
// What could not be kept, and a damaged file, is told once a run: in the
// window, in the game's words, and on standard error.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "battle/battle_screen.h"
#include "battle/record.h"
#include "desktop/settings.h"

namespace app {

class PlayerFiles {
public:
    using Tell = std::function<void(const QString& words)>;
    PlayerFiles(QString settingsFile, QString recordFile);

    // The choices of the last run that the battle takes, put into `kept`;
    // the record as the file holds it. A damaged file is left as it is: a
    // record that cannot be read is not kept this run.
    void read(battle::Setup& kept, battle::Record& record);
    // Each choice and each change of the record from now on goes into its file.
    void keepFor(battle::BattleScreen& screen);
    // Where the player is told: what was found until now, then each new trouble.
    void tellBy(Tell tell);

    // A choice into the file, its key alone.
    desktop::SaveOutcome keepChoice(const std::string& key, const std::string& word);
    // The change made to the record the file holds now, and kept there;
    // the record it gives (shown even when it could not be kept), or nothing,
    // the change not made, for a file that holds no record.
    std::optional<battle::Record> changeRecord(const std::function<void(battle::Record&)>& change);

private:
    void trouble(desktop::PlayerFile which, int kind, const QString& words);
    void keepingFailed(desktop::PlayerFile which, const desktop::SaveOutcome& outcome);

    QString settingsFile_, recordFile_;
    bool recordKept_ = false;
    std::set<std::pair<desktop::PlayerFile, int>> told_;
    std::vector<QString> pending_;
    Tell tell_;
};

} // namespace app
