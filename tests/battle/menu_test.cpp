// The menu commands on the model: leaving, the credits, the speed panel.
#include "harness.h"

using test::Battle;

namespace {

struct SpeedCase {
    const char* radio;
    const char* typed;
    int speed;
    const char* error; // nullptr when none
};

TEST(SpeedPanel, TheRadioChoiceAndTheTypedValue)
{
    const SpeedCase cases[] = {
        {"fastButton", "", 10, nullptr},
        {"normalButton", "", 100, nullptr},
        {"slowButton", "", 200, nullptr},
        {"slowButton", "150", 150, nullptr},
        {"slowButton", "0", 200, nullptr},
        {"fastButton", "200", 10, nullptr},
        {"normalButton", "-5", 100, nullptr},
        {"fastButton", "199", 199, nullptr},
        {"fastButton", "1", 1, nullptr},
        {"slowButton", " 150", 150, nullptr},
        {"slowButton", "$64", 100, nullptr},
        {"fastButton", "150 ", 10, "'150 ' is not a valid integer value."},
        {"normalButton", "abc", 100, "'abc' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        t.form.chooseMenu("speedItem");
        ASSERT_TRUE(t.speedPanel.visible());
        b.click(*t.form.find(c.radio));
        t.customSpeedEdit.setText(c.typed);
        b.click(t.doneButton);
        EXPECT_EQ(t.speed, c.speed) << c.radio << " '" << c.typed << "'";
        if (c.error) {
            EXPECT_EQ(b.report.messages, std::vector<std::string>{c.error});
            EXPECT_TRUE(t.speedPanel.visible()) << "the panel stays open to mend the text";
            EXPECT_EQ(t.customSpeedEdit.text(), c.typed);
        } else {
            EXPECT_TRUE(b.report.messages.empty()) << c.typed;
            EXPECT_FALSE(t.speedPanel.visible());
        }
    }
}

// Return in the edit box is "Готово", whatever was typed: the same speed, the
// same error box for text that is no number, the panel left open to mend it.
TEST(SpeedPanel, ReturnInTheBoxDoesWhatGotovoDoes)
{
    const SpeedCase cases[] = {
        {"slowButton", "", 200, nullptr},
        {"slowButton", "150", 150, nullptr},
        {"fastButton", "200", 10, nullptr},
        {"normalButton", "abc", 100, "'abc' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        t.form.chooseMenu("speedItem");
        b.click(*t.form.find(c.radio));
        t.customSpeedEdit.setText(c.typed);
        b.returnIn(t.customSpeedEdit);
        EXPECT_EQ(t.speed, c.speed) << c.radio << " '" << c.typed << "'";
        EXPECT_EQ(t.speedPanel.visible(), c.error != nullptr) << c.typed;
        EXPECT_EQ(b.report.messages, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        EXPECT_EQ(b.kept,
                  c.error ? std::vector<std::string>{} : std::vector<std::string>{"speed=" + std::to_string(c.speed)})
            << c.typed;
    }
}

// Escape is the panel's Cancel: whatever was chosen or typed since it opened
// is dropped, the speed stays, and the panel opens again with the choice
// that gave the speed in use.
TEST(SpeedPanel, EscapeClosesThePanelAndAppliesNothing)
{
    struct Case {
        const char* applied; // the radio button "Готово" applied first
        const char* clicked; // clicked after the panel opened again
        const char* typed;
        int speed;
    };
    const Case cases[] = {
        {"normalButton", "slowButton", "", 100},
        {"normalButton", "fastButton", "42", 100},
        {"slowButton", "normalButton", "abc", 200},
        {"fastButton", "fastButton", "150", 10},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.screen;
        t.form.chooseMenu("speedItem");
        b.click(*t.form.find(c.applied));
        b.click(t.doneButton);
        b.kept.clear();
        t.form.chooseMenu("speedItem");
        b.click(*t.form.find(c.clicked));
        t.customSpeedEdit.setText(c.typed);
        b.escapeOn(t.speedPanel);
        EXPECT_FALSE(t.speedPanel.visible()) << c.clicked << " '" << c.typed << "'";
        EXPECT_EQ(t.speed, c.speed) << c.clicked << " '" << c.typed << "'";
        EXPECT_EQ(b.kept, std::vector<std::string>{}) << "nothing to keep";
        EXPECT_EQ(b.report.messages, std::vector<std::string>{});
        t.form.chooseMenu("speedItem");
        for (const char* radio : {"fastButton", "normalButton", "slowButton"})
            EXPECT_EQ(static_cast<forms::RadioButton*>(t.form.find(radio))->checked(), std::string(radio) == c.applied)
                << c.clicked << " '" << c.typed << "': " << radio;
        EXPECT_EQ(t.customSpeedEdit.text(), "");
        // "Готово" right after gives the speed in use again
        b.click(t.doneButton);
        EXPECT_EQ(t.speed, c.speed);
    }
}

TEST(SpeedPanel, ReopeningShowsAnEmptyBoxAndTheLastRadioChoice)
{
    Battle b;
    auto& t = b.screen;
    t.form.chooseMenu("speedItem");
    b.click(t.slowButton);
    t.customSpeedEdit.setText("42");
    b.click(t.doneButton);
    t.form.chooseMenu("speedItem");
    EXPECT_EQ(t.customSpeedEdit.text(), "");
    EXPECT_TRUE(t.slowButton.checked());
    EXPECT_FALSE(t.normalButton.checked());
    EXPECT_FALSE(t.fastButton.checked());
    EXPECT_EQ(t.speed, 42);
}

TEST(SpeedPanel, ANewSpeedTakesEffectAtTheNextIntervalSetting)
{
    Battle b;
    auto& t = b.screen;
    b.click(t.arrowRight); // a step already under way keeps its interval
    t.form.chooseMenu("speedItem");
    b.click(t.fastButton);
    b.click(t.doneButton);
    EXPECT_EQ(t.walkRightTimer.interval(), 150);
    b.advance(450);
    b.click(t.arrowRight);
    EXPECT_EQ(t.walkRightTimer.interval(), 60);
    b.advance(60);
    EXPECT_EQ(b.shows(t.player), "an/go1p.bmp");
}

TEST(KeptSpeed, SelectsItsRadioButtonAndTimesTheNextStep)
{
    struct Case {
        std::int32_t kept;
        const char* selected;
    };
    // a speed typed in an earlier run has no button: the start's stays
    const Case cases[] = {
        {10, "fastButton"}, {100, "normalButton"}, {200, "slowButton"}, {150, "normalButton"}, {1, "normalButton"}};
    for (const auto& c : cases) {
        battle::Setup kept;
        ASSERT_EQ(battle::readKept({{"speed", std::to_string(c.kept)}}, kept).size(), 1u);
        Battle b(kept);
        auto& t = b.screen;
        EXPECT_EQ(t.speed, c.kept);
        for (const char* radio : {"fastButton", "normalButton", "slowButton"})
            EXPECT_EQ(static_cast<forms::RadioButton*>(t.form.find(radio))->checked(), std::string(radio) == c.selected)
                << c.kept << " " << radio;
        b.click(t.arrowRight);
        EXPECT_EQ(t.walkRightTimer.interval(), c.kept + 50) << c.kept;
        // the panel opened and closed at once gives the selected button's speed, as in one run
        t.form.chooseMenu("speedItem");
        b.click(t.doneButton);
        EXPECT_EQ(t.speed, c.kept == 150 || c.kept == 1 ? 100 : c.kept);
    }
}

TEST(KeptSpeed, TheFrontEndIsToldEachSpeedGotovoApplies)
{
    Battle b;
    auto& t = b.screen;
    t.form.chooseMenu("speedItem");
    b.click(t.slowButton);
    b.click(t.doneButton);
    t.form.chooseMenu("speedItem");
    t.customSpeedEdit.setText("abc"); // refused: the panel stays open, nothing applied
    b.click(t.doneButton);
    t.customSpeedEdit.setText("42");
    b.click(t.doneButton);
    EXPECT_EQ(b.kept, (std::vector<std::string>{"speed=200", "speed=42"}));
}

TEST(Credits, ShownForFiveSecondsFromTheFirstChoice)
{
    Battle b;
    auto& t = b.screen;
    t.form.chooseMenu("creditsItem");
    EXPECT_TRUE(t.creditsLabel.visible());
    EXPECT_FALSE(t.creditsLabel.caption().empty());
    b.advance(3000);
    t.form.chooseMenu("creditsItem"); // again while shown: no longer
    b.advance(1999);
    EXPECT_TRUE(t.creditsLabel.visible());
    b.advance(1);
    EXPECT_FALSE(t.creditsLabel.visible());
    EXPECT_FALSE(t.creditsTimer.running());
    t.form.chooseMenu("creditsItem"); // after: a full 5000 ms again
    b.advance(4999);
    EXPECT_TRUE(t.creditsLabel.visible());
    b.advance(1);
    EXPECT_FALSE(t.creditsLabel.visible());
}

TEST(Leaving, ExitClosesAtOnceEvenMidTurn)
{
    Battle b;
    auto& t = b.screen;
    b.click(t.endTurn);
    b.advance(500);
    t.form.chooseMenu("exitItem");
    EXPECT_TRUE(t.form.closed());
}

} // namespace
