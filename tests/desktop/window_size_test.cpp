// "Масштаб" as the window draws it: the view shows the painted screen at the
// size chosen (at 1x the very pixels painted), every click at a size lands
// where it would at 1x, the speed panel's controls grow with the window, and
// only the sizes the screen has room for are offered, stepped through with
// Ctrl+plus and Ctrl+minus, Ctrl+0 back to 1x, the window on the screen.
#include <cmath>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "../battle/harness.h"
#include "desktop/battle_window.h"
#include "desktop/element_painter.h"
#include "desktop/form_view.h"
#include "desktop/qt_timer_service.h"
#include "fixture.h"

namespace {

using test::Battle;

const char* itemOf(double scale)
{
    return scale == 1.5 ? "size15Item" : scale == 2 ? "size2Item" : scale == 3 ? "size3Item" : "size1Item";
}

QImage painted(const forms::Form& form, double scale)
{
    QImage image(QSize(form.clientWidth, form.clientHeight) * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    desktop::paintForm(painter, form, QRegion(0, 0, form.clientWidth, form.clientHeight));
    return image;
}

TEST(WindowSize, TheViewShowsThePaintedScreenAtTheSizeChosen)
{
    for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        Battle b;
        desktop::QtTimerService timers;
        desktop::BattleWindow window(b.screen.form, timers);
        window.view().deliver([&] { b.screen.form.chooseMenu(itemOf(scale)); });
        EXPECT_EQ(window.view().size(), QSize(753, 537) * scale);
        const QImage shown = window.view().grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == painted(b.screen.form, scale));
        // and as the window draws it, below its menu bar
        const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(whole.copy(window.view().geometry()) == painted(b.screen.form, scale)) << "in the window";
    }
}

// The pictures' pixels kept sharp: at 2x each of the ground's pixels is a
// square of four of one colour, no pixel between two of the ground's colours.
TEST(WindowSize, ThePicturesPixelsStaySharp)
{
    Battle b;
    const QImage one = painted(b.screen.form, 1);
    const QImage two = painted(b.screen.form, 2);
    int unlike = 0;
    for (int y = 300; y < 330; ++y)
        for (int x = 100; x < 200; ++x)
            for (int d = 0; d < 4; ++d)
                unlike += two.pixel(2 * x + d % 2, 2 * y + d / 2) != one.pixel(x, y);
    EXPECT_EQ(unlike, 0);
}

// Each control the player clicks, at its corners and its middle, through
// the window at 1x and at a larger size with the places scaled: the battle
// comes out the same.
TEST(WindowSize, EveryClickLandsWhereItWouldAtOneX)
{
    const char* controls[] = {"arrowRight",    "arrowDown",     "arrowLeft", "arrowUp", "minigunIcon",
                              "plasmaGunIcon", "plasmaGunIcon", "mudokop",   "player",  "endTurn"};
    auto play = [&controls](double scale, int corner) {
        auto b = std::make_unique<Battle>();
        desktop::QtTimerService timers;
        desktop::BattleWindow window(b->screen.form, timers);
        window.view().deliver([&] { b->screen.form.chooseMenu(itemOf(scale)); });
        for (const char* name : controls) {
            const forms::Element& element = *b->screen.form.find(name);
            const auto [x, y] = b->pointOn(element);
            const forms::Rect r = element.screenBounds();
            // the element's first pixel, its last, and a point the harness knows is on it
            const double fx = corner == 0 ? r.left : corner == 1 ? r.left + r.width - 1 : x;
            const double fy = corner == 0 ? r.top : corner == 1 ? r.top + r.height - 1 : y;
            // the first and the last of the view's pixels that show that pixel
            // of the form: those whose middle falls in it
            auto first = [scale](double f) { return static_cast<int>(std::ceil(f * scale - 0.5)); };
            auto last = [scale](double f) { return static_cast<int>(std::ceil((f + 1) * scale - 0.5)) - 1; };
            const QPoint at = corner == 1 ? QPoint(last(fx), last(fy)) : QPoint(first(fx), first(fy));
            QTest::mouseMove(&window.view(), at);
            QTest::mouseClick(&window.view(), Qt::LeftButton, {}, at);
            b->advance(3000);
        }
        return b;
    };
    for (int corner = 0; corner < 3; ++corner)
        for (const double scale : {1.5, 2.0}) {
            SCOPED_TRACE(std::to_string(scale) + "x, place " + std::to_string(corner));
            const auto atOne = play(1, corner);
            const auto larger = play(scale, corner);
            ASSERT_FALSE(atOne->screen.state().values == Battle().screen.state().values) << "the clicks did something";
            EXPECT_LT(atOne->screen.actionPoints, 10);
            EXPECT_TRUE(larger->screen.state().values == atOne->screen.state().values);
            const auto a = atOne->screen.state().elements, l = larger->screen.state().elements;
            for (std::size_t i = 0; i < a.size() && i < l.size(); ++i)
                EXPECT_TRUE(a[i] == l[i]) << atOne->screen.form.elements()[i]->name();
            EXPECT_EQ(larger->report.messages, atOne->report.messages);
        }
}

