#include "desktop/wave_file.h"

#include <cstdint>

#include <QFile>
#include <QFileInfo>

namespace desktop {

namespace {

// Goes from the last byte down, so the first ends up lowest: 0x22 0x56 gives 0x5622. Without the
// unsigned cast a byte from 0x80 up would be sign-extended over the others.
std::uint32_t little(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<Wave> readWave(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<Wave> format;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = little(file, at + 4, 4);
        const qsizetype body = at + 8;
        if (size > file.size() - body)
            return std::nullopt; // cut short
        if (id == "fmt ") {
            if (size < 16 || little(file, body, 2) != 1) // PCM only
                return std::nullopt;
            Wave wave;
            wave.channels = static_cast<int>(little(file, body + 2, 2));
            wave.rate = static_cast<int>(little(file, body + 4, 4));
            const int blockAlign = static_cast<int>(little(file, body + 12, 2));
            wave.bitsPerSample = static_cast<int>(little(file, body + 14, 2));
            // A block holds one sample for each channel: stereo at 16 bits needs 2 * 16 / 8 = 4.
            if (wave.channels < 1 || wave.channels > 2 || wave.rate < 1000 || wave.rate > 192000 ||
                (wave.bitsPerSample != 8 && wave.bitsPerSample != 16) ||
                blockAlign != wave.channels * wave.bitsPerSample / 8)
                return std::nullopt;
            format = wave;
        } else if (id == "data") {
            // Whole blocks only: 10 bytes of 16-bit stereo are refused, as 10 % 4 is 2.
            if (!format || size == 0 || size % (format->channels * format->bitsPerSample / 8) != 0)
                return std::nullopt;
            format->samples = file.mid(body, size);
            return format;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<Wave> readWaveFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxWaveFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(maxWaveFileBytes + 1); // one more: a file grown since is seen
    if (bytes.size() > maxWaveFileBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return readWave(bytes);
}

} // namespace desktop
