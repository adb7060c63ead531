/*
 * Drives element picking in a started program, from a press on the drawing control to the element
 * a command receives. SelectAtPoint collects what a window or point touches, and SelectCandidate
 * ranks it and either settles on one element or opens a choice among ties. While a choice is open,
 * presses go to it instead of the command: left steps on, right accepts, and the acceptance
 * returns to the command as a value event. PickCommand plays the editing command and records what
 * reaches it.
 */
#include "app/FrmDraw.h"
#include "app/mdlControlState.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "app/tests/StartedProgram.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>

using namespace mdlZshSelect;

namespace {

// A pick command as the editing commands are built: a press picks within a small window round
// the point, ties become a choice, and the accepted element is what the command works on.
struct PickCommand : clsCommand {
    // The results are static because the command manager creates the command object and the tests
    // read them after the command has ended.
    static inline int accepted = 0;
    static inline int best = 0;
    static inline short cycling = 0;
    static inline QStringList heard;
    static inline std::vector<int> selectedOnAcceptance;
    bool Execute(FrmDraw*) override
    {
        mdlManageCommand::SetGuidance(QStringLiteral("要素を選択してください"));
        // False keeps the command on the stack to wait for events; true from EventAction ends it.
        return false;
    }
    bool EventAction(FrmDraw*, short id, const QString& s, double, short button, double& x, double& y) override
    {
        // Moves are left out before the recording, so heard holds only presses and other events.
        if (id == EvtMove)
            return false;
        heard << s;
        if (id == EvtButtonDown && button == BtnLeft) {
            int count = 0;
            PwElements found;
            // A press at 100 searches from 98 to 102. The last -1 is the point mode, which takes
            // whatever the window touches. Finding nothing ends the command.
            if (!SelectAtPoint({x - 2, x + 2}, {y - 2, y + 2}, count, found, nullptr, 0, -1, 0, 0, -1))
                return true;
            // Passed by reference: -1 goes in so that ties can open a choice, and a lone candidate
            // brings back 0.
            cycling = -1;
            best = SelectCandidate(0, x, y, found.Count(), found.numbers(), cycling);
            return false;
        }
        if (id == EvtValue && s == CommandKeyword::CandidateOK) {
            accepted = AcceptedElement();
            // The selection is read here, while the command is still running, so that it is the
            // state an editing command would work on.
            selectedOnAcceptance = mdlGlobal::ActiveDocument()->SelectedElements().numbers();
            return true;
        }
        if (id == EvtEnd) {
            // The reset also cancels a choice that is still open.
            mdlControlState::ResetControlState();
            return true;
        }
        return false;
    }
};

struct Picking : StartedDrawing {
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // A failed assertion in the base returns from the base only, so this one has to stop by
        // itself before it uses a program that did not start.
        if (HasFatalFailure())
            return;
        PickCommand::heard.clear();
        PickCommand::selectedOnAcceptance.clear();
        PickCommand::accepted = PickCommand::best = 0;
        mdlManageCommand::RegisterCommand(29981, [] { return std::make_unique<PickCommand>(); });
    }
    void TearDown() override
    {
        // Commands end first, while the window and document they work on still exist.
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    // The press is sent as the control's own signal, so it takes the whole way through the window
    // and the command manager.
    void press(int button, double x, double y) { emit pw->OnButtonDown(button, x, y, 0); }
    std::vector<int> selected()
    {
        std::vector<int> v = doc->SelectedElements().numbers();
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(Picking, PickLeavesTheSelectionAndTheControlAsTheyWere)
{
    const QString g = QStringLiteral("100_VP0");
    const int a = doc->AddLine(1000, 1000, 1010, 1000);
    const int b = doc->AddLine(1010, 1000, 1010, 1010);
    doc->SetGroup(a, g);
    doc->SetGroup(b, g);
    doc->GroupRecordElement(g).SetUserAreaInt(0, 100);
    const int other = doc->AddLine(0, 0, 5, 5);
    // A selection and settings are planted before the pick, so that anything it fails to put back
    // shows up below.
    doc->AddSelect(other);
    doc->SelectMode(1);
    doc->CursorSize(7);
    doc->SelectAreaSize(9);
    doc->LineColor(5);
    doc->TextColor(4);
    pw->DrawLock(false);
    const PwDocument::CurAttr attr = doc->currentAttr();
    const QString before = doc->dump();

    int count = 0;
    PwElements found;
    // A window from right to left across one segment: widened to the whole pipe.
    ASSERT_TRUE(SelectAtPoint({1006, 1004}, {1005, 995}, count, found, pw, -1, -1));
    std::vector<int> got = found.numbers();
    std::sort(got.begin(), got.end());
    // Line b stands at x 1010, outside the window from 1004 to 1006, so it can only come from the
    // shared group.
    EXPECT_EQ(got, (std::vector<int>{a, b}));

    EXPECT_EQ(selected(), (std::vector<int>{other}));
    EXPECT_EQ(doc->SelectMode(), 1);
    EXPECT_EQ(doc->CursorSize(), 7);
    EXPECT_EQ(doc->SelectAreaSize(), 9);
    EXPECT_FALSE(pw->DrawLock());
    EXPECT_TRUE(doc->currentAttr() == attr);
    EXPECT_TRUE(doc->PassesMask(a)) << "no element mask is left behind";
    EXPECT_EQ(doc->dump(), before) << "the drawing, layers and settings are as they were";
}

TEST_F(Picking, WindowDirectionChoosesTheMode)
{
    // The window from 0 to 30 holds this line whole and cuts the next one, which runs on to x 50.
    const int inside = doc->AddLine(10, 10, 20, 10);
    const int crossing = doc->AddLine(15, 15, 50, 15);
    struct Row {
        double x1, y1, x2, y2;
        int reverse;
        short pointMode;
        std::vector<int> picked;
    } rows[] = {
        {0, 0, 30, 30, 0, 0, {inside}},             // left to right: wholly inside
        {30, 30, 0, 0, 0, 0, {inside, crossing}},   // right to left: touching
        {0, 0, 30, 30, 1, 0, {inside, crossing}},   // the setting swaps the two
        {30, 30, 0, 0, 1, 0, {inside}},
        {0, 0, 30, 30, 0, -1, {inside, crossing}},  // point mode for any window
        {15, 14.9, 15.1, 15.05, 0, 0, {crossing}},  // corners 0.2 apart pick as at a point
    };
    for (const Row& r : rows) {
        mdlSystemSettings::Values().SelModeLRReverse = r.reverse;
        int count = 0;
        PwElements found;
        ASSERT_TRUE(SelectAtPoint({r.x1, r.x2}, {r.y1, r.y2}, count, found, pw, 0, 0, 0, 0, r.pointMode));
        std::vector<int> got = found.numbers();
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, r.picked) << r.x1 << "," << r.y1 << " reverse " << r.reverse;
        EXPECT_EQ(count, int(r.picked.size()));
    }
    // The setting outlives the test, and the other tests count on the normal direction.
    mdlSystemSettings::Values().SelModeLRReverse = 0;
}

TEST_F(Picking, CandidateCycleThroughTheDrawingWindow)
{
    // Two lines within 0.1 of each other's distance tie; a circle as near is of another kind and
    // a farther line does not tie.
    const int first = doc->AddLine(0, 100.5, 200, 100.5);     // 0.5 from the click
    const int second = doc->AddLine(0, 99.45, 200, 99.45);    // 0.55
    // Its lowest point is at 110 - 9.5 = 100.5, as near to the click as the first line.
    const int circle = doc->AddCircle(100, 110, 9.5);         // 0.5
    const int far = doc->AddLine(0, 101.5, 200, 101.5);       // 1.5
    // Selected beforehand to show that the pick replaces an existing selection.
    const int kept = doc->AddLine(500, 500, 510, 510);
    doc->AddSelect(kept);

    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29981));
    // The window from 98 to 102 touches all four figures near the click, so it is the ranking that
    // leaves out the circle and the far line.
    press(BtnLeft, 100, 100);
    EXPECT_EQ(PickCommand::best, first);
    ASSERT_EQ(CandidateCount(), 2);
    EXPECT_EQ(Candidates(), (std::vector<Vi>{{first}, {second}}));
    EXPECT_EQ(CurrentCandidateIndex(), 0) << "the choice opens on the first candidate";
    EXPECT_EQ(mdlManageCommand::CurrentLevel()->Guidance, CandidateGuidance);
    EXPECT_EQ(selected(), (std::vector<int>{})) << "keep 0 cleared the selection";

