#include "desktop/battle_log_window.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "desktop/panel_look.h"

namespace desktop {

namespace {

// The message screen's letters, larger: a window of lines is read longer than one report
QFont messageScreenFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

} // namespace

BattleLogWindow::BattleLogWindow(QWidget& over, std::function<BattleLogTexts()> texts,
                                 std::function<std::vector<std::string>()> lines)
    : FollowsLanguage(&over), texts_(std::move(texts)), lines_(std::move(lines)), text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("battleLog"));
    setPalette(panelPalette());
    text_->setObjectName(QStringLiteral("battleLogText"));
    text_->setReadOnly(true);
    // a caret the arrows move, so that a screen reader reads it line by line
    // and the keys select as well as the pointer
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFont(messageScreenFont());
    QPalette screen = panelPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        screen.setColor(group, QPalette::Base, Qt::black);
        screen.setColor(group, QPalette::Text, QColor(0, 255, 0));
    }
    text_->setPalette(screen);
    auto* buttons = new QDialogButtonBox(this);
    closeButton_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    closeButton_->setObjectName(QStringLiteral("close"));
    closeButton_->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(640, 420);
    // closed, it hands the keys back to the game's window: with no window
    // manager nobody else would
    connect(this, &QDialog::finished, &over, [&over] { over.activateWindow(); });
    say();
}

void BattleLogWindow::say()
{
    const BattleLogTexts texts = texts_();
    setWindowTitle(texts.title);
    text_->setAccessibleName(texts.title);
    closeButton_->setText(texts.close);
    if (isVisible())
        follow(); // the lines are said in the new language
}

void BattleLogWindow::follow()
{
    QStringList lines;
    for (const std::string& line : lines_())
        lines << QString::fromStdString(line);
    const bool goesOn =
        !shown_.isEmpty() && lines.size() >= shown_.size() && std::equal(shown_.begin(), shown_.end(), lines.begin());
    if (goesOn) {
        // the selection stays, and the view follows the end if it was there
        for (qsizetype i = shown_.size(); i < lines.size(); ++i)
            text_->appendPlainText(lines[i]);
    } else {
        text_->setPlainText(lines.join(u'\n'));
        text_->moveCursor(QTextCursor::End); // the latest line in sight
    }
    shown_ = lines;
}

void BattleLogWindow::showLog()
{
    follow();
    if (!isVisible())
        text_->setFocus();
    show();
    raise();
    activateWindow();
}

void BattleLogWindow::logChanged()
{
    if (isVisible())
        follow();
}

} // namespace desktop
