/*
 * Copies figures between drawing windows shown side by side with command 330, and checks both what
 * arrives and what is left behind. The fixture opens a second plan next to the first; tests pick
 * figures in the first, move the cursor into another window and click to place copies. While the
 * target is being chosen, the command keeps hidden elements in the drawings. Nearly every test
 * therefore ends the command and then counts hidden elements, which must be zero. The later tests
 * cover part definitions, pipes copied into an elevation, and turning the figures under the
 * cursor.
 */
#include "EditFixture.h"

#include "app/FrmDraw.h"
#include "app/mdlDrawingTabs.h"
#include "bars/frmEditTrim.h"
#include "edit/clsCmdEditCopyOt.h"
#include "special/mdlSelmPipe.h"

#include <QCheckBox>

namespace {

// Two plan drawings shown side by side: the first holds the figures, the second is empty. The
// cursor crosses into a window as the drawing window reports it: its index under the cursor,
// then a move event.
struct CopyAcross : EditCommand {
    // Window, drawings and tab indices are looked up again in SetUp for each test; none of these
    // pointers is owned here.
    FrmDraw* draw = nullptr;
    ::Plotweaver* first = nullptr;
    ::Plotweaver* second = nullptr;
    int line = 0, text = 0;
    int firstIndex = 0, secondIndex = 0;
    void SetUp() override
    {
        EditCommand::SetUp();
        draw = w->DrawForm();
        first = pw;
        firstIndex = draw->gnActTabIdx;
        // The index returned for the new tab is also its place in the Plotweaver array, and the
        // value that gnActPWIdx takes when the cursor is over it.
        const int i = draw->AddDrawingTab(QStringLiteral("2階平面図"), 0);
        secondIndex = i;
        mdlDrawingTabs::InitDrawControl(draw->Plotweaver[size_t(i)], 0);
        second = draw->Plotweaver[size_t(i)];
        // Same size and a fixed view area, so that the coordinates used by the tests lie inside
        // the second window as well.
        second->resize(first->size());
        second->SetViewArea(-2000, -2000, 4000, 4000);
        // The stack shows one page; the second is put on screen beside it.
        second->show();
        // The copy across windows needs at least two visible drawing windows, so a wrong count
        // stops the setup before a test can start a different command.
        ASSERT_EQ(mdlManageCommand::CommandHost()->VisibleDrawingWindowCount(), 2);
        line = lineOn(30, 0, 0, 100, 0);
        text = textOn(0, 50, 50);
        QString name;
        bool a, v, s;
        doc->GetLayerNoInfo(30, name, a, v, s);
        // Layer 30 is named in the first drawing and unnamed in the second. The flags are read
        // first and written back unchanged, so only the name differs.
        doc->SetLayerNoInfo(30, QStringLiteral("給水"), a, v, s);
        second->Doc().GetLayerNoInfo(30, name, a, v, s);
        second->Doc().SetLayerNoInfo(30, QString(), a, v, s);
    }
    void TearDown() override
    {
        // The command may still hold hidden elements in both drawings, so it is ended before the
        // base fixture takes the window down.
        mdlManageCommand::CancelAllCommands();
        EditCommand::TearDown();
    }
    void into(::Plotweaver* target, double x, double y)
    {
        // The index has to be set before the move, which is what tells the command about the new
        // window. Any target other than `first` counts as the second drawing; the elevation test
        // sets the index itself.
        draw->gnActPWIdx = short(target == first ? firstIndex : secondIndex);
        move(x, y);
    }
    // Null when the stack is empty or another command is on top. The pointer is borrowed from the
    // level, so fetch it again after each step and do not keep it past the end of the command.
    clsCmdEditCopyOt* command() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsCmdEditCopyOt*>(lv->Command.get()) : nullptr;
    }
    // Group records and part definitions are never drawn, so they do not count.
    static int hidden(::Plotweaver* p)
    {
        int n = 0;
        const PwElements all = p->Doc().AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // The whole condition is a bool added to an int, so an element adds 1 only when it is
            // live, invisible and of a type that can be drawn.
            n += !p->Doc().IsDeleted(e.ElmNo()) && !e.Visible() && e.Type() != 13 && e.Type() != 16;
        }
        return n;
    }
    // Start points of the visible lines only, sorted by x and then y, so that comparisons do not
    // depend on the order in which copies were made.
    static std::vector<std::pair<double, double>> lines(::Plotweaver* p)
    {
        std::vector<std::pair<double, double>> out;
        const PwElements all = p->Doc().AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            double x1, y1, x2, y2;
            if (e.Type() == 2 && !p->Doc().IsDeleted(e.ElmNo()) && e.Visible() && e.GetLineData(x1, y1, x2, y2))
                out.push_back({x1, y1});
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The figures of the first drawing picked by a window, the base point at the origin.
    void pickedAtOrigin()
    {
        draw->gnActPWIdx = short(firstIndex);
        start(330);
        ASSERT_NE(command(), nullptr) << "two windows shown: the copy across windows";
        chooseFilter<frmEditTrim>(3);
        // The window from (-10, -10) to (200, 100) takes in the line from (0, 0) to (100, 0) and
        // the text at (50, 50). Anything a test adds inside it is picked too, such as the placed
        // part at (50, 20).
        click(-10, -10);
        click(200, 100);
        ASSERT_EQ(guidance(), QStringLiteral("コピー元の点を指定してください"));
        click(0, 0);
        ASSERT_EQ(guidance(), QStringLiteral("コピー先の点を指定してください(右ｸﾘｯｸ:終了)"));
    }
};

