// Keyboard play: each key against the click it stands for, in the same
// situations, gives the same battle; held keys repeat nothing.
#include <functional>
#include <utility>

#include "harness.h"

using battle::VK_RIGHT;
using battle::VK_UP;
using test::Battle;

namespace {

struct Situation {
    const char* name;
    std::function<void(Battle&)> reach;
};

void mudokopTenStepsAway(Battle& b)
{
    b.placeMudokop(b.screen.playerFrame.left() + 12 * 10, b.screen.playerFrame.top());
}

const Situation situations[] = {
    {"the start, Mudokop out of range", [](Battle&) {}},
    {"Mudokop in range", mudokopTenStepsAway},
    {"Mudokop in range, the minigun in hand",
     [](Battle& b) {
         mudokopTenStepsAway(b);
         b.click(b.screen.minigunIcon);
     }},
    {"Mudokop in range, the aimed mode",
     [](Battle& b) {
         mudokopTenStepsAway(b);
         b.click(b.screen.plasmaGunIcon);
     }},
    {"Mudokop moved into range since the readout",
     [](Battle& b) {
         b.hover(b.screen.mudokop);
         mudokopTenStepsAway(b);
     }},
    {"too few action points",
     [](Battle& b) {
         mudokopTenStepsAway(b);
         for (int step = 0; step < 6; ++step) {
             b.click(b.screen.arrowDown);
             b.runUntilIdle();
         }
     }},
    {"mid-walk",
     [](Battle& b) {
         mudokopTenStepsAway(b);
         b.click(b.screen.arrowDown);
         b.advance(60);
     }},
    {"mid-shot",
     [](Battle& b) {
         mudokopTenStepsAway(b);
         b.click(b.screen.player);
         b.advance(130);
     }},
    {"the enemies' turn",
     [](Battle& b) {
         b.click(b.screen.endTurn);
         b.advance(400);
     }},
    {"after Mudokop's fall",
     [](Battle& b) {
         mudokopTenStepsAway(b);
         b.screen.enemy.hitPoints = 1;
         b.click(b.screen.mudokop);
         b.runUntilIdle(1000);
     }},
};

struct KeyAndClick {
    int key;
    const char* element;
};

// What the help promises, written here again on purpose: the game's own table must agree.
const KeyAndClick keys[] = {{'1', "plasmaGunIcon"}, {'2', "minigunIcon"}, {' ', "mudokop"},
                            {'F', "mudokop"},       {13, "endTurn"},      {'E', "endTurn"}};

// A click on the element's middle, wherever it goes: a disabled element
// lets it through to what lies below.
void clickWhereItLies(Battle& b, const forms::Element& element)
{
    if (element.enabled()) {
        b.click(element);
        return;
    }
    const forms::Rect r = element.screenBounds();
    b.clickAt(r.left + r.width / 2, r.top + r.height / 2);
}

// Everything but the form's pointer memory, which only a pointer changes.
void expectSameBattle(const battle::ScreenState& byKey, const battle::ScreenState& byClick)
{
    EXPECT_TRUE(byKey.values == byClick.values);
    EXPECT_EQ(byKey.timerIntervals, byClick.timerIntervals);
    EXPECT_EQ(byKey.seed, byClick.seed);
    ASSERT_EQ(byKey.elements.size(), byClick.elements.size());
    for (std::size_t i = 0; i < byKey.elements.size(); ++i)
        EXPECT_TRUE(byKey.elements[i] == byClick.elements[i]) << "element " << i << " in creation order";
}

TEST(KeyboardPlay, EachKeyDoesWhatItsClickDoesInEverySituation)
{
    for (const Situation& situation : situations)
        for (const KeyAndClick& k : keys) {
            SCOPED_TRACE(std::string(situation.name) + ", key " + std::to_string(k.key) + " for " + k.element);
            Battle byKey, byClick;
            situation.reach(byKey);
            situation.reach(byClick);
            ASSERT_TRUE(byKey.screen.state() == byClick.screen.state());

            byKey.key(k.key);
            byKey.release(k.key);
            clickWhereItLies(byClick, *byClick.screen.form.find(k.element));
            expectSameBattle(byKey.screen.state(), byClick.screen.state());
            // and what follows from it
            byKey.advance(3000);
            byClick.advance(3000);
            expectSameBattle(byKey.screen.state(), byClick.screen.state());
            EXPECT_TRUE(byKey.report.messages.empty());
        }
}

TEST(KeyboardPlay, TheGamesKeyTableIsTheOneTested)
{
    Battle b;
    ASSERT_EQ(battle::keyClicks.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(battle::keyClicks[i].key, keys[i].key) << i;
        EXPECT_EQ(b.screen.clickedBy(battle::keyClicks[i].move).name(), keys[i].element) << i;
    }
}

// A held key's auto-repeat presses do nothing; a new press after a release does.
TEST(KeyboardPlay, OneActionPerPress)
{
    Battle b;
    auto& t = b.screen;
    b.key('1');
    b.key('1');
    b.key('1');
    EXPECT_EQ(t.weaponModeLabel.caption(), "Плазменная пушка:Приц. выстрел");
    b.release('1');
    b.key('1');
    EXPECT_EQ(t.weaponModeLabel.caption(), "Плазменная пушка:выстрел");
    b.release('1');

    mudokopTenStepsAway(b);
    b.key(' ');
    b.runUntilIdle();
    b.key(' '); // still held after the shot: no second shot
    b.runUntilIdle();
    EXPECT_EQ(t.actionPoints, 5);
    b.release(' ');
    b.key('F');
    b.release('F');
    EXPECT_EQ(t.actionPoints, 0);
}

// Ctrl or Alt with a key is another key: Ctrl+E ends no turn, Alt+F fires nothing.
TEST(KeyboardPlay, WithCtrlOrAltTheKeysDoNothing)
{
    for (const unsigned shift : {unsigned(forms::CtrlKey), unsigned(forms::AltKey)})
        for (const KeyAndClick& k : keys) {
            Battle b;
            mudokopTenStepsAway(b);
            const battle::ScreenState before = b.screen.state();
            b.key(k.key, shift);
            b.release(k.key);
            b.advance(1000);
            EXPECT_TRUE(b.screen.state() == before) << k.key << " with " << shift;
        }
}

// What a key held down and another pressed meanwhile give, against the clicks
// they stand for at the same moments: the second press acts at once, under the
// rules of its click (refused while a step or a shot runs); the release of one
// key frees no other, so the held key's auto-repeat after it does nothing.
struct HeldAndPressed {
    const char* name;
    int held;
    std::int64_t pressedAfter; // ms after the held key went down
    int pressed;
};
const HeldAndPressed heldAndPressed[] = {
    {"1 held, Space 70 ms later: the aimed shot", '1', 70, ' '},
    {"2 held, F: the burst", '2', 70, 'F'},
    {"1 held, Return", '1', 70, 13},
    {"1 held, then a step right", '1', 100, VK_RIGHT},
    {"Right held past its step, Up", VK_RIGHT, 500, VK_UP},
    {"Right held, Up mid-step: refused", VK_RIGHT, 100, VK_UP},
    {"Right held, Space mid-step: refused", VK_RIGHT, 100, ' '},
    {"Space held, 2 mid-shot: refused", ' ', 300, '2'},
    {"Space held past the hit, E", ' ', 1000, 'E'},
};

// The element a key clicks: keyClicks, and the arrows' steps.
const forms::Element& clickedBy(Battle& b, int key)
{
    switch (key) {
    case VK_RIGHT: return b.screen.arrowRight;
    case VK_UP: return b.screen.arrowUp;
    default: break;
    }
    for (const battle::KeyClick& k : battle::keyClicks)
        if (k.key == key)
            return b.screen.clickedBy(k.move);
    ADD_FAILURE() << "no element for key " << key;
    return b.screen.endTurn;
}

TEST(KeyboardPlay, AnotherKeysPressActsAtOnceAndFreesNoOther)
{
    for (const HeldAndPressed& c : heldAndPressed) {
        SCOPED_TRACE(c.name);
        Battle byKey, byClick;
        for (Battle* b : {&byKey, &byClick}) {
            b->placePlayer(120, 168);
            b->placeMudokopSteps(10);
        }
        byKey.key(c.held);
        clickWhereItLies(byClick, clickedBy(byClick, c.held));
        byKey.advance(c.pressedAfter);
        byClick.advance(c.pressedAfter);
        byKey.key(c.pressed);
        clickWhereItLies(byClick, clickedBy(byClick, c.pressed));
        // the two values a click has none of
        const auto keysTaken = std::exchange(byKey.screen.keysTaken, {});
        const auto keysRefused = std::exchange(byKey.screen.keysRefused, {});
        expectSameBattle(byKey.screen.state(), byClick.screen.state());
        byKey.screen.keysTaken = keysTaken;
        byKey.screen.keysRefused = keysRefused;

        // the pressed key let go once whatever it started is over; the held
        // one repeats, and goes up last
        byKey.advance(1500);
        byClick.advance(1500);
        byKey.release(c.pressed);
        byKey.key(c.held);
        byKey.advance(1500);
        byClick.advance(1500);
        byKey.key(c.held);
        byKey.release(c.held);
        expectSameBattle(byKey.screen.state(), byClick.screen.state());
        EXPECT_TRUE(byKey.report.messages.empty());
    }
}

} // namespace

