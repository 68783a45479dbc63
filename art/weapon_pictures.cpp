#include "art/weapon_pictures.h"

#include "art/metal.h"
#include "art/sprite.h"

namespace art {

using namespace colours;

QImage plasmaGunPicture()
{
    Sprite s(91, 62);
    // Stock, grip and trigger guard.
    s.polygon({{4, 26}, {20, 24}, {22, 36}, {6, 40}}, darkMetal.base);
    s.line({5, 27}, {19, 25}, darkMetal.light);
    s.polygon({{30, 34}, {38, 34}, {36, 50}, {27, 50}}, darkMetal.base);
    s.line({31, 35}, {28, 49}, darkMetal.light);
    s.line({38, 34}, {44, 38}, darkMetal.dark, 2);
    s.line({44, 38}, {44, 34}, darkMetal.dark, 2);
    // Receiver.
    s.shadedBox(18, 20, 42, 15, gunMetal);
    s.box(22, 30, 34, 1, gunMetal.dark);
    // Energy coil on top: glowing cells between dark rings.
    s.shadedBox(22, 13, 30, 8, darkMetal);
    for (int x = 24; x < 50; x += 6) {
        s.box(x, 14, 4, 6, plasma.base);
        s.box(x, 14, 4, 2, plasma.light);
        s.box(x, 19, 4, 1, plasma.dark);
    }
    // Sight.
    s.shadedBox(40, 8, 12, 4, darkMetal);
    s.box(50, 9, 2, 2, visor.base);
    // Barrel with cooling fins and the emitter ring at the muzzle.
    s.shadedBox(58, 23, 22, 7, gunMetal);
    for (int x = 62; x < 78; x += 4)
        s.box(x, 21, 2, 11, darkMetal.base);
    s.shadedBox(79, 20, 6, 13, darkMetal);
    s.box(85, 23, 3, 7, plasma.base);
    s.box(86, 25, 2, 3, plasma.light);
    // Charge window on the side.
    s.box(24, 24, 10, 4, plasma.dark);
    s.box(25, 25, 6, 2, plasma.base);
    s.outline();
    return s.onBackground(slotGrey);
}

QImage minigunPicture()
{
    Sprite s(91, 62);
    // Ammunition drum below, belt running up into the housing.
    s.ellipse(16, 38, 26, 18, leather.base);
    s.ellipse(18, 40, 20, 12, leather.light);
    s.ellipse(20, 42, 18, 12, leather.base);
    s.box(24, 46, 10, 2, leather.dark);
    for (int i = 0; i < 5; ++i) {
        s.box(38 + i * 2, 40 - i * 2, 2, 3, brass.base);
        s.dot(38 + i * 2, 40 - i * 2, brass.light);
    }
    // Rear spade grips.
    s.shadedBox(8, 20, 5, 22, darkMetal);
    s.box(12, 24, 8, 3, darkMetal.base);
    s.box(12, 34, 8, 3, darkMetal.base);
    // Motor housing with a carrying handle.
    s.shadedBox(18, 18, 28, 22, gunMetal);
    s.box(22, 22, 20, 1, gunMetal.light);
    s.box(22, 35, 20, 1, gunMetal.dark);
    s.line({24, 18}, {26, 10}, darkMetal.base, 2);
    s.line({26, 10}, {38, 10}, darkMetal.base, 2);
    s.line({38, 10}, {40, 18}, darkMetal.base, 2);
    // Six barrels: three seen, bound by clamps.
    for (int y : {22, 27, 32}) {
        s.box(46, y, 40, 4, darkMetal.base);
        s.box(46, y, 40, 1, darkMetal.light);
        s.box(86, y + 1, 2, 2, qRgb(10, 10, 12));
    }
    for (int x : {52, 68, 82})
        s.shadedBox(x, 20, 3, 18, gunMetal);
    s.outline();
    return s.onBackground(slotGrey);
}

} // namespace art
