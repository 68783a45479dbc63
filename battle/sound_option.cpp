#include "battle/sound_option.h"

namespace battle {

forms::MenuItem soundOption(forms::Form& form)
{
    return {.name = "soundOption",
            .caption = "Звук",
            // the form has turned the mark over already
            .onClick = [&form] { form.soundOn = form.findMenuItem("soundOption")->checked; },
            .items = {},
            .whileReporting = false,
            .checkable = true,
            .checked = form.soundOn};
}

} // namespace battle
