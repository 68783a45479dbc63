// A panel of the form (the speed panel) as a real framed widget above the
// view, with real controls for its radio buttons, edit box and button. The
// controls and the form's model are kept in step both ways.
#pragma once

#include <QFrame>

#include "forms/form.h"

namespace desktop {

class FormView;

class PanelFrame : public QFrame {
public:
    // A child of the view, placed at the panel's rectangle.
    PanelFrame(forms::Panel& panel, FormView& view);

    // Shows or hides the frame as the panel is; a hidden frame hands the
    // keyboard back to the view.
    void follow();

private:
    void addLabel(const forms::Label& label);
    QWidget* addRadioButton(forms::RadioButton& radio);
    QWidget* addEdit(forms::Edit& edit);
    QWidget* addButton(forms::Button& button);

    forms::Panel& panel_;
    FormView& view_;
};

} // namespace desktop
