// The gestures recorded from Qt on X11 (the .events files beside this one),
// sent again to the game's real window and widgets, with the battle on
// virtual time: what the player did there must do the same here.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>

#include <gtest/gtest.h>

#include "../battle/harness.h"
#include "desktop/battle_window.h"
#include "desktop/form_view.h"
#include "desktop/message_box_report.h"
#include "desktop/qt_timer_service.h"
#include "recorded_events.h"

namespace {

using recorded::Line;

std::vector<Line> readRecording(const QString& name)
{
    QFile file(QStringLiteral(KROMBAT_RECORDINGS "/") + name + QStringLiteral(".events"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
    std::vector<Line> lines;
    QTextStream in(&file);
    while (!in.atEnd())
        if (auto line = recorded::parse(in.readLine()))
            lines.push_back(*line);
    EXPECT_FALSE(lines.empty()) << name.toStdString();
    return lines;
}

// How the keys of a recording reach the widgets again.
enum class Keys {
    // to the widget that received them, focus set as recorded
    AsRecorded,
    // where Qt sends them now (an open menu, else the focus widget), through
    // its shortcuts first; focus moves as Qt moves it, and the window is
    // deactivated and activated again as recorded
    WhereQtSendsThem,
};

// Where the battle's failures go.
enum class Boxes {
    // to the harness's report, whose box closes at once
    Recorded,
    // to the game's own message box, as in the program: the recorded keys
    // and activations of the box reach it (only with Keys::WhereQtSendsThem)
    Real,
};

// The battle in its window, offscreen, and a recording played into it.
class Replay {
public:
    explicit Replay(const QString& name, const std::string& pictures = KROMBAT_PICS_DIR, Keys keys = Keys::AsRecorded,
                    Boxes boxes = Boxes::Recorded)
        : battle_(boxes == Boxes::Real ? std::make_unique<test::Battle>(boxes_, pictures)
                                       : std::make_unique<test::Battle>(pictures)),
          window_(battle_->screen.form, idleTimers_), lines_(readRecording(name)), keys_(keys)
    {
        // as the program wires its box
        boxes_.setParent(&window_);
        boxes_.setOnClosed([this] { window_.view().deliver([this] { battle_->screen.form.reportClosed(); }); });
        window_.showCentred();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    test::Battle& battle() { return *battle_; }
    // the box open now, with Boxes::Real
    QMessageBox* box() const { return boxes_.box(); }
    template <class T>
    T* control(const std::string& name)
    {
        return window_.findChild<T*>(QString::fromStdString(name));
    }
    battle::BattleScreen& screen() { return battle_->screen; }
    QWidget& view() { return window_.view(); }
    QMenuBar& menuBar() { return *window_.menuBar(); }

    // Plays the lines up to and including the next one of this receiver and type.
    void playThrough(const char* receiver, QEvent::Type type)
    {
        while (next_ < lines_.size()) {
            const Line& line = lines_[next_++];
            play(line);
            if (line.receiver == QLatin1String(receiver) && line.type == type)
                return;
        }
        ADD_FAILURE() << "no " << receiver << " " << recorded::typeName(type) << " left in the recording";
    }

    // Plays the lines before the last one of this receiver and type.
    void playUpToLast(const char* receiver, QEvent::Type type)
    {
        std::size_t last = lines_.size();
        for (std::size_t i = next_; i < lines_.size(); ++i)
            if (lines_[i].receiver == QLatin1String(receiver) && lines_[i].type == type)
                last = i;
        ASSERT_LT(last, lines_.size()) << "no " << receiver << " " << recorded::typeName(type) << " left";
        while (next_ < last)
            play(lines_[next_++]);
    }

    // Plays the rest; then lets a held key release through and the animations end.
    void playToEnd()
    {
        while (next_ < lines_.size())
            play(lines_[next_++]);
        settle();
    }

    void settle()
    {
        QTest::qWait(120);
        battle_->advance(2000);
    }

private:
    void play(const Line& line)
    {
        if (time_ >= 0 && line.time > time_)
            battle_->advance(line.time - time_);
        time_ = line.time;

        if (line.type == recorded::MenuChosen) {
            for (QAction* action : window_.findChildren<QAction*>())
                if (action->text() == line.item && action->menu() == nullptr)
                    return action->trigger();
            ADD_FAILURE() << "no menu item " << line.item.toStdString();
            return;
        }
        if (keys_ == Keys::WhereQtSendsThem)
            return playAsQt(line);
        // the box and the menu's own popups are Qt's business; the test's
        // error report is no box
        QWidget* to = widget(line.receiver);
        if (!to)
            return;
        switch (line.type) {
        case QEvent::FocusIn: to->setFocus(line.reason); return;
        case QEvent::FocusOut: return; // the other side of a FocusIn
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked: {
            QEvent event(line.type);
            QApplication::sendEvent(to, &event);
            return;
        }
        default: break;
        }
        const std::unique_ptr<QEvent> event = line.event(*to);
        QApplication::sendEvent(to, event.get());
    }

    void playAsQt(const Line& line)
    {
        switch (line.type) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // only the window system's own focus changes: the others follow
            // from the input; the box is a window of its own
            if (line.reason == Qt::ActiveWindowFocusReason) {
                QWidget* active =
                    line.receiver == QLatin1String("box") ? static_cast<QWidget*>(boxes_.box()) : &window_;
                QApplication::setActiveWindow(line.type == QEvent::FocusIn ? active : nullptr);
            }
            return;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // a key a widget left to its parent is recorded again for the
            // parent, with the same time stamp: Qt passes it on by itself
            if (lastKey_ && lastKey_->type == line.type && lastKey_->key == line.key &&
                lastKey_->timestamp == line.timestamp)
                return;
            lastKey_ = line;
            QWidget* to = QApplication::activePopupWidget();
            if (!to)
                to = QApplication::focusWidget();
            if (!to)
                return; // the window is not active: the keys go to another program
            if (line.type == QEvent::KeyPress &&
                qt_sendShortcutOverrideEvent(to, ulong(line.timestamp), line.key, line.modifiers, line.text,
                                             line.autoRepeat))
                break;
            const std::unique_ptr<QEvent> event = line.event(*to);
            QApplication::sendEvent(to, event.get());
            break;
        }
        default: {
            QWidget* to = line.receiver == QLatin1String("QMenuBar")         ? window_.menuBar()
                          : line.receiver.startsWith(QLatin1String("QMenu")) ? QApplication::activePopupWidget()
                                                                             : widget(line.receiver);
            if (!to)
                return;
            const std::unique_ptr<QEvent> event = line.event(*to);
            if (!event)
                return;
            if (line.type == QEvent::MouseButtonPress || line.type == QEvent::MouseButtonDblClick)
                giveClickFocus(to);
            QApplication::sendEvent(to, event.get());
        }
        }
        // what Qt does between two events of the window system (a menu's
        // queued work, a zero timer)
        QCoreApplication::processEvents();
    }

    // What Qt does at a press from the window system (and not for one sent
    // as this replay sends it): the focus to the first widget from the one
    // pressed up that takes it by a click, unless one on the way has it.
    static void giveClickFocus(QWidget* pressed)
    {
        for (QWidget* w = pressed; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                w->setFocus(Qt::MouseFocusReason);
                return;
            }
            if (w->isWindow() || w->hasFocus())
                return;
        }
    }

    QWidget* widget(const QString& name)
    {
        if (name == QLatin1String("box") || name.startsWith(QLatin1String("QMenu")))
            return nullptr;
        if (name == window_.objectName())
            return &window_;
        auto* found = window_.findChild<QWidget*>(name);
        EXPECT_NE(found, nullptr) << "no widget " << name.toStdString();
        return found;
    }

    desktop::MessageBoxReport boxes_;
    std::unique_ptr<test::Battle> battle_;
    // the window's own timer service; the battle's timers run on virtual time
    desktop::QtTimerService idleTimers_;
    desktop::BattleWindow window_;
    std::vector<Line> lines_;
    Keys keys_;
    std::size_t next_ = 0;
    qint64 time_ = -1;
    std::optional<Line> lastKey_;
};

TEST(RecordedInput, AnArrowKeyHeldForSecondsIsOneStep)
{
    // X repeats the held key as releases and presses in pairs of one time
    // stamp, which Qt here marks as repeats only now and then
    Replay r(QStringLiteral("held_key"));
    r.playUpToLast("client", QEvent::KeyPress);
    r.settle();
    EXPECT_EQ(r.screen().actionPoints, 9);
    EXPECT_EQ(r.screen().playerFrame.left(), 12);
    EXPECT_EQ(r.screen().player.left(), 12);
    EXPECT_TRUE(r.screen().keysTaken.empty()) << "the real release came through";
    // released, the next press is a step of its own
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 8);
    EXPECT_EQ(r.screen().playerFrame.left(), 24);
}

