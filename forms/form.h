// A form: its elements in creation order, its timers and menu, and the
// pointer rules that decide which element receives an event.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forms/dispatcher.h"
#include "forms/element.h"
#include "forms/failure.h"
#include "forms/input.h"
#include "forms/sound.h"
#include "forms/timer.h"

namespace forms {

struct MenuItem {
    std::string name;
    std::string caption;
    Handler onClick;
    std::vector<MenuItem> items;
    // Chosen even while the error report is open: leaving the game.
    bool whileReporting = false;
    // Changes nothing of the form (it opens a window of its own, or leaves):
    // a record of the form's inputs passes it by.
    bool outsideTheForm = false;
    // A check mark that each choice turns over before onClick runs.
    bool checkable = false;
    bool checked = false;
    // The key that chooses it, as "Ctrl+N" (empty: none); the front end binds it.
    std::string shortcut = {};
    // One of several (a language, a level): the items of one group, by its
    // name, are radio items of which exactly one is marked. Choosing one
    // marks it and unmarks the others before onClick runs; choosing the
    // marked one leaves it marked. Empty: no group.
    std::string group = {};
    // Above 0: the item sets the window's scale to this. The front end
    // offers only those that fit the screen, and steps through them with its
    // zoom keys.
    double windowScale = 0;
};

class Form : public ChangeSink {
public:
    Form(TimerService& timers, ErrorReport& report);
    ~Form() override;

    std::string name;
    std::string caption;
    int clientWidth = 0;
    int clientHeight = 0;
    Color color = colors::black;
    Font font;
    std::vector<MenuItem> menu;

    Handler onCreate;
    std::function<void(int key, unsigned shift)> onKeyDown;
    std::function<void(int key, unsigned shift)> onKeyUp;
    // The front end closes the window; tests watch the flag.
    std::function<void()> onClose;
    // A left click on a shown element that has a click but is disabled now:
    // the element takes no pointer (the one below it has it, as ever), and
    // this is told which it was, to let the player know. The second press
    // of a double click gives none.
    std::function<void(Element& disabled)> onDisabledClick;

    // Sound: cues go to the front end's player (none: silence) while the
    // player leaves the sound on.
    void setSoundCues(SoundCues* cues) { soundCues_ = cues; }
    void cue(Sound sound)
    {
        if (soundCues_ && soundOn)
            soundCues_->play(sound);
    }
    bool soundOn = true;
    // How many times larger than its own pixels the front end draws the
    // form; its coordinates stay the same.
    double windowScale = 1;
    // Cuts short every sound still playing (a new battle starts in silence).
    void stopSounds()
    {
        if (soundCues_)
            soundCues_->stopAll();
    }

    // Creation: each element lies above the ones made before it.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *element;
        adopt(std::move(element), nullptr);
        return ref;
    }
    template <class T, class... Args>
    T& addTo(Panel& panel, Args&&... args)
    {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *element;
        adopt(std::move(element), &panel);
        return ref;
    }
    Timer& addTimer(const std::string& timerName, Handler onTimer);

