// A player's input as the form takes it, as data: with the battle's start,
// all a battle is made of, so that it can be kept, played again and watched
// again (Form::take runs one; Form::onInput hears each as it comes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

enum class MouseButton { Left, Right, Middle };

enum ShiftState : unsigned { NoShift = 0, ShiftKey = 1, AltKey = 2, CtrlKey = 4 };

namespace input {

struct PointerDown {
    int x, y;
    MouseButton button;
    bool secondOfDouble;
    bool operator==(const PointerDown&) const = default;
};
struct PointerUp {
    int x, y;
    MouseButton button;
    bool operator==(const PointerUp&) const = default;
};
struct PointerMove {
    int x, y;
    bool operator==(const PointerMove&) const = default;
};
struct PointerLost {
    bool operator==(const PointerLost&) const = default;
};
struct KeyDown {
    int key;
    unsigned shift;
    bool operator==(const KeyDown&) const = default;
};
struct KeyUp {
    int key;
    unsigned shift;
    bool operator==(const KeyUp&) const = default;
};
struct KeyboardLost {
    bool operator==(const KeyboardLost&) const = default;
};
struct MenuChosen {
    std::string item;
    bool operator==(const MenuChosen&) const = default;
};
// A screen reader's press of a shown element.
struct Pressed {
    std::string element;
    bool operator==(const Pressed&) const = default;
};
// The speed panel's controls, by their names.
struct RadioChecked {
    std::string button;
    bool operator==(const RadioChecked&) const = default;
};
struct TextTyped {
    std::string edit;
    std::string text;
    bool operator==(const TextTyped&) const = default;
};
struct ReturnIn {
    std::string edit;
    bool operator==(const ReturnIn&) const = default;
};
struct ButtonClicked {
    std::string button;
    bool operator==(const ButtonClicked&) const = default;
};
// Escape on a panel.
struct PanelCancelled {
    std::string panel;
    bool operator==(const PanelCancelled&) const = default;
};
// The error report's box closed by the player.
struct ReportClosed {
    bool operator==(const ReportClosed&) const = default;
};

} // namespace input

using Input =
    std::variant<input::PointerDown, input::PointerUp, input::PointerMove, input::PointerLost, input::KeyDown,
                 input::KeyUp, input::KeyboardLost, input::MenuChosen, input::Pressed, input::RadioChecked,
                 input::TextTyped, input::ReturnIn, input::ButtonClicked, input::PanelCancelled, input::ReportClosed>;

// One input as a line of words ("down 300 200 left", "text customSpeedEdit 1%205"):
// names and numbers as they are, a typed text percent-encoded.
std::string inputWords(const Input& input);
// The input a line of words names; none for a line that names none.
std::optional<Input> inputFromWords(std::string_view words);

} // namespace forms
