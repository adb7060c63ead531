// The fixture, sump and main-pipe attribute dialogs: sump values in the units of the sewer
// notation, the linked length, the sump position and the replace dialog's refusals.
#include "app/tests/StartedProgram.h"
#include "bars/frmMinPrtEdit.h"
#include "bars/frmSWPrtEdit.h"
#include "bars/frmSWPrtReplace.h"
#include "bars/mdlZshSumpEdit.h"
#include "controls/NumberBox.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlZshSumpUpdate.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

using mdlSelmPart::PartRecord;
using namespace mdlZshSumpEdit;

namespace {

// A sewer work with every sump value in mm unless a case sets otherwise.
struct SumpDialog : StartedDrawing {
    // Copy of the process-wide work data. The cases write straight into that data, so without the
    // copy one test's units and numbering styles would leak into the next.
    mdlWorkFile::WorkData saved;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // Taken after the base SetUp, so it holds the started drawing's own work, and before the
        // lines below overwrite the sump settings and notation.
        saved = mdlWorkFile::Current();
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        auto& s = mdlWorkFile::Current().Sump;
        s = {};
        s.GL = 10000;
        auto& n = notation();
        // The positions run from 1 to 50. Zero in position 50 lets the depth unit in position 1
        // apply; a case that wants the depth in mm whatever that unit is sets position 50 to 1.
        for (int i = 1; i <= 50; ++i)
            n.set2(i, 0);
    }
    void TearDown() override
    {
        // Put back before the base TearDown, so the base class closes down with the work data it
        // set up.
        mdlWorkFile::Current() = saved;
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        StartedDrawing::TearDown();
    }
    // Returns a reference, so set2 in a test changes the live settings and not a copy.
    static mdlWorkFile::NotationSettings& notation() { return mdlWorkFile::Current().Notation[1]; }
    // A sump 1500 deep at its inlet, mud store 150, drop 30.
    static PartRecord sump()
    {
        PartRecord s;
        s.PartName = QStringLiteral("汚水桝");
        s.SumpDepth = 1500;
        // Agrees with the fixture's ground level: 10000 - 1500 = 8500. A case that changes one of
        // the three has to keep this sum.
        s.InvertIn = 8500;
        s.MudDepth = 150;
        s.DropStep = s.DropStep2 = 30;
        s.SealDepth = 50;
        s.SumpDiameter = 300;
        s.ShownSumpNo = 3;
        return s;
    }
};

