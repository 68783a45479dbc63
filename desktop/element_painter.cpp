#include "desktop/element_painter.h"

#include <algorithm>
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
// icon, made once for each picture and look (see-through or whole) and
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
    QImage look = style->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(pixels), &option).toImage();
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
