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
        {"sfast", "", 10, nullptr},
        {"snorm", "", 100, nullptr},
        {"sslow", "", 200, nullptr},
        {"sslow", "150", 150, nullptr},
        {"sslow", "0", 200, nullptr},
        {"sfast", "200", 10, nullptr},
        {"snorm", "-5", 100, nullptr},
        {"sfast", "199", 199, nullptr},
        {"sfast", "1", 1, nullptr},
        {"sslow", " 150", 150, nullptr},
        {"sslow", "$64", 100, nullptr},
        {"sfast", "150 ", 10, "'150 ' is not a valid integer value."},
        {"snorm", "abc", 100, "'abc' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        Battle b;
        auto& t = b.tb;
        t.form.chooseMenu("N6");
        ASSERT_TRUE(t.speedp.visible());
        b.click(*t.form.find(c.radio));
        t.custom.setText(c.typed);
        b.click(t.BitBtn1);
        EXPECT_EQ(t.speed, c.speed) << c.radio << " '" << c.typed << "'";
        if (c.error) {
            EXPECT_EQ(b.report.messages, std::vector<std::string>{c.error});
            EXPECT_TRUE(t.speedp.visible()) << "the panel stays open to mend the text";
            EXPECT_EQ(t.custom.text(), c.typed);
        } else {
            EXPECT_TRUE(b.report.messages.empty()) << c.typed;
            EXPECT_FALSE(t.speedp.visible());
        }
    }
}

TEST(SpeedPanel, ReopeningShowsAnEmptyBoxAndTheLastRadioChoice)
{
    Battle b;
    auto& t = b.tb;
    t.form.chooseMenu("N6");
    b.click(t.sslow);
    t.custom.setText("42");
    b.click(t.BitBtn1);
    t.form.chooseMenu("N6");
    EXPECT_EQ(t.custom.text(), "");
    EXPECT_TRUE(t.sslow.checked());
    EXPECT_FALSE(t.snorm.checked());
    EXPECT_FALSE(t.sfast.checked());
    EXPECT_EQ(t.speed, 42);
}

TEST(SpeedPanel, ANewSpeedTakesEffectAtTheNextIntervalSetting)
{
    Battle b;
    auto& t = b.tb;
    b.click(t.gleft); // a step already under way keeps its interval
    t.form.chooseMenu("N6");
    b.click(t.sfast);
    b.click(t.BitBtn1);
    EXPECT_EQ(t.cgoright.interval(), 150);
    b.advance(450);
    b.click(t.gleft);
    EXPECT_EQ(t.cgoright.interval(), 60);
    b.advance(60);
    EXPECT_EQ(b.shows(t.char_), "an/go1p.bmp");
}

TEST(Credits, ShownForFiveSecondsFromTheFirstChoice)
{
    Battle b;
    auto& t = b.tb;
    t.form.chooseMenu("N4");
    EXPECT_TRUE(t.au.visible());
    EXPECT_FALSE(t.au.caption().empty());
    b.advance(3000);
    t.form.chooseMenu("N4"); // again while shown: no longer
    b.advance(1999);
    EXPECT_TRUE(t.au.visible());
    b.advance(1);
    EXPECT_FALSE(t.au.visible());
    EXPECT_FALSE(t.endau.running());
    t.form.chooseMenu("N4"); // after: a full 5000 ms again
    b.advance(4999);
    EXPECT_TRUE(t.au.visible());
    b.advance(1);
    EXPECT_FALSE(t.au.visible());
}

TEST(Leaving, ExitClosesAtOnceEvenMidTurn)
{
    Battle b;
    auto& t = b.tb;
    b.click(t.endturn);
    b.advance(500);
    t.form.chooseMenu("N2");
    EXPECT_TRUE(t.form.closed());
}

} // namespace