// Position 1 picks the unit, position 4 the decimals, and position 50 at 1 overrides both with
// whole mm. Typed 165.0 cm is stored as 165 x 10 = 1650, and 1.65 m as 1.65 x 1000 = 1650. The new
// record has no mud store or drop, so the stored depth is the typed one.
TEST_F(SumpDialog, DepthIsTakenInTheDepthUnitAndStoredInMillimetres)
{
    struct Case {
        int unit, decimals, keptMm;
        const char* typed;
        const char* label;
        const char* format;
        double stored;
    } cases[] = {
        {1, 1, 0, "165.0", "cm", "####0.0", 1650},
        {2, 2, 0, "1.65", "m", "####0.00", 1650},
        {0, 0, 0, "1650", "mm", "####0", 1650},
        // Kept in mm: the cm setting does not apply.
        {1, 1, 1, "1650", "mm", "####0", 1650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        notation().set2(1, c.unit);
        notation().set2(4, c.decimals);
        notation().set2(50, c.keptMm);
        PartRecord s;
        // Has to come before FillSumpEditDialog, which is given the form but no record: what it
        // shows comes from the level texts built here. The notation must already be set, because
        // the texts depend on it.
        mdlZshSumpUpdate::BuildSumpLevelTexts(s, false);
        frmSWPrtEdit form;
        FillSumpEditDialog(form);
        EXPECT_EQ(form.Label1[19]->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(form.imSbData[3]->DisplayFormat(), QLatin1String(c.format));
        EXPECT_EQ(form.imSbData[3]->EditFormat(), QLatin1String(c.format));
        // Typed after the fill, which would otherwise replace the text. The third argument of
        // FillSumpEditValues is false for a full read and true for a partial one.
        form.imSbData[3]->setText(QString::fromUtf8(c.typed));
        FillSumpEditValues(form, s, false);
        EXPECT_DOUBLE_EQ(s.SumpDepth, c.stored);
    }
}

TEST_F(SumpDialog, ShownDepthAndInvertGoBackToTheStoredOnes)
{
    notation().set2(50, 1);
    PartRecord s = sump();
    mdlZshSumpUpdate::BuildSumpLevelTexts(s, false);
    frmSWPrtEdit form;
    FillSumpEditDialog(form);
    // The dialog shows the outgoing depth with the mud store: 1500 + 30 + 150.
    EXPECT_EQ(form.imSbData[3]->text(), QStringLiteral("1680"));
    // The outgoing invert lies one drop below the stored incoming one: 8500 - 30 = 8470. Reading
    // back adds the 30 again, and takes 150 and 30 off the shown 1680 to reach 1500.
    EXPECT_EQ(form.imSbData[7]->text(), QStringLiteral("8470"));
    // Starts as a copy of the record, as when the user confirms without touching a field. Such a
    // round trip must not move any level, or a sump would sink a little each time it is opened.
    PartRecord back = s;
    FillSumpEditValues(form, back, false);
    EXPECT_DOUBLE_EQ(back.SumpDepth, 1500);
    EXPECT_DOUBLE_EQ(back.InvertIn, 8500);
    EXPECT_DOUBLE_EQ(back.MudDepth, 150);
    EXPECT_DOUBLE_EQ(back.DropStep2, 30);
}

// For a drop sump, position 25 decides which side the shown values belong to. At 0 the mud store
// comes off the depth, 1680 - 150 = 1530, and the invert stays 8470. At 1 the depth stays 1680 and
// the drop is added to the invert, 8470 + 30 = 8500.
TEST_F(SumpDialog, DropSumpKeepsTheSideItsDepthIsMeasuredOn)
{
    notation().set2(50, 1);
    struct Case {
        int dropOut;
        double depth, invert;
    } cases[] = {{0, 1680 - 150, 8470}, {1, 1680, 8470 + 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropOut);
        notation().set2(25, c.dropOut);
        frmSWPrtEdit form;
        PartRecord s = sump();
        // This kind name makes the record a drop sump. With the ordinary sump of the case above,
        // the same four texts would give 1500 and 8500.
        s.KindName = QStringLiteral("DR");
        // The fields are filled by hand, without FillSumpEditDialog. Index 3 is the depth, 4 the
        // mud store, 6 the drop and 7 the outgoing invert.
        form.imSbData[3]->setText(QStringLiteral("1680"));
        form.imSbData[4]->setText(QStringLiteral("150"));
        form.imSbData[6]->setText(QStringLiteral("30"));
        form.imSbData[7]->setText(QStringLiteral("8470"));
        FillSumpEditValues(form, s, false);
        EXPECT_DOUBLE_EQ(s.SumpDepth, c.depth);
        EXPECT_DOUBLE_EQ(s.InvertIn, c.invert);
    }
}

TEST_F(SumpDialog, EmptyFieldsKeepTheRecordAndPartialKeepsNumberScaleAndBore)
{
    notation().set2(50, 1);
    mdlWorkFile::Current().Sump.NumTypeFoul = 1;
    frmSWPrtEdit form;
    // Only the mud store is given: the depth is not taken off a second time.
    form.imSbData[4]->setText(QStringLiteral("100"));
    form.imSbData[8]->setText(QStringLiteral("2.0"));
    form.imSbData[9]->setText(QStringLiteral("450.0"));
    form.imSumpNo->setText(QStringLiteral("AB"));
    PartRecord s = sump();
    // The partial read takes the mud store but leaves number, scale and bore alone, although all
    // three fields hold text.
    FillSumpEditValues(form, s, true);
    EXPECT_DOUBLE_EQ(s.SumpDepth, 1500);
    EXPECT_DOUBLE_EQ(s.InvertIn, 8500);
    EXPECT_DOUBLE_EQ(s.MudDepth, 100);
    EXPECT_EQ(s.ShownSumpNo, 3);
    EXPECT_DOUBLE_EQ(s.Scale, 1);
    EXPECT_DOUBLE_EQ(s.SumpDiameter, 300);
    // Same form and same texts, now as a full read, so the three values skipped before are the
    // ones that change.
    FillSumpEditValues(form, s, false);
    // With letter numbering AB counts like a spreadsheet column: A is 1 and B is 2, so 1 x 26 + 2
    // = 28.
    EXPECT_EQ(s.ShownSumpNo, 28);
    EXPECT_DOUBLE_EQ(s.Scale, 2);
    EXPECT_DOUBLE_EQ(s.SumpDiameter, 450);
    // A number that does not read keeps the sump's.
    form.imSumpNo->setText(QStringLiteral("?"));
    FillSumpEditValues(form, s, false);
    EXPECT_EQ(s.ShownSumpNo, 28);
}

// Each field is converted by its own unit when read: 0.25 m of ground level becomes 250, 850.0 cm
// of invert 8500, 45.0 cm of bore 450, and 120 stays 120 because the drop-sump drop is in mm here.
TEST_F(SumpDialog, EachValueGroupHasItsOwnUnit)
{
    auto& n = notation();
    n.set2(17, 4);   // ground level in the depth unit
    n.set2(1, 2);    // depth in m
    n.set2(4, 3);
    n.set2(19, 2);
    n.set2(14, 1);   // invert in cm
    n.set2(16, 1);
    n.set2(5, 1);    // bore in cm
    n.set2(8, 3);    // drop-sump drop not shown: label left, value in mm
    frmSWPrtEdit form;
    PartRecord s;
    mdlZshSumpUpdate::BuildSumpLevelTexts(s, false);
    FillSumpEditDialog(form);
    EXPECT_EQ(form.Label1[1]->text(), QStringLiteral("m"));
    EXPECT_EQ(form.Label1[26]->text(), QStringLiteral("cm"));
    EXPECT_EQ(form.Label1[29]->text(), QStringLiteral("cm"));
    EXPECT_EQ(form.Label1[30]->text(), QStringLiteral("mm"));
    EXPECT_EQ(form.imSbData[9]->DisplayFormat(), QStringLiteral("####0.0"));
    EXPECT_EQ(form.imSbData[4]->DisplayFormat(), QStringLiteral("####0.00"));
    form.imSbData[1]->setText(QStringLiteral("0.25"));
    form.imSbData[7]->setText(QStringLiteral("850.0"));
    form.imSbData[9]->setText(QStringLiteral("45.0"));
    form.imSbData[10]->setText(QStringLiteral("120"));
    FillSumpEditValues(form, s, false);
    EXPECT_DOUBLE_EQ(s.GL, 250);
    EXPECT_DOUBLE_EQ(s.InvertIn, 8500);
    EXPECT_DOUBLE_EQ(s.SumpDiameter, 450);
    // One field feeds both drop heights, so a single entry keeps the two equal.
    EXPECT_DOUBLE_EQ(s.DropHeight, 120);
    EXPECT_DOUBLE_EQ(s.DropHeight2, 120);

    // Ground level not shown on labels: the dialog still takes it in mm.
    n.set2(17, 3);
    // The texts are built again because the ground unit has just changed. The record now carries
    // the 250 read above, so the new form shows 250 in mm where the old one would show 0.25.
    mdlZshSumpUpdate::BuildSumpLevelTexts(s, false);
    frmSWPrtEdit hidden;
    FillSumpEditDialog(hidden);
    EXPECT_EQ(hidden.Label1[1]->text(), QStringLiteral("mm"));
    EXPECT_DOUBLE_EQ(hidden.imSbData[1]->Value(), 250);
    hidden.imSbData[1]->setText(QStringLiteral("300"));
    FillSumpEditValues(hidden, s, false);
    EXPECT_DOUBLE_EQ(s.GL, 300);
}

// Option 1 is the middle sump, and choosing it closes the depth field. Both other kinds must open
// it again, whichever is clicked next.
TEST_F(SumpDialog, MiddleSumpHasNoDepthToEnter)
{
    frmSWPrtEdit form;
    form.ShowFrameFor(400);
    form.optSptkind[1]->click();
    EXPECT_FALSE(form.imSbData[3]->isEnabled());
    form.optSptkind[2]->click();
    EXPECT_TRUE(form.imSbData[3]->isEnabled());
    // Back to the middle sump first, so that the click on option 0 starts from a closed field and
    // really tests the reopening.
    form.optSptkind[1]->click();
    form.optSptkind[0]->click();
    EXPECT_TRUE(form.imSbData[3]->isEnabled());
}

// The eight buttons stand 45 degrees apart, so the button index is the angle divided by 45: 315
// gives 7, 135 gives 3, and button 6 gives 270. The first argument picks the button set, false for
// optWbAng and true for optSbAng. A value between two steps checks no button, and Angle then reads
// the kept value.
TEST_F(SumpDialog, AngleOffTheEightDirectionsChoosesNoneAndKeepsTheLabel)
{
    frmSWPrtEdit form;
    // A negative angle shows as its turn within 0-360, so an unchanged OK keeps the direction.
    form.SetAngle(false, -30.04);
    EXPECT_EQ(form.Checked(form.optWbAng), -1);
    EXPECT_DOUBLE_EQ(form.Angle(false), 330);
    form.SetAngle(false, -45);
    EXPECT_EQ(form.Checked(form.optWbAng), 7);
    EXPECT_DOUBLE_EQ(form.Angle(false), 315);
    // Rounding turns 359.97 into 360, which has to wrap to 0. Left at 360 it would match none of
    // the eight buttons.
    form.SetAngle(false, 359.97);
    EXPECT_EQ(form.Checked(form.optWbAng), 0);
    EXPECT_DOUBLE_EQ(form.Angle(false), 0);
    form.SetAngle(true, 135);
    EXPECT_EQ(form.Checked(form.optSbAng), 3);
    form.optSbAng[6]->click();
    EXPECT_DOUBLE_EQ(form.Angle(true), 270);
}

// Field 3 holds the length on the drawing and field 1 the displayed one. Ticking the link replaces
// field 1 with a length taken from field 3; typing in field 1 unticks the link, so the user's
// figure is not overwritten.
TEST_F(SumpDialog, LinkedLengthFollowsTheDrawingUntilTheUserEditsIt)
{
    frmSWPrtEdit form;
    form.ShowFrameFor(100);
    form.imWpSize[3]->setValue(1234);
    form.SetDisplayedLength(1000);
    form.chkSynchroLeng->setChecked(true);
    EXPECT_NE(form.imWpSize[1]->Value(), 1000);
    form.imWpSize[1]->setText(QStringLiteral("900"));
    EXPECT_FALSE(form.chkSynchroLeng->isChecked());
    form.chkSynchroLeng->setChecked(true);
    const double linked = form.imWpSize[1]->Value();
    // The exact linked figure is left open within 100 of the length. The main-pipe dialog below
    // must then produce the very same figure, so the two dialogs cannot drift apart.
    EXPECT_NEAR(linked, 1234, 100);

    frmMinPrtEdit main;
    main.imWpSize[3]->setValue(1234);
    main.chkSynchroLeng->setChecked(true);
    EXPECT_DOUBLE_EQ(main.imWpSize[1]->Value(), linked);
    main.imWpSize[1]->setText(QStringLiteral("5"));
    EXPECT_FALSE(main.chkSynchroLeng->isChecked());
}

// The code passed to ShowFrameFor picks the frame: 100 is a water pipe, 310 a sewer pipe, 200 a
// water part and 410 a sewer part. One form goes through all four, so each call must also bring
// back what an earlier one hid.
TEST_F(SumpDialog, SewerPipeFrameHidesMainKindAndGround)
{
    frmSWPrtEdit form;
    form.ShowFrameFor(310);
    EXPECT_FALSE(form.frameWPipe->isHidden());
    EXPECT_TRUE(form.frameSump->isHidden());
    EXPECT_TRUE(form.optWpSel[3]->isHidden());
    EXPECT_TRUE(form.imnGL[0]->isHidden());
    EXPECT_FALSE(form.frameSPkind->isHidden());
    EXPECT_TRUE(form.optPipeDeep[0]->isChecked());
    EXPECT_FALSE(form.imSpSize[0]->isHidden());
    // The drop is the user's to choose: the option stays open, its field opens with it.
    EXPECT_TRUE(form.optPipeDeep[1]->isEnabled());
    EXPECT_FALSE(form.imSpSize[2]->isEnabled());
    // Option 1 means the fall is given as a drop. It opens field 2 and closes field 1, so just one
    // of the two can be typed at a time.
    form.optPipeDeep[1]->click();
    EXPECT_TRUE(form.imSpSize[2]->isEnabled());
    EXPECT_FALSE(form.imSpSize[1]->isEnabled());
    form.ShowFrameFor(100);
    EXPECT_TRUE(form.imSpSize[0]->isHidden()) << "no route number or slope on a water pipe";
    EXPECT_TRUE(form.optPipeDeep[0]->isHidden());
    form.ShowFrameFor(410);
    EXPECT_FALSE(form.frameWPart->isHidden());
    EXPECT_TRUE(form.imnGL[1]->isHidden());
    // The sewer part before this hid the ground field, so this checks that the water part shows it
    // again.
    form.ShowFrameFor(200);
    EXPECT_FALSE(form.imnGL[1]->isHidden());
}

TEST_F(SumpDialog, ConfirmAndCancelSetTheResult)
{
    frmSWPrtEdit form;
    // Button 1 cancels and button 0 confirms. Callers tell the two apart by gnRet alone, 0 or 1.
    form.cmdOpt[1]->click();
    EXPECT_EQ(form.gnRet, 0);
    form.cmdOpt[0]->click();
    EXPECT_EQ(form.gnRet, 1);
}

// A missing search target is reported first. With a target checked, at least one row must still be
// open to change. The last case meets both conditions and passes without a message.
TEST_F(SumpDialog, ReplaceRefusesWithoutASearchTargetOrAnythingToChange)
{
    struct Case {
        bool search, allKept;
        const char* message;
    } cases[] = {
        {false, false, "検索対象が一つもチェックされていません"},
        {true, true, "非変更が全てチェックされています"},
        {true, false, nullptr},
    };
    for (const Case& c : cases) {
        frmSWPrtReplace form;
        // A new script for each case, so shown() holds the messages of this one click and the
        // count of 1 is exact.
        psys::MessageScript script;
        form.chkHeightSearch->setChecked(c.search);
        // DisableRow marks a row as not to be changed. With allKept every row is marked; otherwise
        // the height row stays open as the one thing to replace.
        for (auto r : {frmSWPrtReplace::RowPutType, frmSWPrtReplace::RowName, frmSWPrtReplace::RowHeight,
                       frmSWPrtReplace::RowGL, frmSWPrtReplace::RowCabSize, frmSWPrtReplace::RowPartScale,
                       frmSWPrtReplace::RowTugite, frmSWPrtReplace::RowTugiteScale})
            if (c.allKept || r != frmSWPrtReplace::RowHeight)
                form.DisableRow(r);
        form.cmdOpt[0]->click();
        if (c.message) {
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(script.shown()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(form.gnRet, 0);
        } else {
            EXPECT_TRUE(script.shown().isEmpty());
            EXPECT_EQ(form.gnRet, 1);
        }
    }
}

// The slope is a percentage, drop over shown length: 40 / 2000 x 100 = 2.0. With a length of 0
// there is nothing to divide by, and with an empty drop nothing to divide, so both keep the old
// 1.5.
TEST_F(SumpDialog, SewerPipeSlopeFromThePipeDropKeepsTheSlopeWithoutALength)
{
    struct Case {
        double shown;
        const char* drop;
        double slope;
    } cases[] = {{2000, "40", 2.0}, {0, "40", 1.5}, {2000, "", 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        mdlSelmPipe::PipeRecord p;
        p.PipeName = QStringLiteral("塩ビ管");
        p.Slope = 1.5;
        p.DispLength = c.shown;
        frmSWPrtEdit form;
        form.FillPipe(310, p, c.shown);
        // Clicked before the text is set, because the drop counts, and its field is open, only
        // while this option is chosen.
        form.optPipeDeep[1]->click();
        form.imSpSize[2]->setText(QString::fromUtf8(c.drop));
        short code = 310;
        form.ReadPipe(code, p);
        EXPECT_DOUBLE_EQ(p.Slope, c.slope);
        EXPECT_TRUE(std::isfinite(p.Slope));
    }
}

// Class 1 gives the 31x codes, classes 0 and 2 the 30x codes, and class 2 also sets the attachment
// flag. The last digit is kept, so 301 with class 1 becomes 311, not 310.
TEST_F(SumpDialog, SewerPipeClassChoosesTheCodeAndTheAttachmentFlag)
{
    struct Case {
        short code;
        int kind;
        short expectCode, expectFlag;
    } cases[] = {{310, 0, 300, 0}, {300, 2, 300, 1}, {301, 1, 311, 0}, {300, 1, 310, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        mdlSelmPipe::PipeRecord p;
        p.DispLength = 1000;
        frmSWPrtEdit form;
        form.FillPipe(c.code, p, 1000);
        form.optSPkind[c.kind]->click();
        // A copy, because ReadPipe writes the new code back through this argument.
        short code = c.code;
        form.ReadPipe(code, p);
        EXPECT_EQ(code, c.expectCode);
        EXPECT_EQ(p.ConnPipeFlag, c.expectFlag);
    }
}

TEST_F(SumpDialog, PipeLengthsAndTheLinkedFlagGoBackAsShown)
{
    mdlSelmPipe::PipeRecord p;
    p.DispLength = 1500;
    // Zero means the length is linked to the drawing, which the form shows as a ticked box.
    p.LengthFixed = 0;
    p.PipeHeight = -600;
    frmSWPrtEdit form;
    form.FillPipe(100, p, 1480);
    // The stored displayed length is shown even with "連動" on.
    EXPECT_DOUBLE_EQ(form.imWpSize[1]->Value(), 1500);
    EXPECT_TRUE(form.chkSynchroLeng->isChecked());
    // Typing here breaks the link, so LengthFixed comes back as 1. The zero itself means no
    // displayed length is given, hence DispLengthSet 0.
    form.imWpSize[1]->setText(QStringLiteral("0"));
    form.imWpSize[3]->setText(QStringLiteral("2000"));
    short code = 100;
    // The return value is the real length from field 3, separate from the displayed length kept in
    // the record.
    EXPECT_DOUBLE_EQ(form.ReadPipe(code, p), 2000);
    EXPECT_EQ(p.LengthFixed, 1);
    EXPECT_EQ(p.DispLengthSet, 0);
    EXPECT_DOUBLE_EQ(p.PipeHeight, -600);
    // Heights and slope flag reach the record only once gbSlopeOK is set. The read before this
    // left the height at -600 for that reason.
    form.gbSlopeOK = true;
    form.gdPipeHeight = -500;
    form.gdEpntHeight = -700;
    form.gnSlopeFlg = 1;
    form.ReadPipe(code, p);
    EXPECT_DOUBLE_EQ(p.PipeHeight, -500);
    EXPECT_DOUBLE_EQ(p.EpntHeight, -700);
    EXPECT_EQ(p.SlopeFlg, 1);
}

// With letter style on for rain sumps, number 3 is shown as C and must read back as 3. Kind 1 is
// the middle sump, so its depth field is closed, yet the stored 1500 has to survive the read.
// Angle 90 is button 90 / 45 = 2.
TEST_F(SumpDialog, SumpFrameShowsTheNumberInItsStyleAndDropOnlyForDropSumps)
{
    notation().set2(50, 1);
    mdlWorkFile::Current().Sump.NumTypeRain = 1;
    PartRecord s = sump();
    s.SewerKind = 1;
    s.SumpKind = 1;
    s.DropHeight = s.DropHeight2 = 200;
    s.Angle = 90;
    mdlZshSumpUpdate::BuildSumpLevelTexts(s, false);
    frmSWPrtEdit form;
    form.FillSump(s);
    EXPECT_EQ(form.imSumpNo->text(), QStringLiteral("C"));
    EXPECT_TRUE(form.imSbData[10]->isHidden());
    EXPECT_FALSE(form.imSbData[3]->isEnabled());
    EXPECT_EQ(form.Checked(form.optSbAng), 2);
    form.optSTrap[3]->click();
    PartRecord back = s;
    form.ReadSump(back);
    EXPECT_DOUBLE_EQ(back.SumpDepth, 1500);
    EXPECT_EQ(back.ShownSumpNo, 3);
    EXPECT_EQ(back.TrapKind, 3);
    EXPECT_DOUBLE_EQ(back.Angle, 90);
    // No drop sump: its drop-sump drops go.
    EXPECT_DOUBLE_EQ(back.DropHeight, 0);
    EXPECT_DOUBLE_EQ(back.DropHeight2, 0);

    s.KindName = QStringLiteral("D-1");
    // Built again because the kind name now marks a drop sump. The drop field is then visible and
    // its 200 is kept on reading.
    mdlZshSumpUpdate::BuildSumpLevelTexts(s, false);
    frmSWPrtEdit drop;
    drop.FillSump(s);
    EXPECT_FALSE(drop.imSbData[10]->isHidden());
    back = s;
    drop.ReadSump(back);
    EXPECT_DOUBLE_EQ(back.DropHeight, 200);
}

// A sewer part's bore takes the number its text starts with; a water part's only a plain number.
TEST_F(SumpDialog, PartBoreReadsAsTheWorkKindAsks)
{
    struct Case {
        short code;
        const char* typed;
        double stored;
    } cases[] = {
        {410, "150A", 150}, {200, "150A", 100}, {410, "", 100}, {200, "", 100},
        {410, "呼び径", 100}, {200, "125", 125}, {410, "125", 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.typed);
        PartRecord p;
        p.PartName = QStringLiteral("部品");
        // Differs from each number typed in the cases, so a result of 100 shows that the record's
        // bore was kept. That happens for empty text and for text without a leading number.
        p.Diameter = 100;
        frmSWPrtEdit form;
        form.FillPart(c.code, p);
        // Qt accepts a text that is missing from the list only in an editable combo box, so these
        // cases rely on the bore box being one.
        form.imnCab[1]->setCurrentText(QString::fromUtf8(c.typed));
        form.ReadPart(c.code, p);
        EXPECT_DOUBLE_EQ(p.Diameter, c.stored);
    }
}

// With VORN_SCREENSHOT set, the sump frame in cm is written there as a picture.
TEST_F(SumpDialog, Screenshot)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    // An ordinary test run skips here and writes no picture.
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    notation().set2(1, 1);
    notation().set2(4, 1);
    PartRecord s = sump();
    mdlZshSumpUpdate::BuildSumpLevelTexts(s, false);
    frmSWPrtEdit form;
    form.FillSump(s);
    // Shown and resized before the grab, so the picture has the final layout. Qt picks the image
    // format from the file suffix, and save returns false when that suffix is unknown or the file
    // cannot be written.
    form.show();
    form.adjustSize();
    ASSERT_TRUE(form.grab().save(path));
}

}  // namespace
