// The "Статистика" window: the cells it is given, Escape closes it, and
// "Сбросить" asks once: "Нет" keeps the record, "Да" clears it and shows it cleared.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "battle/level_texts.h"
#include "desktop/language.h"
#include "desktop/statistics_window.h"

namespace {

// Drives the statistics window through its three callbacks: one gives the words, one the cells,
// one carries out a reset. The first test hands it fixed words and a small table, answers the
// question both ways and watches the count of resets and the cells shown. The second feeds it the
// game's own texts and changes the language while the window is open and while it is closed.
// Nothing is stored in either test, so what the table shows comes from the cells callback alone.
TEST(StatisticsWindow, ShowsTheRecordAndAsksOnceBeforeAReset)
{
    QWidget game;
    desktop::Cells cells{{"Сложность", "Побед"}, {"Лёгкая", "2"}, {"Обычная", "5"}};
    int resets = 0;
    desktop::StatisticsWindow window(
        game, [] { return desktop::StatisticsTexts{"Статистика", "Сбросить", "Сбросить?", "Да", "Нет", "Закрыть"}; },
        [&cells] { return cells; },
        [&] {
            ++resets;
            // The cells callback returns this same variable, so a table that shows 0 after "Да"
            // proves the window asked for its cells again.
            cells = {{"Сложность", "Побед"}, {"Лёгкая", "0"}, {"Обычная", "0"}};
        });
    window.showRecord();
    auto* table = window.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    // Three rows are given and two are counted: the first becomes the header, so item(1, 0) is the
    // third row given, "Обычная".
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Побед"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Обычная"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("5"));

    auto* reset = window.findChild<QPushButton*>(QStringLiteral("reset"));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text(), QStringLiteral("Сбросить"));
    // "Нет" has to come first: after "Да" the count would already be 1 and the cells 0, and a
    // refusal could no longer be seen to change nothing.
    for (const bool agree : {false, true}) {
        reset->click();
        QMessageBox* question = window.question();
        ASSERT_NE(question, nullptr);
        // A second click while the question is open must leave the same box standing, hence the
        // comparison of pointers.
        reset->click();
        EXPECT_EQ(window.question(), question) << "asked once";
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
        EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("Да"));
        question->button(agree ? QMessageBox::Yes : QMessageBox::No)->click();
        QApplication::processEvents();
        EXPECT_EQ(window.question(), nullptr);
        EXPECT_EQ(resets, agree ? 1 : 0);
        EXPECT_EQ(table->item(1, 1)->text(), agree ? QStringLiteral("0") : QStringLiteral("5"));
    }

    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes it";
}

// Opened, the keys are on "Закрыть": Return closes it and asks nothing. A
// battle counted while it is open shows at once; brought up again, the keys
// stay where the player moved them.
TEST(StatisticsWindow, OpensOnCloseAndShowsEachBattleCounted)
{
    QWidget game;
    desktop::Cells cells{{"Сложность", "Побед"}, {"Обычная", "0"}};
    desktop::StatisticsWindow window(
        game, [] { return desktop::StatisticsTexts{"Статистика", "Сбросить", "Сбросить?", "Да", "Нет", "Закрыть"}; },
        [&cells] { return cells; }, [] {});
    auto* close = window.findChild<QPushButton*>(QStringLiteral("close"));
    auto* reset = window.findChild<QPushButton*>(QStringLiteral("reset"));
    auto* table = window.findChild<QTableWidget*>();
    ASSERT_NE(close, nullptr);
    window.recordChanged(); // closed: nothing to show
    window.showRecord();
    EXPECT_EQ(window.focusWidget(), close);
    cells[1][1] = "1";
    window.recordChanged();
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1")) << "counted while open";
    reset->setFocus();
    window.showRecord();
    EXPECT_EQ(window.focusWidget(), reset) << "brought up again, the keys stay";
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(window.question(), nullptr) << "Return asks nothing";
    EXPECT_FALSE(window.isVisible()) << "Return closes it";
    window.showRecord();
    EXPECT_EQ(window.focusWidget(), close) << "opened again";
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(window.question(), nullptr);
    EXPECT_FALSE(window.isVisible());
    // Tab reaches the table, for a screen reader to read it; a click marks no cell
    window.showRecord();
    bool reached = false;
    for (int stop = 0; stop < 3 && !reached; ++stop) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        reached = window.focusWidget() == table;
    }
    EXPECT_TRUE(reached) << "Tab never reaches the table";
    EXPECT_FALSE(table->focusPolicy() & Qt::ClickFocus);
}

// Its words and its cells are the game's, in the language in use: the
// window follows a change of language while it is open, and a window closed
// before the change opens again in the new language.
TEST(StatisticsWindow, SpeaksTheLanguageInUseOpenOrNot)
{
    desktop::Translation translation;
    translation.use(QStringLiteral("ru"));
    QWidget game;
    desktop::StatisticsWindow window(
        game,
        [] {
            auto text = [](const std::string& words) { return QString::fromStdString(words); };
            return desktop::StatisticsTexts{text(battle::texts::statisticsTitle()),
                                            text(battle::texts::resetRecord()),
                                            text(battle::texts::resetQuestion()),
                                            text(battle::texts::yes()),
                                            text(battle::texts::no()),
                                            text(battle::texts::close())};
        },
        [] { return desktop::Cells{{battle::texts::statisticsTitle()}}; }, [] {});
    auto shown = [&window] {
        QCoreApplication::sendPostedEvents(); // Qt posts the change of language
        return window.windowTitle() + u' ' + window.findChild<QPushButton*>(QStringLiteral("reset"))->text() + u' ' +
               window.findChild<QTableWidget*>()->horizontalHeaderItem(0)->text();
    };
    window.showRecord();
    EXPECT_EQ(shown(), QStringLiteral("Статистика Сбросить Статистика"));
    translation.use(QStringLiteral("en"));
    EXPECT_EQ(shown(), QStringLiteral("Statistics Reset Statistics")) << "open";
    window.close();
    translation.use(QStringLiteral("ru"));
    QCoreApplication::sendPostedEvents();
    window.showRecord();
    EXPECT_EQ(shown(), QStringLiteral("Статистика Сбросить Статистика")) << "opened again";
}

} // namespace
