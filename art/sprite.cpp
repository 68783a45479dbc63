#include "art/sprite.h"

#include <cmath>
#include <cstdlib>

#include <QPainter>
#include <QPolygon>

namespace art {

Sprite::Sprite(int width, int height) : image_(width, height, QImage::Format_ARGB32) { image_.fill(clear); }

bool Sprite::filled(int x, int y) const
{
    return x >= 0 && y >= 0 && x < width() && y < height() && qAlpha(image_.pixel(x, y)) != 0;
}

QRgb Sprite::at(int x, int y) const { return image_.pixel(x, y); }

void Sprite::put(int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < width() && y < height())
        image_.setPixel(x, y, colour | 0xFF000000u);
}

void Sprite::dot(int x, int y, QRgb colour) { put(x + origin_.x(), y + origin_.y(), colour); }

void Sprite::box(int x, int y, int w, int h, QRgb colour)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            dot(i, j, colour);
}

void Sprite::shadedBox(int x, int y, int w, int h, const Ramp& ramp)
{
    box(x, y, w, h, ramp.base);
    box(x, y + h - 1, w, 1, ramp.dark);
    box(x + w - 1, y, 1, h, ramp.dark);
    // The light edges stop one pixel short, so the top right and bottom left corners stay dark.
    box(x, y, w - 1, 1, ramp.light);
    box(x, y, 1, h - 1, ramp.light);
}

void Sprite::line(QPoint a, QPoint b, QRgb colour, int thickness)
{
    // Bresenham, stamping a square of the thickness at every step.
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    // An even thickness puts its extra pixel right and below: 3 covers -1 to 1, 4 covers -1 to 2.
    const int lo = -(thickness - 1) / 2;
    for (;;) {
        box(x + lo, y + lo, thickness, thickness, colour);
        // Tested after the stamp, so a line whose ends coincide still draws one square.
        if (x == b.x() && y == b.y())
            break;
        // Taken once before err changes, so both tests judge the same error and one step may go
        // diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Sprite::limb(QPoint a, QPoint b, int thickness, const Ramp& ramp)
{
    line(a, b, ramp.base, thickness);
    // Below 3 the two edge lines would leave no middle tone between them.
    if (thickness < 3)
        return;
    const int lo = -(thickness - 1) / 2;
    const int hi = lo + thickness - 1;
    // Mostly upright limbs are lit on the left, flat ones on top.
    const bool upright = std::abs(b.y() - a.y()) >= std::abs(b.x() - a.x());
    const QPoint lit = upright ? QPoint(lo, 0) : QPoint(0, lo);
    const QPoint shade = upright ? QPoint(hi, 0) : QPoint(0, hi);
    line(a + lit, b + lit, ramp.light);
    line(a + shade, b + shade, ramp.dark);
}

void Sprite::ellipse(int x, int y, int w, int h, QRgb colour)
{
    // Row spans of the ellipse, computed by hand for a crisp pixel edge.
    const double rx = w / 2.0, ry = h / 2.0;
    const double cx = x + rx, cy = y + ry;
    for (int j = y; j < y + h; ++j) {
        // Measured at pixel centres: in a 10 by 10 ellipse the top row has ny -0.9 and half about
        // 2.18, so four pixels are drawn.
        const double ny = (j + 0.5 - cy) / ry;
        if (ny * ny > 1)
            continue;
        const double half = rx * std::sqrt(1 - ny * ny);
        for (int i = x; i < x + w; ++i)
            if (std::abs(i + 0.5 - cx) <= half + 0.01)
                dot(i, j, colour);
    }
}

void Sprite::polygon(const std::vector<QPoint>& points, QRgb colour)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The painter bypasses dot, so the origin has to be applied here.
    painter.translate(origin_);
    painter.setPen(QColor::fromRgba(colour | 0xFF000000u));
    painter.setBrush(QColor::fromRgba(colour | 0xFF000000u));
    painter.drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
}

void Sprite::stamp(const Sprite& other, int x, int y)
{
    for (int j = 0; j < other.height(); ++j)
        for (int i = 0; i < other.width(); ++i)
            if (other.filled(i, j))
                put(x + i, y + j, other.at(i, j));
}

void Sprite::rimLight(double strength)
{
    const QImage before = image_;
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width() && y < height() && qAlpha(before.pixel(x, y)) != 0;
    };
    // Moves a channel part of the way to 250: at 0.35, 100 becomes 152. One above 250 comes down
    // slightly.
    auto lift = [strength](int c) { return c + static_cast<int>((250 - c) * strength); };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (solid(x, y) && (!solid(x - 1, y) || !solid(x, y - 1))) {
                const QRgb c = before.pixel(x, y);
                image_.setPixel(x, y, qRgb(lift(qRed(c)), lift(qGreen(c)), lift(qBlue(c))));
            }
}

void Sprite::outline(QRgb colour)
{
    // Neighbours are read from this copy; in image_ itself each new outline pixel would count as
    // solid and the outline would spread across the picture. A shape touching the border gets no
    // outline on that side.
    const QImage before = image_;
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width() && y < height() && qAlpha(before.pixel(x, y)) != 0;
    };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                image_.setPixel(x, y, colour | 0xFF000000u);
}

// Only the pixels flip; origin_ stays, so later drawing is not mirrored.
void Sprite::mirror() { image_ = image_.mirrored(true, false); }

QImage Sprite::onBackground(QRgb background) const
{
    QImage result(width(), height(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            const QRgb p = image_.pixel(x, y);
            result.setPixel(x, y, qAlpha(p) ? p : background);
        }
    return result;
}

} // namespace art
