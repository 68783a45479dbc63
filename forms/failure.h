// Failures of platform operations. A handler that meets one stops at that
// step; the dispatcher shows the message in the error report.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Failure cannotOpenFile(const std::string& path);
Failure bitmapNotValid();
Failure gifNotValid();
Failure jpegNotValid();
Failure unknownPictureExtension(const std::string& extension);
Failure notEnoughTimers();
Failure notAnInteger(const std::string& text);

} // namespace forms
