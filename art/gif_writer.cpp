/*
 * Reduces a picture to a palette of at most 256 colours with one index byte per pixel, then
 * streams both to disk through giflib. The reduction restarts on the whole picture with ever
 * coarser colours until the palette fits, so a picture with few colours keeps them exactly. The
 * encoder calls follow the order of the file: screen and global colours, transparency block, image
 * descriptor, rows. A failed encoding step skips the later ones, and its error is thrown only
 * after the file is closed.
 */
#include "art/gif_writer.h"

#include <map>
#include <stdexcept>
#include <vector>

#include <gif_lib.h>

namespace art {

namespace {

struct Indexed {
    std::vector<QRgb> palette;
    std::vector<GifByteType> pixels;
    int transparentIndex = -1;
};

// Drops low bits of every channel until the colours fit in 256 entries.
Indexed index(const QImage& image, std::optional<QRgb> seeThrough)
{
    for (int dropped = 0; dropped < 8; ++dropped) {
        // With 3 bits dropped the mask is 248, so a channel value of 205 becomes 200.
        const QRgb mask = 0xFFu >> dropped << dropped;
        const QRgb keep = (mask << 16) | (mask << 8) | mask;
        Indexed out;
        std::map<QRgb, int> lookup;
        if (seeThrough) {
            // Slot 0 stays out of lookup: a visible colour that masks to the same value gets its
            // own entry and remains opaque.
            out.palette.push_back(*seeThrough & 0xFFFFFFu);
            out.transparentIndex = 0;
        }
        bool fits = true;
        for (int y = 0; y < image.height() && fits; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb exact = image.pixel(x, y) & 0xFFFFFFu;
                // Compared before masking, so shades merely close to the see-through colour do not
                // vanish.
                if (seeThrough && exact == (*seeThrough & 0xFFFFFFu)) {
                    out.pixels.push_back(0);
                    continue;
                }
                const QRgb c = exact & keep;
                auto [it, added] = lookup.try_emplace(c, static_cast<int>(out.palette.size()));
                if (added)
                    out.palette.push_back(c);
                // Checked before the cast below, so a stored index cannot pass 255.
                if (out.palette.size() > 256) {
                    fits = false;
                    break;
                }
                out.pixels.push_back(static_cast<GifByteType>(it->second));
            }
        if (fits)
            return out;
    }
    throw std::runtime_error("picture has too many colours for a GIF");
}

} // namespace

void writeGif(const QString& path, const QImage& image, std::optional<QRgb> seeThrough)
{
    const Indexed indexed = index(image, seeThrough);
    // GIF colour tables hold a power of two entries: 5 colours give 3 bits and a table of 8,
    // padded with black.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(indexed.palette.size()))
        ++bits;
    std::vector<GifColorType> colours(1u << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < indexed.palette.size(); ++i)
        colours[i] = GifColorType{static_cast<GifByteType>(qRed(indexed.palette[i])),
                                  static_cast<GifByteType>(qGreen(indexed.palette[i])),
                                  static_cast<GifByteType>(qBlue(indexed.palette[i]))};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif)
        throw std::runtime_error("cannot create " + path.toStdString());
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    bool ok = map != nullptr;
    // Transparency needs GIF89a, and the version is written with the screen descriptor, so it is
    // set first.
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK;
    if (ok && indexed.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = indexed.transparentIndex;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
    }
    // The null map makes the image use the global colours.
    ok = ok && EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < image.height(); ++y) {
        auto* row = const_cast<GifByteType*>(indexed.pixels.data() + static_cast<std::size_t>(y) * image.width());
        ok = EGifPutLine(gif, row, image.width()) == GIF_OK;
    }
    if (map)
        GifFreeMapObject(map);
    // Closing stands first in the condition so that it also happens after a failed step.
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace art
