// The battlefield as a screen reader sees it: the painted elements that take
// a click, by name and role, where they are now and whether they take it now.
#include <algorithm>

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "battle/harness.h"
#include "battle/narration.h"
#include "desktop/battle_window.h"
#include "desktop/form_accessible.h"
#include "desktop/form_view.h"
#include "desktop/qt_timer_service.h"

namespace {

// One expected accessible child. The tests keep these in a vector in the order the pane must
// report, so an entry's position is part of what is checked.
struct Shown {
    QString name;
    QAccessible::Role role;
};

// The battle comes first because the view is built on its form, and members are destroyed in
// reverse, so the view goes before the form it draws. The pane is borrowed: Qt owns accessible
// interfaces and drops this one with the view.
struct AccessibleBattle : ::testing::Test {
    test::Battle battle;
    desktop::FormView view{battle.screen.form};
    QAccessibleInterface* pane = nullptr;

    void SetUp() override
    {
        // Off the screen's origin, view and screen coordinates differ, so a rectangle reported
        // without that shift would not match.
        view.move(30, 40); // the rectangles are the screen's, not the view's
        view.show();
        pane = QAccessible::queryAccessibleInterface(&view);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the pane
        // without checking it again.
        ASSERT_NE(pane, nullptr);
    }

    // Walks the children and returns the first with this name. A miss is recorded before null is
    // returned, so the log names the absent element even if the caller then trips over the null.
    QAccessibleInterface* named(const QString& name) const
    {
        for (int i = 0; i < pane->childCount(); ++i)
            if (QAccessibleInterface* child = pane->child(i); child->text(QAccessible::Name) == name)
                return child;
        ADD_FAILURE() << "nothing named " << name.toStdString();
        return nullptr;
    }

    // Works out the expected rectangle from the element itself, not through the accessible
    // interface. If the view's origin is at (30, 40) on the screen, a box at (10, 20) is expected
    // at (40, 60) with its size unchanged.
    QRect onScreen(const forms::Element& element) const
    {
        const forms::Rect b = element.screenBounds();
        return {view.mapToGlobal(QPoint(b.left, b.top)), QSize(b.width, b.height)};
    }
};

TEST_F(AccessibleBattle, ThePaneNamesEveryClickableElementWithItsRole)
{
    EXPECT_EQ(pane->role(), QAccessible::Pane);
    EXPECT_EQ(pane->text(QAccessible::Name), QStringLiteral("Поле боя"));
    const std::vector<Shown> expected{
        {"Mudokop", QAccessible::Graphic},
        {"Плазменная пушка", QAccessible::Button},
        {"Минипушка Авенжер", QAccessible::Button},
        {"ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!", QAccessible::Graphic},
        {"ХОД", QAccessible::Button},
        {"Шаг влево", QAccessible::Button},
        {"Шаг вверх", QAccessible::Button},
        {"Шаг вправо", QAccessible::Button},
        {"Шаг вниз", QAccessible::Button},
    };
    // then the notification, silent until something happens
    ASSERT_EQ(pane->childCount(), int(expected.size()) + 1);
    QAccessibleInterface* notification = pane->child(int(expected.size()));
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), QString());
    EXPECT_TRUE(notification->state().invisible);
    EXPECT_EQ(pane->indexOfChild(notification), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        QAccessibleInterface* child = pane->child(i);
        SCOPED_TRACE(expected[std::size_t(i)].name.toStdString());
        EXPECT_EQ(child->text(QAccessible::Name), expected[std::size_t(i)].name);
        EXPECT_EQ(child->role(), expected[std::size_t(i)].role);
        EXPECT_EQ(pane->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), pane);
        EXPECT_FALSE(child->state().disabled);
    }
}

TEST_F(AccessibleBattle, RectanglesAreOnTheScreenAndFollowAWalk)
{
    auto& s = battle.screen;
    const std::vector<std::pair<QString, const forms::Element*>> places{{"ХОД", &s.endTurn},
                                                                        {"Плазменная пушка", &s.plasmaGunIcon},
                                                                        {"Шаг вправо", &s.arrowRight},
                                                                        {"Mudokop", &s.mudokop}};
    for (const auto& [name, element] : places)
        EXPECT_EQ(named(name)->rect(), onScreen(*element)) << name.toStdString();

    QAccessibleInterface* player = named("ЭТО ТЫ!!!!НЕ СТРЕЛЯЙ!!!");
    const QRect before = player->rect();
    EXPECT_EQ(before, onScreen(s.player));
    EXPECT_EQ(player, pane->childAt(before.center().x(), before.center().y()));
    battle.click(s.arrowRight);
    battle.runUntilIdle();
    ASSERT_NE(s.player.left(), before.left() - view.mapToGlobal(QPoint(0, 0)).x()) << "no step was taken";
    EXPECT_EQ(player->rect(), onScreen(s.player));
}

TEST_F(AccessibleBattle, TheEnemiesTurnDisablesWhatThePlayerMayNotClick)
{
    QAccessibleInterface* endTurn = named("ХОД");
    battle.click(battle.screen.endTurn);
    EXPECT_TRUE(endTurn->state().disabled);
    EXPECT_TRUE(named("Шаг вправо")->state().disabled);
    EXPECT_FALSE(named("Плазменная пушка")->state().disabled); // a choice of weapon is always open
    // The wait watches the element while the next line asks the interface fetched before the turn,
    // so the two must agree.
    battle.runUntil([&] { return battle.screen.endTurn.enabled(); }, 600000);
    EXPECT_FALSE(endTurn->state().disabled);
}