// The speed panel's real controls grow with the window: their places and
// their letters at the size.
TEST(WindowSize, ThePanelsControlsGrowWithTheWindow)
{
    Battle b;
    desktop::QtTimerService timers;
    desktop::BattleWindow window(b.screen.form, timers);
    window.view().deliver([&] { b.screen.form.chooseMenu("speedItem"); });
    auto* fast = window.findChild<QRadioButton*>(QStringLiteral("fastButton"));
    auto* done = window.findChild<QPushButton*>(QStringLiteral("doneButton"));
    ASSERT_TRUE(fast && done);
    auto* hint = window.findChild<QLabel*>(QStringLiteral("speedRangeLabel"));
    ASSERT_NE(hint, nullptr);
    const QRect fastAtOne = fast->geometry(), doneAtOne = done->geometry(), hintAtOne = hint->geometry();
    const int letters = fast->font().pixelSize();
    for (const double scale : {2.0, 1.5, 3.0, 1.0}) {
        SCOPED_TRACE(scale);
        window.view().deliver([&] { b.screen.form.chooseMenu(itemOf(scale)); });
        window.view().deliver([] {}); // and after any input that follows
        auto scaled = [scale](const QRect& r) {
            return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale).toAlignedRect();
        };
        EXPECT_EQ(fast->geometry(), scaled(fastAtOne));
        EXPECT_EQ(done->geometry(), scaled(doneAtOne));
        EXPECT_EQ(hint->geometry(), scaled(hintAtOne)) << "\"(От 0 до 200)\"";
        EXPECT_EQ(hint->font().pixelSize(), qRound(11 * scale));
        EXPECT_EQ(fast->font().pixelSize(), qRound(letters * scale));
        EXPECT_EQ(done->iconSize(), QSize(18, 16) * scale);
        EXPECT_EQ(fast->parentWidget()->geometry(), scaled(QRect(286, 196, 185, 145))); // the panel itself
    }
    // a click on a grown control is the control's
    window.view().deliver([&] { b.screen.form.chooseMenu("size2Item"); });
    QTest::mouseClick(fast, Qt::LeftButton);
    EXPECT_TRUE(b.screen.fastButton.checked());
}

QAction* itemAction(desktop::BattleWindow& window, const QString& caption)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// On a screen with room for 2x but not 3x: 3x is not offered, the zoom keys
// go from 1x to 1.5x to 2x and stop, back down to 1.5x, and Ctrl+0 is 1x;
// the window stays on the screen at each size.
TEST(WindowSize, OnlySizesThatFitAreOfferedAndTheKeysStepThroughThem)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Battle b;
    // a form that fits twice over but not three times
    b.screen.form.clientWidth = area.width() * 2 / 5;
    b.screen.form.clientHeight = area.height() * 2 / 7;
    desktop::QtTimerService timers;
    desktop::BattleWindow window(b.screen.form, timers);
    window.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(itemAction(window, "2x")->isVisible());
    EXPECT_FALSE(itemAction(window, "3x")->isVisible());
    auto press = [&window](int key) {
        QTest::keyClick(&window.view(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        return window.view().scale();
    };
    EXPECT_EQ(press(Qt::Key_Plus), 1.5);
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    EXPECT_EQ(press(Qt::Key_Equal), 2.0);
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    EXPECT_EQ(press(Qt::Key_Plus), 2.0) << "3x has no room";
    EXPECT_EQ(b.kept.back(), "size=2x");
    EXPECT_EQ(press(Qt::Key_Minus), 1.5);
    EXPECT_EQ(press(Qt::Key_0), 1.0);
    EXPECT_EQ(press(Qt::Key_Minus), 1.0) << "nothing smaller";
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    EXPECT_EQ(b.kept.back(), "size=1x");
}

// A size kept from a larger screen: the window opens at the largest this
// screen has room for.
TEST(WindowSize, ASizeKeptFromALargerScreenOpensAsLargeAsFits)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    battle::Setup kept;
    kept.windowSize = 300;
    Battle b(kept);
    b.screen.form.clientWidth = area.width() * 2 / 5;
    b.screen.form.clientHeight = area.height() * 2 / 7;
    desktop::QtTimerService timers;
    desktop::BattleWindow window(b.screen.form, timers);
    window.showCentred();
    EXPECT_EQ(window.view().scale(), 2.0);
    EXPECT_TRUE(area.contains(window.frameGeometry()));
}

} // namespace
