#include "desktop/statistics_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/panel_look.h"

namespace desktop {

StatisticsWindow::StatisticsWindow(QWidget& over, std::function<StatisticsTexts()> texts, std::function<Cells()> cells,
                                   std::function<void()> reset)
    : FollowsLanguage(&over), texts_(std::move(texts)), cells_(std::move(cells)), reset_(std::move(reset)),
      table_(new QTableWidget(this))
{
    setObjectName(QStringLiteral("statistics"));
    setPalette(panelPalette());
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // a table to read: no click marks a cell, but Tab reaches it, so that a
    // screen reader's user reads it cell by cell with the arrows
    table_->setFocusPolicy(Qt::TabFocus);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* buttons = new QDialogButtonBox(this);
    resetButton_ = buttons->addButton(QString(), QDialogButtonBox::ResetRole);
    resetButton_->setObjectName(QStringLiteral("reset"));
    closeButton_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    closeButton_->setObjectName(QStringLiteral("close"));
    // Return closes it: the reset is asked for on purpose, by its button or Tab
    closeButton_->setDefault(true);
    connect(resetButton_, &QPushButton::clicked, this, [this] { askToReset(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // closed, it hands the keys back to the game's window: with no window
    // manager nobody else would
    connect(this, &QDialog::finished, &over, [&over] { over.activateWindow(); });
    say();
}

void StatisticsWindow::say()
{
    const StatisticsTexts texts = texts_();
    setWindowTitle(texts.title);
    resetButton_->setText(texts.reset);
    closeButton_->setText(texts.close);
    if (isVisible())
        fill(); // the cells name the levels
}

void StatisticsWindow::fill()
{
    const Cells cells = cells_();
    // front() needs at least one row; with none the table keeps what it showed.
    if (cells.empty())
        return;
    table_->setColumnCount(static_cast<int>(cells.front().size()));
    // The header is not counted: 4 rows of cells give 3 table rows, and cells[1] lands in table
    // row 0.
    table_->setRowCount(static_cast<int>(cells.size()) - 1);
    for (std::size_t column = 0; column < cells.front().size(); ++column)
        table_->setHorizontalHeaderItem(static_cast<int>(column),
                                        new QTableWidgetItem(QString::fromStdString(cells.front()[column])));
    for (std::size_t row = 1; row < cells.size(); ++row)
        for (std::size_t column = 0; column < cells[row].size(); ++column)
            table_->setItem(static_cast<int>(row) - 1, static_cast<int>(column),
                            new QTableWidgetItem(QString::fromStdString(cells[row][column])));
    table_->resizeColumnsToContents();
    // the whole table, no scrolling
    int width = 2 * table_->frameWidth(), height = 2 * table_->frameWidth() + table_->horizontalHeader()->height();
    for (int column = 0; column < table_->columnCount(); ++column)
        width += table_->columnWidth(column);
    for (int row = 0; row < table_->rowCount(); ++row)
        height += table_->rowHeight(row);
    // With a frame of 1, a header of 24 and three rows of 30 the height is 2 + 24 + 90 = 116.
    // adjustSize() then fits the window round the fixed table.
    table_->setFixedSize(width, height);
    adjustSize();
}

void StatisticsWindow::showRecord()
{
    fill();
    // opened afresh, the keys are on "Закрыть"; brought up again, they stay where the player left them
    if (!isVisible())
        closeButton_->setFocus();
    show();
    raise();
    activateWindow();
}

void StatisticsWindow::recordChanged()
{
    if (isVisible())
        fill();
}

void StatisticsWindow::askToReset()
{
    if (question_)
        return;
    const StatisticsTexts texts = texts_();
    question_ = new QMessageBox(QMessageBox::Question, texts.title, texts.resetQuestion,
                                QMessageBox::Yes | QMessageBox::No, this);
    question_->setObjectName(QStringLiteral("resetQuestion"));
    question_->setPalette(panelPalette());
    question_->button(QMessageBox::Yes)->setText(texts.yes);
    question_->button(QMessageBox::No)->setText(texts.no);
    question_->setDefaultButton(QMessageBox::No);
    // The box deletes itself once closed, so the handler below must clear question_, or the check
    // at the top would go on blocking new questions.
    question_->setAttribute(Qt::WA_DeleteOnClose);
    // box outlives question_ here: the deletion on close is deferred, so the clicked button can
    // still be asked for.
    connect(question_, &QMessageBox::finished, this, [this, box = question_] {
        question_ = nullptr;
        if (box->clickedButton() == box->button(QMessageBox::Yes)) {
            reset_();
            fill();
        }
    });
    // Returns at once; the answer is dealt with in the handler above.
    question_->open();
}

} // namespace desktop
