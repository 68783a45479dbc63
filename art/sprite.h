// A small pixel canvas with a clear background: figures are built from
// boxes, thick lines and filled shapes, all without smoothing, then get a
// dark outline and are laid on a key colour.
#pragma once

#include <vector>

#include <QImage>
#include <QPoint>

#include "art/palette.h"

namespace art {

class Sprite {
public:
    Sprite(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool filled(int x, int y) const;
    QRgb at(int x, int y) const;

    void dot(int x, int y, QRgb colour);
    void box(int x, int y, int w, int h, QRgb colour);
    // Light top and left edge, dark bottom and right edge.
    void shadedBox(int x, int y, int w, int h, const Ramp& ramp);
    void line(QPoint a, QPoint b, QRgb colour, int thickness = 1);
    // A thick line in the middle tone with a light upper edge and dark lower.
    void limb(QPoint a, QPoint b, int thickness, const Ramp& ramp);
    void ellipse(int x, int y, int w, int h, QRgb colour);
    void polygon(const std::vector<QPoint>& points, QRgb colour);
    // Copies another sprite's drawn pixels on top of this one at (x, y).
    void stamp(const Sprite& other, int x, int y);

    // Adds a one-pixel outline around the drawn pixels.
    void outline(QRgb colour = colours::ink);
    void mirror();
    // Opaque picture with the background in the given colour.
    QImage onBackground(QRgb background) const;
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

} // namespace art
