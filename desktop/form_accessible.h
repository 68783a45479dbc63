// The battlefield as a screen reader sees it: the view is one pane whose
// children are the painted elements that take a click, each with its role,
// name, place and enabled state read from the form when asked, so that they
// keep in step as the figures walk. Window tests find them by name too.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace desktop {

// For QAccessible::installFactory: the pane of a FormView, the application
// by its display name, else nothing.
QAccessibleInterface* formViewAccessible(const QString& className, QObject* object);

} // namespace desktop
