#include "stock_widgets.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "forms/picture.h"

namespace bench {

namespace {

QFont fontOf(const forms::Font& font)
{
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    if (font.stretch != 100)
        qfont.setStretch(font.stretch);
    return qfont;
}

QColor colorOf(const forms::Color& c) { return QColor(c.r, c.g, c.b); }

QRect rectOf(const forms::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

int textFlags(const forms::Label::Settings& settings)
{
    return (settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
           (settings.wordWrap ? Qt::TextWordWrap : 0);
}

// A disabled control's picture: the style's disabled icon, struck through
// with a dark pixel on every fourth diagonal.
QPixmap disabledLook(const QImage& picture, QStyle& style)
{
    QStyleOption option;
    option.palette = QApplication::palette();
    QImage look = style.generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(picture), &option)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < look.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(look.scanLine(y));
        for (int x = (4 - y % 4) % 4; x < look.width(); x += 4)
            if (qAlpha(line[x]) != 0)
                line[x] = qRgba(qRed(line[x]) / 4, qGreen(line[x]) / 4, qBlue(line[x]) / 4, qAlpha(line[x]));
    }
    return QPixmap::fromImage(look);
}

// The look under a caption, a pixel wider each way than its box: the box's
// background (unless see-through) and a rim, black or (for a colour that
// reads poorly on black) white, on every pixel within a pixel of a letter,
// opaque where a letter covers it by half; with LETTERS_IN_PIXMAP the letters
// too, in their colour, and the label above it stays empty.
QPixmap rimLook(const forms::Label::Settings& settings, const QString& caption, const QSize& box)
{
    const QSize size = box + QSize(2, 2);
    const QRect area(QPoint(1, 1), box);
    const QColor text = colorOf(settings.font.color);
#ifdef LETTERS_IN_PIXMAP
    // the letters drawn once, in their colour: their alpha is their cover
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    if (!caption.isEmpty()) {
        QPainter letters(&drawn);
        letters.setFont(fontOf(settings.font));
        letters.setPen(text);
        letters.drawText(area, textFlags(settings), caption);
    }
    const QImage cover = drawn.convertToFormat(QImage::Format_Alpha8);
#else
    QImage cover(size, QImage::Format_Alpha8);
    cover.fill(0);
    if (!caption.isEmpty()) {
        QPainter letters(&cover);
        letters.setFont(fontOf(settings.font));
        letters.setPen(Qt::white);
        letters.drawText(area, textFlags(settings), caption);
    }
#endif
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double light = 0.2126 * linear(text.red()) + 0.7152 * linear(text.green()) + 0.0722 * linear(text.blue());
    const QColor rim = (light + 0.05) / 0.05 >= 4.5 ? QColor(Qt::black) : QColor(Qt::white);
    // the most any pixel within one of it is covered: across, then down
    const int w = size.width(), h = size.height();
    QImage across(size, QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        const uchar* in = cover.constScanLine(y);
        uchar* out = across.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = std::max({in[std::max(0, x - 1)], in[x], in[std::min(w - 1, x + 1)]});
    }
    QImage rimPixels(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const uchar* above = across.constScanLine(std::max(0, y - 1));
        const uchar* at = across.constScanLine(y);
        const uchar* below = across.constScanLine(std::min(h - 1, y + 1));
        auto* out = reinterpret_cast<QRgb*>(rimPixels.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int most = std::max({above[x], at[x], below[x]});
            out[x] = qPremultiply(qRgba(rim.red(), rim.green(), rim.blue(), std::min(255, 2 * most)));
        }
    }
    QImage look(size, QImage::Format_ARGB32_Premultiplied);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    if (!settings.seeThrough)
        painter.fillRect(area, colorOf(settings.background));
    if (!caption.isEmpty())
        painter.drawImage(0, 0, rimPixels);
#ifdef LETTERS_IN_PIXMAP
    // and the letters themselves, so that a caption is one pixmap to draw
    if (!caption.isEmpty())
        painter.drawImage(0, 0, drawn);
#endif
    painter.end();
    return QPixmap::fromImage(look);
}

} // namespace

StockWidgetsView::StockWidgetsView(forms::Form& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setFixedSize(form.clientWidth, form.clientHeight);
    setMouseTracking(true);
    // the battlefield's colour where no element covers it
    QPalette background = palette();
    background.setColor(QPalette::Window, colorOf(form.color));
    setPalette(background);
    setAutoFillBackground(true);
    for (const forms::Element* element : form.elements()) {
        const auto* image = dynamic_cast<const forms::Image*>(element);
        const auto* text = dynamic_cast<const forms::Label*>(element);
        if (!image && !text)
            continue;
        QLabel* rim = nullptr;
        if (text) {
            rim = new QLabel(this);
            rim->setAttribute(Qt::WA_TransparentForMouseEvents);
            rim->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        auto* label = new QLabel(this);
        // the pointer is the battle's, wherever it is
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (image) {
            // at its own size from the top left, cut to the element
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            const forms::Label::Settings& settings = text->settings();
            label->setTextFormat(Qt::PlainText);
            label->setFont(fontOf(settings.font));
            label->setAlignment(settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(settings.wordWrap);
            // the letters in the box, the widget a pixel wider for the rim
            label->setContentsMargins(1, 1, 1, 1);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colorOf(settings.font.color));
            label->setPalette(palette);
        }
        shown_.push_back({element, label, rim});
    }
    sync();
}

void StockWidgetsView::sync()
{
    for (Shown& shown : shown_) {
        const forms::Element& element = *shown.element;
        QLabel& label = *shown.label;
        if (!element.visible()) {
            label.hide();
            if (shown.rim)
                shown.rim->hide();
            continue;
        }
        const QRect bounds = rectOf(element.bounds());
        if (const auto* image = dynamic_cast<const forms::Image*>(&element)) {
            label.setGeometry(bounds);
            const forms::PicturePtr& picture = image->picture();
            const bool dimmed = image->dimmedWhenDisabled && !image->enabled();
            if (picture != shown.picture || dimmed != shown.dimmed) {
                shown.picture = picture;
                shown.dimmed = dimmed;
                if (!picture)
                    label.clear();
                else if (const QImage& pixels = image->seeThrough() ? picture->seeThrough() : picture->opaque(); dimmed)
                    label.setPixmap(disabledLook(pixels, *style()));
                else
                    label.setPixmap(QPixmap::fromImage(pixels));
            }
        } else {
            const auto& text = static_cast<const forms::Label&>(element);
            const QRect around = bounds.adjusted(-1, -1, 1, 1);
            shown.rim->setGeometry(around);
            label.setGeometry(around);
            if (!shown.made || text.caption() != shown.caption || bounds.size() != shown.area.size()) {
                shown.made = true;
                shown.caption = text.caption();
                shown.area = bounds;
                const QString caption = QString::fromStdString(shown.caption);
                shown.rim->setPixmap(rimLook(text.settings(), caption, bounds.size()));
#ifndef LETTERS_IN_PIXMAP
                label.setText(caption);
#endif
            }
            shown.rim->show();
        }
        label.show();
    }
}

namespace {

bool buttonOf(Qt::MouseButton button, forms::MouseButton& result)
{
    switch (button) {
    case Qt::LeftButton: result = forms::MouseButton::Left; return true;
    case Qt::RightButton: result = forms::MouseButton::Right; return true;
    case Qt::MiddleButton: result = forms::MouseButton::Middle; return true;
    default: return false;
    }
}

} // namespace

void StockWidgetsView::mousePressEvent(QMouseEvent* event)
{
    forms::MouseButton button;
    if (!buttonOf(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    form_.mouseDown(at.x(), at.y(), button);
    sync();
    showCursorAt(at);
}

void StockWidgetsView::mouseReleaseEvent(QMouseEvent* event)
{
    forms::MouseButton button;
    if (!buttonOf(event->button(), button))
        return;
    const QPoint at = event->position().toPoint();
    form_.mouseUp(at.x(), at.y(), button);
    sync();
    showCursorAt(at);
}

void StockWidgetsView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    form_.mouseMove(at.x(), at.y());
    sync();
    showCursorAt(at);
}

// The cursor of the topmost shown element under the pointer.
void StockWidgetsView::showCursorAt(const QPoint& at)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (!it->label->isVisible() || !it->label->geometry().contains(at))
            continue;
        if (it->element->cursor == forms::Cursor::Cross)
            shape = Qt::CrossCursor;
        else if (it->element->cursor == forms::Cursor::HandPoint)
            shape = Qt::PointingHandCursor;
        break;
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

} // namespace bench
