#include "desktop/qt_timer_service.h"

#include <algorithm>

namespace desktop {

QtTimerService::QtTimerService()
{
    real_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] { wake(); });
}

std::int64_t QtTimerService::now() const { return offset_ + real_.elapsed(); }

bool QtTimerService::start(forms::Timer& timer, int intervalMs)
{
    if (!clock_.start(timer, intervalMs))
        return false;
    arm();
    return true;
}

void QtTimerService::stop(forms::Timer& timer)
{
    clock_.stop(timer);
    arm();
}

int QtTimerService::armedInterval(const forms::Timer& timer) const
{
    for (const forms::Timer* running : clock_.runningTimers())
        if (running == &timer)
            return timer.interval();
    return 0;
}

void QtTimerService::catchUp()
{
    const std::int64_t to = now();
    if (to <= clock_.now())
        return;
    if (playInputs)
        playInputs(to);
    const std::int64_t from = clock_.now();
    if (to <= from) {
        arm();
        return;
    }
    if (clock_.catchUp(to - from) && onPeriodsMissed)
        onPeriodsMissed(from, to);
    arm();
}

void QtTimerService::clockMoved()
{
    offset_ = clock_.now() - real_.elapsed();
    arm();
}

void QtTimerService::wake()
{
    // woken a moment early: nothing to hand over yet
    if (const std::int64_t due = nextWake(); due < 0 || due > now()) {
        arm();
        return;
    }
    // the delivery catches the clock up before what it runs (the view's
    // deliver does), so a wake hands it nothing more: one catch-up a wake
    if (deliver_)
        deliver_([] {});
    else
        catchUp();
    arm();
}

// The wake is set for the next tick due; the ticks themselves run in catchUp.
std::int64_t QtTimerService::nextWake() const
{
    std::int64_t due = clock_.nextDue();
    if (nextInput)
        if (const auto input = nextInput(); input && (due < 0 || *input < due))
            due = *input;
    return due;
}

void QtTimerService::arm()
{
    const std::int64_t due = nextWake();
    if (due < 0) {
        wake_.stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, due - now());
    wake_.start(int(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

} // namespace desktop
