// "Игра" → "Журнал битвы": the battle's log as text, a line an entry, in the
// message screen's look (lime bold letters on black), to read, select and
// copy (Ctrl+C, the context menu) and for a screen reader to read line by
// line. Lines told while it is open come in at the end, the selection kept;
// a new battle shows its own log. Escape or "Закрыть" closes it. What the
// lines say is the battle's: the window only shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "desktop/follows_language.h"

class QPlainTextEdit;
class QPushButton;

namespace desktop {

// The window's own words, in the game's language: asked for again whenever
// the language changes, open or not.
struct BattleLogTexts {
    QString title, close;
};

class BattleLogWindow : public FollowsLanguage<QDialog> {
public:
    BattleLogWindow(QWidget& over, std::function<BattleLogTexts()> texts,
                    std::function<std::vector<std::string>()> lines);
    // Shows the log as it is now, brought up again when already open.
    void showLog();
    // An entry told, or a new battle begun: an open window shows it.
    void logChanged();
    // The text the log is shown in.
    QPlainTextEdit& text() const { return *text_; }

private:
    void say() override;
    // Puts the lines as they are now: those told since at the end, or all
    // afresh when the log is another (a new battle, another language).
    void follow();
    std::function<BattleLogTexts()> texts_;
    std::function<std::vector<std::string>()> lines_;
    QPlainTextEdit* text_;
    QPushButton* closeButton_;
    QStringList shown_; // the lines the text holds
};

} // namespace desktop
