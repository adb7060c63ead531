#pragma once
// Command 260: fills a closed outline (figures, a window or a point list) with the strip's
// hatch pattern from a base point, and records pattern, angle and scale in the hatching.
#include "DockedStrip.h"
#include "bars/frmDrawHatch.h"
#include "clsCmdDrawFill.h"

class clsCmdDrawHatchElm : public clsCmdDrawFill {
public:
    clsCmdDrawHatchElm();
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
    void toBasePoint(const QString& prompt);
    void basePoint(Flags& f, short nButton, double x, double y, bool beepOnSnapFailure);
    bool makeHatching();
    void showOutline(const Vd& x, const Vd& y);
    void failed(Flags& f);
    DockedStrip<frmDrawHatch> bar_;
    double baseX_ = 0, baseY_ = 0;
    int marker_ = 0;
    int outline_ = 0;
    Vd outlineX_, outlineY_;
};
