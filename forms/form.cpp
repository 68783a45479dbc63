#include "forms/form.h"

#include <algorithm>
#include <utility>

namespace forms {

Form::Form(TimerService& timers, ErrorReport& report) : dispatcher_(report), timerService_(timers) {}

Form::~Form()
{
    // timers go first: a tick must never reach a half-destroyed form
    timers_.clear();
}

void Form::adopt(std::unique_ptr<Element> element, Panel* panel)
{
    // A child is listed with its panel only, so search() reaches it through the panel. The plain
    // pointers outlast the move into owned_, which moves the unique_ptr and not the element.
    element->attach(this, panel);
    if (panel)
        panel->children().push_back(element.get());
    else if (auto* p = dynamic_cast<Panel*>(element.get()))
        panels_.push_back(p);
    else
        elements_.push_back(element.get());
    owned_.push_back(std::move(element));
}

Timer& Form::addTimer(const std::string& timerName, Handler onTimer)
{
    // each tick is run as that timer's, so that its failures are told once
    const std::size_t index = timers_.size();
    timers_.push_back(std::make_unique<Timer>(timerName, timerService_,
                                              [this, index, onTimer] { dispatch(onTimer, timers_[index].get()); }));
    return *timers_.back();
}

Element* Form::find(const std::string& elementName) const
{
    for (const auto& element : owned_)
        if (element->name() == elementName)
            return element.get();
    return nullptr;
}

namespace {
// An item comes before its submenu, and the submenu before the next item; the first match wins.
// The pointer leads into the vectors, so it holds only until they change.
MenuItem* findIn(std::vector<MenuItem>& items, const std::string& name)
{
    for (MenuItem& item : items) {
        if (item.name == name)
            return &item;
        if (MenuItem* found = findIn(item.items, name))
            return found;
    }
    return nullptr;
}

void gatherGroup(std::vector<MenuItem>& items, const std::string& group, std::vector<MenuItem*>& into)
{
    for (MenuItem& item : items) {
        if (item.group == group)
            into.push_back(&item);
        gatherGroup(item.items, group, into);
    }
}
} // namespace

MenuItem* Form::findMenuItem(const std::string& itemName) { return findIn(menu, itemName); }

std::vector<MenuItem*> Form::menuGroup(const std::string& groupName)
{
    std::vector<MenuItem*> members;
    // Items outside a group have an empty group name, and without this check they would be
    // gathered as one group.
    if (!groupName.empty())
        gatherGroup(menu, groupName, members);
    return members;
}

void Form::create()
{
    ++taking_; // what the create handler sets off is no input
    const Taking taking{*this, true};
    dispatch(onCreate);
}

void Form::close()
{
    if (closed_)
        return;
    // Set before the handler runs, so a close() from inside it returns at once.
    closed_ = true;
    if (onClose)
        onClose();
}

Element* Form::search(int x, int y, bool needEnabled) const
{
    // the shown speed panel is a window of its own, above every image and label
    for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
        Panel* panel = *it;
        if (!panel->visible() || !panel->screenBounds().contains(x, y))
            continue;
        const auto& children = panel->children();
        for (auto c = children.rbegin(); c != children.rend(); ++c)
            if ((*c)->visible() && (!needEnabled || (*c)->enabled()) && (*c)->screenBounds().contains(x, y))
                return *c;
        // A spot on the panel with no fitting child still belongs to the panel, so nothing beneath
        // it is hit.
        return panel;
    }
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        Element* e = *it;
        if (e->visible() && (!needEnabled || e->enabled()) && e->bounds().contains(x, y))
            return e;
    }
    return nullptr;
}

Element* Form::elementAt(int x, int y) const { return search(x, y, true); }

const Element* Form::hintAt(int x, int y) const
{
    // Disabled elements count here, so they can still show their hint. One on top without a hint
    // gives none, even if the one beneath has one.
    const Element* e = search(x, y, false);
    return e && e->showHint && !e->hint.empty() ? e : nullptr;
}

