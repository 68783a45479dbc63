// A panel of the form (the speed panel) as a real framed widget above the
// view, with real controls for its radio buttons, edit box and button. The
// controls and the form's model are kept in step both ways, for as long as
// the frame lives.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QFrame>

#include "forms/form.h"

namespace desktop {

class FormView;

class PanelFrame : public QFrame {
public:
    // A child of the view, placed at the panel's rectangle.
    PanelFrame(forms::Panel& panel, FormView& view);
    ~PanelFrame() override;

    // Shows or hides the frame as the panel is; a hidden frame hands the
    // keyboard back to the view.
    void follow();

protected:
    // Keys a control of the panel leaves alone (an arrow in the edit box,
    // one a radio button passes on) end here: they never reach the window.
    // Escape among them is the panel's onCancel.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab visit every control in its tab order, round and
    // round (Qt alone would stop at one radio button of the group).
    bool focusNextPrevChild(bool next) override;

private:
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
    // the model's hooks that reach this frame's widgets, cleared with them
    std::vector<std::function<void()>*> hooks_;
    // each control's caption put again as its model has it ("Язык" changes them)
    std::vector<std::function<void()>> captions_;
};

} // namespace desktop
