#include "art/beasts.h"

#include <cmath>

#include "art/effects.h"

namespace art {

using namespace colours;

namespace {

constexpr Ramp farHide{qRgb(56, 42, 34), qRgb(88, 70, 54), qRgb(116, 94, 72)};

struct ClawPose {
    int lean;     // upper body shift along x (negative: towards the prey)
    QPoint elbow; // near arm, before the lean
    QPoint hand;
    double clawDeg; // direction the claws point, 0 = right, 90 = down
    int jaw;        // how far the mouth is open
    bool slash;     // the swipe's trail is shown
    QPoint trailFrom, trailTo;
    int trailBend;
};

constexpr ClawPose clawPoses[6] = {
    {0, {30, 32}, {25, 42}, 100, 1, false, {}, {}, 0},            // rest, claws hanging
    {2, {40, 18}, {46, 8}, -70, 3, false, {}, {}, 0},             // arm drawn back and up
    {0, {34, 10}, {26, 4}, -160, 4, false, {}, {}, 0},            // raised over the head
    {-3, {22, 18}, {10, 22}, 175, 4, true, {22, 0}, {2, 20}, -6}, // slashing through
    {-3, {22, 30}, {12, 40}, 125, 3, true, {9, 4}, {3, 46}, 8},   // carried through low
    {-1, {28, 32}, {20, 40}, 105, 1, false, {}, {}, 0},           // drawing back
};

QPoint along(QPoint from, double deg, double length)
{
    const double a = deg * M_PI / 180.0;
    return from + QPoint(static_cast<int>(std::lround(std::cos(a) * length)),
                         static_cast<int>(std::lround(std::sin(a) * length)));
}

// Three hooked claws: a thick base, the tip bent round and pale.
void claws(Sprite& s, QPoint hand, double deg, int length)
{
    for (int k = -1; k <= 1; ++k) {
        const double d = deg + k * 20;
        const QPoint bend = along(hand, d, length * 0.6);
        const QPoint tip = along(bend, d + 35, length * 0.45);
        s.line(hand, bend, bone.dark, 2);
        s.line(bend, tip, bone.base);
        s.dot(tip.x(), tip.y(), bone.light);
    }
}

void hindLeg(Sprite& s, QPoint hip, const Ramp& hide)
{
    // Bent back like a beast's: thigh forward, shin back, long foot.
    const QPoint knee = hip + QPoint(-6, 9), ankle = hip + QPoint(1, 15), toes = hip + QPoint(-6, 19);
    s.limb(hip, knee, 8, hide);
    s.limb(knee, ankle, 5, hide);
    s.limb(ankle, toes, 4, hide);
    for (int t = 0; t < 3; ++t)
        s.line(toes + QPoint(-1, t - 1), toes + QPoint(-4, t), bone.base);
}

void head(Sprite& s, int x, int jaw)
{
    s.polygon({{x + 2, 19}, {x + 14, 14 + jaw}, {x + 14, 24 + jaw}, {x + 6, 23 + jaw}}, farHide.base); // lower jaw
    for (int i = 0; i < 4; ++i)
        s.dot(x + 5 + 2 * i, 19 + jaw - (i > 1), bone.light);                     // lower teeth
    s.ellipse(x + 4, 9, 16, 11, beastHide.base);                                  // skull
    s.polygon({{x, 16}, {x + 8, 12}, {x + 10, 19}, {x + 1, 19}}, beastHide.base); // snout
    s.box(x + 2, 18, 8, 1, mouth);
    for (int i = 0; i < 4; ++i)
        s.dot(x + 2 + 2 * i, 19, bone.light); // upper teeth
    s.box(x + 6, 11, 8, 1, beastHide.light);  // brow
    s.box(x + 8, 13, 3, 2, eye);
    s.dot(x + 8, 13, qRgb(120, 20, 10));
    // Two horns sweeping up and back.
    s.line({x + 12, 10}, {x + 15, 4}, bone.dark, 3);
    s.line({x + 15, 4}, {x + 20, 0}, bone.base, 2);
    s.line({x + 16, 11}, {x + 21, 6}, bone.dark, 3);
    s.line({x + 21, 6}, {x + 26, 3}, bone.base, 2);
}

} // namespace

// Room round the beast's own 78 x 56 drawing, so the raised claws, the
// horns and the low swipe keep a see-through pixel from the edges.
constexpr QPoint room(6, 8);

Sprite clawBeast(int frame)
{
    const ClawPose& p = clawPoses[(frame - 1) % 6];
    Sprite s(78 + room.x() + 2, 56 + room.y());
    s.setOrigin(room);
    const QPoint lean(p.lean, 0);

    s.polygon({{62, 34}, {76, 45}, {74, 48}, {60, 42}}, beastHide.dark); // tail
    hindLeg(s, {52, 36}, farHide);
    // Far arm hangs in the shade, lagging behind the near one.
    s.limb(QPoint(38, 20) + lean, QPoint(34, 32) + lean, 5, farHide);
    s.limb(QPoint(34, 32) + lean, QPoint(30, 40) + lean, 4, farHide);
    claws(s, QPoint(30, 41) + lean, 100, 7);
    // Hunched body: hump over the shoulders, a rounded belly lit from the top left.
    const int bx = p.lean / 2;
    s.ellipse(36 + bx, 12, 32, 30, beastHide.base);
    s.ellipse(30 + p.lean, 7, 22, 22, beastHide.base);
    s.ellipse(33 + p.lean, 8, 12, 6, beastHide.light);
    s.ellipse(38 + bx, 23, 20, 18, beastBelly.dark);
    s.ellipse(38 + bx, 23, 18, 16, beastBelly.base);
    s.ellipse(40 + bx, 25, 9, 8, beastBelly.light);
    for (int i = 0; i < 3; ++i) // plates where the belly turns away below
        s.box(44 + bx + i, 33 + 2 * i, 8 - 2 * i, 1, beastBelly.dark);
    for (int i = 0; i < 5; ++i) // spines along the back
        s.polygon(
            {{40 + 5 * i + p.lean, 9 + 2 * i}, {43 + 5 * i + p.lean, 3 + 2 * i}, {45 + 5 * i + p.lean, 10 + 2 * i}},
            bone.dark);
    hindLeg(s, {58, 37}, beastHide);
    head(s, 14 + p.lean, p.jaw);
    s.rimLight(0.2);
    s.outline();
    // Near arm: a bulging upper arm, a forearm narrowing to the wrist, a
    // hand with three claws; outlined on its own so the swing reads against
    // the body.
    Sprite arm(s.width(), s.height());
    arm.setOrigin(room);
    const QPoint shoulder = QPoint(36, 18) + lean, elbow = p.elbow + lean, hand = p.hand + lean;
    const QPoint wrist = elbow + (hand - elbow) * 3 / 4;
    arm.limb(shoulder, elbow, 6, beastHide);
    const QPoint biceps = (shoulder + elbow) / 2;
    arm.ellipse(biceps.x() - 4, biceps.y() - 3, 8, 7, beastHide.base);
    arm.ellipse(biceps.x() - 3, biceps.y() - 3, 4, 3, beastHide.light);
    arm.limb(elbow, wrist, 5, beastHide);
    arm.limb(wrist, hand, 3, beastHide);
    arm.ellipse(hand.x() - 3, hand.y() - 2, 6, 5, beastHide.base);
    claws(arm, hand, p.clawDeg, 11);
    arm.rimLight(0.2);
    arm.outline();
    s.stamp(arm, 0, 0);
    if (p.slash)
        swingTrail(s, p.trailFrom, p.trailTo, p.trailBend, 3);
    return s;
}

} // namespace art
