#include "art/metal.h"

#include <algorithm>

#include "art/dice.h"

namespace art {

QImage blank(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void fill(QImage& image, const QRect& area, QRgb colour)
{
    // An area wholly outside gives an empty rectangle, and the loops do not run.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            image.setPixel(x, y, colour);
}

void brushed(QImage& image, const QRect& area, QRgb base, int grain, std::uint32_t seed)
{
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // Long streaks along x, a fine speckle on top.
            const double streak = valueNoise(x / 37.0, y * 0.9, seed) - 0.5;
            const double speckle = latticeValue(x, y, seed + 7) - 0.5;
            const int d = static_cast<int>(grain * (1.4 * streak + 0.6 * speckle));
            image.setPixel(x, y,
                           qRgb(std::clamp(qRed(base) + d, 0, 250), std::clamp(qGreen(base) + d, 0, 250),
                                std::clamp(qBlue(base) + d, 0, 250)));
        }
}

void bevel(QImage& image, const QRect& area, const Ramp& ramp, int width, bool raised)
{
    const QRgb lit = raised ? ramp.light : ramp.dark;
    const QRgb shade = raised ? ramp.dark : ramp.light;
    for (int i = 0; i < width; ++i) {
        const QRect r = area.adjusted(i, i, -i, -i);
        // The shaded strips start one pixel in, leaving the top-right and bottom-left corners lit.
        fill(image, QRect(r.left(), r.top(), r.width(), 1), lit);
        fill(image, QRect(r.left(), r.top(), 1, r.height()), lit);
        fill(image, QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), shade);
        fill(image, QRect(r.right(), r.top() + 1, 1, r.height() - 1), shade);
    }
}

void rivet(QImage& image, int x, int y, const Ramp& ramp)
{
    // The base tone survives on the diagonal from bottom left to top right.
    fill(image, QRect(x, y, 3, 3), ramp.base);
    fill(image, QRect(x, y, 2, 1), ramp.light);
    fill(image, QRect(x, y, 1, 2), ramp.light);
    fill(image, QRect(x + 2, y + 1, 1, 2), ramp.dark);
    fill(image, QRect(x + 1, y + 2, 2, 1), ramp.dark);
}

void cutCorners(QImage& image, int radius, QRgb outside)
{
    const int w = image.width(), h = image.height();
    for (int j = 0; j < radius; ++j)
        for (int i = 0; i < radius; ++i) {
            // Measured from pixel centres: radius 4 cuts three pixels per corner, as (0, 0) gives
            // 24.5 and (1, 0) gives 18.5, both over 16, while (1, 1) gives 12.5.
            const double dx = radius - i - 0.5, dy = radius - j - 0.5;
            if (dx * dx + dy * dy <= radius * radius)
                continue;
            image.setPixel(i, j, outside);
            image.setPixel(w - 1 - i, j, outside);
            image.setPixel(i, h - 1 - j, outside);
            image.setPixel(w - 1 - i, h - 1 - j, outside);
        }
}

} // namespace art
