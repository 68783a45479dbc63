// The two beasts of the battle, each as the frames of its strike.
#pragma once

#include "art/sprite.h"

namespace art {

// "Очень злой Смертокогт", 86 x 64, facing left. Frame 1 rests, 2-5 wind up
// and swipe to the left, 6 recovers.
Sprite clawBeast(int frame);
// "Злой Ванамингос", 58 x 44, facing right. Frames 1-5 lunge and bite,
// frame 6 is the resting pose.
Sprite lizard(int frame);

} // namespace art
