// The pictures read from the picture folder as the battle goes on. A file
// that cannot be read never stops the battle: the figure keeps the picture it
// had, the step, shot or turn that asked for it goes on, and the player is
// told once a battle which file it was.
#include "battle/battle_screen.h"

#include "forms/failure.h"

namespace battle {

void BattleScreen::loadPicture(Image& image, const std::string& path)
{
    try {
        image.loadFromFile(path);
    } catch (const forms::Failure& failure) {
        form.tell(failure);
    }
}

} // namespace battle
