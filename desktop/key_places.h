// One key, two letters: the standard Russian layout (ЙЦУКЕН) against the US
// one (QWERTY). Players switch between the two all day; the game's keys, its
// shortcuts and the menus' Alt letters act by the key's place, whichever
// layout is active: the key of F is F and "А" alike, the key of "И" is B.
//
// The place is read from the letter Qt reports, not from the key's code:
// that is the same under X11 and Wayland (and in a replay), and "Alt+B opens
// the menu of И" on the US layout needs the Russian layout's letters anyway,
// which a US-only keymap does not hold.
#pragma once

#include <QKeySequence>

namespace desktop {

// The US layout's key at the place of a Cyrillic letter's key (Qt::Key_F for
// "А"); any other key as it is.
int usKeyAtPlace(int qtKey);

// A one-key sequence with the other layout's letter of its key ("Ctrl+Т" for
// "Ctrl+N", "Alt+B" for "Alt+И"); empty when the key has no other letter.
QKeySequence onTheOtherLayout(const QKeySequence& sequence);

} // namespace desktop
