// The player's shot at Mudokop: a click on him (cost and range checked) or
// on the player's own figure (cost only), the frames, then the hit.
#include "battle/tbatform.h"

#include "forms/convert.h"

namespace battle {

using forms::strToInt;

// The cost is read back from its label each time, as the label is where it lives.
void Tbatform::payShot()
{
    ap = ap - strToInt(tpcost.caption());
    tpl.setCaption(forms::intToStr(ap));
}

void Tbatform::en1Click()
{
    if (strToInt(tpcost.caption()) > ap)
        return;
    if (strToInt(disl.caption()) > wrange)
        return;
    anim = 1;
    cshoot.setInterval(speed + 25);
    payShot();
}

void Tbatform::charClick()
{
    if (strToInt(tpcost.caption()) > ap)
        return;
    anim = 1;
    cshoot.setInterval(125);
    payShot();
}

void Tbatform::cshootTimer()
{
    // the plasma gun's later frames come slower; the first tick restarts the countdown
    if (weapon == 1)
        cshoot.setInterval(speed + 75);
    switch (anim) {
    case 1:
        char_.loadFromFile(shotpic1);
        anim = 2;
        break;
    case 2:
        char_.loadFromFile(shotpic2);
        anim = 3;
        break;
    case 3:
        char_.loadFromFile(shotpic1);
        anim = 5;
        break;
    case 4: // left by Mudokop's walk, which shares the counter
        char_.loadFromFile(shotpic2);
        anim = 5;
        break;
    case 5:
        char_.loadFromFile(shotpic1);
        anim = weapon == 1 ? 7 : 6;
        break;
    case 6:
        char_.loadFromFile(shotpic2);
        anim = 7;
        break;
    case 7:
        // the shot is paid once and hits once: the timer stops whatever fails after the hit
        forms::settleAfter(
            [this] {
                ApplyHit(1, wmax, wmin, rounds, burst);
                conditionLadder("Мёртв");
                char_.loadFromFile(standright);
            },
            [this] { cshoot.setInterval(0); });
        break;
    default:
        break;
    }
}

} // namespace battle
