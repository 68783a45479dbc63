#include "replay_painters.h"

#include <algorithm>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "desktop/element_painter.h"
#include "desktop/qt_convert.h"
#include "forms/picture.h"

namespace bench {

PlainView::PlainView(const forms::Form& form) : form_(form)
{
    setFixedSize(form.clientWidth, form.clientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlainView::paintEvent(QPaintEvent* event)
{
    const QRegion& region = event->region();
    QPainter painter(this);
    for (const QRect& area : region)
        painter.fillRect(area, desktop::toQColor(form_.color));
    for (const forms::Element* element : form_.elements()) {
        const QRect bounds = desktop::toQRect(element->bounds());
        if (!element->visible() || !region.intersects(desktop::paintedArea(*element)))
            continue;
        if (const auto* image = dynamic_cast<const forms::Image*>(element)) {
            if (!image->picture())
                continue;
            QImage pixels = image->seeThrough() ? image->picture()->seeThrough() : image->picture()->opaque();
            if (image->dimmedWhenDisabled && !image->enabled()) {
                // a disabled control as the style draws one, made at every paint
                QStyleOption option;
                option.palette = QApplication::palette();
                pixels = style()
                             ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(pixels), &option)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
                // struck through, every fourth diagonal darkened
                for (int y = 0; y < pixels.height(); ++y)
                    for (int x = (4 - y % 4) % 4; x < pixels.width(); x += 4) {
                        const QRgb p = pixels.pixel(x, y);
                        if (qAlpha(p) != 0)
                            pixels.setPixel(x, y, qRgba(qRed(p) / 4, qGreen(p) / 4, qBlue(p) / 4, qAlpha(p)));
                    }
            }
            painter.drawImage(
                bounds.topLeft(), pixels,
                QRect(0, 0, std::min(bounds.width(), pixels.width()), std::min(bounds.height(), pixels.height())));
        } else if (const auto* label = dynamic_cast<const forms::Label*>(element)) {
            const forms::Label::Settings& settings = label->settings();
            if (!settings.seeThrough)
                painter.fillRect(bounds, desktop::toQColor(settings.background));
            painter.setFont(desktop::toQFont(settings.font));
            const int flags = (settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                              (settings.wordWrap ? Qt::TextWordWrap : 0);
            // the caption over its rim, as the game draws every caption
            painter.save();
            painter.setClipRect(desktop::labelArea(*label), Qt::IntersectClip);
            desktop::paintCaption(painter, bounds, flags, QString::fromStdString(label->caption()),
                                  desktop::toQColor(settings.font.color));
            painter.restore();
        }
    }
}

LimitView::LimitView(const forms::Form& form)
    : form_(form), frame_(form.clientWidth, form.clientHeight, QImage::Format_RGB32)
{
    setFixedSize(form.clientWidth, form.clientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    finish();
}

void LimitView::finish()
{
    QPainter painter(&frame_);
    desktop::paintForm(painter, form_, QRegion(frame_.rect()));
}

void LimitView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area.topLeft(), frame_, area);
}

} // namespace bench
