/*
 * Tests undo and redo, copying and moving, cutting at a window, drawing order and holes in fills.
 * The fixture builds a four-element drawing and closes it with BeginCmd, so that what a test
 * changes forms a step of its own. Edits that replace elements give the results new numbers, which
 * the tests fetch with GetUpdatedElmNo. Exact restoration and refused edits are judged by
 * comparing whole dumps, geometry by coordinates worked out by hand.
 */
#include "plotweaver/PwDocument.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A small drawing with a group (record with its own user area), tags and element user areas.
class PwHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Group and tag are current settings taken by the elements added after them, so line and
        // arc get 管1 and tag 3, and both must be reset before the text. The group's record is an
        // element with a number too, so the setup uses up five numbers for four drawn elements.
        pw.SetCurrentGroup(QStringLiteral("管1"));
        pw.SetCurrentTag(3);
        line = pw.AddLine(0, 0, 10, 0);
        arc = pw.AddArc2(10, 10, 10, 270, 0);
        pw.SetCurrentGroup(QString());
        pw.SetCurrentTag(0);
        text = pw.AddString(1, {5}, {5}, QStringLiteral("φ150 ㈱"));
        leader = pw.AddString(2, {20, 30}, {0, 5}, QStringLiteral("注記\r二行"));
        pw.GroupRecordElement(QStringLiteral("管1")).SetUserAreaStr(2, QStringLiteral("記録"));
        pw.ElementByNo(line).SetUserAreaInt(1000, 1);
        pw.ElementByNo(text).SetUserAreaDouble(8, 2.5);
        // Without this the setup would share a step with the test's first edit, and a single Undo
        // would take away both.
        pw.BeginCmd();
    }
    PwDocument pw;
    int line = 0, arc = 0, text = 0, leader = 0;
};

TEST_F(PwHistoryTest, UndoAndRedoRestoreTheDrawingExactly)
{
    struct Case {
        const char* what;
        std::function<void(PwDocument&, int, int, int)> edit;
    };
    // The lambdas take the line, arc and text by number; decomposing needs the leader instead and
    // reads it from the fixture. Several calls in one case form one step, as no BeginCmd lies
    // between them, so a single Undo has to reverse them all.
    const Case cases[] = {
        {"delete", [](PwDocument& d, int l, int a, int t) { d.Delete(2, {l, t}); }},
        {"delete every member", [](PwDocument& d, int l, int a, int t) { d.Delete(2, {l, a}); }},
        {"move", [](PwDocument& d, int l, int a, int t) { d.EditMove(3, {l, a, t}, 0, 0, 90, 2, true, 5, 5); }},
        {"copy", [](PwDocument& d, int l, int a, int t) { d.EditCopy(2, {l, t}, 0, 0, 0, 1, false, 100, 0); }},
        {"window copy", [](PwDocument& d, int l, int a, int t) {
             d.EditAreaCopy(2, {l, a}, 2, -1, 15, 5, 0, 0, 0, 1, false, 0, 0);
         }},
        {"attributes", [](PwDocument& d, int l, int a, int t) {
             d.AttrChange(l, 4, -1, 2, 9);
             d.ElementByNo(a).SetAttr2(1, 2, 3, 0.5, 4);
         }},
        {"group and tag", [](PwDocument& d, int l, int a, int t) {
             d.SetGroup(l, QStringLiteral("管2"));
             d.SetGroup(a, QString());
             d.ElementByNo(t).SetTag(8);
         }},
        {"user areas", [](PwDocument& d, int l, int a, int t) {
             d.ElementByNo(l).SetUserAreaStr(1002, QStringLiteral("髙"));
             d.GroupRecordElement(QStringLiteral("管1")).ClearUserArea();
         }},
        {"adds and hide", [](PwDocument& d, int l, int a, int t) {
             d.AddCircle(0, 0, 3);
             d.ElementByNo(l).Visible(false);
             d.ElementByNo(t).ZOrderMove(2);
         }},
        {"decompose", [this](PwDocument& d, int l, int a, int t) { d.CompDecomp(leader); }},
    };
    for (const Case& c : cases) {
        // Dumped anew for each case, so a case is measured against the state it really starts
        // from.
        const QString before = pw.dump();
        c.edit(pw, line, arc, text);
        const QString after = pw.dump();
        // An edit that did nothing would pass all the comparisons below, so it is ruled out first.
        ASSERT_TRUE(after != before) << c.what;
        ASSERT_TRUE(pw.IsCanUndo()) << c.what;
        ASSERT_TRUE(pw.Undo()) << c.what;
        EXPECT_EQ(dumpDiff(pw.dump(), before), "") << c.what;
        ASSERT_TRUE(pw.IsCanRedo()) << c.what;
        ASSERT_TRUE(pw.Redo()) << c.what;
        EXPECT_EQ(dumpDiff(pw.dump(), after), "") << c.what;
        // The second Undo checks that a redone step can be undone again, and returns the drawing
        // to its start for the next case. ClearRedo then drops the step left waiting.
        ASSERT_TRUE(pw.Undo()) << c.what;
        EXPECT_EQ(dumpDiff(pw.dump(), before), "") << c.what;
        pw.ClearRedo();
    }
}

