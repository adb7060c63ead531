/*
 * Checks the window cut, the copying of curves within a window, the joining of touching lines and
 * the breaking up of marked lines into strokes. Most tests draw into an in-memory document, run
 * one mdlEditCommonElm function and read the elements back, since these functions delete some
 * elements and create others. WindowCut can turn the drawing into sorted text for comparison;
 * FiguredLines extends it with two line types and filters the resulting lines by position and
 * colour. The ellipse arc test at the end needs no drawing and checks computed points only.
 */
#include "core/mdlGlobal.h"
#include "data/mdlEditCommonElm.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mdlEditCommonElm;

namespace {

struct WindowCut : ::testing::Test {
    Plotweaver pw;
    PwDocument& doc = pw.Doc();
    void SetUp() override
    {
        mdlGlobal::SetActiveDocument(&doc);
        for (int i = 0; i < 256; ++i)
            doc.SetLayerNoInfo(i, QString(), i == 0, true, true);
        doc.SelectMode(0);
    }
    void TearDown() override { mdlGlobal::SetActiveDocument(nullptr); }

    // Three decimals let computed border points and angles compare as text: 51.3178 becomes
    // 51.318.
    static QString num(double v) { return QString::number(std::round(v * 1000) / 1000); }
    // One line per live element: its kind and defining points, rounded.
    QStringList drawing()
    {
        QStringList out;
        const PwElements all = doc.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            double a, b, c, d, f;
            QString s;
            switch (e.Type()) {
            case mdlZsh::ElmLine:
                e.GetLineData(a, b, c, d);
                s = QStringLiteral("L %1,%2 %3,%4").arg(num(a), num(b), num(c), num(d));
                break;
            case mdlZsh::ElmCircle:
                e.GetCircleData(a, b, c);
                s = QStringLiteral("C %1,%2 r%3").arg(num(a), num(b), num(c));
                break;
            case mdlZsh::ElmArc:
                e.GetArcData(a, b, c, d, f);
                s = QStringLiteral("A %1,%2 r%3 %4-%5").arg(num(a), num(b), num(c), num(d), num(f));
                break;
            case mdlZsh::ElmPoly: {
                int n = 0;
                std::vector<double> xs, ys;
                // The first call, with size 0, puts the number of points in n; the second fetches
                // that many. The later tests read polylines the same way.
                e.GetPolyData(n, 0, xs, ys);
                e.GetPolyData(n, n, xs, ys);
                s = QStringLiteral("P%1").arg(n);
                break;
            }
            case mdlZsh::ElmGroupRecord:
                // Grouping an element brings a record element into the document, which is not part
                // of the picture being compared.
                continue;
            default:
                // Other kinds show their type number alone, such as T11 for a text and T17 for a
                // cover.
                s = QStringLiteral("T%1").arg(e.Type());
            }
            // Added only when it is not zero, so rows without a saved order need no suffix.
            if (const int order = e.GetUserAreaLong(SavedOrderOffset))
                s += QStringLiteral(" #%1").arg(order);
            out << s;
        }
        // Sorting makes the comparison independent of the order in which pieces are created.
        // Expected lists must follow the same order, in which a minus sign comes before the
        // digits.
        out.sort();
        return out;
    }
    int withOrder(int n, int order)
    {
        doc.ElementByNo(n).SetUserAreaLong(SavedOrderOffset, order);
        return n;
    }
};

