/*
 * Translates a Qt key code to the form's virtual key and Qt's modifier flags to its shift bits,
 * without any state. Letters go through usKeyAtPlace first, so the range tests see US codes only.
 */
#include "desktop/keys.h"

#include "desktop/key_places.h"
#include "forms/form.h"
#include "forms/keys.h"

namespace desktop {

int virtualKey(int qtKey)
{
    // a key by its place, whichever layout is active: "А" is F
    qtKey = usKeyAtPlace(qtKey);
    // Qt's letter codes run without gaps: Key_F is 5 past Key_A and gives 'A' + 5, which is 70.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Left: return forms::VK_LEFT;
    case Qt::Key_Up: return forms::VK_UP;
    case Qt::Key_Right: return forms::VK_RIGHT;
    case Qt::Key_Down: return forms::VK_DOWN;
    case Qt::Key_Space: return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    default: return 0;
    }
}

unsigned shiftState(Qt::KeyboardModifiers modifiers)
{
    // The bits add up, so Ctrl+Shift sets two; Meta and keypad flags are dropped.
    unsigned shift = forms::NoShift;
    if (modifiers & Qt::ShiftModifier)
        shift |= forms::ShiftKey;
    if (modifiers & Qt::AltModifier)
        shift |= forms::AltKey;
    if (modifiers & Qt::ControlModifier)
        shift |= forms::CtrlKey;
    return shift;
}

} // namespace desktop