TEST(RecordedInput, KeysTypedIntoTheSpeedPanelNeverWalk)
{
    Replay r(QStringLiteral("panel_keys"));
    r.playThrough("doneButton", QEvent::MouseButtonPress);
    EXPECT_EQ(r.screen().actionPoints, 10);
    EXPECT_EQ(r.screen().playerFrame.left(), 0);
    EXPECT_EQ(r.screen().playerFrame.top(), 168);
    EXPECT_EQ(r.screen().customSpeedEdit.text(), "7") << "the arrows left the typed text alone";
    // the arrows moved the choice down to "Медленно", in the model and on screen
    for (forms::RadioButton* radio : {&r.screen().slowButton, &r.screen().normalButton, &r.screen().fastButton}) {
        EXPECT_EQ(radio->checked(), radio == &r.screen().slowButton) << radio->name();
        EXPECT_EQ(r.control<QRadioButton>(radio->name())->isChecked(), radio->checked()) << radio->name();
    }
    r.playToEnd();
    EXPECT_FALSE(r.screen().speedPanel.visible());
    EXPECT_EQ(r.screen().actionPoints, 9) << "with the panel gone the arrow walks again";
    EXPECT_EQ(r.screen().playerFrame.left(), 12);
}

TEST(RecordedInput, AClickOnTheBattlefieldLeavesTheKeysWithThePanel)
{
    Replay r(QStringLiteral("battlefield_click"));
    r.playThrough("doneButton", QEvent::MouseButtonPress);
    EXPECT_TRUE(r.screen().speedPanel.visible());
    EXPECT_EQ(r.screen().actionPoints, 10);
    EXPECT_EQ(r.screen().playerFrame.left(), 0);
    EXPECT_EQ(r.screen().playerFrame.top(), 168);
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 9);
    EXPECT_EQ(r.screen().playerFrame.left(), 12);
}