TEST_F(WindowCut, CaseTable)
{
    // threshold is weighed against the saved order: at 10, a line with order 9 stays whole and one
    // with order 10 is cut. With -1, elements without a saved order are cut too.
    struct Row {
        const char* what;
        std::function<void(PwDocument&)> draw;
        int threshold;
        QStringList after;
    };
    // The window runs from 0 to 100 on both axes and what lies inside is removed. A line from -50
    // to 150 leaves two pieces, each starting at its outer end. The arc of radius 80 round (50, 0)
    // meets x = 100 where the cosine is 50/80, at 51.318 degrees, and x = 0 at 128.682. Touching
    // the border from outside is no crossing: the circle round (120, 50) with radius 20 stays a
    // circle.
    const Row rows[] = {
        {"line inside", [](PwDocument& d) { d.AddLine(10, 10, 90, 90); }, -1, {}},
        {"line across", [](PwDocument& d) { d.AddLine(-50, 50, 150, 50); }, -1, {"L -50,50 0,50", "L 150,50 100,50"}},
        {"line ending on the border", [](PwDocument& d) { d.AddLine(100.002, 50, 200, 50); }, -1,
         {"L 100.002,50 200,50"}},
        {"line from inside out", [](PwDocument& d) { d.AddLine(50, 50, 150, 50); }, -1, {"L 150,50 100,50"}},
        {"line crossing a corner region twice", [](PwDocument& d) { d.AddLine(-50, 0, 150, 200); }, -1,
         {"L -50,0 0,50", "L 150,200 50,100"}},
        {"arc ending on the border", [](PwDocument& d) { d.AddArc2(50, 100, 50, 180, 360); }, -1,
         {"A 50,100 r50 180-0"}},
        {"arc across", [](PwDocument& d) { d.AddArc2(50, 0, 80, 0, 180); }, -1,
         {"A 50,0 r80 0-51.318", "A 50,0 r80 128.682-180"}},
        {"polyline across", [](PwDocument& d) { d.AddPoly(3, {-50, 50, 50}, {50, 50, 150}); }, -1,
         {"L -50,50 0,50", "L 50,100 50,150"}},
        {"rectangle polyline inside", [](PwDocument& d) { d.AddPoly(5, {10, 90, 90, 10, 10}, {10, 10, 90, 90, 10}); },
         -1, {}},
        {"rectangle polyline round the window",
         [](PwDocument& d) { d.AddPoly(5, {-10, 200, 200, -10, -10}, {-10, -10, 200, 200, -10}); }, -1, {"P5"}},
        {"circle inside", [](PwDocument& d) { d.AddCircle(50, 50, 20); }, -1, {}},
        {"circle round the window", [](PwDocument& d) { d.AddCircle(50, 50, 200); }, -1, {"C 50,50 r200"}},
        {"circle across", [](PwDocument& d) { d.AddCircle(100, 50, 20); }, -1, {"A 100,50 r20 270-90"}},
        {"circle touching from outside", [](PwDocument& d) { d.AddCircle(120, 50, 20); }, -1, {"C 120,50 r20"}},
        {"text, grouped line and floor reference inside",
         [](PwDocument& d) {
             // These three lie wholly inside the window and must still remain: the text, the line
             // that belongs to a group, and the line given 23 as its last attribute.
             d.AddString(1, {50}, {50}, QStringLiteral("文字"));
             d.SetGroup(d.AddLine(20, 20, 80, 80), QStringLiteral("G"));
             d.ElementByNo(d.AddLine(30, 30, 70, 30)).ChangeAttr(0, 0, 1, 23);
         },
         -1, {"L 20,20 80,80", "L 30,30 70,30", "T11"}},
        {"saved order below the threshold",
         [](PwDocument& d) { d.ElementByNo(d.AddLine(-50, 50, 150, 50)).SetUserAreaLong(SavedOrderOffset, 9); }, 10,
         {"L -50,50 150,50 #9"}},
        {"pieces keep the saved order",
         [](PwDocument& d) { d.ElementByNo(d.AddLine(-50, 50, 150, 50)).SetUserAreaLong(SavedOrderOffset, 10); }, 10,
         {"L -50,50 0,50 #10", "L 150,50 100,50 #10"}},
        {"curve half inside", [](PwDocument& d) { d.AddBezier(4, {-100, -50, 50, 50}, {50, 60, 60, 50}); }, -1,
         {"P"}},
        {"curve inside", [](PwDocument& d) { d.AddBezier(4, {10, 30, 60, 90}, {50, 60, 60, 50}); }, -1, {}},
    };
    for (const Row& row : rows) {
        doc.Clear();
        row.draw(doc);
        // The corners go in as upper right and lower left. They are passed by reference and come
        // back with the smaller values first.
        double x1 = 100, y1 = 100, x2 = 0, y2 = 0;
        ASSERT_TRUE(CutElementsAtWindow({}, 0, x1, y1, x2, y2, 0, row.threshold, &pw)) << row.what;
        EXPECT_EQ(x1, 0) << "the corners come back ordered";
        EXPECT_EQ(y2, 100);
        QStringList got = drawing();
        // A lone P stands for any number of polylines, because the row does not fix how many
        // pieces or points a cut curve gives.
        if (row.after == QStringList{"P"}) {
            ASSERT_FALSE(got.isEmpty()) << row.what;
            for (const QString& s : got)
                EXPECT_TRUE(s.startsWith(QLatin1Char('P'))) << row.what << ": " << s.toStdString();
            continue;
        }
        EXPECT_EQ(got, row.after) << row.what << ": " << got.join(" | ").toStdString();
    }
}

