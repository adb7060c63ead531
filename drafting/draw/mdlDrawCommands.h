#pragma once
// The drawing commands entered into the command table, and what they need of the windows above
// this folder.
#include <QString>
#include <functional>

class PwDocument;
class QComboBox;

namespace mdlDrawCommands {

struct HostServices {
    // The clean-up of the control's input state every command runs when it restarts or ends.
    std::function<void()> ResetControlState;
    // The drawing window's free-cursor flag: while set, a middle click reaches the command.
    std::function<void(bool)> SetFreeCursorMode;
};

void RegisterDrawCommands(HostServices services);

// The option strip of the polyline command (offset なし / 左 / 右 and its 幅 combo): the
// program's frmDrawPoly unless another is registered (tests put their own in).
struct PolylineOffsetStrip {
    std::function<void()> Dock;           // load the strip and dock it over the drawing
    std::function<void()> Release;        // unload it and forget the docked dialog
    std::function<short()> Option;        // 0 なし, 1 左, 2 右
    std::function<QString()> WidthText;   // the 幅 combo's text
    std::function<void()> RememberWidth;  // the 幅 text to the top of its history
};
void SetPolylineOffsetStrip(PolylineOffsetStrip strip);
const PolylineOffsetStrip& CurrentPolylineOffsetStrip();

// The dimension commands' option strip and value dialog and the program services they need,
// all of which sit above this folder. Unset members fall back to: no strip, the current layer,
// the control's decimals, the free mode, no spacing, and no typed value (nothing added).
struct DimensionStrip {
    enum Extra : short { ModeButtons = 1, SumBox = 2, SpacingBox = 4, FreeAngleBox = 8 };
    std::function<void(short extras)> Dock;
    std::function<void()> Release;
    std::function<QString()> LayerText;          // "カレント" or a layer name
    std::function<QString()> DecimalText;
    std::function<short()> Mode;                 // 0 水平, 1 垂直, 2 フリー
    std::function<bool()> Sum;
    std::function<bool()> FreeAngle;
    std::function<double()> ParallelSpacing;     // paper millimetres
    std::function<void(bool series)> RememberHistories;
    std::function<QString()> AskValueText;       // the value dialog; empty when cancelled
    std::function<void(PwDocument*)> ApplyDimDefaults;
    std::function<short(short)> SetAutoSnap;     // sets the main window's switch, answers the old one
};
void SetDimensionStrip(DimensionStrip strip);
const DimensionStrip& CurrentDimensionStrip();

// What the text commands need of the program above this folder: the text settings into the
// control's text properties, and a value combo's text to the top of its history. Unset, only the
// base point and angle are applied and no history is kept.
struct TextServices {
    std::function<void(PwDocument*)> ApplyTextSettings;
    std::function<void(QComboBox*)> AddComboHistory;
};
void SetTextServices(TextServices services);
void ApplyTextSettings(PwDocument* doc);
void AddComboHistory(QComboBox* combo);

}  // namespace mdlDrawCommands
