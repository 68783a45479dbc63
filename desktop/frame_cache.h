// The form's finished frame, kept drawn. Most of the screen stays as it is
// from one paint to the next (the ground, the panels, the captions), so a
// paint is a copy out of this frame; only what the form reported as changed
// is drawn again, once, however often the window is exposed.
#pragma once

#include <QImage>
#include <QRegion>

#include "forms/form.h"

class QPainter;

namespace desktop {

class FrameCache {
public:
    explicit FrameCache(const forms::Form& form) : form_(form) {}

    // The form changed here: drawn again at the next paint that shows it.
    void invalidate(const QRect& area) { stale_ += area; }
    // Paints the region of the frame with painter, on a widget of the form's size.
    // The first paint (start-up's) draws straight onto the widget: the frame
    // is kept from the next paint on, or from fill().
    void paint(QPainter& painter, const QRegion& region);
    // Draws whatever the kept frame lacks now, for a moment when nothing
    // waits on it (once the first frame is on the screen).
    void fill();

private:
    void keepAt(qreal ratio);
    void redraw(const QRegion& region);

    const forms::Form& form_;
    QImage frame_;
    QRegion stale_;
    bool paintedOnce_ = false;
    qreal firstRatio_ = 1;
};

} // namespace desktop
