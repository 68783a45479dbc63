// The panel's real controls and the form's model stay in step both ways.
#include "desktop/panel_frame.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "desktop/form_view.h"
#include "fixture.h"

namespace {

using forms::Rect;

// A form with one panel of five controls, and the view and frame that show it. Members are built
// in the order they are declared, so the form must come before the panel and the panel before its
// controls. They are destroyed in reverse, so the view goes while the form it was made from still
// exists.
struct PanelFixture {
    desktop_test::FormFixture f;
    forms::Panel& panel = f.form.add<forms::Panel>("panel", Rect{10, 10, 80, 60});
    forms::Label& note = f.form.addTo<forms::Label>(panel, "note", Rect{2, 50, 0, 0}, "note", forms::Label::Settings{});
    // The last number of a control is its place in the tab order: two (0), edit (1), one (2),
    // button (3). That differs from the order of creation, so a focus chain that merely followed
    // creation would fail the tab test.
    forms::RadioButton& one = f.form.addTo<forms::RadioButton>(panel, "one", Rect{2, 2, 60, 12}, "one", 2);
    forms::RadioButton& two = f.form.addTo<forms::RadioButton>(panel, "two", Rect{2, 14, 60, 12}, "two", 0);
    forms::Edit& edit = f.form.addTo<forms::Edit>(panel, "edit", Rect{2, 26, 60, 12}, "", 1);
    forms::Button& button = f.form.addTo<forms::Button>(panel, "button", Rect{2, 38, 60, 12}, "Готово", 3);
    int pressed = 0;
    std::unique_ptr<desktop::FormView> view;
    desktop::PanelFrame* frame = nullptr;

