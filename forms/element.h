// The elements of a form: images, labels and the speed panel's controls.
// They hold state and handlers only; a front end draws them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/dispatcher.h"
#include "forms/picture_ptr.h"

class QFont;

namespace forms {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color lime{0, 255, 0};
inline constexpr Color teal{0, 128, 128};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color windowText{0, 0, 0};
inline constexpr Color buttonFace{212, 208, 200};
} // namespace colors

struct Font {
    std::string family = "Liberation Sans";
    int pixelSize = 10;
    bool bold = false;
    Color color = colors::windowText;
    // the letters' width in percent of the face's own: the same height, narrower
    int stretch = 100;
};

enum class Cursor { Arrow, Cross, HandPoint };

// Told of every change that needs a repaint, in the coordinates of the form.
class ChangeSink {
public:
    virtual ~ChangeSink() = default;
    virtual void changed(const Rect& area) = 0;
};

class Panel;

// What play can change on an element, kept to put it back as it was built.
// Pictures compare by their file and size, so two screens built apart compare equal.
struct ElementLooks {
    Rect bounds;
    bool visible = true;
    bool enabled = true;
    std::string caption;  // a label's
    PicturePtr picture;   // an image's
    bool checked = false; // a radio button's
    std::string text;     // an edit box's
    bool operator==(const ElementLooks& other) const;
};

class Element;
// The whole click gesture on an element, as a key that stands for its click
// plays it: onto it, press, click, release, whichever handlers it has.
void playClick(Element& element);

class Element {
public:
    Element(std::string name, Rect bounds) : name_(std::move(name)), bounds_(bounds) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    const Rect& bounds() const { return bounds_; }
    // In the form's coordinates (elements on a panel are placed relative to it).
    Rect screenBounds() const;

    void setLeft(int left) { setBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
    void setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
    void setBounds(const Rect& bounds);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // A control that looks dimmed while disabled, as a disabled control of
    // the desktop does (a figure that takes no pointer for a while looks the same).
    bool dimmedWhenDisabled = false;

    Cursor cursor = Cursor::Arrow;
    std::string hint;
    bool showHint = false;
    // What a screen reader calls it when it has no hint to go by.
    std::string accessibleName;
    // A control that is on or off (the weapon in hand): whether it is on, as
    // a screen reader reads it; unset, it is no such control.
    std::function<bool()> accessibleChecked;

    Handler onClick;
    Handler onMouseDown;
    Handler onMouseUp;
    Handler onMouseMove;

    virtual ElementLooks looks() const;
    virtual void restore(const ElementLooks& looks);

    Panel* parent() const { return parent_; }
    void attach(ChangeSink* sink, Panel* parent)
    {
        sink_ = sink;
        parent_ = parent;
    }

protected:
    void repaint();

private:
    std::string name_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    ChangeSink* sink_ = nullptr;
    Panel* parent_ = nullptr;
};

class Image : public Element {
public:
    Image(std::string name, Rect bounds, bool autoSize, bool seeThrough)
        : Element(std::move(name), bounds), autoSize_(autoSize), seeThrough_(seeThrough)
    {
    }

    const PicturePtr& picture() const { return picture_; }
    bool seeThrough() const { return seeThrough_; }
    bool autoSize() const { return autoSize_; }

    // Reads the file whole first; on a failure the image keeps its picture.
    void loadFromFile(const std::string& path);
    // An independent copy of the other image's picture.
    void assign(const Image& other) { setPicture(other.picture_); }
    void setPicture(PicturePtr picture);

    ElementLooks looks() const override;
    void restore(const ElementLooks& looks) override;

private:
    PicturePtr picture_;
    bool autoSize_;
    bool seeThrough_;
};

class Label : public Element {
public:
    struct Settings {
        Font font;
        bool autoSize = true;
        bool wordWrap = false;
        bool seeThrough = false;
        Color background = colors::black;
        // The caption in the middle of the box, not at its top left.
        bool centred = false;
    };
    Label(std::string name, Rect bounds, std::string caption, Settings settings);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const Settings& settings() const { return settings_; }

    ElementLooks looks() const override;
    void restore(const ElementLooks& looks) override;

private:
    void fit();

    std::string caption_;
    Settings settings_;
};

class Panel : public Element {
public:
    Panel(std::string name, Rect bounds) : Element(std::move(name), bounds) {}
    std::vector<Element*>& children() { return children_; }
    const std::vector<Element*>& children() const { return children_; }
    Color color = colors::buttonFace;
    // Escape while one of its controls has the keys, as a dialog's Cancel.
    Handler onCancel;

private:
    std::vector<Element*> children_;
};

class Control : public Element {
public:
    Control(std::string name, Rect bounds, std::string text, int order)
        : Element(std::move(name), bounds), caption(std::move(text)), tabOrder(order)
    {
    }
    std::string caption;
    int tabOrder;
    Font font;
};

// The radio buttons of one panel form one group: checking one unchecks the rest.
class RadioButton : public Control {
public:
    using Control::Control;
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    std::function<void()> onChange; // a front end keeps its widget in step

    ElementLooks looks() const override;
    void restore(const ElementLooks& looks) override;

private:
    bool checked_ = false;
};

class Edit : public Control {
public:
    using Control::Control;
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    std::function<void()> onChange;
    // Return in the box.
    Handler onReturn;

    ElementLooks looks() const override;
    void restore(const ElementLooks& looks) override;

private:
    std::string text_;
};

class Button : public Control {
public:
    using Control::Control;
};

// The size of a caption in a font; wrapWidth > 0 wraps the text to it.
struct TextSize {
    int width, height;
};
TextSize measureText(const Font& font, const std::string& text, int wrapWidth = 0);

// The Qt font a caption is measured and drawn in.
QFont toQFont(const Font& font);

} // namespace forms
