#include "desktop/panel_frame.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/element_painter.h"
#include "desktop/form_view.h"
#include "desktop/qt_convert.h"

namespace desktop {

namespace {

// The "all done" glyph: two green ticks, one behind the other, drawn at the
// window's scale.
QIcon doubleTick(double scale)
{
    QPixmap pixmap(QSize(18, 16) * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    auto tick = [&](qreal dx, const QColor& colour) {
        QPainterPath path;
        path.moveTo(dx + 1, 8);
        path.lineTo(dx + 5, 12);
        path.lineTo(dx + 12, 3);
        painter.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    };
    tick(0, QColor(0, 100, 0));
    tick(5, QColor(0, 160, 0));
    return QIcon(pixmap);
}

// A label of the panel drawn as the field's captions are, over its rim.
class RimmedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        paintCaption(painter, contentsRect(), static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0),
                     text(), palette().color(QPalette::WindowText));
    }
};

} // namespace

void PanelFrame::place(QWidget& widget, const forms::Element& element)
{
    widget.setObjectName(QString::fromStdString(element.name()));
    placed_.emplace_back(&widget, &element);
    fit(widget, element);
    widget.setVisible(element.visible());
    widget.setEnabled(element.enabled());
}

// A control at the window's scale: its place, and its letters at the size.
void PanelFrame::fit(QWidget& widget, const forms::Element& element)
{
    const forms::Font* font = nullptr;
    if (const auto* control = dynamic_cast<const forms::Control*>(&element))
        font = &control->font;
    else if (const auto* label = dynamic_cast<const forms::Label*>(&element))
        font = &label->settings().font;
    if (font) {
        QFont scaled = toQFont(*font);
        scaled.setPixelSize(std::max(1, qRound(font->pixelSize * view_.scale())));
        widget.setFont(scaled);
    }
    widget.setGeometry(view_.toView(toQRect(element.bounds())));
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        button->setIcon(doubleTick(view_.scale()));
        button->setIconSize(QSize(18, 16) * view_.scale());
    }
}

PanelFrame::PanelFrame(forms::Panel& panel, FormView& view) : QFrame(&view), panel_(panel), view_(view)
{
    setObjectName(QString::fromStdString(panel.name()));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // the bevel's light and shadow come from the panel's own colour
    setPalette(QPalette(toQColor(panel.color)));
    setAutoFillBackground(true);
    setGeometry(view.toView(toQRect(panel.screenBounds())));
    scale_ = view.scale();

    // a panel hidden at start-up (the speed panel) gets its controls when
    // first shown: they are not drawn before, and start-up is the shorter
    if (panel.visible())
        buildControls();
    setVisible(panel.visible());
    view.addListener([frame = QPointer<PanelFrame>(this)] {
        if (frame)
            frame->follow();
    });
}

void PanelFrame::buildControls()
{
    built_ = true;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (forms::Element* child : panel_.children()) {
        if (auto* label = dynamic_cast<forms::Label*>(child))
            addLabel(*label);
        else if (auto* radio = dynamic_cast<forms::RadioButton*>(child))
            tabStops.emplace_back(radio->tabOrder, addRadioButton(*radio));
        else if (auto* edit = dynamic_cast<forms::Edit*>(child))
            tabStops.emplace_back(edit->tabOrder, addEdit(*edit));
        else if (auto* button = dynamic_cast<forms::Button*>(child))
            tabStops.emplace_back(button->tabOrder, addButton(*button));
    }
    std::stable_sort(tabStops.begin(), tabStops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& stop : tabStops) {
        tabStops_.push_back(stop.second);
        stop.second->installEventFilter(this);
    }
    if (!tabStops_.empty())
        view_.installEventFilter(this);
    for (std::size_t i = 1; i < tabStops_.size(); ++i)
        QWidget::setTabOrder(tabStops_[i - 1], tabStops_[i]);
}

// The hooks live in the form's elements and capture this frame's widgets; left set, they would
// call into deleted widgets on the next change.
PanelFrame::~PanelFrame()
{
    for (std::function<void()>* hook : hooks_)
        *hook = nullptr;
}

