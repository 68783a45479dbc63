// Sound cues: the battle names the sound that goes with a picture as the
// picture changes; a front end plays it. The form layer only passes names,
// so the battle stays free of multimedia and its cues can be checked on
// virtual time.
#pragma once

#include <array>
#include <string_view>

namespace forms {

enum class Sound {
    Step,
    PlasmaShot,
    MinigunRound,
    Hit,
    SoldierCry,
    ClawBeastCry,
    LizardCry,
    Fall,
    ClawStrike,
    EndTurnClick,
    BattleEnd,
    Refused,
};

// Every sound with its file name in the sound folder, in the enum's order.
constexpr std::array<std::pair<Sound, std::string_view>, 12> soundFiles{{
    {Sound::Step, "step.wav"},
    {Sound::PlasmaShot, "plasma_shot.wav"},
    {Sound::MinigunRound, "minigun_round.wav"},
    {Sound::Hit, "hit.wav"},
    {Sound::SoldierCry, "soldier_cry.wav"},
    {Sound::ClawBeastCry, "claw_beast_cry.wav"},
    {Sound::LizardCry, "lizard_cry.wav"},
    {Sound::Fall, "fall.wav"},
    {Sound::ClawStrike, "claw_strike.wav"},
    {Sound::EndTurnClick, "end_turn_click.wav"},
    {Sound::BattleEnd, "battle_end.wav"},
    {Sound::Refused, "refused.wav"},
}};

constexpr std::string_view soundFile(Sound sound) { return soundFiles[static_cast<std::size_t>(sound)].second; }

// Where cues go. play() must not block or throw: a sound that cannot be
// played is the player's own business, never the battle's.
class SoundCues {
public:
    virtual ~SoundCues() = default;
    virtual void play(Sound sound) = 0;
    // Stops whatever is still playing; the same rules as play().
    virtual void stopAll() = 0;
};

} // namespace forms