TEST_F(CopyAcross, FiguresFollowTheCursorIntoTheOtherDrawingAndNothingHiddenIsLeft)
{
    pickedAtOrigin();
    EXPECT_GT(hidden(second), 0) << "a hidden paste waits in the other drawing";
    into(second, 500, 500);
    EXPECT_EQ(command()->WorkingWindow(), secondIndex);
    click(1000, 0);
    // The base point is the start of the line, so the start of each copy is the clicked point
    // itself.
    EXPECT_EQ(lines(second), (std::vector<std::pair<double, double>>{{1000, 0}}));
    EXPECT_EQ(lines(first), (std::vector<std::pair<double, double>>{{0, 0}})) << "the source drawing gains nothing";
    QString name;
    bool a, v, s;
    second->Doc().GetLayerNoInfo(30, name, a, v, s);
    EXPECT_EQ(name, QStringLiteral("給水")) << "the unnamed layer takes the source's name";

    // The copy is the source of the next click, also back in the first drawing.
    into(first, 0, 0);
    click(2000, 0);
    EXPECT_EQ(lines(first), (std::vector<std::pair<double, double>>{{0, 0}, {2000, 0}}));

    enter();
    EXPECT_EQ(guidance(), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"));
    EXPECT_EQ(hidden(first), 0);
    EXPECT_EQ(hidden(second), 0);
    // The originals must survive the clean-up of hidden elements.
    EXPECT_TRUE(live(line));
    EXPECT_TRUE(live(text));
}

// Every way out of the target step leaves no hidden element in either drawing.
TEST_F(CopyAcross, NoHiddenElementIsLeftInEitherDrawing)
{
    struct Case {
        const char* name;
        bool placeInSecond;
        int end;  // 0 Enter, 1 Escape, 2 the confirm button, 3 "119" before any copy
    };
    const Case cases[] = {{"enter without a copy", false, 0}, {"escape without a copy", false, 1},
                          {"confirm after a copy", true, 2},  {"escape after a copy", true, 1},
                          {"119 before a copy", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pickedAtOrigin();
        // Crossing over and back makes the command switch windows three times before it ends, so
        // leftovers from each change of window would be counted.
        into(second, 10, 10);
        into(first, 10, 10);
        into(second, 10, 10);
        // Copies placed by one case stay in the second drawing for the next. They are visible, so
        // hidden() does not count them.
        if (c.placeInSecond)
            click(500, 500);
        switch (c.end) {
        case 0: enter(); break;
        case 1: escape(); break;
        case 2: rightClick(); break;
        default: restartKey(); break;
        }
        EXPECT_EQ(hidden(first), 0);
        EXPECT_EQ(hidden(second), 0);
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(CopyAcross, TheRestartKeyTakesBackTheLastCopyAndTheGhostStandsAtTheOneBefore)
{
    pickedAtOrigin();
    into(second, 0, 0);
    click(1000, 0);
    click(1000, 1000);
    EXPECT_EQ(lines(second).size(), 2u);
    restartKey();
    EXPECT_EQ(lines(second), (std::vector<std::pair<double, double>>{{1000, 0}}));
    // The command is still at the step that takes a target point: the next click places a copy
    // without a new pick.
    EXPECT_EQ(command()->Step(), 4);
    click(3000, 0);
    EXPECT_EQ(lines(second), (std::vector<std::pair<double, double>>{{1000, 0}, {3000, 0}}))
        << "the next copy starts from the copy before";
    escape();
    EXPECT_EQ(hidden(first), 0);
    EXPECT_EQ(hidden(second), 0);
}

TEST_F(CopyAcross, ANamedTargetLayerKeepsItsName)
{
    QString name;
    bool a, v, s;
    second->Doc().GetLayerNoInfo(30, name, a, v, s);
    // SetUp leaves this layer unnamed; with a name of its own it must not take 給水 from the source.
    second->Doc().SetLayerNoInfo(30, QStringLiteral("既設"), a, v, s);
    pickedAtOrigin();
    into(second, 0, 0);
    click(1000, 0);
    second->Doc().GetLayerNoInfo(30, name, a, v, s);
    EXPECT_EQ(name, QStringLiteral("既設"));
}

}  // namespace

namespace {

// A placed figure brings its definition into the other drawing only where a copy of it stays.
TEST_F(CopyAcross, PlacedFiguresBringTheirDefinitionOnlyWhereACopyIsPlaced)
{
    const int a = doc->AddLine(-5, 0, 5, 0);
    QString name = QStringLiteral("弁");
    // The part gets its own definition element (type 13), and AddPart then places a reference to
    // it (type 12) inside the window that pickedAtOrigin draws.
    ASSERT_TRUE(doc->DefPart(1, {a}, 1, {0}, {0}, name));
    ASSERT_GT(doc->AddPart(name, 50, 20, 1, 0, 1, false), 0);
    auto definitions = [](::Plotweaver* p) {
        int n = 0;
        const PwElements all = p->Doc().AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += all.Item(i).Type() == 13 && !p->Doc().IsDeleted(all.Item(i).ElmNo());
        return n;
    };
    auto placed = [](::Plotweaver* p) {
        int n = 0;
        const PwElements all = p->Doc().AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += all.Item(i).Type() == 12 && !p->Doc().IsDeleted(all.Item(i).ElmNo()) && all.Item(i).Visible();
        return n;
    };
    // The run without a copy has to come first. Once a copy is placed the definition stays in the
    // second drawing, and a later run could no longer show that an unused one is removed.
    for (bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "a copy placed" : "no copy");
        pickedAtOrigin();
        // The definition is there as soon as the base point is given, before the cursor has
        // entered the second window.
        EXPECT_EQ(definitions(second), 1) << "the definition waits in the other drawing";
        into(second, 0, 0);
        if (copy)
            click(1000, 0);
        escape();
        EXPECT_EQ(definitions(second), copy ? 1 : 0);
        EXPECT_EQ(placed(second), copy ? 1 : 0);
        EXPECT_EQ(hidden(second), 0);
        mdlManageCommand::CancelAllCommands();
    }
}

}  // namespace


namespace {

// A pipe copied from the plan into the elevation drawing is rebuilt for it; into another plan
// it stays the pipe it was.
TEST_F(CopyAcross, BetweenPlanAndElevationPipesAreRebuiltBetweenTwoPlansNot)
{
    // Searches the open drawings for one of kind 1 and fails the test at once if there is none,
    // since the index is used to reach into the array below.
    int elevationIndex = -1;
    for (size_t k = 0; k < draw->Plotweaver.size(); ++k)
        if (draw->DrawingKindAt(int(k)) == 1)
            elevationIndex = int(k);
    ASSERT_GE(elevationIndex, 0);
    ::Plotweaver* elevation = draw->Plotweaver[size_t(elevationIndex)];
    elevation->resize(first->size());
    elevation->SetViewArea(-2000, -2000, 4000, 4000);
    elevation->show();

    mdlSelmPipe::PipeRecord r;
    r.AxisType = 2;
    // The pipe runs along y = 300, well above the line and text from SetUp, so the window from y =
    // 290 to 310 picks the pipe alone.
    r.StartX = 0, r.StartY = 300, r.EndX = 150, r.EndY = 300;
    r.PipeName = QStringLiteral("VP");
    r.Diameter = 20;
    r.JointScale = 1;
    QString group;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(mdlSelmPipe::CreatePipeElement(r, 100, first, group, count, elms));
    ASSERT_TRUE(mdlSelmPipe::WritePipeGroup(group, 100, r, first));
    auto pipeRecords = [](::Plotweaver* p) {
        int n = 0;
        const PwElements all = p->Doc().AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += all.Item(i).Type() == 16 && all.Item(i).GetUserAreaInt(0) == 100 && !p->Doc().IsDeleted(all.Item(i).ElmNo());
        return n;
    };
    struct Case {
        const char* name;
        ::Plotweaver* target;
        int index;
        int records;
    };
    // The other plan must gain one pipe record. The elevation must gain none, because the pipe is
    // rebuilt there as something else.
    const Case cases[] = {{"into the other plan", second, secondIndex, 1}, {"into the elevation", elevation, elevationIndex, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draw->gnActPWIdx = short(firstIndex);
        start(330);
        chooseFilter<frmEditTrim>(3);
        click(-10, 290);
        click(200, 310);
        // The base point is the start of the pipe, so the click at (500, 300) below shifts it by
        // 500 along x.
        click(0, 300);
        draw->gnActPWIdx = short(c.index);
        move(0, 0);
        click(500, 300);
        EXPECT_EQ(pipeRecords(c.target), c.records);
        // Needed beside the record count: zero records in the elevation would also be true if
        // nothing had arrived at all.
        EXPECT_FALSE(lines(c.target).empty()) << "the copy is drawn";
        escape();
        EXPECT_EQ(hidden(c.target), 0);
        EXPECT_EQ(hidden(first), 0);
    }
}

}  // namespace

namespace {

TEST_F(CopyAcross, TheTurnKeyAppliesInTheDrawingUnderTheCursor)
{
    // The setting is in degrees, while std::cos and std::sin take radians.
    const double a = mdlSystemSettings::Values().DragStepAngle * M_PI / 180;
    pickedAtOrigin();
    into(second, 0, 0);
    // Qualified because the fixture's int member `text` hides the inherited function of that name.
    DrawCommand::text(QStringLiteral("_key_code_rot"));
    click(1000, 0);
    int found = 0;
    const PwElements all = second->Doc().AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        double x1, y1, x2, y2;
        if (all.Item(i).Type() != 2 || second->Doc().IsDeleted(all.Item(i).ElmNo()) || !all.Item(i).Visible() ||
            !all.Item(i).GetLineData(x1, y1, x2, y2))
            continue;
        ++found;
        EXPECT_NEAR(x1, 1000, 1e-6);
        EXPECT_NEAR(y1, 0, 1e-6);
        // The line is 100 long and turns about its start, which is the base point. With a step of
        // 90 degrees, for example, its end would lie at (1000, 100).
        EXPECT_NEAR(x2, 1000 + 100 * std::cos(a), 1e-6);
        EXPECT_NEAR(y2, 100 * std::sin(a), 1e-6);
    }
    // Without this the checks inside the loop would pass on a drawing that holds no line.
    EXPECT_EQ(found, 1);
}

}  // namespace
