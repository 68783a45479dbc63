// One big PNG showing every written picture at four times its size, each
// under its name, to look the whole set over at a glance.
#pragma once

#include "art/output.h"

namespace art {

void writeContactSheet(Output& out, const QString& path);

} // namespace art
