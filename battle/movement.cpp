// The player's walk: a step of 12 pixels for one action point, asked for by
// the direction cross or an arrow key and played out in three timer ticks.
#include "battle/battle_screen.h"

#include "forms/convert.h"

namespace battle {

namespace {

// A step in one direction: its key, each of its two moves and their pictures.
struct Walk {
    Direction direction;
    int key;
    int dx, dy;
    const char* frames[2];
};

constexpr Walk walks[] = {
    {Direction::Up, VK_UP, 0, -6, {"an/go1v.bmp", "an/go2v.bmp"}},
    {Direction::Down, VK_DOWN, 0, 6, {"an/go1n.bmp", "an/go2n.bmp"}},
    {Direction::Right, VK_RIGHT, 6, 0, {"an/go1p.bmp", "an/go2p.bmp"}},
    {Direction::Left, VK_LEFT, -6, 0, {"an/go1l.bmp", "an/go2l.bmp"}},
};

const Walk& walkTo(Direction direction)
{
    for (const Walk& walk : walks)
        if (walk.direction == direction)
            return walk;
    return walks[0];
}

} // namespace

Timer& BattleScreen::walkTimer(Direction direction)
{
    switch (direction) {
    case Direction::Up: return walkUpTimer;
    case Direction::Down: return walkDownTimer;
    case Direction::Right: return walkRightTimer;
    case Direction::Left: return walkLeftTimer;
    }
    return walkUpTimer;
}

// The step is taken only inside the field: tested when it is asked for, it
// then always makes its full 12 pixels.
bool BattleScreen::mayStep(Direction direction) const
{
    switch (direction) {
    case Direction::Up: return playerFrame.top() > 0;
    case Direction::Down: return playerFrame.top() < 376;
    case Direction::Right: return playerFrame.left() < 672;
    case Direction::Left: return playerFrame.left() > 0;
    }
    return false;
}

void BattleScreen::startStep(Direction direction)
{
    actionPoints = actionPoints - 1;
    showActionPoints();
    walkTimer(direction).setInterval(speed + 50);
    stepFrame = 1;
}

std::optional<Refusal> BattleScreen::stepRefusal(Direction direction) const
{
    if (const auto refused = actionRefusal())
        return refused;
    if (!mayStep(direction))
        return Refusal::EdgeOfField;
    if (actionPoints <= 0)
        return Refusal::NoPointsForStep;
    return std::nullopt;
}

bool BattleScreen::step(Direction direction)
{
    if (const auto refused = stepRefusal(direction)) {
        refuse(*refused);
        return false;
    }
    startStep(direction);
    return true;
}

void BattleScreen::onFormKeyDown(int key, unsigned shift)
{
    const Walk* walk = nullptr;
    for (const Walk& w : walks)
        if (w.key == key)
            walk = &w;
    if (!walk) {
        onActionKey(key, shift);
        return;
    }
    // one step per press: the key's auto-repeat is refused until it is released;
    // a refused press takes nothing, and its repeats are not told again
    if (keysTaken.contains(key))
        return;
    if (keysRefused.contains(key) && stepRefusal(walk->direction))
        return; // told at its first press
    if (step(walk->direction))
        keysTaken.insert(key);
    else
        keysRefused.insert(key);
}

void BattleScreen::onFormKeyUp(int key, unsigned /*shift*/)
{
    keysTaken.erase(key);
    keysRefused.erase(key);
}

// Two moves of 6 pixels with the walking pictures, then the figure stands:
// after a step up or down with the picture it had (kept in savedPicture),
// after a step sideways with the stand picture of its new facing.
void BattleScreen::onWalkTimer(Direction direction)
{
    const Walk& walk = walkTo(direction);
    Timer& timer = walkTimer(direction);
    if (battleOver()) {
        timer.setInterval(0);
        return;
    }
    const bool sideways = walk.dx != 0;
    switch (stepFrame) {
    case 1:
    case 2:
        if (stepFrame == 1 && !sideways)
            savedPicture.assign(player);
        loadPicture(player, pic(walk.frames[stepFrame - 1]));
        if (stepFrame == 1)
            tell(event::StepTaken{Figure::Player, direction});
        if (sideways)
            playerFrame.setLeft(playerFrame.left() + walk.dx);
        else
            playerFrame.setTop(playerFrame.top() + walk.dy);
        stepFrame = stepFrame + 1;
        break;
    case 3:
        if (sideways) {
            facing = walk.dx > 0 ? Facing::Right : Facing::Left;
            loadPicture(player, pic(standPicture()));
        } else {
            player.assign(savedPicture);
        }
        timer.setInterval(0);
        break;
    }
    // the figure follows its frame along the step's way only
    if (sideways)
        player.setLeft(playerFrame.left());
    else
        player.setTop(playerFrame.top());
    if (!timer.running())
        tell(event::ActionEnded{});
}

} // namespace battle
