// "Звук" under "Опции": a check mark, on unless an earlier run turned it
// off, that lets the battle's sound cues through or holds them back.
#pragma once

#include <functional>

#include "forms/form.h"

namespace battle {

// chosen is told the new mark each time the player turns it over.
forms::MenuItem soundOption(forms::Form& form, std::function<void(bool)> chosen);

} // namespace battle
