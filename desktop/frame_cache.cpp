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
    if (!paintedOnce_) {
        // a kept frame is 1.6 MB of fresh memory, each page a fault: the way
        // to the first frame is shorter without it
        paintedOnce_ = true;
        firstRatio_ = ratio;
        for (const QRect& area : region)
            paintForm(painter, form_, area);
        return;
    }
    keepAt(ratio);
    redraw(stale_ & region);
    for (const QRect& area : region) {
        if (ratio == 1)
            painter.drawImage(area.topLeft(), frame_, area);
        else
            painter.drawImage(QRectF(area), frame_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
}

void FrameCache::fill()
{
    if (!paintedOnce_)
        return;
    keepAt(frame_.isNull() ? firstRatio_ : frame_.devicePixelRatio());
    redraw(stale_);
}

void FrameCache::keepAt(qreal ratio)
{
    const QSize size(form_.clientWidth, form_.clientHeight);
    if (frame_.isNull() || frame_.devicePixelRatio() != ratio || frame_.deviceIndependentSize() != QSizeF(size)) {
        frame_ = QImage(size * ratio, QImage::Format_RGB32);
        frame_.setDevicePixelRatio(ratio);
        stale_ = QRect(QPoint(), size);
    }
}

void FrameCache::redraw(const QRegion& region)
{
    if (region.isEmpty())
        return;
    QPainter framePainter(&frame_);
    for (const QRect& area : region)
        paintForm(framePainter, form_, area);
    stale_ -= region;
}

} // namespace desktop
