#pragma once
// Program-wide state that the drafting modules share: the active drawing and the flags the
// start-up, the windows and the commands read.
#include "clsCommand.h"

#include <QString>
#include <array>

class PwDocument;
class Plotweaver;

namespace mdlGlobal {

// The drawing of the active drawing control; routines given no control work on it.
PwDocument* ActiveDocument();
void SetActiveDocument(PwDocument* doc);

// The drawing control of the current drawing tab; nullptr while no drawing is current.
::Plotweaver* ActiveDrawingControl();
inline ::Plotweaver* CurrentDrawingControl() { return ActiveDrawingControl(); }

// Start-up has finished; until then commands are refused and closing is refused.
bool& ProgramReady();
// Set when the main window starts to close; the pipe-end arrows are no longer drawn.
bool& ProgramClosing();

// The current drawing's paper code (1-23) and scale denominator (100 for 1/100), taken from
// its drawing information record when it becomes current.
struct DrawingSettings {
    short Paper = 3;
    double ScaleDenominator = 100;
};
DrawingSettings& CurrentDrawingSettings();
// The N of the current drawing's 1:N; one value with CurrentDrawingSettings().ScaleDenominator.
inline double& ActiveDrawingScale() { return CurrentDrawingSettings().ScaleDenominator; }
inline double& DrawingScaleDenominator() { return CurrentDrawingSettings().ScaleDenominator; }

// The current drawing kind (0 plan … 5 frame and part definition, -1 other), set when a
// drawing becomes current; a routine may replace it for its own duration.
short& DrawingKind();

// Degrees; the reference-angle command and dialog set it, the main-pipe command starts with it.
double& ReferenceAngle();

// The main window's current colour number and the RGB (red in the low byte) of each colour
// number of the current palette.
short& MainWindowColour();
std::array<quint32, 16>& PaletteTable();

// While set, the line-type picker offers the built-in line types 0-12 only.
bool& StandardLineTypesOnly();
// The move/copy bar's default filter option, 0-4.
short& DefaultEditFilterOption();
// The dimension edit dialog is loaded; cleared by every command start and at start-up.
bool& DimensionEditFlag();
// The line-type number that means "as set": 13 + the user line types, set when a project opens.
short& gnSetLType();

// The text the restart key sends to the running command.
inline const QString& RestartKeyword = CommandKeyword::Restart;

// The one view saved before the main window's own pans, scrolls and zooms and before the view
// commands; all 0 means none. The view-back command restores and clears it.
struct ViewArea {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool IsNone() const { return X1 == 0 && Y1 == 0 && X2 == 0 && Y2 == 0; }
};
ViewArea& PreviousViewArea();

// Called after a view change of the control; nothing to do yet.
bool AfterViewChange(::Plotweaver* control);

}  // namespace mdlGlobal
