// The window hooks itself into the form and the timers only while it lives.
#include "desktop/battle_window.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "desktop/form_view.h"
#include "desktop/qt_timer_service.h"
#include "fixture.h"
#include "forms/failure.h"

namespace {

TEST(BattleWindow, TicksRepaintThroughTheViewWhileTheWindowLivesAndStillRunAfterIt)
{
    desktop::QtTimerService timers;
    test_support::RecordingReport reports;
    forms::Form form(timers, reports);
    form.clientWidth = 100;
    form.clientHeight = 80;
    int ticks = 0, delivered = 0;
    forms::Timer& timer = form.addTimer("t", [&] { ++ticks; });
    {
        desktop::BattleWindow window(form, timers);
        window.view().addListener([&] { ++delivered; });
        EXPECT_TRUE(form.onClose);
        timer.setInterval(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
        EXPECT_EQ(delivered, ticks); // every tick went through the view
    }
    EXPECT_FALSE(form.onClose);
    const int before = ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > before; }, 5000)) << "ticks stopped with the window";
    timer.setInterval(0);
}

// A checkable item of the form shows as a checkable action; choosing it
// turns the form's mark over, and the action shows the form's mark.
TEST(BattleWindow, ACheckableMenuItemFollowsTheFormsMark)
{
    desktop::QtTimerService timers;
    test_support::RecordingReport reports;
    forms::Form form(timers, reports);
    form.clientWidth = 100;
    form.clientHeight = 80;
    int chosen = 0;
    form.menu = {{"options",
                  "Опции",
                  {},
                  {{.name = "mark",
                    .caption = "Звук",
                    .onClick = [&] { ++chosen; },
                    .items = {},
                    .whileReporting = false,
                    .checkable = true,
                    .checked = true}}}};
    desktop::BattleWindow window(form, timers);
    QAction* action = window.menuBar()->actions().at(0)->menu()->actions().at(0);
    ASSERT_EQ(action->text(), QStringLiteral("Звук"));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_TRUE(action->isChecked());
    for (const bool expected : {false, true}) {
        action->trigger();
        EXPECT_EQ(form.findMenuItem("mark")->checked, expected);
        EXPECT_EQ(action->isChecked(), expected);
    }
    EXPECT_EQ(chosen, 2);
}

// A menu group of the form is an exclusive QActionGroup: radio marks that
// follow the form's, whichever item is chosen, and radio menu items with
// their checked state for a screen reader.
TEST(BattleWindow, AMenuGroupIsAnExclusiveActionGroupOfRadioItems)
{
    desktop::QtTimerService timers;
    test_support::RecordingReport reports;
    forms::Form form(timers, reports);
    form.clientWidth = 100;
    form.clientHeight = 80;
    auto radio = [](const char* name, bool marked) {
        return forms::MenuItem{.name = name,
                               .caption = name,
                               .onClick = {},
                               .items = {},
                               .whileReporting = false,
                               .checkable = true,
                               .checked = marked,
                               .shortcut = {},
                               .group = "level"};
    };
    form.menu = {{"levels", "Уровень", {}, {radio("easy", false), radio("usual", true), radio("hard", false)}}};
    desktop::BattleWindow window(form, timers);
    QMenu* menu = window.menuBar()->actions().at(0)->menu();
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    QActionGroup* group = actions[0]->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    EXPECT_EQ(group->actions(), actions) << "one group for the three";

    auto marks = [&] {
        std::vector<bool> shown;
        for (QAction* action : actions)
            shown.push_back(action->isChecked());
        return shown;
    };
    // as a screen reader is told them: checkable menu items, and which is
    // checked (Qt 6.4 has no radio menu item role of its own)
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->childCount(), 3);
    auto told = [&] {
        std::vector<bool> checked;
        for (int i = 0; i < read->childCount(); ++i) {
            EXPECT_EQ(read->child(i)->role(), QAccessible::MenuItem) << i;
            EXPECT_TRUE(read->child(i)->state().checkable) << i;
            checked.push_back(read->child(i)->state().checked);
        }
        return checked;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(told(), marks());
    const std::pair<int, std::vector<bool>> choices[] = {
        {2, {false, false, true}}, {2, {false, false, true}}, {0, {true, false, false}}, {1, {false, true, false}}};
    for (const auto& [chosen, expected] : choices) {
        actions[chosen]->trigger();
        EXPECT_EQ(marks(), expected) << chosen;
        EXPECT_EQ(told(), expected) << chosen;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form.menuGroup("level")[static_cast<std::size_t>(i)]->checked,
                      expected[static_cast<std::size_t>(i)]);
    }
    // a handler that refuses the choice marks the item in use again: the
    // window shows the form's marks, not what Qt made of the click
    form.findMenuItem("hard")->onClick = [&form] {
        for (forms::MenuItem* item : form.menuGroup("level"))
            item->checked = item->name == "usual";
    };
    actions[2]->trigger();
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
}

