// What the fixture attribute dialog shows of a pipe, part or sump record and takes back.
#include "frmSWPrtEdit.h"
#include "mdlPanelRecords.h"
#include "mdlZshSumpEdit.h"

#include "controls/NumberBox.h"
#include "settings/mdlNumber.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlZshSump.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

using mdlPanelRecords::IsNumber;
using mdlPanelRecords::OptionText;

namespace {

// Fifteen significant digits show a double without binary noise: 0.1 reads "0.1" and 150 reads
// "150".
QString plain(double v) { return QString::number(v, 'g', 15); }

// Text that IsNumber rejects leaves the target alone, so the record keeps its former value.
void readNumber(const QString& text, double& into)
{
    double v = 0;
    if (IsNumber(text, v))
        into = v;
}

// An empty box means "no change" here, not zero.
void readBox(const pctl::NumberBox* b, double& into)
{
    if (!b->IsEmpty())
        into = b->Value();
}

bool catalogEntry(const QString& name, mdlToolboxCatalog::CatalogEntry& e)
{
    return mdlToolboxCatalog::FindCatalogEntry(name, e);
}

bool isOne(const mdlToolboxCatalog::CatalogOption& o, int i) { return OptionText(o, i).trimmed() == QLatin1String("1"); }

}  // namespace

void frmSWPrtEdit::FillPipe(short code, const mdlSelmPipe::PipeRecord& p, double drawingLength)
{
    ShowFrameFor(code);
    // Kept so that ReadPipe can tell whether the user changed the name, which decides if a supply
    // pipe is looked up in the catalogue again.
    filledName_ = p.PipeName;
    imWpName->setText(p.PipeName);
    imnCab[0]->setCurrentText(plain(p.Diameter));
    imWpSize[0]->setValue(p.PipeHeight);
    imnGL[0]->setCurrentText(plain(p.PipeGL));
    Check(optWpSel, p.PutKind);
    imWpSize[3]->setValue(drawingLength);
    {
        // The stored displayed length stands; ticking "連動" here must not replace it.
        const QSignalBlocker block(chkSynchroLeng);
        chkSynchroLeng->setChecked(p.LengthFixed == 0);
    }
    // The flag is down just while the displayed length is written, and is left true afterwards
    // whatever it was before.
    g_bChange = false;
    SetDisplayedLength(p.DispLength);
    g_bChange = true;
    imSpSize[0]->setValue(p.RouteNo);
    imSpSize[1]->setValue(p.Slope);
    // The slope is a percentage, so a length of 2000 at 1.5 shows a drop of 30. ReadPipe does the
    // reverse division.
    imSpSize[2]->setValue(p.DispLength * p.Slope / 100);
    // Codes 300 and 301 select button 0, or button 2 when ConnPipeFlag is set; 302 to 321 select
    // button 1. Other codes leave these buttons untouched.
    if (code >= 300 && code <= 321)
        Check(optSPkind, code <= 301 ? (p.ConnPipeFlag ? 2 : 0) : 1);
    chkTugite->setChecked(p.JointFlag != 0);
    imTugiteScale->setValue(p.JointScale);
}

