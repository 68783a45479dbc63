// "Журнал битвы" headless: the log of a played battle in both languages
// against what the message screen showed, and its window: the lines, those
// told while it is open, a new battle, copying, the language, Escape, and
// what a screen reader reads of it.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "../battle/harness.h"
#include "battle/battle_log.h"
#include "battle/level_texts.h"
#include "desktop/battle_log_window.h"
#include "desktop/language.h"

namespace {

using battle::BattleLog;
using Lines = std::vector<std::string>;

// A battle played to a fall by a player who fires while the points allow
// and ends the turn, Mudokop near enough to fire back, a level chosen on the
// way; moment() runs after every input and every tick.
void playToTheFall(test::Battle& b, const std::function<void()>& moment)
{
    auto& s = b.screen;
    b.dayTimeRuns = true; // each hit rolls afresh
    b.placeMudokopSteps(12);
    const auto until = [&](const std::function<bool()>& done) {
        b.runUntil([&] {
            moment();
            return done();
        });
    };
    s.chooseDifficulty(battle::Difficulty::Hard);
    moment();
    while (!s.battleOver()) {
        while (s.actionPoints >= s.shotCost() && !s.battleOver()) {
            b.click(s.player);
            moment();
            until([&] { return !s.playerActionRunning(); });
        }
        if (!s.battleOver()) {
            b.click(s.endTurn);
            moment();
            until([&] { return s.playersTurn || s.battleOver(); });
        }
    }
}

// The log of a battle played in the language installed, and what the
// message screen, the cries and the banner showed when each entry was told.
struct Played {
    test::Battle battle{KROMBAT_PICS_DIR, test::Battle::Opening::BuiltOnly};
    BattleLog log{battle.screen};
    std::map<std::size_t, std::string> shown; // by the entry's place in the log
    Played()
    {
        battle.screen.form.create();
        std::size_t seen = 0;
        playToTheFall(battle, [&] {
            const auto& s = battle.screen;
            for (; seen < log.entries().size(); ++seen) {
                const battle::Event& what = log.entries()[seen].what;
                if (std::holds_alternative<battle::event::ReportWritten>(what))
                    shown[seen] = s.messageLabel.caption();
                else if (const auto* cry = std::get_if<battle::event::Cry>(&what))
                    shown[seen] = cry->shout ? s.shoutLabel.caption() : s.cryLabel.caption();
                else if (std::holds_alternative<battle::event::Outcome>(what))
                    shown[seen] = s.outcomeLabel.caption();
            }
        });
    }
};

struct Language {
    const char* catalogue;
    std::string turn;          // a line's start in turn 1
    std::string open, closing; // around a cry's words
};

// Each report in the log reads as the message screen showed it when it was
// written, each cry and shout holds the words shown, the outcome is the
// banner's; in Russian and in English.
TEST(BattleLogInBothLanguages, TheLinesAgainstWhatTheScreenShowed)
{
    for (const Language& language : {Language{"ru", "Ход 1: ", "«", "»"}, Language{"en", "Turn 1: ", "“", "”"}}) {
        SCOPED_TRACE(language.catalogue);
        desktop::Translation translation;
        translation.use(QString::fromLatin1(language.catalogue));
        Played played;
        const auto& entries = played.log.entries();
        const Lines lines = played.log.lines();
        int reports = 0;
        for (const auto& [place, words] : played.shown) {
            const battle::Event& what = entries[place].what;
            if (std::holds_alternative<battle::event::Cry>(what)) {
                EXPECT_TRUE(BattleLog::words(entries[place]).ends_with(": " + language.open + words + language.closing))
                    << lines[place];
                continue;
            }
            EXPECT_EQ(BattleLog::words(entries[place]), words) << "line " << place;
            if (entries[place].turn == 1) {
                EXPECT_EQ(lines[place], language.turn + words);
            }
            reports += std::holds_alternative<battle::event::ReportWritten>(what);
        }
        EXPECT_GE(reports, 4) << "the level chosen and the hits";
        EXPECT_TRUE(std::holds_alternative<battle::event::Outcome>(entries.back().what));
        EXPECT_TRUE(played.shown.count(entries.size() - 1)) << "the banner was seen";
    }
}

// A language chosen mid-way says the whole log again: the Russian battle's
// log reads as the same battle played in English.
TEST(BattleLogInBothLanguages, ASwitchSaysTheWholeLogAgain)
{
    desktop::Translation translation;
    translation.use(QStringLiteral("ru"));
    Played russian;
    const Lines before = russian.log.lines();
    translation.use(QStringLiteral("en"));
    Played english;
    EXPECT_EQ(russian.log.lines(), english.log.lines());
    EXPECT_NE(before, english.log.lines());
    EXPECT_EQ(english.log.lines().front(), "Turn 1: The battle begins");
}

QString joined(const Lines& lines)
{
    QStringList all;
    for (const std::string& line : lines)
        all << QString::fromStdString(line);
    return all.join(u'\n');
}

// The window over a battle of the harness, as main.cpp makes it.
struct LogWindow : ::testing::Test {
    test::Battle battle{KROMBAT_PICS_DIR, test::Battle::Opening::BuiltOnly};
    BattleLog log{battle.screen};
    QWidget game;
    desktop::BattleLogWindow window{game,
                                    [] {
                                        return desktop::BattleLogTexts{QString::fromStdString(battle::battleLogTitle()),
                                                                       QString::fromStdString(battle::texts::close())};
                                    },
                                    [this] { return log.lines(); }};
    QPlainTextEdit& text = window.text();
    LogWindow()
    {
        log.onChanged = [this] { window.logChanged(); };
        battle.screen.form.create();
    }
    void fire()
    {
        battle.click(battle.screen.player);
        battle.runUntil([&] { return !battle.screen.playerActionRunning(); });
    }
};

// Opened, it shows every line; a shot while it is open adds its lines at the
// end and keeps what the player selected; a new battle shows the new log.
TEST_F(LogWindow, ShowsTheLinesAndThoseToldWhileOpen)
{
    fire();
    window.showLog();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Журнал битвы"));
    EXPECT_EQ(text.toPlainText(), joined(log.lines()));
    EXPECT_EQ(text.textCursor().position(), text.document()->characterCount() - 1) << "the latest line at the caret";
    QTextCursor first(text.document());
    first.select(QTextCursor::LineUnderCursor);
    text.setTextCursor(first);
    const QString selected = text.textCursor().selectedText();
    EXPECT_EQ(selected, QStringLiteral("Ход 1: Битва началась"));

    fire();
    EXPECT_EQ(text.toPlainText(), joined(log.lines())) << "told while open";
    EXPECT_EQ(text.textCursor().selectedText(), selected) << "the selection kept";
    text.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), selected);

    battle.screen.newBattle();
    EXPECT_EQ(text.toPlainText(), QStringLiteral("Ход 1: Битва началась"));
}

