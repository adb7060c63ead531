/*
 * Checks selection and plane geometry of PwDocument on small drawings whose answers can be worked
 * out by hand. The selection tests share a fixture of five elements, numbered in the order they
 * are added, select by window, pick, polygon or crossing, and read the result back as a sorted
 * list of numbers. Mode, mask and pick size live in the document and stay set between calls, so
 * the order of the calls within a test matters. The geometry tests build their own documents and
 * check results, return codes and refused input.
 */
#include "plotweaver/PwDocument.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Sorts the numbers, so callers compare which elements are selected and not in what order. Tests
// of the order read SelectedElements themselves.
std::vector<int> selected(PwDocument& pw)
{
    std::vector<int> v;
    PwElements s = pw.SelectedElements();
    for (int i = 0; i < s.Count(); ++i)
        v.push_back(s.Item(i).ElmNo());
    std::sort(v.begin(), v.end());
    return v;
}

// Line 1 inside the window, line 2 crossing its border, circle 3 outside, point 4 inside on
// layer 2, arc 5 inside on layer 3 in colour 4.
class PwSelectTest : public ::testing::Test {
protected:
    // The expected lists in the tests name these elements by number, so a new one belongs at the
    // end.
    void SetUp() override
    {
        pw.AddLine(1, 1, 4, 4);
        pw.AddLine(5, 5, 15, 5);
        pw.AddCircle(30, 30, 2);
        pw.SetLayerNoInfo(2, QStringLiteral("点"), true, true, true);
        pw.AddPoint(2, 8);
        pw.SetLayerNoInfo(3, QStringLiteral("弧"), true, true, true);
        pw.LineColor(4);
        pw.AddArc2(5, 5, 2, 0, 90);
        pw.LineColor(0);
        // Goes back to layer 0 after colour 0, so elements that a test adds later don't land on
        // the arc's layer.
        pw.SetLayerNoInfo(0, QString(), true, true, true);
    }
    PwDocument pw;
};

TEST_F(PwSelectTest, WindowByModeAndMask)
{
    // Each mask entry pairs a mask type with its allowed values: 1 is the element type, 2 the
    // layer, 3 the colour, 5 the width. Values in one list are alternatives, while different mask
    // types must all agree: types {2, 4} let lines and arcs through, 1, 2 and 5, and layer {3}
    // then leaves the arc 5.
    struct Case {
        const char* what;
        int mode;
        std::vector<std::pair<int, std::vector<int>>> mask;
        std::vector<int> expect;
    };
    const Case cases[] = {
        {"crossing counts", 0, {}, {1, 2, 4, 5}},
        {"wholly inside only", 1, {}, {1, 4, 5}},
        {"types", 0, {{1, {2}}}, {1, 2}},
        {"types and layers", 0, {{1, {2, 4}}, {2, {3}}}, {5}},
        {"colour", 0, {{3, {4}}}, {5}},
        {"empty list lets nothing through", 0, {{2, {}}}, {}},
        {"widths", 1, {{5, {0}}}, {1, 4, 5}},
    };
    for (const Case& c : cases) {
        pw.SelectMode(c.mode);
        // Masks add up from call to call, so each case has to start from none.
        pw.ClearElementMask();
        for (const auto& [type, list] : c.mask)
            ASSERT_TRUE(pw.SetElementMask(type, int(list.size()), list));
        const int n = pw.MaskedSelect(false, 0, 0, 10, 10);
        EXPECT_EQ(selected(pw), c.expect) << c.what;
        EXPECT_EQ(n, int(c.expect.size())) << c.what;
    }
    // Select ignores the mask.
    pw.SetElementMask(1, 1, {3});
    pw.SelectMode(0);
    // The mask set just before lets only circles through and the circle is outside the window, so
    // a masked selection would give 0 here.
    EXPECT_EQ(pw.Select(false, 10, 10, 0, 0), 4);  // corners in either order
}

