#include "battle/events.h"

#include "battle/kept_choices.h"

#include <sstream>

namespace battle {

namespace {

const char* nameOf(Figure f)
{
    switch (f) {
    case Figure::Player: return "player";
    case Figure::Mudokop: return "Mudokop";
    case Figure::ClawBeast: return "clawBeast";
    case Figure::Lizard: return "lizard";
    }
    return "?";
}

const char* nameOf(Direction d)
{
    switch (d) {
    case Direction::Up: return "up";
    case Direction::Down: return "down";
    case Direction::Right: return "right";
    case Direction::Left: return "left";
    }
    return "?";
}

const char* nameOf(Weapon w) { return w == Weapon::PlasmaGun ? "plasmaGun" : "minigun"; }
const char* nameOf(FireMode m) { return m == FireMode::Plain ? "plain" : "aimed"; }

const char* nameOf(Condition c)
{
    switch (c) {
    case Condition::None: return "-";
    case Condition::Unhurt: return "unhurt";
    case Condition::Hurt: return "hurt";
    case Condition::BadlyHurt: return "badlyHurt";
    case Condition::NearlyDead: return "nearlyDead";
    case Condition::DeadHurt: return "deadHurt";
    case Condition::Dead: return "dead";
    }
    return "?";
}

const char* nameOf(Report::Kind k)
{
    switch (k) {
    case Report::Kind::None: return "none";
    case Report::Kind::PlayerHit: return "playerHit";
    case Report::Kind::PlayerFell: return "playerFell";
    case Report::Kind::MudokopHit: return "mudokopHit";
    case Report::Kind::LevelChosen: return "levelChosen";
    }
    return "?";
}

const char* nameOf(Refusal r)
{
    switch (r) {
    case Refusal::ActionUnderWay: return "actionUnderWay";
    case Refusal::EnemiesTurn: return "enemiesTurn";
    case Refusal::EdgeOfField: return "edgeOfField";
    case Refusal::NoPointsForStep: return "noPointsForStep";
    case Refusal::NoPointsForShot: return "noPointsForShot";
    case Refusal::OutOfReach: return "outOfReach";
    }
    return "?";
}

template <class... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};

} // namespace

std::string describe(const Event& event)
{
    std::ostringstream out;
    std::visit(
        Overloaded{
            [&](const event::StepTaken& e) { out << "step " << nameOf(e.who) << " " << nameOf(e.direction); },
            [&](const event::WeaponTaken& e) { out << "weapon " << nameOf(e.weapon) << " " << nameOf(e.fireMode); },
            [&](const event::ShotFired& e) {
                out << "shot " << nameOf(e.shooter) << " " << nameOf(e.weapon) << " " << nameOf(e.fireMode);
            },
            [&](const event::RoundFired&) { out << "round"; },
            [&](const event::ClawsStruck& e) { out << "claws " << nameOf(e.beast); },
            [&](const event::Hit& e) {
                out << "hit " << nameOf(e.target) << " " << e.damage << " " << e.hitPointsLeft << " "
                    << nameOf(e.condition);
            },
            [&](const event::Cry& e) { out << (e.shout ? "shout " : "cry ") << nameOf(e.who) << " " << e.which; },
            [&](const event::ReportWritten& e) { out << "report " << nameOf(e.report.kind) << " " << e.report.damage; },
            [&](const event::EndTurnPressed&) { out << "endTurnPressed"; },
            [&](const event::TurnPassed& e) { out << (e.toPlayer ? "turn player" : "turn Mudokop"); },
            [&](const event::Fell& e) { out << "fall " << nameOf(e.who) << (e.endsBattle ? " ends" : ""); },
            [&](const event::Outcome& e) { out << (e.won ? "outcome won" : "outcome lost"); },
            [&](const event::ChoiceMade& e) { out << "choice " << keptChoice(e.choice).key << "=" << e.word; },
            [&](const event::MoveRefused& e) { out << "refused " << nameOf(e.why); },
        },
        event);
    return out.str();
}

} // namespace battle
