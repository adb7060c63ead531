#pragma once
// Key-down handlers of the dialogs compare Windows virtual-key codes (13 Enter, 8 Backspace, 46 Delete ...);
// the shift state is 1 Shift, 2 Ctrl, 4 Alt.
#include <QKeyEvent>

namespace pctl {

enum VirtualKey {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
    VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45,
    VK_DELETE = 46, VK_F1 = 112, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18
};

int virtualKey(const QKeyEvent* e);
int shiftState(Qt::KeyboardModifiers m);

} // namespace pctl