void PanelFrame::follow()
{
    for (const auto& caption : captions_)
        caption();
    if (scale_ != view_.scale()) {
        // the window has grown or shrunk: every control takes its place anew
        scale_ = view_.scale();
        setGeometry(view_.toView(toQRect(panel_.screenBounds())));
        setLineWidth(std::max(1, qRound(scale_)));
        for (const auto& [widget, element] : placed_)
            fit(*widget, *element);
    }
    if (panel_.visible() == isVisible())
        return;
    const bool hadFocus = isAncestorOf(window()->focusWidget());
    if (panel_.visible() && !built_)
        buildControls();
    setVisible(panel_.visible());
    keysAt_ = nullptr;
    if (panel_.visible()) {
        // as a dialog opens: the keys are the panel's, never the battle's
        if (const std::vector<QWidget*> order = stops(); !order.empty())
            order.front()->setFocus(Qt::OtherFocusReason);
    } else if (hadFocus)
        view_.setFocus();
}

QWidget* PanelFrame::stopFor(QWidget* control) const
{
    if (std::find(radios_.begin(), radios_.end(), control) == radios_.end())
        return control;
    for (QWidget* stop : tabStops_)
        if (auto* radio = qobject_cast<QRadioButton*>(stop); radio && radio->isChecked())
            return radio;
    for (QWidget* stop : tabStops_)
        if (qobject_cast<QRadioButton*>(stop))
            return stop;
    return control;
}

std::vector<QWidget*> PanelFrame::stops() const
{
    std::vector<QWidget*> order;
    for (QWidget* control : tabStops_)
        if (QWidget* stop = stopFor(control);
            stop->isVisible() && stop->isEnabled() && std::find(order.begin(), order.end(), stop) == order.end())
            order.push_back(stop);
    return order;
}

bool PanelFrame::focusNextPrevChild(bool next)
{
    QWidget* focused = window()->focusWidget();
    if (std::find(tabStops_.begin(), tabStops_.end(), focused) == tabStops_.end())
        return QFrame::focusNextPrevChild(next);
    const std::vector<QWidget*> order = stops();
    const auto at = std::find(order.begin(), order.end(), stopFor(focused));
    if (order.empty() || at == order.end())
        return true;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t index = ((at - order.begin()) + (next ? 1 : count - 1)) % count;
    order[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool PanelFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && isVisible()) {
        if (watched != &view_) {
            keysAt_ = static_cast<QWidget*>(watched);
        } else if (QWidget* back = keysBack()) {
            back->setFocus(static_cast<QFocusEvent*>(event)->reason());
            return true;
        }
    }
    const bool onARadioButton = std::find(radios_.begin(), radios_.end(), watched) != radios_.end();
    if (event->type() == QEvent::KeyPress && onARadioButton) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
                           key->key() == Qt::Key_Right;
        if (arrow && !(key->modifiers() & ~Qt::KeypadModifier))
            return moveInGroup(*static_cast<QWidget*>(watched), key->key());
    }
    return QFrame::eventFilter(watched, event);
}

QWidget* PanelFrame::keysBack() const
{
    if (keysAt_ && keysAt_->isVisible() && keysAt_->isEnabled())
        return keysAt_;
    const std::vector<QWidget*> order = stops();
    return order.empty() ? nullptr : order.front();
}