TEST(RecordedInput, TabReachesTheButtonAndReturnPressesIt)
{
    Replay r(QStringLiteral("return_on_done"));
    r.playThrough("doneButton", QEvent::FocusIn);
    EXPECT_TRUE(r.screen().speedPanel.visible());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("doneButton")) << "Tab from the edit box";
    r.playThrough("doneButton", QEvent::KeyPress);
    EXPECT_FALSE(r.screen().speedPanel.visible()) << "Return pressed the button";
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 9);
}

TEST(RecordedInput, EscapeOnThePanelClosesItAndAppliesNothing)
{
    Replay r(QStringLiteral("escape_on_panel"));
    r.playThrough("slowButton", QEvent::MouseButtonRelease);
    ASSERT_TRUE(r.screen().slowButton.checked());
    r.playThrough("slowButton", QEvent::KeyPress); // Escape: the radio button has the keys
    EXPECT_FALSE(r.screen().speedPanel.visible());
    EXPECT_EQ(r.screen().speed, 100);
    EXPECT_TRUE(r.screen().normalButton.checked()) << "the choice the speed in use was made with";
    EXPECT_TRUE(r.control<QRadioButton>("normalButton")->isChecked());
    EXPECT_TRUE(r.view().hasFocus()) << "the keys back with the battlefield";
    r.playThrough("client", QEvent::KeyPress);
    r.settle();
    EXPECT_EQ(r.screen().actionPoints, 9) << "the arrow walks at once";
    EXPECT_EQ(r.screen().playerFrame.left(), 12);
    r.playToEnd(); // opened again and closed by "Готово": the speed in use
    EXPECT_EQ(r.screen().speed, 100);
    EXPECT_EQ(r.battle().report.messages, std::vector<std::string>{});
}

