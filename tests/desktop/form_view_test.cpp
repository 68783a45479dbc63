// The view draws the form and hands it the pointer and the keys.
#include "desktop/form_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

using desktop_test::FormFixture;
using forms::Image;
using forms::Label;
using forms::Rect;

// Full alpha in each, to match what at() returns.
constexpr QRgb red = 0xFFFF0000, blue = 0xFF0000FF, green = 0xFF00FF00, white = 0xFFFFFFFF;

// Forces the alpha to full, so the comparison rests on colour alone: 0x000000FF and 0xFF0000FF
// both read as blue.
QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// Grabbing paints the view before it returns, even if it was never shown. The start-up tests below
// use it as their way of causing a paint.
QImage drawn(desktop::FormView& view) { return view.grab().toImage(); }

TEST(FormViewPaint, ImagesAtTheirOwnSizeCutToTheElementAboveEarlierOnes)
{
    FormFixture f;
    f.form.color = forms::colors::black;
    // 20x20 blue picture in a 10x10 element: cut, not squeezed
    f.form.add<Image>("cut", Rect{0, 0, 10, 10}, false, false).setPicture(f.bitmap(20, 20, blue, blue, "a.bmp"));
    // 4x4 red picture in a 10x10 element: not stretched
    f.form.add<Image>("small", Rect{30, 0, 10, 10}, false, false).setPicture(f.bitmap(4, 4, red, red, "b.bmp"));
    // a see-through green square with a white key colour, over the blue one
    auto& over = f.form.add<Image>("over", Rect{5, 5, 4, 4}, false, true);
    over.setPicture(f.bitmap(4, 4, green, white, "c.bmp"));
    auto& hidden = f.form.add<Image>("hidden", Rect{50, 0, 10, 10}, false, false);
    hidden.setPicture(f.bitmap(10, 10, red, red, "d.bmp"));
    hidden.setVisible(false);
    f.form.add<Image>("empty", Rect{70, 0, 10, 10}, false, false);

    desktop::FormView view(f.form);
    const QImage image = drawn(view);
    struct Case {
        int x, y;
        QRgb colour;
        const char* what;
    } const cases[] = {
        {0, 0, blue, "picture's corner"},        {9, 4, blue, "picture inside the element"},
        {12, 2, 0xFF000000, "cut at the width"}, {2, 12, 0xFF000000, "cut at the height"},
        {33, 3, red, "small picture"},           {35, 5, 0xFF000000, "no stretching"},
        {6, 6, green, "see-through picture"},    {5, 8, blue, "key colour left out"},
        {55, 5, 0xFF000000, "hidden image"},     {75, 5, 0xFF000000, "image without a picture"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(image, c.x, c.y), c.colour) << c.what;
}

TEST(FormViewPaint, LabelsPaintTheirBackgroundUnlessSeeThrough)
{
    FormFixture f;
    f.form.add<Image>("under", Rect{0, 0, 100, 80}, false, false).setPicture(f.bitmap(100, 80, blue, blue));
    Label::Settings solid;
    solid.autoSize = false;
    solid.background = forms::colors::teal;
    solid.font.color = forms::colors::red;
    // Copies the teal background too, so the see-through flag is the only difference. The point
    // (80, 15) lies in this label and must show the blue picture under it.
    Label::Settings clear = solid;
    clear.seeThrough = true;
    f.form.add<Label>("solid", Rect{0, 0, 40, 20}, "", solid);
    f.form.add<Label>("clear", Rect{50, 0, 40, 20}, "", clear);
    auto& text = f.form.add<Label>("text", Rect{0, 40, 60, 30}, "WWW", solid);
    (void)text;

    desktop::FormView view(f.form);
    const QImage image = drawn(view);
    EXPECT_EQ(at(image, 30, 15), qRgb(0, 128, 128));
    EXPECT_EQ(at(image, 80, 15), blue);
    // Glyph shapes depend on the font, so red pixels are counted instead of sampled at fixed
    // points. The teal ground (0, 128, 128) fails the test, since 0 is not above 256. An edge
    // pixel three quarters red, about (191, 32, 32), passes, since 191 is above 64.
    int redPixels = 0;
    for (int y = 40; y < 70; ++y)
        for (int x = 0; x < 60; ++x)
            redPixels += qRed(image.pixel(x, y)) > 2 * qGreen(image.pixel(x, y)); // smoothed edges
    EXPECT_GT(redPixels, 10) << "the caption is drawn in its colour";
}

TEST(FormViewPaint, WrappedCaptionsBreakInsideTheirWidth)
{
    FormFixture f;
    Label::Settings s;
    s.autoSize = false;
    s.seeThrough = true;
    s.font.color = forms::colors::lime;
    s.font.pixelSize = 16;
    s.wordWrap = true;
    // The label is 60 wide on a form 100 wide, which leaves columns 60 to 99 to catch a caption
    // that runs on. The form's colour is left at its default, and the scan below counts whatever
    // is not black as caption.
    f.form.add<Label>("wrapped", Rect{0, 0, 60, 80}, "WWW WWW WWW", s);
    desktop::FormView view(f.form);
    const QImage image = drawn(view);
    int lowest = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            if (at(image, x, y) != 0xFF000000u) {
                // Rows are scanned downwards, so the last value stored is the lowest row with any
                // of the caption on it.
                lowest = y;
                EXPECT_LT(x, 60) << "nothing drawn outside the label";
            }
    EXPECT_GT(lowest, 2 * 16) << "three words on three lines";
}

// Counts what reaches an element's handlers.
struct Counted {
    // The order matters: the target lives in the form, and the view is built on that form. The
    // handlers set in the constructor capture this, so an object of this type must stay where it
    // was built.
    FormFixture f;
    Image& target = f.form.add<Image>("target", Rect{10, 10, 20, 20}, false, false);
    int downs = 0, ups = 0, clicks = 0, keyDowns = 0, keyUps = 0;
    std::vector<std::pair<int, unsigned>> keys;
    desktop::FormView view{f.form};

    Counted()
    {
        target.onMouseDown = [this] { ++downs; };
        target.onMouseUp = [this] { ++ups; };
        target.onClick = [this] { ++clicks; };
        target.cursor = forms::Cursor::HandPoint;
        f.form.onKeyDown = [this](int key, unsigned shift) {
            ++keyDowns;
            keys.emplace_back(key, shift);
        };
        f.form.onKeyUp = [this](int, unsigned) { ++keyUps; };
    }

    void mouse(QEvent::Type type, Qt::MouseButton button = Qt::LeftButton, QPoint at = {15, 15})
    {
        // A release carries no held buttons, because Qt reports the state after the event. The
        // event is sent, not posted, so the counters can be read as soon as mouse() returns. The
        // default point (15, 15) lies inside the target, which covers 10 to 29 both ways.
        QMouseEvent event(type, at, view.mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    // The caller sets autoRepeat because Qt marks the presses and releases made by a held key with
    // it, and a test must be able to imitate both kinds.
    void key(QEvent::Type type, int qtKey, bool autoRepeat, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(&view, &event);
    }
};

TEST(FormViewInput, ButtonsReachTheFormAndOnlyTheLeftOneClicks)
{
    struct Case {
        Qt::MouseButton button;
        int downs, clicks;
    } const cases[] = {
        {Qt::LeftButton, 1, 1}, {Qt::RightButton, 1, 0}, {Qt::MiddleButton, 1, 0}, {Qt::BackButton, 0, 0}};
    for (const Case& k : cases) {
        // A fresh form and view for each button, so no count or held state carries over from the
        // one before.
        Counted c;
        c.mouse(QEvent::MouseButtonPress, k.button);
        c.mouse(QEvent::MouseButtonRelease, k.button);
        EXPECT_EQ(c.downs, k.downs) << k.button;
        EXPECT_EQ(c.ups, k.downs) << k.button;
        EXPECT_EQ(c.clicks, k.clicks) << k.button;
    }
}

TEST(FormViewInput, TheCursorFollowsTheElementUnderThePointer)
{
    Counted c;
    c.mouse(QEvent::MouseMove, Qt::NoButton, {15, 15});
    EXPECT_EQ(c.view.cursor().shape(), Qt::PointingHandCursor);
    // Outside the target, so the hand must give way to the arrow and not stay from the earlier
    // move.
    c.mouse(QEvent::MouseMove, Qt::NoButton, {50, 50});
    EXPECT_EQ(c.view.cursor().shape(), Qt::ArrowCursor);
}

TEST(FormViewInput, AHeldKeyRepeatsItsPressButEndsInOneRelease)
{
    Counted c;
    // One real press and two repeated ones make three. The two repeated releases must not reach
    // the form; only the last, real one may.
    c.key(QEvent::KeyPress, Qt::Key_Left, false);
    c.key(QEvent::KeyRelease, Qt::Key_Left, true);
    c.key(QEvent::KeyPress, Qt::Key_Left, true);
    c.key(QEvent::KeyRelease, Qt::Key_Left, true);
    c.key(QEvent::KeyPress, Qt::Key_Left, true);
    c.key(QEvent::KeyRelease, Qt::Key_Left, false);
    EXPECT_EQ(c.keyDowns, 3);
    // Polled, so the release may reach the form some time after its event, whereas the presses
    // above are counted at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.keyUps == 1; }, 2000));
    c.key(QEvent::KeyPress, Qt::Key_Up, false, Qt::ShiftModifier);
    // The form gets its own key number, 38 for the up arrow, and not Qt's key value, so the view
    // has to translate it.
    EXPECT_EQ(c.keys.back(), std::make_pair(38, unsigned(forms::ShiftKey)));
}

TEST(FormViewInput, DeliverTellsTheListenersAfterTheInput)
{
    Counted c;
    std::vector<std::string> order;
    c.view.addListener([&] { order.push_back("listener"); });
    // No event loop runs between this and the check, so both the input and the listener must have
    // been called when deliver returns.
    c.view.deliver([&] { order.push_back("input"); });
    EXPECT_EQ(order, (std::vector<std::string>{"input", "listener"}));
}

TEST(FormViewStartUp, WorkAfterTheFirstFrameWaitsForItsPaintAndRunsOnce)
{
    FormFixture f;
    f.form.add<Image>("ground", Rect{0, 0, 10, 10}, false, false).setPicture(f.bitmap(10, 10, blue, blue, "a.bmp"));
    desktop::FormView view(f.form);
    int runs = 0;
    view.afterFirstFrame([&runs] { ++runs; });
    // The view was never shown, so this causes no paint; it gives work queued too early its chance
    // to run and be noticed.
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before any frame was painted";
    drawn(view); // a paint
    EXPECT_EQ(runs, 0) << "ran inside the paint, before the frame reached the screen";
    // The paint may only queue the work; the next turn of the event loop runs it.
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "not run after the first frame";
    drawn(view);
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "ran again after a second frame";
}

TEST(FormViewStartUp, WorkAfterTheFirstFrameRunsAfterASecondWithoutOne)
{
    FormFixture f;
    desktop::FormView view(f.form);
    bool ran = false;
    // Nothing shows or grabs this view, so no paint can set the work off and only the time limit
    // is left to do it. The wait of 3000 ms leaves room beyond the second in the test's name.
    view.afterFirstFrame([&ran] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, 3000));
}

} // namespace