TEST_F(WindowCut, ExcludedElementsAndBordersOfTextsAndCovers)
{
    // Both lines lie wholly inside the window, so the exclusion list, passed with its length 1, is
    // all that saves the first.
    const int kept = doc.AddLine(10, 10, 90, 90), cut = doc.AddLine(20, 10, 80, 90);
    double x1 = 0, y1 = 0, x2 = 100, y2 = 100;
    ASSERT_TRUE(CutElementsAtWindow({kept}, 1, x1, y1, x2, y2, 0, -1, &pw));
    EXPECT_FALSE(doc.IsDeleted(kept));
    EXPECT_TRUE(doc.IsDeleted(cut));

    // A cover's outline is the border: a line crossing its triangle loses the part inside only.
    doc.Clear();
    // The triangle's slanted side follows x + y = 200. At y = 50 the border is therefore x = 150
    // and not the window's 200, and the right-hand piece ends there.
    const int cover = doc.AddPaintPoly(3, {0, 200, 0}, {0, 0, 200}, 0xff);
    doc.AddLine(-50, 50, 300, 50);
    x1 = 0, y1 = 0, x2 = 200, y2 = 200;
    ASSERT_TRUE(CutElementsAtWindow({}, 0, x1, y1, x2, y2, cover, -1, &pw));
    EXPECT_EQ(drawing(), (QStringList{"L -50,50 0,50", "L 300,50 150,50", "T17"}));
}

TEST_F(WindowCut, CopyWindowTakesTheCurvesInsideAsPolylines)
{
    // The control points have x from -100 to 50 and y from 50 to 60, so the curve can leave the
    // window only on its left side. That is why checking x >= 0 is enough below.
    const int curve = doc.AddBezier(4, {-100, -50, 50, 50}, {50, 60, 60, 50});
    const int chosen = doc.AddLine(500, 500, 600, 600);
    doc.AddSelect(chosen);
    int count = 0;
    std::vector<int> made;
    ASSERT_TRUE(ClipCurvesToWindow(true, 0, 0, 100, 100, count, made, false, &pw));
    ASSERT_GE(count, 1);
    for (int n : made) {
        ASSERT_EQ(doc.ElementByNo(n).Type(), mdlZsh::ElmPoly);
        int k = 0;
        std::vector<double> xs, ys;
        doc.ElementByNo(n).GetPolyData(k, 0, xs, ys);
        doc.ElementByNo(n).GetPolyData(k, k, xs, ys);
        for (double x : xs)
            EXPECT_GE(x, 0);
    }
    EXPECT_FALSE(doc.IsDeleted(curve));
    EXPECT_EQ(doc.SelectedElements().Count(), 1) << "the caller's selection comes back";
    // A window that no curve reaches returns false.
    EXPECT_FALSE(ClipCurvesToWindow(true, 1000, 1000, 1100, 1100, count, made, true, &pw));
}

