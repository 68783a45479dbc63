#include "battle/events.h"

#include <sstream>

namespace battle {

namespace {

// Each enumeration's names, in its order.
template <class Enum, std::size_t n>
const char* nameIn(const char* const (&names)[n], Enum value)
{
    const auto i = static_cast<std::size_t>(value);
    return i < n ? names[i] : "?";
}

const char* nameOf(Figure f) { return nameIn({"player", "Mudokop", "clawBeast", "lizard"}, f); }
const char* nameOf(Direction d) { return nameIn({"up", "down", "right", "left"}, d); }
const char* nameOf(Weapon w) { return nameIn({"plasmaGun", "minigun"}, w); }
const char* nameOf(FireMode m) { return nameIn({"plain", "aimed"}, m); }
const char* nameOf(Condition c)
{
    return nameIn({"-", "unhurt", "hurt", "badlyHurt", "nearlyDead", "deadHurt", "dead"}, c);
}
const char* nameOf(Report::Kind k)
{
    return nameIn({"none", "playerHit", "playerFell", "mudokopHit", "levelChosen"}, k);
}
const char* nameOf(Refusal r)
{
    return nameIn({"actionUnderWay", "enemiesTurn", "edgeOfField", "noPointsForStep", "noPointsForShot", "outOfReach"},
                  r);
}

} // namespace

std::string describe(const Event& event)
{
    std::ostringstream out;
    std::visit(
        Overloaded{
            [&](const event::BattleStarted&) { out << "battleStarted"; },
            [&](const event::StepTaken& e) { out << "step " << nameOf(e.who) << " " << nameOf(e.direction); },
            [&](const event::WeaponTaken& e) { out << "weapon " << nameOf(e.weapon) << " " << nameOf(e.fireMode); },
            [&](const event::ShotFired& e) {
                out << "shot " << nameOf(e.shooter) << " " << nameOf(e.weapon) << " " << nameOf(e.fireMode);
            },
            [&](const event::RoundFired&) { out << "round"; },
            [&](const event::ActionEnded&) { out << "actionEnded"; },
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
            [&](const event::ChoiceMade& e) { out << "choice " << keyOf(e.choice) << "=" << e.word; },
            [&](const event::MoveRefused& e) { out << "refused " << nameOf(e.why); },
        },
        event);
    return out.str();
}

} // namespace battle
