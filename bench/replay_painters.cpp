#include "replay_painters.h"

#include <QPaintEvent>
#include <QPainter>

#include "desktop/element_painter.h"

namespace bench {

LimitView::LimitView(const forms::Form& form)
    : form_(form), frame_(form.clientWidth, form.clientHeight, QImage::Format_RGB32)
{
    setFixedSize(form.clientWidth, form.clientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new QImage is uninitialised, so it is filled before a first paint can copy it.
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
    // Image and widget share coordinates: a dirty rectangle at (40, 30) is copied from (40, 30).
    for (const QRect& area : event->region())
        painter.drawImage(area.topLeft(), frame_, area);
}

} // namespace bench
