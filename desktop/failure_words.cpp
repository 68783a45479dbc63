/*
 * Recognises the form layer's English failure messages by pattern and gives them back in the
 * installed catalogue's words. shownFailure passes the whole message to translated, which takes
 * the first match in failureTexts and carries the captured part over. A message without a match is
 * tried again minus its closing full stop, then returned unchanged.
 */
#include "desktop/failure_words.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace desktop {

namespace {
// Each of forms/failure.cpp's texts, its variable part as %1, and the
// pattern that finds that part in a message.
struct FailureText {
    const char* text;
    const char* pattern;
};
const FailureText failureTexts[] = {
    {QT_TRANSLATE_NOOP("forms::Failure", "Cannot open file %1"), "^Cannot open file (.*)$"},
    {QT_TRANSLATE_NOOP("forms::Failure", "Bitmap image is not valid"), "^Bitmap image is not valid$"},
    {QT_TRANSLATE_NOOP("forms::Failure", "GIF image is not valid"), "^GIF image is not valid$"},
    {QT_TRANSLATE_NOOP("forms::Failure", "JPEG image is not valid"), "^JPEG image is not valid$"},
    {QT_TRANSLATE_NOOP("forms::Failure", "Unknown picture file extension (%1)"),
     "^Unknown picture file extension \\((.*)\\)$"},
    {QT_TRANSLATE_NOOP("forms::Failure", "Picture %1 is too large"), "^Picture (.*) is too large$"},
    {QT_TRANSLATE_NOOP("forms::Failure", "Not enough timers available"), "^Not enough timers available$"},
    {QT_TRANSLATE_NOOP("forms::Failure", "'%1' is not a valid integer value"), "^'(.*)' is not a valid integer value$"},
};

QString translated(const QString& text)
{
    for (const FailureText& failure : failureTexts) {
        const QRegularExpression pattern(QString::fromLatin1(failure.pattern),
                                         QRegularExpression::DotMatchesEverythingOption);
        if (const auto match = pattern.match(text); match.hasMatch()) {
            const QString said = QCoreApplication::translate("forms::Failure", failure.text);
            // Only a pattern with a group has a part to put in for %1; for the others
            // lastCapturedIndex is 0.
            return match.lastCapturedIndex() >= 1 ? said.arg(match.captured(1)) : said;
        }
    }
    // A null string, not merely an empty one, tells shownFailure that nothing matched.
    return {};
}
} // namespace

QString shownFailure(const QString& message)
{
    // the dispatcher's full stop closes the message; the failure's own text is before it
    if (QString said = translated(message); !said.isNull())
        return said;
    // "Picture a.bmp is too large." fails the first try because its pattern ends at "large";
    // without the stop it yields a.bmp.
    if (message.endsWith(u'.'))
        if (const QString said = translated(message.chopped(1)); !said.isNull())
            return said + u'.';
    return message;
}

} // namespace desktop
