/*
 * Adds one point element per click and asks for a restart after each, so the next click starts
 * afresh.
 */
#include "clsCmdDrawPoint.h"

#include "plotweaver/PwDocument.h"

clsCmdDrawPoint::clsCmdDrawPoint() : clsCmdDraw(QStringLiteral("点作成"), QStringLiteral("点作成位置を指定してください")) {}

void clsCmdDrawPoint::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                               double& dY)
{
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    PwDocument* d = doc();
    // A point is always drawn one width wide; the user's width comes back afterwards.
    d->PushAttr();
    int no = 0;
    // An exception must not get past PopAttr, or width 1 would stay in force; it counts as a
    // failed add.
    try {
        d->LineWidth(1);
        no = d->AddPoint(dX, dY);
    } catch (...) {
        no = 0;
    }
    d->PopAttr();
    f.Result = no != 0;
    rubber(1, dX, dY, 0);
    f.Restart = true;
}