TEST_F(PwHistoryTest, StepsFollowBeginCmdAndANewChangeDropsRedo)
{
    const QString start = pw.dump();
    pw.AddPoint(1, 1);
    pw.AddPoint(2, 2);
    pw.BeginCmd();
    const QString mid = pw.dump();
    pw.Delete(1, {line});
    pw.BeginCmd();
    // The step opened by the last BeginCmd is still empty and does not count: this Undo takes back
    // the delete, and the next one both points together.
    ASSERT_TRUE(pw.Undo());
    EXPECT_EQ(dumpDiff(pw.dump(), mid), "");
    ASSERT_TRUE(pw.Undo());
    EXPECT_EQ(dumpDiff(pw.dump(), start), "");
    EXPECT_TRUE(pw.Redo());
    // Only the points were redone, so the delete is still waiting to be redone. Adding a point now
    // must discard it.
    pw.AddPoint(3, 3);
    EXPECT_FALSE(pw.IsCanRedo());
    // Numbers stay unused after an undo: the next element gets a fresh one.
    pw.BeginCmd();
    // The setup used numbers 1 to 5, the points above 6, 7 and 8, so this one is 9. Undoing it
    // does not free the number, and the next is 10.
    EXPECT_EQ(pw.AddPoint(4, 4), 9);
    pw.Undo();
    EXPECT_EQ(pw.AddPoint(4, 4), 10);
}

TEST_F(PwHistoryTest, UndoCountZeroEmptiesTheHistory)
{
    pw.AddPoint(1, 1);
    pw.UndoCount(0);
    pw.BeginCmd();
    // The steps dropped by the zero do not come back, neither with a new BeginCmd nor with another
    // count.
    pw.UndoCount(-1);
    EXPECT_FALSE(pw.IsCanUndo());
    EXPECT_FALSE(pw.Undo());
    pw.UndoCount(1);  // one step kept
    pw.AddPoint(1, 1);
    pw.BeginCmd();
    pw.AddPoint(2, 2);
    pw.BeginCmd();
    // Two steps were closed but one is kept, so the second point can be undone and the first
    // cannot.
    EXPECT_TRUE(pw.Undo());
    EXPECT_FALSE(pw.Undo());
}

TEST_F(PwHistoryTest, UndoDropsRestoredDeadElementsFromTheSelection)
{
    const int p = pw.AddPoint(1, 1);
    // The point is selected while alive; undoing its creation must also take it out of the
    // selection, or the selection would refer to an element no longer in the drawing.
    pw.AddSelect(p);
    pw.Undo();
    EXPECT_EQ(pw.SelectedElements().Count(), 0);
}

TEST_F(PwHistoryTest, CopiesKeepGroupTagAndUserAreaAndComeLastInListOrder)
{
    const int last = pw.lastElmNo();
    // The text is listed before the line although its number is higher, so the result shows that
    // copies are numbered in list order: last + 1 is the text, last + 2 the line.
    ASSERT_TRUE(pw.EditCopy(2, {text, line}, 0, 0, 0, 1, false, 0, 50));
    std::vector<int> nos, unused;
    // With a limit of 0 the call still returns how many there are, so a caller can ask for the
    // count before fetching the numbers.
    ASSERT_EQ(pw.GetUpdatedElmNo(0, unused, nos), 2);
    ASSERT_EQ(pw.GetUpdatedElmNo(2, unused, nos), 2);
    EXPECT_EQ(nos, std::vector<int>({last + 1, last + 2}));
    PwElement copy = pw.ElementByNo(nos[1]);
    EXPECT_EQ(copy.GetGroup(), QStringLiteral("管1"));
    EXPECT_EQ(copy.GetTag(), 3);
    EXPECT_EQ(copy.GetUserAreaInt(1000), 1);
    EXPECT_DOUBLE_EQ(pw.ElementByNo(nos[0]).GetUserAreaDouble(8), 2.5);
    double x1, y1, x2, y2;
    ASSERT_TRUE(copy.GetLineData(x1, y1, x2, y2));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({0, 50, 10, 50}));
    // The copy's user area is its own.
    copy.SetUserAreaInt(1000, 5);
    EXPECT_EQ(pw.ElementByNo(line).GetUserAreaInt(1000), 1);
    // Line, arc and the copied line make three; the group's record is not counted among its
    // members.
    EXPECT_EQ(pw.ElementsOfGroup(QStringLiteral("管1")).Count(), 3);
}

