#include "desktop/element_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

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
// the size drawn, in the device's pixels: reach) in the rim's colour, whole
// wherever a letter covers a neighbour by half, so that the letters' own
// pixels stand against it and not against the ground. cover is how much the
// letters cover each pixel (an Alpha8 image, or the letters themselves,
// premultiplied: their alpha).
QImage rimAround(const QImage& cover, int reach, const QColor& rim)
{
    const int w = cover.width(), h = cover.height();
    // the most any pixel within reach is covered: across, then down, a row
    // at a time; a row the letters leave untouched stays 0 (most of a box)
    std::vector<uchar> across(static_cast<std::size_t>(w) * h, 0);
    std::vector<char> touched(static_cast<std::size_t>(h), 0);
    std::vector<uchar> alpha(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const uchar* line = cover.constScanLine(y);
        if (cover.format() != QImage::Format_Alpha8) { // the letters' own alpha
            const auto* pixels = reinterpret_cast<const QRgb*>(line);
            for (int x = 0; x < w; ++x)
                alpha[x] = static_cast<uchar>(qAlpha(pixels[x]));
            line = alpha.data();
        }
        if (std::all_of(line, line + w, [](uchar a) { return a == 0; }))
            continue;
        touched[y] = 1;
        uchar* out = across.data() + static_cast<std::size_t>(y) * w;
        for (int d = -reach; d <= reach; ++d)
            for (int x = std::max(0, -d); x < std::min(w, w - d); ++x)
                out[x] = std::max(out[x], line[x + d]);
    }
    // the rim's colour at every cover, premultiplied once
    const QRgb colour = rim.rgb();
    std::array<QRgb, 256> shade;
    for (int most = 0; most < 256; ++most)
        shade[most] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), std::min(255, 2 * most)));
    QImage rimPixels(cover.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<uchar> most(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(rimPixels.scanLine(y));
        const int from = std::max(0, y - reach), to = std::min(h - 1, y + reach);
        if (std::none_of(touched.begin() + from, touched.begin() + to + 1, [](char t) { return t; })) {
            std::fill(line, line + w, shade[0]);
            continue;
        }
        std::fill(most.begin(), most.end(), uchar(0));
        for (int dy = from; dy <= to; ++dy) {
            const uchar* row = across.data() + static_cast<std::size_t>(dy) * w;
            for (int x = 0; x < w; ++x)
                most[x] = std::max(most[x], row[x]);
        }
        for (int x = 0; x < w; ++x)
            line[x] = shade[most[x]];
    }
    return rimPixels;
}

// How far a rim reaches round the letters: a pixel at the size drawn.
int rimReach(const QTransform& toDevice) { return std::max(1, qRound(toDevice.m11())); }

// The rim made for the painter's transform to the device, toDevice; place is
// where it goes there. drawLetters draws the caption with the painter it is
// given (here in white).
template <typename Letters>
QImage makeRim(const QTransform& toDevice, const QRect& place, const QColor& rim, const Letters& drawLetters)
{
    QImage cover(place.size(), QImage::Format_Alpha8);
    cover.fill(0);
    {
        // the letters as the caption itself is drawn, at the same pixels
        QPainter letters(&cover);
        letters.setTransform(toDevice * QTransform::fromTranslate(-place.left(), -place.top()));
        letters.setPen(Qt::white);
        drawLetters(letters);
    }
    return rimAround(cover, rimReach(toDevice), rim);
}

// A caption's whole look: its letters drawn once in their colour, the rim
// made from how much they cover, and the letters laid over the rim.
template <typename Letters>
QImage makeLook(const QTransform& toDevice, const QRect& place, const QColor& rim, const QColor& colour,
                const Letters& drawLetters)
{
    QImage letters(place.size(), QImage::Format_ARGB32_Premultiplied);
    letters.fill(Qt::transparent);
    {
        QPainter painter(&letters);
        painter.setTransform(toDevice * QTransform::fromTranslate(-place.left(), -place.top()));
        painter.setPen(colour);
        drawLetters(painter);
    }
    QImage look = rimAround(letters, rimReach(toDevice), rim);
    QPainter(&look).drawImage(0, 0, letters);
    return look;
}

