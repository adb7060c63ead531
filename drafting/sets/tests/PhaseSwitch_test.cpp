/*
 * Tests the commands that switch the drawing phase and copy the plan to completion, together with
 * the layer display mode they apply. The phase and the mode are global settings reached through
 * references, so the fixture resets them before the program starts and again at the end. A test
 * sets phase, mode and confirm, which the dialog handler turns into radio buttons and a button
 * press. Results are read from the settings, from the modified marks and from the layers of the
 * open floor drawings.
 */
#include "app/tests/StartedProgram.h"

#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sets/clsHusCompChange.h"
#include "sets/clsHusCompCopy.h"
#include "sets/frmHusCompChange.h"
#include "sets/mdlLayerDisplay.h"

#include <QRadioButton>

namespace {

using mdlLayerDisplay::LayerDisplayMode;

// The program on the bundled project in the plan phase, showing both works' layers; the
// dialog is answered with the phase and display state the test chooses.
struct PhaseSwitch : StartedDrawing {
    std::vector<::Plotweaver*> floors;   // the open floor drawings
    short phase = 0, mode = 0;
    bool confirm = true;
    short openedPhase = -1, openedMode = -1;
    void SetUp() override
    {
        // Both settings are reset before the base SetUp, so the program already starts in phase 0
        // with both works shown, whatever an earlier test left behind.
        mdlSystemPath::DrawingPhase() = 0;
        LayerDisplayMode() = 0;
        StartedDrawing::SetUp();
        for (const auto& f : mdlWorkFile::Current().Floors)
            for (const auto& d : f.Drawings) {
                const short tab = mdlDrawingTable::FindDrawingTab(d.Name);
                // Drawings without an open tab are left out; a negative index must not reach
                // GetDrawingControl.
                if (tab >= 0)
                    floors.push_back(mdlDrawingTable::GetDrawingControl(tab));
            }
        ASSERT_GE(floors.size(), 2u);
        script.onDialog([this](QDialog* d) {
            auto* f = qobject_cast<frmHusCompChange*>(d);
            if (!f)
                return int(QDialog::Rejected);
            // The opening state has to be recorded before the buttons are changed below, or the
            // test's own choice would be read back.
            openedPhase = f->ChosenPhase();
            openedMode = f->ChosenMode();
            f->optDraw[phase]->setChecked(true);
            f->optLay[mode]->setChecked(true);
            if (confirm)
                f->Command1();
            else
                f->Command2();
            return f->result();
        });
    }
    void TearDown() override
    {
        mdlSystemPath::DrawingPhase() = 0;
        LayerDisplayMode() = 0;
        StartedDrawing::TearDown();
    }
    // A layer counts as shown only if it is both visible and selectable in the live document.
    static bool shown(::Plotweaver* c, int layer)
    {
        QString n;
        bool a = false, v = false, s = false;
        c->Doc().GetLayerNoInfo(layer, n, a, v, s);
        return v && s;
    }
    // Reads the layer state saved in the drawing header, which is held apart from the live
    // document. The two must agree, or the display would differ once the stored state is used.
    static bool storedShown(::Plotweaver* c, int layer)
    {
        mdlDrawingHeader::DrawingInfoRecord rec;
        int count = 0, flag = 0;
        EXPECT_TRUE(mdlDrawingHeader::ReadDrawingHeader(c, rec, count, flag));
        const auto& l = rec.Layers[size_t(layer)];
        return l.Visible == 1 && l.Selectable == 1 && l.State == 1;
    }
    // Every open floor drawing shows the water layers, the sewer layers, as expected.
    void expectLayers(bool water, bool sewer)
    {
        for (::Plotweaver* c : floors)
            for (int l = 1; l <= 22; ++l) {
                // IsWaterLayer splits layers 1 to 22 into two works. With water true and sewer
                // false, a water layer is wanted on and the others off, live and stored alike.
                const bool want = mdlLayerDisplay::IsWaterLayer(l) ? water : sewer;
                EXPECT_EQ(shown(c, l), want) << "layer " << l;
                EXPECT_EQ(storedShown(c, l), want) << "stored layer " << l;
            }
    }
    bool run(int number) { return mdlManageCommand::ExecuteCommand(number); }
};

TEST_F(PhaseSwitch, DisplayStateAloneShowsTheChosenWorkAndKeepsPhaseAndMarks)
{
    mdlDrawingTable::SetDrawingModified(floors[1]);
    // Mode 0 shows both works, 1 the water layers and 2 the sewer layers. It comes last because it
    // is also the starting state: here it must bring hidden layers back.
    struct Case {
        short mode;
        bool water, sewer;
    } cases[] = {{1, true, false}, {2, false, true}, {0, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        mode = k.mode;
        EXPECT_TRUE(run(clsHusCompChange::Number));
        EXPECT_EQ(LayerDisplayMode(), k.mode);
        expectLayers(k.water, k.sewer);
        EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
        // The mark set before the loop has to survive every round, since changing the display
        // neither saves nor discards an edit.
        EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(floors[1]));
    }
    EXPECT_TRUE(script.shown().isEmpty()) << "nothing is asked";
}

TEST_F(PhaseSwitch, AnotherPhaseSwitchesAndClearsEveryMark)
{
    mdlDrawingTable::SetDrawingModified(floors[1]);
    phase = 1;
    mode = 1;
    // The marked floor makes the switch ask about saving; without an edit there would be nothing
    // to answer.
    script.answer(psys::IDOK);   // save the edited plan drawings first
    EXPECT_TRUE(run(clsHusCompChange::Number));
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 1);
    for (::Plotweaver* c : floors)
        EXPECT_FALSE(mdlDrawingTable::IsDrawingModified(c));
    expectLayers(true, false);
}

