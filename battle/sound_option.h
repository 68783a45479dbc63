// "Звук" under "Опции": a check mark, on at start, that lets the battle's
// sound cues through or holds them back, for the rest of the run.
#pragma once

#include "forms/form.h"

namespace battle {

forms::MenuItem soundOption(forms::Form& form);

} // namespace battle
