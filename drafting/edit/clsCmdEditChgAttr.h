#pragma once
// Command 340 "図形属性変更": the figures picked or windowed take the colour, line type, width,
// pitch and layer set in the dialog; placed parts are redefined under a new name, hatchings
// rebuilt with their new pattern, texts made again.
#include "core/clsCommand.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class frmChgAttr2;
class PwDocument;

class clsCmdEditChgAttr : public clsCommand {
public:
    clsCmdEditChgAttr();
    ~clsCmdEditChgAttr() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // Fills the dialog from the selection, shows it and applies what was confirmed.
    bool ApplyAttributeChange();

    // A placed part shows its own layer and the look of its definition's first line-like member.
    static void GetPartDrawAttr(PwDocument& doc, int part, int& color, int& lineType, int& lineWidth, double& pitch,
                                int& layer);
    // The new hatching's number, 0 when none was made.
    static int RecreateHatchWithAttr(PwDocument& doc, int hatch, int color, int lineType, int lineWidth, int layer,
                                     const QString& pattern, double angle, double scale);
    // The new placement's number, 0 when none was made.
    static int RedefinePartWithAttr(PwDocument& doc, int part, int color, int lineType, int lineWidth, double pitch,
                                    int layer);
    // "<head>(n)" for the smallest n no definition has; a trailing bracketed number is replaced.
    static QString NextPartName(PwDocument& doc, const QString& name);

    static void SetResetControlState(std::function<void()> reset);

private:
    void EndCommand(bool bEnd);
    bool ToggleAttrTargetsAt(bool add, double x0, double y0, double x1, double y1);
    void prepareDialog(PwDocument& doc, const std::vector<int>& sel);
    bool applyDialog(PwDocument& doc, const std::vector<int>& sel);

    short step_ = 0;
    double x1_ = 0, y1_ = 0;
    std::vector<int> picks_;
    short accepted_ = 0;
    QPointer<frmChgAttr2> dialog_;
};
