// The control panel under the battlefield and the frames laid on it.
#pragma once

#include <QImage>

#include "art/inscriptions.h"

namespace art {

// 757 x 95 dark metal with the two light slots of the weapon pictures.
QImage panel();
// 107 x 45: hit-point and action-point readouts, white around.
QImage hitPointFrame(const Inscriptions& words);
// 184 x 45: distance and condition readouts, white around.
QImage rangeFrame(const Inscriptions& words);
// 198 x 74: gold frame around the two weapon pictures.
QImage weaponFrame();
// 161 x 83: dark screen of the message readout.
QImage messageScreen();

} // namespace art
