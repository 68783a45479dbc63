// Qt's keys and modifiers in the form's terms: the virtual-key codes and the
// shift state the game's handlers were written against.
#pragma once

#include <Qt>

namespace desktop {

// A letter key by its place on the keyboard, on the US and the Russian
// layout alike (key_places.h); 0 for a key the game has no code for.
int virtualKey(int qtKey);
unsigned shiftState(Qt::KeyboardModifiers modifiers);

} // namespace desktop
