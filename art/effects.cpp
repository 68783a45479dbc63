#include "art/effects.h"

#include <cmath>

namespace art {

using namespace colours;

void plasmaGlow(Sprite& s, QPoint m)
{
    s.box(m.x() - 1, m.y() - 2, 3, 5, plasma.dark);
    s.box(m.x() - 2, m.y() - 1, 5, 3, plasma.dark);
    s.box(m.x() - 1, m.y() - 1, 3, 3, plasma.base);
    s.dot(m.x(), m.y(), plasma.light);
}

void plasmaBolt(Sprite& s, QPoint m)
{
    const int x = m.x(), y = m.y();
    // Flash at the muzzle: a short cross.
    s.box(x, y - 3, 1, 7, visor.base);
    s.box(x - 1, y - 1, 4, 3, plasma.base);
    // The bolt: a glowing slug with a white-hot core and a fading tail.
    s.ellipse(x + 5, y - 3, 13, 7, plasma.dark);
    s.ellipse(x + 6, y - 2, 11, 5, plasma.base);
    s.box(x + 8, y - 1, 8, 2, plasma.light);
    s.box(x + 17, y - 1, 2, 2, visor.light);
    s.box(x + 2, y, 3, 1, plasma.base);
    s.dot(x + 3, y - 2, visor.base);
    s.dot(x + 4, y + 2, visor.base);
}

void plasmaBoltShort(Sprite& s, QPoint m)
{
    const int x = m.x(), y = m.y();
    s.box(x + 1, y - 2, 4, 5, plasma.dark); // the bolt's head, glowing
    s.box(x + 1, y - 1, 4, 3, plasma.base);
    s.box(x + 2, y, 3, 1, plasma.light);
    s.box(x, y - 3, 1, 7, visor.base); // flash at the muzzle
    s.box(x - 1, y - 1, 2, 3, plasma.base);
    s.dot(x, y, visor.light);
}

void muzzleFlash(Sprite& s, QPoint m, int variant)
{
    const int x = m.x(), y = m.y();
    if (variant == 0) {
        // Big star: long forward tongue, spikes up and down.
        s.polygon({{x, y - 3}, {x + 9, y - 1}, {x + 9, y + 1}, {x, y + 3}}, flash.dark);
        s.line({x + 2, y}, {x + 5, y - 5}, flash.dark, 1);
        s.line({x + 2, y}, {x + 5, y + 5}, flash.dark, 1);
        s.ellipse(x, y - 2, 7, 5, flash.base);
        s.box(x + 1, y - 1, 4, 2, flash.light);
    } else {
        // Small round burst with a tracer.
        s.ellipse(x, y - 3, 6, 7, flash.dark);
        s.ellipse(x + 1, y - 2, 4, 5, flash.base);
        s.dot(x + 2, y, flash.light);
        s.box(x + 9, y, 6, 1, flash.base);
        s.box(x + 15, y, 3, 1, flash.light);
    }
}

void spentCasings(Sprite& s, QPoint port, int variant)
{
    static constexpr QPoint fall[2][3] = {{{1, 3}, {3, 9}, {-1, 15}}, {{2, 6}, {0, 12}, {4, 17}}};
    for (const QPoint& d : fall[variant % 2]) {
        const QPoint p = port + d;
        s.box(p.x(), p.y(), 2, 1, brass.base);
        s.dot(p.x(), p.y(), brass.light);
    }
}

void swingTrail(Sprite& s, QPoint a, QPoint b, int bend, int strokes)
{
    // A quadratic curve through a control point pushed sideways by bend.
    const QPointF mid = (QPointF(a) + QPointF(b)) / 2;
    const QPointF along = QPointF(b - a);
    const double len = std::hypot(along.x(), along.y());
    const QPointF normal(-along.y() / len, along.x() / len);
    for (int k = 0; k < strokes; ++k) {
        const QPointF offset = normal * (k * 3.0);
        const QPointF control = mid + normal * bend + offset;
        QPoint last = a + offset.toPoint();
        for (int i = 1; i <= 16; ++i) {
            const double t = i / 16.0;
            const QPointF p =
                (1 - t) * (1 - t) * (QPointF(a) + offset) + 2 * (1 - t) * t * control + t * t * (QPointF(b) + offset);
            if (i > 3) // the trail thins out at its start
                s.line(last, p.toPoint(), i > 10 ? bone.light : bone.base);
            last = p.toPoint();
        }
    }
}

} // namespace art
