#pragma once
// 25000 and 25500: the part definition tool or the line type definition tool, after a question;
// never a second instance.
#include "core/clsCommand.h"

class clsUtilityStExec : public clsCommand {
public:
    static constexpr int PartNumber = 25000;
    static constexpr int LineNumber = 25500;
    explicit clsUtilityStExec(int number);
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw*, short nEvtID, const QString&, double, short, double&, double&) override
    {
        return nEvtID == 5;
    }

private:
    bool line_;
};
