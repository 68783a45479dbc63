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
#include <QWindow>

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
    view_->addListener([this] { followScale(); });
    // zoom keys, as GNOME's programs have them (Ctrl+0 is the item "1x")
    auto zoom = [this](const QList<QKeySequence>& keys, int direction) {
        auto* action = new QAction(this);
        // one key named twice (the platform's zoom key is often Ctrl++ too)
        // would be ambiguous to Qt, and do nothing
        QList<QKeySequence> distinct;
        for (const QKeySequence& key : keys)
            if (!key.isEmpty() && !distinct.contains(key))
                distinct.push_back(key);
        action->setShortcuts(distinct);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, direction] { stepSize(direction); });
        addAction(action);
    };
    zoom({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         +1);
    zoom({QKeySequence(QKeySequence::ZoomOut), QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);
    std::stable_sort(sizes_.begin(), sizes_.end(),
                     [](const auto& a, const auto& b) { return a.second->windowScale < b.second->windowScale; });
    followScale();

    form.onClose = [this] {
        close();
        QCoreApplication::quit();
    };
    timers.setDeliver([this](const std::function<void()>& tick) { view_->deliver(tick); });
    view_->catchUp = [this] { timers_.catchUp(); };
}

BattleWindow::~BattleWindow()
{
    timers_.setDeliver({});
    view_->catchUp = {};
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
    if (item.windowScale > 0)
        sizes_.emplace_back(&action, &item);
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

void BattleWindow::followScale()
{
    if (form_.windowScale == view_->scale())
        return;
    const QPoint middle = frameGeometry().center();
    view_->setScale(form_.windowScale);
    adjustSize();
    keepOnScreen(middle);
}

// What the window takes beyond the client area (the menu bar, and once
// shown the window manager's frame) stays the same at every size.
bool BattleWindow::fits(double scale) const
{
    const QScreen* where = screen();
    if (!where)
        return true;
    const QSize client = QSize(form_.clientWidth, form_.clientHeight) * scale;
    const QSize around = (isVisible() ? frameGeometry().size() : sizeHint()) - view_->size();
    const QSize room = where->availableGeometry().size();
    return client.width() + around.width() <= room.width() && client.height() + around.height() <= room.height();
}

void BattleWindow::offerSizes()
{
    for (const auto& [action, item] : sizes_)
        // the size the window was made in stays, whatever the screen
        action->setVisible(item->windowScale <= 1 || fits(item->windowScale));
    // a size kept from a larger screen: the largest this one has room for
    if (!fits(form_.windowScale))
        for (auto size = sizes_.rbegin(); size != sizes_.rend(); ++size)
            if (size->second->windowScale < form_.windowScale && size->first->isVisible()) {
                size->first->trigger();
                break;
            }
}

void BattleWindow::stepSize(int direction)
{
    if (!form_.takesInput())
        return;
    offerSizes();
    const auto offered = [](const auto& size) { return size.first->isVisible(); };
    if (direction > 0) {
        for (const auto& size : sizes_)
            if (offered(size) && size.second->windowScale > form_.windowScale) {
                size.first->trigger();
                return;
            }
    } else {
        for (auto size = sizes_.rbegin(); size != sizes_.rend(); ++size)
            if (offered(*size) && size->second->windowScale < form_.windowScale) {
                size->first->trigger();
                return;
            }
    }
}

// Grown, the window keeps its middle where it was, then moves as little as
// it must to lie on the screen; larger than the screen, its title bar and
// menu stay on it.
void BattleWindow::keepOnScreen(const QPoint& middle)
{
    const QScreen* where = screen();
    if (!where || !isVisible())
        return;
    const QRect available = where->availableGeometry();
    const QRect frame = frameGeometry();
    QRect area(QPoint(), frame.size());
    area.moveCenter(middle);
    area.moveLeft(std::max(available.left(), std::min(area.left(), available.right() + 1 - area.width())));
    area.moveTop(std::max(available.top(), std::min(area.top(), available.bottom() + 1 - area.height())));
    move(pos() + area.topLeft() - frame.topLeft());
}

void BattleWindow::create()
{
    view_->deliver([this] { form_.create(); });
}

void BattleWindow::showCentred()
{
    ensurePolished();
    offerSizes();
    adjustSize();
    if (const QScreen* where = screen()) {
        const QRect available = where->availableGeometry();
        QRect area(QPoint(), size());
        area.moveCenter(available.center());
        // a window larger than the screen keeps its title bar and menu on it
        move(std::max(area.left(), available.left()), std::max(area.top(), available.top()));
    }
    show();
    offerSizes(); // now with the window manager's frame
    // moved to another screen: the sizes it has room for
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] { offerSizes(); });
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
