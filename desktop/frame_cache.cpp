#include "desktop/frame_cache.h"

#include <QPaintDevice>
#include <QPainter>

#include "desktop/element_painter.h"

namespace desktop {

void FrameCache::paint(QPainter& painter, const QRegion& region)
{
    // at the device's own resolution, so that a high-density screen keeps
    // its sharp text; a move to another density draws it all again
    const qreal ratio = painter.device()->devicePixelRatio();
    const QSize size(form_.clientWidth, form_.clientHeight);
    if (frame_.isNull() || frame_.devicePixelRatio() != ratio || frame_.deviceIndependentSize() != QSizeF(size)) {
        frame_ = QImage(size * ratio, QImage::Format_RGB32);
        frame_.setDevicePixelRatio(ratio);
        stale_ = QRect(QPoint(), size);
    }
    if (const QRegion redrawn = stale_ & region; !redrawn.isEmpty()) {
        QPainter framePainter(&frame_);
        for (const QRect& area : redrawn)
            paintForm(framePainter, form_, area);
        stale_ -= redrawn;
    }
    for (const QRect& area : region) {
        if (ratio == 1)
            painter.drawImage(area.topLeft(), frame_, area);
        else
            painter.drawImage(QRectF(area), frame_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
}

} // namespace desktop
