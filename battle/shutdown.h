// "Закрывать окно после битвы" under "Опции": a check mark, on at the first
// run, that lets the countdown after a fall close the window.
#pragma once

#include "forms/form.h"

namespace battle {

class BattleScreen;

// The menu item; the setup's closeAfterBattle marks it (kept_choices.cpp).
forms::MenuItem closeAfterBattleOption(BattleScreen& screen);

} // namespace battle
