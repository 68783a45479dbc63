#include "fuzz/outcome.h"

#include <cstdlib>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>

#include "desktop/wave_file.h"
#include "forms/convert.h"
#include "forms/failure.h"
#include "forms/picture.h"
#include "fuzz/player_files_outcome.h"

namespace fuzzing {

namespace {

std::string pictureOutcome(forms::PictureKind kind, const std::uint8_t* data, std::size_t size)
{
    try {
        const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
        const auto picture = forms::Picture::fromBytes(bytes, kind, "input");
        const QImage& pixels = picture->seeThrough();
        // the loader's promises, whatever the input
        if (qint64(pixels.width()) * pixels.height() > forms::Picture::maxPixels || pixels.width() <= 0)
            std::abort();
        QCryptographicHash digest(QCryptographicHash::Sha1);
        // Rows are hashed one by one at width x 4 bytes, so any padding after a row, which holds
        // no pixels, stays out of the digest.
        for (int y = 0; y < pixels.height(); ++y)
            digest.addData(QByteArrayView(pixels.constScanLine(y), qsizetype(pixels.width()) * 4));
        return std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) + " " +
               digest.result().toHex().toStdString();
    } catch (const forms::Failure& failure) {
        // The message is part of the outcome, so two runs that refuse for different reasons count
        // as different.
        return "refused: " + failure.message();
    }
}

// The speed panel's conversion: a number it takes reads back as itself.
std::string numberOutcome(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = forms::strToInt(text);
        // The value is compared rather than the text, so an input spelled differently from
        // intToStr's form still passes.
        if (forms::strToInt(forms::intToStr(value)) != value)
            std::abort();
        return std::to_string(value);
    } catch (const forms::Failure& failure) {
        return "refused: " + failure.message();
    }
}

// A sound file: refused, or samples the player can hand to the server as
// they are (a format it names, whole frames, every byte from the file).
std::string waveOutcome(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto wave = desktop::readWave(bytes);
    if (!wave)
        return "refused";
    const qsizetype frame = qsizetype(wave->channels) * wave->bitsPerSample / 8;
    if ((wave->bitsPerSample != 8 && wave->bitsPerSample != 16) || wave->channels < 1 || wave->channels > 2 ||
        wave->rate < 1000 || wave->rate > 192000 || wave->samples.isEmpty() || wave->samples.size() % frame != 0 ||
        !bytes.contains(wave->samples))
        std::abort();
    return std::to_string(wave->bitsPerSample) + "-bit " + std::to_string(wave->channels) + "x" +
           std::to_string(wave->rate) + " " + std::to_string(wave->samples.size()) + " " +
           QCryptographicHash::hash(wave->samples, QCryptographicHash::Sha1).toHex().toStdString();
}

} // namespace

std::optional<std::string> outcomeOf(const std::string& kind, const std::uint8_t* data, std::size_t size)
{
    if (kind == "bmp")
        return pictureOutcome(forms::PictureKind::Bitmap, data, size);
    if (kind == "gif")
        return pictureOutcome(forms::PictureKind::Gif, data, size);
    if (kind == "jpeg")
        return pictureOutcome(forms::PictureKind::Jpeg, data, size);
    if (kind == "number")
        return numberOutcome(data, size);
    if (kind == "settings")
        return settingsOutcome(data, size);
    if (kind == "record")
        return recordOutcome(data, size);
    if (kind == "tape")
        return tapeOutcome(data, size);
    if (kind == "wave")
        return waveOutcome(data, size);
    return std::nullopt;
}

} // namespace fuzzing