Cursor Form::cursorAt(int x, int y) const
{
    const Element* e = pointerTarget(x, y);
    return e ? e->cursor : Cursor::Arrow;
}

bool Form::dispatch(const Handler& handler, const void* timer)
{
    const auto shownBefore = dispatcher_.shown();
    const bool ran = dispatcher_.run(handler, timer);
    // a box that the handler opened, or one still open when it failed, has the pointer now
    if (dispatcher_.shown() != shownBefore || (!ran && reportOpen()))
        letPointerGo();
    return ran;
}

void Form::tell(const Failure& failure)
{
    if (captured_) {
        heldTells_.push_back(failure);
        return;
    }
    dispatcher_.tell(failure);
}

void Form::tellHeld()
{
    for (const Failure& failure : std::exchange(heldTells_, {}))
        dispatcher_.tell(failure);
}

bool Form::deliver(Element* target, const Handler Element::*handler) { return !target || dispatch(target->*handler); }

Form::Taking Form::heard(const Input& input)
{
    const bool fresh = taking_ == 0;
    ++taking_;
    // a player's input while the form admits none (what data plays is taken)
    if (fresh && !fromData_ && admits && !admits(input))
        return Taking{*this, false};
    if (fresh && onInput)
        onInput(input);
    return Taking{*this, true};
}

void Form::mouseDown(int x, int y, MouseButton button, bool secondOfDouble)
{
    const Taking taking = heard(input::PointerDown{x, y, button, secondOfDouble});
    if (!taking.admitted)
        return;
    if (button == MouseButton::Left) {
        // a second left press means the release of the first never reached us;
        // a box that what it held back opens takes this press
        const auto shownBefore = dispatcher_.shown();
        letPointerGo();
        if (dispatcher_.shown() != shownBefore)
            return;
        Element* target = elementAt(x, y);
        // only a press on an element captures the pointer; the second press
        // of a double click on that same element gives no click
        captured_ = target;
        clickPending_ = target && !(secondOfDouble && target == lastLeftPress_);
        lastLeftPress_ = target;
        Element* top = search(x, y, false);
        if (top && !top->enabled() && top->onClick && !secondOfDouble)
            disabledPressed_ = top;
    } else {
        otherButtonPress(button) = pointerTarget(x, y);
    }
    deliver(pointerTarget(x, y), &Element::onMouseDown);
}

Element*& Form::otherButtonPress(MouseButton button)
{
    return button == MouseButton::Right ? pressedByRight_ : pressedByMiddle_;
}

void Form::mouseUp(int x, int y, MouseButton button)
{
    const Taking taking = heard(input::PointerUp{x, y, button});
    if (!taking.admitted)
        return;
    if (button == MouseButton::Left) {
        Element* disabled = std::exchange(disabledPressed_, nullptr);
        releaseLeft(x, y);
        // the click a disabled control did not take, after the release's own events
        if (disabled && onDisabledClick && takesInput() && disabled->visible() && !disabled->enabled() &&
            disabled->screenBounds().contains(x, y))
            dispatch([&] { onDisabledClick(*disabled); });
        return;
    }
    if (Element* pressed = std::exchange(otherButtonPress(button), nullptr)) {
        // the element that button pressed hears its release, as the left
        // button's would: a pressed look always ends
        deliver(pressed, &Element::onMouseUp);
        return;
    }
    deliver(pointerTarget(x, y), &Element::onMouseUp);
}

void Form::releaseLeft(int x, int y)
{
    if (captured_) {
        Element* pressed = captured_;
        const bool click = clickPending_ && pressed->screenBounds().contains(x, y);
        endCapture();
        if (click) {
            if (auto* radio = dynamic_cast<RadioButton*>(pressed))
                radio->setChecked(true);
        }
        // the release's mouse-up belongs to the same event: a failed click ends it
        if (!click || deliver(pressed, &Element::onClick))
            deliver(pressed, &Element::onMouseUp);
        // the whole gesture has been made: now a box may come
        tellHeld();
        return;
    }
    deliver(pointerTarget(x, y), &Element::onMouseUp);
}

