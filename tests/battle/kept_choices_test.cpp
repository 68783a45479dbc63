// The kept choices as the settings file holds them: each value's word reads
// back as that value, a word that is none is left out, and a new battle
// keeps the choices in use.
#include <string>

#include "battle/kept_choices.h"
#include "harness.h"

using test::Battle;

namespace {

TEST(KeptChoices, EachValueReadsBackFromItsWord)
{
    const battle::Setup setups[] = {
        {},
        {.speed = 42,
         .speedChosenWith = battle::SpeedButton::Normal,
         .soundOn = false,
         .language = battle::Language::English},
        {.speed = 100,
         .speedChosenWith = battle::SpeedButton::Normal,
         .soundOn = true,
         .language = battle::Language::Russian},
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
         .difficulty = battle::Difficulty::Hard},
        {.speed = 100, .speedChosenWith = battle::SpeedButton::Normal, .soundOn = true, .closeAfterBattle = false},
        {.speed = 100, .speedChosenWith = battle::SpeedButton::Normal, .soundOn = true, .windowSize = 150},
        {.speed = 100, .speedChosenWith = battle::SpeedButton::Normal, .soundOn = true, .windowSize = 300}};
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
        {{{"language", "en"}, {"sound", "true"}}, {{"language", "en"}, {"sound", "true"}}},
        {{{"language", "de"}}, {}},
        {{{"language", "English"}}, {}},
        {{{"language", "System"}}, {}},
        {{{"closeAfterBattle", "false"}}, {{"closeAfterBattle", "false"}}},
        {{{"closeAfterBattle", "true"}, {"sound", "no"}}, {{"closeAfterBattle", "true"}}},
        {{{"closeAfterBattle", "0"}}, {}},
        {{{"closeAfterBattle", "False"}}, {}},
        {{{"size", "2x"}}, {{"size", "2x"}}},
        {{{"size", "1.5x"}, {"sound", "true"}}, {{"size", "1.5x"}, {"sound", "true"}}},
        {{{"size", "2"}}, {}},
        {{{"size", "4x"}}, {}},
        {{{"size", "1,5x"}}, {}},
        {{{"size", "200"}}, {}},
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

// "Язык": one of three marked, told to the front end at once (which installs
// its catalogue) and kept in the next battle.
TEST(KeptChoices, ALanguageChosenIsSpokenAtOnceAndKept)
{
    Battle b;
    auto& t = b.screen;
    std::vector<battle::Language> spoken;
    t.onLanguage = [&spoken](battle::Language language) { spoken.push_back(language); };
    auto marked = [&t] {
        std::string names;
        for (const forms::MenuItem* item : t.form.menuGroup("language"))
            names += item->checked ? item->name + " " : "";
        return names;
    };
    EXPECT_EQ(marked(), "systemLanguageItem ") << "the first run's";
    t.form.chooseMenu("englishItem");
    EXPECT_EQ(t.language, battle::Language::English);
    EXPECT_EQ(marked(), "englishItem ");
    EXPECT_EQ(spoken, std::vector<battle::Language>{battle::Language::English});
    EXPECT_EQ(b.kept, std::vector<std::string>{"language=en"});
    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(marked(), "englishItem ");
    EXPECT_EQ(spoken.back(), battle::Language::English) << "a new battle speaks it again";
    t.form.chooseMenu("russianItem");
    EXPECT_EQ(b.kept.back(), "language=ru");
    EXPECT_EQ(t.form.findMenuItem("languageMenu")->caption, "Язык");
}

// "Масштаб": one of four marked, handed to the front end at once as the
// form's scale, kept in the next battle and in the file; the battle itself
// is the same battle at any size.
TEST(KeptChoices, AWindowSizeChosenIsDrawnAtOnceAndKept)
{
    Battle b;
    auto& t = b.screen;
    auto marked = [&t] {
        std::string names;
        for (const forms::MenuItem* item : t.form.menuGroup("windowSize"))
            names += item->checked ? item->name + " " : "";
        return names;
    };
    EXPECT_EQ(marked(), "size1Item ") << "the first run's";
    EXPECT_EQ(t.form.windowScale, 1.0);
    const struct {
        const char* item;
        double scale;
        const char* kept;
    } sizes[] = {{"size2Item", 2, "size=2x"},
                 {"size15Item", 1.5, "size=1.5x"},
                 {"size3Item", 3, "size=3x"},
                 {"size1Item", 1, "size=1x"},
                 {"size2Item", 2, "size=2x"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.item);
        t.form.chooseMenu(size.item);
        EXPECT_EQ(marked(), std::string(size.item) + " ");
        EXPECT_EQ(t.form.windowScale, size.scale);
        EXPECT_EQ(t.form.findMenuItem(size.item)->windowScale, size.scale) << "what the front end offers by";
        EXPECT_EQ(b.kept.back(), size.kept);
    }
    EXPECT_EQ(t.form.findMenuItem("size1Item")->shortcut, "Ctrl+0");
    t.form.chooseMenu("newBattleItem");
    EXPECT_EQ(marked(), "size2Item ");
    EXPECT_EQ(t.form.windowScale, 2.0);
    EXPECT_TRUE(t.state() == Battle(t.setup()).screen.state());
    battle::Setup atOne = t.setup();
    atOne.windowSize = 100;
    Battle other(atOne);
    EXPECT_TRUE(other.screen.state().values == t.state().values) << "the same battle at any size";
    EXPECT_TRUE(other.screen.state().elements == t.state().elements) << "its elements where they were";
}

} // namespace

