// The background duel: clawBeast strikes lizard four times, lizard strikes clawBeast three
// times, and the last strike gives the turn back to the player.
#include "battle/battle_screen.h"

#include <string>

namespace battle {

namespace {
// Frames 1 to 6 of a strike, shown on attack steps 4 to 9.
std::string strikeFrame(const char* prefix, std::int32_t attackStep)
{
    return std::string("an/") + prefix + std::to_string(attackStep - 3) + ".bmp";
}
} // namespace

void BattleScreen::onClawBeastStrikeTimer()
{
    if (battleOver()) {
        clawBeastStrikeTimer.setInterval(0);
        return;
    }
    if (attackStep >= 4 && attackStep <= 9) {
        loadPicture(clawBeast, pic(strikeFrame("dch", attackStep)));
        if (attackStep == 7) // the frame the claws come down
            form.cue(forms::Sound::ClawStrike);
        if (attackStep == 4)
            shout(clawBeastFrame);
        attackStep = attackStep + 1;
    } else if (attackStep == 10) {
        // each strike hits once: it is counted whatever fails after the hit
        forms::settleAfter(
            [this] {
                applyHit(3, enemyDamageBound[2], enemyMinDamage[2], 1, false);
                loadPicture(clawBeast, pic("an/dch1.bmp"));
            },
            [this] {
                shotTimer.setInterval(0);
                attacks = attacks - 1;
                if (attacks == 0) {
                    clawBeastStrikeTimer.setInterval(0);
                    attacks = 3;
                    lizardStrikeTimer.setInterval(speed + 25);
                }
                attackStep = 4;
            });
    }
}

void BattleScreen::onLizardStrikeTimer()
{
    if (battleOver()) {
        lizardStrikeTimer.setInterval(0);
        return;
    }
    if (attackStep >= 4 && attackStep <= 9) {
        loadPicture(lizard, pic(strikeFrame("alh", attackStep)));
        if (attackStep == 7)
            form.cue(forms::Sound::ClawStrike);
        if (attackStep == 4)
            shout(lizardFrame);
        attackStep = attackStep + 1;
    } else if (attackStep == 10) {
        forms::settleAfter(
            [this] {
                applyHit(2, enemyDamageBound[3], enemyMinDamage[3], 1, false);
                loadPicture(lizard, pic("an/alh6.bmp"));
            },
            [this] {
                shotTimer.setInterval(0);
                attacks = attacks - 1;
                if (attacks == 0)
                    returnTurn();
                else
                    attackStep = 4;
            });
    }
}

void BattleScreen::returnTurn()
{
    lizardStrikeTimer.setInterval(0);
    for (Image* control : {&endTurn, &arrowUp, &arrowDown, &arrowRight, &arrowLeft, &mudokop, &player})
        control->setEnabled(true);
    actionPoints = 10;
    actionPointsLabel.setCaption("10");
    playersTurn = true;
}

} // namespace battle
