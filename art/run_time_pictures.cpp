#include "art/run_time_pictures.h"

namespace art {

void writeRunTimePictures(Output&) {}

} // namespace art