// An item's key is the window's shortcut, wherever the focus is inside it;
// while an error box is open the item and its key are not offered.
TEST(BattleWindow, AMenuItemsKeyIsAWindowShortcutNotOfferedWhileAReportIsOpen)
{
    desktop::QtTimerService timers;
    test_support::OpenBoxReport reports;
    forms::Form form(timers, reports);
    form.clientWidth = 100;
    form.clientHeight = 80;
    int chosen = 0;
    form.menu = {
        {"game",
         "Игра",
         {},
         {{.name = "again", .caption = "Новая игра", .onClick = [&] { ++chosen; }, .items = {}, .shortcut = "Ctrl+N"},
          {"leave", "Выход", [] {}, {}, true}}}};
    desktop::BattleWindow window(form, timers);
    const QList<QAction*> items = window.menuBar()->actions().at(0)->menu()->actions();
    QAction* again = items.at(0);
    EXPECT_EQ(again->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(again->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(items.at(1)->shortcut().isEmpty());
    again->trigger();
    EXPECT_EQ(chosen, 1);

    window.view().deliver([&] { form.run([] { throw forms::Failure("Cannot open file x.bmp"); }); });
    ASSERT_TRUE(form.reportOpen());
    EXPECT_FALSE(again->isEnabled());
    EXPECT_TRUE(items.at(1)->isEnabled());
}

// An error box takes the keys and disables the window's controls; once it
// is closed they go back to the control they came from, a box's text
// selected so that what is typed next replaces it.
TEST(BattleWindow, AClosedErrorBoxGivesTheKeysBackToTheControlTheyCameFrom)
{
    desktop::QtTimerService timers;
    test_support::OpenBoxReport reports;
    forms::Form form(timers, reports);
    form.clientWidth = 100;
    form.clientHeight = 80;
    auto& panel = form.add<forms::Panel>("panel", forms::Rect{10, 10, 80, 60});
    auto& radio = form.addTo<forms::RadioButton>(panel, "radio", forms::Rect{2, 2, 60, 12}, "radio", 0);
    form.addTo<forms::Edit>(panel, "edit", forms::Rect{2, 14, 60, 12}, "", 1).setText("x");
    form.addTo<forms::Button>(panel, "button", forms::Rect{2, 26, 60, 12}, "Готово", 2);
    radio.setChecked(true);
    desktop::BattleWindow window(form, timers);
    window.showCentred();
    for (const char* name : {"edit", "button", "radio", "client"}) {
        SCOPED_TRACE(name);
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        control->setFocus();
        window.view().deliver([&] { form.run([] { throw forms::Failure("'x' is not a valid integer value"); }); });
        ASSERT_TRUE(form.reportOpen());
        EXPECT_FALSE(control->isEnabled());
        EXPECT_NE(window.focusWidget(), control);
        reports.open = false;
        window.view().deliver([&] { form.reportClosed(); });
        EXPECT_EQ(window.focusWidget(), control);
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(box->selectedText(), QStringLiteral("x"));
        }
    }
}

// A window larger than the screen's available area keeps its top-left
// corner, and so its title and menu, on it.
TEST(BattleWindow, NeverOpensWithItsCornerOffTheScreen)
{
    desktop::QtTimerService timers;
    test_support::RecordingReport reports;
    for (const bool larger : {false, true}) {
        forms::Form form(timers, reports);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        form.clientWidth = larger ? area.width() + 300 : 100;
        form.clientHeight = larger ? area.height() + 200 : 80;
        desktop::BattleWindow window(form, timers);
        window.showCentred();
        const QRect placed = window.frameGeometry();
        SCOPED_TRACE(larger ? "larger" : "smaller");
        if (!larger)
            EXPECT_TRUE(area.contains(placed));
        else
            EXPECT_EQ(placed.topLeft(), area.topLeft());
    }
}

} // namespace
