// The "Статистика" window: the cells it is given, Escape closes it, and
// "Сбросить" asks once: "Нет" keeps the record, "Да" clears it and shows it cleared.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "desktop/statistics_window.h"

namespace {

TEST(StatisticsWindow, ShowsTheRecordAndAsksOnceBeforeAReset)
{
    QWidget game;
    desktop::Cells cells{{"Сложность", "Побед"}, {"Лёгкая", "2"}, {"Обычная", "5"}};
    int resets = 0;
    desktop::StatisticsWindow window(
        game, {"Статистика", "Сбросить", "Сбросить?", "Да", "Нет", "Закрыть"}, [&cells] { return cells; },
        [&] {
            ++resets;
            cells = {{"Сложность", "Побед"}, {"Лёгкая", "0"}, {"Обычная", "0"}};
        });
    window.showRecord();
    auto* table = window.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Побед"));
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("Обычная"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("5"));

    auto* reset = window.findChild<QPushButton*>(QStringLiteral("reset"));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text(), QStringLiteral("Сбросить"));
    for (const bool agree : {false, true}) {
        reset->click();
        QMessageBox* question = window.question();
        ASSERT_NE(question, nullptr);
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

} // namespace
