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
    // Pixels of the picture itself, whatever the origin.
    bool filled(int x, int y) const;
    QRgb at(int x, int y) const;

    // Where the drawing calls' (0, 0) lies in the picture: a figure drawn
    // in its own coordinates can be given room on its sides.
    void setOrigin(QPoint origin) { origin_ = origin; }
    QPoint origin() const { return origin_; }

    void dot(int x, int y, QRgb colour);
    void box(int x, int y, int w, int h, QRgb colour);
    // Light top and left edge, dark bottom and right edge.
    void shadedBox(int x, int y, int w, int h, const Ramp& ramp);
    void line(QPoint a, QPoint b, QRgb colour, int thickness = 1);
    // A thick line in the middle tone with a light upper edge and dark lower.
    void limb(QPoint a, QPoint b, int thickness, const Ramp& ramp);
    void ellipse(int x, int y, int w, int h, QRgb colour);
    void polygon(const std::vector<QPoint>& points, QRgb colour);
    // Copies another sprite's drawn pixels on top of this one, picture
    // corner at picture pixel (x, y).
    void stamp(const Sprite& other, int x, int y);

    // Lightens the drawn pixels along the top and left edges of the shape:
    // a rim of light that keeps a figure apart from a dark ground.
    void rimLight(double strength = 0.35);
    // Adds a one-pixel outline around the drawn pixels.
    void outline(QRgb colour = colours::ink);
    void mirror();
    // Opaque picture with the background in the given colour.
    QImage onBackground(QRgb background) const;
    const QImage& image() const { return image_; }

private:
    void put(int x, int y, QRgb colour);

    QImage image_;
    QPoint origin_;
};

} // namespace art