TEST_F(PwSelectTest, HiddenAndUnselectableAreLeftOut)
{
    pw.ElementByNo(1).Visible(false);
    pw.SetLayerNoInfo(2, QStringLiteral("点"), false, true, false);
    pw.Select(false, 0, 0, 10, 10);
    EXPECT_EQ(selected(pw), std::vector<int>({2, 5}));
    // AddSelect takes hidden elements too; Append keeps what was there.
    EXPECT_TRUE(pw.AddSelect(1));
    // The circle's outline passes x = 28 at its left, so this small window crosses it and adds 3
    // to the 1, 2 and 5 already selected.
    pw.Select(true, 27, 29, 29, 31);  // across the circle's outline
    EXPECT_EQ(selected(pw), std::vector<int>({1, 2, 3, 5}));
    EXPECT_FALSE(pw.AddSelect(42));
    EXPECT_TRUE(pw.RemoveSelect(2));
    EXPECT_FALSE(pw.ElementByNo(2).Selected());
    EXPECT_TRUE(pw.ElementByNo(5).IsSelected());
    // Taken out and added again: last in selection order.
    pw.RemoveSelect(1);
    pw.AddSelect(1);
    PwElements s = pw.SelectedElements();
    ASSERT_EQ(s.Count(), 3);
    // Items count from 0. With 2 removed, the order is now 5, 3, 1.
    EXPECT_EQ(s.Item(2).ElmNo(), 1);
}

TEST_F(PwSelectTest, PointPickTakesWhatTouchesThePickBoxNearestFirst)
{
    pw.SelectAreaSize(4);
    pw.CursorSize(0);
    // The pick size is given in pixels, and this factor turns it into drawing units: 4 * 0.5 = 2.
    // Giving Select the same corner twice makes it a point pick.
    pw.UnitsPerPixel(0.5);  // pick box 2 units across: 1 each side
    EXPECT_EQ(pw.Select(false, 2.6, 2, 2.6, 2), 1);  // 0.42 from line 1
    EXPECT_EQ(selected(pw), std::vector<int>({1}));
    // The point is at (2, 8), so it is 1.2 away in x, more than the 1 the box reaches, though only
    // 0.8 in y.
    EXPECT_EQ(pw.Select(false, 3.2, 8.8, 3.2, 8.8), 0);  // the point lies just outside the box
    EXPECT_EQ(pw.Select(false, 2.5, 8.5, 2.5, 8.5), 1);
    EXPECT_EQ(selected(pw), std::vector<int>({4}));
    EXPECT_EQ(pw.Select(false, 20, 20, 20, 20), 0);
    // A pick that hits nothing still clears the earlier selection, as it doesn't append.
    EXPECT_TRUE(selected(pw).empty());
    // A temporary point at a line's end is taken with the line: callers test it so.
    const int end = pw.AddPoint(15, 5);
    EXPECT_EQ(pw.Select(false, 14.8, 5, 14.8, 5), 2);
    // The line passes through the pick position, distance 0, while its end and the point there are
    // 0.2 away.
    EXPECT_EQ(pw.SelectedElements().Item(0).ElmNo(), 2);  // the line is nearer
    EXPECT_TRUE(pw.ElementByNo(end).Selected());
    pw.SelectMode(1);  // wholly inside the pick box: only the point
    EXPECT_EQ(pw.Select(false, 14.8, 5, 14.8, 5), 1);
    EXPECT_TRUE(pw.ElementByNo(end).Selected());
    // The mode stays set until it is changed, and a circle can't lie wholly inside so small a box.
    pw.SelectMode(0);
    // On the circle's outline, not inside it.
    EXPECT_EQ(pw.Select(false, 32.5, 30, 32.5, 30), 1);
    // The centre is 2 from the outline, beyond the box's reach of 1.
    EXPECT_EQ(pw.Select(false, 30, 30, 30, 30), 0);
    EXPECT_EQ(pw.Select(false, NAN, 0, NAN, 0), 0);
}

TEST_F(PwSelectTest, PolygonAndCrossedSelection)
{
    // A triangle around line 1 and the point; line 2 and the arc lie beyond its long side.
    EXPECT_EQ(pw.PolySelect(false, 3, {0, 8, 0}, {0, 0, 12}), 2);
    EXPECT_EQ(selected(pw), std::vector<int>({1, 4}));
    // A triangle that line 1 crosses.
    EXPECT_EQ(pw.PolySelect(false, 3, {3, 9, 3}, {0, 0, 3.5}), 1);
    pw.SelectMode(1);
    EXPECT_EQ(pw.PolySelect(false, 3, {3, 9, 3}, {0, 0, 3.5}), 0);
    EXPECT_EQ(pw.PolySelect(false, 3, {0, 8, 0}, {0, 0, 12}), 2);
    // Two corners enclose nothing, and in the next call the count 5 exceeds the three corners
    // given; both select nothing.
    EXPECT_EQ(pw.PolySelect(false, 2, {0, 6}, {0, 0}), 0);
    EXPECT_EQ(pw.PolySelect(false, 5, {0, 6, 0}, {0, 0, 10}), 0);
    // Elements meeting line 2: the arc starts on it.
    EXPECT_EQ(pw.CrossedSelect(false, 2), 1);
    EXPECT_EQ(selected(pw), std::vector<int>({5}));
    pw.SetElementMask(1, 1, {2});
    // The crossing selection obeys the mask, which now admits lines only and so drops the arc.
    EXPECT_EQ(pw.CrossedSelect(false, 2), 0);
}

