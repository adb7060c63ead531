/*
 * Checks how a pipe group is stretched or moved by MoveSpecialElm and which targets
 * CheckReshapeTarget accepts. The fixture lays one pipe by hand, as a line or an arc with end
 * points and texts, and writes its pipe record. MoveSpecialElm makes moved copies and reports them
 * in the work list as parallel old and new element numbers, which placeOf uses to find where an
 * element went. Refused and failed calls must leave the drawing as it was.
 */
#include "piping/mdlPipeReshape.h"
#include "special/tests/SpecialDrawing.h"

#include <gtest/gtest.h>

namespace {

using namespace mdlPipeReshape;

// A pipe group laid by hand: its axis, a point at each end and two texts.
struct ReshapeElements : SpecialDrawing {
    ReshapePass pass;
    ReshapeWorkList work;
    QString name = QStringLiteral("100_T");
    int axis = 0, p0 = 0, p1 = 0, label = 0, endLabel = 0;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        pass.Control = pw;
    }
    void TearDown() override
    {
        // The hook is global and its function refers to a local counter of the test that set it,
        // so it has to be cleared before the base class touches the drawing again.
        ControlFaultHook() = nullptr;
        SpecialDrawing::TearDown();
    }
    // The straight pipe runs from (0, 0) to (1000, 0). The arc has its centre at the origin and
    // radius 500, so it runs from (500, 0) to (0, 500). The elements get the group name before the
    // pipe record is written for that group.
    void layPipe(bool arc = false)
    {
        axis = arc ? doc->AddArc2(0, 0, 500, 0, 90) : doc->AddLine(0, 0, 1000, 0);
        p0 = doc->AddPoint(arc ? 500 : 0, 0);
        p1 = doc->AddPoint(arc ? 0 : 1000, arc ? 500 : 0);
        label = doc->AddString(1, {500}, {10}, QStringLiteral("VP20"));
        endLabel = doc->AddString(1, {1000}, {10}, QStringLiteral("端"));
        // The value 999 marks a text that belongs to the pipe's end instead of its middle.
        doc->ElementByNo(endLabel).SetUserAreaInt(0, 999);
        for (int no : {axis, p0, p1, label, endLabel})
            doc->SetGroup(no, name);
        mdlSelmPipe::PipeRecord r;
        r.AxisType = arc ? 4 : 2;
        r.StartX = arc ? 500 : 0, r.EndX = arc ? 0 : 1000, r.EndY = arc ? 500 : 0;
        ASSERT_TRUE(mdlSelmPipe::WritePipeGroup(name, 100, r, pw));
    }
    // Where the element's copy (or the element itself) now lies.
    std::pair<double, double> placeOf(int old)
    {
        // An element without an entry in the work list was not copied, so its own number is kept.
        int now = old;
        for (size_t i = 0; i < work.OldElements.size(); ++i)
            if (work.OldElements[i] == old)
                now = work.NewElements[i];
        const PwElement e = doc->ElementByNo(now);
        double x = 0, y = 0;
        QString t;
        if (e.Type() == mdlZsh::ElmPoint)
            e.GetPointData(x, y);
        else
            e.GetStringData(x, y, t);
        return {x, y};
    }
};

TEST_F(ReshapeElements, AStretchedEndCarriesItsMembersByTheirRule)
{
    layPipe();
    short mode = 1;
    // Mode 1 moves the second end; the two numbers are a direction of 0 degrees and a distance of
    // 200, which takes the end from 1000 to 1200 and the middle text from 500 to 600.
    ASSERT_TRUE(MoveSpecialElm(pass, name, 100, axis, mode, 0, 200, work));
    ASSERT_EQ(work.OldElements.size(), 4u) << "axis, the moving end's point and both texts";
    EXPECT_EQ(work.OldElements[0], axis);
    double x0, y0, x1, y1;
    ASSERT_TRUE(doc->ElementByNo(work.NewElements[0]).GetLineData(x0, y0, x1, y1));
    EXPECT_DOUBLE_EQ(x0, 0);
    EXPECT_DOUBLE_EQ(x1, 1200);
    EXPECT_EQ(placeOf(p0), std::make_pair(0.0, 0.0)) << "the point at the end that stays is left";
    EXPECT_EQ(placeOf(p1), std::make_pair(1200.0, 0.0));
    EXPECT_EQ(placeOf(label), std::make_pair(600.0, 10.0)) << "the pipe's text moves half way";
    EXPECT_EQ(placeOf(endLabel), std::make_pair(1200.0, 10.0)) << "a text marked 999 rides with the end";
    for (int no : work.NewElements)
        EXPECT_EQ(doc->ElementByNo(no).GetGroup(), name);
    EXPECT_EQ(pass.RefreshList, QStringList{name});
}

