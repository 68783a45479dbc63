// The pictures the game reads at run time from pics/ and pics/an/.
#pragma once

#include "art/output.h"

namespace art {

void writeRunTimePictures(Output& out);

} // namespace art
