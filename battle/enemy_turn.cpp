// Mudokop's turn: the plan from his distance to the player, his walk to the
// left, his shot with its shout, and the hand-over to the duel.
#include "battle/battle_screen.h"

#include <algorithm>

#include "battle/play_words.h"
#include "battle/words.h"
#include "forms/convert.h"

namespace battle {

namespace {

const char* const shouts[4] = {QT_TRANSLATE_NOOP("battle", "Тебе конец!"), QT_TRANSLATE_NOOP("battle", "За Тавринь!!!"),
                               QT_TRANSLATE_NOOP("battle", "Упс...Ошибка..."),
                               QT_TRANSLATE_NOOP("battle", "Чита дрита...[вздыхает]!")};

// His step to the left: three moves of 4 pixels, each picture held for its
// time; the tick after the third ends the step.
struct StepFrame {
    const char* picture;
    int heldMs; // added to the speed
};
constexpr StepFrame mudokopStep[] = {{"an/go1l.bmp", 100}, {"an/go2l.bmp", 50}, {"an/go3l.bmp", 50}};
constexpr std::int32_t stepEnds = std::size(mudokopStep) + 1;

// His shot, a picture a tick; the hit comes on the tick after the last.
constexpr const char* mudokopShot[] = {"an/gs1l.bmp", "an/gs2l.bmp", "an/gs2l.bmp",
                                       "an/gs1l.bmp", "an/gs1l.bmp", "an/gs1l.bmp"};
constexpr std::int32_t shotHits = std::size(mudokopShot) + 1;

} // namespace

// The shout above the attacker's frame, drawn without a reseed.
void BattleScreen::shout(Figure who)
{
    shoutTimer.setInterval(3600);
    const Image& frame = frameOf(who);
    shown.shout = {random.below(4), frame.left(), frame.top() - 12};
    tell(event::Cry{.who = who, .shout = true, .which = shown.shout.which});
    sayShout();
}

std::string shoutWords(std::int32_t which) { return said(shouts[which]); }

void BattleScreen::sayShout() { sayOutcry(shoutLabel, shown.shout, shoutWords); }

// He walks up to his action points towards the player's reach, and fires
// once if the steps that bring him within his own leave the points for a shot.
void BattleScreen::endPlayersTurn()
{
    if (const auto refused = actionRefusal()) {
        refuse(*refused);
        return;
    }
    playersTurn = false;
    for (Image* control : {&endTurn, &arrowUp, &arrowDown, &arrowRight, &arrowLeft, &mudokop, &player})
        control->setEnabled(false);
    tell(event::TurnPassed{.toPlayer = false});
    measureDistance(); // and the readout shows what he measured
    const std::int32_t d = *measuredDistance;
    const std::int32_t shortfall = std::max(d - enemy.reach, 0);
    if (shortfall >= enemy.actionPoints) {
        mudokopStepsLeft = enemy.actionPoints;
        mudokopShots = 0;
    } else {
        mudokopShots = (enemy.actionPoints - shortfall) / enemy.shotCost;
        mudokopStepsLeft = shortfall;
    }
    mudokopTurnTimer.setInterval(speed + 50);
    mudokopStepFrame = 1;
    mudokopShotFrame = 1;
}

void BattleScreen::onMudokopTurnTimer()
{
    if (battleOver()) { // Mudokop stops where he is
        mudokopTurnTimer.setInterval(0);
        return;
    }
    if (mudokopStepsLeft > 0) {
        if (mudokopStepFrame < stepEnds) {
            const StepFrame& frame = mudokopStep[mudokopStepFrame - 1];
            loadPicture(mudokop, pic(frame.picture));
            if (mudokopStepFrame == 1)
                tell(event::StepTaken{Figure::Mudokop, Direction::Left});
            mudokopFrame.setLeft(mudokopFrame.left() - 4);
            mudokopStepFrame = mudokopStepFrame + 1;
            mudokopTurnTimer.setInterval(speed + frame.heldMs);
        } else {
            // the step is done: the shot, if any, goes on in this same tick
            mudokopStepFrame = 1;
            mudokopStepsLeft = mudokopStepsLeft - 1;
            mudokopShotFrame = 1;
        }
        mudokop.setLeft(mudokopFrame.left());
    }
    if (mudokopStepsLeft > 0)
        return;

    loadPicture(mudokop, pic("staygunl.bmp"));
    if (mudokopShots == 0) {
        handOverToDuel();
        return;
    }
    if (mudokopShotFrame < shotHits) {
        loadPicture(mudokop, pic(mudokopShot[mudokopShotFrame - 1]));
        if (mudokopShotFrame == 1) {
            tell(event::ShotFired{Figure::Mudokop, Weapon::PlasmaGun, FireMode::Plain});
            shout(Figure::Mudokop);
        }
        mudokopShotFrame = mudokopShotFrame + 1;
        return;
    }
    // his shot hits once: the turn goes on to the duel whatever fails after the hit
    forms::settleAfter(
        [this] {
            applyHit(Figure::Player, enemy.damage, 1, false);
            loadPicture(mudokop, pic("staygunl.bmp"));
        },
        [this] { handOverToDuel(); });
}

void BattleScreen::handOverToDuel()
{
    mudokopTurnTimer.setInterval(0);
    if (battleOver()) // Mudokop's hit felled the player: no duel, no return
        return;
    strikesLeft = 4;
    clawBeastStrikeTimer.setInterval(speed + 25);
    strikeFrame = 1;
}

void BattleScreen::onShoutTimer()
{
    shown.shout.which = -1;
    sayShout();
    shoutTimer.setInterval(0);
}

} // namespace battle
