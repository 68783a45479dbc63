#include "art/plates.h"

#include "art/metal.h"
#include "art/pixel_font.h"

namespace art {

QImage endTurnPlate(const QString& inscription, bool pressed)
{
    QImage image = blank(64, 28, keyColour);
    // Pressed, the plate sinks: darker, shadow on the top-left, letters
    // moved by a pixel and lit.
    brushed(image, image.rect(), pressed ? qRgb(70, 74, 80) : qRgb(112, 118, 126), 14, pressed ? 41u : 43u);
    fill(image, QRect(0, 0, 64, 1), colours::ink);
    fill(image, QRect(0, 27, 64, 1), colours::ink);
    fill(image, QRect(0, 0, 1, 28), colours::ink);
    fill(image, QRect(63, 0, 1, 28), colours::ink);
    bevel(image, image.rect().adjusted(1, 1, -1, -1), steel, 2, !pressed);
    const Lettering style{2, 2, 1};
    const int shift = pressed ? 1 : 0;
    const int x = (64 - textWidth(inscription, style)) / 2 + shift;
    const int y = (28 - textHeight(style)) / 2 + shift;
    drawStamped(image, x, y, inscription, pressed ? qRgb(140, 255, 110) : qRgb(255, 196, 64), colours::ink, style);
    cutCorners(image, 5, keyColour);
    return image;
}

QImage smallPlate(const QString& inscription, QRgb letters)
{
    QImage image = blank(41, 21, steel.base);
    // Reads the first letter, so the inscription must not be empty.
    brushed(image, image.rect(), qRgb(84, 90, 98), 12, 51u + static_cast<std::uint32_t>(inscription.at(0).unicode()));
    bevel(image, image.rect(), steel, 1, true);
    const Lettering style{2, 2, 1};
    drawStamped(image, (41 - textWidth(inscription, style)) / 2, (21 - textHeight(style)) / 2, inscription, letters,
                colours::ink, style);
    return image;
}

} // namespace art
