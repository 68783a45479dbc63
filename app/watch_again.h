// "Игра" → "Посмотреть битву снова", and `krombat --replay FILE`: a battle's
// tape played in the window in time, frame for frame at the speed it was
// played at. The player's input is refused but Escape, which stops it, and
// leaving; at its end or at Escape the battle that was in the window is
// given back as it stood (played again to that moment), and it goes on.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/battle_tape.h"
#include "desktop/message_box_report.h"
#include "desktop/qt_timer_service.h"

namespace battle {
class BattleScreen;
}

namespace app {

class WatchAgain {
public:
    // deliver runs a change of the screen as an input runs (the view repaints after).
    using Deliver = std::function<void(const std::function<void()>&)>;
    WatchAgain(battle::BattleScreen& screen, battle::TapeRecorder& recorder, desktop::QtTimerService& timers,
               desktop::MessageBoxReport& report, Deliver deliver);
    ~WatchAgain();

    // The last battle (TapeRecorder::lastBattle), as "Посмотреть битву снова" does.
    void watchLast();
    // A battle of a file, say.
    void watch(const battle::BattleTape& tape);
    bool watching() const { return player_ != nullptr; }
    // The battle given back at once (before the program leaves, say).
    void stop();
    // Told when a watch begins, and when it ends and the battle is back.
    std::function<void()> onStarted;
    std::function<void()> onStopped;

private:
    // Stops once the input or tick that asked for it has run to its end.
    void stopSoon();
    void begin(const battle::BattleTape& tape);

    battle::BattleScreen& screen_;
    battle::TapeRecorder& recorder_;
    desktop::QtTimerService& timers_;
    desktop::MessageBoxReport& report_;
    Deliver deliver_;
    std::unique_ptr<battle::TapePlayer> player_;
    battle::BattleTape givenBack_;
    bool stopping_ = false;
};

} // namespace app
