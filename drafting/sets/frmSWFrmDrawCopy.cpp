/*
 * Copies one floor's drawing into another by two routes. Elements outside special groups travel
 * through the control clipboard to the same coordinates. Each special group is read from its
 * record, raised by the height and created again in the target, after which only its texts are
 * carried over and joined to the new group. The dialog collects the floors, the clear option and
 * the height, cmdOk checks them, and the static CopyFloor does the work without needing the
 * dialog. Failures inside the copy are thrown and become a false result.
 */
#include "frmSWFrmDrawCopy.h"

#include "controls/NumberBox.h"
#include "core/mdlDrawingTable.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

const QString kCaption = QStringLiteral("階コピー");

// Types 1 to 18 are taken, less the group record; an element of any other type is passed over
// without an error.
bool copiedType(int t) { return t >= 1 && t <= 18 && t != mdlZsh::ElmGroupRecord; }

// Points at the origin and at the system base point are construction marks, not drawing.
bool skippedPoint(const PwElement& e)
{
    double x = 0, y = 0;
    // A point whose data cannot be read is skipped too. Near the base point each axis may differ
    // by up to 1, whereas at the origin the sum counts: 0.004, 0.005 is skipped, while 0.02, 0 is
    // kept unless it lies by the base point.
    if (!e.GetPointData(x, y))
        return true;
    const auto& s = mdlSystemFile::System();
    if (std::fabs(x - s.BaseX) <= 1 && std::fabs(y - s.BaseY) <= 1)
        return true;
    return std::fabs(x) + std::fabs(y) < 0.01;
}

// The elements pasted into the target: those numbered above the last one before.
std::vector<int> pasted(PwDocument& d, int lastBefore)
{
    // Relies on pasted elements getting higher numbers than those already there: with lastBefore
    // 120, elements from 121 up are returned.
    std::vector<int> out;
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).ElmNo() > lastBefore && all.Item(i).Type() != mdlZsh::ElmGroupRecord)
            out.push_back(all.Item(i).ElmNo());
    return out;
}

int lastNumber(PwDocument& d)
{
    const PwElements all = d.AllElements();
    // The last element is taken to have the highest number. An empty drawing gives 0, so
    // everything pasted into it counts as new.
    return all.Count() ? all.Item(all.Count() - 1).ElmNo() : 0;
}

// Copies the elements at their own places; group keeps their plain group names.
std::vector<int> carry(::Plotweaver* s, ::Plotweaver* t, const std::vector<int>& nos, bool group)
{
    if (nos.empty())
        return {};
    // Must be read before the paste, as it is the only thing that tells new elements from old
    // ones.
    const int before = lastNumber(t->Doc());
    if (!s->ClipboardCopy(int(nos.size()), nos, 0, 0))
        throw std::runtime_error("copy");
    if (!t->ClipboardPastEx(0, 0, 0, 1, false, false, group, group, true))
        throw std::runtime_error("paste");
    return pasted(t->Doc(), before);
}

// Makes the group again in the target from its record, raised; the new group's name.
QString remake(const QString& g, short kind, double height, ::Plotweaver* s, ::Plotweaver* t)
{
    // An empty name tells the caller that the group could not be made. Any kind other than riser
    // and part is handled by the pipe code at the end.
    QString name;
    int count = 0;
    std::vector<int> elms;
    if (kind == mdlZsh::GroupRiser) {
        short code = 0;
        mdlSelmPart::RiserRecord r;
        if (!mdlSelmPart::ReadPartPlacement(g, code, r, s))
            return {};
        // Both ends and each entry move by the same amount, so the riser keeps its length: levels
        // 500 and -300 raised by 200 become 700 and -100.
        r.TopLevel += height;
        r.BottomLevel += height;
        for (auto& o : r.Entries)
            o.Level += height;
        return mdlSelmPart::CreateRiserElement(r, code, t, name) ? name : QString();
    }
    if (kind == mdlZsh::GroupPart) {
        short code = 0;
        mdlSelmPart::PartRecord p;
        if (!mdlSelmPart::ReadPartGroup(g, code, p, s))
            return {};
        // The definition is not used further on; loading it stops a part that has none before
        // anything is created in the target.
        mdlSelmPart::Definition def;
        if (!mdlSelmPart::LoadPartDefinition(code, p.PartName, def, false))
            return {};
        p.Height += height;
        // The order is fixed: CreatePartElement supplies the new name under which WritePartGroup
        // then stores the raised record.
        if (!mdlSelmPart::CreatePartElement(p, code, p.X, p.Y, t, name, count, elms) ||
            !mdlSelmPart::WritePartGroup(name, code, p, t))
            return {};
        mdlEditSpecialElm::RebuildPartLabels(name, t);
        return name;
    }
    short code = 0;
    mdlSelmPipe::PipeRecord r;
    if (!mdlSelmPipe::ReadPipeGroup(g, code, r, s))
        return {};
    // Both heights rise equally, so the difference between them stays as it was in the source.
    r.PipeHeight += height;
    r.EpntHeight += height;
    if (!mdlSelmPipe::CreatePipeElement(r, code, t, name, count, elms) || !mdlSelmPipe::WritePipeGroup(name, code, r, t))
        return {};
    return name;
}

}  // namespace

