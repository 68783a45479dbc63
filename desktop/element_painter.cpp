#include "desktop/element_painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "desktop/qt_convert.h"
#include "forms/picture.h"

namespace desktop {

namespace {

// A disabled control's picture as the style draws a disabled control's
// icon, struck through, made once for each picture and look (see-through or whole) and
// kept while the picture lives: each turn's "ХОД" is a picture read anew.
const QImage& dimmed(const forms::PicturePtr& picture, bool seeThrough)
{
    struct Dimmed {
        std::weak_ptr<const forms::Picture> picture;
        bool seeThrough;
        QImage pixels;
    };
    static std::vector<Dimmed> made;
    for (const Dimmed& d : made)
        if (d.seeThrough == seeThrough && d.picture.lock() == picture)
            return d.pixels;
    std::erase_if(made, [](const Dimmed& d) { return d.picture.expired(); });
    const QImage& pixels = seeThrough ? picture->seeThrough() : picture->opaque();
    QStyleOption option;
    option.palette = QApplication::palette();
    QStyle* style = QApplication::style();
    QImage look = style->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(pixels), &option)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32);
    // and struck through with dark lines, a sign that needs no colour (nor
    // the brightness a dimmed picture differs by) to be told
    for (int y = 0; y < look.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(look.scanLine(y));
        for (int x = 0; x < look.width(); ++x)
            if ((x + y) % 4 == 0 && qAlpha(line[x]) != 0)
                line[x] = qRgba(qRed(line[x]) / 4, qGreen(line[x]) / 4, qBlue(line[x]) / 4, qAlpha(line[x]));
    }
    made.push_back({picture, seeThrough, std::move(look)});
    return made.back().pixels;
}

void paintImage(QPainter& painter, const forms::Image& image)
{
    const forms::PicturePtr& picture = image.picture();
    if (!picture)
        return;
    const bool lookDisabled = image.dimmedWhenDisabled && !image.enabled();
    const QImage& pixels = lookDisabled         ? dimmed(picture, image.seeThrough())
                           : image.seeThrough() ? picture->seeThrough()
                                                : picture->opaque();
    // drawn at its own size from the top-left corner, cut to the element
    painter.drawImage(QPoint(image.left(), image.top()), pixels,
                      QRect(0, 0, std::min(image.width(), pixels.width()), std::min(image.height(), pixels.height())));
}

// The light a colour gives off, as contrast is reckoned (sRGB made linear).
double luminance(const QColor& colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// The rim drawn round a caption: black, as pixel games do, unless the
// caption's colour stands too poorly on black to read (teal), then white.
QColor rimFor(const QColor& text)
{
    const double onBlack = (luminance(text) + 0.05) / 0.05;
    return onBlack >= 4.5 ? QColor(Qt::black) : QColor(Qt::white);
}

// The rim under a caption: every pixel within a pixel of its letters (at
// the size drawn, in the device's pixels) in the rim's colour, whole
// wherever a letter covers a neighbour by half, so that the letters' own
// pixels stand against it and not against the ground.
void paintRim(QPainter& painter, const QRect& area, int flags, const QString& caption, const QColor& rim)
{
    // the device's pixels from the painter's own corner: a widget's painter
    // is offset in its window's backing store apart from this
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QTransform toDevice = painter.transform() * QTransform::fromScale(ratio, ratio);
    const QRect place = toDevice.mapRect(QRectF(area.adjusted(-1, -1, 1, 1))).toAlignedRect();
    if (place.isEmpty())
        return;
    QImage cover(place.size(), QImage::Format_Alpha8);
    cover.fill(0);
    {
        // the letters as the caption itself is drawn, at the same pixels
        QPainter letters(&cover);
        letters.setTransform(toDevice * QTransform::fromTranslate(-place.left(), -place.top()));
        letters.setFont(painter.font());
        letters.setPen(Qt::white);
        letters.drawText(area, flags, caption);
    }
    const int reach = std::max(1, qRound(toDevice.m11()));
    const int w = cover.width(), h = cover.height();
    // the most any pixel within reach is covered: across, then down
    std::vector<uchar> across(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar* line = cover.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            uchar most = 0;
            for (int dx = std::max(0, x - reach); dx <= std::min(w - 1, x + reach); ++dx)
                most = std::max(most, line[dx]);
            across[static_cast<std::size_t>(y) * w + x] = most;
        }
    }
    QImage rimPixels(place.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(rimPixels.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int most = 0;
            for (int dy = std::max(0, y - reach); dy <= std::min(h - 1, y + reach); ++dy)
                most = std::max<int>(most, across[static_cast<std::size_t>(dy) * w + x]);
            const int alpha = std::min(255, 2 * most);
            line[x] = qPremultiply(qRgba(rim.red(), rim.green(), rim.blue(), alpha));
        }
    }
    rimPixels.setDevicePixelRatio(ratio);
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(place.topLeft()) / ratio, rimPixels);
    painter.restore();
}

void paintLabel(QPainter& painter, const forms::Label& label)
{
    const forms::Label::Settings& settings = label.settings();
    const QRect area = toQRect(label.bounds());
    if (!settings.seeThrough)
        painter.fillRect(area, toQColor(settings.background));
    const QString caption = QString::fromStdString(label.caption());
    if (caption.isEmpty())
        return;
    painter.setFont(toQFont(settings.font));
    const int flags = (settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                      (settings.wordWrap ? Qt::TextWordWrap : 0);
    const QColor colour = toQColor(settings.font.color);
    // The caption over a rim of its own, so that it reads on whatever ground
    // lies under it (the field's earth, the panel's slots) and for every eye,
    // its colour kept. The rim may reach a pixel past the label (labelArea):
    // a glyph on the label's edge is rimmed too.
    painter.save();
    painter.setClipRect(labelArea(label), Qt::IntersectClip);
    paintCaption(painter, area, flags, caption, colour);
    painter.restore();
}

} // namespace

void paintCaption(QPainter& painter, const QRect& area, int flags, const QString& caption, const QColor& colour)
{
    paintRim(painter, area, flags, caption, rimFor(colour));
    painter.setPen(colour);
    painter.drawText(area, flags, caption);
}

QRect labelArea(const forms::Label& label) { return toQRect(label.bounds()).adjusted(-1, -1, 1, 1); }

QRect paintedArea(const forms::Element& element)
{
    if (const auto* label = dynamic_cast<const forms::Label*>(&element))
        return labelArea(*label);
    return toQRect(element.bounds());
}

// One pass over the elements, each drawn once whatever number of rectangles
// the region has. A picture is drawn cut to its element; a caption is cut to
// its label and the rim round it.
void paintForm(QPainter& painter, const forms::Form& form, const QRegion& region)
{
    for (const QRect& area : region)
        painter.fillRect(area, toQColor(form.color));
    for (const forms::Element* element : form.elements()) {
        if (!element->visible() || !region.intersects(paintedArea(*element)))
            continue;
        if (const auto* image = dynamic_cast<const forms::Image*>(element))
            paintImage(painter, *image);
        else if (const auto* label = dynamic_cast<const forms::Label*>(element))
            paintLabel(painter, *label);
    }
}

} // namespace desktop
