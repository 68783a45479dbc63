// Where a cry or a shout stands: by its figure, but always whole inside the
// field. A figure at the right edge would have its words cut by the window,
// one at the bottom would have them over the panel.
#include "battle/captions.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/words.h"

namespace battle {

namespace {

// Moves a cry or a shout left and up as far as it needs to lie whole in the field.
void keepInField(const BattleScreen& screen, Label& words)
{
    const Image &ground = screen.ground, &panel = screen.panelBackground;
    const int right = ground.left() + ground.width(), bottom = panel.top();
    words.setLeft(std::max(ground.left(), std::min(words.left(), right - words.width())));
    words.setTop(std::max(ground.top(), std::min(words.top(), bottom - words.height())));
}

} // namespace

void sayOutcry(BattleScreen& screen, Label& label, const Outcry& outcry, const char* const (&words)[4])
{
    // once gone, the empty label stays where it stood
    if (outcry.which < 0) {
        label.setCaption("");
        return;
    }
    label.setCaption(said(words[outcry.which]));
    label.setLeft(outcry.left);
    label.setTop(outcry.top);
    keepInField(screen, label);
}

} // namespace battle
