// The form layer's virtual-key codes of the arrow keys: what a front end
// passes to Form::keyDown and what the handlers compare against.
#pragma once

namespace forms {

enum Key : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40 };

} // namespace forms
