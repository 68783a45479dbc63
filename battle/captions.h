// Where a cry or a shout stands (captions.cpp): by its figure, whole inside
// the field. Said by the hits and by Mudokop's turn.
#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_values.h"

namespace forms {
class Label;
}

namespace battle {

class BattleScreen;

// A cry or a shout at its place, whole in the field, in the language spoken;
// none leaves the label empty where it stood.
void sayOutcry(BattleScreen& screen, forms::Label& label, const Outcry& outcry,
               std::string (*words)(std::int32_t which));

} // namespace battle
