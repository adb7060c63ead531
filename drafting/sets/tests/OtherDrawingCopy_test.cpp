#include "app/tests/StartedProgram.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlWorkFile.h"
#include "sets/clsCmdSWOtFrmCopy.h"

namespace {

// Two floor plans: the current one and another shown beside it. Clicks name the drawing they
// land in, as the drawing window records it.
struct OtherDrawingCopy : StartedDrawing {
    ::Plotweaver* other = nullptr;
    short here = 0, there = 0;
    int savedAdd = 0;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        savedAdd = mdlSystemSettings::SelectionAddMode();
        mdlSystemSettings::SelectionAddMode() = 0;
        const auto& floors = mdlWorkFile::Current().Floors;
        ASSERT_GE(floors.size(), 2);
        here = mdlDrawingTable::FindDrawingTab(floors[0].Drawings.value(0).Name);
        there = mdlDrawingTable::FindDrawingTab(floors[1].Drawings.value(0).Name);
        ASSERT_GE(here, 0);
        ASSERT_GE(there, 0);
        mdlDrawingTable::SetCurrentDrawing(here);
        pw = mdlDrawingTable::GetDrawingControl(here);
        doc = &pw->Doc();
        other = mdlDrawingTable::GetDrawingControl(there);
        for (::Plotweaver* c : {pw, other}) {
            c->resize(1000, 1000);
            c->SetViewArea(-2000, -2000, 4000, 4000);
        }
        EXPECT_FALSE(mdlManageCommand::ExecuteCommand(clsCmdSWOtFrmCopy::Number));
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        mdlSystemSettings::SelectionAddMode() = savedAdd;
        StartedDrawing::TearDown();
    }
    bool click(short in, double x, double y, short button = BtnLeft)
    {
        w->DrawForm()->gnActPWIdx = in;
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, button, x, y);
    }
    // The lines shown; a held copy is hidden.
    static std::vector<std::array<double, 4>> lines(PwDocument& d)
    {
        std::vector<std::array<double, 4>> out;
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            double x1, y1, x2, y2;
            if (all.Item(i).Type() == 2 && all.Item(i).Visible() && all.Item(i).GetLineData(x1, y1, x2, y2))
                out.push_back({x1, y1, x2, y2});
        }
        return out;
    }
    static int onLayer(PwDocument& d, int layer, double x1, double y1, double x2, double y2)
    {
        const int n = d.AddLine(x1, y1, x2, y2);
        d.AttrChange(n, -1, -1, -1, layer);
        return n;
    }
};

TEST_F(OtherDrawingCopy, FigurePickedInTheOtherDrawingIsDroppedAtEachClick)
{
    onLayer(other->Doc(), 5, 0, 0, 300, 0);
    EXPECT_FALSE(click(there, 150, 0));            // the figure
    EXPECT_FALSE(click(there, 0, 0));              // its base point
    EXPECT_FALSE(click(there, 1000, 1000)) << "a drop outside the current drawing is refused";
    EXPECT_TRUE(shownWith(script, QStringLiteral("現在作業中の図面を指定してください"), QStringLiteral("他図面コピー")));
    EXPECT_TRUE(lines(*doc).empty()) << "the held copy is not in the drawing yet";
    EXPECT_FALSE(click(here, 1000, 1000));
    EXPECT_EQ(lines(*doc), (std::vector<std::array<double, 4>>{{1000, 1000, 1300, 1000}}));
    EXPECT_EQ(other->Doc().SelectedElements().Count(), 0) << "the next copy needs a new pick";

    // A second round, then the end: the copy held at the end is taken away again.
    EXPECT_FALSE(click(there, 150, 0));
    EXPECT_FALSE(click(there, 0, 0));
    EXPECT_TRUE(click(here, 0, 0, BtnRight));
    EXPECT_EQ(doc->AllElements().Count(), 1) << "only the placed copy stays, hidden ones included";
}

// A window over the other drawing takes its figures but none of the floor references; one that
// catches nothing starts again.
TEST_F(OtherDrawingCopy, WindowLeavesTheFloorReferencesOut)
{
    onLayer(other->Doc(), 5, 0, 0, 100, 0);
    onLayer(other->Doc(), 24, 0, 50, 100, 50);
    EXPECT_FALSE(click(there, -1500, -1500));      // empty space: a window starts
    EXPECT_FALSE(click(there, -1400, -1400));      // it catches nothing
    EXPECT_EQ(other->Doc().SelectedElements().Count(), 0);
    EXPECT_FALSE(click(there, -200, -200));
    EXPECT_FALSE(click(there, 300, 300));
    ASSERT_EQ(other->Doc().SelectedElements().Count(), 1);
    EXPECT_FALSE(click(there, 0, 0));
    EXPECT_FALSE(click(here, 500, 0));
    EXPECT_EQ(lines(*doc), (std::vector<std::array<double, 4>>{{500, 0, 600, 0}}));
}

// Within the current drawing the command copies like a copy with a base point; F8 at the drop
// takes the held copy away and goes back to the base point.
TEST_F(OtherDrawingCopy, CopyWithinTheCurrentDrawingAndRestartAtTheDrop)
{
    onLayer(*doc, 5, 0, 0, 100, 0);
    // What the user copied stays on the control clipboard.
    const int circle = doc->AddCircle(3000, 3000, 10);
    ASSERT_TRUE(pw->ClipboardCopy(1, {circle}, 3000, 3000));
    doc->Delete(1, {circle});
    EXPECT_FALSE(click(here, 50, 0));
    EXPECT_FALSE(click(here, 100, 0));
    EXPECT_EQ(lines(*doc).size(), 1u) << "the held copy is hidden";
    EXPECT_FALSE(mdlManageCommand::SendEventAction(EvtText, CommandKeyword::Restart, 0, 0, 0, 0));
    EXPECT_EQ(lines(*doc).size(), 1u);
    EXPECT_FALSE(click(here, 100, 0));             // the base point again
    EXPECT_FALSE(click(here, 400, 400));
    EXPECT_EQ(lines(*doc), (std::vector<std::array<double, 4>>{{0, 0, 100, 0}, {300, 400, 400, 400}}));
    PwDocument scratch;
    ASSERT_TRUE(PwClipboard::paste(scratch, 0, 0, 0, 1, false, false, false, false, false));
    EXPECT_EQ(scratch.AllElements().Count(), 1);
}

}  // namespace