TEST_F(PwHistoryTest, MoveRenumbersAndKeepsTheGroupRecord)
{
    // This handle is taken before the move and used again after it, so it also shows that the
    // record element itself survives when both members are replaced.
    PwElement rec = pw.GroupRecordElement(QStringLiteral("管1"));
    const int recNo = rec.ElmNo();
    ASSERT_TRUE(pw.EditMove(2, {line, arc}, 0, 0, 0, 1, false, 1, 1));
    EXPECT_TRUE(pw.IsDeleted(line));
    EXPECT_TRUE(pw.IsDeleted(arc));
    std::vector<int> nos, unused;
    ASSERT_EQ(pw.GetUpdatedElmNo(10, unused, nos), 2);
    EXPECT_EQ(pw.GroupRecordElement(QStringLiteral("管1")).ElmNo(), recNo);
    EXPECT_EQ(rec.GetUserAreaStr(2), QStringLiteral("記録"));
    EXPECT_EQ(pw.ElementByNo(nos[0]).GetUserAreaInt(1000), 1);
}

TEST_F(PwHistoryTest, PlacementMirrorsTurnsAndScales)
{
    // Mirror across the horizontal through the base, then turn 90 and scale 2, base to paste.
    ASSERT_TRUE(pw.EditCopy(2, {line, arc}, 0, 0, 90, 2, true, 100, 0));
    std::vector<int> nos, unused;
    pw.GetUpdatedElmNo(2, unused, nos);
    double x1, y1, x2, y2;
    pw.ElementByNo(nos[0]).GetLineData(x1, y1, x2, y2);
    EXPECT_NEAR(x2, 100, 1e-9);
    EXPECT_NEAR(y2, 20, 1e-9);
    double cx, cy, r, s, e;
    pw.ElementByNo(nos[1]).GetArcData(cx, cy, r, s, e);
    // Centre (10, 10) mirrors to (10, -10), turns to (10, 10), doubles to (20, 20).
    EXPECT_NEAR(cx, 120, 1e-9);
    EXPECT_NEAR(cy, 20, 1e-9);
    EXPECT_NEAR(r, 20, 1e-9);
    // 270..0 mirrors to 0..90, then turns to 90..180.
    EXPECT_NEAR(s, 90, 1e-9);
    EXPECT_NEAR(e, 180, 1e-9);
}

TEST_F(PwHistoryTest, RefusedEditsChangeNothing)
{
    const QString before = pw.dump();
    // One valid number beside one that does not exist: the edit is refused as a whole, so the line
    // is not copied either.
    EXPECT_FALSE(pw.EditCopy(2, {line, 999}, 0, 0, 0, 1, false, 0, 0));
    // The count says three but the list holds two.
    EXPECT_FALSE(pw.EditMove(3, {line, arc}, 0, 0, 0, 1, false, 0, 0));
    EXPECT_FALSE(pw.EditCopy(1, {line}, 0, 0, 0, 0, false, 0, 0));  // zero scale
    EXPECT_FALSE(pw.EditCopy(1, {line}, 0, 0, NAN, 1, false, 0, 0));
    EXPECT_FALSE(pw.EditAreaCopy(1, {line}, 0, 0, 0, 5, 0, 0, 0, 1, false, 0, 0));  // no width
    // An attribute value of 300 is refused; like the unknown element below, this is reported by
    // returning 0.
    EXPECT_EQ(pw.AttrChange(line, 1, 1, 1, 300), 0);
    EXPECT_EQ(pw.AttrChange(777, 1, 1, 1, 1), 0);
    EXPECT_FALSE(pw.SetZOrder(line, line, 1));
    EXPECT_EQ(dumpDiff(pw.dump(), before), "");
}

