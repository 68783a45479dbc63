/*
 * Flattens a form into a list of drawing steps once, at construction, and replays it on each
 * paint, so later changes to the form do not show. The list follows the order of the form's
 * elements, and later entries paint over earlier ones. The other widget copies one ready image,
 * which renderedFrame can make from any widget.
 */
#include "plain_frames.h"

#include <QPainter>

#include "desktop/qt_convert.h"
#include "forms/picture.h"

namespace bench {

PlainQtFrame::PlainQtFrame(const forms::Form& form) : ground_(desktop::toQColor(form.color))
{
    setFixedSize(form.clientWidth, form.clientHeight);
    // Qt erases nothing before paintEvent with this set, so the ground fill there must cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const forms::Element* element : form.elements()) {
        if (!element->visible())
            continue;
        if (const auto* image = dynamic_cast<const forms::Image*>(element)) {
            if (!image->picture())
                continue;
            const QImage& pixels = image->seeThrough() ? image->picture()->seeThrough() : image->picture()->opaque();
            // Cropped, never scaled: a picture 80 wide in an element 100 wide draws 80 columns, in
            // an element 60 wide its left 60. Copying the QImage shares its pixels and keeps them
            // alive.
            drawn_.emplace_back(Picture{QPoint(image->left(), image->top()), pixels,
                                        QRect(0, 0, std::min(image->width(), pixels.width()),
                                              std::min(image->height(), pixels.height()))});
        } else if (const auto* label = dynamic_cast<const forms::Label*>(element)) {
            const forms::Label::Settings& settings = label->settings();
            drawn_.emplace_back(Text{desktop::toQRect(label->bounds()), QString::fromStdString(label->caption()),
                                     desktop::toQFont(settings.font), desktop::toQColor(settings.font.color),
                                     Qt::AlignLeft | Qt::AlignTop | (settings.wordWrap ? Qt::TextWordWrap : 0),
                                     !settings.seeThrough, desktop::toQColor(settings.background)});
        }
    }
}

void PlainQtFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ground_);
    for (const auto& item : drawn_) {
        if (const auto* picture = std::get_if<Picture>(&item)) {
            painter.drawImage(picture->at, picture->pixels, picture->source);
        } else {
            const auto& text = std::get<Text>(item);
            if (text.opaque)
                painter.fillRect(text.area, text.background);
            painter.setFont(text.font);
            painter.setPen(text.color);
            painter.drawText(text.area, text.flags, text.caption);
        }
    }
}

OneBlitFrame::OneBlitFrame(QImage frame) : frame_(std::move(frame))
{
    // Sized from the member, since the parameter has been moved from.
    setFixedSize(frame_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OneBlitFrame::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, frame_); }

QImage renderedFrame(QWidget& widget)
{
    QImage frame(widget.size(), QImage::Format_RGB32);
    // Paints before it returns, even if the widget was never shown.
    widget.render(&frame);
    return frame;
}

} // namespace bench
