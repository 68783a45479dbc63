// The direction cross the player clicks to walk, and its four arrows.
#pragma once

#include <QImage>

namespace art {

enum class Direction { Left, Right, Up, Down };

// 60 x 56: light cross on a dark square.
QImage directionCross();
// 18 x 12 (left, right: on the key colour) or 12 x 18 (up, down: on the
// cross's own arm colour, as the game draws them opaque).
QImage arrow(Direction direction);

} // namespace art