TEST_F(PwHistoryTest, WindowCopyCutsAtTheBorder)
{
    // The line 0..10 and the quarter arc from (10, 0) up to (20, 10), window x 2..15, y -1..5.
    ASSERT_TRUE(pw.EditAreaCopy(3, {line, arc, text}, 2, -1, 15, 5, 0, 0, 0, 1, false, 0, 0));
    std::vector<int> nos, unused;
    const int n = pw.GetUpdatedElmNo(10, unused, nos);
    ASSERT_EQ(n, 2);  // the text reaches outside the window and is left out
    double x1, y1, x2, y2;
    ASSERT_TRUE(pw.ElementByNo(nos[0]).GetLineData(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 2, 1e-9);
    EXPECT_NEAR(x2, 10, 1e-9);
    double cx, cy, r, s, e;
    // The arc starts at 270, at (10, 0) inside the window. The right side x = 15 cuts it where 10
    // + 10 cos a = 15, so a = 300; y is about 1.34 there, still below the top at 5.
    ASSERT_TRUE(pw.ElementByNo(nos[1]).GetArcData(cx, cy, r, s, e));
    EXPECT_NEAR(s, 270, 1e-6);
    // The arc leaves the window at y = 5: 10 + 10 sin(a - 90°)... angle 300°.
    EXPECT_NEAR(e, 300, 1e-6);
}

TEST_F(PwHistoryTest, DrawingOrder)
{
    // Newer elements are in front (smaller values).
    EXPECT_LT(pw.ElementByNo(text).GetZOrder(), pw.ElementByNo(line).GetZOrder());
    // Moving only the named element each time, line, arc and text run from front to back: text,
    // arc, line at first; line, text, arc; text, arc, line; text, line, arc; and finally arc,
    // text, line.
    ASSERT_TRUE(pw.SetZOrder(line, text, 1));
    EXPECT_LT(pw.ElementByNo(line).GetZOrder(), pw.ElementByNo(text).GetZOrder());
    ASSERT_TRUE(pw.SetZOrder(line, arc, 0));
    EXPECT_GT(pw.ElementByNo(line).GetZOrder(), pw.ElementByNo(arc).GetZOrder());
    ASSERT_TRUE(pw.ElementByNo(arc).ZOrderMove(2));
    EXPECT_GT(pw.ElementByNo(arc).GetZOrder(), pw.ElementByNo(line).GetZOrder());
    EXPECT_TRUE(pw.ElementByNo(arc).SetDrawOrder(1));
    EXPECT_LT(pw.ElementByNo(arc).GetZOrder(), pw.ElementByNo(text).GetZOrder());
}

TEST(PwHoles, HolesGoInsideAndReplaceTheFill)
{
    PwDocument pw;
    const int h = pw.AddHatchPoly(0, 0, 4, {0, 100, 100, 0}, {0, 0, 100, 100});
    // Adding a hole does not alter the fill in place: it makes a new element and deletes the old
    // one, so a caller has to go on with the returned number.
    const int n = pw.EditHatchPoly(h, 4, {10, 20, 20, 10}, {10, 10, 20, 20});
    ASSERT_GT(n, h);
    EXPECT_TRUE(pw.IsDeleted(h));
    EXPECT_NEAR(pw.GetAreaSizeElm(1, {n}), 10000 - 100, 1e-9);
    // The first point lies in the hole and so counts as outside the fill; the second lies in the
    // solid part.
    EXPECT_FALSE(pw.PointInElm(15, 15, 0, n));
    EXPECT_TRUE(pw.PointInElm(50, 50, 0, n));
    // Partly outside, or over another hole: refused.
    EXPECT_EQ(pw.EditHatchPoly(n, 4, {90, 120, 120, 90}, {10, 10, 20, 20}), 0);
    EXPECT_EQ(pw.EditHatchPoly(n, 4, {15, 30, 30, 15}, {15, 15, 30, 30}), 0);
    EXPECT_EQ(pw.EditPaintPoly(n, 4, {50, 60, 60, 50}, {50, 50, 60, 60}), 0);  // not a paint
    const int c = pw.AddCircle(50, 50, 5);
    const int m = pw.EditHatchElm(n, 1, {c});
    ASSERT_GT(m, 0);
    // The square hole stays when the round one is added: 10000 - 100 - 78.54 = 9821.46. The
    // tolerance is wider here because of the round outline.
    EXPECT_NEAR(pw.GetAreaSizeElm(1, {m}), 10000 - 100 - M_PI * 25, 0.5);
}

} // namespace

