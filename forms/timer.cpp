/*
 * Keeps the stored interval in step with the service's registration, and passes a tick to the
 * handler only while the interval is not 0.
 */
#include "forms/timer.h"

#include "forms/failure.h"

namespace forms {

Timer::Timer(std::string name, TimerService& service, std::function<void()> onTick)
    : name_(std::move(name)), service_(service), onTick_(std::move(onTick))
{
}

Timer::~Timer()
{
    if (interval_ != 0)
        service_.stop(*this);
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    if (ms == 0) {
        interval_ = 0;
        service_.stop(*this);
        return;
    }
    if (!service_.start(*this, ms)) {
        // A refused restart drops the former interval too, so the timer does not go on at its old
        // pace.
        interval_ = 0;
        service_.stop(*this);
        throw notEnoughTimers();
    }
    interval_ = ms;
}

void Timer::tick()
{
    if (interval_ != 0 && onTick_)
        onTick_();
}

} // namespace forms
