#include "art/output.h"

#include <stdexcept>

#include <QFileInfo>

#include "art/gif_writer.h"

namespace art {

Output::Output(const QString& root) : root_(root) {}

QString Output::prepare(const QString& path)
{
    const QString full = root_.filePath(path);
    if (!QDir().mkpath(QFileInfo(full).absolutePath()))
        throw std::runtime_error("cannot create the folder of " + full.toStdString());
    written_.push_back(path);
    return full;
}

void Output::save(const QString& path, const QImage& image, const char* format, int quality)
{
    const QString full = prepare(path);
    if (!image.save(full, format, quality))
        throw std::runtime_error("cannot write " + full.toStdString());
}

// Bitmaps are 24-bit: no alpha channel, the key colour does the see-through.
void Output::bmp(const QString& path, const QImage& image)
{
    save(path, image.convertToFormat(QImage::Format_RGB32), "BMP", -1);
}

// High quality: the pictures are pixel art, and their edges should stay crisp.
void Output::jpeg(const QString& path, const QImage& image)
{
    save(path, image.convertToFormat(QImage::Format_RGB32), "JPEG", 96);
}

void Output::png(const QString& path, const QImage& image) { save(path, image, "PNG", -1); }

void Output::gif(const QString& path, const QImage& image, std::optional<QRgb> seeThrough)
{
    writeGif(prepare(path), image, seeThrough);
}

} // namespace art