TEST(RecordedInput, ReturnInTheEditBoxIsGotovo)
{
    Replay r(QStringLiteral("return_in_edit"));
    for (int typed = 0; typed < 3; ++typed)
        r.playThrough("customSpeedEdit", QEvent::KeyPress);
    ASSERT_EQ(r.screen().customSpeedEdit.text(), "abc");
    r.playThrough("customSpeedEdit", QEvent::KeyPress); // Return
    EXPECT_EQ(r.battle().report.messages, std::vector<std::string>{"'abc' is not a valid integer value."});
    EXPECT_TRUE(r.screen().speedPanel.visible()) << "left open to mend the text";
    EXPECT_EQ(r.screen().speed, 100);
    r.playUpToLast("client", QEvent::KeyPress);
    EXPECT_FALSE(r.screen().speedPanel.visible());
    EXPECT_EQ(r.screen().speed, 150);
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 9) << "the arrow walks at once";
    EXPECT_EQ(r.screen().playerFrame.left(), 12);
    EXPECT_EQ(r.battle().report.messages.size(), 1u);
}

TEST(RecordedInput, AQuickSecondClickCountsOnlyOnTheSameElement)
{
    Replay r(QStringLiteral("quick_clicks"));
    // up, then quickly right on the touching arm: two clicks, but the step up
    // is walking when the second comes, so that one is refused
    r.playThrough("client", QEvent::MouseButtonDblClick);
    r.playThrough("client", QEvent::MouseButtonRelease);
    EXPECT_EQ(r.screen().actionPoints, 9);
    EXPECT_TRUE(r.screen().walkUpTimer.running());
    EXPECT_FALSE(r.screen().walkRightTimer.running());
    // the same arrow twice, quickly: one request
    r.playThrough("client", QEvent::MouseButtonDblClick);
    r.playThrough("client", QEvent::MouseButtonRelease);
    EXPECT_EQ(r.screen().actionPoints, 8);
    // the minigun, the plasma gun, then quickly the plasma gun's last column
    // and the minigun's first: the minigun in hand
    r.playToEnd();
    EXPECT_EQ(r.screen().weapon, battle::Weapon::Minigun);
    EXPECT_EQ(r.screen().weaponModeLabel.caption(), "Минипушка Авенжер:очередь");
    EXPECT_EQ(r.battle().report.messages, std::vector<std::string>{});
}

TEST(RecordedInput, AQuickSecondRightPressStillPressesTheEndTurnButton)
{
    Replay r(QStringLiteral("right_double_press"));
    r.playThrough("client", QEvent::MouseButtonDblClick);
    EXPECT_EQ(r.battle().shows(r.screen().endTurn), "turnon.gif");
    r.playToEnd();
    EXPECT_EQ(r.battle().shows(r.screen().endTurn), "turnoff.gif");
    EXPECT_TRUE(r.screen().playersTurn) << "the right button ends no turn";
}

TEST(RecordedInput, APressWhosePictureFailsStillClicksAndTheBoxComesAfter)
{
    test::PictureFolderCopy pictures;
    pictures.remove("turnon.gif");
    Replay r(QStringLiteral("box_mid_press"), pictures.path());
    r.playThrough("client", QEvent::MouseButtonPress);
    EXPECT_TRUE(r.battle().report.messages.empty()) << "no box under the held button";
    EXPECT_EQ(r.screen().form.captured(), &r.screen().endTurn);
    r.playThrough("client", QEvent::MouseButtonRelease);
    EXPECT_EQ(r.battle().report.messages.size(), 1u) << "the box, once released";
    EXPECT_FALSE(r.screen().playersTurn) << "the click ended the turn";
    EXPECT_EQ(r.screen().form.captured(), nullptr);
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 10) << "the later click on the cross, in Mudokop's turn, took no step";
    EXPECT_EQ(r.battle().report.messages.size(), 1u) << "and opened no second box";
}

TEST(RecordedInput, APressOnNoElementCapturesNothing)
{
    Replay r(QStringLiteral("press_on_nothing"));
    r.playThrough("client", QEvent::MouseButtonPress);
    EXPECT_EQ(r.screen().form.captured(), nullptr);
    r.playToEnd();
    EXPECT_FALSE(r.screen().distanceLabel.caption().empty()) << "the held pointer over Mudokop showed the distance";
    EXPECT_EQ(r.screen().actionPoints, 10) << "the release over Mudokop is no click on him";
    EXPECT_FALSE(r.screen().shotTimer.running());
}

