#include "forms/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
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

// A picture read whole ends where its own format says it ends. Qt decodes a
// cut-off file into a picture with a blank or grey tail without a word, so
// each kind's end is checked here, on the bytes read, before decoding.

// An uncompressed bitmap's pixel rows must all be there; a run-length one
// must reach its end-of-bitmap code.
bool bitmapComplete(const QByteArray& data)
{
    if (data.size() < 54 || data[0] != 'B' || data[1] != 'M')
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint64 size = static_cast<quint64>(data.size());
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    if (headerSize < 40)
        return true; // old OS/2 header: leave it to the reader
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 bitCount = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (width <= 0 || height == 0 || bitCount == 0)
        return false;
    if (compression == 1 || compression == 2) {
        const bool fourBits = compression == 2;
        quint64 at = offset;
        while (at + 2 <= size) {
            const uchar count = bytes[at], code = bytes[at + 1];
            at += 2;
            if (count != 0 || code == 0) // a run, or the end of a line
                continue;
            if (code == 1) // the end of the bitmap
                return true;
            if (code == 2) { // a move
                at += 2;
                continue;
            }
            const quint64 literal = fourBits ? (code + 1u) / 2 : code; // pixels given one by one
            at += literal + (literal & 1);
        }
        return false;
    }
    if (compression != 0 && compression != 3)
        return true; // embedded JPEG or PNG: the reader checks those itself
    const quint64 rows = static_cast<quint64>(height < 0 ? -static_cast<qint64>(height) : height);
    const quint64 stride = ((static_cast<quint64>(width) * bitCount + 31) / 32) * 4;
    return size >= offset + stride * rows;
}

// A GIF's blocks, walked to its trailer.
bool gifComplete(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    if (size < 13 || !data.startsWith("GIF"))
        return false;
    qsizetype at = 13;
    auto skipColourTable = [&](uchar flags) {
        if (flags & 0x80)
            at += 3 * (qsizetype(1) << ((flags & 7) + 1));
    };
    auto skipSubBlocks = [&] {
        while (at < size) {
            const uchar length = bytes[at++];
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    skipColourTable(bytes[10]);
    while (at < size) {
        const uchar block = bytes[at++];
        if (block == 0x3B) // the trailer
            return true;
        if (block == 0x21) { // an extension: its label, then its data
            ++at;
            if (!skipSubBlocks())
                return false;
        } else if (block == 0x2C) { // an image: its descriptor, colours, code size and data
            if (at + 9 > size)
                return false;
            const uchar flags = bytes[at + 8];
            at += 9;
            skipColourTable(flags);
            ++at;
            if (!skipSubBlocks())
                return false;
        } else {
            return false;
        }
    }
    return false;
}

// A JPEG runs from its start-of-image to its end-of-image marker.
bool jpegComplete(const QByteArray& data)
{
    return data.size() >= 4 && data.startsWith("\xFF\xD8") && data.endsWith("\xFF\xD9");
}

bool complete(PictureKind kind, const QByteArray& data)
{
    switch (kind) {
    case PictureKind::Bitmap: return bitmapComplete(data);
    case PictureKind::Gif: return gifComplete(data);
    case PictureKind::Jpeg: return jpegComplete(data);
    }
    return false;
}

// A null image when the bytes are not a whole picture of the kind.
QImage decode(QByteArray& data, PictureKind kind, const char* format, const std::string& path)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false); // never a search through every plugin for a bad file
    reader.setAutoTransform(false);
    // the size comes from the header alone: a tiny file may claim a huge picture
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > Picture::maxPixels)
        throw pictureTooLarge(path);
    if (!complete(kind, data))
        return QImage();
    reader.setAllocationLimit(int(Picture::maxPixels * 4 * 2 / (1024 * 1024))); // room for a conversion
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

    // a folder, a device or a named pipe is never read: a pipe would block for good
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.isFile())
        throw cannotOpenFile(path);
    if (info.size() > maxFileBytes)
        throw pictureTooLarge(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpenFile(path);
    QByteArray data = file.read(info.size() + 1); // one more: a file grown since is seen
    if (data.size() > maxFileBytes)
        throw pictureTooLarge(path);

    QImage image = file.error() ? QImage() : decode(data, kind, format, path);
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