    const std::vector<Element*>& elements() const { return elements_; }
    const std::vector<Panel*>& panels() const { return panels_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    Element* find(const std::string& elementName) const;
    MenuItem* findMenuItem(const std::string& itemName);
    // The items of a menu group, in menu order.
    std::vector<MenuItem*> menuGroup(const std::string& groupName);

    // Runs OnCreate; a failure there is reported and the form opens all the same.
    void create();
    void close();
    bool closed() const { return closed_; }

    // Pointer input, in client coordinates. secondOfDouble: the system counts
    // this press as the second of a double click (its time and distance).
    void mouseDown(int x, int y, MouseButton button, bool secondOfDouble = false);
    void mouseUp(int x, int y, MouseButton button);
    void mouseMove(int x, int y);
    // Something else took the pointer while a button was held (a message box,
    // a grab): the held left button ends here, without a click or a mouse-up.
    // What was told while it was held is told now.
    void pointerLost();
    void keyDown(int key, unsigned shift = NoShift);
    void keyUp(int key, unsigned shift = NoShift);
    // The window lost the keyboard: the keys still down here are released
    // as the releases it will never see would have released them.
    void keyboardLost();
    void chooseMenu(const std::string& itemName);
    // The speed panel's controls: a radio button checked, a text typed in an
    // edit box, Return in it, a button clicked, Escape on the panel.
    void checkRadio(RadioButton& button);
    void typeText(Edit& edit, const std::string& text);
    void returnIn(Edit& edit);
    void clickButton(Button& button);
    void cancelPanel(Panel& panel);
    // Runs one input given as data, as the method of its kind would.
    void take(const Input& input);
    // Hears every input before it is taken (and a pointer move only where
    // an element has a handler for it: elsewhere it does nothing).
    std::function<void(const Input&)> onInput;
    // Asked of each input the player makes (not those taken from data):
    // false refuses it, as if it had not come (a battle watched again).
    std::function<bool(const Input&)> admits;
    // A screen reader's press of a shown element: its whole click gesture
    // (playClick), or onDisabledClick while it is disabled.
    void press(Element& element);
    // Runs a handler of the form's own; a failure is reported (see dispatch).
    void run(const Handler& handler) { dispatch(handler); }
    // Reports a failure that the running handler goes on without. While the
    // left button is held on an element it waits for the release: a box
    // opening then would take the pointer, and the click with it.
    void tell(const Failure& failure);

    // While the error report is open the form takes no input, but for the
    // menu items marked whileReporting; the front end shows it so.
    bool reportOpen() const { return dispatcher_.reportOpen(); }
    bool takesInput() const { return !reportOpen(); }
    bool menuItemAvailable(const MenuItem& item) const { return item.whileReporting || takesInput(); }
    // The front end's box was closed by the player.
    void reportClosed()
    {
        const Taking taking = heard(input::ReportClosed{});
        if (taking.admitted)
            dispatcher_.reportClosed();
    }

    // The element that receives a pointer event at a point (capture aside),
    // a shown panel's control or the panel itself over its rectangle.
    Element* elementAt(int x, int y) const;
    // The element whose hint shows at a point: as elementAt, ignoring Enabled.
    const Element* hintAt(int x, int y) const;
    Cursor cursorAt(int x, int y) const;
    Element* captured() const { return captured_; }

    // Every element's looks in creation order (panels and their controls
    // included), and putting them back.
    std::vector<ElementLooks> looks() const;
    void restoreLooks(const std::vector<ElementLooks>& looks);

    // What the form remembers between events, by element and timer names.
    struct Memory {
        std::string captured;      // the element the held left button was pressed on
        bool clickPending = false; // its release there clicks
        std::string lastLeftPress; // for the second press of a double click
        std::map<std::string, std::set<std::string>> toldByTimer;
        std::set<std::string> toldFiles;
        std::deque<ErrorMessage> waitingMessages;
        std::vector<ErrorMessage> heldMessages; // told while the left button is held
        std::string disabledPressed;            // the disabled element the left press was made on
        bool operator==(const Memory&) const = default;
    };
    Memory memory() const;
    // Forgets it all (the dispatcher's memory too), as for a new battle.
    void reset();

    // Repaint requests, gathered until the front end takes them.
    void changed(const Rect& area) override;
    std::vector<Rect> takeChanges();

private:
    // Each input is heard once, as it comes: what it sets off (a key
    // released as the keyboard goes, the capture ended by a new battle) is
    // its own doing, not another input.
    struct Taking {
        Form& form;
        bool admitted;
        ~Taking() { --form.taking_; }
    };
    [[nodiscard]] Taking heard(const Input& input);
    int taking_ = 0;
    bool fromData_ = false; // an input taken from data (take)
    void adopt(std::unique_ptr<Element> element, Panel* panel);
    Element* search(int x, int y, bool needEnabled) const;
    // The element a pointer event goes to: the captured one while the left button is held.
    Element* pointerTarget(int x, int y) const;
    Element*& otherButtonPress(MouseButton button);
    // The held left button ends, nothing told yet; then what it held back is told.
    void endCapture();
    // The pointer let go by the form itself (a box it opened, a reset): as
    // pointerLost(), but no input of the player's.
    void letPointerGo();
    // The left button's release: the click and mouse-up of the element it was pressed on.
    void releaseLeft(int x, int y);
    void tellHeld();
    // Every handler runs here (timer: the timer whose tick it is): false when
    // it failed. A box that it opened, or one still open when it failed, has
    // the pointer: a held button's capture ends.
    bool dispatch(const Handler& handler, const void* timer = nullptr);
    bool deliver(Element* target, const Handler Element::*handler);

    Dispatcher dispatcher_;
    TimerService& timerService_;
    std::vector<std::unique_ptr<Element>> owned_;
    std::vector<Element*> elements_;
    std::vector<Panel*> panels_;
    std::vector<std::unique_ptr<Timer>> timers_;
    // the element the held left button was pressed on: it has the pointer
    Element* captured_ = nullptr;
    bool clickPending_ = false;
    // the disabled element with a click that the held left button was pressed on
    Element* disabledPressed_ = nullptr;
    // failures told while the left button was held, in the order told
    std::vector<Failure> heldTells_;
    // the element of the last left press, for the second press of a double click
    const Element* lastLeftPress_ = nullptr;
    // the element a right or middle press was made on: that button's
    // release goes to it wherever the pointer then is
    Element* pressedByRight_ = nullptr;
    Element* pressedByMiddle_ = nullptr;
    // keys pressed and not yet released, in the order pressed
    std::vector<int> keysDown_;
    bool closed_ = false;
    std::vector<Rect> changes_;
    SoundCues* soundCues_ = nullptr;
};

} // namespace forms