TEST(RecordedInput, AKeyReleasedInAnotherWindowLeavesTheNextPressFree)
{
    Replay r(QStringLiteral("focus_lost_mid_hold"), KROMBAT_PICS_DIR, Keys::WhereQtSendsThem);
    r.playThrough("client", QEvent::KeyPress);
    r.playThrough("client", QEvent::FocusOut); // another window took the keyboard, Right still down
    EXPECT_TRUE(r.screen().keysTaken.empty()) << "the release the game never sees";
    EXPECT_EQ(r.screen().actionPoints, 9);
    // released over there; back in the game, Right again, which Qt marks
    // as a repeat: it never saw the release
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 8);
    EXPECT_EQ(r.screen().playerFrame.left(), 24);
}

TEST(RecordedInput, AfterEscapeOutOfAMenuTheArrowsWalk)
{
    Replay r(QStringLiteral("escape_out_of_menu"), KROMBAT_PICS_DIR, Keys::WhereQtSendsThem);
    r.playThrough("QMenu", QEvent::KeyPress); // Escape
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &r.view());
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 9);
    EXPECT_EQ(r.screen().playerFrame.left(), 12);
}

TEST(RecordedInput, AltAloneGivesTheMenuBarTheKeysUntilEscape)
{
    Replay r(QStringLiteral("alt_alone"), KROMBAT_PICS_DIR, Keys::WhereQtSendsThem);
    r.playThrough("QMenuBar", QEvent::KeyRelease); // Alt
    EXPECT_TRUE(r.menuBar().hasFocus());
    r.playThrough("QMenuBar", QEvent::KeyPress); // Right, along the bar
    EXPECT_EQ(r.screen().actionPoints, 10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    r.playThrough("QMenuBar", QEvent::KeyPress); // Escape
    EXPECT_EQ(QApplication::focusWidget(), &r.view());
    r.playToEnd();
    EXPECT_EQ(r.screen().actionPoints, 9);
    EXPECT_EQ(r.screen().playerFrame.left(), 12);
}

TEST(RecordedInput, ARightOrMiddlePressOnTheEndTurnButtonReleasedOffItReleasesIt)
{
    Replay r(QStringLiteral("other_button_off"));
    for (int button = 0; button < 2; ++button) {
        r.playThrough("client", QEvent::MouseButtonPress);
        EXPECT_EQ(r.battle().shows(r.screen().endTurn), "turnon.gif");
        r.playThrough("client", QEvent::MouseButtonRelease);
        EXPECT_EQ(r.battle().shows(r.screen().endTurn), "turnoff.gif");
    }
    EXPECT_TRUE(r.screen().playersTurn);
}

TEST(RecordedInput, AKeyPressedWhileAnotherIsDownActsAtOnce)
{
    Replay r(QStringLiteral("keys_together"));
    r.battle().placeMudokopSteps(10);          // within reach: Space fires
    r.playThrough("client", QEvent::KeyPress); // 1: the aimed mode
    EXPECT_EQ(r.screen().fireMode, battle::FireMode::Aimed);
    r.playThrough("client", QEvent::KeyPress); // Space, 1 still down
    EXPECT_TRUE(r.screen().shotTimer.running()) << "the shot goes off at the press";
    EXPECT_EQ(r.screen().actionPoints, 4) << "the aimed shot paid";
    r.playThrough("client", QEvent::KeyRelease); // 1, Space still down
    EXPECT_EQ(r.screen().fireMode, battle::FireMode::Aimed) << "1 pressed once";
    r.battle().runUntil([&] { return !r.screen().playerActionRunning(); }); // the shot over
    // Right held over its step and X's repeats, Up tapped meanwhile
    r.playUpToLast("client", QEvent::KeyRelease);
    r.playToEnd();
    EXPECT_EQ(r.screen().playerFrame.left(), 12) << "one step right for the held key";
    EXPECT_EQ(r.screen().playerFrame.top(), 156) << "and the step up";
    EXPECT_EQ(r.screen().actionPoints, 2);
    EXPECT_TRUE(r.screen().keysTaken.empty());
}

TEST(RecordedInput, TheKeysActByTheirPlaceOnTheUsAndTheRussianLayout)
{
    Replay r(QStringLiteral("layout_keys"), KROMBAT_PICS_DIR, Keys::WhereQtSendsThem);
    r.playThrough("QMenu", QEvent::KeyRelease); // Alt
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Alt+B opened no menu";
    EXPECT_EQ(r.menuBar().activeAction()->text(), QStringLiteral("&Игра"));
    r.playThrough("client", QEvent::KeyRelease); // Escape
    r.playThrough("client", QEvent::KeyPress);   // the key of F: "А"
    EXPECT_FALSE(r.screen().distanceLabel.caption().empty()) << "the distance measured";
    EXPECT_TRUE(r.screen().playersTurn);
    r.playThrough("client", QEvent::KeyPress); // the key of E: "У"
    EXPECT_FALSE(r.screen().playersTurn) << "the turn ended";
    r.playToEnd();
}

// What the player paid for and what was bought: nothing, by keys meant for the panel.
void expectNothingOfTheBattleMoved(battle::BattleScreen& screen, int actionPoints, int left, int top)
{
    EXPECT_EQ(screen.actionPoints, actionPoints);
    EXPECT_EQ(screen.playerFrame.left(), left);
    EXPECT_EQ(screen.playerFrame.top(), top);
    EXPECT_EQ(screen.weapon, battle::Weapon::PlasmaGun);
    EXPECT_EQ(screen.fireMode, battle::FireMode::Plain);
    EXPECT_TRUE(screen.playersTurn);
    EXPECT_FALSE(screen.playerActionRunning());
}

std::string checkedButton(battle::BattleScreen& screen)
{
    for (forms::RadioButton* radio : {&screen.fastButton, &screen.normalButton, &screen.slowButton})
        if (radio->checked())
            return radio->name();
    return "";
}

std::string keysAt()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
}

