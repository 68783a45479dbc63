// What a picture file claims about itself, read from its own bytes before
// any decoding: a tiny file may claim a huge picture, and the decoders of
// the platform trust such claims (and the environment) for their allocation.
#pragma once

#include <QByteArray>
#include <QImage>

namespace forms {

enum class PictureKind { Bitmap, Gif, Jpeg };

struct PictureClaim {
    enum Verdict {
        Whole,    // complete as far as its own structure tells
        TooLarge, // some part asks for more pixels than the cap
        NotValid, // cut, unreadable, or a kind the checks cannot follow
    };
    Verdict verdict = NotValid;
    // A bitmap's decoded format, so that the decoder can be given a canvas
    // of its own; Format_Invalid for the other kinds.
    QImage::Format bitmapFormat = QImage::Format_Invalid;
    // A run-length bitmap: its runs may skip rows or end early, leaving
    // pixels the decoder never writes.
    bool mayLeaveGaps = false;
    int width = 0;
    int height = 0;
};

// maxPixels: the largest area any part of the picture may claim.
PictureClaim claimOf(PictureKind kind, const QByteArray& data, qint64 maxPixels);

} // namespace forms
