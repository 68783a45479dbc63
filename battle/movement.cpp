// The player's walk: a step of 12 pixels for one action point, asked for by
// the direction cross or an arrow key and played out in three timer ticks.
#include "battle/movement.h"

#include "battle/battle_screen.h"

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

Timer& walkTimer(BattleScreen& screen, Direction direction)
{
    switch (direction) {
    case Direction::Up: return screen.walkUpTimer;
    case Direction::Down: return screen.walkDownTimer;
    case Direction::Right: return screen.walkRightTimer;
    case Direction::Left: return screen.walkLeftTimer;
    }
    return screen.walkUpTimer;
}

// The step is taken only inside the field: tested when it is asked for, it
// then always makes its full 12 pixels.
bool mayStep(const BattleScreen& screen, Direction direction)
{
    const Image& frame = screen.playerFrame;
    switch (direction) {
    case Direction::Up: return frame.top() > 0;
    case Direction::Down: return frame.top() < 376;
    case Direction::Right: return frame.left() < 672;
    case Direction::Left: return frame.left() > 0;
    }
    return false;
}

void startStep(BattleScreen& screen, Direction direction)
{
    screen.actionPoints = screen.actionPoints - 1;
    screen.showActionPoints();
    walkTimer(screen, direction).setInterval(screen.speed + 50);
    screen.stepFrame = 1;
}

// Why a step cannot start now, if it cannot: one rule for the cross and the keys.
std::optional<Refusal> stepRefusal(const BattleScreen& screen, Direction direction)
{
    if (const auto refused = screen.actionRefusal())
        return refused;
    if (!mayStep(screen, direction))
        return Refusal::EdgeOfField;
    if (screen.actionPoints <= 0)
        return Refusal::NoPointsForStep;
    return std::nullopt;
}

} // namespace

bool BattleScreen::step(Direction direction)
{
    if (const auto refused = stepRefusal(*this, direction)) {
        refuse(*refused);
        return false;
    }
    startStep(*this, direction);
    return true;
}

void onFormKeyDown(BattleScreen& screen, int key, unsigned shift)
{
    const Walk* walk = nullptr;
    for (const Walk& w : walks)
        if (w.key == key)
            walk = &w;
    if (!walk) {
        screen.onActionKey(key, shift);
        return;
    }
    // one step per press: the key's auto-repeat is refused until it is released;
    // a refused press takes nothing, and its repeats are not told again
    if (screen.keysTaken.contains(key))
        return;
    if (screen.keysRefused.contains(key) && stepRefusal(screen, walk->direction))
        return; // told at its first press
    if (screen.step(walk->direction))
        screen.keysTaken.insert(key);
    else
        screen.keysRefused.insert(key);
}

void onFormKeyUp(BattleScreen& screen, int key)
{
    screen.keysTaken.erase(key);
    screen.keysRefused.erase(key);
}

// Two moves of 6 pixels with the walking pictures, then the figure stands:
// after a step up or down with the picture it had (kept in savedPicture),
// after a step sideways with the stand picture of its new facing.
void onWalkTimer(BattleScreen& screen, Direction direction)
{
    const Walk& walk = walkTo(direction);
    Timer& timer = walkTimer(screen, direction);
    if (screen.battleOver()) {
        timer.setInterval(0);
        return;
    }
    const bool sideways = walk.dx != 0;
    switch (screen.stepFrame) {
    case 1:
    case 2:
        if (screen.stepFrame == 1 && !sideways)
            screen.savedPicture.assign(screen.player);
        screen.loadPicture(screen.player, screen.pic(walk.frames[screen.stepFrame - 1]));
        if (screen.stepFrame == 1)
            screen.tell(event::StepTaken{Figure::Player, direction});
        if (sideways)
            screen.playerFrame.setLeft(screen.playerFrame.left() + walk.dx);
        else
            screen.playerFrame.setTop(screen.playerFrame.top() + walk.dy);
        screen.stepFrame = screen.stepFrame + 1;
        break;
    case 3:
        if (sideways) {
            screen.facing = walk.dx > 0 ? Facing::Right : Facing::Left;
            screen.loadPicture(screen.player, screen.pic(screen.standPicture()));
        } else {
            screen.player.assign(screen.savedPicture);
        }
        timer.setInterval(0);
        break;
    }
    // the figure follows its frame along the step's way only
    if (sideways)
        screen.player.setLeft(screen.playerFrame.left());
    else
        screen.player.setTop(screen.playerFrame.top());
    if (!timer.running())
        screen.tell(event::ActionEnded{});
}

} // namespace battle
