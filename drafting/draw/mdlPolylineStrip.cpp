/*
 * Wraps the one frmDrawPoly bar in a set of functions that the polyline command calls. The bar
 * exists from Dock to Release, and every copy of the set works on the same one.
 */
#include "mdlPolylineStrip.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawPoly.h"
#include "envdialogs/mdlDialogHost.h"

#include <QPointer>
#include <QRadioButton>

namespace mdlPolylineStrip {

namespace {
// A QPointer turns null by itself when the widget is destroyed elsewhere, so the tests below never
// see a dangling bar.
QPointer<frmDrawPoly>& bar()
{
    static QPointer<frmDrawPoly> b;
    return b;
}
}  // namespace

mdlDrawCommands::PolylineOffsetStrip Strip()
{
    mdlDrawCommands::PolylineOffsetStrip s;
    s.Dock = [] {
        if (bar())
            return;
        bar() = new frmDrawPoly();
        mdlDialogHost::DockDialog(bar(), 0);
    };
    s.Release = [] {
        // Without a bar of its own it returns early, leaving any other docked dialog alone.
        if (!bar())
            return;
        mdlDialogHost::ReleaseDockedDialog();
        delete bar().data();
        bar() = nullptr;
    };
    s.Option = []() -> short {
        if (!bar())
            return 0;
        // The button's index is the answer, so the second button gives 1; with none checked the
        // result is 0.
        for (short i = 0; i < 3; ++i)
            if (bar()->optOffset[i] && bar()->optOffset[i]->isChecked())
                return i;
        return 0;
    };
    s.WidthText = [] { return bar() && bar()->imnOffset ? bar()->imnOffset->currentText() : QString(); };
    s.RememberWidth = [] {
        if (bar())
            mdlDrawCommands::AddComboHistory(bar()->imnOffset);
    };
    return s;
}

}  // namespace mdlPolylineStrip
