#include "forms/dispatcher.h"

#include "forms/failure.h"

namespace forms {

std::string withFullStop(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

void Dispatcher::run(const Handler& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const Failure& failure) {
        report_.show(withFullStop(failure.what()));
    }
}

} // namespace forms