TEST_F(PwSelectTest, MaskedCollections)
{
    pw.SetElementMask(2, 2, {2, 3});
    // Layers 2 and 3 hold one element each, and the three ways of asking must agree on those two.
    EXPECT_EQ(pw.MaskedElements().Count(), 2);
    EXPECT_EQ(pw.AllElements().MaskedItems().Count(), 2);
    EXPECT_EQ(pw.AllElements().Masked().Count(), 2);
    EXPECT_EQ(pw.ElementsOfLayer(0).Count(), 3);
    EXPECT_EQ(pw.AllElements().OfLayer(3).Count(), 1);
    // An unknown mask type is refused, and so is a count larger than the list.
    EXPECT_FALSE(pw.SetElementMask(6, 0, {}));
    EXPECT_FALSE(pw.SetElementMask(1, 3, {1}));
}

// The pick must find elements through the index however many there are, and find the same
// things a full scan would.
TEST(PwSelectIndex, WindowMatchesAFullScan)
{
    PwDocument pw;
    for (int i = 0; i < 2000; ++i) {
        // Both factors share no divisor with 1000, so the positions spread over the whole square
        // and repeat only after 1000 elements. The lines include some of zero length: i = 71 gives
        // 71 % 11 = 5 and 71 % 13 = 6.
        const double x = (i * 37) % 1000, y = (i * 91) % 1000;
        if (i % 3 == 0)
            pw.AddCircle(x, y, 3 + i % 7);
        else
            pw.AddLine(x, y, x + (i % 11) - 5, y + (i % 13) - 6);
    }
    pw.Select(false, 200, 300, 420, 480);
    std::vector<int> got = selected(pw);
    std::vector<int> want;
    pw::Box r;
    r.add(200, 300);
    r.add(420, 480);
    // Element numbers start at 1, and walking them upwards leaves the list sorted as selected()
    // returns it.
    for (int n = 1; n <= pw.lastElmNo(); ++n)
        if (pw::geo::touchesRect(*pw.elm(n), r))
            want.push_back(n);
    EXPECT_EQ(got, want);
    // Keeps the comparison from passing on two empty or nearly empty lists.
    EXPECT_GT(got.size(), 50u);
}

