// How the form's images and labels look: each element drawn over what is
// under it, in creation order, over the form's colour.
#pragma once

#include <QRegion>

#include "forms/form.h"

class QColor;
class QPainter;
class QString;

namespace desktop {

// Draws the part of the form inside region, every pixel of it, with a painter
// clipped to that region (as Qt clips a widget's painter to the region of its
// paint event): an element that reaches out of it is drawn whole.
void paintForm(QPainter& painter, const forms::Form& form, const QRegion& region);

// Where an element's drawing reaches: its rectangle, and for a label a pixel
// more each way for the rim round its caption. A change repaints this much.
QRect paintedArea(const forms::Element& element);

// A caption in its colour over its rim, in the painter's font: how every
// text over the field and the panels is drawn (the speed panel's hint too).
void paintCaption(QPainter& painter, const QRect& area, int flags, const QString& caption, const QColor& colour);
QRect labelArea(const forms::Label& label);

} // namespace desktop
