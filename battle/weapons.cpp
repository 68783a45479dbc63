// Weapon choice: the plasma gun (plain or aimed shot) or the minigun.
#include "battle/tbatform.h"

namespace battle {

void Tbatform::Image3Click()
{
    if (weapon == 1) {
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
        return;
    }
    weapon = 1;
    firemode = 1;
    vtype.setCaption("Плазменная пушка:выстрел");
    tpcost.setCaption("5");
    tpcost.setLeft(353);
    if (facing == 1)
        char_.loadFromFile(plasmaright);
    else if (facing == 2)
        char_.loadFromFile(plasmaleft);
    standright = plasmaright;
    standleft = plasmaleft;
    shotpic1 = pic("an/gs1p.bmp");
    shotpic2 = pic("an/gs2p.bmp");
    wrange = 35;
    wmin = 35;
    wmax = 70;
    rounds = 1;
    burst = false;
}

void Tbatform::Image2Click()
{
    if (weapon != 1)
        return;
    weapon = 2;
    firemode = 1;
    vtype.setCaption("Минипушка Авенжер:очередь");
    tpcost.setCaption("6");
    tpcost.setLeft(385);
    if (facing == 1)
        char_.loadFromFile(miniright);
    else if (facing == 2)
        char_.loadFromFile(minileft);
    standright = miniright;
    standleft = minileft;
    shotpic1 = pic("an/ms1p.bmp");
    shotpic2 = pic("an/ms2p.bmp");
    wrange = 25;
    wmin = 7;
    wmax = 11;
    rounds = 40;
    burst = true;
}

} // namespace battle
