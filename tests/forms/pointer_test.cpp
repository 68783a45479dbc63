// Which element receives a pointer event, capture, clicks, hints, the panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/failure.h"
#include "forms/form.h"
#include "forms/virtual_clock.h"
#include "support/recording_report.h"

namespace {

using forms::MouseButton;
using Log = std::vector<std::string>;

using test_support::RecordingReport;

// A small form, bottom to top:
//   back   image   (0,0)    200x200, no picture
//   label  label   (50,50)  60x20
//   front  image   (80,40)  60x60, no picture, over part of back and label
//   mute   image   (150,150) 30x30, no handlers at all
//   speed  panel   (100,120) 80x60, hidden; on it (relative to the panel):
//     slow (5,5) 70x15 and quick (5,22) 70x15 radio buttons, ok (5,40) 70x15 button
class PointerTest : public ::testing::Test {
protected:
    PointerTest()
    {
        watch(back);
        watch(label);
        watch(front);
        watch(speed);
        watch(slow);
        watch(quick);
        watch(ok);
        slow.setChecked(true);
        speed.setVisible(false);
    }

    void watch(forms::Element& element)
    {
        const std::string name = element.name();
        element.onMouseDown = [this, name] { log.push_back(name + ":down"); };
        element.onMouseUp = [this, name] { log.push_back(name + ":up"); };
        element.onMouseMove = [this, name] { log.push_back(name + ":move"); };
        element.onClick = [this, name] { log.push_back(name + ":click"); };
    }

    void click(int x, int y)
    {
        form.mouseDown(x, y, MouseButton::Left);
        form.mouseUp(x, y, MouseButton::Left);
    }

    Log take()
    {
        Log result;
        result.swap(log);
        return result;
    }

