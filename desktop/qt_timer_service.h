// The form's timers on QTimer: one precise, periodic QTimer per timer.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <QTimer>

#include "forms/timer.h"

namespace desktop {

class QtTimerService : public forms::TimerService {
public:
    // Every tick is handed over through deliver, which runs it (and lets the
    // view repaint what it changed).
    using Deliver = std::function<void(const std::function<void()>&)>;

    void setDeliver(Deliver deliver) { deliver_ = std::move(deliver); }

    bool start(forms::Timer& timer, int intervalMs) override;
    void stop(forms::Timer& timer) override;

    // For tests: the period a timer runs with, 0 when it is stopped or was
    // never started.
    int armedInterval(const forms::Timer& timer) const;

private:
    void tick(forms::Timer& timer);

    Deliver deliver_;
    // A stopped timer keeps its QTimer: it may be stopped from its own tick.
    std::map<const forms::Timer*, std::unique_ptr<QTimer>> timers_;
};

} // namespace desktop
