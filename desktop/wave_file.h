// The sound files are plain WAVE files of PCM samples, as the sound tool
// writes them. This reads one whole or not at all: anything but 8- or 16-bit
// PCM in one or two channels, or samples the file does not hold to the end,
// is refused.
#pragma once

#include <optional>

#include <QByteArray>

namespace desktop {

struct Wave {
    int bitsPerSample = 16; // 8: unsigned, 16: signed little-endian
    int channels = 1;
    int rate = 22050;
    QByteArray samples;
};

std::optional<Wave> readWave(const QByteArray& file);

} // namespace desktop
