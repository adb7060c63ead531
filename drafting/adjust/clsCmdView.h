#pragma once
// The view commands: they change or refresh what the active drawing window shows and never the
// drawing, alone or on top of a waiting command.
#include "core/clsCommand.h"

class clsCmdViewZoomIn : public clsCommand {
public:
    clsCmdViewZoomIn();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

private:
    bool finish();
    short step_ = 0;
    double firstX_ = 0, firstY_ = 0;
};

class clsCmdViewZoomOut : public clsCommand {
public:
    clsCmdViewZoomOut();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

private:
    bool finish();
};

// The immediate ones do all their work in Execute.
class clsCmdViewImmediate : public clsCommand {
public:
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;
};

class clsCmdViewZoomfit : public clsCmdViewImmediate {
public:
    clsCmdViewZoomfit();
    bool Execute(FrmDraw* Form) override;
};

class clsCmdViewDrawfit : public clsCmdViewImmediate {
public:
    bool Execute(FrmDraw* Form) override;
};

class clsCmdViewRedraw : public clsCmdViewImmediate {
public:
    bool Execute(FrmDraw* Form) override;
};

class clsCmdViewUndo : public clsCmdViewImmediate {
public:
    bool Execute(FrmDraw* Form) override;
};
