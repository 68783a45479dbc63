// The form's rectangles, colours and fonts as Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "forms/element.h"

namespace desktop {

inline QRect toQRect(const forms::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline QColor toQColor(const forms::Color& c) { return QColor(c.r, c.g, c.b); }
using forms::toQFont;

} // namespace desktop
