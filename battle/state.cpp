// The starting state of the battle: the first pictures of the four figures,
// then every value of the player, the weapon and the enemy table.
#include "battle/tbatform.h"

namespace battle {

void Tbatform::FormCreate()
{
    char_.loadFromFile(pic("staygun.bmp"));
    en1.loadFromFile(pic("staygunl.bmp"));
    en2.loadFromFile(pic("an/dch1.bmp"));
    en3.loadFromFile(pic("an/alh6.bmp"));
    firemode = 1;
    weapon = 1;
    miniright = pic("staymini.bmp");
    plasmaright = pic("staygun.bmp");
    minileft = pic("stayminil.bmp");
    plasmaleft = pic("staygunl.bmp");
    standright = plasmaright;
    standleft = plasmaleft;
    ap = 10;
    facing = 1;
    shotpic1 = pic("an/gs1p.bmp");
    shotpic2 = pic("an/gs2p.bmp");
    hp = 150;
    wrange = 35;
    wmin = 35;
    wmax = 70;
    speed = 100;
    playerturn = true;
    keyheld = false;
    enhp[1] = 175;
    enmaxhp[1] = 175;
    enap[1] = 7;
    encost[1] = 5;
    enrange[1] = 35;
    enmin[1] = 35;
    enmax[1] = 70;
    enshotpic1 = pic("an/gs1l.bmp");
    enshotpic2 = pic("an/gs2l.bmp");
}

} // namespace battle