namespace {

// Every on/off choice is its row: a check item under "Опции" with its
// caption, marked as the setup says; one handler turns the setup's value
// over (the mark only shows it: a mark out of step is put right, not read
// back), tells its word and keeps it in a new battle.
TEST(KeptChoices, EachOnOffChoiceIsItsRowAndTurnsOverInTheSetup)
{
    int onOffs = 0;
    for (const battle::KeptChoice& row : battle::keptChoices()) {
        if (!row.mark)
            continue;
        ++onOffs;
        SCOPED_TRACE(row.key);
        for (const bool firstRun : {true, false}) {
            battle::Setup kept;
            kept.*row.mark = firstRun;
            Battle b(kept);
            auto& t = b.screen;
            const forms::MenuItem* item = t.form.findMenuItem(row.itemName);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item, &t.menuItems().onOff(row.choice));
            EXPECT_EQ(item->caption, row.caption);
            EXPECT_TRUE(item->checkable);
            EXPECT_EQ(item->checked, firstRun);
            // a mark put out of step with the setup says nothing of the value
            t.menuItems().onOff(row.choice).checked = firstRun;
            t.form.chooseMenu(row.itemName);
            EXPECT_EQ(t.setup().*row.mark, !firstRun);
            EXPECT_EQ(item->checked, !firstRun);
            EXPECT_EQ(b.kept, std::vector<std::string>{std::string(row.key) + "=" + (firstRun ? "false" : "true")});
            t.form.chooseMenu("newBattleItem");
            EXPECT_EQ(t.setup().*row.mark, !firstRun);
            EXPECT_EQ(item->checked, !firstRun);
        }
    }
    EXPECT_EQ(onOffs, 2) << "\"Звук\" and \"Закрывать окно после битвы\"";
}

// The setup holds an on/off choice's value: turned over from a mark that
// disagrees with it, it is the setup's value that turns.
TEST(KeptChoices, TheMarkIsNeverReadBack)
{
    Battle b;
    auto& t = b.screen;
    ASSERT_TRUE(t.soundOn);
    t.form.findMenuItem("soundOption")->checked = false; // out of step with the setup
    t.form.chooseMenu("soundOption");                    // the form turns it to checked
    EXPECT_FALSE(t.soundOn);
    EXPECT_FALSE(t.form.soundOn);
    EXPECT_FALSE(t.form.findMenuItem("soundOption")->checked);
}

} // namespace
