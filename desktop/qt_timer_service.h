// The form's timers on the kernel's clock: one Linux timerfd per timer,
// watched by a QSocketNotifier. Qt's own timers round each wait up to a
// whole millisecond from the moment the loop goes to sleep; a timerfd is
// armed relative to the call, so a restart from inside a tick still counts
// from that moment and a tick lands within the kernel's slack.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "forms/timer.h"

namespace desktop {

class KernelTimer;

class QtTimerService : public forms::TimerService {
public:
    // Every tick is handed over through deliver, which runs it (and lets the
    // view repaint what it changed).
    using Deliver = std::function<void(const std::function<void()>&)>;

    QtTimerService();
    ~QtTimerService() override;
    void setDeliver(Deliver deliver) { deliver_ = std::move(deliver); }

    bool start(forms::Timer& timer, int intervalMs) override;
    void stop(forms::Timer& timer) override;

    // For tests: the period a timer is armed with, 0 when it is stopped or
    // was never started.
    int armedInterval(const forms::Timer& timer) const;

private:
    void tick(forms::Timer& timer);

    Deliver deliver_;
    // A stopped timer keeps its timerfd: it may be stopped from its own tick.
    std::map<const forms::Timer*, std::unique_ptr<KernelTimer>> timers_;
};

} // namespace desktop
