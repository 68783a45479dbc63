#include "art/soldier.h"

#include "art/carried_weapons.h"

namespace art {

using namespace colours;

namespace {

// The far side of the body is in shade: its own darker ramps.
constexpr Ramp farSuit{qRgb(28, 28, 32), qRgb(48, 48, 56), qRgb(66, 66, 76)};
constexpr Ramp farArmour{qRgb(36, 44, 24), qRgb(62, 74, 40), qRgb(86, 100, 58)};
constexpr Ramp farBoots{qRgb(30, 22, 16), qRgb(52, 38, 28), qRgb(70, 52, 38)};

constexpr int groundY = 54; // top of the boots when the foot is down

void boot(Sprite& s, QPoint foot, const Ramp& ramp, bool toesRight = true)
{
    s.shadedBox(foot.x() - (toesRight ? 2 : 4), foot.y(), 7, 5, ramp);
    s.box(foot.x() - (toesRight ? 2 : 4), foot.y() + 4, 7, 1, ramp.dark);
}

void leg(Sprite& s, QPoint hip, QPoint knee, QPoint foot, const Ramp& suitRamp, const Ramp& armourRamp,
         const Ramp& bootRamp)
{
    s.limb(hip, hip + knee, 5, suitRamp);
    s.limb(hip + knee, hip + foot, 4, armourRamp);
    s.shadedBox(hip.x() + knee.x() - 1, hip.y() + knee.y() - 2, 4, 4, armourRamp); // knee pad
    boot(s, hip + foot + QPoint(0, 1), bootRamp);
}

void helmetSide(Sprite& s, int cx)
{
    s.box(cx - 7, 3, 2, 16, darkMetal.dark); // antenna on the back of the helmet
    s.ellipse(cx - 6, 0, 13, 11, armour.base);
    s.ellipse(cx - 4, 1, 7, 4, armour.light);
    s.box(cx - 6, 7, 4, 4, armour.dark);     // neck guard
    s.box(cx - 6, 8, 14, 2, armour.dark);    // rim
    s.box(cx + 2, 4, 5, 3, visor.base);
    s.box(cx + 3, 4, 4, 1, visor.light);
    s.box(cx + 1, 10, 5, 3, suit.base);      // respirator
    s.dot(cx + 5, 11, suit.light);
}

void torsoSide(Sprite& s, int cx, bool bigPack)
{
    s.shadedBox(cx - 10, 13, bigPack ? 6 : 5, bigPack ? 17 : 14, darkMetal); // backpack
    s.box(cx - 9, 16, 3, 1, darkMetal.light);
    s.box(cx - 2, 11, 4, 3, suit.dark);      // neck
    s.shadedBox(cx - 5, 13, 11, 12, armour); // chest armour
    s.box(cx + 5, 15, 2, 8, armour.base);    // chest plate stands proud
    s.box(cx + 6, 15, 1, 8, armour.dark);
    s.shadedBox(cx - 4, 25, 9, 5, suit);     // belly
    s.box(cx - 4, 27, 9, 1, suit.dark);
    s.shadedBox(cx - 5, 30, 11, 2, leather); // belt
    s.box(cx + 3, 30, 2, 2, brass.base);
    s.shadedBox(cx - 4, 32, 9, 3, suit);     // hips
}

} // namespace

SideFigure soldierSide(const SidePose& pose)
{
    Sprite s(pose.width, 60);
    const int cx = 11;
    const QPoint hip(cx, 33);
    const bool minigun = pose.carry == Carry::Minigun;
    const Legs& l = pose.legs;

    leg(s, hip + QPoint(-1, 0), l.farKnee, l.farFoot, farSuit, farArmour, farBoots);
    // The far arm reaches for the barrel (or the minigun's handle).
    const QPoint farShoulder(cx + 1, 16);
    const QPoint back(pose.gunBack, 0);
    const QPoint grip =
        (minigun ? QPoint(cx + 3, 27) : (pose.aiming ? QPoint(cx + 4, 19) : QPoint(cx + 4, 22))) - back;
    s.limb(farShoulder, grip + (minigun ? QPoint(2, -6) : QPoint(6, -2)), 3, farSuit);
    torsoSide(s, cx, minigun);
    helmetSide(s, cx);
    leg(s, hip + QPoint(1, 0), l.nearKnee, l.nearFoot, suit, armour, boots);

    s.outline();
    // Gun and near arm get their own outline, so they stand out from the body.
    SideFigure figure{std::move(s), {}};
    Sprite f(pose.width, 60);
    figure.muzzle = minigun ? drawMinigun(f, grip) : drawPlasmaGun(f, grip);
    // Near arm: shoulder pad, upper arm, armoured forearm to the grip.
    const QPoint elbow =
        (minigun ? QPoint(cx - 2, 24) : (pose.aiming ? QPoint(cx - 1, 20) : QPoint(cx, 24))) - QPoint(pose.gunBack / 2, 0);
    f.limb({cx, 16}, elbow, 4, suit);
    f.limb(elbow, grip + QPoint(0, 1), 4, armour);
    f.box(grip.x() - 1, grip.y(), 3, 3, suit.dark); // glove
    f.ellipse(cx - 4, 12, 8, 7, armour.base);       // shoulder pad
    f.ellipse(cx - 3, 12, 5, 3, armour.light);
    f.outline();
    figure.sprite.stamp(f, 0, 0);
    return figure;
}

namespace {

// The parts both the back and the front view share: shoulders, arms, legs.
void frontalLegs(Sprite& s, int cx, int step)
{
    for (int side : {-1, 1}) {
        const bool lifted = (side < 0) == (step == 0);
        const QPoint hip(cx + 3 * side, 33);
        const QPoint knee = hip + QPoint(0, lifted ? 8 : 11);
        const QPoint foot = hip + QPoint(0, lifted ? 16 : 21);
        s.limb(hip, knee, 5, suit);
        s.limb(knee, foot, 5, armour);
        s.shadedBox(knee.x() - 2, knee.y() - 2, 5, 4, armour);
        s.shadedBox(foot.x() - 3, foot.y() + 1, 6, 5, boots);
    }
    s.shadedBox(cx - 6, 30, 13, 2, leather);
    s.shadedBox(cx - 5, 32, 11, 3, suit);
}

void shoulders(Sprite& s, int cx)
{
    for (int side : {-1, 1}) {
        s.ellipse(cx + 6 * side - 4, 12, 8, 7, armour.base);
        s.ellipse(cx + 6 * side - 3, 12, 5, 3, armour.light);
    }
}

} // namespace

Sprite soldierBack(int step)
{
    Sprite s(26, 60);
    const int cx = 13;
    frontalLegs(s, cx, step);
    s.shadedBox(cx - 7, 13, 14, 17, armour); // back armour
    // Arms swing with the legs.
    for (int side : {-1, 1}) {
        const int swing = ((side < 0) == (step == 0)) ? -1 : 1;
        s.limb({cx + 8 * side, 16}, {cx + 9 * side, 22}, 4, suit);
        s.limb({cx + 9 * side, 22}, {cx + 9 * side, 27 + swing}, 4, armour);
    }
    // The gun rests on the right shoulder, its glowing coil showing.
    s.line({cx + 2, 30}, {cx + 10, 4}, darkMetal.base, 3);
    s.line({cx + 3, 26}, {cx + 8, 10}, plasma.base, 1);
    s.box(cx + 9, 2, 3, 3, darkMetal.dark);
    s.shadedBox(cx - 5, 14, 10, 14, darkMetal); // backpack
    s.box(cx - 4, 17, 8, 1, darkMetal.dark);
    s.box(cx - 4, 22, 8, 1, darkMetal.dark);
    s.box(cx - 1, 24, 2, 2, qRgb(220, 60, 40)); // status lamp
    s.box(cx - 4, 3, 1, 12, darkMetal.dark);     // antenna
    shoulders(s, cx);
    s.ellipse(cx - 6, 0, 13, 12, armour.base);   // helmet from behind
    s.ellipse(cx - 4, 1, 6, 4, armour.light);
    s.box(cx - 6, 8, 13, 3, armour.dark);
    s.box(cx, 1, 1, 7, armour.dark);             // ridge
    s.outline();
    return s;
}

Sprite soldierFront(int step)
{
    Sprite s(26, 60);
    const int cx = 13;
    frontalLegs(s, cx, step);
    s.box(cx - 9, 4, 1, 12, darkMetal.dark); // antenna behind the head
    s.shadedBox(cx - 6, 13, 13, 12, armour); // chest
    s.box(cx - 1, 14, 2, 10, armour.dark);
    s.shadedBox(cx - 5, 25, 11, 5, suit);
    s.box(cx - 5, 27, 11, 1, suit.dark);
    s.box(cx - 1, 30, 3, 2, brass.base);     // buckle
    // Arms bent, holding the gun across the chest.
    s.limb({cx - 8, 16}, {cx - 8, 23}, 4, suit);
    s.limb({cx - 8, 23}, {cx - 4, 27}, 4, armour);
    s.limb({cx + 8, 16}, {cx + 8, 22}, 4, suit);
    s.limb({cx + 8, 22}, {cx + 4, 20}, 4, armour);
    s.outline();
    // The gun held across the chest, outlined on its own to read clearly.
    Sprite gun(26, 60);
    gun.line({cx - 8, 29}, {cx + 8, 15}, gunMetal.base, 3);
    gun.line({cx - 8, 28}, {cx + 7, 15}, gunMetal.light, 1);
    gun.line({cx - 4, 23}, {cx + 3, 17}, darkMetal.dark, 2);
    gun.box(cx - 3, 22, 2, 2, plasma.base);
    gun.box(cx + 1, 18, 2, 2, plasma.light);
    gun.box(cx + 7, 12, 3, 4, darkMetal.base);
    gun.dot(cx + 8, 12, plasma.light);
    gun.box(cx - 5, 25, 3, 3, suit.dark); // gloves
    gun.box(cx + 3, 18, 3, 3, suit.dark);
    gun.outline();
    s.stamp(gun, 0, 0);
    Sprite top(26, 60);
    Sprite& t = top;
    shoulders(t, cx);
    t.box(cx - 2, 11, 5, 2, suit.dark);      // neck
    t.ellipse(cx - 6, 0, 13, 12, armour.base);
    t.ellipse(cx - 4, 1, 6, 3, armour.light);
    t.box(cx - 6, 8, 13, 2, armour.dark);
    t.box(cx - 5, 4, 11, 3, visor.base);     // visor band
    t.box(cx - 4, 4, 4, 1, visor.light);
    t.box(cx - 3, 9, 7, 4, suit.base);       // respirator with two filters
    t.dot(cx - 2, 11, suit.light);
    t.dot(cx + 2, 11, suit.light);
    t.outline();
    s.stamp(top, 0, 0);
    return s;
}

Sprite fallenSoldier()
{
    Sprite s(60, 30);
    // Dropped gun first, so the body lies partly over its stock.
    s.box(36, 5, 6, 3, darkMetal.base);
    s.shadedBox(41, 4, 9, 4, gunMetal);
    s.box(43, 3, 5, 1, plasma.dark); // cells gone dark
    s.box(50, 5, 6, 2, gunMetal.base);
    s.box(56, 4, 2, 4, darkMetal.base);
    // Legs, knees drawn up, boots to the right.
    s.limb({34, 21}, {43, 15}, 5, farSuit);
    s.limb({43, 15}, {50, 22}, 4, farArmour);
    s.shadedBox(49, 19, 5, 6, farBoots);
    s.limb({34, 23}, {44, 19}, 5, suit);
    s.limb({44, 19}, {52, 24}, 4, armour);
    s.shadedBox(42, 17, 4, 4, armour);
    s.shadedBox(51, 20, 6, 6, boots);
    // Body on its back.
    s.shadedBox(14, 23, 18, 3, darkMetal);     // pack under him
    s.shadedBox(14, 15, 17, 9, armour);
    s.box(16, 15, 13, 1, armour.light);
    s.shadedBox(30, 16, 2, 8, leather);
    s.shadedBox(31, 18, 4, 6, suit);
    // Flung arm.
    s.ellipse(16, 13, 7, 6, armour.base);
    s.limb({19, 15}, {24, 8}, 4, suit);
    s.limb({24, 8}, {31, 7}, 4, armour);
    s.box(31, 6, 3, 3, suit.dark);
    // Helmet on its side, visor cracked.
    s.ellipse(2, 13, 13, 12, armour.base);
    s.ellipse(3, 15, 5, 6, armour.light);
    s.box(5, 14, 4, 3, visor.dark);
    s.dot(6, 15, visor.light);
    s.dot(7, 14, visor.light);
    s.outline();
    // Blood spreads out under the body, after the outline so it lies flat.
    Sprite pool(60, 30);
    pool.ellipse(6, 21, 40, 9, blood.dark);
    pool.ellipse(10, 22, 30, 6, blood.base);
    pool.box(16, 24, 6, 1, blood.light);
    pool.stamp(s, 0, 0);
    return pool;
}

} // namespace art
