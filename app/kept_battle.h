// The battle under way, kept in $XDG_STATE_HOME/krombat/unfinished-battle
// (~/.local/state without it or with a relative one) as its tape
// (battle/battle_tape.h) whenever the turn comes back and when the window
// closes, written as the player's other files are (whole or not at all,
// through a symlink, under the folder's lock). The next start plays it again
// to where it stood and the battle goes on. A battle that ended by a fall is
// not kept. A file that is no battle to play (damaged, another program's, a
// newer game's, or one that no longer plays back to the battle it kept) is
// set aside beside itself and a fresh battle starts, said once.
// Each copy of the game running at once keeps a battle of its own: a copy
// claims the file it resumes from or writes to for as long as it runs
// (unfinished-battle, then unfinished-battle-2 and on, each with a lock
// beside it), so two copies never resume the same battle nor write over
// each other's; the next start resumes the first battle no copy holds.
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include <QString>

#include "battle/battle_tape.h"
#include "desktop/qt_timer_service.h"
#include "desktop/settings.h"

namespace battle {
class BattleScreen;
}

namespace app {

// unfinished-battle in the game's folder of the user's state.
QString battleFile();

// A battle's file as its tape, or why it is none (in the player's words).
std::variant<battle::BattleTape, QString> readBattleFile(const QString& file);

class KeptBattle {
public:
    using Tell = std::function<void(const QString& words)>;
    KeptBattle(QString file, battle::BattleScreen& screen, battle::TapeRecorder& recorder,
               desktop::QtTimerService& timers);

    // The file this copy keeps its battle in (claimed by resume()).
    const QString& file() const { return file_; }
    // The battle kept, played into the screen (built, not yet started) to
    // where it stood, the timers going on from there: true if it was. A file
    // that would not play leaves the screen started afresh from `kept`.
    bool resume(const battle::Setup& kept);
    // Whether the screen has started a battle here (resumed or afresh).
    bool started() const;
    // The battle under way into its file (a battle over: the file goes).
    // False, and told, when it could not be kept.
    bool keep();
    // Keeps the battle each time the turn comes back to the player (and
    // lets go of it at a fall), once the input or tick has run to its end:
    // keepIfDue, after each.
    void keepAtEachTurn();
    void keepIfDue();
    // Where the player is told: what was found until now, then each new trouble.
    void tellBy(Tell tell);

private:
    void told(const QString& words);
    void setAside(const QString& why);

    // Claims the first kept battle no other copy holds, else the first free place.
    void claim();

    QString file_;
    std::optional<desktop::FileClaim> claim_;
    battle::BattleScreen& screen_;
    battle::TapeRecorder& recorder_;
    desktop::QtTimerService& timers_;
    Tell tell_;
    std::vector<QString> pending_;
    bool keepingFailedTold_ = false;
    bool keepDue_ = false;
};

} // namespace app
