// A panel of the form (the speed panel) as a real framed widget above the
// view, with real controls for its radio buttons, edit box and button. The
// controls and the form's model are kept in step both ways, for as long as
// the frame lives. It takes the keys as a dialog does: shown, its first
// stop has them (the checked radio button) and keeps them; hidden, the view
// has them again.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QFrame>
#include <QPointer>

#include "forms/form.h"

namespace desktop {

class FormView;

class PanelFrame : public QFrame {
public:
    // A child of the view, placed at the panel's rectangle.
    PanelFrame(forms::Panel& panel, FormView& view);
    ~PanelFrame() override;

    // Shows or hides the frame as the panel is: shown, it gives the keys to
    // its first stop; hidden, it hands them back to the view.
    void follow();

protected:
    // Keys a control of the panel leaves alone (an arrow in the edit box,
    // one a radio button passes on) end here: they never reach the window.
    // Escape among them is the panel's onCancel.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab visit the controls in their tab order, round and
    // round; the radio buttons are one stop, at the checked one (Qt alone
    // would stop at the one last focused).
    bool focusNextPrevChild(bool next) override;
    // The arrow keys on a radio button check the next one that way. The
    // keys given to the view while the frame shows (by the menu bar, say)
    // go on to the control of the frame that had them last.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where Tab stops for a control: the group's checked radio button (the
    // first in tab order, none checked) for any of its buttons.
    QWidget* stopFor(QWidget* control) const;
    std::vector<QWidget*> stops() const;
    // The control the keys go back to: the one that had them last, else the first stop.
    QWidget* keysBack() const;
    bool moveInGroup(QWidget& from, int key);
    void buildControls();
    void addLabel(const forms::Label& label);
    QWidget* addRadioButton(forms::RadioButton& radio);
    QWidget* addEdit(forms::Edit& edit);
    QWidget* addButton(forms::Button& button);
    void place(QWidget& widget, const forms::Element& element);
    void fit(QWidget& widget, const forms::Element& element);

    forms::Panel& panel_;
    FormView& view_;
    bool built_ = false;
    // the scale the frame and its controls were placed at, and the controls
    double scale_ = 1;
    std::vector<std::pair<QWidget*, const forms::Element*>> placed_;
    std::vector<QWidget*> tabStops_;
    std::vector<QWidget*> radios_;
    QPointer<QWidget> keysAt_; // the control that had the keys last while shown
    // the model's hooks that reach this frame's widgets, cleared with them
    std::vector<std::function<void()>*> hooks_;
    // each control's caption put again as its model has it ("Язык" changes them)
    std::vector<std::function<void()>> captions_;
};

} // namespace desktop
