/*
 * Carries sump values between a part record in mm and the boxes of the fixture dialog, whose units
 * and decimals come from the sewer notation settings. Filling walks one table that ties a box to
 * its label, unit, format and prepared text. Reading back converts the boxes to mm, then takes out
 * the mud store and drops that the dialog counts in. Both directions work out the units from the
 * same settings, so a change to one must be made in the other.
 */
#include "mdlZshSumpEdit.h"

#include "frmSWPrtEdit.h"

#include "controls/NumberBox.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmPart.h"
#include "special/mdlZshSump.h"
#include "special/mdlZshSumpUpdate.h"

#include <QLabel>
#include <QLineEdit>

namespace mdlZshSumpEdit {

namespace {

using mdlZshSumpUpdate::SumpLevelTexts;
namespace T = mdlZshSumpUpdate;

// An unknown unit gives an empty text, which makes FillSumpEditDialog leave the label as it is.
QString unitLabel(int unit)
{
    switch (unit) {
    case 0: return QStringLiteral("mm");
    case 1: return QStringLiteral("cm");
    case 2: return QStringLiteral("m");
    default: return {};
    }
}

// Decimals outside 0 to 3 give an empty format, and the box then keeps its own.
QString decimalsFormat(int decimals)
{
    static const char* const f[] = {"####0", "####0.0", "####0.00", "####0.000"};
    return decimals >= 0 && decimals <= 3 ? QString::fromLatin1(f[decimals]) : QString();
}

// Factor from a dialog unit to mm: 1.2 in m is read as 1200 and 15 in cm as 150; other unit
// numbers count as mm.
double toMm(int unit) { return unit == 1 ? 10.0 : unit == 2 ? 1000.0 : 1.0; }

struct Field {
    int box;
    int label;
    int unit;        // for the label and the conversion
    QString format;  // empty: left as it is
    int text;
};

QVector<Field> fields(const mdlWorkFile::NotationSettings& n)
{
    const int depth = n.i2(1);
    // Setting 17 may refer elsewhere: 4 takes the depth unit and 3 means mm, while other values
    // are the unit itself. In setting 20 it is 3 that takes the depth unit.
    const int ground = n.i2(17) == 4 ? depth : n.i2(17) == 3 ? 0 : n.i2(17);
    const int step = n.i2(20) == 3 ? depth : n.i2(20);
    const QString byDepth = depth == 1 ? QStringLiteral("####0.0") : depth == 2 ? QStringLiteral("####0.00")
                                                                                : QStringLiteral("####0");
    const int bore = n.i2(5);
    const QString byBore = bore == 1 ? QStringLiteral("####0.0") : bore == 2 ? QStringLiteral("####0.000")
                                                                             : QStringLiteral("####0");
    return {
        {1, 1, ground, decimalsFormat(n.i2(19)), T::TxtGround},
        {2, 16, n.i2(11), decimalsFormat(n.i2(13)), T::TxtCoverShown},
        {3, 19, depth, decimalsFormat(n.i2(4)), T::TxtDepthDialog},
        {4, 20, depth, byDepth, T::TxtMud},
        {5, 22, depth, byDepth, T::TxtSeal},
        {6, 24, step, decimalsFormat(n.i2(22)), T::TxtStep},
        {10, 30, n.i2(8), decimalsFormat(n.i2(10)), T::TxtDropSumpDrop},
        {7, 26, n.i2(14), decimalsFormat(n.i2(16)), T::TxtInvertShown},
        {9, 29, bore, byBore, T::TxtBore},
    };
}

bool keptInMm(const mdlWorkFile::NotationSettings& n) { return mdlWorkFile::WholeMillimetre(n) == 1; }

}  // namespace

void FillSumpEditDialog(frmSWPrtEdit& form)
{
    const auto& n = mdlWorkFile::Current().Notation[1];
    const bool mm = keptInMm(n);
    for (const Field& f : fields(n)) {
        // With whole millimetres kept, the label and the format ignore the unit settings, matching
        // the factor of 1 used when reading back.
        const QString label = mm ? QStringLiteral("mm") : unitLabel(f.unit);
        if (!label.isEmpty() && form.Label1.value(f.label))
            form.Label1[f.label]->setText(label);
        const QString format = mm ? QStringLiteral("####0") : f.format;
        pctl::NumberBox* box = form.imSbData[f.box];
        if (!format.isEmpty()) {
            box->setDisplayFormat(format);
            box->setEditFormat(format);
        }
        box->setText(SumpLevelTexts()[size_t(f.text)]);
    }
}

void FillSumpEditValues(const frmSWPrtEdit& form, mdlSelmPart::PartRecord& s, bool partial)
{
    const auto& n = mdlWorkFile::Current().Notation[1];
    const bool mm = keptInMm(n);
    if (!partial) {
        const auto& set = mdlWorkFile::Current().Sump;
        // The number style depends on the sewer kind already in the record, so that must be right
        // before this call.
        const short style = short(s.SewerKind == 1 ? set.NumTypeRain : set.NumTypeFoul);
        const short no = mdlZshSump::ParseSumpNumber(style, form.imSumpNo->text());
        // A number that does not read keeps the one the sump had.
        if (no >= 0)
            s.ShownSumpNo = no;
    }
    // A field left empty or unreadable keeps its record value, and nothing derived from it moves.
    auto read = [&](int box, int unit, double& value) {
        const pctl::NumberBox* b = form.imSbData[box];
        if (b->IsEmpty())
            return false;
        value = b->Value() * (mm ? 1.0 : toMm(unit));
        return true;
    };
    const int depth = n.i2(1);
    const int ground = n.i2(17) == 4 ? depth : n.i2(17) == 3 ? 0 : n.i2(17);
    const int step = n.i2(20) == 3 ? depth : n.i2(20);
    const int dropSump = n.i2(8) == 3 ? 0 : n.i2(8);
    double v = 0;
    read(1, ground, s.GL);
    read(2, n.i2(11), s.CoverDepth);
    // Whether the depth was read is remembered, because only a fresh dialog value needs the
    // correction at the end.
    const bool depthRead = read(3, depth, s.SumpDepth);
    read(4, depth, s.MudDepth);
    read(5, depth, s.SealDepth);
    if (read(6, step, v))
        s.DropStep = s.DropStep2 = v;
    const bool invertRead = read(7, n.i2(14), s.InvertIn);
    if (!partial) {
        if (read(8, 0, v))
            s.Scale = v;
        read(9, n.i2(5), s.SumpDiameter);
    }
    if (read(10, dropSump, v))
        s.DropHeight = s.DropHeight2 = v;

    // The dialog shows the depth with the mud store and drops and the outgoing invert.
    const bool dr = mdlSelmPart::IsSumpKindName(3, s.KindName);
    const bool dropOut = n.i2(25) == 1;
    // Taken after box 6 is read, so the fall holds the new step. With a depth of 1500 typed, mud
    // 150, step 20 and no extra depth, the stored depth is 1500 - 170 = 1330, and a typed invert
    // of 500 becomes 520.
    const double fall = s.DropStep + s.ExtraDepth;
    if (!dr) {
        if (depthRead)
            s.SumpDepth -= s.MudDepth + fall;
        if (invertRead)
            s.InvertIn += fall;
    } else if (dropOut) {
        if (invertRead)
            s.InvertIn += fall;
    } else if (depthRead) {
        s.SumpDepth -= s.MudDepth;
    }
}

}  // namespace mdlZshSumpEdit