struct HeardBattle : AccessibleBattle {
    battle::Narration narration{battle.screen};

    void SetUp() override
    {
        AccessibleBattle::SetUp();
        view.readouts = [this] { return narration.readouts(); };
        view.addListener([this] { desktop::announce(view, narration.moment()); });
    }

    // the notification's words: what was said last
    QString said() const { return pane->child(pane->childCount() - 1)->text(QAccessible::Name); }
};

TEST_F(HeardBattle, TheReadoutsAreTextChildrenThatFollowTheBattle)
{
    const int readouts = 9 + 6; // after the clickable elements
    ASSERT_EQ(pane->childCount(), readouts + 1);
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface* line = pane->child(9 + i);
        EXPECT_EQ(line->role(), QAccessible::StaticText);
        EXPECT_EQ(line->text(QAccessible::Name), QString::fromStdString(narration.readouts()[std::size_t(i)]));
        EXPECT_EQ(pane->indexOfChild(line), 9 + i);
    }
    QAccessibleInterface* points = named("Очки действия: 10 из 10");
    view.deliver([&] { battle.click(battle.screen.arrowRight); });
    battle.runUntilIdle();
    EXPECT_EQ(points->text(QAccessible::Name), QStringLiteral("Очки действия: 9 из 10"));
}

TEST_F(HeardBattle, TheWeaponInHandIsCheckedAndAPressTakesTheOther)
{
    QAccessibleInterface* plasma = named("Плазменная пушка");
    QAccessibleInterface* minigun = named("Минипушка Авенжер");
    EXPECT_TRUE(plasma->state().checkable);
    EXPECT_TRUE(plasma->state().checked);
    EXPECT_FALSE(minigun->state().checked);
    EXPECT_FALSE(named("ХОД")->state().checkable);
    QAccessibleActionInterface* press = minigun->actionInterface();
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(battle.screen.weapon, battle::Weapon::Minigun);
    EXPECT_TRUE(minigun->state().checked);
    EXPECT_FALSE(plasma->state().checked);
    EXPECT_EQ(said(), QStringLiteral("Минипушка Авенжер:очередь, выстрел стоит 6 очков действия."));
    // the next words on the other object, these kept: a reader behind with its queue still says both
    QAccessibleInterface* before = pane->child(pane->childCount() - 1);
    plasma->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface* now = pane->child(pane->childCount() - 1);
    EXPECT_NE(now, before);
    EXPECT_EQ(now->role(), QAccessible::Notification);
    EXPECT_EQ(now->text(QAccessible::Name),
              QStringLiteral("Плазменная пушка:выстрел, выстрел стоит 5 очков действия."));
    EXPECT_EQ(before->text(QAccessible::Name),
              QStringLiteral("Минипушка Авенжер:очередь, выстрел стоит 6 очков действия."));
}

TEST_F(HeardBattle, TheTurnIsSpokenAndAPressOfADisabledControlRefused)
{
    named("ХОД")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(named("ХОД")->state().disabled);
    EXPECT_TRUE(said().startsWith(QStringLiteral("Ходит Mudokop."))) << said().toStdString(); // and he measures
    EXPECT_FALSE(pane->child(pane->childCount() - 1)->state().invisible);
    named("Шаг вправо")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(said(), QStringLiteral("Ходит Mudokop."));
    EXPECT_EQ(battle.screen.playerFrame.left(), 0) << "no step";
}

} // namespace

namespace {

// "Опции" → "Сложность" of the game's own menu, as a screen reader is told
// it: three checkable menu items (Qt 6.4 has no radio menu item role), of
// which exactly one is checked, the level chosen, however often one is.
TEST(AccessibleLevels, TheLevelsAreCheckableItemsOfWhichOneIsChecked)
{
    test::Battle battle;
    desktop::QtTimerService timers;
    desktop::BattleWindow window(battle.screen.form, timers);
    // Found by its text two levels down, so the entry's place in the menus does not matter. A
    // title without a menu adds an empty list.
    QMenu* levels = nullptr;
    for (QAction* title : window.menuBar()->actions())
        for (QAction* item : title->menu() ? title->menu()->actions() : QList<QAction*>{})
            if (item->text() == QStringLiteral("Сложность"))
                levels = item->menu();
    ASSERT_NE(levels, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(levels);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->childCount(), 3);
    auto told = [&] {
        std::vector<std::pair<QString, bool>> items;
        for (int i = 0; i < read->childCount(); ++i) {
            EXPECT_EQ(read->child(i)->role(), QAccessible::MenuItem) << i;
            EXPECT_TRUE(read->child(i)->state().checkable) << i;
            items.emplace_back(read->child(i)->text(QAccessible::Name), read->child(i)->state().checked);
        }
        return items;
    };
    using Told = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(told(), (Told{{"Лёгкая", false}, {"Обычная", true}, {"Трудная", false}}));
    // Choosing 2 twice must leave it checked, where a plain checkable item would turn its mark
    // off. Choosing 0 then moves the mark, giving true, false, false.
    for (const int chosen : {2, 2, 0}) {
        levels->actions().at(chosen)->trigger();
        const Told expected{{"Лёгкая", chosen == 0}, {"Обычная", false}, {"Трудная", chosen == 2}};
        EXPECT_EQ(told(), expected) << chosen;
    }
}

} // namespace
