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
    void paint(QPainter& painter, const QRegion& region);

private:
    const forms::Form& form_;
    QImage frame_;
    QRegion stale_;
};

} // namespace desktop
