// Timers: a timer runs while its interval is not 0. Setting the interval it
// already has changes nothing; another non-zero value restarts the countdown
// from that moment; 0 stops it. The ticks come from a TimerService.
#pragma once

#include <functional>
#include <string>

namespace forms {

class Timer;

class TimerService {
public:
    virtual ~TimerService() = default;
    // Starts (or restarts) periodic ticks every intervalMs from now.
    // Returns false when the system has no timer left.
    virtual bool start(Timer& timer, int intervalMs) = 0;
    virtual void stop(Timer& timer) = 0;
};

class Timer {
public:
    Timer(std::string name, TimerService& service, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    bool running() const { return interval_ != 0; }

    // Throws notEnoughTimers() when the service cannot start it; the timer
    // is then left stopped.
    void setInterval(int ms);

    // Called by the service when the interval has elapsed.
    void tick();

private:
    std::string name_;
    TimerService& service_;
    std::function<void()> onTick_;
    int interval_ = 0;
};

} // namespace forms