void Form::mouseMove(int x, int y)
{
    Element* target = pointerTarget(x, y);
    if (!target || !target->onMouseMove)
        return;
    const Taking taking = heard(input::PointerMove{x, y});
    if (!taking.admitted)
        return;
    deliver(target, &Element::onMouseMove);
}

void Form::endCapture()
{
    captured_ = nullptr;
    disabledPressed_ = nullptr;
    clickPending_ = false;
}

void Form::pointerLost()
{
    const Taking taking = heard(input::PointerLost{});
    if (!taking.admitted)
        return;
    letPointerGo();
}

void Form::letPointerGo()
{
    endCapture();
    tellHeld();
}

Element* Form::pointerTarget(int x, int y) const { return captured_ ? captured_ : elementAt(x, y); }

void Form::keyDown(int key, unsigned shift)
{
    const Taking taking = heard(input::KeyDown{key, shift});
    if (!taking.admitted)
        return;
    if (std::find(keysDown_.begin(), keysDown_.end(), key) == keysDown_.end())
        keysDown_.push_back(key);
    if (onKeyDown)
        dispatch([&] { onKeyDown(key, shift); });
}

void Form::keyUp(int key, unsigned shift)
{
    const Taking taking = heard(input::KeyUp{key, shift});
    if (!taking.admitted)
        return;
    std::erase(keysDown_, key);
    if (onKeyUp)
        dispatch([&] { onKeyUp(key, shift); });
}

void Form::keyboardLost()
{
    if (keysDown_.empty())
        return;
    const Taking taking = heard(input::KeyboardLost{});
    if (!taking.admitted)
        return;
    while (!keysDown_.empty())
        keyUp(keysDown_.front());
}

void Form::chooseMenu(const std::string& itemName)
{
    const Taking taking = heard(input::MenuChosen{itemName});
    if (!taking.admitted)
        return;
    if (MenuItem* item = findMenuItem(itemName); item && menuItemAvailable(*item)) {
        if (!item->group.empty())
            for (MenuItem* member : menuGroup(item->group))
                member->checked = member == item;
        else if (item->checkable)
            item->checked = !item->checked;
        dispatch(item->onClick);
    }
}

void Form::press(Element& element)
{
    const Taking taking = heard(input::Pressed{element.name()});
    if (!taking.admitted)
        return;
    if (!element.visible())
        return;
    if (element.enabled())
        dispatch([&] { playClick(element); });
    else if (onDisabledClick)
        dispatch([&] { onDisabledClick(element); });
}

void Form::checkRadio(RadioButton& button)
{
    const Taking taking = heard(input::RadioChecked{button.name()});
    if (!taking.admitted)
        return;
    button.setChecked(true);
}

void Form::typeText(Edit& edit, const std::string& text)
{
    const Taking taking = heard(input::TextTyped{edit.name(), text});
    if (!taking.admitted)
        return;
    edit.setText(text);
}

void Form::returnIn(Edit& edit)
{
    const Taking taking = heard(input::ReturnIn{edit.name()});
    if (!taking.admitted)
        return;
    dispatch(edit.onReturn);
}

void Form::clickButton(Button& button)
{
    const Taking taking = heard(input::ButtonClicked{button.name()});
    if (!taking.admitted)
        return;
    dispatch(button.onClick);
}

void Form::cancelPanel(Panel& panel)
{
    const Taking taking = heard(input::PanelCancelled{panel.name()});
    if (!taking.admitted)
        return;
    dispatch(panel.onCancel);
}