TEST_F(WindowCut, TouchingFiguredLinesJoinIntoPolylines)
{
    auto line = [&](double x1, double y1, double x2, double y2, int type, int colour) {
        const int n = doc.AddLine(x1, y1, x2, y2);
        // SetAttr takes the colour before the line type, the reverse of this lambda's parameters.
        doc.ElementByNo(n).SetAttr(colour, type, 1, 0);
        return n;
    };
    const int a = line(0, 0, 100, 0, 13, 1);
    // A gap of 0.05 still counts as touching: the ends at 100 and 100.05 become one point, so
    // three lines from -100 to 200 give 4 points.
    line(100.05, 0, 200, 0, 13, 1);
    line(-100, 0, 0, 0, 13, 1);
    // Only the middle line is marked, yet the joined polyline has to carry the mark.
    doc.ElementByNo(a).SetUserAreaInt(ExplodeMarkOffset, ExplodeMark);
    // Touches the chain at x = 200 but must stay out of it because its colour differs.
    const int otherColour = line(200, 0, 300, 0, 13, 2);
    const int builtIn = line(0, 500, 100, 500, 3, 1);
    line(100, 500, 200, 500, 3, 1);
    JoinFigureLines(&pw);
    int polys = 0;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (e.Type() != mdlZsh::ElmPoly)
            continue;
        ++polys;
        int n = 0;
        std::vector<double> xs, ys;
        e.GetPolyData(n, 0, xs, ys);
        e.GetPolyData(n, n, xs, ys);
        EXPECT_EQ(n, 4);
        EXPECT_EQ(xs.front(), -100);
        EXPECT_EQ(xs.back(), 200);
        EXPECT_EQ(short(e.GetUserAreaInt(ExplodeMarkOffset)), ExplodeMark);
    }
    EXPECT_EQ(polys, 1);
    EXPECT_FALSE(doc.IsDeleted(otherColour));
    EXPECT_FALSE(doc.IsDeleted(builtIn)) << "built-in line types are never joined";
}

struct FiguredLines : WindowCut {
    void SetUp() override
    {
        WindowCut::SetUp();
        // A double line: the main stroke and a side line 0.5 to each side.
        doc.SetLineTypeDef(13, 1, {10}, QStringLiteral("二重"));
        doc.AddLineTypeStrokeset(13, 0, 0, 5, 100, 5);
        doc.AddLineTypeStrokeset(13, 0, 0, -5, 100, -5);
        doc.LineTypeFigureColor(13, 6);
        // Only ticks across the line, no side line: such a line is not exploded.
        doc.SetLineTypeDef(14, 1, {10}, QStringLiteral("目盛"));
        doc.AddLineTypeStrokeset(14, 0, 0, 0, 0, 5);
        doc.LineTypeFigureColor(14, -1);
    }
    // The mark is what ExplodeMarkedFigureLines goes by. Colour 3 differs from the figure colour
    // 6, so main strokes and side lines can be told apart in the result.
    int marked(double x1, double y1, double x2, double y2, int type)
    {
        const int n = doc.AddLine(x1, y1, x2, y2);
        doc.ElementByNo(n).SetAttr(3, type, 1, 0);
        doc.ElementByNo(n).SetUserAreaInt(ExplodeMarkOffset, ExplodeMark);
        return n;
    }
    struct Stroke {
        int colour;
        double x1, y1, x2, y2;
    };
    std::vector<Stroke> strokes(double minY, double maxY)
    {
        std::vector<Stroke> out;
        const PwElements all = doc.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            Stroke s{};
            int t, w, l;
            double v;
            // GetLineData and GetAttr fill the stroke before its fields are tested, so they must
            // stay at the front of the condition. Colour 5 is what the tests give the plain lines
            // at the end, and it keeps those out of the result.
            if (e.Type() == mdlZsh::ElmLine && e.GetLineData(s.x1, s.y1, s.x2, s.y2) && e.GetAttr(s.colour, t, w, v, l) &&
                std::min(s.y1, s.y2) >= minY && std::max(s.y1, s.y2) <= maxY && s.colour != 5)
                out.push_back(s);
        }
        return out;
    }
};

