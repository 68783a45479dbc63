// The guns in the soldier's hands, small enough for a 60-pixel figure.
#pragma once

#include <QPoint>

#include "art/sprite.h"

namespace art {

// Both draw the gun held by its grip at the given point, pointing right,
// and return the point just past the muzzle.
QPoint drawPlasmaGun(Sprite& s, QPoint grip);
QPoint drawMinigun(Sprite& s, QPoint grip);

} // namespace art