void Form::take(const Input& in)
{
    fromData_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{fromData_};
    // the elements an input names, of the kind it names; another is no input
    auto named = [this]<class T>(const std::string& elementName) { return dynamic_cast<T*>(find(elementName)); };
    std::visit(
        [&](const auto& i) {
            using T = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<T, input::PointerDown>)
                mouseDown(i.x, i.y, i.button, i.secondOfDouble);
            else if constexpr (std::is_same_v<T, input::PointerUp>)
                mouseUp(i.x, i.y, i.button);
            else if constexpr (std::is_same_v<T, input::PointerMove>)
                mouseMove(i.x, i.y);
            else if constexpr (std::is_same_v<T, input::PointerLost>)
                pointerLost();
            else if constexpr (std::is_same_v<T, input::KeyDown>)
                keyDown(i.key, i.shift);
            else if constexpr (std::is_same_v<T, input::KeyUp>)
                keyUp(i.key, i.shift);
            else if constexpr (std::is_same_v<T, input::KeyboardLost>)
                keyboardLost();
            else if constexpr (std::is_same_v<T, input::MenuChosen>)
                chooseMenu(i.item);
            else if constexpr (std::is_same_v<T, input::Pressed>) {
                if (Element* element = find(i.element))
                    press(*element);
            } else if constexpr (std::is_same_v<T, input::RadioChecked>) {
                if (auto* radio = named.template operator()<RadioButton>(i.button))
                    checkRadio(*radio);
            } else if constexpr (std::is_same_v<T, input::TextTyped>) {
                if (auto* edit = named.template operator()<Edit>(i.edit))
                    typeText(*edit, i.text);
            } else if constexpr (std::is_same_v<T, input::ReturnIn>) {
                if (auto* edit = named.template operator()<Edit>(i.edit))
                    returnIn(*edit);
            } else if constexpr (std::is_same_v<T, input::ButtonClicked>) {
                if (auto* button = named.template operator()<Button>(i.button))
                    clickButton(*button);
            } else if constexpr (std::is_same_v<T, input::PanelCancelled>) {
                if (auto* panel = named.template operator()<Panel>(i.panel))
                    cancelPanel(*panel);
            } else if constexpr (std::is_same_v<T, input::ReportClosed>)
                reportClosed();
        },
        in);
}

std::vector<ElementLooks> Form::looks() const
{
    std::vector<ElementLooks> result;
    result.reserve(owned_.size());
    for (const auto& element : owned_)
        result.push_back(element->looks());
    return result;
}

void Form::restoreLooks(const std::vector<ElementLooks>& looks)
{
    // Matched by position alone: the looks must come from a form that adopted the same elements in
    // the same order.
    for (std::size_t i = 0; i < owned_.size() && i < looks.size(); ++i)
        owned_[i]->restore(looks[i]);
}

Form::Memory Form::memory() const
{
    Memory memory;
    memory.captured = captured_ ? captured_->name() : "";
    memory.clickPending = clickPending_;
    memory.lastLeftPress = lastLeftPress_ ? lastLeftPress_->name() : "";
    for (const auto& [timer, told] : dispatcher_.toldByTimer())
        memory.toldByTimer[static_cast<const Timer*>(timer)->name()] = told;
    memory.toldFiles = dispatcher_.toldFiles();
    memory.waitingMessages = dispatcher_.waiting();
    memory.disabledPressed = disabledPressed_ ? disabledPressed_->name() : "";
    for (const Failure& failure : heldTells_)
        memory.heldMessages.push_back(toldAs(failure));
    return memory;
}

void Form::reset()
{
    heldTells_.clear();
    letPointerGo();
    lastLeftPress_ = nullptr;
    dispatcher_.reset();
}

void Form::changed(const Rect& area) { changes_.push_back(area); }

std::vector<Rect> Form::takeChanges()
{
    std::vector<Rect> result;
    // The swap also empties changes_, so each area is handed out once.
    result.swap(changes_);
    return result;
}

} // namespace forms