// The painter's transform to the device's pixels, from the painter's own
// corner: a widget's painter is offset in its window's backing store apart
// from this.
QTransform toDevice(const QPainter& painter)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    return painter.transform() * QTransform::fromScale(ratio, ratio);
}

QRect rimPlace(const QTransform& toDevice, const QRect& area)
{
    return toDevice.mapRect(QRectF(area.adjusted(-1, -1, 1, 1))).toAlignedRect();
}

void drawRim(QPainter& painter, const QImage& rimPixels, const QRect& place)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(place.topLeft()) / ratio, rimPixels);
    painter.restore();
}

void paintRim(QPainter& painter, const QRect& area, int flags, const QString& caption, const QColor& rim)
{
    const QTransform device = toDevice(painter);
    const QRect place = rimPlace(device, area);
    if (place.isEmpty())
        return;
    const QFont font = painter.font();
    QImage rimPixels = makeRim(device, place, rim, [&](QPainter& letters) {
        letters.setFont(font);
        letters.drawText(area, flags, caption);
    });
    rimPixels.setDevicePixelRatio(painter.device()->devicePixelRatioF());
    drawRim(painter, rimPixels, place);
}

// A label's caption as it is drawn, kept while its caption, font, box and
// colour stay: a figure passing over a label repaints it at every tick, and
// its rim (made pixel by pixel) and its layout cost more than drawing them.
//   rim     the rim's pixels, for the painter's scale (KROMBAT_KEPT_RIM);
//   layout  the letters laid out as QPainter::drawText(rect, flags, text)
//           lays them out, drawn line by line (KROMBAT_KEPT_TEXT);
//   look    the letters drawn into the kept rim, the caption then one
//           image (KROMBAT_KEPT_LOOK, with the kept rim): where a letter's
//           edge falls on a rim less than whole, its pixel may differ from
//           the letters drawn over the ground by a step of rounding.
class KeptCaption {
public:
    void paint(QPainter& painter, const forms::Label& label, const QRect& area, int flags, const QColor& colour)
    {
        const forms::Font& font = label.settings().font;
        // where the label stands does not matter: its look moves with it
        if (label.caption() != caption_ || area.size() != size_ || flags != flags_ || colour != colour_ ||
            font.family != font_.family || font.pixelSize != font_.pixelSize || font.bold != font_.bold ||
            font.stretch != font_.stretch) {
            caption_ = label.caption();
            text_ = QString::fromStdString(caption_);
            font_ = font;
            qfont_ = toQFont(font);
            size_ = area.size();
            flags_ = flags;
            colour_ = colour;
            rim_ = QImage(); // made at the next paint
            layout_.reset();
        }
        const QTransform device = toDevice(painter);
        if (!keptRim || !keptText)
            painter.setFont(qfont_);
        if (keptRim) {
            const QRect place = rimPlace(device, area);
            if (place.isEmpty())
                return;
            // the same pixels where the scale and the part of a pixel the
            // label's corner falls on are the same
            const QPointF within = device.map(QPointF(area.topLeft())) - QPointF(place.topLeft());
            if (rim_.isNull() || rim_.size() != place.size() || device.m11() != rimScale_.width() ||
                device.m22() != rimScale_.height() || within != rimWithin_) {
                rimScale_ = QSizeF(device.m11(), device.m22());
                rimWithin_ = within;
                const bool laidOut = keptText && layOut(painter);
                auto drawLetters = [&](QPainter& letters) {
                    if (laidOut) {
                        drawLines(letters, area.topLeft());
                        return;
                    }
                    letters.setFont(QFont(qfont_, painter.device()));
                    letters.drawText(area, flags, text_);
                };
                // with the letters in it, the caption is one image to draw
                rim_ = keptLook ? makeLook(device, place, rimFor(colour), colour, drawLetters)
                                : makeRim(device, place, rimFor(colour), drawLetters);
                rim_.setDevicePixelRatio(painter.device()->devicePixelRatioF());
            }
            drawRim(painter, rim_, place);
            if (keptLook)
                return;
        } else {
            paintRim(painter, area, flags, text_, rimFor(colour));
        }
        painter.setPen(colour);
        if (!keptText || !layOut(painter))
            painter.drawText(area, flags, text_);
        else
            drawLines(painter, area.topLeft());
    }

private:
#ifdef KROMBAT_KEPT_RIM
    static constexpr bool keptRim = true;
#else
    static constexpr bool keptRim = false;
#endif
#ifdef KROMBAT_KEPT_TEXT
    static constexpr bool keptText = true;
#else
    static constexpr bool keptText = false;
#endif
#ifdef KROMBAT_KEPT_LOOK
    static constexpr bool keptLook = keptRim;
#else
    static constexpr bool keptLook = false;
#endif

