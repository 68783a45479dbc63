/*
 * Runs each form timer on a QTimer made at its first start and reused afterwards, passing every
 * timeout through the deliver hook, or straight to the timer when none is set.
 */
#include "desktop/qt_timer_service.h"

namespace desktop {

bool QtTimerService::start(forms::Timer& timer, int intervalMs)
{
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        // The timer is captured by reference, so it must outlive any timeout still to come.
        QObject::connect(qtimer.get(), &QTimer::timeout, [this, &timer] { tick(timer); });
    }
    qtimer->start(intervalMs);
    return qtimer->isActive();
}

void QtTimerService::stop(forms::Timer& timer)
{
    if (auto it = timers_.find(&timer); it != timers_.end())
        it->second->stop();
}

int QtTimerService::armedInterval(const forms::Timer& timer) const
{
    auto it = timers_.find(&timer);
    return it == timers_.end() || !it->second->isActive() ? 0 : it->second->interval();
}

void QtTimerService::tick(forms::Timer& timer)
{
    if (deliver_)
        deliver_([&timer] { timer.tick(); });
    else
        timer.tick();
}

} // namespace desktop
