#include "desktop/battle_window.h"

#include <algorithm>
#include <utility>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include "desktop/form_view.h"
#include "desktop/help.h"
#include "desktop/menu_bar_keys.h"
#include "desktop/panel_frame.h"
#include "desktop/qt_timer_service.h"

namespace desktop {

BattleWindow::BattleWindow(forms::Form& form, QtTimerService& timers)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form), timers_(timers),
      view_(new FormView(form, this))
{
    setObjectName(QString::fromStdString(form.name));
    setWindowTitle(QString::fromStdString(form.caption));
    setCentralWidget(view_);
    for (forms::Panel* panel : form.panels())
        new PanelFrame(*panel, *view_);
    buildMenu();
    helpMenu_ = addHelpMenu(*menuBar(), *this);
    auto* menuBarKeys = new MenuBarKeys(*menuBar(), *view_);
    view_->afterFirstFrame([menuBarKeys] { menuBarKeys->drawTitleUnderTheKeys(); });
    // the window is as big as the menu bar and the client area, no bigger
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    view_->setFocus();
    view_->addListener([this] { followReport(); });

    form.onClose = [this] {
        close();
        QCoreApplication::quit();
    };
    timers.setDeliver([this](const std::function<void()>& tick) { view_->deliver(tick); });
}

BattleWindow::~BattleWindow()
{
    timers_.setDeliver({});
    form_.onClose = {};
    // the view outlives this destructor (QWidget deletes it later) and still
    // delivers, when it loses the focus, to listeners that would call us
    view_->clearListeners();
}

void BattleWindow::buildMenu()
{
    for (const forms::MenuItem& item : form_.menu) {
        const QString caption = QString::fromStdString(item.caption);
        if (item.items.empty())
            addMenuItem(*menuBar()->addAction(caption), item);
        else {
            QMenu* menu = menuBar()->addMenu(MenuBarKeys::withMnemonic(caption));
            menus_.push_back({menu, &item, true});
            addSubmenu(*menu, item.items);
        }
    }
}

void BattleWindow::addSubmenu(QMenu& menu, const std::vector<forms::MenuItem>& items)
{
    for (const forms::MenuItem& item : items) {
        const QString caption = QString::fromStdString(item.caption);
        if (item.items.empty())
            addMenuItem(*menu.addAction(caption), item);
        else {
            QMenu* submenu = menu.addMenu(caption);
            menus_.push_back({submenu, &item, false});
            addSubmenu(*submenu, item.items);
        }
    }
}

void BattleWindow::addMenuItem(QAction& action, const forms::MenuItem& item)
{
    actions_.emplace_back(&action, &item);
    action.setCheckable(item.checkable || !item.group.empty());
    action.setChecked(item.checked);
    if (!item.group.empty()) {
        // an exclusive QActionGroup: Qt draws radio marks, a screen reader
        // is told radio menu items, and the marked one stays marked when chosen
        QActionGroup*& group = groups_[item.group];
        if (!group)
            group = new QActionGroup(this);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        group->addAction(&action);
    }
    if (!item.shortcut.empty()) {
        // on the other keyboard layout too (Ctrl+Т): MenuBarKeys
        action.setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
        // the window's, wherever its focus is (the speed panel included)
        action.setShortcutContext(Qt::WindowShortcut);
    }
    // Qt turns its own marks over; the form's items say what they are: the
    // chosen one and, for a group, every other of it
    connect(&action, &QAction::triggered, this, [this, &item] {
        view_->deliver([&] { form_.chooseMenu(item.name); });
        showMarks();
        showWords();
    });
}

void BattleWindow::showMarks()
{
    for (const auto& [action, item] : actions_)
        if (action->isCheckable())
            action->setChecked(item->checked);
}

void BattleWindow::showWords()
{
    setWindowTitle(QString::fromStdString(form_.caption));
    for (const Submenu& submenu : menus_) {
        const QString caption = QString::fromStdString(submenu.item->caption);
        submenu.menu->setTitle(submenu.onTheBar ? MenuBarKeys::withMnemonic(caption) : caption);
    }
    for (const auto& [action, item] : actions_)
        action->setText(QString::fromStdString(item->caption));
}

void BattleWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && helpMenu_)
        sayHelpMenu(*helpMenu_);
    QMainWindow::changeEvent(event);
}

void BattleWindow::followReport()
{
    if (form_.reportOpen() == reportShown_)
        return;
    reportShown_ = form_.reportOpen();
    // disabled, the control with the keys loses them; remember it first
    if (reportShown_)
        keysBeforeReport_ = focusWidget();
    view_->setEnabled(form_.takesInput());
    for (const auto& [action, item] : actions_)
        action->setEnabled(form_.menuItemAvailable(*item));
    if (reportShown_)
        return;
    QWidget* back = std::exchange(keysBeforeReport_, nullptr);
    if (focusWidget())
        return;
    if (!back || !back->isVisible() || !back->isEnabled())
        back = view_;
    back->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(back))
        box->selectAll();
}

void BattleWindow::create()
{
    view_->deliver([this] { form_.create(); });
}

void BattleWindow::showCentred()
{
    ensurePolished();
    adjustSize();
    if (const QScreen* where = screen()) {
        const QRect available = where->availableGeometry();
        QRect area(QPoint(), size());
        area.moveCenter(available.center());
        // a window larger than the screen keeps its title bar and menu on it
        move(std::max(area.left(), available.left()), std::max(area.top(), available.top()));
    }
    show();
    // asked to be the active window, as a window manager would make it: Qt's
    // shortcuts (F1) reach only the active window, and on a display without
    // a window manager nothing else makes it active
    activateWindow();
    view_->setFocus();
}

void BattleWindow::closeEvent(QCloseEvent* event)
{
    form_.close();
    event->accept();
}

} // namespace desktop
