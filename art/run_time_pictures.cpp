#include "art/run_time_pictures.h"

#include <functional>

#include "art/beasts.h"
#include "art/effects.h"
#include "art/inscriptions.h"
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

// Room past the stand picture's width for what leaves the muzzle, with a
// see-through column at the edge.
constexpr int shotWidth = 54;

// Facing left a frame shares the stand picture's corner and can only grow
// behind the back, so the stand picture's width leaves room in front of the
// raised muzzle for the charging glow and the bolt's head.
Sprite plasmaShot(bool firing, int width)
{
    SideFigure f = soldierSide({Carry::PlasmaGun, legs::standing, true, width});
    if (!firing)
        plasmaGlow(f.sprite, f.muzzle);
    else if (width > soldierWidth)
        plasmaBolt(f.sprite, f.muzzle);
    else
        plasmaBoltShort(f.sprite, f.muzzle);
    return std::move(f.sprite);
}

Sprite minigunBurst(int frame)
{
    SideFigure f = soldierSide({Carry::Minigun, legs::standing, false, shotWidth});
    muzzleFlash(f.sprite, f.muzzle, frame);
    spentCasings(f.sprite, f.muzzle + QPoint(-16, 4), frame);
    return std::move(f.sprite);
}

// The body sinks a pixel while both feet are down and wide apart.
Sprite walking(const Legs& l, int bob) { return soldierSide({Carry::PlasmaGun, l, false, soldierWidth, bob}).sprite; }

} // namespace

void writeRunTimePictures(Output& out)
{
    const Sprite standGun = soldierSide({}).sprite;
    const Sprite standMini = soldierSide({Carry::Minigun}).sprite;
    out.bmp("pics/staygun.bmp", facingRight(standGun));
    out.bmp("pics/staygunl.bmp", facingLeft(standGun));
    out.bmp("pics/staymini.bmp", facingRight(standMini));
    out.bmp("pics/stayminil.bmp", facingLeft(standMini));
    out.bmp("pics/dead.bmp", facingRight(fallenSoldier()));

    out.bmp("pics/an/go1p.bmp", facingRight(walking(legs::nearAhead, 1)));
    out.bmp("pics/an/go2p.bmp", facingRight(walking(legs::farAhead, 0)));
    out.bmp("pics/an/go1l.bmp", facingLeft(walking(legs::nearAhead, 1)));
    out.bmp("pics/an/go2l.bmp", facingLeft(walking(legs::farAhead, 0)));
    out.bmp("pics/an/go3l.bmp", facingLeft(walking(legs::passing, 0)));
    out.bmp("pics/an/go1v.bmp", facingRight(soldierBack(0)));
    out.bmp("pics/an/go2v.bmp", facingRight(soldierBack(1)));
    out.bmp("pics/an/go1n.bmp", facingRight(soldierFront(0)));
    out.bmp("pics/an/go2n.bmp", facingRight(soldierFront(1)));

    out.bmp("pics/an/gs1p.bmp", facingRight(plasmaShot(false, soldierWidth)));
    out.bmp("pics/an/gs2p.bmp", facingRight(plasmaShot(true, shotWidth)));
    out.bmp("pics/an/gs1l.bmp", facingLeft(plasmaShot(false, soldierWidth)));
    out.bmp("pics/an/gs2l.bmp", facingLeft(plasmaShot(true, soldierWidth)));
    out.bmp("pics/an/ms1p.bmp", facingRight(minigunBurst(0)));
    out.bmp("pics/an/ms2p.bmp", facingRight(minigunBurst(1)));

    for (int frame = 1; frame <= 6; ++frame)
        out.bmp(QStringLiteral("pics/an/dch%1.bmp").arg(frame), facingRight(clawBeast(frame)));
    for (int frame = 1; frame <= 6; ++frame)
        out.bmp(QStringLiteral("pics/an/alh%1.bmp").arg(frame), facingRight(lizard(frame)));

    // The end-turn plate lives with the run-time pictures too, in both looks
    // and in every language.
    for (const Inscriptions& words : inscriptionSets()) {
        out.gif("pics/" + words.folder + "turnon.gif", endTurnPlate(words.endTurn, true), keyColour);
        out.gif("pics/" + words.folder + "turnoff.gif", endTurnPlate(words.endTurn, false), keyColour);
    }
}

} // namespace art
