#include "forms/virtual_clock.h"

#include <algorithm>
#include <set>

namespace forms {

bool VirtualClock::start(Timer& timer, int intervalMs)
{
    // Restarting a timer already present takes no extra slot, so it succeeds even at full
    // capacity.
    if (capacity_ >= 0 && !entries_.count(&timer) && static_cast<int>(entries_.size()) >= capacity_)
        return false;
    entries_[&timer] = Entry{now_ + intervalMs, intervalMs, nextOrder_++};
    return true;
}

void VirtualClock::stop(Timer& timer) { entries_.erase(&timer); }

Timer* VirtualClock::earliestDueBy(std::int64_t limit)
{
    Timer* best = nullptr;
    const Entry* bestEntry = nullptr;
    for (auto& [timer, entry] : entries_) {
        if (entry.due > limit)
            continue;
        if (!bestEntry || entry.due < bestEntry->due ||
            (entry.due == bestEntry->due && entry.order < bestEntry->order)) {
            best = timer;
            bestEntry = &entry;
        }
    }
    return best;
}

void VirtualClock::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    while (Timer* timer = earliestDueBy(target)) {
        Entry& entry = entries_[timer];
        now_ = entry.due;
        entry.due += entry.interval;
        ++ticksFired_;
        timer->tick();
    }
    now_ = target;
}

bool VirtualClock::catchUp(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    bool missed = false;
    std::set<Timer*> ticked;
    while (Timer* timer = earliestDueBy(target)) {
        Entry& entry = entries_[timer];
        if (ticked.count(timer)) {
            // a period missed: the next tick is on the grid after the catch-up
            entry.due += ((target - entry.due) / entry.interval + 1) * entry.interval;
            missed = true;
            continue;
        }
        ticked.insert(timer);
        now_ = entry.due;
        entry.due += entry.interval;
        ++ticksFired_;
        timer->tick();
    }
    now_ = target;
    return missed;
}

std::map<std::string, std::int64_t> VirtualClock::dueTimes() const
{
    std::map<std::string, std::int64_t> result;
    for (const auto& [timer, entry] : entries_)
        result[timer->name()] = entry.due;
    return result;
}

void VirtualClock::stall(std::int64_t ms)
{
    now_ += ms;
    std::vector<std::pair<Entry, Timer*>> overdue;
    for (auto& [timer, entry] : entries_) {
        if (entry.due > now_)
            continue;
        overdue.push_back({entry, timer});
        // the missed ticks are not queued: the next one is on the grid after now
        entry.due += ((now_ - entry.due) / entry.interval + 1) * entry.interval;
    }
    std::sort(overdue.begin(), overdue.end(), [](const auto& a, const auto& b) {
        return a.first.due != b.first.due ? a.first.due < b.first.due : a.first.order < b.first.order;
    });
    for (auto& [entry, timer] : overdue)
        if (entries_.count(timer)) { // an earlier handler may have stopped it
            ++ticksFired_;
            timer->tick();
        }
}

std::int64_t VirtualClock::nextDue() const
{
    std::int64_t best = -1;
    for (const auto& [timer, entry] : entries_)
        if (best < 0 || entry.due < best)
            best = entry.due;
    return best;
}

std::vector<const Timer*> VirtualClock::runningTimers() const
{
    std::vector<const Timer*> result;
    for (const auto& [timer, entry] : entries_)
        result.push_back(timer);
    return result;
}

} // namespace forms
