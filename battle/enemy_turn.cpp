// Mudokop's turn: the plan from his distance to the player, his walk to the
// left, his attack with its shout, and the hand-over to the duel.
#include "battle/battle_screen.h"

#include <algorithm>

#include "forms/convert.h"

namespace battle {

namespace {
const char* const shouts[4] = {"Тебе конец!", "За Тавринь!!!", "Упс...Ошибка...", "Чита дрита...[вздыхает]!"};
}

// The shout above the attacker's frame, drawn without a reseed.
void BattleScreen::shout(const Image& frame)
{
    shoutTimer.setInterval(3600);
    form.cue(&frame == &mudokopFrame   ? forms::Sound::SoldierCry
             : &frame == &clawBeastFrame ? forms::Sound::ClawBeastCry
                                   : forms::Sound::LizardCry);
    shoutLabel.setLeft(frame.left());
    shoutLabel.setTop(frame.top() - 12);
    shoutLabel.setCaption(shouts[random.below(4)]);
    keepInField(shoutLabel);
}

void BattleScreen::onEndTurnClick()
{
    if (!playerMayAct())
        return;
    playersTurn = false;
    for (Image* control : {&endTurn, &arrowUp, &arrowDown, &arrowRight, &arrowLeft, &mudokop, &player})
        control->setEnabled(false);
    distanceLabel.setCaption(forms::intToStr(forms::roundHalfEven(distanceInSteps(1, 0))));
    const std::int32_t d = forms::strToInt(distanceLabel.caption());
    const std::int32_t shortfall = std::max(d - enemyRange[1], 0);
    if (shortfall >= enemyActionPoints[1]) {
        walkSteps = enemyActionPoints[1];
        attacks = 0;
    } else {
        attacks = (enemyActionPoints[1] - shortfall) / enemyShotCost[1];
        walkSteps = shortfall;
    }
    mudokopTurnTimer.setInterval(speed + 50);
    animationStep = 1;
    attackStep = 4;
}

void BattleScreen::onMudokopTurnTimer()
{
    if (battleOver()) { // Mudokop stops where he is
        mudokopTurnTimer.setInterval(0);
        return;
    }
    if (walkSteps > 0) {
        switch (animationStep) {
        case 1:
            loadPicture(mudokop, pic("an/go1l.bmp"));
            form.cue(forms::Sound::Step);
            mudokopFrame.setLeft(mudokopFrame.left() - 4);
            animationStep = 2;
            mudokopTurnTimer.setInterval(speed + 100);
            break;
        case 2:
            loadPicture(mudokop, pic("an/go2l.bmp"));
            mudokopFrame.setLeft(mudokopFrame.left() - 4);
            animationStep = 3;
            mudokopTurnTimer.setInterval(speed + 50);
            break;
        case 3:
            loadPicture(mudokop, pic("an/go3l.bmp"));
            mudokopFrame.setLeft(mudokopFrame.left() - 4);
            animationStep = 4;
            mudokopTurnTimer.setInterval(speed + 50);
            break;
        default:
            // 4 completes the step. Any other value means a shot of the player
            // has taken the shared counter past the walk's cycle; waiting for
            // it would stall the walk for good (only another shot could reset
            // it), so the step counts as done too. Every walk tick thus either
            // moves or finishes a step, and the turn always comes back.
            animationStep = 1;
            walkSteps = walkSteps - 1;
            attackStep = 4;
            break;
        }
        mudokop.setLeft(mudokopFrame.left());
    }
    if (walkSteps > 0)
        return;

    loadPicture(mudokop, pic("staygunl.bmp"));
    if (attacks == 0) {
        handOverToDuel();
        return;
    }
    switch (attackStep) {
    case 4:
        loadPicture(mudokop, mudokopShotPicture1);
        form.cue(forms::Sound::PlasmaShot);
        shout(mudokopFrame);
        attackStep = 5;
        break;
    case 5:
        loadPicture(mudokop, mudokopShotPicture2);
        attackStep = 6;
        break;
    case 6:
        loadPicture(mudokop, mudokopShotPicture2);
        attackStep = 7;
        break;
    case 7:
    case 8:
    case 9:
        loadPicture(mudokop, mudokopShotPicture1);
        attackStep = attackStep + 1;
        break;
    case 10:
        // the attack hits once: the turn goes on to the duel whatever fails after the hit
        forms::settleAfter(
            [this] {
                applyHit(0, enemyDamageBound[1], enemyMinDamage[1], 1, false);
                loadPicture(mudokop, pic("staygunl.bmp"));
            },
            [this] {
                shotTimer.setInterval(0);
                handOverToDuel();
            });
        break;
    default:
        break;
    }
}

void BattleScreen::handOverToDuel()
{
    mudokopTurnTimer.setInterval(0);
    if (battleOver()) // Mudokop's hit felled the player: no duel, no return
        return;
    attacks = 4;
    clawBeastStrikeTimer.setInterval(speed + 25);
    attackStep = 4;
}

void BattleScreen::onShoutTimer()
{
    shoutLabel.setCaption("");
    shoutTimer.setInterval(0);
}

} // namespace battle
