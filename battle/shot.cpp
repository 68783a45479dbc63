// The player's shot at Mudokop: a click on him (cost and range checked) or
// on the player's own figure (cost only), the frames, then the hit.
#include "battle/battle_screen.h"

#include "forms/convert.h"

namespace battle {

using forms::strToInt;

namespace {
// The plasma gun sounds once, as it fires; the minigun rattles a round on
// every frame of its burst, so the burst is heard for as long as it is seen.
void cueShotFrame(forms::Form& form, std::int32_t weapon, bool firstFrame)
{
    if (weapon != 1)
        form.cue(forms::Sound::MinigunRound);
    else if (firstFrame)
        form.cue(forms::Sound::PlasmaShot);
}
} // namespace

// The cost is read back from its label each time, as the label is where it lives.
void BattleScreen::payShot()
{
    actionPoints = actionPoints - strToInt(shotCostLabel.caption());
    actionPointsLabel.setCaption(forms::intToStr(actionPoints));
}

void BattleScreen::onMudokopClick()
{
    if (!playerMayAct())
        return;
    if (strToInt(shotCostLabel.caption()) > actionPoints)
        return;
    // a pointer resting on him since the battle began has not measured him yet
    if (distanceLabel.caption().empty())
        onMudokopMouseMove();
    if (strToInt(distanceLabel.caption()) > weaponRange)
        return;
    animationStep = 1;
    shotTimer.setInterval(speed + 25);
    payShot();
}

void BattleScreen::onPlayerClick()
{
    if (!playerMayAct())
        return;
    if (strToInt(shotCostLabel.caption()) > actionPoints)
        return;
    animationStep = 1;
    shotTimer.setInterval(125);
    payShot();
}

void BattleScreen::onShotTimer()
{
    // the shot that fells a figure stops on its own hit; nothing runs on after a fall
    if (battleOver()) {
        shotTimer.setInterval(0);
        return;
    }
    // the plasma gun's later frames come slower; the first tick restarts the countdown
    if (weapon == 1)
        shotTimer.setInterval(speed + 75);
    switch (animationStep) {
    case 1:
        loadPicture(player, shotPicture1);
        cueShotFrame(form, weapon, true);
        animationStep = 2;
        break;
    case 2:
        loadPicture(player, shotPicture2);
        cueShotFrame(form, weapon, false);
        animationStep = 3;
        break;
    case 3:
        loadPicture(player, shotPicture1);
        cueShotFrame(form, weapon, false);
        animationStep = 5;
        break;
    case 4: // left by Mudokop's walk, which shares the counter
        loadPicture(player, shotPicture2);
        cueShotFrame(form, weapon, false);
        animationStep = 5;
        break;
    case 5:
        loadPicture(player, shotPicture1);
        cueShotFrame(form, weapon, false);
        animationStep = weapon == 1 ? 7 : 6;
        break;
    case 6:
        loadPicture(player, shotPicture2);
        cueShotFrame(form, weapon, false);
        animationStep = 7;
        break;
    case 7:
        // the shot is paid once and hits once: the timer stops whatever fails after the hit
        forms::settleAfter(
            [this] {
                applyHit(1, damageBound, minDamage, rounds, burst);
                conditionLadder("Мёртв");
                loadPicture(player, standRight);
            },
            [this] { shotTimer.setInterval(0); });
        break;
    default:
        break;
    }
}

} // namespace battle
