// The form's timers in the program: the battle's own clock (a virtual one,
// as in the tests), kept up with the real one by a precise QTimer woken at
// the next tick due, and caught up before every input. So each tick happens
// at its own moment of the battle's time, whenever the loop got to it, and a
// battle's inputs at their moments are all it takes to play it again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QElapsedTimer>
#include <QTimer>

#include "forms/timer.h"
#include "forms/virtual_clock.h"

namespace desktop {

class QtTimerService : public forms::TimerService {
public:
    QtTimerService();

    // Every wake is handed over through deliver, which must catch the clock
    // up first (catchUp: the ticks run there), as FormView::deliver does,
    // and lets the view repaint what they changed.
    using Deliver = std::function<void(const std::function<void()>&)>;
    void setDeliver(Deliver deliver) { deliver_ = std::move(deliver); }

    bool start(forms::Timer& timer, int intervalMs) override;
    void stop(forms::Timer& timer) override;

    // The battle's clock, and its time now by the real clock.
    forms::VirtualClock& clock() { return clock_; }
    std::int64_t now() const;
    // Every tick due by now, each at its own time, each timer once at most
    // (a loop held up does not make up the periods it missed).
    void catchUp();
    // Told when a catch-up left out a period some timer missed: from and to,
    // on the battle's clock.
    std::function<void(std::int64_t from, std::int64_t to)> onPeriodsMissed;
    // Inputs played from data as the clock goes on (a battle watched
    // again): handed each catch-up's time before the timers catch up, and
    // asked the time of the next one, which wakes the loop as a tick does.
    std::function<void(std::int64_t upTo)> playInputs;
    std::function<std::optional<std::int64_t>()> nextInput;
    // The battle's clock was moved on without the real one (a battle played
    // again to where it stood): its time now is where it stands.
    void clockMoved();

    // For tests: the period a timer runs with, 0 when it is stopped or was
    // never started.
    int armedInterval(const forms::Timer& timer) const;

private:
    void arm();
    // The battle's time of the next tick or input played, -1 for none.
    std::int64_t nextWake() const;
    void wake();

    Deliver deliver_;
    forms::VirtualClock clock_;
    QElapsedTimer real_;
    std::int64_t offset_ = 0; // the battle's time when real_ read 0
    QTimer wake_;
};

} // namespace desktop