TEST_F(FiguredLines, MarkedLinesBecomeStrokesMeetingTheLineTheyAbut)
{
    marked(0, 0, 100, 0, 13);
    // A slanted plain line through the end: the side lines are brought to it.
    const int plain = doc.AddLine(90, -50, 110, 50);
    doc.ElementByNo(plain).SetAttr(5, 0, 1, 0);
    // Type 14 has no stroke running along the line, so this one has to survive with its own
    // colour.
    const int broken = marked(0, 300, 100, 300, 14);
    ExplodeMarkedFigureLines(&pw);

    std::vector<Stroke> s = strokes(-1, 1);
    ASSERT_EQ(s.size(), 3u);
    int mains = 0, sides = 0;
    for (const Stroke& k : s) {
        const double y = k.y1;
        const double endX = std::max(k.x1, k.x2);
        if (std::abs(y) < 1e-9) {
            ++mains;
            EXPECT_EQ(k.colour, 3) << "the main stroke keeps the line's colour";
            EXPECT_NEAR(endX, 100, 1e-9);
        } else {
            ++sides;
            EXPECT_EQ(k.colour, 6) << "side lines take the figure colour";
            EXPECT_NEAR(endX, 100 + y / 5, 1e-9) << "meets the slanted line";
        }
    }
    EXPECT_EQ(mains, 1);
    EXPECT_EQ(sides, 2);
    EXPECT_FALSE(doc.IsDeleted(broken)) << "a line that cannot be exploded stays one line";
    int c, t, w, l;
    double v;
    doc.ElementByNo(broken).GetAttr(c, t, w, v, l);
    EXPECT_EQ(c, 3) << "with its colour back";
}

TEST_F(FiguredLines, NothingMovesWhereAnotherElementEndsAtTheEnd)
{
    marked(0, 0, 100, 0, 13);
    // This line ends exactly at (100, 0). Its presence keeps the side lines from being brought to
    // the slanted line drawn next, so all three strokes end at x = 100.
    doc.ElementByNo(doc.AddLine(100, 0, 100, 80)).SetAttr(5, 0, 1, 0);
    doc.ElementByNo(doc.AddLine(90, -50, 110, 50)).SetAttr(5, 0, 1, 0);
    ExplodeMarkedFigureLines(&pw);
    ASSERT_EQ(strokes(-1, 1).size(), 3u);
    for (const Stroke& k : strokes(-1, 1))
        EXPECT_NEAR(std::max(k.x1, k.x2), 100, 1e-9);
}

TEST_F(FiguredLines, MarkedPolylineBecomesStrokesAlongItsEndSegments)
{
    // Bent at (100, 0), so its first and last segments run in different directions. The polyline
    // itself is deleted once its strokes are drawn.
    const int n = doc.AddPoly(3, {0, 100, 100}, {0, 0, 100});
    doc.ElementByNo(n).SetAttr(3, 13, 1, 0);
    doc.ElementByNo(n).SetUserAreaInt(ExplodeMarkOffset, ExplodeMark);
    ExplodeMarkedFigureLines(&pw);
    EXPECT_TRUE(doc.IsDeleted(n));
    int sides = 0;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        int c, t, w, l;
        double v;
        all.Item(i).GetAttr(c, t, w, v, l);
        EXPECT_NE(c, 1) << "no stroke keeps the working colour";
        sides += c == 6 ? 1 : 0;
    }
    // Only a lower bound: one side line on each side is the least that the double line type can
    // give.
    EXPECT_GE(sides, 2);
}

TEST_F(WindowCut, EllipseArcEndPointsFollowTheAxes)
{
    // end is passed by reference and brought within one turn: 450 comes back as 90.
    double sx, sy, ex, ey, end = 450;
    GetEllipseArcEndPoints(0, 0, 0, 0, end, 20, 10, sx, sy, ex, ey);
    EXPECT_EQ(end, 90);
    EXPECT_NEAR(sx, 20, 1e-9);
    EXPECT_NEAR(sy, 0, 1e-9);
    EXPECT_NEAR(ex, 0, 1e-9);
    EXPECT_NEAR(ey, 10, 1e-9);
    // The axes are turned by 90 degrees, but the angles still count from the x axis. Start angle
    // 90 lies along the half axis of 20, giving (5, 25), and end angle 180 along the one of 10,
    // giving (-5, 5).
    end = 180;
    GetEllipseArcEndPoints(5, 5, 90, 90, end, 20, 10, sx, sy, ex, ey);
    EXPECT_NEAR(sx, 5, 1e-9);
    EXPECT_NEAR(sy, 25, 1e-9);
    EXPECT_NEAR(ex, -5, 1e-9);
    EXPECT_NEAR(ey, 5, 1e-9);
}

}  // namespace
