// A picture read whole from a file, its kind chosen by the extension alone.
// The see-through version is computed once, at load.
#pragma once

#include <memory>
#include <string>

#include <QByteArray>
#include <QImage>

#include "forms/picture_claim.h"
#include "forms/picture_ptr.h"

namespace forms {

class Picture {
public:
    // Throws cannotOpenFile (also for anything but a regular file),
    // pictureTooLarge, bitmapNotValid, gifNotValid, jpegNotValid or
    // unknownPictureExtension. A file is taken only when read whole and
    // every pixel of it was written by the decoder: none is left to
    // whatever memory held.
    static std::shared_ptr<const Picture> load(const std::string& path);
    // The same from bytes already read; source names them in a failure.
    static std::shared_ptr<const Picture> fromBytes(QByteArray data, PictureKind kind, const std::string& source);

    // What any picture of the game could need, many times over (the whole
    // window is 753 x 537): larger claims are refused before any allocation,
    // read from the file's own header, and so are larger decoded pictures.
    static constexpr qint64 maxPixels = 2048 * 2048;
    static constexpr qint64 maxFileBytes = 32 * 1024 * 1024;

    PictureKind kind() const { return kind_; }
    const std::string& source() const { return source_; }
    int width() const { return seeThrough_.width(); }
    int height() const { return seeThrough_.height(); }
    // Drawn whole. Made on first use: the figures are only ever drawn see-through.
    const QImage& opaque() const;
    // Drawn see-through: a bitmap without the colour of its bottom-left pixel,
    // a GIF without its transparent colour, a JPEG whole.
    const QImage& seeThrough() const { return seeThrough_; }

private:
    PictureKind kind_ = PictureKind::Bitmap;
    std::string source_;
    QRgb key_ = 0; // a bitmap's left-out colour
    QImage seeThrough_;
    mutable QImage opaque_;
};

} // namespace forms
