/*
 * Checks the routines that classify elements and groups, read their geometry, and select or move
 * them. Each test draws into the fixture's own document, made active so that routines given only
 * an element number or a group name can find it. A pipe is built from ordinary elements sharing a
 * group name, and its meaning comes from the code stored at 0 in the group's record element. The
 * remaining tests use bare lines, polylines and arcs with coordinates small enough to follow by
 * hand.
 */
#include "plotweaver/PwDocument.h"
#include "core/mdlGlobal.h"
#include "mdlZsh.h"

#include <QPointF>
#include <gtest/gtest.h>

using namespace mdlZsh;

namespace {

struct Drawing : ::testing::Test {
    PwDocument doc;
    void SetUp() override { mdlGlobal::SetActiveDocument(&doc); }
    // Cleared before the document is destroyed, as the global pointer would otherwise outlive it.
    void TearDown() override { mdlGlobal::SetActiveDocument(nullptr); }

    // A pipe special element: an axis line and a label in a group whose record holds the code.
    int pipe(const QString& name, int code, int& label)
    {
        // The elements join the group before its record is asked for, since the record is looked
        // up by the group's name. The axis is returned and the label handed back by reference, so
        // a test can address both members.
        const int axis = doc.AddLine(0, 0, 100, 0);
        doc.SetGroup(axis, name);
        label = doc.AddString(1, {50}, {5}, QStringLiteral("VP20"));
        doc.SetGroup(label, name);
        doc.GroupRecordElement(name).SetUserAreaInt(0, code);
        return axis;
    }
};

TEST_F(Drawing, ElementKinds)
{
    int label = 0;
    const int axis = pipe("100_配管_1", 100, label);
    const int plain = doc.AddLine(0, 10, 10, 10);
    const int old = doc.AddString(1, {0}, {0}, "旧");
    doc.ElementByNo(old).SetUserAreaInt(0, 999);
    const int rec = doc.GroupRecordElement("100_配管_1").ElmNo();

    // Axis, label and record all answer with the group's 100. The ungrouped text answers with the
    // 999 stored on itself, and the line with neither group nor stored code falls back to 2.
    struct Row {
        int elm;
        int kind;
    } rows[] = {{axis, 100}, {label, 100}, {rec, 100}, {plain, 2}, {old, 999}};
    for (const Row& r : rows) {
        int kind = 0;
        ASSERT_TRUE(GetElementKind(r.elm, kind)) << r.elm;
        EXPECT_EQ(kind, r.kind) << r.elm;
    }
    int kind = 0;
    EXPECT_FALSE(GetElementKind(9999, kind));
    EXPECT_FALSE(IsPartCode(999));
}

TEST_F(Drawing, GroupKindsAndCodes)
{
    // The code is passed in, so no group named "x" has to exist. The leading digit does not decide
    // the kind: 100 is a pipe but 102 is nothing, and 211 is a part while 221 is a riser.
    struct Row {
        int code;
        short kind;
    } rows[] = {{100, GroupPipe}, {321, GroupPipe}, {102, GroupNone}, {211, GroupPart}, {431, GroupPart},
                {221, GroupRiser}, {440, GroupRiser}, {0, GroupNone}};
    for (const Row& r : rows)
        EXPECT_EQ(GetGroupKind("x", &doc, r.code), r.kind) << r.code;
    EXPECT_TRUE(IsPartCode(420));
    EXPECT_FALSE(IsPartCode(220));
    // With -1 as second argument the riser code 220 counts as a part too.
    EXPECT_TRUE(IsPartCode(220, -1));

    int label = 0;
    pipe("300_屋外管_1", 300, label);
    doc.GroupRecordElement("300_屋外管_1").SetUserAreaInt(10, 1);
    // Without a code argument the kind comes from the 300 stored in the group's record.
    EXPECT_EQ(GetGroupKind("300_屋外管_1"), GroupPipe);
    EXPECT_EQ(GetGroupRecordInt("300_屋外管_1", 1, 2), 1) << "sewer kind at 10";
    EXPECT_EQ(GetGroupRecordInt("300_屋外管_1", 5, 0), 0) << "table outside 0-2";
}

TEST_F(Drawing, CollectGroupNamesKeepsFirstAppearance)
{
    int label = 0;
    const int axis = pipe("100_配管_1", 100, label);
    const int rec = doc.GroupRecordElement("100_配管_1").ElmNo();
    const int plain = doc.AddLine(0, 0, 1, 1);
    int n = 0;
    QStringList names;
    // Three of the four elements carry the same name and the plain line has none, so one name
    // remains.
    ASSERT_TRUE(CollectGroupNames(4, {axis, label, rec, plain}, n, names));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(names, QStringList{"100_配管_1"});
    EXPECT_FALSE(CollectGroupNames(5, {axis}, n, names)) << "count past the list";
}

TEST_F(Drawing, PolylineEndPointsAreThoseOfTheNearestSegment)
{
    const int poly = doc.AddPoly(3, {0, 100, 100}, {0, 0, 100});
    double x1, y1, x2, y2;
    // The point lies 1 away from the second segment, x = 100, and 60 from the first, so the ends
    // returned are vertices two and three and not the ends of the whole polyline.
    ASSERT_TRUE(GetElementEndPoints(poly, 101, 60, x1, y1, x2, y2));
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 100);
    EXPECT_EQ(y2, 100);
    EXPECT_FALSE(GetElementEndPoints(poly, 50000, 50000, x1, y1, x2, y2)) << "farther than 10000";
    int seg = 0;
    ASSERT_TRUE(FindNearestPolySegment(&doc, 50, 1, doc.ElementByNo(poly), seg));
    // Segments are numbered from 1.
    EXPECT_EQ(seg, 1);
}

