#include "desktop/kernel_timer.h"

#include <cerrno>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

// the plain way instead, while it is measured (CMake option KROMBAT_TIMERFD)
#ifndef KROMBAT_TIMERFD
#define KROMBAT_TIMERFD 1
#endif

namespace desktop {

#if KROMBAT_TIMERFD
namespace {

timespec toTimespec(int ms) { return timespec{ms / 1000, static_cast<long>(ms % 1000) * 1000000L}; }

} // namespace

KernelTimer::KernelTimer(std::function<void()> onTick) : onTick_(std::move(onTick))
{
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { expired(); });
}

KernelTimer::~KernelTimer()
{
    notifier_.reset();
    if (fd_ >= 0)
        close(fd_);
}

bool KernelTimer::start(int intervalMs)
{
    if (fd_ < 0 || intervalMs <= 0)
        return false;
    // arming again resets the count of expiries not yet read
    const itimerspec spec{toTimespec(intervalMs), toTimespec(intervalMs)};
    if (timerfd_settime(fd_, 0, &spec, nullptr) != 0)
        return false;
    interval_ = intervalMs;
    return true;
}

void KernelTimer::stop()
{
    if (fd_ < 0)
        return;
    const itimerspec disarmed{};
    timerfd_settime(fd_, 0, &disarmed, nullptr);
    interval_ = 0;
}

void KernelTimer::expired()
{
    // However many periods passed while the loop was busy, they make one
    // tick. Nothing to read: the timer was stopped or restarted after the
    // loop saw it ready, and that expiry is void.
    std::uint64_t expiries = 0;
    if (read(fd_, &expiries, sizeof expiries) != static_cast<ssize_t>(sizeof expiries) || expiries == 0)
        return;
    if (interval_ != 0)
        onTick_();
}

#else
// The plain way: a precise QTimer.
KernelTimer::KernelTimer(std::function<void()> onTick) : onTick_(std::move(onTick)), fd_(0)
{
    qtTimer_ = std::make_unique<QTimer>();
    qtTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtTimer_.get(), &QTimer::timeout, [this] { onTick_(); });
}

KernelTimer::~KernelTimer() = default;

bool KernelTimer::start(int intervalMs)
{
    if (intervalMs <= 0)
        return false;
    qtTimer_->start(intervalMs);
    interval_ = intervalMs;
    return true;
}

void KernelTimer::stop()
{
    qtTimer_->stop();
    interval_ = 0;
}
#endif

} // namespace desktop
