#include "forms/picture.h"

#include <cstring>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "forms/failure.h"
#include "forms/picture_claim.h"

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

// A bitmap is decoded onto a canvas of our own, filled first: the decoder
// writes onto the canvas it is given when size and format match; one it made
// itself would hold whatever memory held, and is refused. A bitmap whose
// rows are all there (the claim checked) has every pixel written. A
// run-length one may skip rows or end early: it is decoded twice, onto
// canvases filled unlike, and a pixel the decoder did not write differs
// between the two, so such a picture is refused.
QImage decodeOnto(QByteArray& data, const PictureClaim& claim, uchar fill)
{
    QImage canvas(claim.width, claim.height, claim.bitmapFormat);
    if (canvas.isNull())
        return QImage();
    std::memset(canvas.bits(), fill, size_t(canvas.sizeInBytes()));
    const uchar* const given = canvas.constBits();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    if (!reader.read(&canvas) || canvas.constBits() != given)
        return QImage();
    return canvas;
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.colorTable() != b.colorTable())
        return false;
    const size_t used = (size_t(a.width()) * size_t(a.depth()) + 7) / 8; // a row's padding is no pixel
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), used) != 0)
            return false;
    return true;
}

QImage decodeBitmap(QByteArray& data, const PictureClaim& claim)
{
    QImage first = decodeOnto(data, claim, 0x00);
    if (first.isNull() || !claim.mayLeaveGaps)
        return first;
    const QImage second = decodeOnto(data, claim, 0xFF);
    if (second.isNull() || !samePixels(first, second))
        return QImage();
    return first;
}

// libjpeg only warns about a scan that ends before the picture does (and
// fills the rest grey); Qt passes its warnings on as messages of this
// category. A load counts them; other messages go where they went.
const char* const jpegMessages = "qt.gui.imageio.jpeg";
int jpegWarnings = 0;
QtMessageHandler messagesBefore = nullptr;
void countJpegWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && std::strcmp(context.category, jpegMessages) == 0) {
        ++jpegWarnings;
        return;
    }
    if (messagesBefore)
        messagesBefore(type, context, text);
}

QImage decodeOther(QByteArray& data, PictureKind kind)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind == PictureKind::Gif ? "gif" : "jpeg");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false); // never a search through every plugin for a bad file
    reader.setAutoTransform(false);
    QImage image;
    if (kind == PictureKind::Jpeg) {
        jpegWarnings = 0;
        messagesBefore = qInstallMessageHandler(countJpegWarnings);
        const bool read = reader.read(&image);
        qInstallMessageHandler(messagesBefore);
        if (!read || jpegWarnings > 0)
            return QImage();
        return image;
    }
    if (!reader.read(&image))
        return QImage();
    return image;
}

// A null image when the bytes are not a whole picture of the kind. The cap
// is checked on what the file claims before decoding, and on what came out,
// whatever Qt's own allocation limit (or QT_IMAGEIO_MAXALLOC) says.
QImage decode(QByteArray& data, PictureKind kind, const std::string& source)
{
    const PictureClaim claim = claimOf(kind, data, Picture::maxPixels);
    if (claim.verdict == PictureClaim::TooLarge)
        throw pictureTooLarge(source);
    if (claim.verdict != PictureClaim::Whole)
        return QImage();
    QImage image = kind == PictureKind::Bitmap ? decodeBitmap(data, claim) : decodeOther(data, kind);
    if (qint64(image.width()) * image.height() > Picture::maxPixels)
        throw pictureTooLarge(source);
    return image;
}

Failure notValid(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap: return bitmapNotValid();
    case PictureKind::Gif: return gifNotValid();
    case PictureKind::Jpeg: return jpegNotValid();
    }
    return bitmapNotValid();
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
    if (ext == ".bmp") {
        kind = PictureKind::Bitmap;
    } else if (ext == ".gif") {
        kind = PictureKind::Gif;
    } else if (ext == ".jpg" || ext == ".jpeg") {
        kind = PictureKind::Jpeg;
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
    if (file.error())
        throw notValid(kind);
    return fromBytes(std::move(data), kind, path);
}

std::shared_ptr<const Picture> Picture::fromBytes(QByteArray data, PictureKind kind, const std::string& source)
{
    QImage image = decode(data, kind, source);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        throw notValid(kind);

    auto picture = std::shared_ptr<Picture>(new Picture);
    picture->kind_ = kind;
    picture->source_ = source;
    switch (kind) {
    case PictureKind::Bitmap:
        // an index past a short colour table takes the table's last colour here
        if (image.format() != QImage::Format_RGB32)
            image = image.convertToFormat(QImage::Format_RGB32);
        picture->key_ = image.pixel(0, image.height() - 1) | 0xFF000000u;
        picture->seeThrough_ = keyedOut(std::move(image), picture->key_);
        break;
    case PictureKind::Gif: picture->seeThrough_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied); break;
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
