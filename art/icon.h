// The game's icon: a helmeted soldier's head with a glowing visor.
#pragma once

#include <QImage>

namespace art {

// Drawn on a 32 x 32 pixel grid and enlarged to the asked size (with a
// clear background, as desktop icons have).
QImage icon(int size);

} // namespace art
