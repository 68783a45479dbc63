// One periodic timer on a Linux timerfd (CLOCK_MONOTONIC), its expiries read
// by a QSocketNotifier on the event loop.
#pragma once

#include <functional>

#include <QSocketNotifier>
#include <QTimer>

namespace desktop {

class KernelTimer {
public:
    // Throws nothing: a timer the system could not give stays invalid.
    explicit KernelTimer(std::function<void()> onTick);
    ~KernelTimer();
    KernelTimer(const KernelTimer&) = delete;
    KernelTimer& operator=(const KernelTimer&) = delete;

    bool valid() const { return fd_ >= 0; }
    // Ticks every intervalMs, the first intervalMs from now; forgets any
    // expiry not yet handed over. False when the system refused.
    bool start(int intervalMs);
    void stop();
    int interval() const { return interval_; }

private:
    void expired();

    std::function<void()> onTick_;
    int fd_ = -1;
    int interval_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> qtTimer_; // without timerfd
};

} // namespace desktop
