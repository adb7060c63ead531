#pragma once
// Command 310 "削除": a pick or a window through the strip's filter deletes figures; special
// elements go whole and the pipes around them are repaired. "切取" cuts at the window,
// "選択外削除" deletes what lies outside the selection.
#include "core/clsCommand.h"

#include <QPointer>
#include <functional>
#include <vector>

class frmEditDelete;
class PwDocument;

class clsCmdEditDelete : public clsCommand {
public:
    clsCmdEditDelete();
    ~clsCmdEditDelete() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    bool DeletePreselected();
    bool DeleteSelected();
    // The run that hung on the far end of a removed main pipe or main-pipe part is pulled onto
    // its end nearest the first click.
    void CloseMainPipeGap(const QString& name);

    static void SetResetControlState(std::function<void()> reset);

private:
    void EndCommand(bool bEnd);
    bool ToggleSelectAt(bool add, double x0, double y0, double x1, double y1);
    short filter() const;
    void stepTwoOrDelete();
    void window(double x, double y);
    bool cutWindow();
    bool cutOutsideWindow();
    // The ungrouped figures in the window selected, then those kept whole taken out of it.
    std::vector<int> selectForCut(int mode);
    void confirm();

    short step_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool result_ = true;
    bool restart_ = false;
    std::vector<int> pending_;
    std::vector<int> picks_;
    QPointer<frmEditDelete> bar_;
};
