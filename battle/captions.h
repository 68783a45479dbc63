// Where a cry or a shout stands (captions.cpp): by its figure, whole inside
// the field. Said by the hits and by Mudokop's turn.
#pragma once

#include "battle/battle_values.h"

namespace forms {
class Label;
}

namespace battle {

class BattleScreen;

// A cry or a shout at its place, whole in the field, in the language spoken;
// none leaves the label empty where it stood.
void sayOutcry(BattleScreen& screen, forms::Label& label, const Outcry& outcry, const char* const (&words)[4]);

} // namespace battle
