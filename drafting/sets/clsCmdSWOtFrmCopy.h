#pragma once
// 他図面コピー (1056): figures picked in any shown drawing, with a base point there, dropped as
// copies into the current drawing, once per click.
#include "core/clsCommand.h"

#include <vector>

class Plotweaver;

class clsCmdSWOtFrmCopy : public clsCommand {
public:
    static constexpr int Number = 1056;
    clsCmdSWOtFrmCopy();
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;
    // bEnd false starts again at the first pick; true ends the command.
    bool EndCommand(bool bEnd);

private:
    // toggle: a picked figure already chosen leaves the choice. False when nothing was found.
    bool pick(bool toggle, double x1, double y1, double x2, double y2);
    void afterChoice();
    void dropCopy();
    bool inSource() const;
    short step_ = 0;
    short sourceIndex_ = -1;
    ::Plotweaver* source_ = nullptr;
    double firstX_ = 0, firstY_ = 0;
    std::vector<int> copy_;
};
