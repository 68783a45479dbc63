// The form's client area: paints the form where Qt asks (element_painter.h)
// and hands pointer and key input to the form. Everything handed to the form
// (here, by the menu, the panel's controls or a timer) goes through
// deliver(), which then repaints exactly what the form reports as changed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QTimer>
#include <QWidget>

#include "forms/form.h"

namespace desktop {

class FormView : public QWidget {
public:
    explicit FormView(forms::Form& form, QWidget* parent = nullptr);

    forms::Form& form() const { return form_; }

    // What a screen reader reads of the field beyond its controls, a line
    // each (form_accessible.h); none unless the game gives them.
    std::function<std::vector<std::string>()> readouts;

    // How many times larger than its own pixels the form is drawn: the
    // pictures' pixels kept sharp, the captions drawn at the size. Input is
    // handed to the form in its own pixels, wherever the player points.
    // The listeners are told, so the panels take their places anew.
    void setScale(double scale);
    double scale() const { return scale_; }
    // The form's pixel under a point of the view.
    QPoint toForm(const QPointF& at) const;
    // The part of the view that shows a rectangle of the form.
    QRect toView(const QRect& area) const;

    // Brings the battle's clock up to now before each input (the timers' catchUp).
    std::function<void()> catchUp;
    // Runs one piece of input on the form, then repaints what it changed and
    // tells the listeners (the panels keep their widgets in step).
    void deliver(const std::function<void()>& input);
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // A listener's owner going before the view (its window) takes them all away.
    void clearListeners() { listeners_.clear(); }
    // Work that can wait until the first frame is on the screen (or, should
    // none be painted, a second): start-up then shows the battle sooner.
    // Pieces run in the order given.
    void afterFirstFrame(std::function<void()> work);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void press(const QMouseEvent& event, bool secondOfDouble);
    void letReleaseThrough();
    void forgetLostRelease(const QMouseEvent& event);
    void refresh();
    void updateCursor(const QPoint& at);
    void runAfterFirstFrame();

    forms::Form& form_;
    double scale_ = 1;
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void()>> afterFirstFrame_;

    // X repeats a held key as a release and a press with one time stamp,
    // and Qt does not always mark the pair as a repeat: a release waits a
    // moment for such a press before it reaches the form.
    struct HeldRelease {
        int qtKey;
        unsigned shift;
        quint64 timestamp;
    };
    std::optional<HeldRelease> heldRelease_;
    QTimer releaseWait_;
};

} // namespace desktop
