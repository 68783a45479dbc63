// The game's window: the form's caption and menu, the view as the client
// area of exactly the form's size, the panels above it. It cannot be resized
// and has no close, minimise or maximise box. It hooks itself into the form
// (closing) and the timers (every tick repaints what it changed) for as long
// as it lives, and unhooks in its destructor.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include "forms/form.h"

namespace desktop {

class FormView;
class QtTimerService;

class BattleWindow : public QMainWindow {
public:
    BattleWindow(forms::Form& form, QtTimerService& timers);
    ~BattleWindow() override;

    FormView& view() const { return *view_; }
    // Runs the form's OnCreate (a failure is reported, the window opens anyway).
    void create();
    // Shows the window in the middle of its screen.
    void showCentred();
    // The menu's marks and words shown again from the form, after the form
    // changed other than through a menu action (a battle given back).
    void showChoices()
    {
        showMarks();
        showWords();
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Another catalogue installed: the menu "Справка", the desktop's own, in its words.
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void addSubmenu(QMenu& menu, const std::vector<forms::MenuItem>& items);
    void addMenuItem(QAction& action, const forms::MenuItem& item);
    // Every check and radio mark as the form's menu has it.
    void showMarks();
    // The window's title and every menu's and item's caption as the form has
    // them: a choice ("Язык") may have put them in another language.
    void showWords();
    // While the error report is open: the view takes no input and only the
    // menu items the form allows then can be chosen. Closed, the keys go back
    // to the control that had them (a box's text selected, to be typed over).
    void followReport();
    // The window at the form's scale, on its screen; the sizes the screen
    // has room for offered, the others not.
    void followScale();
    void offerSizes();
    bool fits(double scale) const;
    void keepOnScreen(const QPoint& middle);
    // The next size offered up (+1) or down (-1) from the one in use, chosen
    // as its menu item would be.
    void stepSize(int direction);

    forms::Form& form_;
    QtTimerService& timers_;
    FormView* view_;
    std::vector<std::pair<QAction*, const forms::MenuItem*>> actions_;
    // the form's menus that hold items, and whether each is a title of the bar
    struct Submenu {
        QMenu* menu;
        const forms::MenuItem* item;
        bool onTheBar;
    };
    std::vector<Submenu> menus_;
    QMenu* helpMenu_ = nullptr;
    std::map<std::string, QActionGroup*> groups_; // the form's menu groups, by name
    bool reportShown_ = false;
    // the items of "Масштаб", smallest first
    std::vector<std::pair<QAction*, const forms::MenuItem*>> sizes_;
    QPointer<QWidget> keysBeforeReport_;
};

} // namespace desktop
