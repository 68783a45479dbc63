// One hit on one actor: the damage roll, the report, the cry under the hit
// figure, and for the player or Mudokop the fall and the end of the game.
#include "battle/battle_screen.h"

#include "battle/captions.h"
#include "battle/level_texts.h"
#include "battle/words.h"
#include "forms/convert.h"

namespace battle {

namespace {
const char* const cries[4] = {
    QT_TRANSLATE_NOOP("battle", "Варфкхр-р-р-р!!"), QT_TRANSLATE_NOOP("battle", "А-а-а-р-р-гх-х!!"),
    QT_TRANSLATE_NOOP("battle", "Это больно..."), QT_TRANSLATE_NOOP("battle", "Я до тебя ещё доберусь!!!")};
}

// Under the hit figure, at its frame's left: the cry's place, whether or not one is shown.
void BattleScreen::placeCry(const Image& frame, const Image& figure)
{
    shown.cry.left = frame.left();
    shown.cry.top = figure.top() + figure.height();
    cryLabel.setLeft(shown.cry.left);
    cryLabel.setTop(shown.cry.top);
}

void BattleScreen::showCry(Figure who)
{
    cryTimer.setInterval(3600);
    random.randomize();
    shown.cry.which = random.below(4);
    tell(event::Cry{.who = who, .shout = false, .which = shown.cry.which});
    sayCry();
}

void BattleScreen::sayCry() { sayOutcry(*this, cryLabel, shown.cry, cries); }

void BattleScreen::report(const Report& written)
{
    shown.report = written;
    tell(event::ReportWritten{written});
    sayReport();
}

void BattleScreen::sayReport()
{
    const Report& r = shown.report;
    std::string words;
    switch (r.kind) {
    case Report::Kind::None: break;
    case Report::Kind::PlayerHit:
        words = said(QT_TRANSLATE_NOOP("battle", "Вы ранены на%1жизней. Слегка заляпанные плазмой вы выдерживаете..."),
                     r.damage);
        break;
    case Report::Kind::PlayerFell:
        // the report of the fall, not of a hit the player withstood
        words = said(QT_TRANSLATE_NOOP("battle", "Вы ранены на %1 жизней и падаете замертво..."), r.damage);
        break;
    case Report::Kind::MudokopHit:
        words = said(QT_TRANSLATE_NOOP("battle", "Mudokop ранен на %1 жизней.Mudokop похоже совсем плох..."), r.damage);
        break;
    case Report::Kind::LevelChosen: words = texts::levelChosenNote(r.level, r.fromNextBattle); break;
    }
    messageLabel.setCaption(words);
}

void BattleScreen::fall(Image& figure)
{
    // a further hit on a fallen figure ends no second battle
    const bool ends = !figureFallen;
    figureFallen = true;
    const bool won = &figure == &mudokop;
    showOutcome(won);
    tell(event::Fell{.who = won ? Figure::Mudokop : Figure::Player, .endsBattle = ends}); // the record counts it
    figure.setLeft(figure.left() - 24);
    figure.setTop(figure.top() + 24);
    loadPicture(figure, pic("dead.bmp"));
    gameOverTimer.setInterval(3000);
    tell(event::Outcome{won});
}

std::int32_t BattleScreen::roll(Damage damage) { return damage.least + random.below(damage.most - damage.least + 1); }

void BattleScreen::applyHit(Figure target, Damage damage, std::int32_t rounds, bool burst)
{
    using forms::intToStr;
    random.randomize();
    switch (target) {
    case Figure::Player: {
        const std::int32_t taken = roll(damage);
        hitPoints = hitPoints - taken;
        tell(event::Hit{target, taken, hitPoints, Condition::None});
        if (hitPoints > 0) {
            report({.kind = Report::Kind::PlayerHit, .damage = taken});
            placeCry(playerFrame, player);
            hitPointsLabel.setCaption(intToStr(hitPoints));
            showCry(Figure::Player);
        } else {
            report({.kind = Report::Kind::PlayerFell, .damage = taken});
            hitPointsLabel.setCaption("0"); // a fallen player has no hit points left, never fewer
            fall(player);
        }
        break;
    }
    case Figure::Mudokop: {
        // of a burst's rounds a roll decides how many hit, all with one damage
        const std::int32_t hits = burst ? random.below(rounds) : 1;
        const std::int32_t taken = hits * roll(damage);
        enemy.hitPoints = enemy.hitPoints - taken;
        tell(event::Hit{target, taken, enemy.hitPoints,
                        conditionOf(enemy.hitPoints, enemy.fullHitPoints, Condition::None, Condition::Dead)});
        placeCry(mudokopFrame, mudokop);
        report({.kind = Report::Kind::MudokopHit, .damage = taken});
        if (enemy.hitPoints > 0) {
            showCry(Figure::Mudokop);
        } else {
            sayCry(); // a cry still showing goes with him, whole in the field
            fall(mudokop);
        }
        break;
    }
    case Figure::ClawBeast:
    case Figure::Lizard: {
        // the beasts keep no hit points: whatever the roll, nobody is hurt
        tell(event::Hit{target, roll(damage), 0, Condition::None});
        placeCry(frameOf(target), target == Figure::ClawBeast ? clawBeast : lizard);
        hitPointsLabel.setCaption(intToStr(hitPoints));
        showCry(target);
        break;
    }
    }
}

void BattleScreen::onCryTimer()
{
    shown.cry.which = -1;
    sayCry();
    cryTimer.setInterval(0);
}

} // namespace battle