    press(BtnLeft, 300, 300);  // anywhere: the press goes to the choice
    EXPECT_EQ(CurrentCandidateIndex(), 1);
    press(BtnLeft, 300, 300);
    EXPECT_EQ(CurrentCandidateIndex(), 0) << "back to the first after the last";
    // This steps to index 1 once more, so the right press accepts the second line and not the one
    // first ranked best.
    press(BtnLeft, 300, 300);
    EXPECT_EQ(PickCommand::heard, (QStringList{QStringLiteral("0")})) << "the command heard only its own press";

    press(BtnRight, 300, 300);
    EXPECT_EQ(PickCommand::heard.last(), QStringLiteral("候補選択OK"));
    EXPECT_EQ(PickCommand::accepted, second);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0) << "the command ended on the acceptance";
    EXPECT_EQ(CandidateCount(), 0);
    EXPECT_EQ(PickCommand::selectedOnAcceptance, (std::vector<int>{second}));
    (void)circle;
    (void)far;
}

TEST_F(Picking, RankingAndSettlingWithoutAChoice)
{
    const QString g = QStringLiteral("100_VP0");
    const int axis = doc->AddLine(0, 0, 100, 0);
    // With centre 100,10 and radius 10 the arc starts at 100,0, where the axis ends.
    const int bend = doc->AddArc2(100, 10, 10, 270, 360);
    const int label = doc->AddString(1, {50}, {5}, QStringLiteral("VP20"));
    for (int e : {axis, bend, label})
        doc->SetGroup(e, g);
    doc->GroupRecordElement(g).SetUserAreaInt(0, 100);
    const int text = doc->AddString(1, {300}, {300}, QStringLiteral("注記"));
    const int paint = doc->AddPaintPoly(3, {300, 301, 301}, {300, 300, 301}, 0xff);
    const int otherText = doc->AddString(1, {310}, {300}, QStringLiteral("別"));

    // One candidate: no choice, the element and its group are selected at once.
    short cycling = -1;
    EXPECT_EQ(SelectCandidate(0, 50, 1, 1, {axis}, cycling, pw), axis);
    EXPECT_EQ(cycling, 0);
    // The label belongs to the group as well but is not selected with it.
    EXPECT_EQ(selected(), (std::vector<int>{axis, bend}));

    // No distance for texts and paint: the lower kind wins, equal kinds tie.
    cycling = 0;
    // The paint is given first and still loses, so the order of the list does not decide between
    // kinds.
    EXPECT_EQ(SelectCandidate(0, 300, 300, 2, {paint, text}, cycling, pw), text);
    cycling = -1;
    EXPECT_EQ(SelectCandidate(0, 300, 300, 3, {text, paint, otherText}, cycling, pw), text);
    // The paint drops out and the two texts remain as a tie.
    ASSERT_EQ(CandidateCount(), 2);
    // Code 2 accepts the highlighted candidate, 1 steps to the next and -1 cancels the choice.
    EXPECT_TRUE(CycleCandidateHighlight(2));
    EXPECT_EQ(AcceptedElement(), text) << "a lone text is accepted itself";

    // A candidate that is a whole pipe: its first line or arc is the accepted element.
    const int rival = doc->AddLine(0, -1, 100, -1);
    cycling = -1;
    // The click at y -0.5 is 0.5 from both the axis and the rival, which makes them tie.
    SelectCandidate(0, 50, -0.5, 2, {axis, rival}, cycling, pw);
    ASSERT_EQ(CandidateCount(), 2);
    std::vector<Vi> c = Candidates();
    std::sort(c[0].begin(), c[0].end());
    EXPECT_EQ(c[0], (Vi{axis, bend})) << "the pipe's free label is not part of it";
    EXPECT_TRUE(CycleCandidateHighlight(2));
    EXPECT_EQ(AcceptedElement(), axis);
}