// A switch refused at its save question changes nothing: the edits keep their mark, so they
// are still asked about later.
TEST_F(PhaseSwitch, CancelledSwitchKeepsTheMarksAndTheLayers)
{
    mdlDrawingTable::SetDrawingModified(floors[1]);
    phase = 1;
    mode = 2;
    script.answer(psys::IDCANCEL);
    EXPECT_TRUE(run(clsHusCompChange::Number));
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
    EXPECT_TRUE(mdlDrawingTable::IsDrawingModified(floors[1]));
    // The dialog was confirmed with mode 2, yet the mode stays 0: the choice takes effect only
    // after the switch has gone through.
    EXPECT_EQ(LayerDisplayMode(), 0);
    for (::Plotweaver* c : floors)
        EXPECT_TRUE(shown(c, 6));
}

TEST_F(PhaseSwitch, DialogOpensOnTheCurrentChoiceAndItsCancelChangesNothing)
{
    // Written straight into the setting without applying it, so the dialog should open on 2 while
    // the layers of both works are still on.
    LayerDisplayMode() = 2;
    confirm = false;
    // Both choices differ from the current phase 0 and mode 2, so a cancel that kept either of
    // them would be noticed.
    mode = 1;
    phase = 1;
    EXPECT_TRUE(run(clsHusCompChange::Number));
    EXPECT_EQ(script.dialogs(), QStringList{QStringLiteral("frmHusCompChange")});
    EXPECT_EQ(openedPhase, 0);
    EXPECT_EQ(openedMode, 2);
    EXPECT_EQ(LayerDisplayMode(), 2);
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
    for (::Plotweaver* c : floors)
        EXPECT_TRUE(shown(c, 1) && shown(c, 6)) << "nothing applied";
}

TEST_F(PhaseSwitch, LabelParameterSwitchesAtOnce)
{
    CommandStartRecord r;
    r.CMDID = clsHusCompChange::Number;
    // With this parameter the command skips the dialog and goes from phase 0 to the other one
    // directly.
    r.ParamText = QStringLiteral("ラベル");
    EXPECT_TRUE(mdlManageCommand::ExecuteCommand(r));
    EXPECT_TRUE(script.dialogs().isEmpty());
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 1);
}

TEST_F(PhaseSwitch, CopyToCompletionAppliesTheLayersOnlyWhenItWentThrough)
{
    // The mode is set but not yet applied. The declined copy must leave the layers on; the
    // confirmed one then applies mode 1 and turns the sewer layers off.
    LayerDisplayMode() = 1;
    script.answer(psys::IDCANCEL);
    EXPECT_TRUE(run(clsHusCompCopy::Number));
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
    for (::Plotweaver* c : floors)
        EXPECT_TRUE(shown(c, 6)) << "nothing applied";

    script.answer(psys::IDOK);
    EXPECT_TRUE(run(clsHusCompCopy::Number));
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 1);
    expectLayers(true, false);
    for (::Plotweaver* c : floors)
        EXPECT_FALSE(mdlDrawingTable::IsDrawingModified(c));
}

// On a print drawing neither command starts: no dialog, no question, the phase as it was.
TEST_F(PhaseSwitch, PrintDrawingStartsNeither)
{
    // A reference into the drawing table, so the change of kind acts on the current drawing itself
    // and has to be undone before TearDown.
    auto& entry = mdlDrawingTable::DrawingTable()[size_t(mdlDrawingTable::GetCurrentDrawingIndex())];
    const short kind = entry.Kind;
    entry.Kind = mdlDrawingTable::KindPrint;
    phase = 1;
    for (int number : {clsHusCompChange::Number, clsHusCompCopy::Number}) {
        // If a question did appear it would be confirmed and the phase would move, so the
        // unchanged phase at the end carries weight.
        script.answer(psys::IDOK);
        mdlManageCommand::ExecuteCommand(number);
    }
    entry.Kind = kind;
    EXPECT_TRUE(script.dialogs().isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(mdlSystemPath::DrawingPhase(), 0);
}

}  // namespace
