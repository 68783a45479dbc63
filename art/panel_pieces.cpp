#include "art/panel_pieces.h"

#include "art/metal.h"
#include "art/pixel_font.h"

namespace art {

namespace {

// Where the weapon pictures lie, in panel coordinates.
constexpr QRect slotOne(286, 7, 92, 63);
constexpr QRect slotTwo(379, 7, 92, 63);

constexpr QRgb screenGreen = qRgb(10, 24, 14);
// The readouts' captions, one size on both: tall letters with room between
// them fit the narrow space left of the hit points.
constexpr Lettering captions{1, 2, 2};
constexpr QRgb captionFace = qRgb(232, 220, 176);

void sunkSlot(QImage& image, const QRect& slot)
{
    fill(image, slot, slotGrey);
    bevel(image, slot.adjusted(-1, -1, 1, 1), darkSteel, 1, false);
}

// A readout: metal body in a rounded frame, a sunk dark window on the right
// and two stamped captions on the left, one per row.
QImage readoutFrame(int width, int windowLeft, const QString& top, const QString& bottom, const Lettering& style,
                    int captionLeft)
{
    QImage image = blank(width, 45, frameKey);
    const QRect body(0, 0, width, 45);
    brushed(image, body, darkSteel.base, 6, 31u + static_cast<std::uint32_t>(width));
    bevel(image, body, darkSteel, 2, true);
    const QRect window(windowLeft, 3, width - windowLeft - 4, 39);
    fill(image, window, screenGreen);
    bevel(image, window.adjusted(-1, -1, 1, 1), darkSteel, 1, false);
    const int h = textHeight(style);
    drawStamped(image, captionLeft, 12 - h / 2, top, captionFace, darkSteel.dark, style);
    drawStamped(image, captionLeft, 31 - h / 2, bottom, captionFace, darkSteel.dark, style);
    cutCorners(image, 4, frameKey);
    return image;
}

} // namespace

QImage panel()
{
    QImage image = blank(757, 95, darkSteel.base);
    brushed(image, image.rect(), qRgb(60, 64, 70), 6, 5u);
    // Seams split the panel into plates behind the readouts.
    for (int x : {172, 278, 476, 668, 748}) {
        fill(image, QRect(x, 2, 1, 91), darkSteel.dark);
        fill(image, QRect(x + 1, 2, 1, 91), darkSteel.light);
    }
    bevel(image, image.rect(), darkSteel, 2, true);
    for (int x : {4, 175, 281, 479, 671})
        for (int y : {4, 88})
            rivet(image, x, y, steel);
    sunkSlot(image, slotOne);
    sunkSlot(image, slotTwo);
    return image;
}

QImage hitPointFrame(const Inscriptions& words)
{
    return readoutFrame(107, 32, words.hitPoints, words.actionPoints, captions, 6);
}

QImage rangeFrame(const Inscriptions& words)
{
    return readoutFrame(184, 110, words.distance, words.condition, captions, 10);
}

QImage weaponFrame()
{
    QImage image = blank(198, 74, gold.base);
    // Broad bands of gold, lighter towards the top.
    for (int y = 0; y < 74; ++y) {
        const int d = (37 - y) / 6 * 6;
        fill(image, QRect(0, y, 198, 1), qRgb(192 + d, 146 + d, 46 + d / 2));
    }
    bevel(image, image.rect(), gold, 2, true);
    bevel(image, image.rect().adjusted(3, 3, -3, -3), gold, 1, false);
    const QRect windows[] = {slotOne.translated(-280, 0), slotTwo.translated(-280, 0)};
    for (const QRect& w : windows) {
        fill(image, w, slotGrey);
        bevel(image, w.adjusted(-1, -1, 1, 1), gold, 1, false);
    }
    for (int x : {2, 193})
        for (int y : {2, 69})
            rivet(image, x, y, gold);
    return image;
}

QImage messageScreen()
{
    QImage image = blank(161, 83, screenGreen);
    brushed(image, image.rect(), steel.base, 6, 17u);
    bevel(image, image.rect(), steel, 2, true);
    const QRect screen = image.rect().adjusted(6, 6, -6, -6);
    // Faint scan lines, as on an old field terminal.
    for (int y = screen.top(); y <= screen.bottom(); ++y)
        fill(image, QRect(screen.left(), y, screen.width(), 1), y % 2 ? screenGreen : qRgb(14, 32, 20));
    bevel(image, screen.adjusted(-2, -2, 2, 2), steel, 2, false);
    for (int x : {1, 157})
        for (int y : {1, 79})
            rivet(image, x, y, steel);
    return image;
}

} // namespace art
