// The words play puts up, from what the battle knows: the message screen's
// report, a cry, a shout, the outcome, in the language spoken (words.h).
// The labels show them and the battle log tells them with the same words.
#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_values.h"

namespace battle {

// The message screen's report ("" for none): hits.cpp.
std::string reportWords(const Report& report);
// A hit figure's cry, one of four (hits.cpp), and an attacker's shout (enemy_turn.cpp).
std::string cryWords(std::int32_t which);
std::string shoutWords(std::int32_t which);
// The banner's outcome: "Победа!" or "Поражение" (outcome.cpp).
std::string outcomeWords(bool won);

} // namespace battle
