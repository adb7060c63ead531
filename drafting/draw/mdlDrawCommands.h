#pragma once
// The drawing commands entered into the command table, and what they need of the windows above
// this folder.
#include <QString>
#include <functional>

namespace mdlDrawCommands {

struct HostServices {
    // The clean-up of the control's input state every command runs when it restarts or ends.
    std::function<void()> ResetControlState;
    // The drawing window's free-cursor flag: while set, a middle click reaches the command.
    std::function<void(bool)> SetFreeCursorMode;
};

void RegisterDrawCommands(HostServices services);

// The option strip of the polyline command (offset なし / 左 / 右 and its 幅 combo) is one of
// the option-strip forms; until one is registered the chain is drawn without an offset.
struct PolylineOffsetStrip {
    std::function<void()> Dock;           // load the strip and dock it over the drawing
    std::function<void()> Release;        // unload it and forget the docked dialog
    std::function<short()> Option;        // 0 なし, 1 左, 2 右
    std::function<QString()> WidthText;   // the 幅 combo's text
    std::function<void()> RememberWidth;  // the 幅 text to the top of its history
};
void SetPolylineOffsetStrip(PolylineOffsetStrip strip);
const PolylineOffsetStrip& CurrentPolylineOffsetStrip();

}  // namespace mdlDrawCommands
