// Every handler of the game runs through one dispatcher: a failure ends the
// handler at the failing step and its message goes to the error report.
//
// How failures reach the player: one box at a time (a failure while a box is
// open waits for it to close; a text already open or waiting is not added), and a timer
// that keeps failing the same way is reported once, not on every tick: its
// message is not shown again until one of its ticks has run to its end.
// Otherwise a failing tick opens a box every 50 ms, and a player who closes
// one box meets the next before reaching the menu. A failure about a file
// (a damaged picture) is told once until reset(), however it came.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "forms/failure.h"

namespace forms {

using Handler = std::function<void()>;

// What a box tells: the failure's message, which already carries its closing
// full stop, and the file of the installation it is about (empty: none); and
// the failure's kind and argument, for a front end that tells it in another
// language.
struct ErrorMessage {
    std::string text;
    std::string file;
    FailureKind kind = FailureKind::Plain;
    std::string argument;
    bool operator==(const ErrorMessage&) const = default;
};

class ErrorReport {
public:
    virtual ~ErrorReport() = default;
    // Opens a box with the message and returns; the front end tells the
    // form when the box closes.
    virtual void show(const ErrorMessage& message) = 0;
    // Whether the box shown last is still open. A report that closes its box
    // before show() returns (a recorder, say) is never open.
    virtual bool isOpen() const { return false; }
};

// The report's full-stop rule: one is added unless the message already ends
// in a character that sorts at or before '.'.
std::string withFullStop(const std::string& message);
// A failure as its box tells it: the message with the full-stop rule, the file, the kind.
ErrorMessage toldAs(const Failure& failure);

// Runs steps, then settle, which runs even when one of the steps fails; the
// failure then goes on to the dispatcher. What settles a paid action (stops
// its timer, hands the turn on) thus happens once, whatever picture fails
// after the hit.
void settleAfter(const Handler& steps, const Handler& settle);

class Dispatcher {
public:
    explicit Dispatcher(ErrorReport& report) : report_(report) {}
    // Returns false when the handler failed. timer is the timer whose tick
    // this is, or nullptr for input.
    bool run(const Handler& handler, const void* timer = nullptr);
    // Tells a failure that did not stop its handler: the handler went on
    // without what failed (a picture the battle goes on without).
    void tell(const Failure& failure);

    bool reportOpen() const { return report_.isOpen(); }
    // How many boxes have been shown so far.
    unsigned long shown() const { return shown_; }
    // The front end's box was closed: the next waiting message shows.
    void reportClosed();

    // What it remembers between handlers: per timer, the messages told since
    // its last tick that ran to its end; the files whose failure was told;
    // the messages waiting for the box.
    const std::map<const void*, std::set<std::string>>& toldByTimer() const { return reportedBy_; }
    const std::set<std::string>& toldFiles() const { return toldFiles_; }
    const std::deque<ErrorMessage>& waiting() const { return waiting_; }
    // Forgets all three, as for a new battle; a box still open stays open.
    void reset();

private:
    // Reports the failure unless its file, or the same failure of the same
    // timer, was told before.
    void tellOnce(const Failure& failure, const void* timer);
    void report(ErrorMessage message);

    ErrorReport& report_;
    ErrorMessage showing_; // the box shown last
    std::deque<ErrorMessage> waiting_;
    std::set<std::string> toldFiles_;
    unsigned long shown_ = 0;
    // per timer, what it has reported since its last tick that ran to its end
    std::map<const void*, std::set<std::string>> reportedBy_;
};

} // namespace forms
