// The sound cues of the battle: which sound at which millisecond, raised
// with the picture they go with, and none while "Звук" is off.
#include "harness.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

#include "forms/sound.h"
#include "sound/loudest_overlap.h"

using forms::Sound;
using test::Battle;

namespace {

struct Cue {
    std::int64_t at;
    Sound sound;
    bool operator==(const Cue&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cue& c) { return out << c.at << " ms " << forms::soundFile(c.sound); }

class CueRecorder : public forms::SoundCues {
public:
    explicit CueRecorder(Battle& b) : battle_(b) { b.screen.form.setSoundCues(this); }
    void play(Sound sound) override { cues.push_back({battle_.clock.now(), sound}); }
    void stopAll() override { stops.push_back(battle_.clock.now()); }
    std::vector<Cue> cues;
    std::vector<std::int64_t> stops; // when every sound was cut short

private:
    Battle& battle_;
};

// Goes on to an absolute time of the virtual clock.
void advanceTo(Battle& b, std::int64_t at) { b.advance(at - b.clock.now()); }

// A whole turn: the player shoots Mudokop 35 steps away, steps back out of
// his reach and ends the turn; Mudokop walks one step and fires, clawBeast
// strikes lizard four times and lizard strikes back three times.
TEST(SoundCues, AWholeTurnOnTheClock)
{
    Battle b;
    CueRecorder heard(b);
    auto& t = b.screen;
    b.placePlayer(24, 168);
    b.placeMudokop(24 + 12 * 35, 168);
    b.hover(t.mudokop);
    b.click(t.mudokop);
    advanceTo(b, 1000);
    b.key(battle::VK_LEFT);
    b.release(battle::VK_LEFT);
    advanceTo(b, 2000);
    b.click(t.endTurn);
    ASSERT_EQ(t.mudokopStepsLeft, 1);
    ASSERT_EQ(t.mudokopShots, 1);
    b.runUntilIdle();
    ASSERT_TRUE(t.playersTurn);

    std::vector<Cue> expected = {
        {125, Sound::PlasmaShot},    // the plasma gun's first frame
        {825, Sound::Hit},           // the hit on Mudokop, with his cry
        {825, Sound::SoldierCry},    //
        {1150, Sound::Step},         // the step's first frame
        {2000, Sound::EndTurnClick}, // "ХОД" pressed
        {2150, Sound::Step},         // Mudokop's one step
        {2650, Sound::PlasmaShot},   // his shot, with his shout
        {2650, Sound::SoldierCry},   //
        {3550, Sound::Hit},          // the hit on the player, with his cry
        {3550, Sound::SoldierCry},   //
    };
    // each strike: the shout, the claws coming down, the hit with the victim's cry
    for (int k = 0; k < 4; ++k) {
        const std::int64_t start = 3675 + 875 * k;
        expected.insert(expected.end(), {{start, Sound::ClawBeastCry},
                                         {start + 375, Sound::ClawStrike},
                                         {start + 750, Sound::Hit},
                                         {start + 750, Sound::LizardCry}});
    }
    for (int k = 0; k < 3; ++k) {
        const std::int64_t start = 7175 + 875 * k;
        expected.insert(expected.end(), {{start, Sound::LizardCry},
                                         {start + 375, Sound::ClawStrike},
                                         {start + 750, Sound::Hit},
                                         {start + 750, Sound::ClawBeastCry}});
    }
    EXPECT_EQ(heard.cues, expected);
}

// A burst of 40 rounds rattles once on each of its five frames, and is
// silent from its hit on: it never outlasts what is seen.
TEST(SoundCues, ABurstRattlesOnItsFramesOnly)
{
    Battle b;
    CueRecorder heard(b);
    auto& t = b.screen;
    t.enemy.hitPoints = 1000; // he stands whatever the burst does
    b.click(t.minigunIcon);
    b.placeMudokop(t.playerFrame.left() + 12 * 20, t.playerFrame.top());
    b.hover(t.mudokop);
    heard.cues.clear();
    const std::int64_t start = b.clock.now();
    b.click(t.mudokop);
    b.advance(750);
    std::vector<Cue> expected;
    for (std::int64_t frame : {125, 250, 375, 500, 625})
        expected.push_back({start + frame, Sound::MinigunRound});
    expected.push_back({start + 750, Sound::Hit});
    expected.push_back({start + 750, Sound::SoldierCry});
    EXPECT_EQ(heard.cues, expected);
}

// The last hit: the body falls and the battle is over, both heard with the
// dead picture; no cry.
TEST(SoundCues, AFallEndsTheBattleAudibly)
{
    Battle b;
    CueRecorder heard(b);
    auto& t = b.screen;
    t.enemy.hitPoints = 1;
    b.placeMudokop(t.playerFrame.left() + 12 * 10, t.playerFrame.top());
    b.hover(t.mudokop);
    b.click(t.mudokop);
    b.advance(825);
    const std::vector<Cue> expected = {
        {125, Sound::PlasmaShot}, {825, Sound::Hit}, {825, Sound::Fall}, {825, Sound::BattleEnd}};
    EXPECT_EQ(heard.cues, expected);
    EXPECT_EQ(b.shows(t.mudokop), "dead.bmp");
}

// The loudest overlap the sound files are levelled for is what the game
// cues: Mudokop falls to the shot fired as the turn comes back at the
// fastest speed, the duel's cries still ringing, and "ХОД" is pressed then.
TEST(SoundCues, TheLoudestOverlapIsWhatTheGameCues)
{
    Battle b;
    CueRecorder heard(b);
    auto& t = b.screen;
    t.speed = 1;
    b.click(t.endTurn);
    b.runUntil([&] { return t.playersTurn; });
    t.enemy.hitPoints = 1;
    b.placeMudokopSteps(10);
    b.hover(t.mudokop);
    b.click(t.mudokop);
    b.runUntil([&] { return t.figureFallen; });
    const std::int64_t fell = b.clock.now();
    b.click(t.endTurn);

    std::vector<test_sound::TimedCue> overlap;
    for (const Cue& cue : heard.cues)
        if (cue.at > fell - test_sound::overlapReach)
            overlap.push_back({static_cast<int>(cue.at - fell), cue.sound});
    EXPECT_EQ(overlap,
              std::vector<test_sound::TimedCue>(test_sound::loudestOverlap.begin(), test_sound::loudestOverlap.end()));
}

// "Звук" is a check mark under "Опции", on at start; off, whatever still
// plays is cut short and the battle goes on as before without a cue; on
// again, the cues are back.
TEST(SoundCues, TheSoundOptionHoldsThemBack)
{
    Battle b;
    CueRecorder heard(b);
    auto& t = b.screen;
    const forms::MenuItem* option = t.form.findMenuItem("soundOption");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->caption, "Звук");
    EXPECT_TRUE(option->checkable);
    EXPECT_TRUE(option->checked);
    ASSERT_EQ(t.form.menu[2].caption, "Опции");
    EXPECT_EQ(&t.form.menu[2].items[2], option) << "after \"Скорость\" and \"Сложность\"";