TEST_F(Picking, CancellingPutsTheGuidanceBack)
{
    const int a = doc->AddLine(0, 1, 10, 1);
    const int b = doc->AddLine(0, -1, 10, -1);
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29981));
    // Both lines are 1 away from the click, inside the window of 2 on each side.
    press(BtnLeft, 5, 0);
    ASSERT_EQ(CandidateCount(), 2);
    // The end of the command resets the control state, which cancels the choice.
    mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0);
    EXPECT_EQ(CandidateCount(), 0);
    EXPECT_FALSE(CycleCandidateHighlight(1)) << "nothing left to cycle";
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29981));
    press(BtnLeft, 5, 0);
    ASSERT_EQ(CandidateCount(), 2);
    // Cancelling directly returns false and leaves the command running, so its own guidance takes
    // the place of the candidate one.
    EXPECT_FALSE(CycleCandidateHighlight(-1));
    EXPECT_EQ(mdlManageCommand::CurrentLevel()->Guidance, QStringLiteral("要素を選択してください"));
    (void)a;
    (void)b;
}

TEST_F(Picking, HouseFiguresAndSystemLayerOutlines)
{
    // A house figure (tag on layer 32) is one candidate, whole.
    doc->SetCurrentTag(9);
    const int wall1 = doc->AddLine(0, 0, 100, 0);
    const int wall2 = doc->AddLine(100, 0, 100, 100);
    doc->SetCurrentTag(0);
    for (int e : {wall1, wall2})
        doc->ElementByNo(e).SetAttr(0, 0, 0, 32);
    const int rival = doc->AddLine(0, 1, 100, 1);
    short cycling = -1;
    SelectCandidate(0, 50, 0.5, 2, {wall1, rival}, cycling, pw);
    ASSERT_EQ(CandidateCount(), 2);
    std::vector<Vi> c = Candidates();
    std::sort(c[0].begin(), c[0].end());
    EXPECT_EQ(c[0], (Vi{wall1, wall2}));
    // The choice is closed before the second part begins.
    CycleCandidateHighlight(-1);

    // What the outlines on the system layer enclose.
    const int inside = doc->AddLine(210, 210, 220, 220);
    const int outside = doc->AddLine(400, 400, 410, 410);
    // The five points return to the first one and so close a square from 200 to 300.
    const int outline = doc->AddPoly(5, {200, 300, 300, 200, 200}, {200, 200, 300, 300, 200});
    PwElements coll;
    EXPECT_FALSE(SelectInsidePolyline(coll)) << "no outline on the system layer yet";
    doc->ElementByNo(outline).SetAttr(0, 0, 0, 27);
    doc->SelectMode(1);
    ASSERT_TRUE(SelectInsidePolyline(coll));
    const std::vector<int> got = coll.numbers();
    // Only membership is checked, so the test does not depend on whether the outline itself is in
    // the result.
    EXPECT_NE(std::find(got.begin(), got.end(), inside), got.end());
    EXPECT_EQ(std::find(got.begin(), got.end(), outside), got.end());
    EXPECT_FALSE(pw->DrawLock());
}

// With VORN_SCREENSHOT set, the program window with an open choice is saved there.
TEST_F(Picking, ScreenshotOfAnOpenChoice)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    // No event loop runs inside the test, so pending events are handled by hand to get the window
    // laid out and painted.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    // The tie of the cycle test, close up: two lines 0.05 apart in distance and a circle as near.
    pw->SetViewArea(70, 85, 130, 115);
    doc->LineColor(1);
    // The lines run from 40 to 160 and so cross the whole view, which spans 70 to 130.
    doc->AddLine(40, 100.5, 160, 100.5);
    doc->AddLine(40, 99.45, 160, 99.45);
    doc->AddCircle(100, 110, 9.5);
    const double cx = 100, cy = 100;
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(29981));
    press(BtnLeft, cx, cy);
    // The second press goes to the open choice, so the picture shows the second candidate
    // highlighted.
    press(BtnLeft, cx, cy);
    ASSERT_EQ(CandidateCount(), 2);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
