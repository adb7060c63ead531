// The move and copy commands' side of their option strip: its defaults and a new scale.
#include "clsCmdEditPlace.h"

#include "bars/StripCombo.h"
#include "bars/frmEditTrim.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>

void clsCmdEditPlace::initStrip()
{
    if (!bar_)
        return;
    const auto& g = mdlCommandDefaults::GeneralDefaults();
    const int i = DefaultsIndex();
    const bool moves = Moves();
    const int n = moves ? int(g.MoveScale.size()) : int(g.CopyScale.size());
    const int k = std::clamp(i, 0, n - 1);
    const double scale = moves ? g.MoveScale[size_t(k)] : g.CopyScale[size_t(k)];
    const short popIn = moves ? g.MovePopIn[size_t(k)] : g.CopyPopIn[size_t(k)];
    if (bar_->imnScale)
        bar_->imnScale->setEditText(QString::number(scale > 0 ? scale : 1));
    if (bar_->chkNorTrim)
        bar_->chkNorTrim->setChecked(popIn != 0);
    const int mask = std::clamp<int>(g.MaskKind, 0, 4);
    if (bar_->opt1[mask])
        bar_->opt1[mask]->setChecked(true);
    stripReady_ = true;
    // What the strip remembers from its last use goes over the defaults.
    mdlDialogSettings::ManageDialogSettings(true, bar_, QString(), false, true, true);
}

void clsCmdEditPlace::applyStripScale()
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw || history_.empty())
        return;
    PwDocument& doc = pw->Doc();
    if (!Moves()) {
        // The copy starts again from its source at the new scale; the placements made stay.
        const PlacementStep& source = history_.front();
        current_ = source.Elements;
        baseX_ = source.X;
        baseY_ = source.Y;
        angle_ = 0;
        mirror_ = false;
        doc.ClearSelect();
        for (int no : current_)
            doc.AddSelect(no);
    }
    scale_ = comboScale();
    ghost();
    pw->setFocus();
}