    b.advance(100);
    t.form.chooseMenu("soundOption");
    EXPECT_FALSE(option->checked);
    EXPECT_EQ(heard.stops, std::vector<std::int64_t>{100});
    b.key(battle::VK_DOWN);
    b.release(battle::VK_DOWN);
    b.advance(450);
    EXPECT_EQ(t.playerFrame.top(), 180); // the step was taken, unheard
    EXPECT_TRUE(heard.cues.empty());

    t.form.chooseMenu("soundOption");
    EXPECT_TRUE(option->checked);
    EXPECT_EQ(heard.stops, std::vector<std::int64_t>{100}) << "nothing to cut short when it comes on";
    b.key(battle::VK_DOWN);
    b.release(battle::VK_DOWN);
    b.advance(150);
    EXPECT_EQ(heard.cues, (std::vector<Cue>{{700, Sound::Step}}));
}

} // namespace

// A new battle during the countdown cuts the fanfare short, makes no sound of
// its own, and leaves "Звук" as the player set it; the cues go on after it.
TEST(SoundCues, ANewBattleStartsInSilenceWithTheSoundOptionKept)
{
    Battle b;
    CueRecorder heard(b);
    auto& t = b.screen;
    t.form.chooseMenu("soundOption"); // off
    t.enemy.hitPoints = 1;
    b.placeMudokop(t.playerFrame.left() + 12 * 10, t.playerFrame.top());
    b.click(t.mudokop);
    b.advance(1000);
    t.form.chooseMenu("soundOption"); // on again, during the countdown
    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(heard.stops, (std::vector<std::int64_t>{0, 1000})); // turned off, then the new battle
    EXPECT_TRUE(heard.cues.empty());
    EXPECT_TRUE(t.form.findMenuItem("soundOption")->checked);
    EXPECT_TRUE(t.form.soundOn);
    b.key(battle::VK_DOWN);
    b.release(battle::VK_DOWN);
    b.advance(150);
    EXPECT_EQ(heard.cues, (std::vector<Cue>{{1150, Sound::Step}}));
}

