#include "desktop/form_accessible.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QPointer>

#include "desktop/form_view.h"

namespace desktop {

namespace {

// Painted elements of the form itself that answer a click; the speed
// panel's elements are real Qt controls and speak for themselves.
std::vector<forms::Element*> clickable(const forms::Form& form)
{
    std::vector<forms::Element*> result;
    // Form order is kept: position i here is the pane's child index i plus the number of widgets,
    // which child and indexOfChild both rely on.
    for (forms::Element* element : form.elements())
        if (element->parent() == nullptr && element->visible() && (element->onClick || element->onMouseDown))
            result.push_back(element);
    return result;
}

// A child of the field's pane with no children of its own: what every
// painted element and every readout answers alike.
class FieldLeafAccessible : public QAccessibleInterface {
public:
    explicit FieldLeafAccessible(FormView* view) : view_(view) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<FormView> view_;
};

class ElementAccessible : public FieldLeafAccessible, public QAccessibleActionInterface {
public:
    ElementAccessible(FormView* view, forms::Element* element) : FieldLeafAccessible(view), element_(element) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // a press is the click's whole gesture, as the element's key plays it
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            view_->deliver([this] { view_->form().press(*element_); });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // the hint a sighted player reads, else the name given for the ear
        const std::string& name = element_->hint.empty() ? element_->accessibleName : element_->hint;
        return QString::fromStdString(name);
    }

    QRect rect() const override
    {
        const forms::Rect b = element_->screenBounds();
        const QRect shown = view_->toView(QRect(b.left, b.top, b.width, b.height));
        return {view_->mapToGlobal(shown.topLeft()), shown.size()};
    }

    // a figure is something to aim at, the rest are buttons
    QAccessible::Role role() const override
    {
        return element_->cursor == forms::Cursor::Cross ? QAccessible::Graphic : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.disabled = !element_->enabled();
        s.invisible = !element_->visible();
        if (element_->accessibleChecked) {
            s.checkable = true;
            s.checked = element_->accessibleChecked();
        }
        return s;
    }

private:
    forms::Element* element_;
};

// A child of the pane that is no control: a readout (a line of the
// status, by its place among them), or the notification.
class SpokenAccessible : public FieldLeafAccessible {
public:
    SpokenAccessible(FormView* view, QAccessible::Role role, std::function<QString()> words)
        : FieldLeafAccessible(view), role_(role), words_(std::move(words))
    {
    }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_() : QString(); }
    // the field's own place: it is read where the field is
    QRect rect() const override { return {view_->mapToGlobal(QPoint(0, 0)), view_->size()}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = words_().isEmpty();
        return s;
    }

private:
    QAccessible::Role role_;
    std::function<QString()> words_;
};

class FormViewAccessible;
std::map<const FormView*, FormViewAccessible*>& panes();

class FormViewAccessible : public QAccessibleWidget {
public:
    explicit FormViewAccessible(FormView* view)
        : QAccessibleWidget(view, QAccessible::Pane, QCoreApplication::translate("desktop::FormView", "Поле боя"))
    {
        panes()[view] = this;
    }

