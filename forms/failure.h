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
    // The file the failure is about (a picture that cannot be read), or empty.
    const std::string& file() const { return file_; }
    Failure aboutFile(const std::string& path) const
    {
        Failure about = *this;
        about.file_ = path;
        return about;
    }

private:
    std::string message_;
    std::string file_;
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
