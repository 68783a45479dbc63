// Every sound of the game, each one function of the synthesiser.
#pragma once

#include "art/sound/synth.h"
#include "forms/sound.h"

namespace sound {

// The finished sound for a cue of the game.
Samples effect(forms::Sound which);

} // namespace sound
