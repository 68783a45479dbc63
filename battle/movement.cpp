// The player's walk: a step of 12 pixels for one action point, asked for by
// the direction cross or an arrow key and played out in three timer ticks.
#include "battle/battle_screen.h"

#include "forms/convert.h"

namespace battle {

bool BattleScreen::mayStep(Way way) const
{
    switch (way) {
    case Way::Up: return playerFrame.top() > 0;
    case Way::Down: return playerFrame.top() < 376;
    case Way::Right: return playerFrame.left() < 672;
    case Way::Left: return playerFrame.left() > 0;
    }
    return false;
}

void BattleScreen::startStep(Timer& walkTimer)
{
    actionPoints = actionPoints - 1;
    actionPointsLabel.setCaption(forms::intToStr(actionPoints));
    walkTimer.setInterval(speed + 50);
    animationStep = 1;
}

void BattleScreen::onArrowUpClick()
{
    if (playerMayAct() && mayStep(Way::Up) && actionPoints > 0)
        startStep(walkUpTimer);
}

void BattleScreen::onArrowDownClick()
{
    if (playerMayAct() && mayStep(Way::Down) && actionPoints > 0)
        startStep(walkDownTimer);
}

void BattleScreen::onArrowRightClick()
{
    if (playerMayAct() && mayStep(Way::Right) && actionPoints > 0)
        startStep(walkRightTimer);
}

void BattleScreen::onArrowLeftClick()
{
    if (playerMayAct() && mayStep(Way::Left) && actionPoints > 0)
        startStep(walkLeftTimer);
}

void BattleScreen::onFormKeyDown(int key, unsigned shift)
{
    Way way;
    Timer* walkTimer;
    switch (key) {
    case VK_LEFT: way = Way::Left; walkTimer = &walkLeftTimer; break;
    case VK_UP: way = Way::Up; walkTimer = &walkUpTimer; break;
    case VK_RIGHT: way = Way::Right; walkTimer = &walkRightTimer; break;
    case VK_DOWN: way = Way::Down; walkTimer = &walkDownTimer; break;
    default: onActionKey(key, shift); return;
    }
    // one step per press: the key's auto-repeat is refused until it is released;
    // a refused press takes nothing
    if (keysTaken.contains(key) || !mayStep(way) || actionPoints <= 0 || !playersTurn || !playerMayAct())
        return;
    keysTaken.insert(key);
    startStep(*walkTimer);
}

void BattleScreen::onFormKeyUp(int key, unsigned /*shift*/) { keysTaken.erase(key); }

// A step up or down keeps the figure's picture in savedPicture and shows it again at the end.
void BattleScreen::walkTickVertical(Timer& walkTimer, int dy, const char* picture1, const char* picture2)
{
    if (battleOver()) {
        walkTimer.setInterval(0);
        return;
    }
    switch (animationStep) {
    case 1:
        savedPicture.assign(player);
        loadPicture(player, pic(picture1));
        form.cue(forms::Sound::Step);
        playerFrame.setTop(playerFrame.top() + dy);
        animationStep = 2;
        break;
    case 2:
        loadPicture(player, pic(picture2));
        playerFrame.setTop(playerFrame.top() + dy);
        animationStep = 3;
        break;
    case 3:
        player.assign(savedPicture);
        walkTimer.setInterval(0);
        break;
    default: // another animation owns the counter: wait
        break;
    }
    player.setTop(playerFrame.top());
}

// A step sideways ends with the stand picture of the new facing.
void BattleScreen::walkTickHorizontal(Timer& walkTimer, int dx, const char* picture1, const char* picture2)
{
    if (battleOver()) {
        walkTimer.setInterval(0);
        return;
    }
    switch (animationStep) {
    case 1:
        loadPicture(player, pic(picture1));
        form.cue(forms::Sound::Step);
        playerFrame.setLeft(playerFrame.left() + dx);
        animationStep = 2;
        break;
    case 2:
        loadPicture(player, pic(picture2));
        playerFrame.setLeft(playerFrame.left() + dx);
        animationStep = 3;
        break;
    case 3:
        loadPicture(player, dx > 0 ? standRight : standLeft);
        walkTimer.setInterval(0);
        facing = dx > 0 ? 1 : 2;
        break;
    default:
        break;
    }
    player.setLeft(playerFrame.left());
}

void BattleScreen::onWalkUpTimer() { walkTickVertical(walkUpTimer, -6, "an/go1v.bmp", "an/go2v.bmp"); }
void BattleScreen::onWalkDownTimer() { walkTickVertical(walkDownTimer, 6, "an/go1n.bmp", "an/go2n.bmp"); }
void BattleScreen::onWalkRightTimer() { walkTickHorizontal(walkRightTimer, 6, "an/go1p.bmp", "an/go2p.bmp"); }
void BattleScreen::onWalkLeftTimer() { walkTickHorizontal(walkLeftTimer, -6, "an/go1l.bmp", "an/go2l.bmp"); }

} // namespace battle
