// The menu "Справка": "Как играть" (F1), the rules, weapons and keys in a
// window of their own, and "О программе". Neither touches the battle, so
// both stay open while it goes on and while an error box is shown.
#pragma once

#include <QDialog>
#include <QMenuBar>
#include <QString>
#include <QWidget>

namespace desktop {

// The text of "Как играть" (Markdown), the one copy the dialog shows and the
// tests read.
QString howToPlayText();

// The text of "О программе": name, version, licence and the project's address.
QString aboutText();

// "Как играть" for the window `over`: a child dialog no larger than it,
// centred on it, its text scrolling when it is longer.
QDialog* makeHowToPlayDialog(QWidget& over);

// Adds "Справка" at the end of the menu bar of `window`.
QMenu* addHelpMenu(QMenuBar& bar, QWidget& window);
// Its title and items in the words of the catalogue installed now.
void sayHelpMenu(QMenu& help);

} // namespace desktop
