#include "battle/sound_option.h"

#include "battle/battle_screen.h"

namespace battle {

forms::MenuItem soundOption(BattleScreen& screen)
{
    return {.name = "soundOption",
            .caption = {}, // words.cpp
            .onClick = [&screen] { screen.onSoundOptionClick(); },
            .items = {},
            .whileReporting = false,
            .checkable = true,
            .checked = screen.soundOn};
}

void BattleScreen::onSoundOptionClick()
{
    // the form has turned the mark over already
    soundOn = form.findMenuItem("soundOption")->checked;
    // off is silence at once, not once what plays has died away
    if (!soundOn)
        form.stopSounds();
    chosen(keptChoice("sound"));
}

} // namespace battle
