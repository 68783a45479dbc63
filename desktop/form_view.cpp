#include "desktop/form_view.h"

#include <cmath>
#include <utility>

#include <QAccessible>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "desktop/element_painter.h"
#include "desktop/form_accessible.h"
#include "desktop/keys.h"
#include "desktop/qt_convert.h"

namespace desktop {

namespace {

bool toFormButton(Qt::MouseButton button, forms::MouseButton& result)
{
    switch (button) {
    case Qt::LeftButton: result = forms::MouseButton::Left; return true;
    case Qt::RightButton: result = forms::MouseButton::Right; return true;
    case Qt::MiddleButton: result = forms::MouseButton::Middle; return true;
    default: return false;
    }
}

Qt::CursorShape toQtCursor(forms::Cursor cursor)
{
    switch (cursor) {
    case forms::Cursor::Cross: return Qt::CrossCursor;
    case forms::Cursor::HandPoint: return Qt::PointingHandCursor;
    case forms::Cursor::Arrow: break;
    }
    return Qt::ArrowCursor;
}

} // namespace

FormView::FormView(forms::Form& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("client"));
    // the battlefield's painted buttons and figures, for screen readers
    static const bool accessibleInstalled = (QAccessible::installFactory(formViewAccessible), true);
    (void)accessibleInstalled;
    setFixedSize(toView(QRect(0, 0, form.clientWidth, form.clientHeight)).size());
    setMouseTracking(true);
    // the window has the keys unless a control of the speed panel was given
    // them by a click or Tab; a click on the battlefield takes nothing back
    setFocusPolicy(Qt::NoFocus);
    // every pixel is painted here: Qt need not clear the background first
    setAttribute(Qt::WA_OpaquePaintEvent);
    // the client area is a window of its own, as it was on the game's first
    // platform; tools can then find it by its size
    setAttribute(Qt::WA_NativeWindow);

    // long enough for the press of a repeat pair to arrive, too short to notice
    releaseWait_.setSingleShot(true);
    releaseWait_.setInterval(50);
    connect(&releaseWait_, &QTimer::timeout, this, [this] { letReleaseThrough(); });
}

void FormView::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    setFixedSize(toView(QRect(0, 0, form_.clientWidth, form_.clientHeight)).size());
    update();
    for (const auto& listener : listeners_)
        listener();
}

// The pixel the pointer is on shows the form's pixel its middle falls in,
// as the painter fills a pixel by its middle (the point's place is the
// pixel's corner, in the window's units: half a device pixel more).
QPoint FormView::toForm(const QPointF& at) const
{
    const double half = 0.5 / devicePixelRatioF();
    return {static_cast<int>(std::floor((at.x() + half) / scale_)),
            static_cast<int>(std::floor((at.y() + half) / scale_))};
}

QRect FormView::toView(const QRect& area) const
{
    return QRectF(area.x() * scale_, area.y() * scale_, area.width() * scale_, area.height() * scale_).toAlignedRect();
}

void FormView::deliver(const std::function<void()>& input)
{
    // the ticks due come first: an input happens at its moment of the battle
    if (catchUp)
        catchUp();
    // a key's release comes before whatever follows it
    letReleaseThrough();
    input();
    refresh();
}

void FormView::refresh()
{
    // a pixel more each way: a caption's rim reaches past its label
    for (const forms::Rect& area : form_.takeChanges())
        update(toView(toQRect(area).adjusted(-1, -1, 1, 1)));
    for (const auto& listener : listeners_)
        listener();
    followAccessibleStates(*this);
}

void FormView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // only what Qt asks for: its backing store keeps the rest. Larger, the
    // pictures are drawn pixel for pixel larger (the painter's default, no
    // smoothing) and the captions' letters at the size
    QRegion area;
    for (const QRect& r : event->region())
        area += QRectF(r.x() / scale_, r.y() / scale_, r.width() / scale_, r.height() / scale_).toAlignedRect();
    painter.scale(scale_, scale_);
    paintForm(painter, form_, area);
    // after this frame has reached the screen
    if (!afterFirstFrame_.empty())
        QTimer::singleShot(0, this, [this] { runAfterFirstFrame(); });
}

