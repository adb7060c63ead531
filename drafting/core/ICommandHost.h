#pragma once
// What the command framework needs of the windows around it and of the active drawing control.
// The main window implements it; tests give a recording one.
#include "CommandLevel.h"

class ICommandHost {
public:
    virtual ~ICommandHost() = default;

    virtual FrmDraw* DrawWindow() = 0;
    virtual bool ProgramReady() const = 0;
    virtual void ShowGuidance(const QString& text) = 0;
    virtual void ShowCommandName(const QString& text) = 0;
    virtual void SetInputKeyMode(bool on) = 0;
    virtual void ShowDrawWindow() = 0;
    virtual void FocusInputBox() = 0;
    virtual void FocusDrawing() = 0;
    virtual int VisibleDrawingWindowCount() const = 0;
    virtual void RunViewCommand(int number) = 0;
    virtual void ActivateCurrentDrawing(bool zoomFit) = 0;

    // The active drawing control.
    virtual void ControlBeginCmd() = 0;
    virtual void ControlClearCurrentGroup() = 0;
    virtual ElementSnapshot ControlSnapshot() = 0;
    virtual bool ControlIsCanUndo() = 0;
    virtual bool ControlIsCanRedo() = 0;
    virtual void ControlClearRedo() = 0;
    virtual void ControlSetModified() = 0;
    virtual QList<long long> ControlSelection() = 0;
    virtual void ControlRestoreSelection(const QList<long long>& elements) = 0;
    virtual void ControlResetRubber() = 0;
    virtual void ControlApplyRubber(const LevelRubber& rubber) = 0;
    virtual void ControlSetAngleMode(bool on) = 0;
    virtual void ControlSetAngleInfo(double x, double y, double baseAngle, double stepAngle) = 0;
    // The angle guide of the system settings: on, reference angle and step (degrees).
    virtual bool SettingsAngleGuide(double& referenceAngle, double& stepAngle) = 0;
    // Rubber band, selection, property text, grab points and input points of the control.
    virtual void ResetDrawingInput() = 0;
    virtual void SetHourglass(bool on) = 0;
    virtual void ClearDialogBusy() = 0;
    virtual void ShowMessage(const QString& text, const QString& caption) = 0;
};