// The speed panel's box gets its keys back from the error box, its text
// selected: what is typed next replaces it, and nothing reaches the battle.
TEST(PanelKeys, AfterTheErrorBoxTheKeysGoBackToTheEditBoxItsTextSelected)
{
    Replay r(QStringLiteral("box_keys_back"), KROMBAT_PICS_DIR, Keys::WhereQtSendsThem, Boxes::Real);
    r.playThrough("customSpeedEdit", QEvent::KeyPress); // the key of X
    ASSERT_EQ(r.screen().customSpeedEdit.text(), "x");
    r.playThrough("customSpeedEdit", QEvent::KeyPress); // Return
    ASSERT_NE(r.box(), nullptr) << "no error box";
    EXPECT_EQ(r.box()->text(), QStringLiteral("'x' is not a valid integer value."));
    r.playThrough("box", QEvent::KeyPress); // Return: OK
    EXPECT_EQ(r.box(), nullptr) << "the box still open";
    r.playThrough("customSpeedEdit", QEvent::FocusIn); // the game's window active again
    EXPECT_EQ(keysAt(), "customSpeedEdit");
    auto* box = r.control<QLineEdit>("customSpeedEdit");
    EXPECT_EQ(box->selectedText(), QStringLiteral("x"));
    r.playThrough("customSpeedEdit", QEvent::KeyPress); // 2
    r.playThrough("customSpeedEdit", QEvent::KeyPress); // 5
    EXPECT_EQ(box->text(), QStringLiteral("25"));
    r.playThrough("customSpeedEdit", QEvent::KeyPress); // Return
    EXPECT_FALSE(r.screen().speedPanel.visible());
    EXPECT_EQ(r.screen().speed, 25);
    expectNothingOfTheBattleMoved(r.screen(), 10, 0, 168);
    r.playToEnd(); // Right, on the battlefield
    expectNothingOfTheBattleMoved(r.screen(), 9, 12, 168);
}