void FormView::afterFirstFrame(std::function<void()> work)
{
    afterFirstFrame_.push_back(std::move(work));
    QTimer::singleShot(1000, this, [this] { runAfterFirstFrame(); });
}

void FormView::runAfterFirstFrame()
{
    for (const auto& work : std::exchange(afterFirstFrame_, {}))
        work();
}

void FormView::updateCursor(const QPoint& at)
{
    const QPoint place = toForm(at);
    const Qt::CursorShape shape = toQtCursor(form_.cursorAt(place.x(), place.y()));
    if (cursor().shape() != shape)
        setCursor(shape);
}

void FormView::mousePressEvent(QMouseEvent* event) { press(*event, false); }

// Qt sends the second press of a double click as this event, in place of a
// press; whether it counts as one is the form's to say (the same element?).
void FormView::mouseDoubleClickEvent(QMouseEvent* event) { press(*event, true); }

void FormView::press(const QMouseEvent& event, bool secondOfDouble)
{
    forms::MouseButton button;
    if (!toFormButton(event.button(), button))
        return;
    const QPoint at = toForm(event.position());
    deliver([&] {
        forgetLostRelease(event);
        form_.mouseDown(at.x(), at.y(), button, secondOfDouble);
    });
    updateCursor(event.position().toPoint());
}

void FormView::mouseReleaseEvent(QMouseEvent* event)
{
    forms::MouseButton button;
    if (!toFormButton(event->button(), button))
        return;
    const QPoint at = toForm(event->position());
    deliver([&] {
        if (button != forms::MouseButton::Left)
            forgetLostRelease(*event);
        form_.mouseUp(at.x(), at.y(), button);
    });
    updateCursor(event->position().toPoint());
}

// The left button's release went elsewhere (a box or a grab had the
// pointer): the form still holds it, while Qt says it is up.
void FormView::forgetLostRelease(const QMouseEvent& event)
{
    if (form_.captured() && !(event.buttons() & Qt::LeftButton))
        form_.pointerLost();
}

void FormView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = toForm(event->position());
    deliver([&] {
        forgetLostRelease(*event);
        form_.mouseMove(at.x(), at.y());
    });
    updateCursor(event->position().toPoint());
}

// Auto-repeat presses reach the form as repeated key-downs; the releases the
// system makes up between them do not, so a held key ends in one key-up.
void FormView::keyPressEvent(QKeyEvent* event)
{
    if (heldRelease_ && heldRelease_->qtKey == event->key() && heldRelease_->timestamp == event->timestamp()) {
        heldRelease_.reset(); // the release was the repeat's
        releaseWait_.stop();
    }
    const int key = virtualKey(event->key());
    const unsigned shift = shiftState(event->modifiers());
    deliver([&] { form_.keyDown(key, shift); });
}

void FormView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    letReleaseThrough();
    heldRelease_ = HeldRelease{event->key(), shiftState(event->modifiers()), event->timestamp()};
    releaseWait_.start();
}

// Keys released while another window or control has the keyboard never
// reach us: the form lets go of them now.
void FormView::focusOutEvent(QFocusEvent* event)
{
    deliver([this] { form_.keyboardLost(); });
    QWidget::focusOutEvent(event);
}

void FormView::letReleaseThrough()
{
    if (!heldRelease_)
        return;
    const HeldRelease release = *heldRelease_;
    heldRelease_.reset();
    releaseWait_.stop();
    deliver([&] { form_.keyUp(virtualKey(release.qtKey), release.shift); });
}

bool FormView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint at = toForm(help->pos());
        if (const forms::Element* element = form_.hintAt(at.x(), at.y()))
            QToolTip::showText(help->globalPos(), QString::fromStdString(element->hint), this,
                               toView(toQRect(element->screenBounds())));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace desktop
