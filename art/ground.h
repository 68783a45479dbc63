// The battlefield: dry brown earth, seen from above.
#pragma once

#include <QImage>

namespace art {

// 800 x 510; the game shows its top-left 753 x 441.
QImage ground();

} // namespace art
