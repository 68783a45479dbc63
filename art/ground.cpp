#include "art/ground.h"

#include <algorithm>
#include <cmath>

#include "art/dice.h"
#include "art/sprite.h"

namespace art {

namespace {

constexpr int width = 800;
constexpr int height = 510;

QRgb shifted(QRgb c, int d)
{
    return qRgb(std::clamp(qRed(c) + d, 0, 250), std::clamp(qGreen(c) + d, 0, 250), std::clamp(qBlue(c) + d, 0, 250));
}

// Earth in 2 x 2 blocks, so it matches the pixel size of the figures;
// brightness steps of 3 keep it from looking smeared.
QImage earth()
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int by = 0; by < height; by += 2)
        for (int bx = 0; bx < width; bx += 2) {
            const double broad = layeredNoise(bx, by, 140, 4, 11u) - 0.5;
            const double tint = valueNoise(bx / 90.0, by / 90.0, 12u);
            const double grain = latticeValue(bx / 2, by / 2, 13u) - 0.5;
            const int d = static_cast<int>(std::round((broad * 60 + grain * 10) / 3)) * 3;
            const int r = 116 + static_cast<int>(tint * 10), g = 86, b = 58 - static_cast<int>(tint * 6);
            const QRgb c = shifted(qRgb(r, g, b), d);
            for (int y = by; y < by + 2; ++y)
                for (int x = bx; x < bx + 2; ++x)
                    image.setPixel(x, y, c);
        }
    return image;
}

void crack(Sprite& s, Dice& dice, QPoint at, double heading, int steps)
{
    for (int i = 0; i < steps; ++i) {
        heading += (dice.unit() - 0.5) * 0.9;
        const int len = dice.range(2, 4);
        const QPoint next = at + QPoint(static_cast<int>(std::round(std::cos(heading) * len)),
                                        static_cast<int>(std::round(std::sin(heading) * len)));
        s.line(at + QPoint(0, 1), next + QPoint(0, 1), qRgb(150, 116, 82)); // sunlit far lip
        s.line(at, next, qRgb(62, 44, 30));
        if (dice.range(0, 9) == 0)
            crack(s, dice, next, heading + (dice.unit() - 0.5) * 2.5, steps / 3);
        at = next;
    }
}

void pebble(Sprite& s, Dice& dice, int x, int y)
{
    const int w = dice.range(3, 8), h = dice.range(2, 5);
    const int tone = dice.range(-14, 14);
    s.ellipse(x + 1, y + 1, w, h, qRgb(74, 54, 38)); // shadow
    s.ellipse(x, y, w, h, shifted(qRgb(132, 122, 106), tone));
    s.dot(x + w / 3, y + h / 3, shifted(qRgb(176, 166, 148), tone));
    if (w > 4)
        s.box(x + 1, y + h - 1, w - 2, 1, shifted(qRgb(104, 94, 80), tone));
}

void tuft(Sprite& s, Dice& dice, int x, int y)
{
    const QRgb blades[] = {qRgb(124, 104, 52), qRgb(160, 140, 74), qRgb(188, 170, 98)};
    const int count = dice.range(4, 7);
    for (int i = 0; i < count; ++i) {
        const int lean = dice.range(-4, 4);
        const int tall = dice.range(3, 8);
        s.line({x + i - count / 2, y}, {x + i - count / 2 + lean, y - tall}, blades[dice.range(0, 2)]);
    }
}

} // namespace

QImage ground()
{
    QImage image = earth();
    Sprite details(width, height);
    Dice dice(2024u);
    for (int i = 0; i < 9; ++i)
        crack(details, dice, {dice.range(20, 780), dice.range(20, 490)}, dice.unit() * 6.28, dice.range(12, 30));
    for (int i = 0; i < 70; ++i)
        pebble(details, dice, dice.range(4, 790), dice.range(4, 500));
    for (int i = 0; i < 45; ++i)
        tuft(details, dice, dice.range(8, 792), dice.range(10, 505));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (details.filled(x, y))
                image.setPixel(x, y, details.at(x, y));
    return image;
}

} // namespace art
