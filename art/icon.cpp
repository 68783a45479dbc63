#include "art/icon.h"

#include "art/sprite.h"

namespace art {

using namespace colours;

namespace {

Sprite head()
{
    Sprite s(32, 32);
    // Plasma glow behind the head, so it reads on light and dark desktops.
    s.ellipse(1, 1, 30, 30, qRgb(24, 60, 40));
    s.ellipse(3, 3, 26, 26, qRgb(30, 84, 52));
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
    return s;
}

} // namespace

QImage icon(int size)
{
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