    // the speed panel's real controls first, then the painted elements, the
    // readouts and the notification
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(clickable(view()->form()).size()) + readoutCount() + 1;
    }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        index -= widgets;
        const auto elements = clickable(view()->form());
        if (index >= 0 && index < int(elements.size()))
            return interfaceOf(elements[std::size_t(index)]);
        index -= int(elements.size());
        if (index >= 0 && index < readoutCount())
            return readout(index);
        if (index == readoutCount())
            return notification();
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (const int widget = QAccessibleWidget::indexOfChild(child); widget >= 0)
            return widget;
        const int widgets = QAccessibleWidget::childCount();
        const auto elements = clickable(view()->form());
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (children_.count(elements[i]) && QAccessible::accessibleInterface(children_.at(elements[i])) == child)
                return widgets + int(i);
        const int readouts = widgets + int(elements.size());
        for (int i = 0; i < readoutCount(); ++i)
            if (readout(i) == child)
                return readouts + i;
        if (child == notification_[current_])
            return readouts + readoutCount();
        return -1;
    }

    // Says text at once: the notification, with its new words, shown afresh.
    void announce(const QString& text)
    {
        // Each notification on the other of two objects: a screen reader
        // behind with its queue drops a showing that a later one of the same
        // object makes stale (Orca does), so the one before is still said
        // (the new one cuts it short); the one before that is stale by then.
        current_ = 1 - current_;
        announcement_[current_] = text;
        // the new name first: a screen reader keeps the names it has read
        QAccessibleEvent named(notification(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent shown(notification(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    // What changed since the last moment, told as the states and names it changed.
    void followStates()
    {
        for (forms::Element* element : clickable(view()->form())) {
            QAccessibleInterface* child = interfaceOf(element);
            const QAccessible::State now = child->state();
            const auto last = states_.find(element);
            if (last != states_.end() &&
                (last->second.disabled != now.disabled || last->second.checked != now.checked)) {
                QAccessible::State changed;
                changed.disabled = last->second.disabled != now.disabled;
                changed.checked = last->second.checked != now.checked;
                QAccessibleStateChangeEvent event(child, changed);
                QAccessible::updateAccessibility(&event);
            }
            states_[element] = now;
        }
        for (int i = 0; i < readoutCount(); ++i) {
            const QString words = readout(i)->text(QAccessible::Name);
            if (std::size_t(i) < readoutWords_.size() && readoutWords_[std::size_t(i)] != words) {
                QAccessibleEvent event(readout(i), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
            if (std::size_t(i) >= readoutWords_.size())
                readoutWords_.resize(std::size_t(i) + 1);
            readoutWords_[std::size_t(i)] = words;
        }
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
            return widget;
        const QPoint at = view()->toForm(view()->mapFromGlobal(QPoint(x, y)));
        forms::Element* element = view()->form().elementAt(at.x(), at.y());
        const auto elements = clickable(view()->form());
        for (forms::Element* candidate : elements)
            if (candidate == element)
                return interfaceOf(candidate);
        return nullptr;
    }

    ~FormViewAccessible() override
    {
        std::erase_if(panes(), [this](const auto& made) { return made.second == this; });
        for (const auto& [element, id] : children_)
            QAccessible::deleteAccessibleInterface(id);
        for (QAccessibleInterface* spoken : readouts_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(spoken));
        for (QAccessibleInterface* made : notification_)
            if (made)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }

private:
    FormView* view() const { return static_cast<FormView*>(widget()); }

    std::vector<std::string> readoutLines() const
    {
        return view()->readouts ? view()->readouts() : std::vector<std::string>{};
    }
    int readoutCount() const { return int(readoutLines().size()); }
    // the readout at its place among them, registered once for the view's life
    QAccessibleInterface* readout(int index) const
    {
        while (int(readouts_.size()) <= index) {
            const std::size_t place = readouts_.size();
            auto* line = new SpokenAccessible(view(), QAccessible::StaticText, [view = view(), place] {
                const auto lines = view->readouts ? view->readouts() : std::vector<std::string>{};
                return place < lines.size() ? QString::fromStdString(lines[place]) : QString();
            });
            QAccessible::registerAccessibleInterface(line);
            readouts_.push_back(line);
        }
        return readouts_[std::size_t(index)];
    }
    QAccessibleInterface* notification() const
    {
        QAccessibleInterface*& made = notification_[current_];
        if (!made) {
            made = new SpokenAccessible(view(), QAccessible::Notification,
                                        [this, which = current_] { return announcement_[which]; });
            QAccessible::registerAccessibleInterface(made);
        }
        return made;
    }

    // Qt owns a registered interface and hands out its id; one per element
    // for the view's life, so a screen reader's reference stays good.
    QAccessibleInterface* interfaceOf(forms::Element* element) const
    {
        auto found = children_.find(element);
        if (found == children_.end())
            found =
                children_
                    .emplace(element, QAccessible::registerAccessibleInterface(new ElementAccessible(view(), element)))
                    .first;
        return QAccessible::accessibleInterface(found->second);
    }

    mutable std::map<forms::Element*, QAccessible::Id> children_;
    mutable std::vector<QAccessibleInterface*> readouts_;
    // the notification's two objects, and the one that said the last words
    mutable QAccessibleInterface* notification_[2] = {nullptr, nullptr};
    QString announcement_[2];
    int current_ = 0;
    std::map<forms::Element*, QAccessible::State> states_;
    std::vector<QString> readoutWords_;
};

// The panes a screen reader has asked for: until then nothing is followed.
std::map<const FormView*, FormViewAccessible*>& panes()
{
    static std::map<const FormView*, FormViewAccessible*> made;
    return made;
}

FormViewAccessible* paneOf(FormView& view)
{
    const auto found = panes().find(&view);
    return found == panes().end() ? nullptr : found->second;
}

// The application by the name the player reads ("КРОМБАТ", "Krombat" in
// English): Qt would give the application name, which is the window class.
class SpokenApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QAccessibleApplication::text(t);
    }
};

} // namespace

QAccessibleInterface* formViewAccessible(const QString&, QObject* object)
{
    if (object == QCoreApplication::instance())
        return new SpokenApplication;
    // the view has no meta-object of its own: Qt asks by "QWidget"
    if (auto* view = dynamic_cast<FormView*>(object))
        return new FormViewAccessible(view);
    return nullptr;
}

void announce(FormView& view, const std::string& text)
{
    if (text.empty())
        return;
    if (FormViewAccessible* pane = paneOf(view))
        pane->announce(QString::fromStdString(text));
}

void tellApplicationName()
{
    if (QAccessibleInterface* application = QAccessible::queryAccessibleInterface(QCoreApplication::instance())) {
        QAccessibleEvent named(application, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void followAccessibleStates(FormView& view)
{
    if (FormViewAccessible* pane = paneOf(view))
        pane->followStates();
}

} // namespace desktop
