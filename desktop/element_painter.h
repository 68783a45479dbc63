// How the form's images and labels look: each element drawn over what is
// under it, in creation order, over the form's colour.
#pragma once

#include <QRegion>

#include "forms/form.h"

class QPainter;

namespace desktop {

// Draws the part of the form inside region, every pixel of it, with a painter
// clipped to that region (as Qt clips a widget's painter to the region of its
// paint event): an element that reaches out of it is drawn whole.
void paintForm(QPainter& painter, const forms::Form& form, const QRegion& region);

} // namespace desktop
