#pragma once
// Command 281 "部品引出し文字列": a leader text showing a picked part's name, without its
// ".PRT" ending; the leader is clicked as for a leader text.
#include "clsCmdText.h"

class clsCmdDrawStrPartNam : public clsCmdText {
public:
    clsCmdDrawStrPartNam();
    bool Execute(FrmDraw* Form) override;

    // The name without a trailing ".PRT" in any case.
    static QString ShownName(const QString& partName);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    bool BuildTextGhost() override;
    void ClearRun() override;
    void EndCommand(bool bEnd) override;

private:
    static constexpr int kMaxPoints = 100;
    bool PickPartAtPoint(double x, double y);
    bool addPoint(double x, double y);
    void showBand();
    void finish(Flags& f);
    short pointMode() const;

    Vd x_, y_;
    QString name_;
    double px_ = 0, py_ = 0;
};
