// The background duel: clawBeast strikes lizard four times, lizard strikes
// clawBeast three times, and the last strike gives the turn back to the player.
#include "battle/battle_screen.h"

#include <string>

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

} // namespace

void BattleScreen::onClawBeastStrikeTimer() { strikeTick(Figure::ClawBeast, clawBeastStrikeTimer); }
void BattleScreen::onLizardStrikeTimer() { strikeTick(Figure::Lizard, lizardStrikeTimer); }

void BattleScreen::strikeTick(Figure striker, Timer& timer)
{
    const Beast& beast = beastOf(striker);
    if (battleOver()) {
        timer.setInterval(0);
        return;
    }
    Image& figure = figureOf(beast.figure);
    if (strikeFrame <= strikeFrames) {
        loadPicture(figure, pic("an/" + std::string(beast.frames) + std::to_string(strikeFrame) + ".bmp"));
        if (strikeFrame == clawStrikeFrame) // the claws come down
            tell(event::ClawsStruck{beast.figure});
        if (strikeFrame == 1)
            shout(beast.figure);
        strikeFrame = strikeFrame + 1;
        return;
    }
    // each strike hits once: it is counted whatever fails after the hit
    forms::settleAfter(
        [&] {
            applyHit(beast.strikes, harmless, 1, false);
            loadPicture(figure, pic(beast.atRest));
        },
        [&] {
            strikesLeft = strikesLeft - 1;
            if (strikesLeft > 0) {
                strikeFrame = 1;
            } else if (beast.figure == Figure::ClawBeast) {
                clawBeastStrikeTimer.setInterval(0);
                strikesLeft = 3;
                lizardStrikeTimer.setInterval(speed + 25);
                strikeFrame = 1;
            } else {
                returnTurn();
            }
        });
}

void BattleScreen::returnTurn()
{
    lizardStrikeTimer.setInterval(0);
    for (Image* control : {&endTurn, &arrowUp, &arrowDown, &arrowRight, &arrowLeft, &mudokop, &player})
        control->setEnabled(true);
    actionPoints = actionPointsATurn;
    showActionPoints();
    playersTurn = true;
    ++turn;
    tell(event::TurnPassed{.toPlayer = true});
}

} // namespace battle
