#include "art/ground.h"

#include <algorithm>
#include <cmath>

#include "art/dice.h"
#include "art/sprite.h"

namespace art {

namespace {

constexpr int groundWidth = 800;
constexpr int groundHeight = 510;
constexpr int block = 2; // the figures' pixel size: the ground is drawn in 2 x 2 blocks

// Four tones of dry, dark earth, darkest first. Dark and dull on purpose:
// the red cries and shouts must read on it, and the figures stand out.
constexpr QRgb earthTones[] = {qRgb(44, 36, 28), qRgb(54, 44, 34), qRgb(64, 52, 39), qRgb(76, 62, 46)};
// Bits of gravel: shadow, body and lit top, three tones like the sprites.
constexpr Ramp gravel{qRgb(34, 28, 22), qRgb(92, 84, 72), qRgb(124, 116, 100)};
constexpr Ramp grass{qRgb(58, 56, 30), qRgb(86, 82, 42), qRgb(112, 106, 58)};
constexpr QRgb crackShade = qRgb(30, 24, 19);
constexpr QRgb crackLip = earthTones[3];

// 4 x 4 ordered thresholds: between two tones the blocks cluster into a
// regular pattern instead of a blur.
constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

void fillBlock(QImage& image, int bx, int by, QRgb c)
{
    for (int y = by * block; y < std::min(groundHeight, (by + 1) * block); ++y)
        for (int x = bx * block; x < std::min(groundWidth, (bx + 1) * block); ++x)
            image.setPixel(x, y, c);
}

// Lumps of earth lit from the top left: a lump's tone follows how its
// groundHeight falls towards the light, on top of broad lighter and darker
// patches; a little ordered dither where a patch changes tone.
QImage earth()
{
    QImage image(groundWidth, groundHeight, QImage::Format_RGB32);
    auto lumps = [](int bx, int by) { return layeredNoise(bx, by, 6, 2, 13u); };
    for (int by = 0; by < groundHeight / block; ++by)
        for (int bx = 0; bx < groundWidth / block; ++bx) {
            const double broad = layeredNoise(bx, by, 80, 3, 11u) - 0.5;
            const double lit = lumps(bx - 1, by - 1) - lumps(bx, by);
            const double v =
                std::clamp(1.5 + broad * 3.2 + lit * 9 + (bayer[by % 4][bx % 4] - 7.5) / 16 * 0.6, 0.0, 3.0);
            fillBlock(image, bx, by, earthTones[static_cast<int>(std::lround(v))]);
        }
    return image;
}

// A crack as a chain of dark blocks with a lit lip under it, wandering.
void crack(QImage& image, Dice& dice, QPoint at, double heading, int steps)
{
    double x = at.x(), y = at.y();
    for (int i = 0; i < steps; ++i) {
        heading += (dice.unit() - 0.5) * 0.8;
        x += std::cos(heading);
        y += std::sin(heading);
        const int bx = static_cast<int>(std::lround(x)), by = static_cast<int>(std::lround(y));
        if (bx < 0 || by < 0 || bx >= groundWidth / block || by + 1 >= groundHeight / block)
            return;
        fillBlock(image, bx, by + 1, crackLip);
        fillBlock(image, bx, by, crackShade);
        if (dice.range(0, 14) == 0)
            crack(image, dice, {bx, by}, heading + (dice.unit() < 0.5 ? -1.1 : 1.1), steps / 3);
    }
}

// A stone of whole blocks: its shadow falls right and down, lit on top.
void pebble(QImage& image, Dice& dice, int bx, int by)
{
    const int w = dice.range(1, 3), h = dice.range(1, 2);
    for (int j = 0; j <= h; ++j)
        for (int i = 0; i <= w; ++i)
            if (i == w || j == h)
                fillBlock(image, bx + i, by + j, gravel.dark);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            fillBlock(image, bx + i, by + j, j == 0 && i < w - (w > 1) ? gravel.light : gravel.base);
}

// A tuft of dry grass in single pixels: blades of three tones on a shadow.
void tuft(Sprite& s, Dice& dice, int x, int y)
{
    const QRgb blades[] = {grass.dark, grass.base, grass.light};
    s.box(x - 3, y + 1, 7, 1, crackShade);
    const int count = dice.range(3, 5);
    for (int i = 0; i < count; ++i) {
        const int lean = dice.range(-2, 2);
        const int tall = dice.range(3, 6);
        s.line({x + i - count / 2, y}, {x + i - count / 2 + lean, y - tall}, blades[std::min(2, i % 3 + (tall > 4))]);
    }
}

} // namespace

QImage ground()
{
    QImage image = earth();
    Dice dice(2024u);
    for (int i = 0; i < 7; ++i)
        crack(image, dice, {dice.range(10, 390), dice.range(10, 245)}, dice.unit() * 6.28, dice.range(10, 22));
    for (int i = 0; i < 80; ++i)
        pebble(image, dice, dice.range(2, 395), dice.range(2, 250));
    Sprite details(groundWidth, groundHeight);
    for (int i = 0; i < 30; ++i)
        tuft(details, dice, dice.range(8, 792), dice.range(10, 505));
    for (int y = 0; y < groundHeight; ++y)
        for (int x = 0; x < groundWidth; ++x)
            if (details.filled(x, y))
                image.setPixel(x, y, details.at(x, y));
    return image;
}

} // namespace art
