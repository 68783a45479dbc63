// Failures of platform operations. A handler that meets one stops at that
// step; the dispatcher shows the message in the error report. A failure is
// a kind with its argument (a file, a text): the message is the platform's
// English sentence of that kind, and a front end that speaks another
// language translates the kind, never the sentence.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

enum class FailureKind {
    Plain, // a message of its own, shown as it is
    CannotOpenFile,
    BitmapNotValid,
    GifNotValid,
    JpegNotValid,
    UnknownPictureExtension,
    PictureTooLarge,
    NotEnoughTimers,
    NotAnInteger,
};

// The platform's sentence of a kind, its argument as %1 where it has one
// ("Cannot open file %1"); a plain failure's is "%1".
const char* failureSentence(FailureKind kind);
// The sentence with its argument put in.
std::string failureMessage(FailureKind kind, const std::string& argument);

class Failure : public std::runtime_error {
public:
    // A plain failure: the message is shown as it is.
    explicit Failure(const std::string& message) : Failure(FailureKind::Plain, message) {}
    Failure(FailureKind kind, const std::string& argument)
        : std::runtime_error(failureMessage(kind, argument)), kind_(kind), argument_(argument),
          message_(failureMessage(kind, argument))
    {
    }
    FailureKind kind() const { return kind_; }
    // What the sentence names: the file, the extension, the text; or empty.
    const std::string& argument() const { return argument_; }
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
    FailureKind kind_;
    std::string argument_;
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
