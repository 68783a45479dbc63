// The background duel: en2 strikes en3 four times, en3 strikes en2 three
// times, and the last strike gives the turn back to the player.
#include "battle/tbatform.h"

#include <string>

namespace battle {

namespace {
// Frames 1 to 6 of a strike, shown on attack steps 4 to 9.
std::string strikeFrame(const char* prefix, std::int32_t attackstep)
{
    return std::string("an/") + prefix + std::to_string(attackstep - 3) + ".bmp";
}
} // namespace

void Tbatform::e2activateTimer()
{
    if (attackstep >= 4 && attackstep <= 9) {
        en2.loadFromFile(pic(strikeFrame("dch", attackstep)));
        if (attackstep == 4)
            shout(en2frame);
        attackstep = attackstep + 1;
    } else if (attackstep == 10) {
        // each strike hits once: it is counted whatever fails after the hit
        forms::settleAfter(
            [this] {
                ApplyHit(3, enmax[2], enmin[2], 1, false);
                en2.loadFromFile(pic("an/dch1.bmp"));
            },
            [this] {
                cshoot.setInterval(0);
                attacks = attacks - 1;
                if (attacks == 0) {
                    e2activate.setInterval(0);
                    attacks = 3;
                    e3activate.setInterval(speed + 25);
                }
                attackstep = 4;
            });
    }
}

void Tbatform::e3activateTimer()
{
    if (attackstep >= 4 && attackstep <= 9) {
        en3.loadFromFile(pic(strikeFrame("alh", attackstep)));
        if (attackstep == 4)
            shout(en3frame);
        attackstep = attackstep + 1;
    } else if (attackstep == 10) {
        forms::settleAfter(
            [this] {
                ApplyHit(2, enmax[3], enmin[3], 1, false);
                en3.loadFromFile(pic("an/alh6.bmp"));
            },
            [this] {
                cshoot.setInterval(0);
                attacks = attacks - 1;
                if (attacks == 0)
                    returnTurn();
                else
                    attackstep = 4;
            });
    }
}

void Tbatform::returnTurn()
{
    e3activate.setInterval(0);
    for (Image* control : {&endturn, &gup, &gdown, &gleft, &gright, &en1})
        control->setEnabled(true);
    ap = 10;
    tpl.setCaption("10");
    playerturn = true;
}

} // namespace battle
