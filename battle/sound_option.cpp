#include "battle/sound_option.h"

#include "battle/battle_screen.h"

namespace battle {

forms::MenuItem soundOption(forms::Form& form, std::function<void(bool)> chosen)
{
    return {.name = "soundOption",
            .caption = "Звук",
            // the form has turned the mark over already
            .onClick =
                [&form, chosen = std::move(chosen)] {
                    form.soundOn = form.findMenuItem("soundOption")->checked;
                    // off is silence at once, not once what plays has died away
                    if (!form.soundOn)
                        form.stopSounds();
                    chosen(form.soundOn);
                },
            .items = {},
            .whileReporting = false,
            .checkable = true,
            .checked = form.soundOn};
}

void BattleScreen::applyKeptSound(bool on)
{
    form.soundOn = on;
    form.findMenuItem("soundOption")->checked = on;
}

} // namespace battle
