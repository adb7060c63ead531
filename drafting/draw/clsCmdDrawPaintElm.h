#pragma once
// Command 263: fills a closed outline (figures, a window or a point list) with the strip's
// colour as soon as the outline is complete.
#include "DockedStrip.h"
#include "bars/frmDrawPaint.h"
#include "clsCmdDrawFill.h"

class clsCmdDrawPaintElm : public clsCmdDrawFill {
public:
    clsCmdDrawPaintElm();
    bool Execute(FrmDraw* Form) override;

protected:
    short stripMode() const override;
    void setStripMode(short mode) override;
    QRadioButton* const* optionButtons() const override;
    QString firstPrompt(short mode) const override;
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void figureStep(Flags& f, short nEvtID, const QString& cString, short nButton, double x, double y);
    void windowStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x, double& y);
    void listStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x, double& y);
    bool PaintSelection();
    bool PaintOutlineList();
    void painted(Flags& f, bool ok, bool figure);
    DockedStrip<frmDrawPaint> bar_;
};
