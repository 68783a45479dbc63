#include "art/run_time_pictures.h"

#include <functional>

#include "art/beasts.h"
#include "art/effects.h"
#include "art/palette.h"
#include "art/plates.h"
#include "art/soldier.h"

namespace art {

namespace {

QImage facingLeft(Sprite s)
{
    s.mirror();
    return s.onBackground(keyColour);
}

QImage facingRight(const Sprite& s) { return s.onBackground(keyColour); }

Sprite plasmaShot(bool firing)
{
    SideFigure f = soldierSide({Carry::PlasmaGun, legs::standing, true, 46});
    if (firing)
        plasmaBolt(f.sprite, f.muzzle);
    else
        plasmaGlow(f.sprite, f.muzzle);
    return std::move(f.sprite);
}

// Facing left the frame shares the stand picture's top-left corner and cannot
// reach past it, so the shot is drawn in the stand picture's width with the
// gun drawn back until the muzzle, its glow and a short bolt fit in front.
Sprite plasmaShotInStandWidth(bool firing)
{
    SideFigure f = soldierSide({Carry::PlasmaGun, legs::standing, true, 28, 7});
    if (firing)
        plasmaBoltShort(f.sprite, f.muzzle);
    else
        plasmaGlow(f.sprite, f.muzzle);
    return std::move(f.sprite);
}

Sprite minigunBurst(int frame)
{
    SideFigure f = soldierSide({Carry::Minigun, legs::standing, false, 50});
    muzzleFlash(f.sprite, f.muzzle, frame);
    spentCasings(f.sprite, f.muzzle + QPoint(-16, 4), frame);
    return std::move(f.sprite);
}

Sprite walking(const Legs& l) { return soldierSide({Carry::PlasmaGun, l, false, 28}).sprite; }

} // namespace

void writeRunTimePictures(Output& out)
{
    const Sprite standGun = soldierSide({}).sprite;
    const Sprite standMini = soldierSide({Carry::Minigun, legs::standing, false, 31}).sprite;
    out.bmp("pics/staygun.bmp", facingRight(standGun));
    out.bmp("pics/staygunl.bmp", facingLeft(standGun));
    out.bmp("pics/staymini.bmp", facingRight(standMini));
    out.bmp("pics/stayminil.bmp", facingLeft(standMini));
    out.bmp("pics/dead.bmp", facingRight(fallenSoldier()));

    out.bmp("pics/an/go1p.bmp", facingRight(walking(legs::nearAhead)));
    out.bmp("pics/an/go2p.bmp", facingRight(walking(legs::farAhead)));
    out.bmp("pics/an/go1l.bmp", facingLeft(walking(legs::nearAhead)));
    out.bmp("pics/an/go2l.bmp", facingLeft(walking(legs::farAhead)));
    out.bmp("pics/an/go3l.bmp", facingLeft(walking(legs::passing)));
    out.bmp("pics/an/go1v.bmp", facingRight(soldierBack(0)));
    out.bmp("pics/an/go2v.bmp", facingRight(soldierBack(1)));
    out.bmp("pics/an/go1n.bmp", facingRight(soldierFront(0)));
    out.bmp("pics/an/go2n.bmp", facingRight(soldierFront(1)));

    out.bmp("pics/an/gs1p.bmp", facingRight(plasmaShot(false)));
    out.bmp("pics/an/gs2p.bmp", facingRight(plasmaShot(true)));
    out.bmp("pics/an/gs1l.bmp", facingLeft(plasmaShotInStandWidth(false)));
    out.bmp("pics/an/gs2l.bmp", facingLeft(plasmaShotInStandWidth(true)));
    out.bmp("pics/an/ms1p.bmp", facingRight(minigunBurst(0)));
    out.bmp("pics/an/ms2p.bmp", facingRight(minigunBurst(1)));

    for (int frame = 1; frame <= 6; ++frame)
        out.bmp(QStringLiteral("pics/an/dch%1.bmp").arg(frame), facingRight(clawBeast(frame)));
    for (int frame = 1; frame <= 6; ++frame)
        out.bmp(QStringLiteral("pics/an/alh%1.bmp").arg(frame), facingRight(lizard(frame)));

    // The end-turn plate lives with the run-time pictures too, in both looks.
    out.gif("pics/turnon.gif", endTurnPlate(true), keyColour);
    out.gif("pics/turnoff.gif", endTurnPlate(false), keyColour);
}

} // namespace art