TEST_F(ReshapeElements, RefusedCallsCreateNothing)
{
    layPipe(true);
    // The highest element number shows whether a refused call created anything, even something it
    // deleted again.
    const int last = lastElement();
    struct Case {
        QString group;
        short code;
        int axisNo;
        short mode;
        const char* what;
    } cases[] = {
        {QString(), 100, -1, -1, "no group"},
        {QStringLiteral("100_T"), 100, 0, -1, "a pipe without its axis"},
        {QStringLiteral("100_T"), 100, -1, 0, "an arc asked to stretch"},
        {QStringLiteral("100_T"), 100, -1, 5, "an unknown mode"},
        {QStringLiteral("100_T"), 221, -1, -1, "221 is neither part nor riser here"},
        {QStringLiteral("100_NONE"), 100, -1, -1, "a group without elements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        short mode = c.mode;
        // An axis number of -1 in the table stands for the real axis, whose number is known only
        // after layPipe; 0 is passed on as a missing axis.
        EXPECT_FALSE(MoveSpecialElm(pass, c.group, c.code, c.axisNo < 0 ? axis : c.axisNo, mode, 0, 100, work));
        EXPECT_EQ(lastElement(), last);
        EXPECT_TRUE(work.NewElements.empty());
    }
    short mode = -1;
    EXPECT_TRUE(MoveSpecialElm(pass, name, 100, axis, mode, 90, 100, work)) << "an arc pipe moves whole";
    // A whole move copies the five elements, including the start point that a stretch of the far
    // end leaves alone.
    EXPECT_EQ(work.NewElements.size(), 5u);
}

TEST_F(ReshapeElements, AFailedRegroupingDeletesWhatTheCallMade)
{
    layPipe();
    int calls = 0;
    // The counter goes up for SetGroup calls alone, and the third one fails after two have gone
    // through. The call therefore has finished work to undo.
    ControlFaultHook() = [&](const char* call) { return QByteArray(call) == "SetGroup" && ++calls == 3; };
    const std::vector<int> before = members(name);
    short mode = 1;
    EXPECT_FALSE(MoveSpecialElm(pass, name, 100, axis, mode, 0, 200, work));
    EXPECT_TRUE(work.NewElements.empty());
    EXPECT_EQ(members(name), before);
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).ElmNo() > endLabel && all.Item(i).Type() != mdlZsh::ElmGroupRecord) {
            EXPECT_TRUE(doc->IsDeleted(all.Item(i).ElmNo())) << all.Item(i).ElmNo();
        }
}

TEST_F(ReshapeElements, TheDestinationCheck)
{
    ReshapeMember m;
    m.X[0] = 0, m.Y[0] = 0, m.X[1] = 1000, m.Y[1] = 0;
    struct Case {
        short picked;
        double x, y;
        bool accepted;
    } cases[] = {
        {1, 0.24, 0, false}, {1, 0.3, 0, true},    {1, -1, 0, false},   {1, 2000, 0, true},
        {1, 500, 800, true}, {0, 999.8, 0, false}, {0, 999.7, 0, true}, {0, 2500, 0, false},
    };
    for (const Case& c : cases) {
        m.PickedEnd = c.picked;
        // Starting from the opposite of the expected answer makes the test fail if the call leaves
        // the result untouched.
        bool done = false, accepted = !c.accepted;
        CheckReshapeTarget(m, c.x, c.y, done, accepted, pw);
        EXPECT_TRUE(done);
        EXPECT_EQ(accepted, c.accepted) << c.picked << " " << c.x << "," << c.y;
    }
}

}  // namespace
