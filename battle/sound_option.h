// "Звук" under "Опции": a check mark, on unless an earlier run turned it
// off, that lets the battle's sound cues through or holds them back.
#pragma once

#include "forms/form.h"

namespace battle {

class BattleScreen;

// The menu item; the setup's soundOn marks it (kept_choices.cpp).
forms::MenuItem soundOption(BattleScreen& screen);

} // namespace battle
