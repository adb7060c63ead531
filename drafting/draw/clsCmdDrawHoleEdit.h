#pragma once
// Cutting a hole into an existing hatching (command 266) or paint (command 268): the target is
// picked first, then the hole's outline in one of the three input modes; the drawing control
// replaces the target by an element with the hole.
#include "DockedStrip.h"
#include "bars/frmDrawHatch.h"
#include "clsCmdDrawFill.h"

class clsCmdDrawHoleEdit : public clsCmdDrawFill {
public:
    bool Execute(FrmDraw* Form) override;

protected:
    explicit clsCmdDrawHoleEdit(bool paint);
    short stripMode() const override;
    void setStripMode(short mode) override;
    QRadioButton* const* optionButtons() const override;
    QString firstPrompt(short mode) const override;
    QString branchPrompt() const override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    QString holePrompt(short mode) const;
    bool SelectHoleElements(bool keep, const Vd& xs, const Vd& ys);
    void pickTarget(double x, double y, bool answer);
    void figureStep(Flags& f, short nEvtID, const QString& cString, short nButton, double x, double y);
    void windowStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x, double& y);
    void listStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x, double& y);
    void reselectTarget();
    void CutHoleByList();
    void CutHoleByWindow();
    void CutHoleByFigures();
    // One cut through the control: the element that replaces the target.
    int cutPoints(const Vd& x, const Vd& y);
    int cutElements(const Vi& elements);
    void cutDone(int result, const QString& name, double angle, double scale);
    void failed(Flags& f);
    const bool paint_;
    DockedStrip<frmDrawHatchEdit> bar_;
    int target_ = 0;
};

class clsCmdDrawHatchEdit : public clsCmdDrawHoleEdit {
public:
    clsCmdDrawHatchEdit() : clsCmdDrawHoleEdit(false) {}
};

class clsCmdDrawPaintEdit : public clsCmdDrawHoleEdit {
public:
    clsCmdDrawPaintEdit() : clsCmdDrawHoleEdit(true) {}
};
