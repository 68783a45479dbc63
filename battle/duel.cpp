// The background duel: clawBeast strikes lizard four times, lizard strikes
// clawBeast three times, and the last strike gives the turn back to the player.
#include "battle/duel.h"

#include <string>

#include "battle/battle_screen.h"
#include "battle/enemy_turn.h"

namespace battle {

namespace {

// The duel is for show: the beasts' claws hurt nobody.
constexpr Damage harmless{0, 0};

// A beast's strike: six pictures, a tick each, then the hit on the other
// beast and the picture it rests with.
struct Beast {
    Figure figure, strikes;
    const char* frames; // "an/<frames>1.bmp" to "an/<frames>6.bmp"
    const char* atRest;
};
constexpr Beast beasts[] = {{Figure::ClawBeast, Figure::Lizard, "dch", "an/dch1.bmp"},
                            {Figure::Lizard, Figure::ClawBeast, "alh", "an/alh6.bmp"}};
constexpr std::int32_t strikeFrames = 6, clawStrikeFrame = 4;

const Beast& beastOf(Figure figure) { return figure == Figure::ClawBeast ? beasts[0] : beasts[1]; }

Timer& strikeTimer(BattleScreen& screen, Figure striker)
{
    return striker == Figure::ClawBeast ? screen.clawBeastStrikeTimer : screen.lizardStrikeTimer;
}

// The last strike: the player's controls and points back, the next turn.
void returnTurn(BattleScreen& screen)
{
    screen.lizardStrikeTimer.setInterval(0);
    for (Image* control : {&screen.endTurn, &screen.arrowUp, &screen.arrowDown, &screen.arrowRight, &screen.arrowLeft,
                           &screen.mudokop, &screen.player})
        control->setEnabled(true);
    screen.actionPoints = actionPointsATurn;
    screen.showActionPoints();
    screen.playersTurn = true;
    ++screen.turn;
    screen.tell(event::TurnPassed{.toPlayer = true});
}

} // namespace

void startDuel(BattleScreen& screen)
{
    screen.strikesLeft = 4;
    screen.clawBeastStrikeTimer.setInterval(screen.speed + 25);
    screen.strikeFrame = 1;
}

void onStrikeTimer(BattleScreen& screen, Figure striker)
{
    const Beast& beast = beastOf(striker);
    Timer& timer = strikeTimer(screen, striker);
    if (screen.battleOver()) {
        timer.setInterval(0);
        return;
    }
    Image& figure = screen.figureOf(beast.figure);
    std::int32_t& frame = screen.strikeFrame;
    if (frame <= strikeFrames) {
        screen.loadPicture(figure, screen.pic("an/" + std::string(beast.frames) + std::to_string(frame) + ".bmp"));
        if (frame == clawStrikeFrame) // the claws come down
            screen.tell(event::ClawsStruck{beast.figure});
        if (frame == 1)
            shout(screen, beast.figure);
        frame = frame + 1;
        return;
    }
    // each strike hits once: it is counted whatever fails after the hit
    forms::settleAfter(
        [&] {
            screen.applyHit(beast.strikes, harmless, 1, false);
            screen.loadPicture(figure, screen.pic(beast.atRest));
        },
        [&] {
            screen.strikesLeft = screen.strikesLeft - 1;
            if (screen.strikesLeft > 0) {
                frame = 1;
            } else if (beast.figure == Figure::ClawBeast) {
                screen.clawBeastStrikeTimer.setInterval(0);
                screen.strikesLeft = 3;
                screen.lizardStrikeTimer.setInterval(screen.speed + 25);
                frame = 1;
            } else {
                returnTurn(screen);
            }
        });
}

} // namespace battle
