// The battle's sounds: each is cued by what happened, as the picture it goes
// with changes.
#pragma once

#include <optional>

#include "battle/events.h"
#include "forms/sound.h"

namespace battle {

// The sound an event makes, if any.
std::optional<forms::Sound> soundOf(const Event& event);

} // namespace battle
