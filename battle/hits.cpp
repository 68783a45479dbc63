// One hit on one actor: the damage roll, the report, the cry under the hit
// figure, and for the player or Mudokop the fall and the end of the game.
#include "battle/battle_screen.h"

#include "forms/convert.h"

namespace battle {

namespace {
const char* const cries[4] = {"Варфкхр-р-р-р!!", "А-а-а-р-р-гх-х!!", "Это больно...", "Я до тебя ещё доберусь!!!"};
}

void BattleScreen::showCry(forms::Sound cry)
{
    form.cue(cry);
    cryTimer.setInterval(3600);
    random.randomize();
    cryLabel.setCaption(cries[random.below(4)]);
    keepInField(cryLabel);
}

void BattleScreen::fall(Image& figure)
{
    figureFallen = true;
    showOutcome(&figure == &mudokop);
    figure.setLeft(figure.left() - 24);
    figure.setTop(figure.top() + 24);
    loadPicture(figure, pic("dead.bmp"));
    form.cue(forms::Sound::Fall);
    gameOverTimer.setInterval(3000);
    form.cue(forms::Sound::BattleEnd);
}

void BattleScreen::applyHit(std::int32_t target, std::int32_t maxdmg, std::int32_t mindmg, std::int32_t firedRounds,
                        bool asBurst)
{
    using forms::intToStr;
    form.cue(forms::Sound::Hit);
    random.randomize();
    if (target == 0) {
        const std::int32_t damage = mindmg + random.below(maxdmg - mindmg);
        hitPoints = hitPoints - damage;
        if (hitPoints > 0) {
            messageLabel.setCaption("Вы ранены на" + intToStr(damage) + "жизней. Слегка заляпанные плазмой вы выдерживаете...");
            cryLabel.setLeft(playerFrame.left());
            cryLabel.setTop(player.top() + player.height());
            hitPointsLabel.setCaption(intToStr(hitPoints));
            showCry(forms::Sound::SoldierCry);
        } else {
            // the report of the fall, not of a hit the player withstood
            messageLabel.setCaption("Вы ранены на " + intToStr(damage) + " жизней и падаете замертво...");
            hitPointsLabel.setCaption("0"); // a fallen player has no hit points left, never fewer
            fall(player);
        }
    } else if (target == 1) {
        std::int32_t damage;
        if (asBurst) {
            const std::int32_t hits = random.below(firedRounds);
            damage = hits * (mindmg + random.below(maxdmg - mindmg));
        } else {
            damage = mindmg + random.below(maxdmg - mindmg);
        }
        enemyHitPoints[1] = enemyHitPoints[1] - damage;
        cryLabel.setLeft(mudokopFrame.left());
        cryLabel.setTop(mudokop.top() + mudokop.height());
        messageLabel.setCaption("Mudokop ранен на " + intToStr(damage) + " жизней.Mudokop похоже совсем плох...");
        if (enemyHitPoints[1] > 0)
            showCry(forms::Sound::SoldierCry);
        else
            fall(mudokop);
    } else if (target == 2 || target == 3) {
        Image& frame = target == 2 ? clawBeastFrame : lizardFrame;
        Image& figure = target == 2 ? clawBeast : lizard;
        enemyHitPoints[target] = enemyHitPoints[target] - random.below(maxdmg - mindmg) - mindmg;
        cryLabel.setLeft(frame.left());
        cryLabel.setTop(figure.top() + figure.height());
        hitPointsLabel.setCaption(intToStr(hitPoints));
        showCry(target == 2 ? forms::Sound::ClawBeastCry : forms::Sound::LizardCry);
    }
}

void BattleScreen::onCryTimer()
{
    cryLabel.setCaption("");
    cryTimer.setInterval(0);
}

} // namespace battle