TEST(PwGeometry, AnglesDistancesAndFeet)
{
    PwDocument pw;
    EXPECT_DOUBLE_EQ(pw.Get2PDist(0, 0, 3, 4), 5);
    // Directions run from 0 up to 360 degrees and a zero vector gives 0. The angle between two
    // vectors is signed instead, positive counter-clockwise, with 180 for opposite ones.
    EXPECT_DOUBLE_EQ(pw.GetVectAngle(0, -1), 270);
    EXPECT_DOUBLE_EQ(pw.GetVectAngle(0, 0), 0);
    EXPECT_DOUBLE_EQ(pw.Get2VectAngle(1, 0, 0, 1), 90);
    EXPECT_DOUBLE_EQ(pw.Get2VectAngle(0, 1, 1, 0), -90);
    EXPECT_DOUBLE_EQ(pw.Get2VectAngle(1, 0, -1, 0), 180);
    double x, y;
    pw.GetAngPos(1, 1, 90, 2, x, y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    // The result is 0 when the foot lies on the segment, 1 when it lies on its extension, and -1
    // when there is none, as for a segment of zero length. The foot is delivered for 0 and 1
    // alike.
    EXPECT_EQ(pw.GetOnPoint(0, 0, 10, 0, 10, 5, x, y), 0);  // the end counts as within
    EXPECT_EQ(pw.GetOnPoint(0, 0, 10, 0, 12, 5, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_EQ(pw.GetOnPoint(0, 0, 0, 0, 1, 1, x, y), -1);
    const int arc = pw.AddArc2(0, 0, 10, 0, 90);
    EXPECT_EQ(pw.GetOnPointElm(arc, 10, 10, x, y), 0);
    EXPECT_NEAR(x, 10 / std::sqrt(2.0), 1e-12);
    // The direction to (10, -10) is 315 degrees, on the arc's full circle but outside its 0 to 90.
    EXPECT_EQ(pw.GetOnPointElm(arc, 10, -10, x, y), 1);
    EXPECT_EQ(pw.GetOnPointElm(99, 0, 0, x, y), -1);
    const int poly = pw.AddPoly(3, {0, 10, 10}, {0, 0, 10});
    EXPECT_EQ(pw.GetOnPointElm(poly, 5, 1, x, y), 0);
    EXPECT_NEAR(y, 0, 1e-12);
    // The foot falls on the second leg, x = 10, carried on past its end at y = 10 to y = 14.
    EXPECT_EQ(pw.GetOnPointElm(poly, 9, 14, x, y), 1);  // beyond the last end
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 14, 1e-12);
}

// The kind fixes the layout of the numbers: 2 is a line by two points, 3 a circle by centre and
// radius, 4 an arc with start and end angle added, 6 an ellipse by centre, half axes and turn, 7
// the same with two angles. onBoth lists points lying on both shapes, onExt those met only when a
// shape is extended.
struct ShapeCase {
    const char* what;
    int k1;
    std::vector<double> d1;
    int k2;
    std::vector<double> d2;
    std::vector<std::pair<double, double>> onBoth, onExt;
};

// Compares without regard to order: the counts must agree and each wanted point must be among the
// results. The ASSERT leaves only this helper, so the caller goes on with its next case.
void expectPoints(const std::vector<std::pair<double, double>>& want, int n, const std::vector<double>& xs,
                  const std::vector<double>& ys, const char* what)
{
    ASSERT_EQ(n, int(want.size())) << what;
    for (const auto& [wx, wy] : want) {
        bool found = false;
        for (int i = 0; i < n; ++i)
            found |= std::hypot(xs[size_t(i)] - wx, ys[size_t(i)] - wy) < 1e-6;
        EXPECT_TRUE(found) << what << " missing " << wx << "," << wy;
    }
}

TEST(PwGeometry, IntersectionsOfEachKindPair)
{
    const double h = std::sqrt(3.0) * 5;  // circle radius 10 at x = 5
    // A few of them worked: (5, h) is at 60 degrees on the first arc and at 120 on the second, so
    // on both; (5, -h) is at 300 on the first, outside 0 to 180, so only on the extension. For the
    // two ellipses x = y gives x²/100 + x²/25 = 1, so x² = 20 and x = 4.472. A tangent point is
    // expected once, not twice.
    const ShapeCase cases[] = {
        {"line line crossing", 2, {0, 0, 10, 10}, 2, {0, 10, 10, 0}, {{5, 5}}, {}},
        {"line line on extension", 2, {0, 0, 1, 1}, 2, {0, 10, 10, 0}, {}, {{5, 5}}},
        {"parallel lines", 2, {0, 0, 10, 0}, 2, {0, 1, 10, 1}, {}, {}},
        {"line circle", 2, {5, -20, 5, 20}, 3, {0, 0, 10}, {{5, h}, {5, -h}}, {}},
        {"line circle tangent", 2, {-5, 10, 5, 10}, 3, {0, 0, 10}, {{0, 10}}, {}},
        {"short line circle", 2, {5, 0, 5, 1}, 3, {0, 0, 10}, {}, {{5, h}, {5, -h}}},
        {"line arc", 2, {5, -20, 5, 20}, 4, {0, 0, 10, 0, 90}, {{5, h}}, {{5, -h}}},
        {"circle circle", 3, {0, 0, 10}, 3, {10, 0, 10}, {{5, h}, {5, -h}}, {}},
        {"apart circles", 3, {0, 0, 1}, 3, {10, 0, 1}, {}, {}},
        {"arc arc", 4, {0, 0, 10, 0, 180}, 4, {10, 0, 10, 90, 270}, {{5, h}}, {{5, -h}}},
        {"line ellipse", 2, {-20, 0, 20, 0}, 6, {0, 0, 10, 5, 0}, {{10, 0}, {-10, 0}}, {}},
        {"turned ellipse", 2, {-20, 0, 20, 0}, 6, {0, 0, 10, 5, 90}, {{5, 0}, {-5, 0}}, {}},
        {"line elliptic arc", 2, {-20, 0, 20, 0}, 7, {0, 0, 10, 5, 0, 270, 90}, {{10, 0}}, {{-10, 0}}},
        {"circle ellipse", 3, {0, 0, 5}, 6, {0, 0, 10, 5, 0}, {{0, 5}, {0, -5}}, {}},
        {"ellipse ellipse", 6, {0, 0, 10, 5, 0}, 6, {0, 0, 10, 5, 90}, {{4.472135955, 4.472135955}, {-4.472135955, 4.472135955}, {4.472135955, -4.472135955}, {-4.472135955, -4.472135955}}, {}},
    };
    PwDocument pw;
    for (const ShapeCase& c : cases) {
        // Starts at -1 so that a count the call failed to set can't pass for zero points.
        int n1 = -1, n2 = -1;
        std::vector<double> x1, y1, x2, y2;
        ASSERT_TRUE(pw.GetIntersectPoint2(c.k1, c.d1, c.k2, c.d2, n1, 100, x1, y1, n2, 100, x2, y2)) << c.what;
        expectPoints(c.onBoth, n1, x1, y1, c.what);
        expectPoints(c.onExt, n2, x2, y2, c.what);
    }
    int n1, n2;
    std::vector<double> x1, y1, x2, y2;
    // Kind 5 is refused here, and in the next call a line with three numbers instead of four; both
    // return false rather than an empty result.
    EXPECT_FALSE(pw.GetIntersectPoint2(5, {0, 0}, 2, {0, 0, 1, 1}, n1, 10, x1, y1, n2, 10, x2, y2));
    EXPECT_FALSE(pw.GetIntersectPoint2(2, {0, 0, 1}, 2, {0, 0, 1, 1}, n1, 10, x1, y1, n2, 10, x2, y2));
}

TEST(PwGeometry, IntersectionsOnElements)
{
    PwDocument pw;
    const int poly = pw.AddPoly(3, {0, 10, 10}, {0, 0, 10});
    const int line = pw.AddLine(5, -5, 5, 5);
    const int far = pw.AddLine(5, 20, 15, 20);
    const int text = pw.AddString(1, {4}, {-1}, QStringLiteral("AB"));
    const int spline = pw.AddSpline(3, {0, 5, 10}, {-5, 5, -5});
    int n1, n2;
    std::vector<double> x1, y1, x2, y2;
    // The numbers after n1 and n2 are the room offered for points.
    ASSERT_TRUE(pw.GetIntersectPoint(poly, line, n1, 1, x1, y1, n2, 1, x2, y2));
    EXPECT_EQ(n1, 1);
    EXPECT_NEAR(x1[0], 5, 1e-9);
    // Room smaller than the count: the count is still told.
    ASSERT_TRUE(pw.GetIntersectPoint(poly, far, n1, 0, x1, y1, n2, 0, x2, y2));
    // The line at y = 20 doesn't meet the polyline itself, only the extension of its last leg at
    // (10, 20). That one point is counted though there is room for none.
    EXPECT_EQ(n1, 0);
    EXPECT_EQ(n2, 1);  // the polyline's last piece extended up to y = 20
    ASSERT_TRUE(pw.GetIntersectPoint(text, line, n1, 10, x1, y1, n2, 10, x2, y2));
    EXPECT_EQ(n1, 2);  // the line crosses the text's box
    ASSERT_TRUE(pw.GetIntersectPoint(spline, poly, n1, 10, x1, y1, n2, 10, x2, y2));
    // The curve climbs from y = -5 to 5 and falls back, crossing the first leg on the way up and
    // on the way down.
    EXPECT_EQ(n1, 2);
    EXPECT_FALSE(pw.GetIntersectPoint(poly, 999, n1, 1, x1, y1, n2, 1, x2, y2));
}

TEST(PwGeometry, TangentArcs)
{
    PwDocument pw;
    const int h = pw.AddLine(0, 0, 10, 0);
    const int v = pw.AddLine(0, 0, 0, 10);
    int n;
    std::vector<double> cx, cy, s, e;
    // Two crossing lines: four arcs of the radius, one in each corner.
    ASSERT_TRUE(pw.GetTangentArc(true, h, v, 2, 4, n, cx, cy, s, e));
    // The centres are 2 from both axes, at (2, 2), (-2, 2), (-2, -2) and (2, -2).
    ASSERT_EQ(n, 4);
    bool corner = false;
    for (int i = 0; i < 4; ++i)
        if (std::fabs(cx[size_t(i)] - 2) < 1e-9 && std::fabs(cy[size_t(i)] - 2) < 1e-9) {
            corner = true;
            // Seen from (2, 2) the arc touches the y axis at (0, 2), which is 180 degrees, and the
            // x axis at (2, 0), which is 270.
            EXPECT_NEAR(s[size_t(i)], 180, 1e-9);
            EXPECT_NEAR(e[size_t(i)], 270, 1e-9);
        }
    EXPECT_TRUE(corner);
    // Only on the elements: the corner between the two segments.
    ASSERT_TRUE(pw.GetTangentArc(false, h, v, 2, 4, n, cx, cy, s, e));
    // The other three arcs touch at a negative x or y, where the segments don't reach.
    EXPECT_EQ(n, 1);
    const int c = pw.AddCircle(20, 5, 5);
    ASSERT_TRUE(pw.GetTangentArc(true, h, c, 2, 20, n, cx, cy, s, e));
    EXPECT_GT(n, 0);
    // n may exceed the room of 20 asked for, so the loop stops at what the lists can hold.
    for (int i = 0; i < std::min(n, 20); ++i) {
        EXPECT_NEAR(std::fabs(cy[size_t(i)]), 2, 1e-9);  // tangent to the line
        const double d = std::hypot(cx[size_t(i)] - 20, cy[size_t(i)] - 5);
        // A radius of 2 touches the circle of radius 5 from outside at centre distance 5 + 2 = 7,
        // or from inside at 5 - 2 = 3.
        EXPECT_TRUE(std::fabs(d - 7) < 1e-9 || std::fabs(d - 3) < 1e-9);
    }
    EXPECT_FALSE(pw.GetTangentArc(true, h, v, 0, 4, n, cx, cy, s, e));
    EXPECT_FALSE(pw.GetTangentArc(true, h, 77, 1, 4, n, cx, cy, s, e));
}

TEST(PwGeometry, AreasCentroidsAndInside)
{
    PwDocument pw;
    EXPECT_DOUBLE_EQ(pw.GetAreaSizePoly(4, {0, 10, 10, 0}, {0, 0, 5, 5}), 50);
    EXPECT_DOUBLE_EQ(pw.GetAreaSizePoly(4, {0, 0, 10, 10}, {0, 5, 5, 0}), 50);  // clockwise too
    // A count beyond the given corners gives area 0.
    EXPECT_EQ(pw.GetAreaSizePoly(5, {0, 10}, {0, 0}), 0);
    const int c = pw.AddCircle(0, 0, 2);
    EXPECT_NEAR(pw.GetAreaSizeElm(1, {c}), 4 * M_PI, 1e-12);
    // A chain of lines given in any direction closes into one loop.
    const int a = pw.AddLine(0, 0, 10, 0);
    const int b = pw.AddLine(10, 10, 10, 0);
    const int d = pw.AddLine(10, 10, 0, 10);
    const int e = pw.AddLine(0, 0, 0, 10);
    // The four sides of a 10 by 10 square come out of order and partly reversed, so they must be
    // joined by their ends.
    EXPECT_NEAR(pw.GetAreaSizeElm(4, {a, d, b, e}), 100, 1e-9);
    const int p = pw.AddPoly(5, {0, 4, 4, 0, 0}, {0, 0, 2, 2, 0});
    double x, y;
    ASSERT_TRUE(pw.GetGravPointElm(p, x, y));
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    // An open line has no area; its midpoint is the answer.
    ASSERT_TRUE(pw.GetGravPointElm(a, x, y));
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_FALSE(pw.GetGravPointElm(500, x, y));
    EXPECT_TRUE(pw.PointInElm(1, 1, 1, c));
    // The point (2, 0) lies on the outline: the third argument decides whether that counts as
    // inside, 1 for yes and 0 for no.
    EXPECT_TRUE(pw.PointInElm(2, 0, 1, c));
    EXPECT_FALSE(pw.PointInElm(2, 0, 0, c));
    EXPECT_TRUE(pw.PointInPoly(1, 1, 3, {0, 5, 0}, {0, 0, 5}));
    EXPECT_FALSE(pw.PointInPoly(4, 4, 3, {0, 5, 0}, {0, 0, 5}));
    EXPECT_FALSE(pw.PointInPoly(1, 1, 4, {0, 5, 0}, {0, 0, 5}));
}

// The first argument picks the operation: 1 is the common part, 2 the union, 3 the first loop
// minus the second.
TEST(PwGeometry, LoopUnionMergesWallsThatTouch)
{
    PwDocument pw;
    int n;
    std::vector<int> flags;
    std::vector<double> x, y;
    // Two rooms sharing the wall x = 10.
    ASSERT_TRUE(pw.GetBoolPolyLine(2, 4, {0, 0, 0, 0}, {0, 10, 10, 0}, {0, 0, 10, 10}, 4, {0, 0, 0, 0},
                                   {10, 20, 20, 10}, {0, 0, 10, 10}, n, flags, x, y));
    EXPECT_NEAR(pw.GetAreaSizePoly(n, x, y), 200, 1e-9);
    EXPECT_EQ(int(flags.size()), n);
    ASSERT_TRUE(pw.GetBoolPolyLine(1, 4, {}, {0, 10, 10, 0}, {0, 0, 10, 10}, 4, {}, {5, 20, 20, 5},
                                   {0, 0, 10, 10}, n, flags, x, y));
    // The loops overlap from x = 5 to 10, an area of 50. The flag lists may be left empty.
    EXPECT_NEAR(pw.GetAreaSizePoly(n, x, y), 50, 1e-9);
    ASSERT_TRUE(pw.GetBoolPolyLine(3, 4, {}, {0, 10, 10, 0}, {0, 0, 10, 10}, 4, {}, {5, 20, 20, 5},
                                   {0, 0, 10, 10}, n, flags, x, y));
    // What remains is x from 0 to 5, again 50; subtracting the other way round would give 100.
    EXPECT_NEAR(pw.GetAreaSizePoly(n, x, y), 50, 1e-9);
    EXPECT_FALSE(pw.GetBoolPolyLine(4, 3, {}, {0, 1, 0}, {0, 0, 1}, 3, {}, {0, 1, 0}, {0, 0, 1}, n, flags, x, y));
    // The triangles lie apart, so their common part is empty, which is reported as false.
    EXPECT_FALSE(pw.GetBoolPolyLine(1, 3, {}, {0, 1, 0}, {0, 0, 1}, 3, {}, {5, 6, 5}, {0, 0, 1}, n, flags, x, y));
}

TEST(PwGeometry, SnapsToEndsAndCrossings)
{
    PwDocument pw;
    pw.AddLine(0, 0, 10, 10);
    pw.AddLine(0, 10, 10, 0);
    pw.UnitsPerPixel(0.5);
    double x, y;
    ASSERT_TRUE(pw.EdgePoint(false, 9.5, 0.5, x, y));
    // The end's coordinates come back exactly, so EQ holds here where computed crossings need
    // NEAR.
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(pw.CrossPoint(true, 5.5, 5, x, y));
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_FALSE(pw.EdgePoint(false, 5, 2, x, y));
    // Snap: the end, the crossing, else a point on the element; nothing near leaves it.
    ASSERT_TRUE(pw.SnapPoint(false, 9.6, 9.9, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(10.0, 10.0));
    ASSERT_TRUE(pw.SnapPoint(false, 5.2, 4.9, x, y));
    EXPECT_NEAR(x, 5, 1e-9);
    ASSERT_TRUE(pw.SnapPoint(false, 2.5, 2, x, y));
    // No end or crossing is near, so the answer is the foot on the diagonal y = x: (2.5 + 2) / 2 =
    // 2.25.
    EXPECT_NEAR(x, 2.25, 1e-9);
    EXPECT_NEAR(y, 2.25, 1e-9);
    // Preset so the check below can show that a failed snap leaves the caller's values alone.
    x = y = -1;
    EXPECT_FALSE(pw.SnapPoint(false, 50, 50, x, y));
    EXPECT_EQ(x, -1);
}

} // namespace
