// The pictures compiled into the game (battle/form_pictures) and their
// resource file.
#pragma once

#include "art/output.h"

namespace art {

void writeFormPictures(Output& out);

} // namespace art
