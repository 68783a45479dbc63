#include "forms/dispatcher.h"

#include <algorithm>
#include <utility>

#include "forms/failure.h"

namespace forms {

// "failed" gains a stop, while "failed!" stays, as '!' sorts before '.'. The cast makes bytes from
// 0x80 up sort high, so a text ending in a non-ASCII letter gains one too.
std::string withFullStop(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

ErrorMessage toldAs(const Failure& failure)
{
    return {withFullStop(failure.message()), failure.file(), failure.kind(), failure.argument()};
}

void settleAfter(const Handler& steps, const Handler& settle)
{
    try {
        steps();
    } catch (const Failure&) {
        settle();
        throw;
    }
    settle();
}

bool Dispatcher::run(const Handler& handler, const void* timer)
{
    if (!handler)
        return true;
    try {
        handler();
        if (timer && !reportedBy_.empty())
            reportedBy_.erase(timer);
        return true;
    } catch (const Failure& failure) {
        tellOnce(failure, timer);
        return false;
    }
}

void Dispatcher::tell(const Failure& failure) { tellOnce(failure, nullptr); }

void Dispatcher::tellOnce(const Failure& failure, const void* timer)
{
    ErrorMessage told = toldAs(failure);
    if (!failure.file().empty() && !toldFiles_.insert(failure.file()).second)
        return; // this battle knows already that the file is damaged
    if (timer && !reportedBy_[timer].insert(told.text).second)
        return; // told already, and the timer has not got past it since
    report(std::move(told));
}

void Dispatcher::report(ErrorMessage message)
{
    if (!report_.isOpen()) {
        showing_ = std::move(message);
        ++shown_;
        report_.show(showing_);
        return;
    }
    if (message != showing_ && std::find(waiting_.begin(), waiting_.end(), message) == waiting_.end())
        waiting_.push_back(std::move(message));
}

void Dispatcher::reset()
{
    reportedBy_.clear();
    toldFiles_.clear();
    waiting_.clear();
}

void Dispatcher::reportClosed()
{
    if (waiting_.empty() || report_.isOpen())
        return;
    showing_ = std::move(waiting_.front());
    waiting_.pop_front();
    ++shown_;
    report_.show(showing_);
}

} // namespace forms
