#include "desktop/element_painter.h"

#include <algorithm>

#include <QPainter>

#include "desktop/qt_convert.h"
#include "forms/picture.h"

namespace desktop {

namespace {

void paintImage(QPainter& painter, const forms::Image& image)
{
    const forms::PicturePtr& picture = image.picture();
    if (!picture)
        return;
    const QImage& pixels = image.seeThrough() ? picture->seeThrough() : picture->opaque();
    // drawn at its own size from the top-left corner, cut to the element
    painter.drawImage(QPoint(image.left(), image.top()), pixels,
                      QRect(0, 0, std::min(image.width(), pixels.width()), std::min(image.height(), pixels.height())));
}

void paintLabel(QPainter& painter, const forms::Label& label)
{
    const forms::Label::Settings& settings = label.settings();
    const QRect area = toQRect(label.bounds());
    if (!settings.seeThrough)
        painter.fillRect(area, toQColor(settings.background));
    painter.setFont(toQFont(settings.font));
    painter.setPen(toQColor(settings.font.color));
    const int flags = (settings.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                      (settings.wordWrap ? Qt::TextWordWrap : 0);
    painter.drawText(area, flags, QString::fromStdString(label.caption()));
}

} // namespace

// One pass over the elements, each drawn once whatever number of rectangles
// the region has. No element needs a clip of its own: a picture is drawn cut
// to its element, and drawText clips a caption to its label.
void paintForm(QPainter& painter, const forms::Form& form, const QRegion& region)
{
    for (const QRect& area : region)
        painter.fillRect(area, toQColor(form.color));
    for (const forms::Element* element : form.elements()) {
        if (!element->visible() || !region.intersects(toQRect(element->bounds())))
            continue;
        if (const auto* image = dynamic_cast<const forms::Image*>(element))
            paintImage(painter, *image);
        else if (const auto* label = dynamic_cast<const forms::Label*>(element))
            paintLabel(painter, *label);
    }
}

} // namespace desktop
