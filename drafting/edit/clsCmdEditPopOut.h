#pragma once
// Command 344 "領域ポップアウト": the texts and parts of a window leave their place; the figures a
// pop-in cut around them are joined again, and they are moved (turned, mirrored, scaled, popped
// in at the new place when asked) or deleted.
#include "draw/clsCmdDraw.h"

#include <QPointer>

class frmEditTrim;

class clsCmdEditPopOut : public clsCmdDraw {
public:
    clsCmdEditPopOut();
    ~clsCmdEditPopOut() override;
    bool Execute(FrmDraw* Form) override;

    // Joins again the figures that end on the box: two pieces of one line become that line, two
    // arcs of one circle one arc, an arc with both ends on the box its whole circle.
    static bool RejoinCutFigures(::Plotweaver* pw, double x1, double y1, double x2, double y2, int elmNo);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    struct Box {
        double x1, y1, x2, y2;
    };
    struct Member {
        int elm = 0;
        int hidden = 0;          // the invisible copy left in place
        std::vector<Box> boxes;  // at the old place
    };
    static std::vector<Box> boxesOf(PwDocument& d, int elm);
    void formSet(Flags& f);
    bool deleting() const;
    double magnification() const;
    void ghost();
    void deleteSet(bool withHidden);
    void fillBar();

    double x1_ = 0, y1_ = 0;
    double baseX_ = 0, baseY_ = 0;
    double angle_ = 0;
    bool mirror_ = false;
    std::vector<Member> set_;
    Vi moved_;
    QPointer<frmEditTrim> bar_;
};
