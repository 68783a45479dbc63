// Who has the keys around the menu bar. Alt+letter opens a menu, on either
// keyboard layout (key_places.h), F10 the first one; Ctrl+letter chooses an
// item on either layout too. When a menu closes, the arrow keys walk again
// at once; Alt alone gives the menu bar the keys with its title drawn
// highlighted, and Escape or a click on the battlefield gives them back.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenuBar;
class QStyle;
class QWidget;

namespace desktop {

class MenuBarKeys : public QObject {
public:
    // keyHolder: the widget the keys go back to. The menu bar holds every
    // title by now.
    MenuBarKeys(QMenuBar& menuBar, QWidget& keyHolder);

    // Draws the title under the keys highlighted from now on. A style of its
    // own costs as much as building the rest of the window: the window calls
    // this once its first frame is on the screen.
    void drawTitleUnderTheKeys();

    // A top-level menu's title with its first letter as the Alt+letter key.
    static QString withMnemonic(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu opened from the keys, its first item under them.
    void open(QAction& title);
    // A key press with Alt or Ctrl that stands for a title's or an item's
    // keys on the other keyboard layout: done, and true.
    bool takenOnTheOtherLayout(const QKeyEvent& event);
    void giveKeysBack();

    QMenuBar& menuBar_;
    QWidget& keyHolder_;
    QStyle* keyboardModeStyle_ = nullptr;
};

} // namespace desktop