// Both arguments go in and out: the caller passes the current code and record, and whatever the
// dialog leaves blank or unchosen mostly stays as passed. The return value is the drawing length,
// or -1 when its box is empty.
double frmSWPrtEdit::ReadPipe(short& code, mdlSelmPipe::PipeRecord& p) const
{
    const bool sewer = code >= 300 && code <= 321;
    const QString name = imWpName->text().trimmed();
    p.PipeName = name;
    readNumber(imnCab[0]->currentText(), p.Diameter);
    // With gbSlopeOK set, height, end height and slope flag come as a set from the members and the
    // height box is ignored.
    if (gbSlopeOK) {
        p.PipeHeight = gdPipeHeight;
        p.EpntHeight = gdEpntHeight;
        p.SlopeFlg = gnSlopeFlg;
    } else {
        readBox(imWpSize[0], p.PipeHeight);
    }
    if (!sewer)
        readNumber(imnGL[0]->currentText(), p.PipeGL);
    // With no button checked the record keeps its kind.
    if (Checked(optWpSel) >= 0)
        p.PutKind = short(Checked(optWpSel));
    readBox(imWpSize[1], p.DispLength);
    double shown = 0;
    // Judged from the text and not from p.DispLength, because an emptied box leaves the old length
    // in the record. Empty or 0 gives 0, "1200" gives 1.
    p.DispLengthSet = IsNumber(imWpSize[1]->text(), shown) && shown > 0 ? 1 : 0;
    p.LengthFixed = chkSynchroLeng->isChecked() ? 0 : 1;
    p.JointFlag = chkTugite->isChecked() ? 1 : 0;
    readBox(imTugiteScale, p.JointScale);
    if (sewer) {
        // Seeded with the present number, so an empty box writes the same route back.
        double route = p.RouteNo;
        readBox(imSpSize[0], route);
        p.RouteNo = short(route);
        // The first button makes the slope box decide; otherwise the slope follows from the drop.
        // A drop of 30 over a displayed length of 2000 gives 1.5. The length must already have
        // been read above.
        if (optPipeDeep[0]->isChecked()) {
            readBox(imSpSize[1], p.Slope);
        } else if (!imSpSize[2]->IsEmpty() && p.DispLength != 0) {
            // With no displayed length there is nothing to divide the drop by: the slope stays.
            p.Slope = imSpSize[2]->Value() / p.DispLength * 100;
        }
        const int kind = Checked(optSPkind);
        if (kind >= 0) {
            // The last digit's parity survives the change of kind: 301 with kind 1 becomes 311,
            // and 311 with kind 0 becomes 301. A 320 or 321 drops to 310 or 311 here and regains
            // its range in the catalogue step below.
            code = short((kind == 1 ? 310 : 300) + code % 2);
            p.ConnPipeFlag = kind == 2 ? 1 : 0;
        }
    }
    mdlToolboxCatalog::CatalogEntry e;
    // A sewer pipe is looked up even under an unchanged name, since the step above may have
    // reduced its code. A supply pipe with the same name keeps its catalogue fields.
    if ((sewer || name != filledName_) && catalogEntry(name, e)) {
        const auto& o = e.Option;
        p.PartName = OptionText(o, 14);
        p.TallyName = OptionText(o, 15);
        double radius = 0;
        const bool bent = IsNumber(OptionText(o, 16), radius);
        if (sewer) {
            p.SewerKind = isOne(o, 4) ? 1 : 0;
            if (code >= 310)
                code = short((bent ? 320 : 310) + code % 2);
        } else {
            p.SupplyKind = isOne(o, 13) ? 1 : 0;
            // A numeric option 16 marks the bent form: an odd supply code becomes 111 with it and
            // 101 without it.
            code = short((bent ? 110 : 100) + code % 2);
        }
    }
    double length = imWpSize[3]->Value();
    return imWpSize[3]->IsEmpty() ? -1 : length;
}

void frmSWPrtEdit::FillPart(short code, const mdlSelmPart::PartRecord& s)
{
    ShowFrameFor(code);
    filledName_ = s.PartName;
    imWbName[0]->setText(s.PartName);
    imnCab[1]->setCurrentText(plain(s.Diameter));
    imWbSize[0]->setValue(s.Height);
    imWbSize[1]->setValue(s.Scale);
    imnGL[1]->setCurrentText(plain(s.GL));
    Check(optWbSel, s.PutKind);
    SetAngle(false, s.Angle);
}

