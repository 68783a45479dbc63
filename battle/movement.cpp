// The player's walk: a step of 12 pixels for one action point, asked for by
// the direction cross or an arrow key and played out in three timer ticks.
#include "battle/tbatform.h"

#include "forms/convert.h"

namespace battle {

bool Tbatform::mayStep(Way way) const
{
    switch (way) {
    case Way::Up: return chframe.top() > 0;
    case Way::Down: return chframe.top() < 376;
    case Way::Right: return chframe.left() < 672;
    case Way::Left: return chframe.left() > 0;
    }
    return false;
}

void Tbatform::startStep(Timer& walkTimer)
{
    ap = ap - 1;
    tpl.setCaption(forms::intToStr(ap));
    walkTimer.setInterval(speed + 50);
    anim = 1;
}

void Tbatform::gupClick()
{
    if (mayStep(Way::Up) && ap > 0)
        startStep(cgoup);
}

void Tbatform::gdownClick()
{
    if (mayStep(Way::Down) && ap > 0)
        startStep(cgodown);
}

// gleft is the arrow pointing right (and gright left): the names are swapped on purpose.
void Tbatform::gleftClick()
{
    if (mayStep(Way::Right) && ap > 0)
        startStep(cgoright);
}

void Tbatform::grightClick()
{
    if (mayStep(Way::Left) && ap > 0)
        startStep(cgoleft);
}

void Tbatform::FormKeyDown(int key, unsigned /*shift*/)
{
    Way way;
    Timer* walkTimer;
    switch (key) {
    case VK_LEFT: way = Way::Left; walkTimer = &cgoleft; break;
    case VK_UP: way = Way::Up; walkTimer = &cgoup; break;
    case VK_RIGHT: way = Way::Right; walkTimer = &cgoright; break;
    case VK_DOWN: way = Way::Down; walkTimer = &cgodown; break;
    default: return;
    }
    // one step per press: auto-repeat is refused until some key is released
    if (!mayStep(way) || ap <= 0 || !playerturn || keyheld)
        return;
    keyheld = true;
    startStep(*walkTimer);
}

void Tbatform::FormKeyUp(int /*key*/, unsigned /*shift*/) { keyheld = false; }

// A step up or down keeps the figure's picture in cur and shows it again at the end.
void Tbatform::walkTickVertical(Timer& walkTimer, int dy, const char* picture1, const char* picture2)
{
    switch (anim) {
    case 1:
        cur.assign(char_);
        char_.loadFromFile(pic(picture1));
        chframe.setTop(chframe.top() + dy);
        anim = 2;
        break;
    case 2:
        char_.loadFromFile(pic(picture2));
        chframe.setTop(chframe.top() + dy);
        anim = 3;
        break;
    case 3:
        char_.assign(cur);
        walkTimer.setInterval(0);
        break;
    default: // another animation owns the counter: wait
        break;
    }
    char_.setTop(chframe.top());
}

// A step sideways ends with the stand picture of the new facing.
void Tbatform::walkTickHorizontal(Timer& walkTimer, int dx, const char* picture1, const char* picture2)
{
    switch (anim) {
    case 1:
        char_.loadFromFile(pic(picture1));
        chframe.setLeft(chframe.left() + dx);
        anim = 2;
        break;
    case 2:
        char_.loadFromFile(pic(picture2));
        chframe.setLeft(chframe.left() + dx);
        anim = 3;
        break;
    case 3:
        char_.loadFromFile(dx > 0 ? standright : standleft);
        walkTimer.setInterval(0);
        facing = dx > 0 ? 1 : 2;
        break;
    default:
        break;
    }
    char_.setLeft(chframe.left());
}

void Tbatform::cgoupTimer() { walkTickVertical(cgoup, -6, "an/go1v.bmp", "an/go2v.bmp"); }
void Tbatform::cgodownTimer() { walkTickVertical(cgodown, 6, "an/go1n.bmp", "an/go2n.bmp"); }
void Tbatform::cgorightTimer() { walkTickHorizontal(cgoright, 6, "an/go1p.bmp", "an/go2p.bmp"); }
void Tbatform::cgoleftTimer() { walkTickHorizontal(cgoleft, -6, "an/go1l.bmp", "an/go2l.bmp"); }

} // namespace battle
