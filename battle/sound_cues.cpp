#include "battle/sound_cues.h"

namespace battle {

namespace {
forms::Sound cryOf(Figure who)
{
    switch (who) {
    case Figure::ClawBeast: return forms::Sound::ClawBeastCry;
    case Figure::Lizard: return forms::Sound::LizardCry;
    case Figure::Player:
    case Figure::Mudokop: break;
    }
    return forms::Sound::SoldierCry;
}

} // namespace

std::optional<forms::Sound> soundOf(const Event& event)
{
    using forms::Sound;
    using Heard = std::optional<Sound>;
    return std::visit(Overloaded{
                          [](const event::BattleStarted&) -> Heard { return std::nullopt; },
                          [](const event::StepTaken&) -> Heard { return Sound::Step; },
                          [](const event::WeaponTaken&) -> Heard { return std::nullopt; },
                          // the plasma gun sounds once, as it fires; the minigun a round a frame
                          [](const event::ShotFired& e) -> Heard {
                              return e.weapon == Weapon::PlasmaGun ? Heard(Sound::PlasmaShot) : std::nullopt;
                          },
                          [](const event::RoundFired&) -> Heard { return Sound::MinigunRound; },
                          [](const event::ActionEnded&) -> Heard { return std::nullopt; },
                          [](const event::ClawsStruck&) -> Heard { return Sound::ClawStrike; },
                          [](const event::Hit&) -> Heard { return Sound::Hit; },
                          [](const event::Cry& e) -> Heard { return cryOf(e.who); },
                          [](const event::ReportWritten&) -> Heard { return std::nullopt; },
                          [](const event::EndTurnPressed&) -> Heard { return Sound::EndTurnClick; },
                          [](const event::TurnPassed&) -> Heard { return std::nullopt; },
                          [](const event::Fell&) -> Heard { return Sound::Fall; },
                          [](const event::Outcome&) -> Heard { return Sound::BattleEnd; },
                          [](const event::ChoiceMade&) -> Heard { return std::nullopt; },
                          [](const event::MoveRefused&) -> Heard { return Sound::Refused; },
                      },
                      event);
}

} // namespace battle
