// The player's shot at Mudokop: a click on him (cost and range checked) or
// on the player's own figure (cost only, or as a click on him where the
// level says), the frames, then the hit.
#include "battle/shot.h"

#include "battle/battle_screen.h"
#include "battle/weapons.h"

namespace battle {

namespace {

// The shot is paid at the cost of the weapon in hand, as its picture shows it.
void startShot(BattleScreen& screen, std::int32_t firstFrameMs)
{
    screen.shotFrame = 1;
    screen.shotTimer.setInterval(firstFrameMs);
    screen.actionPoints = screen.actionPoints - screen.shotCost();
    screen.showActionPoints();
}

// Why a shot cannot start now, if it cannot: the turn, an action under way, the points.
std::optional<Refusal> shotRefusal(const BattleScreen& screen)
{
    if (const auto refused = screen.actionRefusal())
        return refused;
    if (screen.shotCost() > screen.actionPoints)
        return Refusal::NoPointsForShot;
    return std::nullopt;
}

} // namespace

void BattleScreen::fireAtMudokop()
{
    if (const auto refused = shotRefusal(*this)) {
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
    startShot(*this, speed + 25);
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
    if (const auto refused = shotRefusal(*this)) {
        refuse(*refused);
        return;
    }
    startShot(*this, 125);
}

// One picture of the weapon's shot a tick; on the tick after the last, the hit.
void onShotTimer(BattleScreen& screen)
{
    Timer& timer = screen.shotTimer;
    // the shot that fells a figure stops on its own hit; nothing runs on after a fall
    if (screen.battleOver()) {
        timer.setInterval(0);
        return;
    }
    const WeaponMode& inHand = screen.weaponInHand();
    // the plasma gun's later frames come slower; the first tick restarts the countdown
    if (inHand.weapon == Weapon::PlasmaGun)
        timer.setInterval(screen.speed + 75);
    std::int32_t& frame = screen.shotFrame;
    if (frame <= std::int32_t(inHand.shotFrames.size())) {
        screen.loadPicture(screen.player, screen.pic(inHand.shotFrames[std::size_t(frame - 1)]));
        // the plasma gun sounds once, as it fires; the minigun rattles a round
        // on every frame of its burst, so the burst is heard as long as it is seen
        if (frame == 1)
            screen.tell(event::ShotFired{Figure::Player, inHand.weapon, inHand.fireMode});
        if (inHand.burst)
            screen.tell(event::RoundFired{});
        frame = frame + 1;
        return;
    }
    // the shot is paid once and hits once: the timer stops whatever fails after the hit
    forms::settleAfter(
        [&] {
            screen.applyHit(Figure::Mudokop, inHand.damage, inHand.rounds, inHand.burst);
            screen.conditionLadder(Condition::Dead);
            screen.loadPicture(screen.player, screen.pic(inHand.standRight));
        },
        [&] {
            timer.setInterval(0);
            screen.tell(event::ActionEnded{});
        });
}

} // namespace battle