// The moves check their own preconditions, whoever calls them: in the enemies'
// turn each of the player's is refused as the enemies' turn and changes
// nothing, though no disabled control stands in its way.
TEST(Moves, EachMoveRefusesItselfInTheEnemiesTurn)
{
    const struct {
        const char* name;
        std::function<void(battle::BattleScreen&)> move;
    } moves[] = {
        {"a step", [](battle::BattleScreen& t) { t.step(battle::Direction::Right); }},
        {"a shot at Mudokop", [](battle::BattleScreen& t) { t.fireAtMudokop(); }},
        {"the own figure's shot", [](battle::BattleScreen& t) { t.fireFromOwnFigure(); }},
        {"the end of the turn", [](battle::BattleScreen& t) { t.endPlayersTurn(); }},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        Battle b;
        auto& t = b.screen;
        mudokopTenStepsAway(b);
        b.hover(t.mudokop);
        b.click(t.endTurn);
        ASSERT_FALSE(t.playersTurn);
        b.refused.clear();
        const battle::BattleValues before = t.values();
        m.move(t);
        EXPECT_EQ(b.refused, std::vector<battle::Refusal>{battle::Refusal::EnemiesTurn});
        EXPECT_EQ(t.values(), before);
        EXPECT_FALSE(t.shotTimer.running());
    }
}
