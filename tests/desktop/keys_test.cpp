#include "desktop/keys.h"

#include <gtest/gtest.h>

#include "forms/form.h"

namespace {

struct KeyCase {
    int qtKey;
    int virtualKey;
};

TEST(Keys, QtKeysBecomeVirtualKeyCodes)
{
    const KeyCase cases[] = {
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_A, 65},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_9, 57},
        {Qt::Key_Space, 32},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},
        {Qt::Key_Tab, 9},
        {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17},
        {Qt::Key_F1, 0},
        {Qt::Key_Backspace, 0},
        {Qt::Key_Agrave, 0},
        // the Russian layout's letters by their place: the keys of F, E, Q, Z and [
        {0x410 /* А */, 'F'},
        {0x423 /* У */, 'E'},
        {0x419 /* Й */, 'Q'},
        {0x42f /* Я */, 'Z'},
        {0x425 /* Х */, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(desktop::virtualKey(c.qtKey), c.virtualKey) << "Qt key " << std::hex << c.qtKey;
}

TEST(Keys, ModifiersBecomeTheShiftState)
{
    EXPECT_EQ(desktop::shiftState(Qt::NoModifier), forms::NoShift);
    EXPECT_EQ(desktop::shiftState(Qt::ShiftModifier), forms::ShiftKey);
    EXPECT_EQ(desktop::shiftState(Qt::AltModifier), forms::AltKey);
    EXPECT_EQ(desktop::shiftState(Qt::ControlModifier), forms::CtrlKey);
    // The keypad flag has no counterpart in the result, so it must drop out and leave exactly
    // Shift and Ctrl.
    EXPECT_EQ(desktop::shiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier),
              forms::ShiftKey | forms::CtrlKey);
}

} // namespace
