/*
 * Drives the attribute panel through its real strips: a test starts a command, opens the strip of
 * a kind, edits its widgets and checks the panel state, the records and the events heard. The
 * strips and the panel state are global, so tests fetch a strip after opening it and the fixture
 * unloads it at the end. Edits may send events of their own, which is why the recorder is cleared
 * just before a step whose events are counted.
 */
#include "PanelFixture.h"
#include "StripCombo.h"
#include "frmDrawSpartMn.h"
#include "frmDrawSpartSw.h"
#include "frmDrawSpartWt.h"
#include "mdlOCXInfArea.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QDialog>
#include <QPushButton>

namespace {

using namespace mdlOCXInfArea;

// Strips are docked as children of the drawing form, so they are unloaded before the base fixture
// takes its own things down.
struct AttributePanel : RunningCommand {
    void TearDown() override
    {
        ResetPipeAttributePanel(-1);
        RunningCommand::TearDown();
    }
};

TEST_F(AttributePanel, SumpDepthReachesTheRecordWithoutTheMudPit)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(4));
    ASSERT_TRUE(ConfigurePipeAttributePanel(4, true, true));
    frmDrawSpartSw* s = SewerStrip();
    ASSERT_NE(s, nullptr);
    // Box 6 is the mud depth and box 4 the full depth: 1.2 - 0.15 = 1.05 goes to the record, while
    // the box goes on showing 1.2.
    s->imnSsp[6]->setEditText(QStringLiteral("0.15"));
    s->imnSsp[4]->setEditText(QStringLiteral("1.2"));
    // Drops the events of the two edits, so the count of 1 below belongs to the explicit check
    // alone.
    Recorder::heard.clear();
    ASSERT_TRUE(CheckPipeAttributePanel());
    EXPECT_DOUBLE_EQ(AttributePanelState().Part.SumpDepth, 1.05);
    EXPECT_DOUBLE_EQ(AttributePanelState().Part.MudDepth, 0.15);
    EXPECT_EQ(s->imnSsp[4]->currentText(), QStringLiteral("1.2"));
    EXPECT_EQ(Recorder::count(EvtValue), 1);
}

// The sewer strip's kind label decides the record's sewer kind, for a part and for a pipe.
TEST_F(AttributePanel, SewerKindFollowsTheKindLabel)
{
    run();
    // Kind 4 fills the part record and kind 7 the pipe record, so the pair covers both places
    // where the sewer kind is kept.
    for (short kind : {4, 7}) {
        ASSERT_TRUE(OpenPipeAttributePanel(kind));
        ASSERT_TRUE(ConfigurePipeAttributePanel(kind, true, true));
        frmDrawSpartSw* s = SewerStrip();
        ASSERT_NE(s, nullptr);
        for (auto [label, sewer] : {std::pair<const char*, short>{"雨水", 1}, {"汚水", 0}}) {
            s->lblSkind->setText(QString::fromUtf8(label));
            ASSERT_TRUE(CheckPipeAttributePanel());
            const auto& st = AttributePanelState();
            EXPECT_EQ(kind == 4 ? st.Part.SewerKind : st.Pipe.SewerKind, sewer) << kind << label;
        }
        // Unloads the strip so that the next kind starts from a new one and not from the label
        // left by this round.
        ResetPipeAttributePanel(-1);
    }
}

TEST_F(AttributePanel, NonNumericFieldStopsTheCopyWithoutAnEvent)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(1));
    ASSERT_TRUE(ConfigurePipeAttributePanel(1, true, true));
    frmDrawSpartWt* s = WaterStrip();
    // Cleared before the edits and not after them, so that an event sent by an edit would be
    // counted too.
    Recorder::heard.clear();
    // Each change of a field already copies; none of them gets past the bad one.
    s->imnWsp[1]->setEditText(QStringLiteral("高い"));
    s->imnWsp[0]->setEditText(QStringLiteral("350"));
    s->imnWsp[2]->setEditText(QStringLiteral("20"));
    // The copy runs in the order height, ground level, diameter and stops at the ground level
    // text, which is no number.
    EXPECT_FALSE(CheckPipeAttributePanel());
    EXPECT_EQ(Recorder::count(EvtValue), 0);
    // The height before the bad field is copied, the diameter after it is not.
    EXPECT_DOUBLE_EQ(AttributePanelState().Part.Height, 350);
    EXPECT_NE(AttributePanelState().Part.Diameter, 20);

    // Fields read only when numeric are passed over instead.
    s->imnWsp[1]->setEditText(QStringLiteral("-100"));
    // An empty box 4 does not stop the copy, unlike the bad text in box 1 above.
    s->imnWsp[4]->setEditText(QString());
    Recorder::heard.clear();
    EXPECT_TRUE(CheckPipeAttributePanel());
    EXPECT_DOUBLE_EQ(AttributePanelState().Part.Diameter, 20);
    EXPECT_DOUBLE_EQ(AttributePanelState().Part.GL, -100);
    EXPECT_GE(Recorder::count(EvtValue), 1);
}