// Closed, it keeps up with nothing; opened again, it shows the log as it is.
TEST_F(LogWindow, OpenedAgainShowsTheLogAsItIsNow)
{
    window.showLog();
    QTest::keyClick(&text, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes it, the keys on the text";
    fire();
    EXPECT_EQ(text.toPlainText(), QStringLiteral("Ход 1: Битва началась"));
    window.showLog();
    EXPECT_EQ(text.toPlainText(), joined(log.lines()));
    auto* close = window.findChild<QPushButton*>(QStringLiteral("close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("Закрыть"));
    close->click();
    EXPECT_FALSE(window.isVisible());
}

// Read, selected and copied, never written: Ctrl+A and Ctrl+C copy it all,
// a key typed changes nothing.
TEST_F(LogWindow, SelectedAndCopiedByTheKeysNeverWritten)
{
    fire();
    window.showLog();
    QTest::keyClick(&text, Qt::Key_X);
    QTest::keyClick(&text, Qt::Key_Backspace);
    EXPECT_EQ(text.toPlainText(), joined(log.lines()));
    QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), joined(log.lines()));
    // the arrows move a caret, line by line, as a screen reader follows it
    QTest::keyClick(&text, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&text, Qt::Key_Down);
    EXPECT_EQ(text.textCursor().blockNumber(), 1);
}

// A screen reader finds the text by its name, read-only, and reads its lines.
TEST_F(LogWindow, AScreenReaderReadsItsLines)
{
    fire();
    window.showLog();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&text);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Журнал битвы"));
    EXPECT_TRUE(reader->state().readOnly);
    ASSERT_NE(reader->textInterface(), nullptr);
    QAccessibleTextInterface& read = *reader->textInterface();
    EXPECT_EQ(read.text(0, read.characterCount()), joined(log.lines()));
    int start = 0, end = 0;
    EXPECT_EQ(read.textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
              QStringLiteral("Ход 1: Битва началась"));
}

// It speaks the language in use, open or not: its title, its button and
// every line said again.
TEST_F(LogWindow, FollowsTheLanguage)
{
    desktop::Translation translation;
    fire();
    window.showLog();
    translation.use(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents(); // the catalogue's change reaches the widgets posted
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Battle log"));
    EXPECT_EQ(text.accessibleName(), QStringLiteral("Battle log"));
    EXPECT_EQ(text.toPlainText(), joined(log.lines()));
    EXPECT_TRUE(text.toPlainText().startsWith(QStringLiteral("Turn 1: The battle begins\nTurn 1: Mudokop is hit: ")));
    translation.use(QStringLiteral("ru"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("close"))->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(text.toPlainText(), joined(log.lines()));
}

} // namespace
