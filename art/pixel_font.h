// A 5 x 7 pixel font holding just the capitals our inscriptions use, Russian
// and Latin.
// Drawing our own letters keeps the pictures the same on every machine,
// whatever fonts it has.
#pragma once

#include <QImage>
#include <QString>

namespace art {

struct Lettering {
    int scaleX = 1;
    int scaleY = 1;
    int gap = 1; // pixels between letters, before scaling
};

int textWidth(const QString& text, const Lettering& style);
int textHeight(const Lettering& style);
// Draws the text with its top-left corner at (x, y).
void drawText(QImage& image, int x, int y, const QString& text, QRgb colour, const Lettering& style);
// Light letters with a dark shadow down and right, as if stamped in metal.
void drawStamped(QImage& image, int x, int y, const QString& text, QRgb face, QRgb shadow, const Lettering& style);

} // namespace art
