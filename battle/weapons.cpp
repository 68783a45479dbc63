// Weapon choice: the plasma gun (plain or aimed shot) or the minigun.
#include "battle/tbatform.h"

namespace battle {

// What taking a weapon in hand sets, in the order it is set.
struct Weapon {
    std::int32_t number;
    const char* caption;
    const char* cost;
    int costLeft; // the cost stands on the weapon's picture
    std::string Tbatform::*standRight;
    std::string Tbatform::*standLeft;
    const char* shot1;
    const char* shot2;
    std::int32_t range, least, bound, rounds;
    bool burst;
};

static const Weapon plasmaGun{1, "Плазменная пушка:выстрел", "5", 353, &Tbatform::plasmaright, &Tbatform::plasmaleft,
                       "an/gs1p.bmp", "an/gs2p.bmp", 35, 35, 70, 1, false};
static const Weapon minigun{2, "Минипушка Авенжер:очередь", "6", 385, &Tbatform::miniright, &Tbatform::minileft,
                     "an/ms1p.bmp", "an/ms2p.bmp", 25, 7, 11, 40, true};

void Tbatform::takeWeapon(const Weapon& w)
{
    weapon = w.number;
    firemode = 1;
    vtype.setCaption(w.caption);
    tpcost.setCaption(w.cost);
    tpcost.setLeft(w.costLeft);
    // a failed load leaves the rest as it was: caption and cost are already the new weapon's
    if (facing == 1)
        char_.loadFromFile(this->*w.standRight);
    else if (facing == 2)
        char_.loadFromFile(this->*w.standLeft);
    standright = this->*w.standRight;
    standleft = this->*w.standLeft;
    shotpic1 = pic(w.shot1);
    shotpic2 = pic(w.shot2);
    wrange = w.range;
    wmin = w.least;
    wmax = w.bound;
    rounds = w.rounds;
    burst = w.burst;
}

void Tbatform::Image3Click()
{
    if (weapon != 1) {
        takeWeapon(plasmaGun);
        return;
    }
    // the plasma gun in hand: switch between plain and aimed shot
    if (firemode == 1) {
        firemode = 2;
        vtype.setCaption("Плазменная пушка:Приц. выстрел");
        tpcost.setCaption("6");
    } else if (firemode == 2) {
        firemode = 1;
        vtype.setCaption("Плазменная пушка:выстрел");
        tpcost.setCaption("5");
    }
}

void Tbatform::Image2Click()
{
    if (weapon == 1)
        takeWeapon(minigun);
}

} // namespace battle
