#pragma once
// What the two explode commands share: the selection of their kind by click, window or point
// row, with the candidate choice and the add/remove step, and the explosion once it is
// complete.
#include "clsCmdDraw.h"

class clsCmdDrawPickExplode : public clsCmdDraw {
public:
    struct Texts {
        QString first, second;
        bool keyInputAtStart = true;
        bool emptyWindowRestarts = true;  // else back to step 0 with the first prompt
        bool restartAtStep0 = false;      // "119" at step 0 restarts
        bool enterExplodes = false;       // Enter at step 2 explodes the selection
        bool keyInputForWindow = false;
    };

protected:
    clsCmdDrawPickExplode(const QString& title, const Texts& texts);

    // Picks the command's kind at the corners (keep toggles); picked_ holds the candidates.
    virtual bool pick(bool keep, const Vd& xs, const Vd& ys) = 0;
    virtual void explode() = 0;

    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    void selected(Flags& f, double x, double y);
    void confirmStep2(Flags& f);
    Texts texts_;
    double x1_ = 0, y1_ = 0;
};
