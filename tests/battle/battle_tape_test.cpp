// A battle's tape in words: read back as written, and a file that is no
// tape of ours refused, saying why.
#include <gtest/gtest.h>

#include "battle/battle_tape.h"
#include "harness.h"

namespace {

using battle::BattleTape;
using battle::TapeProblem;
namespace in = forms::input;

BattleTape everyKindOfInput()
{
    BattleTape tape;
    tape.setup.speed = 42;
    tape.setup.speedChosenWith = battle::SpeedButton::Slow;
    tape.setup.soundOn = false;
    tape.setup.difficulty = battle::Difficulty::Hard;
    tape.setup.language = battle::Language::English;
    tape.setup.windowSize = 150;
    tape.dayTime = 86399999;
    tape.entries = {
        {0, in::PointerMove{700, 190}},
        {10, in::PointerDown{-3, 600, forms::MouseButton::Right, false}},
        {10, in::PointerDown{20, 30, forms::MouseButton::Left, true}},
        {25, in::PointerUp{20, 30, forms::MouseButton::Middle}},
        {40, in::PointerLost{}},
        {50, in::KeyDown{39, forms::ShiftKey | forms::CtrlKey}},
        {60, in::KeyUp{39, 0}},
        {60, in::KeyboardLost{}},
        {70, in::MenuChosen{"newBattleItem"}},
        {80, in::Pressed{"endTurn"}},
        {90, in::RadioChecked{"fastButton"}},
        {100, in::TextTyped{"customSpeedEdit", " 1 5%0 Ч\n"}},
        {101, in::TextTyped{"customSpeedEdit", ""}},
        {110, in::ReturnIn{"customSpeedEdit"}},
        {120, in::ButtonClicked{"doneButton"}},
        {130, in::PanelCancelled{"speedPanel"}},
        {140, in::ReportClosed{}},
        {900, battle::PeriodsMissed{300}},
    };
    tape.until = 900;
    tape.check = "0123456789abcdef";
    return tape;
}

TEST(BattleTape, ItsWordsReadBackAsTheSameTape)
{
    const BattleTape tape = everyKindOfInput();
    const std::string words = battle::tapeWords(tape);
    const auto read = battle::readTape(words);
    ASSERT_TRUE(std::holds_alternative<BattleTape>(read)) << words;
    EXPECT_EQ(std::get<BattleTape>(read), tape);
    EXPECT_EQ(battle::tapeWords(std::get<BattleTape>(read)), words);
}

// A text typed into the speed box reads back as typed, whatever it holds:
// the word that stands for an empty box too.
TEST(BattleTape, EveryTypedTextReadsBackAsTyped)
{
    for (const std::string text : {"", "-", "--", "-5", "- ", "%", "%2D", "+", "~", "1e3", " 150 ", "$FF"}) {
        SCOPED_TRACE("typed \"" + text + "\"");
        BattleTape tape;
        tape.entries = {{5, in::TextTyped{"customSpeedEdit", text}}};
        tape.until = 5;
        tape.check = "0123456789abcdef";
        const auto read = battle::readTape(battle::tapeWords(tape));
        ASSERT_TRUE(std::holds_alternative<BattleTape>(read));
        EXPECT_EQ(std::get<BattleTape>(read), tape);
    }
}

TEST(BattleTape, WordsThatAreNoTapeOfOursAreRefusedSayingWhy)
{
    const std::string good = battle::tapeWords(everyKindOfInput());
    auto replaced = [&good](const std::string& line, const std::string& by) {
        std::string words = good;
        const auto at = words.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        return words.replace(at, line.size(), by);
    };
    const struct {
        const char* what;
        std::string words;
        TapeProblem problem;
    } cases[] = {
        {"empty", "", TapeProblem::Foreign},
        {"another program's", "[General]\nspeed=100\n", TapeProblem::Foreign},
        {"a newer version", replaced("krombat-battle 1\n", "krombat-battle 2\n"), TapeProblem::Newer},
        {"no version", replaced("krombat-battle 1\n", "krombat-battle x\n"), TapeProblem::Damaged},
        {"cut short", good.substr(0, good.size() / 2), TapeProblem::Damaged},
        {"without its last line's end", good.substr(0, good.size() - 1), TapeProblem::Damaged},
        {"without its check", replaced("check 0123456789abcdef\n", ""), TapeProblem::Damaged},
        {"a check of another kind", replaced("check 0123456789abcdef", "check xyz"), TapeProblem::Damaged},
        {"a choice of no value", replaced("choice speed 42", "choice speed fast"), TapeProblem::Damaged},
        {"a choice of no key", replaced("choice speed 42", "choice colour red"), TapeProblem::Damaged},
        {"a day too long", replaced("day 86399999", "day 86400000"), TapeProblem::Damaged},
        {"time going back", replaced("25 up", "5 up"), TapeProblem::Damaged},
        {"an input of no kind", replaced("40 pointer-lost", "40 jump"), TapeProblem::Damaged},
        {"a number that is none", replaced("50 key-down 39 5", "50 key-down 3x9 5"), TapeProblem::Damaged},
        {"a late catch-up from later", replaced("900 late 300", "900 late 950"), TapeProblem::Damaged},
        {"kept before its last input", replaced("until 900", "until 800"), TapeProblem::Damaged},
        {"an input after the moment kept",
         replaced("check 0123456789abcdef\n", "check 0123456789abcdef\n950 box-closed\n"), TapeProblem::Damaged},
        {"a name that is no name", replaced("menu newBattleItem", "menu new/Battle"), TapeProblem::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = battle::readTape(c.words);
        ASSERT_TRUE(std::holds_alternative<TapeProblem>(read));
        EXPECT_EQ(std::get<TapeProblem>(read), c.problem);
    }
}

// "Выход" ends the run, not the battle: kept as the window closes, the
// battle plays back to an open window, the step before it under way.
TEST(BattleTape, LeavingIsNoMoveOfTheBattle)
{
    test::Battle b;
    b.dayTimeRuns = true;
    battle::TapeRecorder recorder(b.clock, [&b] { return std::uint32_t(b.millisecond + b.clock.now()); });
    recorder.attach(b.screen);
    b.screen.newBattle();
    b.key(battle::VK_RIGHT);
    b.release(battle::VK_RIGHT);
    b.advance(200);
    b.screen.form.chooseMenu(b.screen.menuItems().exit->name);
    ASSERT_TRUE(b.screen.form.closed());
    const BattleTape tape = recorder.tape();
    test::Battle again(KROMBAT_PICS_DIR, test::Battle::Opening::BuiltOnly);
    again.dayTimeRuns = true;
    again.millisecond = tape.dayTime;
    EXPECT_TRUE(battle::playTape(tape, again.screen, again.clock));
    EXPECT_FALSE(again.screen.form.closed());
    EXPECT_EQ(again.runningTimers(), std::vector<std::string>{"walkRightTimer"});
}

} // namespace
