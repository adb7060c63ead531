#include "mdlOCXInfArea.h"

#include "StripCombo.h"
#include "frmDrawSpartMn.h"
#include "frmDrawSpartSw.h"
#include "frmDrawSpartWt.h"
#include "mdlPanelRecords.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlWorkFile.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>

namespace mdlOCXInfArea {

namespace {

QPointer<frmDrawSpartWt> g_wt;
QPointer<frmDrawSpartSw> g_sw;
QPointer<frmDrawSpartMn> g_mn;
bool g_opening = false;

bool isWater(short k) { return k >= 1 && k <= 3; }
bool isSewer(short k) { return k >= 4 && k <= 8; }
bool isPartKind(short k) { return k == 1 || (k >= 4 && k <= 6); }
bool hasMainInstallation(short k) { return k == 2 || k == 3 || k == 7 || k == 8; }

QString numberText(double v) { return QString::number(v, 'g', 12); }

// A field that must hold a number; the copy stops at the first that does not.
bool field(const QComboBox* c, double& v) { return mdlPanelRecords::IsNumber(c->currentText(), v); }

void setField(QComboBox* c, double v) { c->setEditText(numberText(v)); }

void closeAll(bool later)
{
    for (QWidget* w : std::initializer_list<QWidget*>{g_wt.data(), g_sw.data(), g_mn.data()}) {
        if (!w)
            continue;
        if (later) {
            w->hide();
            w->deleteLater();
        } else {
            delete w;
        }
    }
    g_wt = nullptr;
    g_sw = nullptr;
    g_mn = nullptr;
    mdlDialogHost::ReleaseDockedDialog();
}

void fillInstallationKinds(QComboBox* c, short kind)
{
    c->clear();
    c->addItems({QStringLiteral("新設"), QStringLiteral("既設"), QStringLiteral("撤去")});
    if (hasMainInstallation(kind))
        c->addItem(QStringLiteral("本管"));
}

void setIndex(QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0); }

bool copyWater(frmDrawSpartWt* s, PanelState& st)
{
    double v = 0;
    const QString name = s->imtWspName->text();
    const short put = short(s->cmbWspPut->currentIndex());
    if (st.Kind == 1) {
        auto& p = st.Part;
        p.PartName = name;
        p.PutKind = put;
        p.DisplayName = s->imtToolBoxData[0]->text();
        p.CatPartName = s->imtToolBoxData[1]->text();
        p.TallyName = s->imtToolBoxData[2]->text();
        p.SupplyKind = short(s->imtToolBoxData[3]->text().toInt());
        if (!field(s->imnWsp[0], v))
            return false;
        p.Height = v;
        if (!field(s->imnWsp[1], v))
            return false;
        p.GL = st.Pipe.PipeGL = v;
        if (field(s->imnWsp[2], v))
            p.Diameter = v;
        if (field(s->imnWsp[4], v))
            p.Scale = v;
        return true;
    }
    auto& p = st.Pipe;
    p.PipeName = name;
    p.PutKind = put;
    p.PartName = s->imtToolBoxData[1]->text();
    p.TallyName = s->imtToolBoxData[2]->text();
    p.SupplyKind = s->imtToolBoxData[3]->text().toInt() == 1 ? 1 : 0;
    if (!field(s->imnWsp[0], v))
        return false;
    p.PipeHeight = v;
    if (!field(s->imnWsp[1], v))
        return false;
    p.PipeGL = st.Part.GL = v;
    if (!field(s->imnWsp[2], v))
        return false;
    p.Diameter = v;
    if (field(s->imnWsp[3], v))
        st.Radius = v;
    return true;
}

bool copySewer(frmDrawSpartSw* s, PanelState& st)
{
    double v = 0;
    const QString name = s->imtSspName->text();
    const short put = short(s->cmbSspPut->currentIndex());
    const short storm = s->lblSkind->text() == QStringLiteral("雨水") ? 1 : 0;
    if (isPartKind(st.Kind)) {
        auto& p = st.Part;
        p.PartName = name;
        p.PutKind = put;
        p.DisplayName = s->imtToolBoxData[0]->text();
        p.CatPartName = s->imtToolBoxData[1]->text();
        p.TallyName = s->imtToolBoxData[2]->text();
        p.KindName = s->imtToolBoxData[3]->text();
        p.SewerKind = p.SumpSewerKind = st.Kind == 5 ? 1 : storm;
        if (st.Kind == 4) {
            p.SumpKind = short(std::max(0, s->cmbSspSump->currentIndex()));
            if (!field(s->imnSsp[0], v))
                return false;
            p.SumpDiameter = v;
            if (!field(s->imnSsp[2], v))
                return false;
            p.GL = v;
            if (!field(s->imnSsp[3], v))
                return false;
            p.SealDepth = v;
            double depth = 0;
            if (!field(s->imnSsp[4], depth))
                return false;
            p.SumpDepth = depth;
            if (!field(s->imnSsp[5], v))
                return false;
            p.DropStep = p.DropHeight = v;
            if (!field(s->imnSsp[6], v))
                return false;
            p.MudDepth = v;
            // The record keeps the depth without the mud pit; the field keeps what was typed.
            p.SumpDepth = std::round((depth - v) * 1e9) / 1e9;
            if (!field(s->imnSsp[7], v))
                return false;
            p.Scale = v;
            if (field(s->imnSsp[9], v))
                p.DropStep2 = p.DropHeight2 = v;
            return true;
        }
        if (!field(s->imnSsp[1], v))
            return false;
        p.Height = v;
        if (!field(s->imnSsp[2], v))
            return false;
        p.GL = v;
        if (!field(s->imnSsp[7], v))
            return false;
        p.Scale = v;
        return true;
    }
    auto& p = st.Pipe;
    p.PipeName = name;
    p.PutKind = put;
    p.SewerKind = storm;
    p.PartName = s->imtToolBoxData[1]->text();
    p.TallyName = s->imtToolBoxData[2]->text();
    if (!field(s->imnSsp[0], v))
        return false;
    p.Diameter = v;
    if (!field(s->imnSsp[1], v))
        return false;
    p.PipeHeight = v;
    if (!field(s->imnSsp[2], v))
        return false;
    p.PipeGL = v;
    if (field(s->imnSsp[8], v))
        st.Radius = v;
    if (st.Kind == 7) {
        if (!field(s->imnSpipe[0], v))
            return false;
        p.RouteNo = short(v);
        if (!field(s->imnSpipe[1], v))
            return false;
        p.Slope = v;
    }
    return true;
}

void copyMain(frmDrawSpartMn* s, PanelState& st)
{
    if (s->g_nPutMode >= 2) {
        auto& p = st.Part;
        p.PartName = s->imtMspName->text();
        p.DisplayName = s->imtToolBoxData[0]->text();
        p.CatPartName = s->imtToolBoxData[1]->text();
        p.TallyName = s->imtToolBoxData[2]->text();
        p.MainPipeFlag = 1;
        p.MirrorFlag = s->ReverseFlag();
    } else {
        auto& p = st.Pipe;
        p.PipeName = s->imtMspName->text();
        p.PartName = s->imtToolBoxData[1]->text();
        p.TallyName = s->imtToolBoxData[2]->text();
        p.MainPipeFlag = 1;
        p.MirrorFlag = s->ReverseFlag();
    }
}

template <typename W>
void showPair(W* label, QWidget* fieldWidget, bool on)
{
    if (label)
        label->setVisible(on);
    fieldWidget->setVisible(on);
}

}  // namespace

