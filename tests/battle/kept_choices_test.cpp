// The kept choices as the settings file holds them: each value's word reads
// back as that value, a word that is none is left out, and a new battle
// keeps the choices in use.
#include <string>

#include "harness.h"

using test::Battle;

namespace {

TEST(KeptChoices, EachValueReadsBackFromItsWord)
{
    const battle::Setup setups[] = {{},
                                    {.speed = 42, .speedChosenWith = battle::SpeedButton::Normal, .soundOn = false},
                                    {.speed = 1, .speedChosenWith = battle::SpeedButton::Normal, .soundOn = true},
                                    {.speed = 200, .speedChosenWith = battle::SpeedButton::Slow, .soundOn = false},
                                    {.speed = 10, .speedChosenWith = battle::SpeedButton::Fast, .soundOn = true},
                                    {.speed = 100,
                                     .speedChosenWith = battle::SpeedButton::Normal,
                                     .soundOn = true,
                                     .difficulty = battle::Difficulty::Easy},
                                    {.speed = 100,
                                     .speedChosenWith = battle::SpeedButton::Normal,
                                     .soundOn = true,
                                     .difficulty = battle::Difficulty::Hard}};
    for (const battle::Setup& setup : setups) {
        battle::KeptWords words;
        for (const battle::KeptChoice& choice : battle::keptChoices())
            words[choice.key] = choice.word(setup);
        battle::Setup read;
        EXPECT_EQ(battle::readKept(words, read), words) << "every word taken";
        EXPECT_TRUE(read == setup) << words.at("speed") << " " << words.at("sound");
    }
}

// The lines an earlier game wrote: the speed a whole number from 1 to 200, the
// sound "true" or "false"; anything else, or a key of no choice, is left out.
TEST(KeptChoices, AWordThatIsNoValueIsLeftOut)
{
    struct Case {
        battle::KeptWords words, taken;
    };
    const Case cases[] = {
        {{{"speed", "150"}, {"sound", "false"}}, {{"speed", "150"}, {"sound", "false"}}},
        {{{"speed", "201"}, {"sound", "False"}}, {}},
        {{{"speed", "0x64"}, {"sound", "1"}, {"level", "hard"}}, {}},
        {{{"speed", "-5"}, {"sound", "true"}}, {{"sound", "true"}}},
        {{{"speed", ""}}, {}},
        {{{"difficulty", "hard"}}, {{"difficulty", "hard"}}},
        {{{"difficulty", "Hard"}, {"sound", "true"}}, {{"sound", "true"}}},
        {{{"difficulty", "трудная"}}, {}},
        {{{"difficulty", ""}}, {}},
    };
    for (const Case& c : cases) {
        battle::Setup setup;
        EXPECT_EQ(battle::readKept(c.words, setup), c.taken);
    }
}

// The choices in use survive a new battle because the setup carries them.
TEST(KeptChoices, ANewBattleStartsWithTheChoicesInUse)
{
    Battle b;
    auto& t = b.screen;
    t.form.chooseMenu("speedItem");
    b.click(t.fastButton);
    b.click(t.doneButton);
    t.form.chooseMenu("soundOption");
    ASSERT_EQ(b.kept, (std::vector<std::string>{"speed=10", "sound=false"}));
    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(t.speed, 10);
    EXPECT_TRUE(t.fastButton.checked());
    EXPECT_FALSE(t.soundOn);
    EXPECT_FALSE(t.form.soundOn);
    EXPECT_FALSE(t.form.findMenuItem("soundOption")->checked);
    EXPECT_TRUE(t.state() == Battle(t.setup()).screen.state());
}

} // namespace
