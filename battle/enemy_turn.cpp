// Mudokop's turn: the plan from his distance to the player, his walk to the
// left, his attack with its shout, and the hand-over to the duel.
#include "battle/tbatform.h"

#include <algorithm>

#include "forms/convert.h"

namespace battle {

namespace {
const char* const shouts[4] = {"Тебе конец!", "За Тавринь!!!", "Упс...Ошибка...", "Чита дрита...[вздыхает]!"};
}

// The shout above the attacker's frame, drawn without a reseed.
void Tbatform::shout(const Image& frame)
{
    aht.setInterval(3600);
    ah.setLeft(frame.left());
    ah.setTop(frame.top() - 12);
    ah.setCaption(shouts[random.below(4)]);
}

void Tbatform::endturnClick()
{
    playerturn = false;
    for (Image* control : {&endturn, &gup, &gdown, &gleft, &gright, &en1})
        control->setEnabled(false);
    disl.setCaption(forms::intToStr(forms::roundHalfEven(Distance(1, 0))));
    const std::int32_t d = forms::strToInt(disl.caption());
    const std::int32_t shortfall = std::max(d - enrange[1], 0);
    if (shortfall >= enap[1]) {
        walksteps = enap[1];
        attacks = 0;
    } else {
        attacks = (enap[1] - shortfall) / encost[1];
        walksteps = shortfall;
    }
    e1activate.setInterval(speed + 50);
    anim = 1;
    attackstep = 4;
}

void Tbatform::e1activateTimer()
{
    if (walksteps > 0) {
        switch (anim) {
        case 1:
            en1.loadFromFile(pic("an/go1l.bmp"));
            en1frame.setLeft(en1frame.left() - 4);
            anim = 2;
            e1activate.setInterval(speed + 100);
            break;
        case 2:
            en1.loadFromFile(pic("an/go2l.bmp"));
            en1frame.setLeft(en1frame.left() - 4);
            anim = 3;
            e1activate.setInterval(speed + 50);
            break;
        case 3:
            en1.loadFromFile(pic("an/go3l.bmp"));
            en1frame.setLeft(en1frame.left() - 4);
            anim = 4;
            e1activate.setInterval(speed + 50);
            break;
        default:
            // 4 completes the step. Any other value means a shot of the player
            // has taken the shared counter past the walk's cycle; waiting for
            // it would stall the walk for good (only another shot could reset
            // it), so the step counts as done too. Every walk tick thus either
            // moves or finishes a step, and the turn always comes back.
            anim = 1;
            walksteps = walksteps - 1;
            attackstep = 4;
            break;
        }
        en1.setLeft(en1frame.left());
    }
    if (walksteps > 0)
        return;

    en1.loadFromFile(pic("staygunl.bmp"));
    if (attacks == 0) {
        handOverToDuel();
        return;
    }
    switch (attackstep) {
    case 4:
        en1.loadFromFile(enshotpic1);
        shout(en1frame);
        attackstep = 5;
        break;
    case 5:
        en1.loadFromFile(enshotpic2);
        attackstep = 6;
        break;
    case 6:
        en1.loadFromFile(enshotpic2);
        attackstep = 7;
        break;
    case 7:
    case 8:
    case 9:
        en1.loadFromFile(enshotpic1);
        attackstep = attackstep + 1;
        break;
    case 10:
        // the attack hits once: the turn goes on to the duel whatever fails after the hit
        forms::settleAfter(
            [this] {
                ApplyHit(0, enmax[1], enmin[1], 1, false);
                en1.loadFromFile(pic("staygunl.bmp"));
            },
            [this] {
                cshoot.setInterval(0);
                handOverToDuel();
            });
        break;
    default:
        break;
    }
}

void Tbatform::handOverToDuel()
{
    e1activate.setInterval(0);
    attacks = 4;
    e2activate.setInterval(speed + 25);
    attackstep = 4;
}

void Tbatform::ahtTimer()
{
    ah.setCaption("");
    aht.setInterval(0);
}

} // namespace battle
