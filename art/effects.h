// Shot effects laid over an outlined figure: they glow, so they get no
// outline of their own. All point to the right.
#pragma once

#include <QPoint>

#include "art/sprite.h"

namespace art {

// Charging glow at the plasma gun's muzzle.
void plasmaGlow(Sprite& s, QPoint muzzle);
// The bolt leaving the muzzle, with its flash.
void plasmaBolt(Sprite& s, QPoint muzzle);
// The same moment with only a few pixels of room past the muzzle: the flash
// and the bolt's head as it leaves, cut off at the sprite's edge.
void plasmaBoltShort(Sprite& s, QPoint muzzle);
// Minigun muzzle flash; the two variants alternate during a burst.
void muzzleFlash(Sprite& s, QPoint muzzle, int variant);
// Spent brass falling from the gun; variant picks where each case is.
void spentCasings(Sprite& s, QPoint port, int variant);
// Pale motion streaks along a swing, from a to b bulging by bend pixels.
void swingTrail(Sprite& s, QPoint a, QPoint b, int bend, int strokes);

} // namespace art
