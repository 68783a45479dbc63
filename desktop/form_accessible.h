// The battlefield as a screen reader sees it: the view is one pane whose
// children are the painted elements that take a click, each with its role,
// name, place, enabled and checked state and a press read from the form when
// asked, so that they keep in step as the figures walk; then the readouts as
// text, and the notification that says what happened. Window tests find
// them by name too.
#pragma once

#include <string>

class QAccessibleInterface;
class QObject;
class QString;

namespace desktop {

class FormView;

// For QAccessible::installFactory: the pane of a FormView, the application
// by its display name, else nothing.
QAccessibleInterface* formViewAccessible(const QString& className, QObject* object);

// Says text to the screen reader now, cutting short what it said before: the
// field's notification, raised afresh (what Orca speaks every time).
void announce(FormView& view, const std::string& text);

// The application's name changed (a language chosen): told, so that a screen
// reader drops the name it keeps.
void tellApplicationName();

// After each moment: a control of the field that was enabled or disabled,
// checked or unchecked, and a readout that reads otherwise are told.
void followAccessibleStates(FormView& view);

} // namespace desktop
