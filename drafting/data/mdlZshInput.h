#pragma once
// Coordinates, distances and angle-length pairs typed into the main window's coordinate box
// become points (or values) for the running command, or move the grab point being handled.
#include <QString>
#include <functional>

namespace mdlZshInput {

// What the routine needs of the main window's coordinate box and of the drawing window.
struct InputBox {
    std::function<QString()> Text;
    std::function<void()> Clear;
    std::function<void()> Focus;
    std::function<void()> SetGrabUpdate;  // the drawing window's grab-update flag
};
void SetInputBox(InputBox box);

inline const QString InvalidEntryText = QStringLiteral("入力値不正");

// keyCode 13 only. True when the entry became an input for the command or a grab move.
bool HandleTypedInput(int keyCode);

}  // namespace mdlZshInput
