#include "art/icon.h"

#include "art/sprite.h"

namespace art {

using namespace colours;

namespace {

constexpr QRgb rim = qRgb(214, 226, 196);

Sprite head()
{
    Sprite s(32, 32);
    // Shoulders.
    s.ellipse(3, 24, 26, 14, armour.dark);
    s.ellipse(4, 24, 24, 12, armour.base);
    s.box(12, 24, 8, 8, suit.base);
    // Respirator and jaw.
    s.ellipse(10, 15, 12, 12, suit.base);
    s.box(13, 22, 6, 3, suit.dark);
    s.box(11, 20, 2, 3, suit.light);
    s.box(19, 20, 2, 3, suit.light);
    // Helmet dome with rim.
    s.ellipse(6, 3, 20, 16, armour.base);
    s.ellipse(8, 4, 12, 7, armour.light);
    s.ellipse(10, 5, 12, 7, armour.base);
    s.box(5, 13, 22, 3, armour.dark);
    s.box(6, 13, 20, 1, armour.base);
    // Visor band.
    s.box(8, 10, 16, 4, visor.base);
    s.box(9, 10, 6, 1, visor.light);
    s.box(8, 13, 16, 1, visor.dark);
    s.box(15, 4, 2, 5, armour.dark); // centre ridge
    s.outline();
    s.outline(rim);
    return s;
}

// At 16 pixels only the shape is kept: the dome, a bright visor band and
// the shoulders, in a dark outline with a light rim round it, so it reads on
// dark and light panels alike.
Sprite smallHead()
{
    Sprite s(16, 16);
    s.ellipse(1, 11, 14, 6, armour.dark); // shoulders
    s.ellipse(3, 2, 10, 11, armour.base); // dome
    s.box(5, 3, 3, 2, armour.light);
    s.box(3, 6, 10, 3, visor.base); // visor band
    s.box(4, 6, 4, 1, visor.light);
    s.box(5, 10, 6, 2, suit.base); // respirator
    s.outline();
    s.outline(rim);
    return s;
}

} // namespace

QImage icon(int size)
{
    if (size <= 16)
        return smallHead().image().scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage pixels = head().image();
    // Whole multiples keep the pixels square; other sizes go through the
    // next multiple and are then smoothed down.
    const int factor = (size + 31) / 32;
    QImage big = pixels.scaled(32 * factor, 32 * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (big.width() == size)
        return big;
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace art
