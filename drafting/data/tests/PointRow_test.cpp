#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshPointRow.h"
#include "plotweaver/Plotweaver.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>

using namespace mdlZshPointRow;

namespace {

// A polygon-selecting command: left clicks add points, the right click ends the row. It filters
// as the text attribute command does.
struct RowCommand : clsCommand {
    static inline short number = 247;
    static inline bool finished = false, lastResult = false;
    bool Execute(FrmDraw*) override
    {
        ResetPointRowSelection(true);
        return false;
    }
    bool EventAction(FrmDraw*, short id, const QString&, double, short b, double& x, double& y) override
    {
        if (id != EvtButtonDown)
            return id == EvtEnd;
        short cmd = number;
        lastResult = PickPointRow(b == BtnRight ? -1 : 0, x, y, cmd);
        if (b == BtnRight)
            finished = true;
        return false;
    }
};

struct PointRows : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    void SetUp() override
    {
        StartedProgram::SetUp();
        w->resize(1280, 860);
        w->show();
        QCoreApplication::processEvents();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        pw->SetViewArea(-100, -100, 300, 200);
        RowCommand::finished = RowCommand::lastResult = false;
        mdlManageCommand::RegisterCommand(29984, [] { return std::make_unique<RowCommand>(); });
        ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29984));
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        ResetPointRowSelection(false);
        StartedProgram::TearDown();
    }
    void click(int b, double x, double y) { emit pw->OnButtonDown(b, x, y, 0); }
    std::vector<int> selected() { return doc->SelectedElements().numbers(); }
};

TEST_F(PointRows, ARowAroundATextAndALineSelectsTheTextForTheTextCommand)
{
    const int text = doc->AddString(1, {40}, {40}, QStringLiteral("注記"));
    const int line = doc->AddLine(20, 20, 60, 20);
    const int outside = doc->AddString(1, {250}, {150}, QStringLiteral("外"));
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {120, 0}, {120, 100}, {0, 100}})
        click(BtnLeft, x, y);
    EXPECT_EQ(GetPointRowCount(), 4);
    click(BtnRight, 0, 100);
    EXPECT_TRUE(RowCommand::lastResult);
    EXPECT_EQ(selected(), std::vector<int>{text});
    EXPECT_EQ(GetPointRowCount(), 0);
    EXPECT_EQ(Row().StartPrompted, 0);
    (void)line;
    (void)outside;
}

TEST_F(PointRows, AnEmptyPolygonFailsAndAsksForANewStart)
{
    doc->AddLine(20, 20, 60, 20);  // not a text: the text command's filter drops it
    doc->SelectMode(1);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {120, 0}, {120, 100}})
        click(BtnLeft, x, y);
    click(BtnRight, 120, 100);
    EXPECT_FALSE(RowCommand::lastResult);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(GetPointRowCount(), 0);
    EXPECT_EQ(Row().StartPrompted, 1);
    EXPECT_EQ(doc->SelectMode(), 1);
}

TEST_F(PointRows, NearRepeatsAreIgnoredFromTheThirdPointAndRowsGrowPastTheirRoom)
{
    click(BtnLeft, 10, 10);
    click(BtnLeft, 10, 10);  // a second click on the first point counts
    EXPECT_TRUE(RowCommand::lastResult);
    EXPECT_EQ(GetPointRowCount(), 2);
    click(BtnLeft, 10.05, 9.95);
    EXPECT_FALSE(RowCommand::lastResult);
    EXPECT_EQ(GetPointRowCount(), 2);
    for (int i = 2; i < 102; ++i)
        click(BtnLeft, 10 + i, 10 + (i % 2));
    EXPECT_EQ(GetPointRowCount(), 102);
    short count = 0;
    std::vector<double> x, y;
    GetStoredPointRow(count, x, y);
    ASSERT_GE(x.size(), 102u);
    EXPECT_EQ(x[101], 111);
}

TEST_F(PointRows, BackStepsTakeThePointsAwayAndPromptAgainAtTheEnd)
{
    click(BtnLeft, 0, 0);
    click(BtnLeft, 50, 0);
    click(BtnLeft, 50, 50);
    PointListBackStep(pw);
    EXPECT_EQ(GetPointRowCount(), 2);
    PointListBackStep(pw);
    EXPECT_EQ(GetPointRowCount(), 1);
    ResetPointRowSelection(false);
    click(BtnLeft, 0, 0);
    PointListBackStep(pw);
    EXPECT_EQ(GetPointRowCount(), 0);
    EXPECT_EQ(Row().StartPrompted, 1);
}

}  // namespace
