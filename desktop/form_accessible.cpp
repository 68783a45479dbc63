#include "desktop/form_accessible.h"

#include <map>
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
    for (forms::Element* element : form.elements())
        if (element->parent() == nullptr && element->visible() && (element->onClick || element->onMouseDown))
            result.push_back(element);
    return result;
}

class ElementAccessible : public QAccessibleInterface {
public:
    ElementAccessible(FormView* view, forms::Element* element) : view_(view), element_(element) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        // the hint a sighted player reads, else the name given for the ear
        const std::string& name = element_->hint.empty() ? element_->accessibleName : element_->hint;
        return QString::fromStdString(name);
    }
    void setText(QAccessible::Text, const QString&) override {}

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
        return s;
    }

private:
    QPointer<FormView> view_;
    forms::Element* element_;
};

class FormViewAccessible : public QAccessibleWidget {
public:
    explicit FormViewAccessible(FormView* view)
        : QAccessibleWidget(view, QAccessible::Pane, QCoreApplication::translate("desktop::FormView", "Поле боя"))
    {
    }

    // the speed panel's real controls first, then the painted elements
    int childCount() const override { return QAccessibleWidget::childCount() + int(clickable(view()->form()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        index -= widgets;
        const auto elements = clickable(view()->form());
        if (index < 0 || index >= int(elements.size()))
            return nullptr;
        return interfaceOf(elements[std::size_t(index)]);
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
        return -1;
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
        for (const auto& [element, id] : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

private:
    FormView* view() const { return static_cast<FormView*>(widget()); }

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
};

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

} // namespace desktop