PanelState& AttributePanelState()
{
    static PanelState s;
    return s;
}

frmDrawSpartWt* WaterStrip() { return g_wt.data(); }
frmDrawSpartSw* SewerStrip() { return g_sw.data(); }
frmDrawSpartMn* MainStrip() { return g_mn.data(); }

QWidget* CurrentStrip()
{
    const short k = AttributePanelState().Kind;
    if (isWater(k))
        return g_wt.data();
    if (isSewer(k))
        return g_sw.data();
    if (k == 14)
        return g_mn.data();
    return nullptr;
}

QStringList CatalogValueList(const mdlToolboxCatalog::CatalogEntry& entry, int i)
{
    QStringList out;
    static const QRegularExpression sep(QStringLiteral("[,/、 ]+"));
    for (const QString& part : mdlPanelRecords::OptionText(entry.Option, i).split(sep, Qt::SkipEmptyParts)) {
        double v = 0;
        if (mdlPanelRecords::IsNumber(part, v) && !out.contains(part.trimmed()))
            out << part.trimmed();
    }
    return out;
}

bool OpenPipeAttributePanel(short kind)
{
    if (!isWater(kind) && !isSewer(kind) && kind != 14)
        return false;
    g_opening = true;
    struct Done {
        ~Done() { g_opening = false; }
    } done;
    closeAll(false);
    PanelState& st = AttributePanelState();
    st.Part = {};
    st.Pipe = {};
    st.Radius = 0;
    st.Kind = 0;

    mdlToolboxCatalog::CatalogEntry entry;
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    const bool found = lv && mdlToolboxCatalog::FindCatalogEntry(lv->Start.Catalog.PartName, entry);
    const auto& o = entry.Option;
    int index = -1;
    const int mainMode = kind == 14 && found ? mdlToolboxCatalog::GetCatalogTextKind(entry.Name, index) : 0;
    const bool partRecord = isPartKind(kind) || (kind == 14 && mainMode >= 2 && mainMode <= 4);
    if (found) {
        if (partRecord)
            mdlPanelRecords::PartFromCatalog(entry, st.Part);
        else
            mdlPanelRecords::PipeFromCatalog(entry, st.Pipe);
    }
    if (std::fabs(st.Part.Scale) < 0.25)
        st.Part.Scale = 1;
    double radius = 0;
    const bool hasRadius = mdlPanelRecords::IsNumber(mdlPanelRecords::OptionText(o, 16), radius);

    if (isWater(kind)) {
        auto* s = new frmDrawSpartWt(kind);
        g_wt = s;
        fillInstallationKinds(s->cmbWspPut, kind);
        s->imtWspName->setText(entry.Name);
        s->imtToolBoxData[0]->setText(mdlPanelRecords::OptionText(o, 0));
        s->imtToolBoxData[1]->setText(mdlPanelRecords::OptionText(o, 14));
        s->imtToolBoxData[2]->setText(mdlPanelRecords::OptionText(o, 15));
        s->imtToolBoxData[3]->setText(QString::number(int(mdlPanelRecords::OptionNumber(o, 13))));
        if (kind == 1) {
            setIndex(s->cmbWspPut, st.Part.PutKind);
            setField(s->imnWsp[0], st.Part.Height);
            setField(s->imnWsp[1], st.Part.GL);
            setField(s->imnWsp[2], st.Part.Diameter);
            setField(s->imnWsp[4], st.Part.Scale);
        } else {
            setIndex(s->cmbWspPut, st.Pipe.PutKind);
            setField(s->imnWsp[0], st.Pipe.PipeHeight);
            setField(s->imnWsp[1], st.Pipe.PipeGL);
            setField(s->imnWsp[2], st.Pipe.Diameter);
            if (hasRadius)
                setField(s->imnWsp[3], radius);
        }
        s->ReadRWDlgPosiAnData(true);
    } else if (isSewer(kind)) {
        auto* s = new frmDrawSpartSw(kind);
        g_sw = s;
        fillInstallationKinds(s->cmbSspPut, kind);
        s->imtSspName->setText(entry.Name);
        s->imtToolBoxData[0]->setText(mdlPanelRecords::OptionText(o, 0));
        s->imtToolBoxData[1]->setText(mdlPanelRecords::OptionText(o, 14));
        s->imtToolBoxData[2]->setText(mdlPanelRecords::OptionText(o, 15));
        s->imtToolBoxData[3]->setText(mdlToolboxCatalog::PickSumpKindCode(0, mdlPanelRecords::OptionText(o, 18)));
        const bool storm = kind == 5 || (partRecord ? st.Part.SewerKind : st.Pipe.SewerKind) != 0;
        s->lblSkind->setText(storm ? QStringLiteral("雨水") : QStringLiteral("汚水"));
        if (partRecord) {
            const auto& p = st.Part;
            setIndex(s->cmbSspPut, p.PutKind);
            if (kind == 4) {
                setIndex(s->cmbSspSump, p.SumpKind);
                setField(s->imnSsp[0], p.SumpDiameter);
                setField(s->imnSsp[3], p.SealDepth);
                setField(s->imnSsp[4], p.SumpDepth);
                setField(s->imnSsp[5], p.DropStep);
                setField(s->imnSsp[6], p.MudDepth);
                setField(s->imnSsp[9], p.DropStep2);
            } else {
                setField(s->imnSsp[1], p.Height);
            }
            setField(s->imnSsp[2], p.GL);
            setField(s->imnSsp[7], p.Scale);
            // A sump is placed at the scale the work settings give its diameter.
            if (kind == 4)
                for (const auto& ratio : mdlWorkFile::Current().Sump.Ratios)
                    if (std::fabs(ratio.first - p.SumpDiameter) <= 0.01) {
                        setField(s->imnSsp[7], ratio.second);
                        break;
                    }
        } else {
            const auto& p = st.Pipe;
            setIndex(s->cmbSspPut, p.PutKind);
            setField(s->imnSsp[0], p.Diameter);
            setField(s->imnSsp[1], p.PipeHeight);
            setField(s->imnSsp[2], p.PipeGL);
            if (hasRadius)
                setField(s->imnSsp[8], radius);
            if (kind == 7) {
                setField(s->imnSpipe[0], p.RouteNo);
                setField(s->imnSpipe[1], p.Slope);
                s->ckSpipe->setChecked(true);
            }
        }
        s->ReadRWDlgPosiAnData(true);
    } else {
        auto* s = new frmDrawSpartMn;
        g_mn = s;
        s->imtMspName->setText(entry.Name);
        s->cmbNum->setEditText(QStringLiteral("1"));
        s->chkReverseVectror->setChecked(false);
        s->chkReverseLR->setChecked(false);
        s->chkDivide->setChecked(false);
        s->imtToolBoxData[0]->setText(mdlPanelRecords::OptionText(o, 0));
        s->imtToolBoxData[1]->setText(mdlPanelRecords::OptionText(o, 14));
        s->imtToolBoxData[2]->setText(mdlPanelRecords::OptionText(o, 15));
        s->ReadRWDlgPosiAnData(true);
    }
    st.Kind = kind;
    return true;
}