// A foot beyond a segment's end still counts: a point off the outside of a corner has a segment.
TEST_F(Drawing, NearestSegmentCountsFeetBeyondTheEnds)
{
    const PwElement poly = doc.ElementByNo(doc.AddPoly(3, {0, 100, 100}, {0, 0, 100}));
    // Distance is measured to the segment's line. At (105, -5) both lines are 5 away and the first
    // is kept; at (104, -10) the first is 10 away and the second 4.
    struct Case {
        double x, y;
        int segment;
    } const cases[] = {
        {50, 1, 1},     // foot inside the first segment
        {99, 60, 2},    // foot inside the second
        {105, -5, 1},   // off the corner: both feet beyond an end, equally near, the first wins
        {104, -10, 2},  // off the corner, nearer the second segment's line
        {-20, 3, 1},    // before the start
    };
    for (const Case& c : cases) {
        int seg = 0;
        EXPECT_TRUE(FindNearestPolySegment(&doc, c.x, c.y, poly, seg)) << c.x << "," << c.y;
        EXPECT_EQ(seg, c.segment) << c.x << "," << c.y;
    }
}

TEST_F(Drawing, SegmentsWithoutLengthArePassedOver)
{
    // The repeated vertex makes a segment without length far from the point; it has no foot.
    const int no = doc.AddPoly(4, {100, 200, 200, 300}, {100, 100, 100, 100});
    double x1, y1, x2, y2;
    // Segments one and three lie on the same line, y = 100, and are both 99 away, so the first
    // wins. The one without length is number two.
    ASSERT_TRUE(GetElementEndPoints(no, 0, 1, x1, y1, x2, y2));
    EXPECT_EQ(QPointF(x1, y1), QPointF(100, 100));
    EXPECT_EQ(QPointF(x2, y2), QPointF(200, 100));
    int seg = 0;
    ASSERT_TRUE(FindNearestPolySegment(&doc, 0, 1, doc.ElementByNo(no), seg));
    EXPECT_EQ(seg, 1);
    const int dot = doc.AddPoly(2, {5, 5}, {5, 5});
    EXPECT_FALSE(FindNearestPolySegment(&doc, 5, 6, doc.ElementByNo(dot), seg));
    // On failure the index is overwritten with -1, so the 1 found before does not linger.
    EXPECT_EQ(seg, -1);
}

TEST_F(Drawing, ArcMidPointAcrossZero)
{
    ElementGeometry g;
    g.Shape.CenterX = 0, g.Shape.CenterY = 0, g.Shape.Radius = 10;
    // The sweep runs from 300 through 0 to 60, 120 degrees in all, so the middle is 300 + 60 =
    // 360, that is 0. A plain mean of the two angles would give 180 and the opposite point (-10,
    // 0).
    g.Shape.StartAngle = 300, g.Shape.EndAngle = 60;
    double a = -1, x = 0, y = 0;
    ASSERT_TRUE(GetArcPipeMidPoint(g, a, x, y));
    EXPECT_NEAR(a, 0, 1e-9);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
}

TEST_F(Drawing, GeometryOfAnArc)
{
    const int arc = doc.AddArc2(0, 0, 10, 0, 90);
    short type = 0;
    ElementGeometry g;
    ASSERT_TRUE(ReadElementGeometry(&doc, arc, type, g));
    EXPECT_EQ(type, ElmArc);
    // Index 0 is the arc's start, (10, 0), and index 1 its end, (0, 10). The middle lies at 45
    // degrees.
    EXPECT_NEAR(g.Shape.X[0], 10, 1e-9);
    EXPECT_NEAR(g.Shape.Y[1], 10, 1e-9);
    EXPECT_NEAR(g.Shape.MidX, 10 * std::cos(M_PI / 4), 1e-9);
}

TEST_F(Drawing, GroupExtentAndSelection)
{
    int label = 0;
    pipe("100_配管_1", 100, label);
    Vd ext(4);
    ASSERT_TRUE(GetGroupExtent(&doc, "100_配管_1", ext));
    EXPECT_EQ(ext[0], 0);
    EXPECT_EQ(ext[2], 100);
    // An array with room for fewer than four values is refused.
    Vd small(3);
    EXPECT_FALSE(GetGroupExtent(&doc, "100_配管_1", small));

    int count = 0;
    ASSERT_TRUE(SelectGroupElementsByType("100_配管_1", count, 1, 1));
    EXPECT_EQ(count, 2) << "axis and label; never the record element";
    ASSERT_TRUE(SelectGroupElementsByType("100_配管_1", count, 1, 1));
    EXPECT_EQ(count, 0) << "already selected";
    // With -1 both elements are counted again, although the call before, with 1, found nothing
    // left to select.
    ASSERT_TRUE(SelectGroupElementsByType("100_配管_1", count, -1, 1));
    EXPECT_EQ(count, 2);
}

TEST_F(Drawing, MoveRenumbers)
{
    const int a = doc.AddLine(0, 0, 10, 0);
    Vi nos{a};
    // The list is both input and output: it goes in holding the old number and comes back with the
    // moved line's, so the check below reads nos[0] and not a.
    ASSERT_TRUE(MoveElementsAndRenumber(1, nos, 0, 0, 1, &doc, 0, true, 5, 5, false));
    ASSERT_EQ(nos.size(), 1u);
    double x1, y1, x2, y2;
    ASSERT_TRUE(doc.ElementByNo(nos[0]).GetLineData(x1, y1, x2, y2));
    EXPECT_DOUBLE_EQ(x1, 5);
    EXPECT_DOUBLE_EQ(y1, 5);
}

}  // namespace
