// The control panel under the battlefield and the frames laid on it.
#pragma once

#include <QImage>

namespace art {

// 757 x 95 dark metal with the two light slots of the weapon pictures.
QImage panel();
// 107 x 45: hit-point and action-point readouts, white around.
QImage hitPointFrame();
// 184 x 45: distance and condition readouts, white around.
QImage rangeFrame();
// 198 x 74: gold frame around the two weapon pictures.
QImage weaponFrame();
// 161 x 83: dark screen of the message readout.
QImage messageScreen();

} // namespace art
