#include "forms/picture.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include "forms/failure.h"

namespace forms {

namespace {

std::string lowerExtension(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    std::string ext = path.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// Qt decodes a cut-off bitmap into a picture with a blank tail; ours must be
// read whole, so an uncompressed bitmap's pixel rows must all be there.
bool bitmapComplete(const QByteArray& header, qint64 fileSize)
{
    if (header.size() < 54 || header[0] != 'B' || header[1] != 'M')
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    if (headerSize < 40)
        return true; // old OS/2 header: leave it to the reader
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 bitCount = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (compression != 0 && compression != 3)
        return true; // run-length data has no fixed size
    if (width <= 0 || height == 0 || bitCount == 0)
        return false;
    const quint64 rows = static_cast<quint64>(height < 0 ? -static_cast<qint64>(height) : height);
    const quint64 stride = ((static_cast<quint64>(width) * bitCount + 31) / 32) * 4;
    return static_cast<quint64>(fileSize) >= offset + stride * rows;
}

QImage decode(QIODevice& device, const char* format)
{
    QImageReader reader(&device, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

// Every pixel of the key colour becomes transparent, in place. A bitmap
// decodes to 0xffRRGGBB, which already is a valid premultiplied pixel, so
// neither a conversion nor a copy is needed.
QImage keyedOut(QImage image, QRgb key)
{
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    // 32-bit rows have no padding: one branch-free pass over all pixels
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype count = image.sizeInBytes() / qsizetype(sizeof(QRgb));
    for (qsizetype i = 0; i < count; ++i)
        pixel[i] = pixel[i] == key ? 0u : pixel[i];
    return image;
}

} // namespace

std::shared_ptr<const Picture> Picture::load(const std::string& path)
{
    const std::string ext = lowerExtension(path);
    PictureKind kind;
    const char* format;
    if (ext == ".bmp") {
        kind = PictureKind::Bitmap;
        format = "bmp";
    } else if (ext == ".gif") {
        kind = PictureKind::Gif;
        format = "gif";
    } else if (ext == ".jpg" || ext == ".jpeg") {
        kind = PictureKind::Jpeg;
        format = "jpeg";
    } else {
        throw unknownPictureExtension(ext);
    }

    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpenFile(path);

    QImage image;
    if (kind != PictureKind::Bitmap || bitmapComplete(file.peek(54), file.size()))
        image = decode(file, format);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (kind == PictureKind::Bitmap)
            throw bitmapNotValid();
        if (kind == PictureKind::Gif)
            throw gifNotValid();
        throw jpegNotValid();
    }

    auto picture = std::shared_ptr<Picture>(new Picture);
    picture->kind_ = kind;
    picture->source_ = path;
    switch (kind) {
    case PictureKind::Bitmap:
        picture->key_ = image.pixel(0, image.height() - 1) | 0xFF000000u;
        picture->seeThrough_ = keyedOut(std::move(image), picture->key_);
        break;
    case PictureKind::Gif:
        picture->seeThrough_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        break;
    case PictureKind::Jpeg:
        picture->seeThrough_ = image.convertToFormat(QImage::Format_RGB32);
        picture->opaque_ = picture->seeThrough_;
        break;
    }
    return picture;
}

const QImage& Picture::opaque() const
{
    if (opaque_.isNull()) {
        QImage whole = seeThrough_.copy();
        if (kind_ == PictureKind::Bitmap) {
            // the key colour back where it was left out
            for (int y = 0; y < whole.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(whole.scanLine(y));
                for (int x = 0; x < whole.width(); ++x)
                    if (line[x] == 0)
                        line[x] = key_;
            }
            whole.reinterpretAsFormat(QImage::Format_RGB32);
        } else {
            whole = whole.convertToFormat(QImage::Format_RGB32);
        }
        opaque_ = whole;
    }
    return opaque_;
}

} // namespace forms
