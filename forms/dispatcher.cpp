#include "forms/dispatcher.h"

#include "forms/failure.h"

namespace forms {

std::string withFullStop(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

bool Dispatcher::run(const Handler& handler)
{
    if (!handler)
        return true;
    try {
        handler();
        return true;
    } catch (const Failure& failure) {
        report_.show(withFullStop(failure.what()));
        return false;
    }
}

} // namespace forms