    // shown: whether the panel is visible when its frame is made
    explicit PanelFixture(bool shown = true)
    {
        // The panel's visibility and the model's values are set before the frame is made, because
        // a frame made for a visible panel builds its controls at once from what the model holds
        // then.
        panel.setVisible(shown);
        one.setChecked(true);
        edit.setText("7");
        button.onClick = [this] { ++pressed; };
        view = std::make_unique<desktop::FormView>(f.form);
        frame = new desktop::PanelFrame(panel, *view);
        view->show();
    }
    // Finds a control by the text it shows at this moment, so the edit is found as "7" only until
    // its text changes. Gives nullptr when no control of that class has the text.
    template <class W>
    W* widget(const char* text) const
    {
        for (W* w : frame->findChildren<W*>())
            if (w->text() == QString::fromUtf8(text))
                return w;
        return nullptr;
    }
};

TEST(PanelFrame, ControlsStartAsTheModelAndSitAtItsPlaces)
{
    PanelFixture p;
    EXPECT_EQ(p.frame->geometry(), QRect(10, 10, 80, 60));
    ASSERT_TRUE(p.widget<QRadioButton>("one"));
    EXPECT_TRUE(p.widget<QRadioButton>("one")->isChecked());
    EXPECT_FALSE(p.widget<QRadioButton>("two")->isChecked());
    // A control's place is counted from the panel's corner, not the form's: the same 2, 14 as in
    // its Rect, without the panel's own 10, 10.
    EXPECT_EQ(p.widget<QRadioButton>("two")->geometry(), QRect(2, 14, 60, 12));
    ASSERT_TRUE(p.widget<QLineEdit>("7"));
    ASSERT_TRUE(p.widget<QPushButton>("Готово"));
    EXPECT_FALSE(p.widget<QPushButton>("Готово")->icon().isNull());
    ASSERT_TRUE(p.widget<QLabel>("note"));
}

// a screen reader names the box by what it is told of it, in the language spoken
TEST(PanelFrame, TheEditBoxHasItsAccessibleName)
{
    PanelFixture p;
    p.edit.accessibleName = "(от 1 до 9)";
    p.view->deliver([] {});
    EXPECT_EQ(p.widget<QLineEdit>("7")->accessibleName(), QStringLiteral("(от 1 до 9)"));
    p.edit.accessibleName = "(1 to 9)";
    p.view->deliver([] {});
    EXPECT_EQ(p.widget<QLineEdit>("7")->accessibleName(), QStringLiteral("(1 to 9)"));
}

TEST(PanelFrame, TheTabKeyFollowsTheTabOrder)
{
    PanelFixture p;
    EXPECT_EQ(p.widget<QRadioButton>("two")->nextInFocusChain(), p.widget<QLineEdit>("7"));
    EXPECT_EQ(p.widget<QLineEdit>("7")->nextInFocusChain(), p.widget<QRadioButton>("one"));
    EXPECT_EQ(p.widget<QRadioButton>("one")->nextInFocusChain(), p.widget<QPushButton>("Готово"));
}

TEST(PanelFrame, TheModelMovesTheControls)
{
    PanelFixture p;
    p.view->deliver([&] {
        p.two.setChecked(true);
        p.edit.setText("");
    });
    EXPECT_TRUE(p.widget<QRadioButton>("two")->isChecked());
    EXPECT_FALSE(p.widget<QRadioButton>("one")->isChecked());
    EXPECT_TRUE(p.widget<QLineEdit>(""));
}

TEST(PanelFrame, TheControlsMoveTheModel)
{
    PanelFixture p;
    QTest::mouseClick(p.widget<QRadioButton>("two"), Qt::LeftButton);
    EXPECT_TRUE(p.two.checked());
    EXPECT_FALSE(p.one.checked());

    // The pointer is kept because a search for "7" finds nothing once the text has become "75".
    QLineEdit* line = p.widget<QLineEdit>("7");
    line->setFocus();
    QTest::keyClicks(line, "5");
    EXPECT_EQ(p.edit.text(), "75");

    QPushButton* done = p.widget<QPushButton>("Готово");
    QTest::mouseClick(done, Qt::LeftButton);
    // The mouse click has already counted one press; Space on the focused button must count the
    // second.
    done->setFocus();
    QTest::keyClick(done, Qt::Key_Space);
    EXPECT_EQ(p.pressed, 2);
}

TEST(PanelFrame, FollowsThePanelAndGivesTheKeyboardBackWhenHidden)
{
    PanelFixture p;
    // left alone, Qt would hand the focus on to the next control in the window
    auto* other = new QLineEdit(p.view.get());
    other->show();
    p.view->activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // checks below mean nothing before this wait succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.view.get()));
    p.view->deliver([&] { p.panel.setVisible(false); });
    EXPECT_FALSE(p.frame->isVisible());
    p.view->deliver([&] { p.panel.setVisible(true); });
    EXPECT_TRUE(p.frame->isVisible());
    QLineEdit* line = p.widget<QLineEdit>("7");
    line->setFocus();
    // Makes sure the edit really holds the keyboard, since otherwise the last check would not show
    // that hiding the panel moved it.
    ASSERT_EQ(QApplication::focusWidget(), line);
    p.view->deliver([&] { p.panel.setVisible(false); });
    EXPECT_EQ(QApplication::focusWidget(), p.view.get());
}

// As a dialog opens: the keys go to the first stop of the tab order, which
// for the radio buttons is the checked one, whichever comes first.
TEST(PanelFrame, ShownItGivesTheKeysToItsCheckedRadioButtonHiddenBackToTheView)
{
    PanelFixture p(false);
    p.view->setFocus();
    for (forms::RadioButton* checked : {&p.one, &p.two}) {
        SCOPED_TRACE(checked->name());
        p.view->deliver([&] {
            checked->setChecked(true);
            p.panel.setVisible(true);
        });
        EXPECT_EQ(p.view->focusWidget(), p.widget<QRadioButton>(checked->caption.c_str()));
        p.view->deliver([&] { p.panel.setVisible(false); });
        EXPECT_EQ(p.view->focusWidget(), p.view.get());
    }
}

// Whoever hands the keys to the view while the panel shows (the menu bar
// when a click on the battlefield ends its keyboard mode, say), they go on
// to the panel's control that had them last.
TEST(PanelFrame, KeysGivenToTheViewWhileItShowsGoOnToThePanel)
{
    PanelFixture p(false);
    p.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.view.get()));
    p.view->deliver([&] { p.panel.setVisible(true); });
    p.view->setFocus();
    EXPECT_EQ(p.view->focusWidget(), p.widget<QRadioButton>("one")) << "its first stop";
    QLineEdit* line = p.widget<QLineEdit>("7");
    line->setFocus();
    p.view->setFocus();
    EXPECT_EQ(p.view->focusWidget(), line);
    p.view->deliver([&] { p.panel.setVisible(false); });
    p.view->setFocus();
    EXPECT_EQ(p.view->focusWidget(), p.view.get()) << "hidden, the keys are the view's";
}

// Up and Down move the choice with the keys, stopping at the group's ends;
// Left and Right find no button that way in a column. No arrow reaches the
// battlefield.
TEST(PanelFrame, ArrowsOnARadioButtonCheckTheNextOneThatWay)
{
    PanelFixture p;
    int keysToTheForm = 0;
    p.f.form.onKeyDown = [&](int, unsigned) { ++keysToTheForm; };
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
    } moves[] = {
        {"one", Qt::Key_Down, "two"}, {"two", Qt::Key_Down, "two"},  {"two", Qt::Key_Up, "one"},
        {"one", Qt::Key_Up, "one"},   {"one", Qt::Key_Right, "one"}, {"two", Qt::Key_Left, "two"},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(std::string(move.from) + " " + QKeySequence(move.key).toString().toStdString());
        QRadioButton* from = p.widget<QRadioButton>(move.from);
        from->setFocus();
        from->setChecked(true);
        QTest::keyClick(from, move.key);
        QRadioButton* to = p.widget<QRadioButton>(move.to);
        EXPECT_EQ(p.view->focusWidget(), to);
        EXPECT_TRUE(to->isChecked());
        EXPECT_TRUE((move.to == std::string("one") ? p.one : p.two).checked()) << "the model follows";
    }
    EXPECT_EQ(keysToTheForm, 0);
}