bool ConfigurePipeAttributePanel(short kind, bool valuesEnabled, bool nameEnabled)
{
    if (kind == 0) {
        ResetPipeAttributePanel(-1);
        return true;
    }
    QWidget* strip = nullptr;
    if (isWater(kind) && g_wt) {
        frmDrawSpartWt* s = g_wt;
        ResetPipeAttributePanel(0);
        for (QWidget* w : std::initializer_list<QWidget*>{s->imtWspName, s->cmdWsp, s->cmbWspPut, s->ckHold})
            w->setEnabled(nameEnabled);
        QList<int> shown = kind == 1 ? QList<int>{0, 1, 2, 4} : QList<int>{0, 1, 2, 3};
        for (int i : shown) {
            showPair(s->lblWsp[i], s->imnWsp[i], true);
            s->imnWsp[i]->setEnabled(valuesEnabled);
        }
        s->frmSelmWater->findChild<QLabel*>(QStringLiteral("lblWsp(5b)"))->show();
        s->ckGetH->show();
        s->ckGetH->setEnabled(valuesEnabled);
        if (kind != 1) {
            s->ckNoSnap->show();
            s->frmOffset->show();
        }
        strip = s;
    } else if (isSewer(kind) && g_sw) {
        frmDrawSpartSw* s = g_sw;
        ResetPipeAttributePanel(1);
        for (QWidget* w : std::initializer_list<QWidget*>{s->imtSspName, s->cmdSsp, s->cmbSspPut, s->ckHold})
            w->setEnabled(nameEnabled);
        QList<int> shown;
        if (kind == 4)
            shown = {0, 2, 3, 4, 5, 6, 7};
        else if (kind == 5 || kind == 6)
            shown = {1, 2, 7};
        else
            shown = {0, 1, 2};
        for (int i : shown) {
            showPair(s->lblSsp[i], s->imnSsp[i], true);
            s->imnSsp[i]->setEnabled(valuesEnabled);
        }
        s->lblSkind->show();
        if (kind == 4) {
            s->cmbSspSump->show();
            if (s->IsDropSump())
                showPair(s->lblSsp[9], s->imnSsp[9], true);
            s->ResetSspKind();
        } else {
            s->ckGetH->show();
            s->ckGetH->setEnabled(valuesEnabled);
        }
        if (kind == 5)
            s->cmdSsp->setEnabled(false);
        if (kind == 7 || kind == 8) {
            s->ckNoSnap->show();
            s->frmOffset->show();
        }
        if (kind == 7)
            s->frmSpipe->show();
        strip = s;
    } else if (kind == 14 && g_mn) {
        g_mn->imtMspName->setEnabled(nameEnabled);
        g_mn->cmbNum->setEnabled(valuesEnabled);
        strip = g_mn;
    }
    if (!strip)
        return false;
    strip->setFixedHeight(strip->sizeHint().height());
    mdlDialogHost::DockDialog(strip, 0);
    return true;
}

