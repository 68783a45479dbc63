// Every handler of the game runs through one dispatcher: a failure ends the
// handler at the failing step and its message goes to the error report.
#pragma once

#include <functional>
#include <string>

namespace forms {

using Handler = std::function<void()>;

class ErrorReport {
public:
    virtual ~ErrorReport() = default;
    // message already carries its closing full stop
    virtual void show(const std::string& message) = 0;
};

// The report's full-stop rule: one is added unless the message already ends
// in a character that sorts at or before '.'.
std::string withFullStop(const std::string& message);

class Dispatcher {
public:
    explicit Dispatcher(ErrorReport& report) : report_(report) {}
    // Returns false when the handler failed (and was reported).
    bool run(const Handler& handler);

private:
    ErrorReport& report_;
};

} // namespace forms