// "Звук" kept from an earlier run: off before the first cue, its mark off;
// each choice afterwards is told to the front end that keeps it.
TEST(SoundCues, TheSoundOptionKeptFromAnEarlierRun)
{
    Battle b(battle::Setup{.soundOn = false});
    CueRecorder heard(b);
    auto& t = b.screen;
    EXPECT_FALSE(t.form.findMenuItem("soundOption")->checked);
    b.key(battle::VK_DOWN);
    b.release(battle::VK_DOWN);
    b.advance(450);
    EXPECT_TRUE(heard.cues.empty());
    EXPECT_TRUE(b.kept.empty()) << "applying a kept choice is no new choice";
    t.form.chooseMenu("soundOption");
    t.form.chooseMenu("soundOption");
    EXPECT_EQ(b.kept, (std::vector<std::string>{"sound=true", "sound=false"}));
}

// A click in the middle of an element, whether it takes the pointer or not.
void clickOnItsPlace(Battle& b, const forms::Element& element)
{
    const forms::Rect r = element.screenBounds();
    b.clickAt(r.left + r.width / 2, r.top + r.height / 2);
}

// A move the battle refuses does nothing to the battle, and is heard: the
// sound of a refusal, once, and told why. Each kind, played as a player
// would meet it.
TEST(SoundCues, ARefusedMoveIsHeardAndToldWhy)
{
    using battle::Refusal;
    const struct {
        const char* name;
        std::function<void(Battle&)> before; // brings the battle where the move is refused
        std::function<void(Battle&)> move;
        std::optional<Refusal> why; // none: the move is taken
    } cases[] = {
        {"a step", [](Battle&) {}, [](Battle& b) { b.click(b.screen.arrowRight); }, std::nullopt},
        {"a step with no point left", [](Battle& b) { b.screen.actionPoints = 0; },
         [](Battle& b) { b.click(b.screen.arrowRight); }, Refusal::NoPointsForStep},
        {"an arrow key with no point left", [](Battle& b) { b.screen.actionPoints = 0; },
         [](Battle& b) { b.key(battle::VK_DOWN); }, Refusal::NoPointsForStep},
        {"a step off the field", [](Battle&) {}, [](Battle& b) { b.click(b.screen.arrowLeft); }, Refusal::EdgeOfField},
        {"a shot at Mudokop with too few points",
         [](Battle& b) {
             b.placeMudokopSteps(10);
             b.screen.actionPoints = 4;
         },
         [](Battle& b) { b.click(b.screen.mudokop); }, Refusal::NoPointsForShot},
        {"a shot at the own figure with too few points", [](Battle& b) { b.screen.actionPoints = 4; },
         [](Battle& b) { b.click(b.screen.player); }, Refusal::NoPointsForShot},
        {"a shot out of reach", [](Battle& b) { b.placeMudokopSteps(50); },
         [](Battle& b) { b.click(b.screen.mudokop); }, Refusal::OutOfReach},
        {"a step while a shot flies",
         [](Battle& b) {
             b.placeMudokopSteps(10);
             b.click(b.screen.mudokop);
             b.advance(200);
         },
         [](Battle& b) { b.click(b.screen.arrowRight); }, Refusal::ActionUnderWay},
        {"a second shot while a shot flies",
         [](Battle& b) {
             b.placeMudokopSteps(10);
             b.click(b.screen.mudokop);
             b.advance(200);
         },
         [](Battle& b) { b.click(b.screen.mudokop); }, Refusal::ActionUnderWay},
        {"the other weapon while a shot flies",
         [](Battle& b) {
             b.click(b.screen.player);
             b.advance(200);
         },
         [](Battle& b) { b.key('2'); }, Refusal::ActionUnderWay},
        {"the cross in the enemies' turn", [](Battle& b) { b.click(b.screen.endTurn); },
         [](Battle& b) { clickOnItsPlace(b, b.screen.arrowUp); }, Refusal::EnemiesTurn},
        {"Mudokop in the enemies' turn", [](Battle& b) { b.click(b.screen.endTurn); },
         [](Battle& b) { clickOnItsPlace(b, b.screen.mudokop); }, Refusal::EnemiesTurn},
        {"\"ХОД\" in the enemies' turn", [](Battle& b) { b.click(b.screen.endTurn); },
         [](Battle& b) { clickOnItsPlace(b, b.screen.endTurn); }, Refusal::EnemiesTurn},
        {"an arrow key in the enemies' turn", [](Battle& b) { b.click(b.screen.endTurn); },
         [](Battle& b) { b.key(battle::VK_RIGHT); }, Refusal::EnemiesTurn},
        {"Return in the enemies' turn", [](Battle& b) { b.click(b.screen.endTurn); }, [](Battle& b) { b.key(13); },
         Refusal::EnemiesTurn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        auto& t = b.screen;
        c.before(b);
        CueRecorder heard(b);
        const std::vector<Refusal>& told = b.refused;
        b.refused.clear();
        const battle::BattleValues before = t.values();
        c.move(b);
        if (!c.why) {
            EXPECT_TRUE(told.empty());
            EXPECT_NE(t.values(), before);
            continue;
        }
        EXPECT_EQ(told, std::vector<Refusal>{*c.why});
        const Cue refused{b.clock.now(), Sound::Refused};
        EXPECT_EQ(std::count(heard.cues.begin(), heard.cues.end(), refused), 1) << "heard once, at once";
        battle::BattleValues after = t.values();
        after.keysRefused.clear(); // a refused key waits for its release
        after.keysTaken.clear();
        // a click on Mudokop measures him first, refused or not
        after.shown.condition = before.shown.condition;
        after.measuredDistance = before.measuredDistance;
        EXPECT_EQ(after, before) << "nothing paid, nothing set";
    }
}

// A refused key is heard once a press, not at its every repeat; the sound
// follows "Звук", and after a fall nothing the player does is told.
TEST(SoundCues, ARefusalIsHeardOnceAPressWithTheSoundOnAndBeforeAFall)
{
    Battle b;
    auto& t = b.screen;
    CueRecorder heard(b);
    const std::vector<battle::Refusal>& told = b.refused;
    b.click(t.endTurn);
    heard.cues.clear();
    for (int repeat = 0; repeat < 3; ++repeat)
        b.key(battle::VK_UP); // held: auto-repeat
    b.release(battle::VK_UP);
    b.key(battle::VK_UP);
    EXPECT_EQ(told.size(), 2u) << "one a press";
    EXPECT_EQ(std::count(heard.cues.begin(), heard.cues.end(), Cue{b.clock.now(), Sound::Refused}), 2);

    t.form.chooseMenu("soundOption"); // off
    heard.cues.clear();
    clickOnItsPlace(b, t.arrowLeft);
    EXPECT_EQ(told.size(), 3u) << "told all the same";
    EXPECT_TRUE(heard.cues.empty()) << "not heard with the sound off";
    t.form.chooseMenu("soundOption"); // on

    Battle fallen;
    CueRecorder heardAfterFall(fallen);
    auto& f = fallen.screen;
    f.enemy.hitPoints = 1;
    fallen.placeMudokopSteps(10);
    fallen.click(f.mudokop);
    fallen.runUntil([&f] { return f.battleOver(); });
    heardAfterFall.cues.clear();
    fallen.refused.clear();
    fallen.click(f.arrowRight);
    fallen.click(f.mudokop);
    EXPECT_TRUE(fallen.refused.empty());
    EXPECT_TRUE(heardAfterFall.cues.empty());
}
