// Failures of platform operations. A handler that meets one stops at that
// step; the dispatcher shows the message in the error report.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message: what() ends at the first NUL the text may hold.
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

Failure cannotOpenFile(const std::string& path);
Failure bitmapNotValid();
Failure gifNotValid();
Failure jpegNotValid();
Failure unknownPictureExtension(const std::string& extension);
Failure pictureTooLarge(const std::string& path);
Failure notEnoughTimers();
Failure notAnInteger(const std::string& text);

} // namespace forms
