// "Опции" → "Язык" in the middle of a battle: every word on the screen is
// said again in the language chosen, from what the battle knows, and laid out
// for its new length; nothing else of the battle changes. The language is one
// of the test's own, so that a word said in it is told from the source at a
// glance and no catalogue could hand a caption back.
#include <QCoreApplication>
#include <QTranslator>

#include <functional>
#include <vector>

#include "harness.h"

using test::Battle;

namespace {

// Every text of the game in brackets; the pictures with words stay the Russian set.
class Bracketed : public QTranslator {
public:
    Bracketed() { QCoreApplication::installTranslator(this); }
    ~Bracketed() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return text == QLatin1String("ru") ? text : u'[' + text + u']';
    }
};

struct Moment {
    const char* name;
    std::function<void(Battle&)> reach;
    std::vector<const char*> showing; // the labels with words of play then
};

// Moments with words of play on the screen.
const Moment moments[] = {
    {"the readout, a report, a cry and a shout",
     [](Battle& b) {
         auto& t = b.screen;
         b.placeMudokopSteps(20);
         b.hover(t.mudokop);
         b.click(t.mudokop);
         b.runUntil([&t] { return !t.shotTimer.running(); });
         b.click(t.endTurn);
         b.runUntil([&t] { return t.hitPoints < 150; }); // Mudokop's shot hit, his shout stands
     },
     {"conditionLabel", "messageLabel", "cryLabel", "shoutLabel"}},
    {"the readout on the bare ground, the cries gone",
     [](Battle& b) {
         auto& t = b.screen;
         b.placeMudokopSteps(20);
         b.click(t.mudokop);
         b.runUntil([&t] { return !t.shotTimer.running(); });
         b.advance(4000);
         b.hover(t.ground);
         b.hover(t.mudokop);
     },
     {"conditionLabel", "messageLabel"}},
    {"a cry pushed into the field at its right edge",
     [](Battle& b) {
         auto& t = b.screen;
         b.placeMudokop(690, 168);
         t.applyHit(battle::Figure::Mudokop, {35, 35}, 1, false);
     },
     {"messageLabel", "cryLabel"}},
    {"the banner of a win with its record",
     [](Battle& b) {
         auto& t = b.screen;
         t.enemy.hitPoints = 1;
         b.placeMudokopSteps(20);
         b.hover(t.mudokop);
         b.click(t.mudokop);
         b.runUntil([&t] { return t.figureFallen; });
     },
     {"conditionLabel", "messageLabel", "outcomeLabel", "recordLabel", "bestLabel"}},
    {"the banner of a loss with the tally",
     [](Battle& b) {
         auto& t = b.screen;
         t.hitPoints = 1;
         b.placeMudokopSteps(20);
         b.click(t.endTurn);
         b.runUntil([&t] { return t.figureFallen; });
     },
     {"outcomeLabel", "recordLabel", "shoutLabel"}},
    {"the credits and the speed panel open",
     [](Battle& b) {
         b.screen.onCreditsClick();
         b.screen.onSpeedClick();
     },
     {"creditsLabel", "speedRangeLabel", "weaponModeLabel"}},
    {"a level chosen for the next battle",
     [](Battle& b) {
         b.click(b.screen.minigunIcon);
         b.screen.chooseDifficulty(battle::Difficulty::Hard);
     },
     {"messageLabel", "weaponModeLabel"}},
};

// The two screens element by element, each named, then the rest of their state.
void expectSameScreen(const battle::BattleScreen& got, const battle::BattleScreen& want, const std::string& when)
{
    auto everyElement = [](const forms::Form& form) {
        std::vector<const forms::Element*> all(form.elements().begin(), form.elements().end());
        for (const forms::Panel* panel : form.panels())
            all.insert(all.end(), panel->children().begin(), panel->children().end());
        return all;
    };
    const auto gotElements = everyElement(got.form), wantElements = everyElement(want.form);
    ASSERT_EQ(gotElements.size(), wantElements.size());
    for (std::size_t i = 0; i < gotElements.size(); ++i) {
        const forms::ElementLooks g = gotElements[i]->looks(), w = wantElements[i]->looks();
        EXPECT_TRUE(g == w) << when << ": " << gotElements[i]->name() << " shows \"" << g.caption << "\" at "
                            << g.bounds.left << "," << g.bounds.top << " " << g.bounds.width << "x" << g.bounds.height
                            << ", not \"" << w.caption << "\" at " << w.bounds.left << "," << w.bounds.top << " "
                            << w.bounds.width << "x" << w.bounds.height;
    }
    EXPECT_TRUE(got.state() == want.state()) << when << ": the values, timers or memory differ";
}

TEST(LanguageSwitch, SaysEveryWordOfPlayAgainAsIfSpokenFromTheStart)
{
    for (const Moment& m : moments) {
        Battle switched; // played in Russian, then switched
        m.reach(switched);
        for (const char* name : m.showing)
            EXPECT_NE(dynamic_cast<const forms::Label*>(switched.screen.form.find(name))->caption(), "")
                << m.name << ": " << name;
        const battle::ScreenState before = switched.screen.state();
        {
            Bracketed language;
            Battle spoken; // the same battle in that language from its start
            spoken.screen.chooseLanguage(battle::Language::English);
            m.reach(spoken);
            switched.screen.chooseLanguage(battle::Language::English);
            expectSameScreen(switched.screen, spoken.screen, m.name);
        }
        switched.screen.chooseLanguage(battle::Language::Russian);
        battle::ScreenState back = switched.screen.state();
        back.setup.language = before.setup.language;
        EXPECT_TRUE(back == before) << m.name << ": switched there and back, the battle is as it was";
    }
}

// The words are said from the battle's values: a caption written over by
// hand is put right by the switch, not carried into the other language.
TEST(LanguageSwitch, TheWordsComeFromTheValuesNotFromTheCaptions)
{
    Battle b;
    auto& t = b.screen;
    b.hover(t.mudokop);
    t.applyHit(battle::Figure::Player, {40, 40}, 1, false);
    for (forms::Label* label : {&t.conditionLabel, &t.messageLabel, &t.cryLabel})
        label->setCaption("?");
    Bracketed language;
    t.chooseLanguage(battle::Language::English);
    EXPECT_EQ(t.conditionLabel.caption(), "[Цел]");
    EXPECT_EQ(t.messageLabel.caption(), "[Вы ранены на40жизней. Слегка заляпанные плазмой вы выдерживаете...]");
    EXPECT_EQ(t.cryLabel.caption().front(), '[');
}

} // namespace
