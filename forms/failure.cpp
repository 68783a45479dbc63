/*
 * Builds Failure objects from a fixed wording and the path, extension or text given. The functions
 * return the failure and leave the throw to the caller. None of them sets file(), even with a path
 * in the message: that takes aboutFile().
 */
#include "forms/failure.h"

namespace forms {

Failure cannotOpenFile(const std::string& path) { return Failure("Cannot open file " + path); }
Failure bitmapNotValid() { return Failure("Bitmap image is not valid"); }
Failure gifNotValid() { return Failure("GIF image is not valid"); }
Failure jpegNotValid() { return Failure("JPEG image is not valid"); }
Failure unknownPictureExtension(const std::string& extension)
{
    return Failure("Unknown picture file extension (" + extension + ")");
}
Failure pictureTooLarge(const std::string& path) { return Failure("Picture " + path + " is too large"); }
Failure notEnoughTimers() { return Failure("Not enough timers available"); }
Failure notAnInteger(const std::string& text) { return Failure("'" + text + "' is not a valid integer value"); }

} // namespace forms
