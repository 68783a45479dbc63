// One hit on one actor: the damage roll, the report, the cry under the hit
// figure, and for the player or Mudokop the fall and the end of the game.
#include "battle/tbatform.h"

#include "forms/convert.h"

namespace battle {

namespace {
const char* const cries[4] = {"Варфкхр-р-р-р!!", "А-а-а-р-р-гх-х!!", "Это больно...", "Я до тебя ещё доберусь!!!"};
}

void Tbatform::showCry()
{
    oht.setInterval(3600);
    random.randomize();
    oh.setCaption(cries[random.below(4)]);
}

void Tbatform::fall(Image& figure)
{
    figure.setLeft(figure.left() - 24);
    figure.setTop(figure.top() + 24);
    // the countdown starts even when the fallen figure's picture cannot be read
    forms::settleAfter([&] { figure.loadFromFile(pic("dead.bmp")); }, [this] { endgame.setInterval(3000); });
}

void Tbatform::ApplyHit(std::int32_t target, std::int32_t maxdmg, std::int32_t mindmg, std::int32_t firedRounds,
                        bool asBurst)
{
    using forms::intToStr;
    random.randomize();
    if (target == 0) {
        const std::int32_t damage = mindmg + random.below(maxdmg - mindmg);
        hp = hp - damage;
        if (hp > 0) {
            info.setCaption("Вы ранены на" + intToStr(damage) + "жизней. Слегка заляпанные плазмой вы выдерживаете...");
            oh.setLeft(chframe.left());
            oh.setTop(char_.top() + char_.height());
            hpl.setCaption(intToStr(hp));
            showCry();
        } else {
            fall(char_);
        }
    } else if (target == 1) {
        std::int32_t damage;
        if (asBurst) {
            const std::int32_t hits = random.below(firedRounds);
            damage = hits * (mindmg + random.below(maxdmg - mindmg));
        } else {
            damage = mindmg + random.below(maxdmg - mindmg);
        }
        enhp[1] = enhp[1] - damage;
        oh.setLeft(en1frame.left());
        oh.setTop(en1.top() + en1.height());
        info.setCaption("Mudokop ранен на " + intToStr(damage) + " жизней.Mudokop похоже совсем плох...");
        if (enhp[1] > 0)
            showCry();
        else
            fall(en1);
    } else if (target == 2 || target == 3) {
        Image& frame = target == 2 ? en2frame : en3frame;
        Image& figure = target == 2 ? en2 : en3;
        enhp[target] = enhp[target] - random.below(maxdmg - mindmg) - mindmg;
        oh.setLeft(frame.left());
        oh.setTop(figure.top() + figure.height());
        hpl.setCaption(intToStr(hp));
        showCry();
    }
}

void Tbatform::ohtTimer()
{
    oh.setCaption("");
    oht.setInterval(0);
}

} // namespace battle
