// The loudest overlap of sounds the game can make, held in one place for the
// tests that check it: the battle test that the game cues exactly this, the
// sound files' test that its worst alignment stays below full scale, and the
// real-output test that plays it.
//
// It comes with Mudokop's fall to the first shot of a turn at the fastest
// speed (1), the plasma gun fired on him the moment the turn comes back:
// the duel's last cries still ring, the shot's hum has not died away, and
// hit, fall and the fanfare start together, with the click of "ХОД" pressed
// as he falls (the button takes a press then). Slower speeds and a later
// shot only let the earlier sounds die away further; the player's own fall
// has no click and no duel before it, and the duel's hits no fall and no
// fanfare.
#pragma once

#include <array>
#include <ostream>

#include "forms/sound.h"

namespace test_sound {

struct TimedCue {
    int at; // milliseconds from the fall
    forms::Sound sound;
    bool operator==(const TimedCue&) const = default;
};

// Every cue of the 1.4 s before the fall (the longest sound) and at it.
inline constexpr int overlapReach = 1400;
inline constexpr std::array<TimedCue, 29> loudestOverlap{{
    // clawBeast's second to fourth strikes: his shout, the claws coming
    // down, the hit with lizard's cry
    {-1396, forms::Sound::ClawBeastCry},
    {-1318, forms::Sound::ClawStrike},
    {-1240, forms::Sound::Hit},
    {-1240, forms::Sound::LizardCry},
    {-1214, forms::Sound::ClawBeastCry},
    {-1136, forms::Sound::ClawStrike},
    {-1058, forms::Sound::Hit},
    {-1058, forms::Sound::LizardCry},
    {-1032, forms::Sound::ClawBeastCry},
    {-954, forms::Sound::ClawStrike},
    {-876, forms::Sound::Hit},
    {-876, forms::Sound::LizardCry},
    // lizard's three strikes back: its shout, the claws, the hit with clawBeast's cry
    {-850, forms::Sound::LizardCry},
    {-772, forms::Sound::ClawStrike},
    {-694, forms::Sound::Hit},
    {-694, forms::Sound::ClawBeastCry},
    {-668, forms::Sound::LizardCry},
    {-590, forms::Sound::ClawStrike},
    {-512, forms::Sound::Hit},
    {-512, forms::Sound::ClawBeastCry},
    {-486, forms::Sound::LizardCry},
    {-408, forms::Sound::ClawStrike},
    {-330, forms::Sound::Hit}, // the last strike's hit: the player's turn
    {-330, forms::Sound::ClawBeastCry},
    {-304, forms::Sound::PlasmaShot}, // the shot's first frame
    {0, forms::Sound::Hit},           // the fall
    {0, forms::Sound::Fall},
    {0, forms::Sound::BattleEnd},
    {0, forms::Sound::EndTurnClick}, // "ХОД" pressed
}};

inline std::ostream& operator<<(std::ostream& out, const TimedCue& c)
{
    return out << c.at << " ms " << forms::soundFile(c.sound);
}

} // namespace test_sound
