#include "desktop/qt_timer_service.h"

#include "desktop/kernel_timer.h"

namespace desktop {

QtTimerService::QtTimerService() = default;
QtTimerService::~QtTimerService() = default;

bool QtTimerService::start(forms::Timer& timer, int intervalMs)
{
    auto& kernelTimer = timers_[&timer];
    if (!kernelTimer || !kernelTimer->valid()) // none was left last time: ask again
        kernelTimer = std::make_unique<KernelTimer>([this, &timer] { tick(timer); });
    return kernelTimer->start(intervalMs);
}

void QtTimerService::stop(forms::Timer& timer)
{
    if (auto it = timers_.find(&timer); it != timers_.end())
        it->second->stop();
}

int QtTimerService::armedInterval(const forms::Timer& timer) const
{
    auto it = timers_.find(&timer);
    return it == timers_.end() ? 0 : it->second->interval();
}

void QtTimerService::tick(forms::Timer& timer)
{
    if (deliver_)
        deliver_([&timer] { timer.tick(); });
    else
        timer.tick();
}

} // namespace desktop
