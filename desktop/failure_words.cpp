#include "desktop/failure_words.h"

#include <QCoreApplication>

namespace desktop {

namespace {
// Each kind's sentence, as forms/failure.cpp has it, marked for the catalogues.
const char* sentence(forms::FailureKind kind)
{
    using K = forms::FailureKind;
    switch (kind) {
    case K::Plain: break;
    case K::CannotOpenFile: return QT_TRANSLATE_NOOP("forms::Failure", "Cannot open file %1");
    case K::BitmapNotValid: return QT_TRANSLATE_NOOP("forms::Failure", "Bitmap image is not valid");
    case K::GifNotValid: return QT_TRANSLATE_NOOP("forms::Failure", "GIF image is not valid");
    case K::JpegNotValid: return QT_TRANSLATE_NOOP("forms::Failure", "JPEG image is not valid");
    case K::UnknownPictureExtension: return QT_TRANSLATE_NOOP("forms::Failure", "Unknown picture file extension (%1)");
    case K::PictureTooLarge: return QT_TRANSLATE_NOOP("forms::Failure", "Picture %1 is too large");
    case K::NotEnoughTimers: return QT_TRANSLATE_NOOP("forms::Failure", "Not enough timers available");
    case K::NotAnInteger: return QT_TRANSLATE_NOOP("forms::Failure", "'%1' is not a valid integer value");
    }
    return nullptr;
}

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
} // namespace

QString shownFailure(const forms::ErrorMessage& message)
{
    const char* english = sentence(message.kind);
    if (!english)
        return fromUtf8(message.text);
    QString said = QCoreApplication::translate("forms::Failure", english);
    if (said.contains(QLatin1String("%1")))
        said = said.arg(fromUtf8(message.argument));
    // the dispatcher's full stop closes the message, after the failure's own text
    if (message.text != forms::failureMessage(message.kind, message.argument))
        said += u'.';
    return said;
}

} // namespace desktop
