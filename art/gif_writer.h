// Writes one-frame GIF files through giflib (Qt reads GIF but cannot write it).
#pragma once

#include <optional>

#include <QImage>
#include <QString>

namespace art {

// The palette is built from the picture's own colours in the order they
// first appear, so the same picture always gives the same bytes. Pixels of
// the see-through colour, if given, get the GIF's transparent index.
// Throws std::runtime_error when the file cannot be written.
void writeGif(const QString& path, const QImage& image, std::optional<QRgb> seeThrough = std::nullopt);

} // namespace art