    // The lines as drawText places them; false for a caption drawText treats
    // in ways of its own (a tab, a carriage return, an ampersand).
    bool layOut(QPainter& painter)
    {
        if (text_.contains(QLatin1Char('&')) || text_.contains(QLatin1Char('\t')) || text_.contains(QLatin1Char('\r')))
            return false;
        if (layout_)
            return true;
        QString text = text_;
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        const QFont font(qfont_, painter.device());
        layout_ = std::make_unique<QTextLayout>(text, font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        const QRectF r(QPointF(0, 0), QSizeF(size_));
        const qreal lineWidth = (flags_ & Qt::TextWordWrap) ? std::max<qreal>(0, r.width()) : 0x01000000;
        const qreal leading = QFontMetricsF(font).leading();
        qreal height = -leading, width = 0;
        layout_->beginLayout();
        for (;;) {
            QTextLine line = layout_->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            height += leading;
            height = std::ceil(height); // lines on whole pixels
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent(); // unrounded, as drawText adds them
            width = std::max(width, line.naturalTextWidth());
            if (height >= r.height())
                break;
        }
        layout_->endLayout();
        const bool centred = flags_ & Qt::AlignHCenter;
        const qreal yoff = (flags_ & Qt::AlignVCenter) ? (r.height() - height) / 2 : 0;
        clip_ = !r.contains(QRectF(r.x() + (centred ? (r.width() - width) / 2 : 0), r.y() + yoff, width, height));
        lines_.clear();
        for (int i = 0; i < layout_->lineCount(); ++i) {
            const qreal advance = layout_->lineAt(i).horizontalAdvance();
            lines_.emplace_back(r.x() + (centred ? (r.width() - advance) / 2 : 0), r.y() + yoff);
        }
        return true;
    }

    void drawLines(QPainter& painter, const QPoint& corner) const
    {
        if (clip_) {
            painter.save();
            painter.setClipRect(QRect(corner, size_), Qt::IntersectClip);
        }
        for (int i = 0; i < layout_->lineCount(); ++i)
            layout_->lineAt(i).draw(&painter, lines_[i] + QPointF(corner));
        if (clip_)
            painter.restore();
    }

    std::string caption_;
    QString text_;
    forms::Font font_;
    QFont qfont_;
    QSize size_;
    int flags_ = -1;
    QColor colour_;
    QImage rim_;
    QSizeF rimScale_;
    QPointF rimWithin_;
    std::unique_ptr<QTextLayout> layout_;
    std::vector<QPointF> lines_; // where each line is drawn in the box
    bool clip_ = false;
};

void paintLabel(QPainter& painter, const forms::Label& label)
{
    const forms::Label::Settings& settings = label.settings();
    const QRect area = toQRect(label.bounds());
    if (!settings.seeThrough)
        painter.fillRect(area, toQColor(settings.background));
    if (label.caption().empty())
        return;
    const int flags = (settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                      (settings.wordWrap ? Qt::TextWordWrap : 0);
    const QColor colour = toQColor(settings.font.color);
    // The caption over a rim of its own, so that it reads on whatever ground
    // lies under it (the field's earth, the panel's slots) and for every eye,
    // its colour kept. The rim may reach a pixel past the label (labelArea):
    // a glyph on the label's edge is rimmed too.
    painter.save();
    painter.setClipRect(labelArea(label), Qt::IntersectClip);
#if defined(KROMBAT_KEPT_RIM) || defined(KROMBAT_KEPT_TEXT)
    // a form's labels live as long as it; another label later at the same
    // address is drawn anew from its own caption and box
    static std::unordered_map<const forms::Label*, KeptCaption> kept;
    kept[&label].paint(painter, label, area, flags, colour);
#else
    painter.setFont(toQFont(settings.font));
    paintCaption(painter, area, flags, QString::fromStdString(label.caption()), colour);
#endif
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