// Opened from the menu, by the pointer or by the keys, the speed panel has
// the keys as a dialog would: on its checked radio button; the arrows check
// as they move; the menu bar gives them back to it; Tab stops once in the
// group, at the checked button; Escape closes it; closed, the keys are the
// battlefield's again.
TEST(PanelKeys, TheSpeedPanelTakesTheKeysAsADialogDoes)
{
    Replay r(QStringLiteral("panel_takes_keys"), KROMBAT_PICS_DIR, Keys::WhereQtSendsThem);
    r.playThrough("menu", QEvent::Type(recorded::MenuChosen)); // by the pointer
    ASSERT_TRUE(r.screen().speedPanel.visible());
    EXPECT_EQ(keysAt(), "normalButton");

    r.playThrough("normalButton", QEvent::KeyPress); // Down
    EXPECT_EQ(checkedButton(r.screen()), "slowButton");
    EXPECT_EQ(keysAt(), "slowButton");
    r.playThrough("slowButton", QEvent::KeyPress); // Down again: the last button
    EXPECT_EQ(checkedButton(r.screen()), "slowButton");
    EXPECT_EQ(keysAt(), "slowButton");
    r.playThrough("QMenuBar", QEvent::KeyRelease); // Alt alone: the menu bar has the keys
    EXPECT_TRUE(r.menuBar().hasFocus());
    r.playThrough("client", QEvent::MouseButtonRelease); // a click on the battlefield takes them back
    EXPECT_EQ(keysAt(), "slowButton") << "back to the panel, not to the battlefield";
    r.playThrough("slowButton", QEvent::KeyPress); // Down
    EXPECT_EQ(checkedButton(r.screen()), "slowButton");
    expectNothingOfTheBattleMoved(r.screen(), 10, 0, 168);
    r.playThrough("slowButton", QEvent::KeyPress); // Escape
    EXPECT_FALSE(r.screen().speedPanel.visible());
    EXPECT_EQ(r.screen().speed, 100);
    EXPECT_EQ(checkedButton(r.screen()), "normalButton") << "Escape applied nothing";
    EXPECT_EQ(QApplication::focusWidget(), &r.view());
    r.playThrough("client", QEvent::KeyPress); // Right walks
    r.settle();
    expectNothingOfTheBattleMoved(r.screen(), 9, 12, 168);

    r.playThrough("menu", QEvent::Type(recorded::MenuChosen)); // Alt with the key of О, Return
    ASSERT_TRUE(r.screen().speedPanel.visible());
    EXPECT_EQ(keysAt(), "normalButton");
    const std::pair<const char*, const char*> keys[] = {
        {"normalButton", "fastButton"},    // Up
        {"fastButton", "fastButton"},      // Up again: the first button
        {"fastButton", "customSpeedEdit"}, // Tab
        {"customSpeedEdit", "doneButton"}, // Tab
        {"doneButton", "fastButton"},      // Tab: the group's checked button, round
    };
    for (const auto& [from, to] : keys) {
        r.playThrough(from, QEvent::KeyPress);
        EXPECT_EQ(keysAt(), to) << "from " << from;
        EXPECT_EQ(checkedButton(r.screen()), "fastButton") << "from " << from;
    }
    r.playThrough("fastButton", QEvent::KeyPress); // Shift
    r.playThrough("fastButton", QEvent::KeyPress); // Shift+Tab
    EXPECT_EQ(keysAt(), "doneButton");
    r.playThrough("doneButton", QEvent::KeyPress); // Return
    EXPECT_FALSE(r.screen().speedPanel.visible());
    EXPECT_EQ(r.screen().speed, 10) << "the speed of the button checked and highlighted";
    EXPECT_EQ(QApplication::focusWidget(), &r.view());
    r.settle();
    expectNothingOfTheBattleMoved(r.screen(), 9, 12, 168);
    r.playToEnd(); // Right walks
    expectNothingOfTheBattleMoved(r.screen(), 8, 24, 168);
}

// Tab moves through the panel's controls in their tab order, round and
// round, the radio buttons one stop at the checked one, and never onto the
// battlefield; the panel opens with the keys there.
TEST(PanelKeys, TabFollowsTheTabOrderOfThePanel)
{
    test::Battle battle;
    desktop::QtTimerService idleTimers; // the battle's timers run on virtual time
    desktop::BattleWindow window(battle.screen.form, idleTimers);
    window.showCentred();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (forms::RadioButton* checked : {&battle.screen.normalButton, &battle.screen.slowButton}) {
        SCOPED_TRACE(checked->name());
        window.view().deliver([&] {
            checked->setChecked(true);
            battle.screen.form.chooseMenu("speedItem");
        });
        ASSERT_TRUE(battle.screen.speedPanel.visible());
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited.join(' ').toStdString(), checked->name() + " customSpeedEdit doneButton " + checked->name());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(keysAt(), checked->name());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(keysAt(), "doneButton");
        EXPECT_EQ(battle.screen.actionPoints, 10);
        window.view().deliver([&] { battle.screen.form.run(battle.screen.speedPanel.onCancel); });
        EXPECT_EQ(QApplication::focusWidget(), &window.view());
    }
}

} // namespace
