#include "art/beasts.h"

#include <cmath>

#include "art/effects.h"

namespace art {

using namespace colours;

namespace {

constexpr Ramp farScales{qRgb(28, 70, 62), qRgb(46, 108, 90), qRgb(80, 146, 114)};
constexpr QRgb glowSpot = qRgb(120, 240, 250);

struct LizardPose {
    QPoint body; // shift of the body
    QPoint head; // shift of the head from the body's place for it
    int jaw;     // how far the mouth is open
    QPoint claw; // near front claw, absolute
    bool slash;
    // Where the other three feet are: the legs push off, step and land.
    QPoint nearHind, farHind, farFront;
};

constexpr LizardPose lizardPoses[6] = {
    {{0, 2}, {-2, 2}, 0, {34, 42}, false, {17, 42}, {12, 42}, {30, 42}}, // crouches
    {{0, 0}, {1, -5}, 3, {42, 18}, false, {21, 42}, {14, 42}, {37, 39}}, // rears, claw raised
    {{2, -1}, {0, -1}, 5, {48, 22}, false, {14, 42}, {9, 41}, {41, 42}}, // lunges, jaws wide
    {{2, 0}, {0, 1}, 4, {50, 30}, true, {12, 42}, {8, 42}, {44, 42}},    // bites and claws
    {{1, 1}, {0, 1}, 2, {44, 36}, false, {18, 40}, {13, 42}, {37, 42}},  // pulls back
    {{0, 0}, {0, 0}, 0, {37, 42}, false, {19, 42}, {14, 42}, {32, 42}},  // rest
};

void leg(Sprite& s, QPoint hip, QPoint foot, const Ramp& ramp)
{
    const QPoint knee((hip.x() + foot.x()) / 2 - 2, (hip.y() + foot.y()) / 2);
    s.limb(hip, knee, 4, ramp);
    s.limb(knee, foot, 3, ramp);
    for (int t = 0; t < 3; ++t)
        s.line(foot, foot + QPoint(t + 1, 1), bone.base); // toe claws
}

void head(Sprite& s, QPoint at, int jaw)
{
    const int x = at.x(), y = at.y();
    s.polygon({{x, y + 6}, {x + 12, y + 7 + jaw}, {x + 10, y + 10 + jaw}, {x + 1, y + 10}}, scalesBelly.dark); // jaw
    for (int i = 0; i < 4; ++i)
        s.dot(x + 3 + 2 * i, y + 6 + jaw, bone.light);
    s.ellipse(x - 2, y, 12, 8, scales.base);                                                    // skull
    s.polygon({{x + 6, y + 1}, {x + 14, y + 4}, {x + 14, y + 6}, {x + 6, y + 7}}, scales.base); // snout
    s.box(x + 4, y + 6, 10, 1, mouth);
    for (int i = 0; i < 4; ++i)
        s.dot(x + 5 + 2 * i, y + 7, bone.light);
    s.box(x, y + 1, 7, 1, scales.light);
    s.box(x + 4, y + 2, 3, 2, qRgb(250, 80, 40)); // eye
    s.dot(x + 6, y + 2, eye);
    s.line({x - 1, y + 1}, {x - 6, y - 3}, scales.dark, 2); // swept-back crest
    s.line({x + 1, y}, {x - 3, y - 4}, scales.dark, 1);
}

} // namespace

Sprite lizard(int frame)
{
    const LizardPose& p = lizardPoses[(frame - 1) % 6];
    // A see-through column each side of the snout and the tail's tip.
    Sprite s(58, 44);
    s.setOrigin({1, 0});
    const QPoint b = p.body;

    // Tail curls behind, thinning to a point.
    s.line(QPoint(2, 20) + b / 2, QPoint(7, 26) + b / 2, scales.dark, 2);
    s.limb(QPoint(7, 26) + b / 2, QPoint(16, 28) + b, 4, scales);
    leg(s, QPoint(18, 30) + b, p.farHind, farScales);
    leg(s, QPoint(34, 29) + b, p.farFront, farScales);
    // Body: scaly back, pale belly, spines, glowing spots.
    s.ellipse(12 + b.x(), 19 + b.y(), 28, 15, scales.base);
    s.ellipse(16 + b.x(), 20 + b.y(), 18, 4, scales.light);
    s.ellipse(16 + b.x(), 27 + b.y(), 22, 7, scalesBelly.base);
    for (int i = 0; i < 5; ++i)
        s.polygon(
            {{16 + 4 * i + b.x(), 21 + b.y()}, {18 + 4 * i + b.x(), 15 + b.y()}, {20 + 4 * i + b.x(), 21 + b.y()}},
            scales.dark);
    for (int i = 0; i < 4; ++i)
        s.dot(18 + 5 * i + b.x(), 25 + b.y() + (i % 2), glowSpot);
    leg(s, QPoint(20, 30) + b, p.nearHind, scales);
    s.rimLight(0.2);
    s.outline();
    // Head and striking claw outlined on their own, over the body.
    Sprite front(s.width(), s.height());
    front.setOrigin(s.origin());
    const QPoint headAt = QPoint(38, 14) + b + p.head;
    front.limb(QPoint(36, 25) + b, headAt + QPoint(0, 5), 6, scales);
    head(front, headAt, p.jaw);
    leg(front, QPoint(35, 29) + b, p.claw, scales);
    front.rimLight(0.2);
    front.outline();
    s.stamp(front, 0, 0);
    if (p.slash)
        swingTrail(s, {49, 25}, {51, 41}, 2, 2);
    return s;
}

} // namespace art
