#include "art/soldier.h"

#include "art/carried_weapons.h"

namespace art {

using namespace colours;

namespace {

// The far side of the body is in shade: its own darker ramps.
constexpr Ramp farSuit{qRgb(38, 40, 48), qRgb(64, 66, 76), qRgb(88, 90, 102)};
constexpr Ramp farArmour{qRgb(36, 44, 24), qRgb(62, 74, 40), qRgb(86, 100, 58)};
constexpr Ramp farBoots{qRgb(30, 22, 16), qRgb(52, 38, 28), qRgb(70, 52, 38)};
constexpr Ramp glove = leather;
constexpr QRgb glint = qRgb(248, 255, 255); // the sun on the visor

// Drawing coordinates: y 0 is the top of the helmet, two pixels down the
// picture (one for its outline, one see-through); x is the picture's own.
constexpr QPoint bodyOrigin(0, 2);
constexpr int cx = 12;   // middle of the body
constexpr int hipY = 36; // hips when standing; the legs below are 40 % of the figure

void boot(Sprite& s, QPoint foot, const Ramp& ramp)
{
    s.shadedBox(foot.x() - 2, foot.y(), 7, 5, ramp);
    s.box(foot.x() - 2, foot.y() + 4, 7, 1, ramp.dark); // sole
}

// A leg from the hip (which bobs with the body) to a foot on the ground.
void leg(Sprite& s, QPoint hip, QPoint knee, QPoint foot, const Ramp& suitRamp, const Ramp& armourRamp,
         const Ramp& bootRamp)
{
    const QPoint k = hip + knee, f = QPoint(hip.x(), hipY) + foot;
    s.limb(hip, k, 5, suitRamp);
    s.limb(k, f, 4, armourRamp);
    s.shadedBox(k.x() - 1, k.y() - 2, 4, 4, armourRamp); // knee pad
    boot(s, f + QPoint(0, 1), bootRamp);
}

void visorGlint(Sprite& s, int x, int y)
{
    s.dot(x, y, glint);
    s.dot(x + 1, y, visor.light);
}

void helmetSide(Sprite& s)
{
    s.box(cx - 7, 3, 2, 14, darkMetal.dark); // antenna on the back of the helmet
    s.ellipse(cx - 6, 0, 13, 11, armour.base);
    s.ellipse(cx - 4, 1, 7, 4, armour.light);
    s.box(cx - 6, 7, 4, 4, armour.dark);  // neck guard
    s.box(cx - 6, 8, 14, 2, armour.dark); // rim
    s.box(cx + 2, 4, 5, 3, visor.base);
    s.box(cx + 2, 6, 5, 1, visor.dark);
    visorGlint(s, cx + 3, 4);
    s.box(cx + 1, 10, 5, 3, suit.base); // respirator
    s.dot(cx + 5, 11, suit.light);
}

void torsoSide(Sprite& s, bool bigPack)
{
    s.shadedBox(cx - 10, 13, bigPack ? 6 : 5, bigPack ? 20 : 17, darkMetal); // backpack
    s.box(cx - 9, 16, 3, 1, darkMetal.light);
    s.box(cx - 2, 11, 4, 3, suit.dark);      // neck
    s.shadedBox(cx - 5, 13, 11, 14, armour); // chest armour
    s.box(cx + 5, 15, 2, 10, armour.base);   // chest plate stands proud
    s.box(cx + 6, 15, 1, 10, armour.dark);
    s.box(cx - 3, 20, 7, 1, armour.dark); // plate seam
    s.shadedBox(cx - 4, 27, 9, 6, suit);  // belly
    s.box(cx - 4, 29, 9, 1, suit.dark);
    s.shadedBox(cx - 5, 33, 11, 2, leather); // belt
    s.box(cx + 3, 33, 2, 2, brass.base);
    s.shadedBox(cx - 4, 35, 9, 3, suit); // hips
}

// A gloved fist closed round a grip: light knuckles on top, so the hand
// reads against the dark gun.
void fist(Sprite& s, QPoint at)
{
    s.shadedBox(at.x() - 1, at.y(), 3, 3, glove);
    s.dot(at.x(), at.y(), glove.light);
}

} // namespace

SideFigure soldierSide(const SidePose& pose)
{
    const bool minigun = pose.carry == Carry::Minigun;
    const Legs& l = pose.legs;
    const QPoint upper(0, pose.bob); // everything above the hips sinks with the bob
    const QPoint hip = QPoint(cx, hipY) + upper;

    Sprite s(pose.width, soldierHeight);
    s.setOrigin(bodyOrigin);
    leg(s, hip + QPoint(-1, 0), l.farKnee, l.farFoot, farSuit, farArmour, farBoots);
    s.setOrigin(bodyOrigin + upper);
    // The far arm reaches for the barrel (or the minigun's handle).
    const QPoint grip = minigun ? QPoint(cx + 3, 29) : (pose.aiming ? QPoint(cx + 4, 20) : QPoint(cx + 4, 27));
    s.limb({cx + 1, 16}, grip + (minigun ? QPoint(2, -6) : QPoint(7, -2)), 3, farSuit);
    s.box(grip.x() + (minigun ? 1 : 6), grip.y() + (minigun ? -7 : -3), 3, 3, glove.dark); // far hand
    torsoSide(s, minigun);
    helmetSide(s);
    s.setOrigin(bodyOrigin);
    leg(s, hip + QPoint(1, 0), l.nearKnee, l.nearFoot, suit, armour, boots);
    s.rimLight();
    s.outline();

    // Gun and near arm get their own outline, so they stand out from the body.
    Sprite f(pose.width, soldierHeight);
    f.setOrigin(bodyOrigin + upper);
    const QPoint muzzle = minigun ? drawMinigun(f, grip) : drawPlasmaGun(f, grip);
    // Near arm: shoulder pad, upper arm down the side, forearm forward to the grip.
    const QPoint elbow = minigun ? QPoint(cx - 2, 26) : (pose.aiming ? QPoint(cx - 2, 21) : QPoint(cx - 1, 25));
    f.limb({cx, 16}, elbow, 4, suit);
    f.limb(elbow, grip + QPoint(-2, 1), 4, armour);
    fist(f, grip);
    f.ellipse(cx - 4, 12, 8, 7, armour.base); // shoulder pad
    f.ellipse(cx - 3, 12, 5, 3, armour.light);
    f.rimLight(0.25);
    f.outline();
    s.stamp(f, 0, 0);
    s.setOrigin({}); // the muzzle, and the effects drawn at it, in picture pixels
    return {std::move(s), muzzle + bodyOrigin + upper};
}

namespace {

// What the back and front views share: hips and legs, the body's bob.
int frontalLegs(Sprite& s, int step)
{
    const int bob = step == 0 ? 1 : 0;
    for (int side : {-1, 1}) {
        // Step 0: both feet down, the right heel lifting; step 1: the left leg up.
        const bool lifted = step == 1 && side < 0;
        const bool heel = step == 0 && side > 0;
        const QPoint hip(cx + 3 * side, hipY + bob);
        const QPoint knee = hip + QPoint(0, lifted ? 7 : 9);
        const QPoint foot(hip.x(), hipY + (lifted ? 14 : heel ? 17 : 18));
        s.limb(hip, knee, 5, suit);
        s.limb(knee, foot, 5, armour);
        s.shadedBox(knee.x() - 2, knee.y() - 2, 5, 4, armour);
        s.shadedBox(foot.x() - 3, foot.y() + 1, 6, 5, boots);
        s.box(foot.x() - 3, foot.y() + 5, 6, 1, boots.dark);
    }
    s.setOrigin(bodyOrigin + QPoint(0, bob));
    s.shadedBox(cx - 6, 33, 13, 2, leather);
    s.shadedBox(cx - 5, 35, 11, 3, suit);
    return bob;
}

void shoulders(Sprite& s)
{
    for (int side : {-1, 1}) {
        s.ellipse(cx + 6 * side - 4, 12, 8, 7, armour.base);
        s.ellipse(cx + 6 * side - 3, 12, 5, 3, armour.light);
    }
}

} // namespace

Sprite soldierBack(int step)
{
    Sprite s(soldierWidth, soldierHeight);
    s.setOrigin(bodyOrigin);
    frontalLegs(s, step);
    s.shadedBox(cx - 7, 13, 14, 20, armour); // back armour
    s.shadedBox(cx - 5, 27, 11, 6, suit);
    // Arms bent forward to the gun in front of him; the emitter shows past the right hip.
    for (int side : {-1, 1}) {
        s.limb({cx + 8 * side, 16}, {cx + 9 * side, 24}, 4, suit);
        s.limb({cx + 9 * side, 24}, {cx + 7 * side, 28}, 4, armour);
    }
    s.box(cx + 9, 27, 4, 3, darkMetal.base);
    s.dot(cx + 12, 28, plasma.base);
    s.shadedBox(cx - 5, 14, 11, 16, darkMetal); // backpack
    s.box(cx - 4, 18, 9, 1, darkMetal.dark);
    s.box(cx - 4, 23, 9, 1, darkMetal.dark);
    s.box(cx - 1, 25, 3, 2, qRgb(220, 60, 40)); // status lamp
    s.box(cx - 7, 3, 2, 14, darkMetal.dark);    // antenna
    shoulders(s);
    s.ellipse(cx - 6, 0, 13, 12, armour.base); // helmet from behind
    s.ellipse(cx - 4, 1, 6, 4, armour.light);
    s.box(cx - 6, 8, 13, 3, armour.dark);
    s.box(cx, 1, 1, 7, armour.dark); // ridge
    s.rimLight();
    s.outline();
    return s;
}

Sprite soldierFront(int step)
{
    Sprite s(soldierWidth, soldierHeight);
    s.setOrigin(bodyOrigin);
    frontalLegs(s, step);
    s.box(cx - 9, 3, 2, 14, darkMetal.dark); // antenna behind the head
    s.shadedBox(cx - 6, 13, 13, 14, armour); // chest
    s.box(cx, 14, 1, 12, armour.dark);
    s.box(cx - 4, 20, 9, 1, armour.dark);
    s.shadedBox(cx - 5, 27, 11, 6, suit);
    s.box(cx - 5, 29, 11, 1, suit.dark);
    s.box(cx - 1, 33, 3, 2, brass.base); // buckle
    // Upper arms down the sides.
    s.limb({cx - 8, 16}, {cx - 9, 24}, 4, suit);
    s.limb({cx + 8, 16}, {cx + 9, 24}, 4, suit);
    s.rimLight();
    s.outline();
    // The plasma gun pointing at the viewer: the coil's cells on top, the
    // emitter ring face on, a fist on each side; outlined on its own.
    Sprite gun(soldierWidth, soldierHeight);
    gun.setOrigin(s.origin());
    gun.limb({cx - 9, 24}, {cx - 5, 29}, 4, armour);
    gun.limb({cx + 9, 24}, {cx + 5, 29}, 4, armour);
    gun.shadedBox(cx - 4, 25, 9, 7, gunMetal); // receiver
    gun.box(cx - 3, 24, 7, 2, darkMetal.dark); // coil housing
    gun.box(cx - 2, 24, 2, 1, plasma.base);
    gun.box(cx + 1, 24, 2, 1, plasma.base);
    gun.box(cx - 2, 27, 5, 5, darkMetal.dark); // emitter ring
    gun.box(cx - 1, 28, 3, 3, plasma.base);
    gun.dot(cx, 29, plasma.light);
    fist(gun, {cx - 5, 28});
    fist(gun, {cx + 6, 28});
    gun.rimLight(0.2);
    gun.outline();
    s.stamp(gun, 0, 0);
    Sprite top(soldierWidth, soldierHeight);
    top.setOrigin(s.origin());
    shoulders(top);
    top.box(cx - 2, 11, 5, 2, suit.dark); // neck
    top.ellipse(cx - 6, 0, 13, 12, armour.base);
    top.ellipse(cx - 4, 1, 6, 3, armour.light);
    top.box(cx - 6, 8, 13, 2, armour.dark);
    top.box(cx - 5, 4, 11, 3, visor.base); // visor band
    top.box(cx - 5, 6, 11, 1, visor.dark);
    visorGlint(top, cx - 4, 4);
    top.box(cx - 3, 9, 7, 4, suit.base); // respirator with two filters
    top.dot(cx - 2, 11, suit.light);
    top.dot(cx + 2, 11, suit.light);
    top.rimLight(0.25);
    top.outline();
    s.stamp(top, 0, 0);
    return s;
}

namespace {

// Colours gone dull: dust on the armour, no light in the visor.
Ramp dulled(const Ramp& r)
{
    auto grey = [](QRgb c) {
        const int v = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
        return qRgb((qRed(c) + v) / 2 - 8, (qGreen(c) + v) / 2 - 8, (qBlue(c) + v) / 2 - 8);
    };
    return {grey(r.dark), grey(r.base), grey(r.light)};
}

} // namespace

Sprite fallenSoldier()
{
    const Ramp deadArmour = dulled(armour), deadSuit = dulled(suit), deadBoots = dulled(boots);
    const Ramp deadVisor = dulled(visor), deadGun = dulled(gunMetal);
    Sprite body(66, 37);
    body.setOrigin({2, 2});
    // Seen from above, head to the left: arms and legs flung out.
    body.limb({16, 12}, {9, 3}, 4, deadSuit);     // upper arm, up and back
    body.limb({9, 3}, {18, 1}, 4, deadArmour);    // forearm
    body.shadedBox(18, 0, 3, 3, dulled(leather)); // open hand
    body.limb({17, 20}, {22, 27}, 4, deadSuit);   // the other arm, down
    body.limb({22, 27}, {31, 28}, 4, deadArmour);
    body.shadedBox(31, 27, 3, 3, dulled(leather));
    body.limb({32, 13}, {41, 7}, 5, deadSuit); // legs spread
    body.limb({41, 7}, {49, 4}, 4, deadArmour);
    body.shadedBox(48, 1, 5, 6, deadBoots);
    body.limb({32, 19}, {41, 24}, 5, deadSuit);
    body.limb({41, 24}, {49, 26}, 4, deadArmour);
    body.shadedBox(48, 23, 5, 6, deadBoots);
    body.shadedBox(15, 9, 15, 14, deadArmour); // chest armour
    body.box(17, 15, 11, 1, deadArmour.dark);
    body.shadedBox(29, 10, 3, 12, dulled(leather)); // belt
    body.shadedBox(31, 11, 3, 10, deadSuit);        // hips
    body.ellipse(13, 7, 6, 6, deadArmour.base);     // shoulder pads
    body.ellipse(13, 19, 6, 6, deadArmour.base);
    // The helmet as it is standing, tipped on its side: dome, rim, visor.
    body.ellipse(2, 10, 12, 13, deadArmour.base);
    body.ellipse(3, 12, 5, 5, deadArmour.light);
    body.box(11, 10, 2, 13, deadArmour.dark); // rim
    body.box(5, 13, 3, 5, deadVisor.base);
    body.box(5, 13, 1, 5, deadVisor.dark);
    body.dot(6, 14, deadVisor.light);
    body.outline();
    // The gun lies beside him, dropped, cells gone dark.
    Sprite gun(66, 37);
    gun.setOrigin({2, 2});
    gun.box(36, 30, 5, 3, darkMetal.base); // stock
    gun.shadedBox(41, 29, 9, 4, deadGun);  // receiver
    gun.box(43, 29, 4, 1, plasma.dark);
    gun.box(50, 30, 7, 2, deadGun.base);   // barrel
    gun.box(57, 29, 2, 4, darkMetal.base); // emitter ring
    gun.outline();
    // A dark stain spreads under him; it lies flat, so no outline.
    Sprite pool(66, 37);
    pool.setOrigin({2, 2});
    pool.ellipse(8, 12, 30, 16, blood.dark);
    pool.ellipse(12, 14, 20, 10, blood.base);
    pool.stamp(gun, 0, 0);
    pool.stamp(body, 0, 0);
    return pool;
}

} // namespace art
