// How the form's images and labels look: each element drawn over what is
// under it, in creation order, over the form's colour.
#pragma once

#include <QRect>

#include "forms/form.h"

class QPainter;

namespace desktop {

// Draws the part of the form inside area, every pixel of it.
void paintForm(QPainter& painter, const forms::Form& form, const QRect& area);

} // namespace desktop
