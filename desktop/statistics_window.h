// "Игра" → "Статистика": the record of battles as a table, a row a level, in
// the look of the game's other windows, with "Сбросить", which asks once
// before it clears the record. It opens with the keys on "Закрыть", so that
// Return closes it and clearing is never one key away; it shows each battle
// counted while it is open. Escape or "Закрыть" closes it. What the cells
// say and what clearing does are the battle's: the window only shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "desktop/follows_language.h"

class QMessageBox;
class QPushButton;
class QTableWidget;

namespace desktop {

// The cells of the table, the first row its header.
using Cells = std::vector<std::vector<std::string>>;

// The window's own words, in the game's language: asked for again whenever
// the language changes, open or not.
struct StatisticsTexts {
    QString title, reset, resetQuestion, yes, no, close;
};

class StatisticsWindow : public FollowsLanguage<QDialog> {
public:
    StatisticsWindow(QWidget& over, std::function<StatisticsTexts()> texts, std::function<Cells()> cells,
                     std::function<void()> reset);
    // Shows the record as it is now, brought up again when already open.
    void showRecord();
    // A battle has counted (or the record was cleared): an open window shows it.
    void recordChanged();
    // The question before a reset while it is open, else nullptr.
    QMessageBox* question() const { return question_; }

private:
    void say() override;
    void fill();
    void askToReset();
    std::function<StatisticsTexts()> texts_;
    QPushButton* resetButton_;
    QPushButton* closeButton_;
    std::function<Cells()> cells_;
    std::function<void()> reset_;
    QTableWidget* table_;
    QMessageBox* question_ = nullptr;
};

} // namespace desktop
