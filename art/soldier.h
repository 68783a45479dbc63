// The armoured soldier: the player, and the Mudokop who looks just like him.
// Side poses face right; the left-facing pictures are their mirror images.
//
// Every soldier picture is 62 high, with the body at the same place: the
// helmet's outline one pixel below the top edge, the boots on the bottom row,
// the back one pixel from the left edge. The stand pictures are 40 wide, so a
// shot facing left (a mirror image, which can only grow behind the back) still
// has room for the muzzle's glow in front of the gun.
#pragma once

#include <QPoint>

#include "art/sprite.h"

namespace art {

enum class Carry { PlasmaGun, Minigun };

inline constexpr int soldierWidth = 40;
inline constexpr int soldierHeight = 62;

// Knees relative to the hip, feet relative to where the hip is when
// standing (the feet stay on the ground when the body bobs); near is the
// leg towards the viewer.
struct Legs {
    QPoint nearKnee, nearFoot, farKnee, farFoot;
};

namespace legs {
inline constexpr Legs standing{{1, 9}, {1, 18}, {-1, 9}, {-1, 18}};
// Both feet down, wide apart: the body is at its lowest.
inline constexpr Legs nearAhead{{4, 9}, {6, 18}, {-3, 9}, {-5, 18}};
// The far leg swings through, the near one pushes off from its toes.
inline constexpr Legs farAhead{{-1, 9}, {-4, 17}, {3, 8}, {4, 18}};
inline constexpr Legs passing{{4, 8}, {2, 15}, {0, 9}, {0, 18}};
} // namespace legs

struct SidePose {
    Carry carry = Carry::PlasmaGun;
    Legs legs = legs::standing;
    bool aiming = false; // gun raised to the eye
    int width = soldierWidth;
    int bob = 0; // pixels the body sinks between wide-apart feet
};

struct SideFigure {
    Sprite sprite;
    QPoint muzzle; // just past the gun's muzzle, for the shot effects
};

// Outlined, soldierHeight high.
SideFigure soldierSide(const SidePose& pose);
// Walking away from the viewer (up the screen) and towards him; step 0 has
// both feet down and the body low, step 1 a leg lifted.
Sprite soldierBack(int step);
Sprite soldierFront(int step);
// Fallen on his back, limbs flung out, the gun dropped beside him.
Sprite fallenSoldier();

} // namespace art