bool CheckPipeAttributePanel()
{
    if (g_opening)
        return false;
    PanelState& st = AttributePanelState();
    if (st.Kind == 0) {
        closeAll(true);
        return true;
    }
    bool ok = false;
    if (isWater(st.Kind) && g_wt) {
        ok = copyWater(g_wt, st);
    } else if (isSewer(st.Kind) && g_sw) {
        ok = copySewer(g_sw, st);
        g_sw->ResetSspKind();
    } else if (st.Kind == 14 && g_mn) {
        copyMain(g_mn, st);
        ok = true;
    } else {
        // The strip of the kind is gone: nothing to copy from.
        closeAll(true);
        return false;
    }
    if (!ok)
        return false;
    mdlManageCommand::SendEventAction(EvtValue, QString(), 0, 0, 0, 0);
    return true;
}

void ResetPipeAttributePanel(short mode)
{
    if (mode == 2)
        return;
    if (mode == 0 && g_wt) {
        frmDrawSpartWt* s = g_wt;
        for (int i = 0; i < 6; ++i)
            showPair(s->lblWsp[i], s->imnWsp[i], false);
        if (QLabel* l = s->frmSelmWater->findChild<QLabel*>(QStringLiteral("lblWsp(5b)")))
            l->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{s->ckGetH, s->ckNoSnap, s->ckJointPart, s->frmOffset})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{s->imtWspName, s->cmdWsp, s->cmbWspPut, s->ckHold})
            w->show();
        return;
    }
    if (mode == 1 && g_sw) {
        frmDrawSpartSw* s = g_sw;
        for (int i = 0; i < 11; ++i)
            showPair(s->lblSsp[i], s->imnSsp[i], false);
        for (QWidget* w : std::initializer_list<QWidget*>{s->ckGetH, s->ckNoSnap, s->ckJointPart, s->frmOffset, s->frmSpipe,
                                                          s->cmbSspSump, s->lblSkind})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{s->imtSspName, s->cmdSsp, s->cmbSspPut, s->ckHold})
            w->show();
        return;
    }
    closeAll(false);
    AttributePanelState().Kind = 0;
}