namespace {

// Each kind cut at the window [0, 10] x [0, 10]: how many pieces, of which type, how long.
TEST(PwWindowCopy, EachKindIsCutAtTheBorder)
{
    struct Case {
        const char* what;
        std::function<int(PwDocument&)> add;
        std::vector<int> types;
        double sweepOrLength;  // total sweep (arcs) or length (lines) of the pieces, -1 unchecked
    };
    // Worked examples: the circle about the corner keeps a quarter, 90 degrees. The first polyline
    // runs 5 from (0, 5) to (5, 5) and 5 up to the top, 10 in all; its last leg passes outside the
    // corner. The second also keeps 10, then comes back from (8, 10) to (8, 5), and that single
    // segment becomes a line, type 2. The circle of radius 50 leaves nothing, because its outline
    // passes wholly outside the window.
    const Case cases[] = {
        {"circle round the corner", [](PwDocument& d) { return d.AddCircle(0, 0, 5); }, {4}, 90},
        {"circle across the left side", [](PwDocument& d) { return d.AddCircle(0, 5, 3); }, {4}, 180},
        {"circle inside", [](PwDocument& d) { return d.AddCircle(5, 5, 2); }, {3}, -1},
        {"circle round the window", [](PwDocument& d) { return d.AddCircle(5, 5, 50); }, {}, -1},
        {"polyline in, round a corner and out", [](PwDocument& d) {
             return d.AddPoly(4, {-5, 5, 5, 15}, {5, 5, 20, 5});
         }, {5}, 10},
        {"polyline leaving and coming back", [](PwDocument& d) {
             return d.AddPoly(5, {-5, 5, 5, 8, 8}, {5, 5, 15, 15, 5});
         }, {5, 2}, 15},
        {"ellipse across the bottom", [](PwDocument& d) { return d.AddEllips(5, 0, 9, 0, 5, 2); }, {7}, -1},
        {"point inside", [](PwDocument& d) { return d.AddPoint(3, 3); }, {1}, -1},
        {"point outside", [](PwDocument& d) { return d.AddPoint(-3, 3); }, {}, -1},
        {"text inside", [](PwDocument& d) { return d.AddString(1, {1}, {1}, QStringLiteral("文字")); }, {11}, -1},
        {"text across", [](PwDocument& d) { return d.AddString(1, {8}, {1}, QStringLiteral("文字")); }, {}, -1},
    };
    for (const Case& c : cases) {
        PwDocument pw;
        const int n = c.add(pw);
        ASSERT_GT(n, 0) << c.what;
        // Base and paste point are equal, with no turn and scale 1, so the pieces stay where they
        // were cut and can be compared with the window directly.
        ASSERT_TRUE(pw.EditAreaCopy(1, {n}, 0, 0, 10, 10, 0, 0, 0, 1, false, 0, 0)) << c.what;
        std::vector<int> nos, unused;
        pw.GetUpdatedElmNo(100, unused, nos);
        std::vector<int> types;
        double total = 0;
        // Each getter returns false for kinds it does not handle, so a piece adds to the total
        // only through those that apply.
        for (int m : nos) {
            PwElement e = pw.ElementByNo(m);
            types.push_back(e.Type());
            double cx, cy, r, s, en, x1, y1, x2, y2;
            if (e.GetArcData(cx, cy, r, s, en))
                total += std::fmod(en - s + 360.0, 360.0);
            if (e.GetLineData(x1, y1, x2, y2))
                total += std::hypot(x2 - x1, y2 - y1);
            int k;
            std::vector<double> xs, ys;
            if (e.GetPolyData(k, 100, xs, ys))
                for (int i = 0; i + 1 < k; ++i)
                    total += std::hypot(xs[size_t(i + 1)] - xs[size_t(i)], ys[size_t(i + 1)] - ys[size_t(i)]);
            double ax1, ay1, ax2, ay2;
            ASSERT_TRUE(e.GetArea(ax1, ay1, ax2, ay2));
            // Applies to every piece, including kinds whose length is not checked; the small
            // margin allows for rounding at the cut points.
            EXPECT_TRUE(ax1 >= -1e-6 && ay1 >= -1e-6 && ax2 <= 10 + 1e-6 && ay2 <= 10 + 1e-6) << c.what;
        }
        // Compares number, kind and order of the pieces at once; an empty list means that nothing
        // may be copied.
        EXPECT_EQ(types, c.types) << c.what;
        if (c.sweepOrLength >= 0) {
            EXPECT_NEAR(total, c.sweepOrLength, 1e-6) << c.what;
        }
    }
}

} // namespace