// Takes the dialog back into a part record. Besides the record it may change gcPartPath, which is
// why it is not const.
void frmSWPrtEdit::ReadPart(short code, mdlSelmPart::PartRecord& s)
{
    const bool sewer = code >= 410;
    const QString name = imWbName[0]->text().trimmed();
    s.PartName = s.DisplayName = name;
    mdlToolboxCatalog::CatalogEntry e;
    // Catalogue fields are refreshed just for a changed name that the catalogue knows. An empty
    // option 0 or 12 leaves the typed name or the present path standing.
    if (name != filledName_ && catalogEntry(name, e)) {
        const auto& o = e.Option;
        if (!OptionText(o, 0).isEmpty())
            s.PartName = s.DisplayName = OptionText(o, 0);
        if (!OptionText(o, 12).isEmpty())
            gcPartPath = OptionText(o, 12);
        s.CatPartName = OptionText(o, 14);
        s.TallyName = OptionText(o, 15);
        if (sewer)
            s.SewerKind = s.SumpSewerKind = isOne(o, 4) ? 1 : 0;
        else
            s.SupplyKind = isOne(o, 13) ? 1 : 0;
    }
    const QString bore = imnCab[1]->currentText().trimmed();
    // A supply bore must be a number as a whole. A sewer bore needs merely to start like one, so
    // "150A" gives 150 while "A150" leaves the diameter unchanged.
    if (!sewer)
        readNumber(bore, s.Diameter);
    else if (!bore.isEmpty() && (bore[0].isDigit() || bore[0] == u'.' || bore[0] == u'-' || bore[0] == u'+'))
        s.Diameter = mdlNumber::LeadingNumber(bore);  // a sewer bore such as "150A"
    readBox(imWbSize[0], s.Height);
    readBox(imWbSize[1], s.Scale);
    if (!sewer)
        readNumber(imnGL[1]->currentText(), s.GL);
    if (Checked(optWbSel) >= 0)
        s.PutKind = short(Checked(optWbSel));
    s.Angle = Angle(false);
}

void frmSWPrtEdit::FillSump(const mdlSelmPart::PartRecord& s)
{
    ShowFrameFor(400);
    filledName_ = s.PartName;
    imWbName[1]->setText(s.PartName);
    const auto& set = mdlWorkFile::Current().Sump;
    // The sewer kind picks which of the two numbering styles formats the number: 1 takes the rain
    // style, any other value the foul one.
    imSumpNo->setText(mdlZshSump::FormatSumpNumber(short(s.SewerKind == 1 ? set.NumTypeRain : set.NumTypeFoul),
                                                   s.ShownSumpNo));
    mdlZshSumpEdit::FillSumpEditDialog(*this);
    imSbData[8]->setValue(s.Scale);
    ShowDropSumpDrop(mdlSelmPart::IsSumpKindName(0, s.KindName));
    Check(optSbSel, s.PutKind);
    Check(optSptkind, s.SumpKind);
    // This box is locked for sump kind 1 and open for the others.
    imSbData[3]->setEnabled(s.SumpKind != 1);
    Check(optSTrap, s.TrapKind);
    SetAngle(true, s.Angle);
}

void frmSWPrtEdit::ReadSump(mdlSelmPart::PartRecord& s)
{
    const QString name = imWbName[1]->text().trimmed();
    s.PartName = s.DisplayName = name;
    mdlToolboxCatalog::CatalogEntry e;
    if (name != filledName_ && catalogEntry(name, e)) {
        const auto& o = e.Option;
        if (!OptionText(o, 0).isEmpty())
            s.PartName = s.DisplayName = OptionText(o, 0);
        if (!OptionText(o, 12).isEmpty())
            gcPartPath = OptionText(o, 12);
        s.CatPartName = OptionText(o, 14);
        s.TallyName = OptionText(o, 15);
        // The kind has to be replaced before the drop-sump test further down, which must judge the
        // newly named sump and not the one the dialog was opened with.
        s.KindName = mdlToolboxCatalog::PickSumpKindCode(0, OptionText(o, 18));
        s.SewerKind = s.SumpSewerKind = isOne(o, 4) ? 1 : 0;
    }
    // Comes after the catalogue step, so the record handed over already has its new names, kind
    // and sewer side.
    mdlZshSumpEdit::FillSumpEditValues(*this, s, false);
    // A sump that is no drop sump after all has no drop-sump drop.
    if (!mdlSelmPart::IsSumpKindName(0, s.KindName))
        s.DropHeight = s.DropHeight2 = 0;
    if (Checked(optSbSel) >= 0)
        s.PutKind = short(Checked(optSbSel));
    if (Checked(optSptkind) >= 0)
        s.SumpKind = short(Checked(optSptkind));
    if (Checked(optSTrap) >= 0)
        s.TrapKind = short(Checked(optSTrap));
    s.Angle = Angle(true);
}
