#include "art/direction_cross.h"

#include <QTransform>

#include "art/metal.h"
#include "art/sprite.h"

namespace art {

namespace {

constexpr QRgb armColour = qRgb(192, 196, 200);
constexpr Ramp arm{qRgb(120, 124, 130), armColour, qRgb(232, 234, 236)};
constexpr Ramp arrowInk{qRgb(20, 22, 26), qRgb(46, 50, 58), qRgb(96, 104, 116)};

// An arrow pointing right, 18 x 12: a head and a shaft.
Sprite rightArrow()
{
    Sprite s(18, 12);
    s.box(1, 4, 10, 4, arrowInk.base);
    s.polygon({{10, 0}, {16, 5}, {16, 6}, {10, 11}}, arrowInk.base);
    s.box(1, 4, 10, 1, arrowInk.light);
    s.line({10, 1}, {15, 5}, arrowInk.light);
    return s;
}

} // namespace

QImage directionCross()
{
    QImage image = blank(60, 56, qRgb(30, 32, 36));
    brushed(image, image.rect(), qRgb(34, 36, 42), 10, 61u);
    bevel(image, image.rect(), darkSteel, 2, true);
    const QRect across(4, 20, 52, 16), down(21, 3, 16, 50);
    fill(image, across, armColour);
    fill(image, down, armColour);
    bevel(image, across, arm, 1, true);
    bevel(image, down, arm, 1, true);
    // Clear the bevel where the arms cross, so they read as one piece.
    fill(image, QRect(22, 21, 14, 14), armColour);
    return image;
}

QImage arrow(Direction direction)
{
    Sprite s = rightArrow();
    if (direction == Direction::Left)
        s.mirror();
    if (direction == Direction::Left || direction == Direction::Right)
        return s.onBackground(keyColour);
    // Quarter turns are exact, no pixel is blended.
    const QImage turned = s.image().transformed(QTransform().rotate(direction == Direction::Up ? -90 : 90));
    QImage result = blank(turned.width(), turned.height(), armColour);
    for (int y = 0; y < turned.height(); ++y)
        for (int x = 0; x < turned.width(); ++x)
            if (qAlpha(turned.pixel(x, y)))
                result.setPixel(x, y, turned.pixel(x, y));
    return result;
}

} // namespace art
