#include "forms/picture_claim.h"

#include <algorithm>

#include <QtEndian>

namespace forms {

namespace {

// Bounds-checked little- and big-endian reads of a file's bytes.
class Bytes {
public:
    explicit Bytes(const QByteArray& data)
        : bytes_(reinterpret_cast<const uchar*>(data.constData())), size_(data.size())
    {
    }
    qint64 size() const { return size_; }
    bool has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at <= size_ - count; }
    uchar at(qint64 at) const { return bytes_[at]; }
    template <typename T>
    T little(qint64 at) const
    {
        return qFromLittleEndian<T>(bytes_ + at);
    }
    template <typename T>
    T big(qint64 at) const
    {
        return qFromBigEndian<T>(bytes_ + at);
    }

private:
    const uchar* bytes_;
    qint64 size_;
};

PictureClaim verdict(PictureClaim::Verdict v)
{
    PictureClaim claim;
    claim.verdict = v;
    return claim;
}

// A run-length bitmap must reach its end-of-bitmap code. Whether its runs
// cover every pixel is seen when it is decoded.
bool runLengthReachesItsEnd(const Bytes& bytes, qint64 at, bool fourBits)
{
    while (bytes.has(at, 2)) {
        const uchar count = bytes.at(at), code = bytes.at(at + 1);
        at += 2;
        if (count != 0 || code == 0) // a run, or the end of a line
            continue;
        if (code == 1) // the end of the bitmap
            return true;
        if (code == 2) { // a move
            at += 2;
            continue;
        }
        const qint64 literal = fourBits ? (code + 1) / 2 : code; // pixels given one by one
        at += literal + (literal & 1);
    }
    return false;
}

// The header sizes the reader knows. Any other size it reads as the old
// 12-byte header, from bytes that mean something else.
bool knownBitmapHeader(quint32 size) { return size == 12 || size == 40 || size == 64 || size == 108 || size == 124; }

PictureClaim bitmapClaim(const Bytes& bytes, qint64 maxPixels)
{
    if (!bytes.has(0, 18) || bytes.at(0) != 'B' || bytes.at(1) != 'M')
        return verdict(PictureClaim::NotValid);
    const qint32 offset = bytes.little<qint32>(10);
    const quint32 headerSize = bytes.little<quint32>(14);
    if (!knownBitmapHeader(headerSize) || !bytes.has(14, headerSize))
        return verdict(PictureClaim::NotValid);
    const bool old = headerSize == 12; // 16-bit sizes, 3-byte colours, no compression
    const qint64 width = old ? bytes.little<qint16>(18) : bytes.little<qint32>(18);
    const qint64 height = old ? bytes.little<qint16>(20) : bytes.little<qint32>(22);
    const quint16 planes = bytes.little<quint16>(old ? 22 : 26);
    const quint16 bitCount = bytes.little<quint16>(old ? 24 : 28);
    const quint32 compression = old ? 0 : bytes.little<quint32>(30);
    const quint32 coloursUsed = old ? 0 : bytes.little<quint32>(46);
    // only the larger headers carry an alpha mask
    const quint32 alphaMask = headerSize >= 108 ? bytes.little<quint32>(66) : 0;

    // a top-down bitmap has a negative height: its size is the same
    const qint64 rows = height < 0 ? -height : height;
    if (width > 0 && width * rows > maxPixels)
        return verdict(PictureClaim::TooLarge);
    if (width <= 0 || rows == 0 || planes != 1)
        return verdict(PictureClaim::NotValid);
    const bool plain = compression == 0;
    const bool runs8 = compression == 1 && bitCount == 8, runs4 = compression == 2 && bitCount == 4;
    const bool masks = compression == 3 && (bitCount == 16 || bitCount == 32);
    const bool knownDepth =
        bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
    if (!knownDepth || !(plain || runs8 || runs4 || masks))
        return verdict(PictureClaim::NotValid);

    // The colour table follows the header (the first 40 bytes of the larger
    // ones); the reader takes the pixels from after it whatever the offset
    // says, or from the offset when that is further on.
    const qint64 colours = bitCount <= 8 ? (coloursUsed ? qint64(coloursUsed) : qint64(1) << bitCount) : 0;
    if (colours > 256)
        return verdict(PictureClaim::NotValid);
    const qint64 colourTable = 14 + std::min<qint64>(headerSize, 40);
    const qint64 afterColours = colourTable + colours * (old ? 3 : 4);
    if (colours > 0 && !bytes.has(afterColours, 1))
        return verdict(PictureClaim::NotValid);
    if (masks && !bytes.has(54, 12))
        return verdict(PictureClaim::NotValid);
    const qint64 pixels = std::max<qint64>(offset, afterColours);

    if (runs8 || runs4) {
        if (!runLengthReachesItsEnd(bytes, pixels, runs4))
            return verdict(PictureClaim::NotValid);
    } else {
        const qint64 stride = ((width * bitCount + 31) / 32) * 4;
        if (!bytes.has(pixels, 0) || rows > (bytes.size() - pixels) / stride)
            return verdict(PictureClaim::NotValid);
    }
    PictureClaim claim = verdict(PictureClaim::Whole);
    claim.width = int(width);
    claim.height = int(rows);
    claim.bitmapFormat = bitCount >= 16  ? (masks && alphaMask ? QImage::Format_ARGB32 : QImage::Format_RGB32)
                         : bitCount == 1 ? QImage::Format_Mono
                                         : QImage::Format_Indexed8;
    claim.mayLeaveGaps = runs8 || runs4;
    return claim;
}

// A GIF's blocks, walked to its trailer. What counts for the cap is the
// canvas the decoder may make: it takes a screen side of 0 (or one it finds
// too large for the frame) from the frame's extent, its place included, so
// each side is the largest of the screen's and every frame's.
PictureClaim gifClaim(const Bytes& bytes, qint64 maxPixels)
{
    if (!bytes.has(0, 13) || bytes.at(0) != 'G' || bytes.at(1) != 'I' || bytes.at(2) != 'F')
        return verdict(PictureClaim::NotValid);
    const qint64 screenWidth = bytes.little<quint16>(6), screenHeight = bytes.little<quint16>(8);
    qint64 canvasWidth = screenWidth, canvasHeight = screenHeight;
    if (canvasWidth * canvasHeight > maxPixels)
        return verdict(PictureClaim::TooLarge);
    qint64 at = 13;
    auto skipColourTable = [&](uchar flags) {
        if (flags & 0x80)
            at += 3 * (qint64(1) << ((flags & 7) + 1));
    };
    auto skipSubBlocks = [&] {
        while (bytes.has(at, 1)) {
            const uchar length = bytes.at(at++);
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    skipColourTable(bytes.at(10));
    bool firstFrame = true;
    bool uncovered = false;
    bool whole = false;
    while (bytes.has(at, 1)) {
        const uchar block = bytes.at(at++);
        if (block == 0x3B) { // the trailer
            whole = true;
            break;
        }
        if (block == 0x21) { // an extension: its label, then its data
            ++at;
            if (!skipSubBlocks())
                break;
        } else if (block == 0x2C) { // an image: its descriptor, colours, code size and data
            if (!bytes.has(at, 9))
                break;
            const qint64 left = bytes.little<quint16>(at), top = bytes.little<quint16>(at + 2);
            const qint64 width = bytes.little<quint16>(at + 4), height = bytes.little<quint16>(at + 6);
            const uchar flags = bytes.at(at + 8);
            canvasWidth = std::max(canvasWidth, left + width);
            canvasHeight = std::max(canvasHeight, top + height);
            if (canvasWidth * canvasHeight > maxPixels)
                return verdict(PictureClaim::TooLarge);
            // The decoder paints what the first frame leaves of the screen
            // from the frame's own colour table before it has read it.
            if (firstFrame && (flags & 0x80) && (left > 0 || top > 0 || width < screenWidth || height < screenHeight))
                uncovered = true;
            firstFrame = false;
            at += 9;
            skipColourTable(flags);
            ++at;
            if (!skipSubBlocks())
                break;
        } else {
            break;
        }
    }
    return verdict(whole && !uncovered ? PictureClaim::Whole : PictureClaim::NotValid);
}

// A JPEG's markers to its first scan, walked as libjpeg walks them: each
// segment's length word tells where it ends; after it, libjpeg passes over
// whatever begins no marker (stray bytes, a stuffed 0xFF 0x00) with no more
// than a warning, which comes after the picture was allocated; a restart
// marker and TEM stand alone, without a length. Every frame header on the
// way counts for the cap. Where libjpeg would stop with an error (a second
// start-of-image, an end before the scan, a scan before a frame, the bytes
// running out) the file is no picture.
PictureClaim jpegClaim(const Bytes& bytes, qint64 maxPixels)
{
    const qint64 size = bytes.size();
    if (size < 4 || bytes.at(0) != 0xFF || bytes.at(1) != 0xD8 || bytes.at(size - 2) != 0xFF ||
        bytes.at(size - 1) != 0xD9)
        return verdict(PictureClaim::NotValid);
    qint64 at = 2;
    // the next marker's code, at then just after it; -1 when the bytes end first
    auto nextMarker = [&]() -> int {
        for (;;) {
            while (bytes.has(at, 1) && bytes.at(at) != 0xFF)
                ++at;
            while (bytes.has(at, 1) && bytes.at(at) == 0xFF) // fill
                ++at;
            if (!bytes.has(at, 1))
                return -1;
            const uchar code = bytes.at(at++);
            if (code != 0x00)
                return code;
        }
    };
    bool framed = false;
    for (;;) {
        const int marker = nextMarker();
        if (marker == 0xDA) // the scan: the size came before it
            return verdict(framed ? PictureClaim::Whole : PictureClaim::NotValid);
        if (marker < 0 || marker == 0xD8 || marker == 0xD9)
            return verdict(PictureClaim::NotValid);
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        if (!bytes.has(at, 2))
            return verdict(PictureClaim::NotValid);
        const qint64 length = bytes.big<quint16>(at);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) { // its length, precision, height, width
            if (!bytes.has(at, 7))
                return verdict(PictureClaim::NotValid);
            const qint64 height = bytes.big<quint16>(at + 3), width = bytes.big<quint16>(at + 5);
            if (width * height > maxPixels)
                return verdict(PictureClaim::TooLarge);
            framed = true;
        }
        at += std::max<qint64>(length, 2); // a length word below 2 is taken as no data
    }
}

} // namespace

PictureClaim claimOf(PictureKind kind, const QByteArray& data, qint64 maxPixels)
{
    const Bytes bytes(data);
    switch (kind) {
    case PictureKind::Bitmap: return bitmapClaim(bytes, maxPixels);
    case PictureKind::Gif: return gifClaim(bytes, maxPixels);
    case PictureKind::Jpeg: return jpegClaim(bytes, maxPixels);
    }
    return verdict(PictureClaim::NotValid);
}

} // namespace forms