TEST_F(AttributePanel, ReverseFlagIsSetWhenExactlyOneBoxIsOn)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(14));
    frmDrawSpartMn* s = MainStrip();
    ASSERT_NE(s, nullptr);
    struct Case {
        bool direction, sides;
        short flag;
    };
    // The two reversals cancel each other: with both boxes on, the flag is 0 again.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 0}}) {
        s->chkReverseVectror->setChecked(c.direction);
        s->chkReverseLR->setChecked(c.sides);
        ASSERT_TRUE(CheckPipeAttributePanel());
        // From put mode 2 on the strip describes a part, below it a pipe, and the mirror flag is
        // looked up in the matching record. The main-pipe flag is expected on the pipe record in
        // both cases.
        const short flag = s->g_nPutMode >= 2 ? AttributePanelState().Part.MirrorFlag : AttributePanelState().Pipe.MirrorFlag;
        EXPECT_EQ(flag, c.flag) << c.direction << c.sides;
        EXPECT_EQ(AttributePanelState().Pipe.MainPipeFlag, 1);
    }
}

TEST_F(AttributePanel, CutBoxOnlySwitchesVariableLengthPieces)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(14));
    frmDrawSpartMn* s = MainStrip();
    // Mode 0 turns into 1 and sends one change; modes 2 and 4 stay as they are and send nothing.
    for (auto [mode, after] : {std::pair<short, short>{0, 1}, {2, 2}, {4, 4}}) {
        s->g_nPutMode = mode;
        // Starts unchecked so that the click turns the box on in each round. click() also emits
        // the clicked signal, which setChecked does not.
        s->chkDivide->setChecked(false);
        Recorder::heard.clear();
        s->chkDivide->click();
        EXPECT_EQ(s->g_nPutMode, after) << mode;
        EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("__subDlgUP__")), mode < 2 ? 1 : 0);
    }
}

TEST_F(AttributePanel, SumpPositionDecidesWhichDepthFieldsShow)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(4));
    ASSERT_TRUE(ConfigurePipeAttributePanel(4, true, true));
    frmDrawSpartSw* s = SewerStrip();
    struct Case {
        int position;
        bool depth, drop, dropSump;
    };
    // Position 0 shows the depth, 1 the drop and 2 both; the drop sump field stays hidden for a
    // sump that is not a drop sump, and the mud depth shows throughout.
    for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, true, true, false}}) {
        s->cmbSspSump->setCurrentIndex(c.position);
        s->ResetSspKind();
        // isHidden reports the field's own hidden state, so the result does not depend on whether
        // the strip itself is on screen.
        EXPECT_EQ(!s->imnSsp[4]->isHidden(), c.depth) << c.position;
        EXPECT_EQ(!s->imnSsp[5]->isHidden(), c.drop) << c.position;
        EXPECT_EQ(!s->imnSsp[9]->isHidden(), c.dropSump) << c.position;
        EXPECT_FALSE(s->imnSsp[6]->isHidden());
    }
    // A drop sump shows its drop except at a start sump.
    s->imtToolBoxData[3]->setText(QStringLiteral("D-1"));
    s->cmbSspSump->setCurrentIndex(2);
    s->ResetSspKind();
    EXPECT_FALSE(s->imnSsp[9]->isHidden());
    s->cmbSspSump->setCurrentIndex(0);
    s->ResetSspKind();
    EXPECT_TRUE(s->imnSsp[9]->isHidden());
}

TEST_F(AttributePanel, InstallationKindsAndOffsetFollowTheKind)
{
    run();
    struct Case {
        short kind;
        int kinds;
        bool option;
    };
    // Parts (1 and 4) offer three installation kinds and no offset; pipes (2, 7 and 8) offer four
    // and have one.
    for (const Case& c : {Case{1, 3, false}, Case{2, 4, true}, Case{4, 3, false}, Case{7, 4, true}, Case{8, 4, true}}) {
        ASSERT_TRUE(OpenPipeAttributePanel(c.kind));
        QComboBox* put = c.kind <= 3 ? static_cast<QComboBox*>(WaterStrip()->cmbWspPut) : SewerStrip()->cmbSspPut;
        EXPECT_EQ(put->count(), c.kinds) << c.kind;
        short option = -1;
        double width = -1;
        EXPECT_EQ(GetPanelOption(option, width), c.option) << c.kind;
    }
    ASSERT_TRUE(OpenPipeAttributePanel(7));
    SewerStrip()->optOffset[2]->setChecked(true);
    SewerStrip()->imnOffset->setEditText(QStringLiteral("幅"));
    short option = 0;
    // Starts at 1 so that the 0 expected for the non-numeric width must have been written by the
    // call.
    double width = 1;
    ASSERT_TRUE(GetPanelOption(option, width));
    EXPECT_EQ(option, 2);
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(SewerStrip()->ckSpipe->isChecked());
}

