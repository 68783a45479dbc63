// The desktop icon in every hicolor size: art/icons/<n>x<n>/apps/krombat.png.
#pragma once

#include "art/output.h"

namespace art {

void writeIconSet(Output& out);

} // namespace art
