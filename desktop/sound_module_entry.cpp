// The one function of krombat-sound.so that the program looks up.
#include <type_traits>

#include "desktop/sound_module.h"
#include "desktop/sound_player.h"

extern "C" Q_DECL_EXPORT forms::SoundCues* krombatMakeSoundPlayer(const QString& folder)
{
    auto* player = new desktop::SoundPlayer(folder);
    player->preload();
    return player;
}

static_assert(std::is_same_v<decltype(&krombatMakeSoundPlayer), desktop::MakeSoundPlayer>);
