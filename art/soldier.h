// The armoured soldier: the player, and the Mudokop who looks just like him.
// Side poses face right; the left-facing pictures are their mirror images.
#pragma once

#include <QPoint>

#include "art/sprite.h"

namespace art {

enum class Carry { PlasmaGun, Minigun };

// Knees and feet, relative to the hip; near is the leg towards the viewer.
struct Legs {
    QPoint nearKnee, nearFoot, farKnee, farFoot;
};

namespace legs {
inline constexpr Legs standing{{1, 11}, {1, 21}, {-1, 11}, {-1, 21}};
inline constexpr Legs nearAhead{{4, 10}, {6, 21}, {-3, 11}, {-5, 21}};
inline constexpr Legs farAhead{{-2, 11}, {-5, 21}, {4, 10}, {6, 21}};
inline constexpr Legs passing{{4, 9}, {2, 18}, {0, 11}, {0, 21}};
} // namespace legs

struct SidePose {
    Carry carry = Carry::PlasmaGun;
    Legs legs = legs::standing;
    bool aiming = false; // gun raised to the eye
    int width = 28;
    // Pixels the gun and hands are drawn back towards the body, so a short
    // frame still holds the muzzle (facing left the frame cannot grow past
    // the muzzle, only behind the back).
    int gunBack = 0;
};

struct SideFigure {
    Sprite sprite;
    QPoint muzzle; // just past the gun's muzzle, for the shot effects
};

// Outlined, 60 pixels high.
SideFigure soldierSide(const SidePose& pose);
// Walking away from the viewer (up the screen) and towards him; step 0 or 1
// says which leg is lifted.
Sprite soldierBack(int step);
Sprite soldierFront(int step);
// 60 x 30: fallen on his back in a pool of blood, the gun dropped beside.
Sprite fallenSoldier();

} // namespace art
