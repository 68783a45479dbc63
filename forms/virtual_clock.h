// A TimerService on virtual time for tests: nothing waits, time moves only
// when the test says so, and due ticks fire in time order.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "forms/timer.h"

namespace forms {

class VirtualClock : public TimerService {
public:
    bool start(Timer& timer, int intervalMs) override;
    void stop(Timer& timer) override;

    std::int64_t now() const { return now_; }
    // Moves time forward, firing every tick that falls due on the way, each at its own time.
    void advance(std::int64_t ms);
    // Moves time forward as a loop that woke late does: every tick that fell
    // due on the way, each at its own time, but each timer once at most (the
    // periods it missed are not made up). True when one had missed a period;
    // it is then advance() only when nothing missed one.
    bool catchUp(std::int64_t ms);
    // Moves time forward as a busy event loop would: no tick is delivered on
    // the way, then each overdue timer ticks once.
    void stall(std::int64_t ms);
    // The next time a tick is due, or -1 when no timer runs.
    std::int64_t nextDue() const;

    // The time each running timer ticks next, by name (to compare two clocks).
    std::map<std::string, std::int64_t> dueTimes() const;
    // How many ticks have fired so far.
    std::uint64_t ticksFired() const { return ticksFired_; }

    // How many timers the system can run at once; -1 for no limit.
    void setCapacity(int timers) { capacity_ = timers; }
    std::vector<const Timer*> runningTimers() const;

private:
    struct Entry {
        std::int64_t due;
        int interval;
        std::uint64_t order;
    };
    Timer* earliestDueBy(std::int64_t limit);

    std::map<Timer*, Entry> entries_;
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    int capacity_ = -1;
    std::uint64_t ticksFired_ = 0;
};

} // namespace forms
