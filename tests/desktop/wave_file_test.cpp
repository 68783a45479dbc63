// Sound files are read whole or not at all.
#include "desktop/wave_file.h"

#include <cstdint>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "forms/sound.h"

namespace {

// Builds small RIFF files in memory and hands them to desktop::readWave, which gives either a
// whole sound or nothing. The helpers nest: le writes the numbers, format and chunk build the
// parts from them, and riff puts the outer header around the finished chunks. One test checks the
// fields of sounds that must load, one reads the files named in forms::soundFiles, and one expects
// an empty result for faulty input. The tests share only the helpers and one constant, so their
// order does not matter.
QByteArray le(std::uint32_t value, int size)
{
    QByteArray bytes;
    // Lowest byte first, as RIFF stores its numbers: le(22050, 2) gives 0x22 0x56.
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(value >> (8 * i) & 0xFF));
    return bytes;
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    // The size counts the body alone: "abc" is announced as 3 although a padding byte makes it 4
    // in the file.
    QByteArray bytes = QByteArray(id) + le(static_cast<std::uint32_t>(body.size()), 4) + body;
    if (body.size() % 2)
        bytes.append('\0');
    return bytes;
}

QByteArray format(int pcm, int channels, int rate, int bits, int blockAlign = -1)
{
    // Worked out as 2 for both 16-bit mono and 8-bit stereo; a value of 0 or more is written as
    // given, even one that contradicts the other fields.
    if (blockAlign < 0)
        blockAlign = channels * bits / 8;
    return chunk("fmt ", le(pcm, 2) + le(channels, 2) + le(rate, 4) + le(rate * blockAlign, 4) + le(blockAlign, 2) +
                             le(bits, 2));
}

// The outer size covers "WAVE" (the 4) and the chunks, but not "RIFF" or the size field itself.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks; }

// As 16-bit numbers 1, 2, -2 and -32768. The length must be given, or the bytes would end at the
// first zero.
const QByteArray fourSamples("\x01\x00\x02\x00\xFE\xFF\x00\x80", 8);

TEST(WaveFile, TakesPcmInOneOrTwoChannels)
{
    struct Case {
        const char* what;
        QByteArray file;
        int bits, channels, rate;
    } cases[] = {
        {"16-bit mono", riff(format(1, 1, 22050, 16) + chunk("data", fourSamples)), 16, 1, 22050},
        {"8-bit stereo", riff(format(1, 2, 44100, 8) + chunk("data", fourSamples)), 8, 2, 44100},
        {"an odd chunk before the samples, padded",
         riff(format(1, 1, 22050, 16) + chunk("LIST", "abc") + chunk("data", fourSamples)), 16, 1, 22050},
    };
    for (const Case& c : cases) {
        const auto wave = desktop::readWave(c.file);
        ASSERT_TRUE(wave) << c.what;
        EXPECT_EQ(wave->bitsPerSample, c.bits) << c.what;
        EXPECT_EQ(wave->channels, c.channels) << c.what;
        EXPECT_EQ(wave->rate, c.rate) << c.what;
        EXPECT_EQ(wave->samples, fourSamples) << c.what;
    }
}

TEST(WaveFile, ReadsEverySoundOfTheGame)
{
    for (const auto& [which, name] : forms::soundFiles) {
        QFile file(QStringLiteral(KROMBAT_SOUNDS_DIR "/") + QString::fromLatin1(name.data(), name.size()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const auto wave = desktop::readWave(file.readAll());
        ASSERT_TRUE(wave) << name;
        EXPECT_GT(wave->samples.size(), 0) << name;
    }
}

TEST(WaveFile, RefusesWhatItCannotPlayWhole)
{
    // 52 bytes: 12 of outer header, 24 of format chunk and 16 of data chunk.
    const QByteArray good = riff(format(1, 1, 22050, 16) + chunk("data", fourSamples));
    // Where the samples are cut to 6 bytes they still make whole blocks, two of 3 bytes or one of
    // 6, so the format alone is the cause of the refusal.
    struct Case {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", "RIFX" + good.mid(4)},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12)},
        {"floating-point samples", riff(format(3, 1, 22050, 32) + chunk("data", fourSamples))},
        {"24-bit samples", riff(format(1, 1, 22050, 24) + chunk("data", fourSamples.left(6)))},
        {"three channels", riff(format(1, 3, 22050, 16) + chunk("data", fourSamples.left(6)))},
        {"a block size that does not add up", riff(format(1, 1, 22050, 16, 4) + chunk("data", fourSamples))},
        {"samples before their format", riff(chunk("data", fourSamples) + format(1, 1, 22050, 16))},
        {"no samples", riff(format(1, 1, 22050, 16))},
        {"no samples at all in the chunk", riff(format(1, 1, 22050, 16) + chunk("data", {}))},
        {"half a sample", riff(format(1, 1, 22050, 16) + chunk("data", fourSamples.left(3)))},
        {"cut short", good.left(good.size() - 2)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(desktop::readWave(c.file)) << c.what;
}

// Only a regular file no larger than any sound could be is read: a named
// pipe would hold the game at its first frame for good, a device or a huge
// file would take all its memory.
TEST(WaveFile, ReadsOnlyARegularFileOfASoundsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString game = QStringLiteral(KROMBAT_SOUNDS_DIR "/hit.wav");
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(QFile::copy(game, path("hit.wav")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.wav")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("device.wav")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.wav")));
    QFile huge(path("huge.wav")); // the game's file, grown past the limit with a hole
    ASSERT_TRUE(QFile::copy(game, huge.fileName()));
    ASSERT_TRUE(huge.resize(desktop::maxWaveFileBytes + 1));
    QFile largest(path("largest.wav")); // at the limit: its samples fill the file
    ASSERT_TRUE(largest.open(QIODevice::WriteOnly));
    const qsizetype samples = desktop::maxWaveFileBytes - 44;
    ASSERT_EQ(largest.write(riff(format(1, 1, 22050, 16) + chunk("data", QByteArray(samples, '\0')))),
              desktop::maxWaveFileBytes);
    largest.close();

    EXPECT_TRUE(desktop::readWaveFile(path("hit.wav")));
    EXPECT_EQ(desktop::readWaveFile(path("largest.wav")).value_or(desktop::Wave{}).samples.size(), samples);
    for (const char* name : {"pipe.wav", "device.wav", "folder.wav", "huge.wav", "missing.wav"})
        EXPECT_FALSE(desktop::readWaveFile(path(name))) << name;
}

} // namespace