TEST_F(AttributePanel, StripsDockOverTheDrawingAndCloseWithTheirKind)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(2));
    // The flags are values on, name off, so the name box is disabled while the height box stays
    // usable.
    ASSERT_TRUE(ConfigurePipeAttributePanel(2, true, false));
    frmDrawSpartWt* s = WaterStrip();
    EXPECT_EQ(s->parentWidget(), static_cast<QWidget*>(w->DrawForm()));
    EXPECT_FALSE(s->imtWspName->isEnabled());
    EXPECT_TRUE(s->imnWsp[0]->isEnabled());
    // isVisibleTo asks whether the field would show if the strip did; box 4 is not among the
    // fields of pipe kind 2.
    EXPECT_FALSE(s->imnWsp[4]->isVisibleTo(s));
    // Kind 0 closes the strip, so s is not used after this call.
    ASSERT_TRUE(ConfigurePipeAttributePanel(0, true, true));
    EXPECT_EQ(WaterStrip(), nullptr);
    EXPECT_EQ(AttributePanelState().Kind, 0);
}

TEST_F(AttributePanel, HoldKeepsTheChosenInstallationKind)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(2));
    frmDrawSpartWt* s = WaterStrip();
    s->cmbWspPut->setCurrentIndex(3);
    s->ckHold->click();
    EXPECT_TRUE(AttributePanelState().Hold);
    EXPECT_EQ(AttributePanelState().HeldIndex, 3);
    // Unloading the strips must not clear the hold, since it is meant to outlast the command.
    ResetPipeAttributePanel(-1);
    EXPECT_TRUE(AttributePanelState().Hold);
    EXPECT_EQ(AttributePanelState().HeldIndex, 3);
    // The state is shared by the whole program, so a hold left on would carry index 3 into later
    // tests.
    AttributePanelState().Hold = false;
}

}  // namespace

namespace {

TEST_F(AttributePanel, CancelledListKeepsTheNameAndRefreshesItsCarriers)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(1));
    frmDrawSpartWt* s = WaterStrip();
    s->imtWspName->setText(QStringLiteral("量水器"));
    // The answer is set up before the click, because the click opens a modal dialog and returns
    // only when that has closed.
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        return d->result();
    });
    s->cmdWsp->click();
    EXPECT_EQ(s->imtWspName->text(), QStringLiteral("量水器"));
    // Even after a cancel the name is passed on to the tool box data, the diameter list is filled
    // and the definition of the code can be found.
    EXPECT_EQ(s->imtToolBoxData[0]->text(), QStringLiteral("量水器"));
    EXPECT_GE(s->imnWsp[2]->findText(QStringLiteral("20")), 0);
    mdlSelmPart::PartRecord rec;
    EXPECT_TRUE(GetPanelPartRecord(rec));
    EXPECT_EQ(rec.PartName, QStringLiteral("量水器"));
}

}  // namespace

#include "settings/mdlWorkFile.h"

namespace {

// A sump strip takes the placement scale of the work settings' diameter table, matched within 0.01.
TEST_F(AttributePanel, SumpScaleComesFromTheDiameterTable)
{
    run();
    ASSERT_TRUE(OpenPipeAttributePanel(4));
    const double diameter = SewerStrip()->imnSsp[0]->currentText().toDouble();
    // The scale shown before the table is changed, which is what a diameter without a matching row
    // should still give.
    const QString plain = SewerStrip()->imnSsp[7]->currentText();
    auto& ratios = mdlWorkFile::Current().Sump.Ratios;
    struct Case {
        double offset;
        QString scale;
    } cases[] = {{0.005, "2.5"}, {-0.01, "2.5"}, {0.02, plain}};
    // Offsets of 0.005 and -0.01 lie within the tolerance and take 2.5; 0.02 lies outside and
    // leaves the plain scale.
    for (const Case& c : cases) {
        ResetPipeAttributePanel(-1);
        // The first row is 1000 away from the diameter, so a result of 9 would mean that the row
        // was chosen by position.
        ratios = {{diameter + 1000, 9.0}, {diameter + c.offset, 2.5}};
        ASSERT_TRUE(OpenPipeAttributePanel(4));
        EXPECT_EQ(SewerStrip()->imnSsp[7]->currentText(), c.scale) << c.offset;
    }
}

}  // namespace
