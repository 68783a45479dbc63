#include "forms/element.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>

#include "forms/failure.h"
#include "forms/picture.h"

namespace forms {

// The offset of each panel up the chain is added: an image at 10, 5 on a panel at 100, 50 comes
// out at 110, 55.
Rect Element::screenBounds() const
{
    Rect r = bounds_;
    for (const Panel* p = parent_; p; p = p->parent()) {
        r.left += p->left();
        r.top += p->top();
    }
    return r;
}

void Element::setBounds(const Rect& bounds)
{
    if (bounds == bounds_)
        return;
    // Once before and once after the change, as repaint() reads bounds_ when called: the old area
    // must be uncovered and the new one drawn.
    repaint();
    bounds_ = bounds;
    repaint();
}

void Element::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    repaint();
}

void Element::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (dimmedWhenDisabled)
        repaint();
}

bool ElementLooks::operator==(const ElementLooks& other) const
{
    const auto samePicture = [](const PicturePtr& a, const PicturePtr& b) {
        if (!a || !b)
            return a == b;
        return a->source() == b->source() && a->width() == b->width() && a->height() == b->height();
    };
    return bounds == other.bounds && visible == other.visible && enabled == other.enabled && caption == other.caption &&
           samePicture(picture, other.picture) && checked == other.checked && text == other.text;
}

void playClick(Element& element)
{
    for (const Handler* step : {&element.onMouseMove, &element.onMouseDown, &element.onClick, &element.onMouseUp})
        if (*step)
            (*step)();
}

ElementLooks Element::looks() const
{
    ElementLooks looks;
    looks.bounds = bounds_;
    looks.visible = visible_;
    looks.enabled = enabled_;
    return looks;
}

void Element::restore(const ElementLooks& looks)
{
    setBounds(looks.bounds);
    setVisible(looks.visible);
    setEnabled(looks.enabled);
}

ElementLooks Image::looks() const
{
    ElementLooks looks = Element::looks();
    looks.picture = picture_;
    return looks;
}

void Image::restore(const ElementLooks& looks)
{
    setPicture(looks.picture); // first: an auto-sized image takes the picture's size
    Element::restore(looks);
}

ElementLooks Label::looks() const
{
    ElementLooks looks = Element::looks();
    looks.caption = caption_;
    return looks;
}

void Label::restore(const ElementLooks& looks)
{
    // Before the bounds: a new caption makes an auto-sized label fit itself, and the saved bounds
    // must have the last word.
    setCaption(looks.caption);
    Element::restore(looks);
}

ElementLooks RadioButton::looks() const
{
    ElementLooks looks = Element::looks();
    looks.checked = checked_;
    return looks;
}

void RadioButton::restore(const ElementLooks& looks)
{
    setChecked(looks.checked);
    Element::restore(looks);
}

ElementLooks Edit::looks() const
{
    ElementLooks looks = Element::looks();
    looks.text = text_;
    return looks;
}

void Edit::restore(const ElementLooks& looks)
{
    setText(looks.text);
    Element::restore(looks);
}

void Element::repaint()
{
    // There is no sink until attach(), so the fitting in a label's constructor goes unreported.
    if (sink_)
        sink_->changed(screenBounds());
}

void Image::loadFromFile(const std::string& path)
{
    try {
        setPicture(Picture::load(path));
    } catch (const Failure& failure) {
        // The path goes along with the failure, which lets the dispatcher tell a damaged file
        // once.
        throw failure.aboutFile(path);
    }
}

void Image::setPicture(PicturePtr picture)
{
    picture_ = std::move(picture);
    // A missing or empty picture leaves the bounds alone. The repaint() below is needed even after
    // setBounds(), which does nothing when the new picture has the old size.
    if (autoSize_ && picture_ && picture_->width() > 0 && picture_->height() > 0)
        setBounds({left(), top(), picture_->width(), picture_->height()});
    repaint();
}

Label::Label(std::string name, Rect bounds, std::string caption, Settings settings)
    : Element(std::move(name), bounds), caption_(std::move(caption)), settings_(std::move(settings))
{
    fit();
}

void Label::setCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    // Covers the old box, which a shorter caption would no longer reach.
    repaint();
    caption_ = caption;
    fit();
    repaint();
}

void Label::fit()
{
    if (!settings_.autoSize)
        return;
    if (settings_.wordWrap) {
        // Wrapped text keeps the width it was given, and only the height follows the caption.
        const TextSize size = measureText(settings_.font, caption_, width());
        setBounds({left(), top(), width(), size.height});
    } else {
        const TextSize size = measureText(settings_.font, caption_);
        setBounds({left(), top(), size.width, size.height});
    }
}

void RadioButton::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    // Stored first, so the handlers of the other buttons already find this one checked. They are
    // passed false, which skips the loop, so the calls go no deeper.
    checked_ = checked;
    if (checked && parent())
        for (Element* sibling : parent()->children())
            if (auto* radio = dynamic_cast<RadioButton*>(sibling); radio && radio != this)
                radio->setChecked(false);
    if (onChange)
        onChange();
}

void Edit::setText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    if (onChange)
        onChange();
}

QFont toQFont(const Font& font)
{
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    if (font.stretch != 100)
        qfont.setStretch(font.stretch);
    return qfont;
}

TextSize measureText(const Font& font, const std::string& text, int wrapWidth)
{
    const QFontMetrics metrics(toQFont(font));
    // an empty caption still takes the height of a line (and a blank's width)
    const QString shown = text.empty() ? QStringLiteral(" ") : QString::fromStdString(text);
    if (wrapWidth > 0) {
        const QRect r = metrics.boundingRect(QRect(0, 0, wrapWidth, 100000), Qt::TextWordWrap, shown);
        return {r.width(), r.height()};
    }
    // a glyph may reach past its advance ("!", "t"): the caption takes its ink too,
    // or the label would cut its last column
    return {std::max(metrics.horizontalAdvance(shown), metrics.tightBoundingRect(shown).right() + 1), metrics.height()};
}

} // namespace forms