// Tab stops once among the radio buttons, at the checked one, wherever the
// group's buttons stand in the tab order ("two" first, "one" after the box).
TEST(PanelFrame, TabStopsOnceAmongTheRadioButtonsAtTheCheckedOne)
{
    PanelFixture p;
    for (const char* checked : {"one", "two"}) {
        SCOPED_TRACE(checked);
        QRadioButton* radio = p.widget<QRadioButton>(checked);
        radio->setChecked(true);
        radio->setFocus();
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(p.view->focusWidget(), Qt::Key_Tab);
            visited << p.view->focusWidget()->objectName();
        }
        EXPECT_EQ(visited.join(' ').toStdString(), std::string("edit button ") + checked + " edit");
        QTest::keyClick(p.view->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(p.view->focusWidget(), radio);
    }
}

TEST(PanelFrame, EscapeFromAnyOfItsControlsIsThePanelsCancel)
{
    PanelFixture p;
    int cancelled = 0;
    p.panel.onCancel = [&] { ++cancelled; };
    int keysToTheForm = 0;
    p.f.form.onKeyDown = [&](int, unsigned) { ++keysToTheForm; };
    const QList<QWidget*> controls = {p.widget<QRadioButton>("one"), p.widget<QRadioButton>("two"),
                                      p.widget<QLineEdit>("7"), p.widget<QPushButton>("Готово")};
    for (QWidget* control : controls) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
    }
    EXPECT_EQ(cancelled, 4);
    EXPECT_EQ(keysToTheForm, 0);
}

TEST(PanelFrame, AHiddenPanelGetsItsControlsWhenFirstShownAsTheModelIsThen)
{
    PanelFixture p(false);
    // No control exists while the panel has never been shown, and the model changes that follow
    // must not bring any into being.
    EXPECT_TRUE(p.frame->findChildren<QWidget*>().isEmpty());
    p.view->deliver([&] {
        p.two.setChecked(true);
        p.edit.setText("42");
    });
    EXPECT_TRUE(p.frame->findChildren<QWidget*>().isEmpty());

    p.view->deliver([&] { p.panel.setVisible(true); });
    ASSERT_TRUE(p.frame->isVisible());
    ASSERT_TRUE(p.widget<QRadioButton>("two"));
    EXPECT_TRUE(p.widget<QRadioButton>("two")->isChecked());
    EXPECT_FALSE(p.widget<QRadioButton>("one")->isChecked());
    ASSERT_TRUE(p.widget<QLineEdit>("42"));
    // The tab order has to hold for controls built late as well: edit (1) is followed by one (2).
    EXPECT_EQ(p.widget<QLineEdit>("42")->nextInFocusChain(), p.widget<QRadioButton>("one"));
    // built once: hiding and showing again makes no second set
    p.view->deliver([&] { p.panel.setVisible(false); });
    p.view->deliver([&] { p.panel.setVisible(true); });
    // The panel has a single edit, so a second QLineEdit here would mean the controls had been
    // built again.
    EXPECT_EQ(p.frame->findChildren<QLineEdit*>().size(), 1);
    // and they stay in step with the model both ways
    p.view->deliver([&] { p.one.setChecked(true); });
    EXPECT_TRUE(p.widget<QRadioButton>("one")->isChecked());
    QTest::mouseClick(p.widget<QPushButton>("Готово"), Qt::LeftButton);
    EXPECT_EQ(p.pressed, 1);
}

TEST(PanelFrame, AGoneFrameLeavesTheModelFreeToChange)
{
    PanelFixture p;
    delete p.frame;
    p.frame = nullptr;
    // The frame's destructor has to empty the onChange hooks of the model's controls, as the model
    // outlives the frame and would otherwise call into freed widgets at its next change.
    EXPECT_FALSE(p.one.onChange);
    EXPECT_FALSE(p.two.onChange);
    EXPECT_FALSE(p.edit.onChange);
    // nothing reaches the deleted widgets
    p.view->deliver([&] {
        p.two.setChecked(true);
        p.edit.setText("3");
        p.panel.setVisible(false);
    });
}

} // namespace