// The nearest button that way (within 45 degrees of it) is checked and takes
// the keys, as in a dialog: the choice is where the keys are. Past the
// group's last button that way nothing happens, and the key stops here.
bool PanelFrame::moveInGroup(QWidget& from, int key)
{
    const QPoint at = from.geometry().center();
    QWidget* nearest = nullptr;
    int nearestDistance = 0;
    for (QWidget* radio : radios_) {
        if (radio == &from || !radio->isVisible() || !radio->isEnabled())
            continue;
        const QPoint to = radio->geometry().center() - at;
        const bool upright = key == Qt::Key_Up || key == Qt::Key_Down;
        const int along =
            upright ? (key == Qt::Key_Down ? to.y() : -to.y()) : (key == Qt::Key_Right ? to.x() : -to.x());
        const int across = std::abs(upright ? to.x() : to.y());
        if (along <= 0 || across > along)
            continue;
        if (!nearest || along + across < nearestDistance) {
            nearest = radio;
            nearestDistance = along + across;
        }
    }
    if (nearest) {
        static_cast<QRadioButton*>(nearest)->setChecked(true);
        nearest->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    return true;
}

void PanelFrame::keyPressEvent(QKeyEvent* event)
{
    // Escape is the panel's Cancel, from whichever control has the keys
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        view_.deliver([&] { view_.form().cancelPanel(panel_); });
    event->accept();
}

// Releases end here too, or the view would get the release of a key whose press it never saw.
void PanelFrame::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

void PanelFrame::addLabel(const forms::Label& label)
{
    const auto& settings = label.settings();
    auto* widget = new RimmedLabel(QString::fromStdString(label.caption()), this);
    // new words come with the size the label took for them
    captions_.push_back([this, widget, &label] {
        if (const QString caption = QString::fromStdString(label.caption()); widget->text() != caption)
            widget->setText(caption);
        widget->setGeometry(view_.toView(toQRect(label.bounds())));
    });
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, toQColor(settings.font.color));
    colours.setColor(QPalette::Window, toQColor(settings.background));
    widget->setPalette(colours);
    widget->setAutoFillBackground(!settings.seeThrough);
    widget->setWordWrap(settings.wordWrap);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(*widget, label);
}

QWidget* PanelFrame::addRadioButton(forms::RadioButton& radio)
{
    auto* group = findChild<QButtonGroup*>();
    if (!group)
        group = new QButtonGroup(this); // exclusive: one choice per panel
    auto* widget = new QRadioButton(QString::fromStdString(radio.caption), this);
    captions_.push_back([widget, &radio] {
        if (const QString caption = QString::fromStdString(radio.caption); widget->text() != caption)
            widget->setText(caption);
    });
    group->addButton(widget);
    radios_.push_back(widget);
    widget->setChecked(radio.checked());
    place(*widget, radio);
    radio.onChange = [widget, &radio] { widget->setChecked(radio.checked()); };
    hooks_.push_back(&radio.onChange);
    connect(widget, &QRadioButton::toggled, widget, [this, &radio](bool on) {
        if (on)
            view_.deliver([&] { view_.form().checkRadio(radio); });
    });
    return widget;
}

QWidget* PanelFrame::addEdit(forms::Edit& edit)
{
    auto* widget = new QLineEdit(QString::fromStdString(edit.text()), this);
    place(*widget, edit);
    edit.onChange = [widget, &edit] {
        const QString text = QString::fromStdString(edit.text());
        if (widget->text() != text)
            widget->setText(text);
    };
    hooks_.push_back(&edit.onChange);
    captions_.push_back([widget, &edit] {
        if (const QString name = QString::fromStdString(edit.accessibleName); widget->accessibleName() != name)
            widget->setAccessibleName(name);
    });
    connect(widget, &QLineEdit::textEdited, widget, [this, &edit](const QString& text) {
        view_.deliver([&] { view_.form().typeText(edit, text.toStdString()); });
    });
    // Return in the box (the key then ends here, in keyPressEvent)
    connect(widget, &QLineEdit::returnPressed, widget,
            [this, &edit] { view_.deliver([&] { view_.form().returnIn(edit); }); });
    return widget;
}

QWidget* PanelFrame::addButton(forms::Button& button)
{
    auto* widget = new QPushButton(QString::fromStdString(button.caption), this);
    captions_.push_back([widget, &button] {
        if (const QString caption = QString::fromStdString(button.caption); widget->text() != caption)
            widget->setText(caption);
    });
    place(*widget, button);
    // Return presses the focused button as Space does
    widget->setAutoDefault(true);
    // a click by pointer, Space or Return alike
    connect(widget, &QPushButton::clicked, widget,
            [this, &button] { view_.deliver([&] { view_.form().clickButton(button); }); });
    return widget;
}

} // namespace desktop