frmSWFrmDrawCopy::frmSWFrmDrawCopy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWFrmDrawCopy"));
    setWindowTitle(kCaption);
    auto* top = new QVBoxLayout(this);
    const QString titles[2] = {QStringLiteral("複写元の階"), QStringLiteral("複写先の階")};
    auto* frames = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(titles[i], this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        auto* l = new QVBoxLayout(frame);
        cmbTab[i] = new QComboBox(frame);
        cmbTab[i]->setObjectName(QStringLiteral("cmbTab_%1").arg(i));
        l->addWidget(cmbTab[i]);
        frames->addWidget(frame);
    }
    top->addLayout(frames);
    ckClear = new QCheckBox(QStringLiteral("図面ｸﾘｱ後にｺﾋﾟｰ(&C)"), this);
    top->addWidget(ckClear);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("複写先までの高さ(埋設調整分) :"), this));
    imVal = new pctl::NumberBox(this);
    imVal->setFormat(QStringLiteral("####0"));
    imVal->setMinValue(-99999);
    imVal->setMaxValue(99999);
    imVal->setValue(0);
    row->addWidget(imVal);
    row->addWidget(new QLabel(QStringLiteral("mm"), this));
    top->addLayout(row);
    auto* bar = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    bar->addStretch();
    bar->addWidget(ok);
    bar->addWidget(cancel);
    top->addLayout(bar);

    // Each floor adds an entry to both lists, an empty one if it has no drawings, so that a list
    // index is also the floor number.
    for (const auto& f : mdlWorkFile::Current().Floors)
        for (QComboBox* c : cmbTab)
            c->addItem(f.Drawings.isEmpty() ? QString() : f.Drawings[0].Name);
    // A combo box selects its first item by itself once it is filled; -1 undoes that, so the
    // target has to be chosen.
    for (QComboBox* c : cmbTab)
        c->setCurrentIndex(-1);
    short kind = 0, work = 0, floor = 0, index = 0;
    QString name;
    // The lists hold only the first drawing of each floor, so the source is preset only when that
    // one is current.
    if (mdlDrawingTable::GetCurrentDrawingInfo(kind, work, floor, index, name) && index == 0)
        cmbTab[0]->setCurrentIndex(floor);
    ckClear->setChecked(true);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);

    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });
}

frmSWFrmDrawCopy::~frmSWFrmDrawCopy() = default;

void frmSWFrmDrawCopy::cmdOk()
{
    const int from = cmbTab[0]->currentIndex(), to = cmbTab[1]->currentIndex();
    // Two empty lists are not "the same floor".
    if (from < 0 || to < 0 || cmbTab[0]->currentText().isEmpty() || cmbTab[1]->currentText().isEmpty()) {
        psys::MessageBox(QStringLiteral("階を指定して下さい"), kCaption, psys::MB_OK | psys::MB_ICONWARNING);
        return;
    }
    if (from == to) {
        psys::MessageBox(QStringLiteral("異なる階を選択してください"), kCaption, psys::MB_OK | psys::MB_ICONWARNING);
        return;
    }
    if (psys::MessageBox(QStringLiteral("階ｺﾋﾟｰを行います。宜しいですか？"), kCaption,
                         psys::MB_OKCANCEL | psys::MB_ICONQUESTION) != psys::IDOK)
        return;
    psys::HourglassCursor wait;
    const bool ok = CopyFloor(cmbTab[0]->currentText(), cmbTab[1]->currentText(), ckClear->isChecked(), imVal->Value());
    psys::MessageBox(ok ? QStringLiteral("階ｺﾋﾟｰが完了しました") : QStringLiteral("階ｺﾋﾟｰに失敗しました"), kCaption,
                     psys::MB_OK | (ok ? psys::MB_ICONINFORMATION : psys::MB_ICONWARNING));
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    // The dialog closes after a failed copy as well, whereas the checks above leave it open for
    // another choice.
    accept();
}

