#pragma once
// The grab state of the selection without a running command, the input reset and the property
// text of the main window's property panel.
#include <QString>
#include <functional>
#include <vector>

class Plotweaver;

namespace mdlZshGrab {

struct AreaGrabState {
    int ElementNumber = 0;  // 0: none
    short CornerCount = 4;
    double CornerX[4] = {0, 0, 0, 0}, CornerY[4] = {0, 0, 0, 0};
};
struct GrabState {
    std::vector<int> GrabbedElements;         // plain elements with grab points
    std::vector<int> GrabbedSpecialElements;  // elements on the piping and part layers
    std::vector<short> GrabHandles;
    int CurrentGrabIndex = -1;
    short GrabOnDefiningPoint = 0;
    double GrabPosition[2] = {0, 0};
    AreaGrabState AreaGrab;
    bool SelectionWindowPending = false;
};
GrabState& Grab();

// The lines after the dashes for a pipe (kinds 100, 110) or a part (200, 210), given by the pipe
// and part side; False when the record cannot be read with that kind.
using SpecialLinesReader = std::function<bool(::Plotweaver* control, const QString& group, int kind, QString& lines)>;
void SetSpecialLinesReader(SpecialLinesReader reader);

// Where the text goes: the main window's property panel.
void SetPropertyTextSink(std::function<void(const QString&)> sink);

// "####.00": two decimals, no leading zero.
QString PropertyNumber(double v);

bool ResetDrawingInput(::Plotweaver* control, bool full);
bool UpdatePropertyText(::Plotweaver* control);
// The text last built (also when no sink is set).
QString LastPropertyText();

}  // namespace mdlZshGrab
