// Mudokop's turn: the plan from his distance to the player, his walk to the
// left, his shot with its shout, and the hand-over to the duel.
#include "battle/enemy_turn.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/captions.h"
#include "battle/duel.h"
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

// His turn done: the duel, unless his hit felled the player.
void handOverToDuel(BattleScreen& screen)
{
    screen.mudokopTurnTimer.setInterval(0);
    if (screen.battleOver()) // no duel, no return
        return;
    startDuel(screen);
}

} // namespace

// The shout above the attacker's frame, drawn without a reseed.
void shout(BattleScreen& screen, Figure who)
{
    screen.shoutTimer.setInterval(3600);
    const Image& frame = screen.frameOf(who);
    screen.shown.shout = {screen.random.below(4), frame.left(), frame.top() - 12};
    screen.tell(event::Cry{.who = who, .shout = true, .which = screen.shown.shout.which});
    sayShout(screen);
}

void sayShout(BattleScreen& screen) { sayOutcry(screen, screen.shoutLabel, screen.shown.shout, shouts); }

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

void onMudokopTurnTimer(BattleScreen& screen)
{
    if (screen.battleOver()) { // Mudokop stops where he is
        screen.mudokopTurnTimer.setInterval(0);
        return;
    }
    if (screen.mudokopStepsLeft > 0) {
        if (screen.mudokopStepFrame < stepEnds) {
            const StepFrame& frame = mudokopStep[screen.mudokopStepFrame - 1];
            screen.loadPicture(screen.mudokop, screen.pic(frame.picture));
            if (screen.mudokopStepFrame == 1)
                screen.tell(event::StepTaken{Figure::Mudokop, Direction::Left});
            screen.mudokopFrame.setLeft(screen.mudokopFrame.left() - 4);
            screen.mudokopStepFrame = screen.mudokopStepFrame + 1;
            screen.mudokopTurnTimer.setInterval(screen.speed + frame.heldMs);
        } else {
            // the step is done: the shot, if any, goes on in this same tick
            screen.mudokopStepFrame = 1;
            screen.mudokopStepsLeft = screen.mudokopStepsLeft - 1;
            screen.mudokopShotFrame = 1;
        }
        screen.mudokop.setLeft(screen.mudokopFrame.left());
    }
    if (screen.mudokopStepsLeft > 0)
        return;

    screen.loadPicture(screen.mudokop, screen.pic("staygunl.bmp"));
    if (screen.mudokopShots == 0) {
        handOverToDuel(screen);
        return;
    }
    if (screen.mudokopShotFrame < shotHits) {
        screen.loadPicture(screen.mudokop, screen.pic(mudokopShot[screen.mudokopShotFrame - 1]));
        if (screen.mudokopShotFrame == 1) {
            screen.tell(event::ShotFired{Figure::Mudokop, Weapon::PlasmaGun, FireMode::Plain});
            shout(screen, Figure::Mudokop);
        }
        screen.mudokopShotFrame = screen.mudokopShotFrame + 1;
        return;
    }
    // his shot hits once: the turn goes on to the duel whatever fails after the hit
    forms::settleAfter(
        [&screen] {
            screen.applyHit(Figure::Player, screen.enemy.damage, 1, false);
            screen.loadPicture(screen.mudokop, screen.pic("staygunl.bmp"));
        },
        [&screen] { handOverToDuel(screen); });
}

void onShoutTimer(BattleScreen& screen)
{
    screen.shown.shout.which = -1;
    sayShout(screen);
    screen.shoutTimer.setInterval(0);
}

} // namespace battle
