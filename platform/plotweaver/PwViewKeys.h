#pragma once
// Qt keys as the virtual-key codes and shift masks the host's key handlers compare against.

#include <Qt>

class QKeyEvent;

namespace pwkeys {
// Virtual-key code of a key event (0 when the key has none).
int virtualKey(const QKeyEvent& e);
// Character code of the one-code key event (printable keys, Enter, Escape, Backspace, Tab);
// 0 when the key produces none.
int charCode(const QKeyEvent& e);
// 1 Shift, 2 Ctrl, 4 Alt.
int shiftMask(Qt::KeyboardModifiers m);
}  // namespace pwkeys