    forms::VirtualClock clock;
    RecordingReport report;
    forms::Form form{clock, report};
    forms::Image& back = form.add<forms::Image>("back", forms::Rect{0, 0, 200, 200}, false, false);
    forms::Label& label = form.add<forms::Label>("label", forms::Rect{50, 50, 60, 20}, "Hit points",
                                                 forms::Label::Settings{.font = {}, .autoSize = false});
    forms::Image& front = form.add<forms::Image>("front", forms::Rect{80, 40, 60, 60}, false, true);
    forms::Image& mute = form.add<forms::Image>("mute", forms::Rect{150, 150, 30, 30}, false, false);
    forms::Panel& speed = form.add<forms::Panel>("speed", forms::Rect{100, 120, 80, 60});
    forms::RadioButton& slow = form.addTo<forms::RadioButton>(speed, "slow", forms::Rect{5, 5, 70, 15}, "Slow", 0);
    forms::RadioButton& quick = form.addTo<forms::RadioButton>(speed, "quick", forms::Rect{5, 22, 70, 15}, "Quick", 1);
    forms::Button& ok = form.addTo<forms::Button>(speed, "ok", forms::Rect{5, 40, 70, 15}, "OK", 2);
    Log log;
};

TEST_F(PointerTest, TheLastMadeElementUnderThePointerReceivesTheEvent)
{
    const struct {
        int x, y;
        const char* receiver;
    } cases[] = {
        {0, 0, "back"},     {199, 199, "back"}, {50, 50, "label"},  {79, 69, "label"},
        {80, 69, "front"},  {80, 40, "front"},  {139, 99, "front"}, {140, 99, "back"},
        {139, 100, "back"}, {110, 60, "front"}, {149, 149, "back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        form.mouseMove(c.x, c.y);
        EXPECT_EQ(take(), Log{std::string(c.receiver) + ":move"});
    }
    form.mouseMove(200, 200);
    EXPECT_EQ(take(), Log{});
}

TEST_F(PointerTest, HiddenAndDisabledElementsLetTheEventThrough)
{
    front.setVisible(false);
    form.mouseMove(100, 60);
    EXPECT_EQ(take(), Log{"label:move"});

    label.setEnabled(false);
    form.mouseMove(100, 60);
    EXPECT_EQ(take(), Log{"back:move"});

    front.setVisible(true);
    front.setEnabled(false);
    form.mouseMove(100, 60);
    EXPECT_EQ(take(), Log{"back:move"});
}

// A left click on a disabled element that has a click is told, after the
// events of the element below, which receives them as ever; none for a
// release off it, a right click, the second press of a double click, an
// element without a click or one shown again enabled at the release.
TEST_F(PointerTest, AClickOnADisabledControlIsToldAfterTheElementBelowHasIt)
{
    form.onDisabledClick = [this](forms::Element& disabled) { log.push_back(disabled.name() + ":disabled click"); };
    front.setEnabled(false);
    click(100, 45);
    EXPECT_EQ(take(), (Log{"back:down", "back:click", "back:up", "front:disabled click"}));

    form.mouseDown(100, 45, MouseButton::Left);
    form.mouseUp(10, 10, MouseButton::Left);
    form.mouseDown(100, 45, MouseButton::Right);
    form.mouseUp(100, 45, MouseButton::Right);
    form.mouseDown(100, 45, MouseButton::Left, true);
    form.mouseUp(100, 45, MouseButton::Left);
    form.mouseDown(100, 45, MouseButton::Left);
    front.setEnabled(true);
    form.mouseUp(100, 45, MouseButton::Left);
    front.setEnabled(false);
    front.onClick = nullptr;
    click(100, 45);
    for (const std::string& event : take())
        EXPECT_EQ(event.find("disabled"), std::string::npos) << event;
}

TEST_F(PointerTest, AnElementWithoutAHandlerSwallowsTheEvent)
{
    form.mouseMove(160, 160);
    click(160, 160);
    form.mouseDown(160, 160, MouseButton::Right);
    form.mouseUp(160, 160, MouseButton::Right);
    EXPECT_EQ(take(), Log{});

    front.onMouseMove = nullptr;
    form.mouseMove(100, 60);
    EXPECT_EQ(take(), Log{});
}

TEST_F(PointerTest, ALeftPressCapturesEveryEventUntilItsRelease)
{
    form.mouseDown(100, 60, MouseButton::Left);
    form.mouseMove(10, 10);
    form.mouseMove(160, 160);
    form.mouseMove(500, -20);
    form.mouseDown(10, 10, MouseButton::Right);
    form.mouseUp(10, 10, MouseButton::Right);
    EXPECT_EQ(form.captured(), &front);
    form.mouseUp(10, 10, MouseButton::Left);
    EXPECT_EQ(form.captured(), nullptr);
    form.mouseMove(10, 10);
    EXPECT_EQ(take(), (Log{"front:down", "front:move", "front:move", "front:move", "front:down", "front:up", "front:up",
                           "back:move"}));

    // held down where no element lies, nothing is captured: moves and the
    // release go to whatever lies under the pointer, and nothing clicks
    form.mouseDown(250, 250, MouseButton::Left);
    EXPECT_EQ(form.captured(), nullptr);
    form.mouseMove(10, 10);
    form.mouseUp(100, 60, MouseButton::Left);
    form.mouseMove(100, 60);
    EXPECT_EQ(take(), (Log{"back:move", "front:up", "front:move"}));
}

TEST_F(PointerTest, ALostPointerEndsTheCaptureWithoutAClick)
{
    // a box took the pointer under the held button: the release never comes
    form.mouseDown(100, 60, MouseButton::Left);
    form.pointerLost();
    EXPECT_EQ(form.captured(), nullptr);
    form.mouseMove(60, 60);
    click(10, 10);
    EXPECT_EQ(take(), (Log{"front:down", "label:move", "back:down", "back:click", "back:up"}));

    // nor does a second left press without a release in between keep the first
    form.mouseDown(100, 60, MouseButton::Left);
    form.mouseDown(60, 60, MouseButton::Left);
    form.mouseUp(60, 60, MouseButton::Left);
    EXPECT_EQ(take(), (Log{"front:down", "label:down", "label:click", "label:up"}));
}

TEST_F(PointerTest, AFailingHandlerHasItsBoxTakeThePointer)
{
    front.onMouseDown = [&] { throw forms::Failure("Cannot open file /tmp/x/turnon.gif"); };
    form.mouseDown(100, 60, MouseButton::Left);
    EXPECT_EQ(report.messages, (std::vector<std::string>{"Cannot open file /tmp/x/turnon.gif."}));
    EXPECT_EQ(form.captured(), nullptr);
    // the release went to the box; later clicks go where they are made
    click(10, 10);
    EXPECT_EQ(take(), (Log{"back:down", "back:click", "back:up"}));
}

TEST_F(PointerTest, AClickComesAtTheReleaseOnThePressedElementBeforeMouseUp)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> path; // pressed at the first point, released at the last
        Log events;
    } cases[] = {
        {"same point", {{100, 60}, {100, 60}}, {"front:down", "front:click", "front:up"}},
        {"far corner", {{80, 40}, {139, 99}}, {"front:down", "front:click", "front:up"}},
        {"out and back", {{100, 60}, {10, 10}, {120, 90}}, {"front:down", "front:move", "front:click", "front:up"}},
        {"released just outside", {{100, 60}, {140, 60}}, {"front:down", "front:up"}},
        {"released on another element", {{100, 60}, {10, 10}}, {"front:down", "front:up"}},
        {"label below front", {{60, 60}, {60, 65}}, {"label:down", "label:click", "label:up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.mouseDown(c.path.front().first, c.path.front().second, MouseButton::Left);
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            form.mouseMove(c.path[i].first, c.path[i].second);
        form.mouseUp(c.path.back().first, c.path.back().second, MouseButton::Left);
        EXPECT_EQ(take(), c.events);
    }
}

// The right and middle buttons: no click, no capture of moves, but the
// element a button pressed hears that button's release wherever it is made,
// so a pressed look always ends.
TEST_F(PointerTest, TheOtherButtonsNeitherClickNorCaptureButTheirReleaseGoesToThePressedElement)
{
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        SCOPED_TRACE(button == MouseButton::Right ? "right" : "middle");
        form.mouseDown(100, 60, button);
        EXPECT_EQ(form.captured(), nullptr);
        form.mouseMove(10, 10);
        form.mouseUp(100, 60, button);
        form.mouseDown(100, 60, button);
        form.mouseUp(60, 60, button);     // off it, over the label
        form.mouseUp(60, 60, button);     // a release with no press of ours goes where it is made
        form.mouseDown(300, 300, button); // on nothing
        form.mouseUp(100, 60, button);
        EXPECT_EQ(take(),
                  (Log{"front:down", "back:move", "front:up", "front:down", "front:up", "label:up", "front:up"}));
    }
}

TEST_F(PointerTest, EachButtonsReleaseGoesToWhatThatButtonPressed)
{
    form.mouseDown(100, 60, MouseButton::Right); // front
    form.mouseDown(60, 60, MouseButton::Middle); // label
    form.mouseUp(10, 10, MouseButton::Right);
    form.mouseUp(10, 10, MouseButton::Middle);
    EXPECT_EQ(take(), (Log{"front:down", "label:down", "front:up", "label:up"}));
}

// Keys released while the window had not the keyboard: the form lets go of
// the keys still down, once each, and of no other.
TEST(KeyboardLost, ReleasesTheKeysStillDownOnce)
{
    forms::VirtualClock clock;
    RecordingReport report;
    forms::Form form{clock, report};
    Log log;
    form.onKeyDown = [&](int key, unsigned) { log.push_back("down " + std::to_string(key)); };
    form.onKeyUp = [&](int key, unsigned) { log.push_back("up " + std::to_string(key)); };
    form.keyDown(39);
    form.keyDown(39); // the system's repeat
    form.keyDown(38);
    form.keyUp(38);
    form.keyDown(37);
    form.keyboardLost();
    form.keyboardLost();
    EXPECT_EQ(log, (Log{"down 39", "down 39", "down 38", "up 38", "down 37", "up 39", "up 37"}));
}

TEST_F(PointerTest, TheSecondPressOfADoubleClickOnTheSameElementGivesNoClick)
{
    constexpr bool second = true; // the system counts the press as a double click's second
    const struct {
        const char* name;
        std::pair<int, int> first, again;
        MouseButton button;
        Log events; // of the second press and its release
    } cases[] = {
        {"same element", {100, 60}, {101, 61}, MouseButton::Left, {"front:down", "front:up"}},
        {"next element", {81, 60}, {78, 60}, MouseButton::Left, {"label:down", "label:click", "label:up"}},
        {"onto nothing", {199, 199}, {201, 199}, MouseButton::Left, {}},
        {"right button", {100, 60}, {100, 60}, MouseButton::Right, {"front:down", "front:up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.first.first, c.first.second);
        take();
        form.mouseDown(c.again.first, c.again.second, c.button, second);
        EXPECT_EQ(form.captured() != nullptr, c.button == MouseButton::Left && !c.events.empty());
        form.mouseUp(c.again.first, c.again.second, c.button);
        EXPECT_EQ(take(), c.events);
        click(c.again.first, c.again.second); // a later single press clicks again
        take();
    }

    // a double click's second press on the element of a press that was not
    // its first (after a press on nothing) clicks
    form.mouseDown(250, 250, MouseButton::Left);
    form.mouseUp(250, 250, MouseButton::Left);
    form.mouseDown(100, 60, MouseButton::Left, second);
    form.mouseUp(100, 60, MouseButton::Left);
    EXPECT_EQ(take(), (Log{"front:down", "front:click", "front:up"}));
}

TEST_F(PointerTest, HintsIgnoreEnabledButNotVisibilityOrCover)
{
    back.hint = "The arena";
    back.showHint = true;
    label.hint = "Your hit points";
    label.showHint = true;

    EXPECT_EQ(form.hintAt(60, 60), &label);
    label.setEnabled(false);
    EXPECT_EQ(form.hintAt(60, 60), &label);
    EXPECT_EQ(form.elementAt(60, 60), &back);

    label.setVisible(false);
    EXPECT_EQ(form.hintAt(60, 60), &back);

    label.setVisible(true);
    // front has no hint of its own, yet it covers label and back
    EXPECT_EQ(form.hintAt(100, 60), nullptr);
    front.setEnabled(false);
    EXPECT_EQ(form.hintAt(100, 60), nullptr);
    front.setVisible(false);
    EXPECT_EQ(form.hintAt(100, 60), &label);
}

TEST_F(PointerTest, AShownPanelCoversTheElementsBelowAndItsControlsReceiveEvents)
{
    // hidden: the point belongs to back
    form.mouseMove(105, 125);
    EXPECT_EQ(take(), Log{"back:move"});

    speed.setVisible(true);
    const struct {
        int x, y;
        const char* receiver;
    } cases[] = {
        {105, 125, "slow"},  {174, 134, "slow"},  {105, 142, "quick"}, {110, 165, "ok"},
        {100, 120, "speed"}, {179, 179, "speed"}, {178, 160, "speed"}, {185, 160, "back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.receiver);
        form.mouseMove(c.x, c.y);
        EXPECT_EQ(take(), Log{std::string(c.receiver) + ":move"});
    }

    // a disabled control lets the panel have the event, never the image below
    ok.setEnabled(false);
    form.mouseMove(110, 165);
    EXPECT_EQ(take(), Log{"speed:move"});
}

TEST_F(PointerTest, ClickingARadioButtonChecksItAndUnchecksTheGroup)
{
    speed.setVisible(true);
    bool checkedInClick = false;
    quick.onClick = [&] { checkedInClick = quick.checked(); };

    // pressed on quick but released off it: nothing changes
    form.mouseDown(110, 145, MouseButton::Left);
    form.mouseUp(10, 10, MouseButton::Left);
    EXPECT_TRUE(slow.checked());
    EXPECT_FALSE(quick.checked());

    click(110, 145);
    EXPECT_TRUE(quick.checked());
    EXPECT_FALSE(slow.checked());
    EXPECT_TRUE(checkedInClick);

    click(110, 130);
    EXPECT_TRUE(slow.checked());
    EXPECT_FALSE(quick.checked());
}

TEST_F(PointerTest, AFailingHandlerIsReportedAndStopsThere)
{
    bool after = false;
    front.onClick = [&] {
        log.push_back("front:click");
        throw forms::Failure("Cannot open file /tmp/x/y.bmp");
        after = true;
    };
    click(100, 60);
    EXPECT_FALSE(after);
    EXPECT_EQ(report.messages, (std::vector<std::string>{"Cannot open file /tmp/x/y.bmp."}));
    EXPECT_EQ(form.captured(), nullptr);
    // the release's mouse-up goes with the click that failed
    EXPECT_EQ(take(), (Log{"front:down", "front:click"}));

    take();
    form.mouseMove(10, 10);
    EXPECT_EQ(take(), Log{"back:move"});
}

} // namespace
