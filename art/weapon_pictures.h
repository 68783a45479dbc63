// The two weapon pictures of the panel, drawn large on the slot's light grey.
#pragma once

#include <QImage>

namespace art {

// 91 x 62 each.
QImage plasmaGunPicture();
QImage minigunPicture();

} // namespace art
