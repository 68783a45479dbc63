// A shared picture, for headers that hold one without drawing it (the
// picture itself brings in Qt's image classes).
#pragma once

#include <memory>

namespace forms {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

} // namespace forms
