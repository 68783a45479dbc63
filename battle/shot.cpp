// The player's shot at Mudokop: a click on him (cost and range checked) or
// on the player's own figure (cost only, or as a click on him where the
// level says), the frames, then the hit.
#include "battle/battle_screen.h"

#include "battle/weapons.h"

namespace battle {

// The shot is paid at the cost of the weapon in hand, as its picture shows it.
void BattleScreen::startShot(std::int32_t firstFrameMs)
{
    shotFrame = 1;
    shotTimer.setInterval(firstFrameMs);
    actionPoints = actionPoints - shotCost();
    showActionPoints();
}

std::optional<Refusal> BattleScreen::shotRefusal() const
{
    if (const auto refused = actionRefusal())
        return refused;
    if (shotCost() > actionPoints)
        return Refusal::NoPointsForShot;
    return std::nullopt;
}

void BattleScreen::fireAtMudokop()
{
    if (const auto refused = shotRefusal()) {
        refuse(*refused);
        return;
    }
    // a pointer resting on him since the battle began has not measured him yet;
    // otherwise the reach is held to the distance as last measured, a step since or not
    if (!measuredDistance)
        measureMudokop();
    if (*measuredDistance > weaponInHand().reach) {
        refuse(Refusal::OutOfReach);
        return;
    }
    startShot(speed + 25);
}

void BattleScreen::fireFromOwnFigure()
{
    // where the level closes the shot from afar, the own figure is a click on
    // Mudokop, measured first as the key measures him: a shot within reach
    if (playersTurn && !ownFigureFiresFromAnywhere) {
        measureMudokop();
        fireAtMudokop();
        return;
    }
    if (const auto refused = shotRefusal()) {
        refuse(*refused);
        return;
    }
    startShot(125);
}

// One picture of the weapon's shot a tick; on the tick after the last, the hit.
void BattleScreen::onShotTimer()
{
    // the shot that fells a figure stops on its own hit; nothing runs on after a fall
    if (battleOver()) {
        shotTimer.setInterval(0);
        return;
    }
    const WeaponMode& inHand = weaponInHand();
    // the plasma gun's later frames come slower; the first tick restarts the countdown
    if (inHand.weapon == Weapon::PlasmaGun)
        shotTimer.setInterval(speed + 75);
    const auto frames = std::int32_t(inHand.shotFrames.size());
    if (shotFrame <= frames) {
        loadPicture(player, pic(inHand.shotFrames[std::size_t(shotFrame - 1)]));
        // the plasma gun sounds once, as it fires; the minigun rattles a round
        // on every frame of its burst, so the burst is heard as long as it is seen
        if (shotFrame == 1)
            tell(event::ShotFired{Figure::Player, inHand.weapon, inHand.fireMode});
        if (inHand.burst)
            tell(event::RoundFired{});
        shotFrame = shotFrame + 1;
        return;
    }
    // the shot is paid once and hits once: the timer stops whatever fails after the hit
    forms::settleAfter(
        [&] {
            applyHit(Figure::Mudokop, inHand.damage, inHand.rounds, inHand.burst);
            conditionLadder(Condition::Dead);
            loadPicture(player, pic(inHand.standRight));
        },
        [this] { shotTimer.setInterval(0); });
}

} // namespace battle
