#include "desktop/menu_bar_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOption>
#include <QTimer>

#include "desktop/key_places.h"

namespace desktop {

namespace {

// The widget the window's keys go to, whether or not the window is active.
bool hasKeys(const QWidget& widget) { return widget.window()->focusWidget() == &widget; }

// The menu bar's title under the keys is drawn as when its menu is open:
// the desktop's style highlights it only then, and the keys would move an
// unseen highlight.
class KeyboardModeStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && widget && hasKeys(*widget) && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem shown = *item;
                shown.state |= State_Sunken;
                return QProxyStyle::drawControl(element, &shown, painter, widget);
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

MenuBarKeys::MenuBarKeys(QMenuBar& menuBar, QWidget& keyHolder)
    : QObject(&menuBar), menuBar_(menuBar), keyHolder_(keyHolder)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar.window());
    connect(f10, &QShortcut::activated, this, [this] {
        if (const QList<QAction*> titles = menuBar_.actions(); !titles.isEmpty())
            open(*titles.first());
    });
    for (QAction* title : menuBar.actions())
        if (QMenu* menu = title->menu())
            // Escape out of a menu leaves the bar with the keys once the menu
            // is gone: take them back after that
            connect(menu, &QMenu::aboutToHide, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    if (!QApplication::activePopupWidget())
                        giveKeysBack();
                });
            });
    keyHolder.installEventFilter(this);
    // the window's key presses that no shortcut of Qt's took, wherever its focus is
    QCoreApplication::instance()->installEventFilter(this);
}

void MenuBarKeys::open(QAction& title)
{
    menuBar_.setActiveAction(&title);
    // its first item under the keys, as Qt's Alt+letter leaves it
    if (QMenu* menu = title.menu(); menu && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().first());
}

void MenuBarKeys::drawTitleUnderTheKeys()
{
    if (keyboardModeStyle_)
        return;
    keyboardModeStyle_ = new KeyboardModeStyle;
    keyboardModeStyle_->setParent(&menuBar_);
    menuBar_.setStyle(keyboardModeStyle_);
}

QString MenuBarKeys::withMnemonic(const QString& caption)
{
    QString escaped = caption;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QLatin1Char('&') + escaped;
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == menuBar_.window())
        return takenOnTheOtherLayout(*static_cast<QKeyEvent*>(event));
    // a click on the battlefield takes the keys back from the bar, and is a click as well
    if (watched == &keyHolder_ && event->type() == QEvent::MouseButtonPress)
        giveKeysBack();
    return false;
}

// Qt matches Alt+letter and Ctrl+letter against the letter of the active
// layout, and against a Latin layout's letter of that key when one is set.
// What reaches a widget unmatched may be meant for the other layout: Alt+B
// on the US layout for "Игра" (Alt+И), Ctrl+Т on the Russian layout alone
// for Ctrl+N. Registering those as shortcuts of their own would make them
// ambiguous with Qt's where both layouts are set, and neither would work.
bool MenuBarKeys::takenOnTheOtherLayout(const QKeyEvent& event)
{
    if (!(event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        return false;
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence meant = onTheOtherLayout(QKeySequence(QKeyCombination(modifiers, Qt::Key(event.key()))));
    if (meant.isEmpty())
        return false;
    for (QAction* title : menuBar_.actions())
        if (QKeySequence::mnemonic(title->text()) == meant) {
            open(*title);
            return true;
        }
    for (QAction* item : menuBar_.window()->findChildren<QAction*>())
        if (item->isEnabled() && item->shortcuts().contains(meant)) {
            item->trigger();
            return true;
        }
    return false;
}

void MenuBarKeys::giveKeysBack()
{
    if (hasKeys(menuBar_) && keyHolder_.isEnabled())
        keyHolder_.setFocus(Qt::OtherFocusReason);
}

} // namespace desktop
