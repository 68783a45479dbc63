// Where a cry or a shout stands: by its figure, but always whole inside the
// field. A figure at the right edge would have its words cut by the window,
// one at the bottom would have them over the panel.
#include "battle/battle_screen.h"

#include <algorithm>

namespace battle {

void BattleScreen::keepInField(Label& words)
{
    const int right = ground.left() + ground.width(), bottom = panelBackground.top();
    words.setLeft(std::max(ground.left(), std::min(words.left(), right - words.width())));
    words.setTop(std::max(ground.top(), std::min(words.top(), bottom - words.height())));
}

void BattleScreen::sayOutcry(Label& label, const Outcry& outcry, std::string (*words)(std::int32_t which))
{
    // once gone, the empty label stays where it stood
    if (outcry.which < 0) {
        label.setCaption("");
        return;
    }
    label.setCaption(words(outcry.which));
    label.setLeft(outcry.left);
    label.setTop(outcry.top);
    keepInField(label);
}

} // namespace battle