void frmSWFrmDrawCopy::cmdCancel()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    reject();
}

bool frmSWFrmDrawCopy::CopyFloor(const QString& sourceName, const QString& targetName, bool clear, double height)
{
    const short si = mdlDrawingTable::FindDrawingTab(sourceName);
    const short ti = mdlDrawingTable::FindDrawingTab(targetName);
    // Both drawings must have a tab. Up to the start of the try block a false result means that no
    // element was changed.
    if (si < 0 || ti < 0 || si == ti)
        return false;
    ::Plotweaver* s = mdlDrawingTable::GetDrawingControl(si);
    ::Plotweaver* t = mdlDrawingTable::GetDrawingControl(ti);
    if (!s || !t)
        return false;
    PwDocument& src = s->Doc();
    PwDocument& dst = t->Doc();
    // What the user put on the control clipboard outlives the element transfers.
    PwClipboard::KeepContent keep;
    dst.BeginCmd();
    // Popped after the catch, so an exception in the copy cannot skip it.
    dst.PushAttr();
    bool ok = true;
    QStringList made;
    try {
        if (clear) {
            std::vector<int> all;
            const PwElements e = dst.AllElements();
            for (int i = 0; i < e.Count(); ++i)
                if (e.Item(i).Type() != mdlZsh::ElmGroupRecord)
                    all.push_back(e.Item(i).ElmNo());
            // The numbers are gathered first and deleted in one call, so the loop never walks a
            // list that is shrinking. A target with nothing to delete is not an error.
            if (!all.empty() && !dst.Delete(int(all.size()), all))
                throw std::runtime_error("clear");
        }
        std::vector<int> plain;
        QStringList groups;
        std::set<QString> seen;
        const PwElements e = src.AllElements();
        for (int i = 0; i < e.Count(); ++i) {
            const PwElement x = e.Item(i);
            if (!copiedType(x.Type()))
                continue;
            const QString g = x.GetGroupData();
            const short kind = g.isEmpty() ? short(mdlZsh::GroupNone) : mdlZsh::GetGroupKind(g, &src);
            if (kind == mdlZsh::GroupNone) {
                // Elements of a plain named group land here as well, since its kind is also
                // GroupNone; the last carry call keeps that name.
                if (x.Type() != mdlZsh::ElmPoint || !skippedPoint(x))
                    plain.push_back(x.ElmNo());
            } else if (seen.insert(g).second) {
                groups << g;
            }
        }
        for (const QString& g : groups) {
            const short kind = mdlZsh::GetGroupKind(g, &src);
            const QString name = remake(g, kind, height, s, t);
            // One group that cannot be made ends the whole copy, including the plain elements,
            // which are carried last.
            if (name.isEmpty())
                throw std::runtime_error("special");
            std::vector<int> texts;
            const PwElements m = src.ElementsOfGroup(g);
            for (int i = 0; i < m.Count(); ++i)
                if (m.Item(i).Type() == mdlZsh::ElmText)
                    texts.push_back(m.Item(i).ElmNo());
            // Pasted without their old group and then given the new name, which the target
            // assigned and which may differ from the source's.
            for (int n : carry(s, t, texts, false))
                dst.SetGroup(n, name);
            if (kind != mdlZsh::GroupRiser)
                made << name;
        }
        carry(s, t, plain, true);
    } catch (const std::exception&) {
        ok = false;
    }
    // Runs once all groups are in place, and outside the try, so groups made before a failure are
    // refreshed too. Risers were never put in this list.
    for (const QString& g : made)
        mdlSelmHidePipe::RefreshGroupHiddenPipe(t, g, true);
    // Marked after a failure as well, because elements may already have been deleted or added by
    // then.
    mdlDrawingTable::SetDrawingModified(t);
    dst.PopAttr();
    t->ReDraw();
    return ok;
}
