#include "forms/input.h"

#include <charconv>
#include <sstream>
#include <vector>

#include <QByteArray>

namespace forms {

namespace {

const char* buttonWord(MouseButton button)
{
    switch (button) {
    case MouseButton::Left: return "left";
    case MouseButton::Right: return "right";
    case MouseButton::Middle: return "middle";
    }
    return "left";
}

std::optional<MouseButton> buttonOf(std::string_view word)
{
    if (word == "left")
        return MouseButton::Left;
    if (word == "right")
        return MouseButton::Right;
    if (word == "middle")
        return MouseButton::Middle;
    return std::nullopt;
}

// A text as one word: "-" alone stands for the empty text, so a '-' of the
// text is encoded too.
std::string encoded(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size())).toPercentEncoding({}, "-").toStdString();
}

std::string decoded(std::string_view text)
{
    return QByteArray::fromPercentEncoding(QByteArray(text.data(), qsizetype(text.size()))).toStdString();
}

std::vector<std::string_view> wordsOf(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = line.find(' ', at);
        const std::size_t stop = end == std::string_view::npos ? line.size() : end;
        if (stop > at)
            words.push_back(line.substr(at, stop - at));
        at = stop + 1;
    }
    return words;
}

template <class Number>
std::optional<Number> numberOf(std::string_view word)
{
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// A name as the form gives its elements and items: letters, digits and a few marks.
bool isName(std::string_view word)
{
    for (const char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return !word.empty();
}

} // namespace

std::string inputWords(const Input& input)
{
    std::ostringstream out;
    std::visit(
        [&out](const auto& in) {
            using T = std::decay_t<decltype(in)>;
            if constexpr (std::is_same_v<T, input::PointerDown>)
                out << (in.secondOfDouble ? "double " : "down ") << in.x << ' ' << in.y << ' ' << buttonWord(in.button);
            else if constexpr (std::is_same_v<T, input::PointerUp>)
                out << "up " << in.x << ' ' << in.y << ' ' << buttonWord(in.button);
            else if constexpr (std::is_same_v<T, input::PointerMove>)
                out << "move " << in.x << ' ' << in.y;
            else if constexpr (std::is_same_v<T, input::PointerLost>)
                out << "pointer-lost";
            else if constexpr (std::is_same_v<T, input::KeyDown>)
                out << "key-down " << in.key << ' ' << in.shift;
            else if constexpr (std::is_same_v<T, input::KeyUp>)
                out << "key-up " << in.key << ' ' << in.shift;
            else if constexpr (std::is_same_v<T, input::KeyboardLost>)
                out << "keyboard-lost";
            else if constexpr (std::is_same_v<T, input::MenuChosen>)
                out << "menu " << in.item;
            else if constexpr (std::is_same_v<T, input::Pressed>)
                out << "press " << in.element;
            else if constexpr (std::is_same_v<T, input::RadioChecked>)
                out << "check " << in.button;
            else if constexpr (std::is_same_v<T, input::TextTyped>)
                out << "text " << in.edit << ' ' << (in.text.empty() ? "-" : encoded(in.text));
            else if constexpr (std::is_same_v<T, input::ReturnIn>)
                out << "return " << in.edit;
            else if constexpr (std::is_same_v<T, input::ButtonClicked>)
                out << "button " << in.button;
            else if constexpr (std::is_same_v<T, input::PanelCancelled>)
                out << "cancel " << in.panel;
            else if constexpr (std::is_same_v<T, input::ReportClosed>)
                out << "box-closed";
        },
        input);
    return out.str();
}

std::optional<Input> inputFromWords(std::string_view line)
{
    const std::vector<std::string_view> w = wordsOf(line);
    if (w.empty())
        return std::nullopt;
    const std::string_view kind = w[0];
    const auto count = w.size();
    auto number = [&w](std::size_t i) { return numberOf<int>(w[i]); };
    if ((kind == "down" || kind == "double" || kind == "up") && count == 4) {
        const auto x = number(1), y = number(2);
        const auto button = buttonOf(w[3]);
        if (!x || !y || !button)
            return std::nullopt;
        if (kind == "up")
            return input::PointerUp{*x, *y, *button};
        return input::PointerDown{*x, *y, *button, kind == "double"};
    }
    if (kind == "move" && count == 3) {
        const auto x = number(1), y = number(2);
        if (!x || !y)
            return std::nullopt;
        return input::PointerMove{*x, *y};
    }
    if ((kind == "key-down" || kind == "key-up") && count == 3) {
        const auto key = number(1);
        const auto shift = numberOf<unsigned>(w[2]);
        if (!key || !shift || *shift > (ShiftKey | AltKey | CtrlKey))
            return std::nullopt;
        if (kind == "key-up")
            return input::KeyUp{*key, *shift};
        return input::KeyDown{*key, *shift};
    }
    if (count == 1) {
        if (kind == "pointer-lost")
            return input::PointerLost{};
        if (kind == "keyboard-lost")
            return input::KeyboardLost{};
        if (kind == "box-closed")
            return input::ReportClosed{};
        return std::nullopt;
    }
    if (!isName(w[1]))
        return std::nullopt;
    const std::string name(w[1]);
    if (kind == "text" && count == 3)
        return input::TextTyped{name, w[2] == "-" ? std::string() : decoded(w[2])};
    if (count != 2)
        return std::nullopt;
    if (kind == "menu")
        return input::MenuChosen{name};
    if (kind == "press")
        return input::Pressed{name};
    if (kind == "check")
        return input::RadioChecked{name};
    if (kind == "return")
        return input::ReturnIn{name};
    if (kind == "button")
        return input::ButtonClicked{name};
    if (kind == "cancel")
        return input::PanelCancelled{name};
    return std::nullopt;
}

} // namespace forms
