#include "forms/failure.h"

namespace forms {

const char* failureSentence(FailureKind kind)
{
    switch (kind) {
    case FailureKind::Plain: break;
    case FailureKind::CannotOpenFile: return "Cannot open file %1";
    case FailureKind::BitmapNotValid: return "Bitmap image is not valid";
    case FailureKind::GifNotValid: return "GIF image is not valid";
    case FailureKind::JpegNotValid: return "JPEG image is not valid";
    case FailureKind::UnknownPictureExtension: return "Unknown picture file extension (%1)";
    case FailureKind::PictureTooLarge: return "Picture %1 is too large";
    case FailureKind::NotEnoughTimers: return "Not enough timers available";
    case FailureKind::NotAnInteger: return "'%1' is not a valid integer value";
    }
    return "%1";
}

std::string failureMessage(FailureKind kind, const std::string& argument)
{
    std::string message = failureSentence(kind);
    if (const auto at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, argument);
    return message;
}

Failure cannotOpenFile(const std::string& path) { return {FailureKind::CannotOpenFile, path}; }
Failure bitmapNotValid() { return {FailureKind::BitmapNotValid, {}}; }
Failure gifNotValid() { return {FailureKind::GifNotValid, {}}; }
Failure jpegNotValid() { return {FailureKind::JpegNotValid, {}}; }
Failure unknownPictureExtension(const std::string& extension)
{
    return {FailureKind::UnknownPictureExtension, extension};
}
Failure pictureTooLarge(const std::string& path) { return {FailureKind::PictureTooLarge, path}; }
Failure notEnoughTimers() { return {FailureKind::NotEnoughTimers, {}}; }
Failure notAnInteger(const std::string& text) { return {FailureKind::NotAnInteger, text}; }

} // namespace forms