bool GetPanelPartRecord(mdlSelmPart::PartRecord& rec)
{
    const PanelState& st = AttributePanelState();
    rec = st.Part;
    short code = 200;
    if (st.Kind == 4)
        code = 400;
    else if (st.Kind == 6)
        code = 410;
    else if (st.Kind == 5)
        code = 420;
    mdlSelmPart::Definition def;
    if (mdlSelmPart::LoadPartDefinition(code, rec.PartName, def, false))
        return true;
    // A catalogue entry may carry its part under another name than its own.
    if (!rec.DisplayName.isEmpty() && mdlSelmPart::LoadPartDefinition(code, rec.DisplayName, def, false)) {
        rec.PartName = rec.DisplayName;
        return true;
    }
    return false;
}

bool GetPanelPipeRecord(mdlSelmPipe::PipeRecord& rec, double& value)
{
    const PanelState& st = AttributePanelState();
    rec = st.Pipe;
    if (st.Kind == 3)
        value = st.Radius;
    return st.Kind != 0;
}

bool GetPanelOption(short& option, double& width)
{
    option = 0;
    width = 0;
    const short k = AttributePanelState().Kind;
    if (!hasMainInstallation(k))
        return false;
    QRadioButton* const* opts = nullptr;
    QComboBox* box = nullptr;
    if (isWater(k) && g_wt) {
        opts = g_wt->optOffset;
        box = g_wt->imnOffset;
    } else if (isSewer(k) && g_sw) {
        opts = g_sw->optOffset;
        box = g_sw->imnOffset;
    }
    if (!opts)
        return false;
    for (short i = 0; i < 3; ++i)
        if (opts[i]->isChecked())
            option = i;
    if (!mdlPanelRecords::IsNumber(box->currentText(), width))
        width = 0;
    return true;
}

}  // namespace mdlOCXInfArea
