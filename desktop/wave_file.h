// The sound files are plain WAVE files of PCM samples, as the sound tool
// writes them. This reads one whole or not at all: anything but 8- or 16-bit
// PCM in one or two channels, or samples the file does not hold to the end,
// is refused.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace desktop {

struct Wave {
    int bitsPerSample = 16; // 8: unsigned, 16: signed little-endian
    int channels = 1;
    int rate = 22050;
    QByteArray samples;
};

std::optional<Wave> readWave(const QByteArray& file);

// Larger than any sound of the game many times over (each is under 1.5 s,
// 66 kB): a larger file is not read.
inline constexpr qsizetype maxWaveFileBytes = 4 * 1024 * 1024;

// The file at path, read as above; nothing for anything but a regular file
// of at most maxWaveFileBytes (a named pipe would block for good, a device
// never end).
std::optional<Wave> readWaveFile(const QString& path);

} // namespace desktop
