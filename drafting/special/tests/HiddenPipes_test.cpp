/*
 * Draws, finds and deletes the bands, hops and halos that hide a pipe where another pipe or a part
 * lies over it, and checks their shape, records and stacking order. The fixture makes pipes and
 * parts in a started program's drawing, and hidden() reads back what the functions left on the
 * hidden layer. PlanCrossings adds the work setting that selects the crossing type. Part masks and
 * crossing marks share the layer and are told apart by the marker in their record. Head loss and
 * the merging of riser sections are checked without a drawing.
 */
#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeWater.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace mdlSelmHidePipe;

namespace {

struct HiddenPipes : StartedDrawing {
    void SetUp() override
    {
        StartedDrawing::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before going on.
        if (HasFatalFailure())
            return;
        mdlManageFileIO::ClearPartInfoCache();
    }
    void TearDown() override
    {
        mdlManageFileIO::ClearPartInfoCache();
        StartedProgram::TearDown();
    }
    // Draws a pipe and stores its record. The order is fixed: CreatePipeElement hands back the
    // group name under which WritePipeGroup then files the record. Height and supply matter to the
    // crossing tests: the higher pipe counts as on top, and at equal height a hot water pipe
    // (supply 1) does.
    QString pipe(double x1, double y1, double x2, double y2, double height = 0, short supply = 0)
    {
        mdlSelmPipe::PipeRecord r;
        r.PipeHeight = height;
        r.SupplyKind = supply;
        r.AxisType = 2;
        r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
        r.PipeName = QStringLiteral("VP");
        r.Diameter = 20;
        QString name;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(mdlSelmPipe::CreatePipeElement(r, 100, pw, name, count, elms));
        EXPECT_TRUE(mdlSelmPipe::WritePipeGroup(name, 100, r, pw));
        return name;
    }
    // Works like pipe(): the group name and code come out of the drawing call and are needed to
    // store the record. The position goes to CreatePartElement as arguments, not through the
    // record's fields.
    QString part(double x, double y)
    {
        mdlSelmPart::PartRecord p;
        p.PartName = QStringLiteral("止水栓");
        short code = 200;
        QString g;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(mdlSelmPart::CreatePartElement(p, code, x, y, pw, g, count, elms));
        EXPECT_TRUE(mdlSelmPart::WritePartGroup(g, code, p, pw));
        return g;
    }
    // Gives the element number of the pipe's axis. On failure it records a test failure and still
    // returns, with 0 if the call set nothing, so callers carry on.
    int axisOf(const QString& g)
    {
        int a = 0;
        EXPECT_TRUE(mdlSelmPipe::GetPipeAxisElement(g, a, pw));
        return a;
    }
    // The live layer-27 elements with their records.
    std::vector<std::pair<int, HiddenPipeRecord>> hidden()
    {
        std::vector<std::pair<int, HiddenPipeRecord>> out;
        const PwElements on = doc->ElementsOfLayer(HiddenLayer);
        for (int i = 0; i < on.Count(); ++i) {
            const int n = on.Item(i).ElmNo();
            HiddenPipeRecord r;
            // Elements without a readable record are left out too, so an empty result means that
            // no recorded hidden element is left, not that the layer is bare.
            if (!doc->IsDeleted(n) && ReadHiddenPipeRecord(pw, n, r))
                out.emplace_back(n, r);
        }
        return out;
    }
    // Describes a line without drawing one, which lets the crossing marks be tested apart from any
    // pipe. Colour 3 is there to be recognised on the hop.
    mdlZsh::ElementGeometry lineGeometry(double x1, double y1, double x2, double y2)
    {
        mdlZsh::ElementGeometry g;
        g.ElementType = mdlZsh::ElmLine;
        g.Shape.X[0] = x1, g.Shape.Y[0] = y1, g.Shape.X[1] = x2, g.Shape.Y[1] = y2;
        g.Color = 3;
        return g;
    }
    std::pair<std::vector<double>, std::vector<double>> polyOf(int n)
    {
        int c = 0;
        std::vector<double> x, y;
        const PwElement e = doc->ElementByNo(n);
        // The first call passes room for no points and is made for the count; the second fetches
        // the points into arrays one larger than that, which are then cut back to the count.
        e.GetPolyData(c, 0, x, y);
        x.assign(size_t(c) + 1, 0), y.assign(size_t(c) + 1, 0);
        e.GetPolyData(c, c, x, y);
        x.resize(size_t(c)), y.resize(size_t(c));
        return {x, y};
    }
};

TEST_F(HiddenPipes, CrossingBandIsTwoWByTwoHWithHopAndHalo)
{
    // Both are half sizes: w is measured along the pipe and h across it, so this band must be 100
    // long and 50 wide.
    const double w = 50, h = 25;
    int hop = 0, halo = 0;
    const int band =
        DrawCrossingMark(pw, 2, lineGeometry(0, 0, 1000, 0), 500, 0, w, h, QStringLiteral("100_VP1"),
                         QStringLiteral("100_VP2"), hop, halo);
    ASSERT_NE(band, 0);
    ASSERT_NE(hop, 0);
    ASSERT_NE(halo, 0);

    PwElement b = doc->ElementByNo(band);
    EXPECT_EQ(b.Type(), mdlZsh::ElmPaint);
    EXPECT_EQ(b.GetGroupData(), QStringLiteral("100_VP1"));
    EXPECT_EQ(b.GetPaintColor(), doc->PaletteColor(31));
    int c, t, lw, layer;
    double v;
    ASSERT_TRUE(b.GetAttr(c, t, lw, v, layer));
    EXPECT_EQ(layer, HiddenLayer);
    auto [bx, by] = polyOf(band);
    // Four corners and the first one repeated, which closes the outline; the two checks on index 0
    // and 4 below rely on this.
    ASSERT_EQ(bx.size(), 5u);
    EXPECT_NEAR(*std::max_element(bx.begin(), bx.end()) - *std::min_element(bx.begin(), bx.end()), 2 * w, 1e-9);
    EXPECT_NEAR(*std::max_element(by.begin(), by.end()) - *std::min_element(by.begin(), by.end()), 2 * h, 1e-9);
    EXPECT_NEAR(bx[0], bx[4], 1e-9);
    EXPECT_NEAR(by[0], by[4], 1e-9);

    auto [hx, hy] = polyOf(hop);
    EXPECT_EQ(hx.size(), 357u);
    ASSERT_TRUE(doc->ElementByNo(hop).GetAttr(c, t, lw, v, layer));
    EXPECT_EQ(c, 3) << "the hop takes the cut pipe's colour";
    // Each point lies at distance w from the crossing at (500, 0) and strictly above the pipe, so
    // the hop is an arc that stops short of the pipe's own line at both ends.
    for (size_t i = 0; i < hx.size(); ++i) {
        EXPECT_NEAR(std::hypot(hx[i] - 500, hy[i]), w, 1e-9);
        EXPECT_GT(hy[i], 0);
    }
    auto [lx, ly] = polyOf(halo);
    EXPECT_EQ(lx.size(), 70u);

    // The records, read back field by field at their byte offsets.
    const QString owner = QStringLiteral("100_VP1");
    // The layout depends on the length of the owner's name, at two bytes a character. For
    // "100_VP1" with 7 characters the marker is at 0, the name at 2 and again at 16, the count of
    // other pipes at 30 and the first of their names at 32. Changing a field's size shifts
    // whatever follows it.
    for (int n : {band, hop}) {
        const PwElement e = doc->ElementByNo(n);
        EXPECT_EQ(e.GetUserAreaInt(0), -111);
        EXPECT_EQ(e.GetUserAreaStr(2), owner);
        EXPECT_EQ(e.GetUserAreaStr(2 + 2 * owner.size()), owner);
        EXPECT_EQ(e.GetUserAreaInt(2 + 4 * owner.size()), 1);
        EXPECT_EQ(e.GetUserAreaStr(4 + 4 * owner.size()), QStringLiteral("100_VP2"));
    }
    HiddenPipeRecord r;
    ASSERT_TRUE(ReadHiddenPipeRecord(pw, halo, r));
    // The halo has a marker of its own, one below the -111 of band and hop, so that it can be told
    // from them.
    EXPECT_EQ(r.Marker, -112);
    EXPECT_EQ(r.Names, QStringList{QStringLiteral("100_VP2")});
}

TEST_F(HiddenPipes, HopBulgesUpOrRightWhicheverWayThePipeRuns)
{
    // Type 0 gives the band alone, type 1 adds the hop and type 2 the halo as well. The first two
    // rows are the same pipe drawn in opposite directions, and its hop must lie above in both.
    struct Row {
        double x1, y1, x2, y2;
        short type;
        bool hop, halo;
        double dx, dy;  // the side the hop lies on
    } rows[] = {
        {0, 0, 1000, 0, 1, true, false, 0, 1},   {1000, 0, 0, 0, 1, true, false, 0, 1},
        {500, -500, 500, 500, 2, true, true, 1, 0}, {0, 0, 1000, 0, 0, false, false, 0, 0},
    };
    for (const Row& row : rows) {
        int hop = 0, halo = 0;
        const double x = (row.x1 + row.x2) / 2, y = (row.y1 + row.y2) / 2;
        ASSERT_NE(DrawCrossingMark(pw, row.type, lineGeometry(row.x1, row.y1, row.x2, row.y2), x, y, 40, 25,
                                   QStringLiteral("a"), QStringLiteral("b"), hop, halo),
                  0);
        EXPECT_EQ(hop != 0, row.hop);
        EXPECT_EQ(halo != 0, row.halo);
        if (!hop)
            continue;
        auto [hx, hy] = polyOf(hop);
        // The product with (dx, dy) is positive only on the wanted side. For the upright pipe (1,
        // 0) leaves hx - x, so each point must lie to the right of the crossing.
        for (size_t i = 0; i < hx.size(); ++i)
            EXPECT_GT((hx[i] - x) * row.dx + (hy[i] - y) * row.dy, 0) << row.x1 << "," << row.y1;
    }
}

TEST_F(HiddenPipes, ArcBandStopsAtTheArcsEnd)
{
    mdlZsh::ElementGeometry arc;
    arc.ElementType = mdlZsh::ElmArc;
    arc.Shape.CenterX = 0, arc.Shape.CenterY = 0, arc.Shape.Radius = 1000;
    arc.Shape.StartAngle = 0, arc.Shape.EndAngle = 90;
    double x, y;
    // One degree on a radius of 1000 is an arc of about 17.45, while the band would reach 50 to
    // each side. Towards the start it therefore has to be cut off at angle 0.
    doc->GetAngPos(0, 0, 1, 1000, x, y);  // about 17.45 from the start, nearer than w
    int hop = 0, halo = 0;
    const int band = DrawCrossingMark(pw, 2, arc, x, y, 50, 25, QStringLiteral("a"), QStringLiteral("b"), hop, halo);
    ASSERT_NE(band, 0);
    EXPECT_EQ(hop, 0) << "arcs get the band only";
    auto [bx, by] = polyOf(band);
    ASSERT_GE(bx.size(), 4u);
    // The outline runs out along the outer edge and back along the inner one. It thus begins at
    // radius 1000 + 25 and ends at 1000 - 25, both on y = 0, and unlike the straight band it does
    // not repeat its first point.
    EXPECT_NEAR(by.front(), 0, 1e-9) << "the outer edge starts on the radius through the start";
    EXPECT_NEAR(bx.front(), 1025, 1e-9);
    EXPECT_NEAR(by.back(), 0, 1e-9);
    EXPECT_NEAR(bx.back(), 975, 1e-9);
}

TEST(HeadLoss, HazenWilliamsFromSeventyFiveAndWestonBelow)
{
    double v = -1;
    // The arguments are bore in millimetres, flow in litres a minute, length in metres and the
    // roughness coefficient; the velocity comes back through v. 600 litres a minute are 0.01 cubic
    // metres a second.
    QString h = mdlSelmPipeWater::CalcPipeHeadLoss(100, 600, 100, 130, v);
    EXPECT_NEAR(h.toDouble(), 1.93734, 1e-5);
    // Slightly above the plain flow over the bore, 0.04 / (pi x 0.01) = 1.2732, so on this branch
    // the velocity does not come from that division.
    EXPECT_NEAR(v, 1.2848, 1e-4);
    EXPECT_LE(h.size(), 17) << "at most 15 significant digits";

    // 74.9 mm takes Weston's formula: the velocity is the plain flow over the bore.
    h = mdlSelmPipeWater::CalcPipeHeadLoss(74.9, 600, 100, 130, v);
    // 600 / 15000 is four times the flow of 0.01, so this is 4Q / (pi d²) with the bore in metres.
    EXPECT_NEAR(v, 600.0 / 15000 / (3.14159265358979 * 0.0749 * 0.0749), 1e-9);
    EXPECT_NEAR(h.toDouble(), 6.57506, 1e-5);
    double v75 = 0;
    // Exactly 75 must already take the Hazen-Williams branch; the expected value is that formula
    // written out, with 0.075 for the bore, 0.01 for the flow and 100 for the length.
    const double h75 = mdlSelmPipeWater::CalcPipeHeadLoss(75, 600, 100, 130, v75).toDouble();
    EXPECT_NEAR(h75, 10.666 * std::pow(130, -1.85) * std::pow(0.075, -4.87) * std::pow(0.01, 1.85) * 100, 1e-9);

    // Zero bore, flow or length is a valid question with the answer "0". A coefficient of zero or
    // less, or a negative flow, has no answer and gives an empty string. In each case v must be
    // set to 0, which is why it is preset to -1.
    struct Row {
        double d, q, l, c;
        QString text;
    } rows[] = {{0, 600, 100, 130, "0"}, {100, 0, 100, 130, "0"}, {50, 600, 0, 130, "0"},
                {100, 600, 100, 0, ""},  {100, 600, 100, -5, ""}, {100, -1, 100, 130, ""}};
    for (const Row& r : rows) {
        v = -1;
        EXPECT_EQ(mdlSelmPipeWater::CalcPipeHeadLoss(r.d, r.q, r.l, r.c, v), r.text) << r.d << " " << r.q << " " << r.l;
        EXPECT_EQ(v, 0);
    }
}

TEST_F(HiddenPipes, StraightMaskFollowsWhereThePipeRunsUnderThePart)
{
    const double savedWidth = mdlWorkFile::PlanHiddenLineWidth(0);
    // The setting gives the full width of the mask across the pipe, which is why the spread in y
    // is expected to be 50. It is program-wide, so the old value is put back at the end.
    mdlWorkFile::PlanHiddenLineWidth(0) = 50;
    const int circle = doc->AddCircle(500, 0, 100);
    // The circle covers x from 400 to 600 on the axis. A pipe right through is masked over just
    // that stretch, e moves each end outwards by 10, and a pipe that stops at 500 is masked no
    // further than its own end.
    struct Row {
        double x1, y1, x2, y2, e;
        bool result;
        int count;
        double from, to;  // along x, the mask's ends
    } rows[] = {
        {0, 0, 1000, 0, 0, true, 5, 400, 600},        // right through
        {0, 0, 1000, 0, 10, true, 5, 390, 610},       // widened by e
        {0, 0, 500, 0, 0, true, 5, 400, 500},         // ends inside
        {0, 300, 1000, 300, 0, false, 0, 0, 0},       // misses the part
        {0, 100, 1000, 100, 0, true, 5, 450, 550},    // touches at one point: d = 50 either side
    };
    for (const Row& row : rows) {
        const int axis = doc->AddLine(row.x1, row.y1, row.x2, row.y2);
        // Preset to -1, so that the 0 expected for the pipe that misses the part shows that the
        // count was really written.
        int n = -1;
        std::vector<double> xs, ys;
        EXPECT_EQ(PartMaskOnStraightPipe(pw, 1, {circle}, axis, row.e, n, xs, ys, 0, false), row.result) << row.x2;
        ASSERT_EQ(n, row.count) << row.x1 << "," << row.y1 << "-" << row.x2;
        if (n) {
            EXPECT_NEAR(*std::min_element(xs.begin(), xs.end()), row.from, 1e-6) << row.x2 << "," << row.y1;
            EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), row.to, 1e-6) << row.x2 << "," << row.y1;
            EXPECT_NEAR(*std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end()), 50, 1e-6);
        }
        doc->Delete(1, {axis});
    }
    mdlWorkFile::PlanHiddenLineWidth(0) = savedWidth;
}

// The arc of radius 200 never meets the circle's outline of radius 500. A search for intersections
// alone would find nothing here, yet the whole arc is covered by the part and needs a mask.
TEST_F(HiddenPipes, ArcMaskWrapsAnArcLyingInsideThePart)
{
    const int circle = doc->AddCircle(0, 0, 500);
    const int arc = doc->AddArc2(0, 0, 200, 0, 90);
    int n = 0;
    std::vector<double> xs, ys;
    ASSERT_TRUE(PartMaskOnArcPipe(pw, 1, {circle}, arc, 0, n, xs, ys, 0, false));
    ASSERT_GT(n, 0);
    double x, y;
    // The mask begins one degree before the arc's start and 25 outside its radius, hence -1 and
    // 225.
    doc->GetAngPos(0, 0, -1, 225, x, y);
    EXPECT_NEAR(xs.front(), x, 1e-6);
    EXPECT_NEAR(ys.front(), y, 1e-6);
    EXPECT_FALSE(doc->IsDeleted(arc));
    const int far = doc->AddCircle(5000, 5000, 10);
    // An arc clear of the part still returns true, with a count of 0. PartMaskOnStraightPipe
    // returns false in that case, so callers of the arc version must look at the count.
    EXPECT_TRUE(PartMaskOnArcPipe(pw, 1, {far}, arc, 0, n, xs, ys, 0, false));
    EXPECT_EQ(n, 0);
}

TEST_F(HiddenPipes, TwoRefreshesLeaveOneCoverPerPipeInFrontOfItsAxisBehindThePart)
{
    const QString a = pipe(-1000, 0, 1000, 0);
    const QString b = pipe(0, -1000, 0, 1000);
    const QString p = part(0, 0);
    // The second round must replace the covers of the first; if it only added its own, the count
    // per pipe below would be 2.
    for (int round = 0; round < 2; ++round) {
        short kind = -1;
        RefreshHiddenPipes(pw, 1, {p}, kind, true, false);
        EXPECT_EQ(kind, 0);
        std::map<QString, int> covers;
        for (const auto& [n, r] : hidden()) {
            EXPECT_EQ(r.Marker, MarkPartMask);
            // A cover refers to both sides: its record names the part as owner, while the element
            // itself belongs to the pipe's group. That is how the map below can count covers by
            // pipe.
            EXPECT_EQ(r.OwnerName, p);
            EXPECT_EQ(r.NameCount, 0);
            ++covers[doc->ElementByNo(n).GetGroupData()];
            const QString pipeName = doc->ElementByNo(n).GetGroupData();
            // A smaller z value is nearer to the front. The order wanted is part, cover, axis, so
            // the cover hides the pipe without hiding the part.
            const double zc = doc->ElementByNo(n).GetZOrder();
            EXPECT_LT(zc, doc->ElementByNo(axisOf(pipeName)).GetZOrder()) << "the cover lies in front of its pipe";
            const PwElements members = doc->ElementsOfGroup(p);
            for (int i = 0; i < members.Count(); ++i)
                if (members.Item(i).Visible() && members.Item(i).Type() != mdlZsh::ElmGroupRecord) {
                    EXPECT_LT(members.Item(i).GetZOrder(), zc) << "the part lies in front of the cover";
                }
        }
        EXPECT_EQ(covers, (std::map<QString, int>{{a, 1}, {b, 1}})) << "round " << round;
    }
    // Without deleteFirst the per-group refresh still replaces the part's own cover.
    EXPECT_TRUE(RefreshGroupHiddenPipe(pw, p, false));
    EXPECT_EQ(hidden().size(), 2u);

    // Deleting a pipe's hidden elements keeps the other pipe's cover and a crossing that names two pipes.
    int hop = 0, halo = 0;
    const int keep = DrawCrossingMark(pw, 0, lineGeometry(-1000, 0, 1000, 0), 500, 0, 50, 25,
                                      QStringLiteral("other"), b, hop, halo);
    HiddenPipeRecord two;
    ASSERT_TRUE(ReadHiddenPipeRecord(pw, keep, two));
    // Rewrites the record so that this crossing names a as well as b. The next one, drawn 100
    // further on, keeps b as its only other pipe.
    two.NameCount = 2;
    two.Names = {b, a};
    ASSERT_TRUE(WriteHiddenPipeRecord(pw, keep, two));
    const int gone = DrawCrossingMark(pw, 0, lineGeometry(-1000, 0, 1000, 0), 600, 0, 50, 25,
                                      QStringLiteral("other"), b, hop, halo);
    // Removes the crossing that names b alone and the cover on b. The crossing that also names a
    // must stay, since it is still needed for that pipe.
    ASSERT_TRUE(DeleteHiddenPipeOf(pw, b));
    EXPECT_TRUE(doc->IsDeleted(gone));
    EXPECT_FALSE(doc->IsDeleted(keep));
    int left = 0;
    for (const auto& [n, r] : hidden())
        left += r.Marker == MarkPartMask ? 1 : 0;
    // Of the two covers, the one on pipe a is left; DeletePartMasksOf then removes it by way of
    // the part that owns it.
    EXPECT_EQ(left, 1);
    ASSERT_TRUE(DeletePartMasksOf(pw, p));
    for (const auto& [n, r] : hidden())
        EXPECT_NE(r.Marker, MarkPartMask);
}

TEST_F(HiddenPipes, CollectorsTellMasksFromCrossingsAndDeletingAllButMasksKeepsThem)
{
    const QString a = pipe(-1000, 0, 1000, 0);
    const QString p = part(0, 0);
    ASSERT_TRUE(RefreshGroupHiddenPipe(pw, p, false));
    int hop = 0, halo = 0;
    ASSERT_NE(DrawCrossingMark(pw, 2, lineGeometry(-1000, 0, 1000, 0), 500, 0, 50, 25, a, QStringLiteral("x"), hop,
                               halo),
              0);
    // The layer holds four recorded elements: one part mask, and the band, hop and halo of a type
    // 2 crossing. The first row must find all four, the third only three, and the others narrow
    // the choice to a single one.
    struct Row {
        short mark, kinds, band;
        size_t count;
    } rows[] = {{1, 1, 1, 4}, {2, 0, 1, 1}, {0, 1, 1, 3}, {0, 2, 1, 1}, {1, 1, 2, 1}, {0, 0, 0, 1}};
    for (const Row& r : rows) {
        int count = 0;
        std::vector<int> list;
        ASSERT_TRUE(CollectHiddenElements(pw, r.mark, r.kinds, count, list, r.band));
        EXPECT_EQ(size_t(count), r.count) << r.mark << " " << r.kinds << " " << r.band;
    }
    doc->ClearElementMask();
    QStringList groups;
    ASSERT_TRUE(ListHiddenOwnerGroups(pw, {p}, groups));
    EXPECT_EQ(groups, QStringList{a}) << "the part's mask lies in the pipe's group";
    // With false the three crossing elements go and the part mask stays; the call with true clears
    // the mask too.
    DeleteHiddenElements(pw, false);
    ASSERT_EQ(hidden().size(), 1u);
    EXPECT_EQ(hidden()[0].second.Marker, MarkPartMask);
    DeleteHiddenElements(pw, true);
    EXPECT_TRUE(hidden().empty());
    QStringList names;
    ASSERT_TRUE(ListHiddenRefreshGroups(names, true, pw, 0));
    // One pipe and one part are in the drawing, and both are listed for refreshing.
    EXPECT_EQ(names.size(), 2);
}

TEST_F(HiddenPipes, RisersAndUnknownNamesAreLeftAlone)
{
    // An empty name is refused, whereas a name that matches no group counts as done. Neither may
    // leave anything on the layer, nor may a refresh with an empty list of groups.
    EXPECT_FALSE(RefreshGroupHiddenPipe(pw, QString(), false));
    EXPECT_TRUE(RefreshGroupHiddenPipe(pw, QStringLiteral("no such group"), false));
    short kind = -1;
    RefreshHiddenPipes(pw, 0, {}, kind, true, false);
    EXPECT_TRUE(hidden().empty());
}

// Adds what the crossing tests need: the work settings are copied after the base has started the
// program and put back before it shuts down, so a crossing type chosen in one test does not reach
// the next.
struct PlanCrossings : HiddenPipes {
    mdlWorkFile::NotationSettings saved;
    void SetUp() override
    {
        HiddenPipes::SetUp();
        saved = mdlWorkFile::CurrentWorkSettings();
    }
    void TearDown() override
    {
        mdlWorkFile::CurrentWorkSettings() = saved;
        HiddenPipes::TearDown();
    }
    // Entry 82 of the work settings holds the crossing type that RebuildPipeCrossings goes by.
    void planType(int type) { mdlWorkFile::CurrentWorkSettings().set1(82, type); }
    // The crossing elements: marker, owner and the other pipe, by element kind.
    struct Mark {
        int elm, kind;
        HiddenPipeRecord r;
    };
    std::vector<Mark> marks()
    {
        std::vector<Mark> out;
        for (const auto& [n, r] : hidden())
            if (r.Marker != MarkPartMask)
                out.push_back({n, doc->ElementByNo(n).Type(), r});
        return out;
    }
};

TEST_F(PlanCrossings, TheLowerPipeIsCutAndTheUpperHopsByTheWorkSettingsType)
{
    // The types build on each other as in DrawCrossingMark. Type 7 is not one of them: nothing is
    // drawn, but the rebuild still returns true.
    struct Row {
        int type;
        size_t bands, hops, halos;
    } rows[] = {{0, 1, 0, 0}, {1, 1, 1, 0}, {2, 1, 1, 1}, {7, 0, 0, 0}};
    for (const Row& row : rows) {
        doc->Clear();
        planType(row.type);
        // The two pipes cross at (1000, 500). The height alone, 100 against 600, makes the upright
        // one the upper pipe.
        const QString low = pipe(0, 500, 2000, 500, 100);
        const QString high = pipe(1000, 0, 1000, 1000, 600);
        EXPECT_TRUE(RebuildPipeCrossings(pw, 60, true, false)) << row.type;
        size_t bands = 0, hops = 0, halos = 0;
        for (const Mark& m : marks()) {
            EXPECT_EQ(m.r.OwnerName, high) << "the marks belong to the pipe on top";
            EXPECT_EQ(m.r.Names, QStringList{low});
            bands += m.r.Marker == MarkCrossing && m.kind == mdlZsh::ElmPaint;
            // Hops are counted by element type and halos by marker. The type 2 row expects one of
            // each, so the halo must not be a poly element.
            hops += m.kind == mdlZsh::ElmPoly;
            halos += m.r.Marker == MarkHopHalo;
            if (m.r.Marker == MarkCrossing && m.kind == mdlZsh::ElmPaint) {
                auto [x, y] = polyOf(m.elm);
                // The spread in x tells which pipe the band follows. With w = 60 it is 2 x 60 =
                // 120 along the horizontal lower pipe; a band along the upright pipe shows its
                // width of 50 instead.
                const double wide = *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end());
                // Cut: the band runs 2w along the lower (horizontal) pipe; hop: along the upper one.
                EXPECT_NEAR(wide, row.type == 0 ? 120 : 50, 1e-6) << row.type;
                if (row.type == 0) {
                    EXPECT_LT(doc->ElementByNo(axisOf(low)).GetZOrder(), 1e300);
                    EXPECT_GT(doc->ElementByNo(axisOf(low)).GetZOrder(), doc->ElementByNo(m.elm).GetZOrder())
                        << "the lower pipe lies behind its band";
                    EXPECT_GT(doc->ElementByNo(m.elm).GetZOrder(), doc->ElementByNo(axisOf(high)).GetZOrder())
                        << "the band lies behind the upper pipe";
                }
            }
        }
        EXPECT_EQ(bands, row.bands) << row.type;
        EXPECT_EQ(hops, row.hops) << row.type;
        EXPECT_EQ(halos, row.halos) << row.type;
    }
}

TEST_F(PlanCrossings, JointsGetNoMarkAndTheTopIsChosenOnceAmongThree)
{
    planType(0);
    // Meeting at an end, and ending on the other pipe: joints.
    pipe(0, 0, 1000, 0);
    pipe(1000, 0, 1000, 1000);
    // Starts in the middle of the first pipe and leaves to one side only, so this is a branch and
    // not a crossing.
    pipe(500, 0, 500, 800);
    EXPECT_TRUE(RebuildPipeCrossings(pw, 50, true, false));
    EXPECT_TRUE(marks().empty());

    doc->Clear();
    const QString a = pipe(0, 5000, 2000, 5000);
    const QString b = pipe(1000, 4000, 1000, 6000);
    // The diagonal passes through (1000, 5000), where a and b also meet, so three pairs share a
    // single point. Heights are equal and only the supply puts this pipe on top.
    const QString hot = pipe(0, 4000, 2000, 6000, 0, 1);  // same level, hot water: on top
    EXPECT_TRUE(RebuildPipeCrossings(pw, 50, true, false));
    QStringList underHot, underB;
    for (const Mark& m : marks()) {
        if (m.r.OwnerName == hot)
            underHot << m.r.Names;
        else if (m.r.OwnerName == b)
            underB << m.r.Names;
        else
            ADD_FAILURE() << "a mark owned by " << m.r.OwnerName.toStdString();
    }
    underHot.sort();
    QStringList want{a, b};
    want.sort();
    // The names are compared sorted, because the order in which the marks are found does not
    // matter here.
    EXPECT_EQ(underHot, want) << "each of the two others gets its own band against the hot pipe";
    // The pair a-b is looked at again when b is processed: a reaches no lower, b is on top.
    EXPECT_EQ(underB, QStringList{a});
}

TEST_F(PlanCrossings, AnUnreadablePipeIsPassedOverAndTheOthersStillGetTheirMarks)
{
    planType(0);
    const QString broken = pipe(0, 0, 100, 100);
    const QString a = pipe(0, 500, 2000, 500, 100);
    const QString b = pipe(1000, 0, 1000, 1000, 600);
    // The broken pipe keeps its record but loses its axis.
    doc->SetCurrentGroup(broken);
    doc->AddPoint(50, 50);
    doc->SetCurrentGroup(QString());
    doc->Delete(1, {axisOf(broken)});
    // The result is false because one pipe could not be read, yet the crossing of the other two
    // must have been drawn. A false result therefore does not mean that nothing was done.
    EXPECT_FALSE(RebuildPipeCrossings(pw, 50, true, false));
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(marks()[0].r.OwnerName, b);

    // The whole-drawing refresh on a plan keeps crossing marks out of it... but not part masks.
    short kind = -1;
    RefreshDrawingHiddenPipes(pw, kind, false, 0, 0, false, false);
    EXPECT_EQ(kind, 0);
    // The refresh also takes away the mark that the rebuild has just made, and reports kind 0.
    EXPECT_TRUE(marks().empty()) << "grouped paints go; a plan drawing draws no crossings";
}

TEST_F(HiddenPipes, ARiserJoiningOneLevelIsRemovedUnlessItIsAStop)
{
    struct Row {
        short riserKind;
        bool removed;
    } rows[] = {{0, true}, {1, false}};
    for (const Row& row : rows) {
        doc->Clear();
        const QString low = pipe(0, 0, 1000, 0, 0);
        const QString high = pipe(1000, 0, 1000, 800, 300);
        // The riser is not drawn by the test. The pipes meet at (1000, 0) on levels 0 and 300, and
        // updating the connections there produces it; GetLevelSpanAtWaterPoint then supplies its
        // name.
        ASSERT_TRUE(mdlSelmPipe::UpdatePipeConnections(pw, 1000, 0, QString(), QStringLiteral("300"), false, 0, true,
                                                       false));
        mdlSelmPipe::LevelSpan span;
        ASSERT_TRUE(mdlSelmPipe::GetLevelSpanAtWaterPoint(pw, 1000, 0, QString(), false, span));
        ASSERT_EQ(span.State, 1);
        const QString riser = span.RiserName;
        EXPECT_TRUE(RefreshRiserMasks(pw, riser, false));
        EXPECT_FALSE(RefreshRiserMasks(pw, low, false)) << "a pipe is no riser";
        for (const auto& [n, r] : hidden())
            EXPECT_EQ(r.OwnerName, riser);
        short code = 0;
        mdlSelmPart::RiserRecord r;
        ASSERT_TRUE(mdlSelmPart::ReadPartPlacement(riser, code, r, pw));
        // The record is read, changed and stored whole, so the other fields keep their values.
        // Only the kind differs between the two rows, and it alone decides whether the riser
        // survives.
        r.RiserKind = row.riserKind;
        ASSERT_TRUE(mdlSelmPart::StorePartRecord(riser, code, r, pw));
        // The upper pipe is brought down to the lower one's level: the riser joins nothing.
        mdlSelmPipe::PipeRecord p;
        ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(high, code, p, pw));
        p.PipeHeight = 0;
        ASSERT_TRUE(mdlSelmPipe::WritePipeGroup(high, code, p, pw));

        // Returns true in both rows, even where the riser is kept. Whether it was removed has to
        // be seen from its group, which is empty afterwards only for kind 0.
        EXPECT_TRUE(mdlSelmPipeWater::RemoveRedundantJointAt(pw, 1000, 0, QString()));
        EXPECT_EQ(doc->ElementsOfGroup(riser).Count() == 0, row.removed) << row.riserKind;
        EXPECT_GT(doc->ElementsOfGroup(low).Count(), 0);
    }
}

// Here the set of pipes is handed over by the caller, and the band's owner is the pipe that is
// cut. In the plan tests above the owner is the upper pipe for each type.
TEST_F(PlanCrossings, OnAnElevationThePipeBehindIsCutOnceAndThePipeInFrontMovesForward)
{
    struct Row {
        short type;
        bool lowCut;  // which pipe carries the band
    } rows[] = {{0, true}, {1, false}, {2, false}};
    for (const Row& row : rows) {
        doc->Clear();
        const QString high = pipe(1000, 0, 1000, 1000, 600);
        const QString low = pipe(0, 500, 2000, 500, 100);
        // The high pipe starts behind the low one.
        doc->ElementByNo(axisOf(high)).ZOrderMove(2);
        std::vector<CrossingEntry> set;
        for (const QString& g : {high, low}) {
            CrossingEntry e;
            e.PipeName = g;
            ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(g, e.Code, e.Record, pw));
            e.AxisElement = axisOf(g);
            short t = 0;
            ASSERT_TRUE(mdlZsh::GetElementAttrRecord(e.AxisElement, t, e.Geometry, doc));
            // Flags the axis as belonging to the set. MarkElevationCrossings expects the flag on
            // entry and has reset it to 0 on return, as checked at the end of the loop.
            doc->ElementByNo(e.AxisElement).SetUserAreaInt(InSetOffset, 1);
            set.push_back(e);
        }
        MarkElevationCrossings(pw, set, row.type, 40, 25);
        int bands = 0;
        for (const Mark& m : marks()) {
            if (m.kind != mdlZsh::ElmPaint || m.r.Marker != MarkCrossing)
                continue;
            ++bands;
            // With type 0 the pipe behind is interrupted, so the low one carries the band. With
            // types 1 and 2 the high pipe hops and the band lies on it.
            const QString cut = row.lowCut ? low : high;
            EXPECT_EQ(m.r.OwnerName, cut) << row.type;
            auto [x, y] = polyOf(m.elm);
            // Measured along the cut pipe, which is x for the low one and y for the high one; in
            // both cases it is twice the 40 passed in.
            const double along = row.lowCut ? *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end())
                                             : *std::max_element(y.begin(), y.end()) - *std::min_element(y.begin(), y.end());
            EXPECT_NEAR(along, 80, 1e-6);
            EXPECT_LT(doc->ElementByNo(m.elm).GetZOrder(), doc->ElementByNo(axisOf(cut)).GetZOrder())
                << "the band lies directly in front of the pipe it cuts";
        }
        EXPECT_EQ(bands, 1) << "one mark for the pair, type " << row.type;
        const double zHigh = doc->ElementByNo(axisOf(high)).GetZOrder(), zLow = doc->ElementByNo(axisOf(low)).GetZOrder();
        // The high pipe started at the back. Type 0 has to bring it in front of the low one, while
        // the hopping types must leave it behind.
        if (row.type == 0)
            EXPECT_LT(zHigh, zLow) << "the higher pipe is brought in front";
        else
            EXPECT_GT(zHigh, zLow) << "the hopping pipe ends behind, under its hop";
        EXPECT_EQ(doc->ElementByNo(axisOf(high)).GetUserAreaInt(InSetOffset), 0);
        EXPECT_EQ(doc->ElementByNo(axisOf(low)).GetUserAreaInt(InSetOffset), 0);
    }
}

TEST(RiserSections, MergingAtTheTopJoinsTheTwoHighestAndAnEmptyRiserIsRefused)
{
    mdlSelmPart::RiserRecord r;
    EXPECT_FALSE(mdlSelmPipeWater::MergeRiserSectionsAt(r, 0));
    r.BottomLevel = 0;
    r.TopLevel = 900;
    // Three sections of 300 fill the riser from 0 to 900 without a gap; Level is the lower end of
    // each.
    for (double level : {0.0, 300.0, 600.0}) {
        mdlSelmPart::PartOption o;
        o.Level = level;
        o.SegLength = 300;
        r.Entries << o;
    }
    // No section begins at 900, the top, so the two highest are joined: 300 + 300 = 600 and two
    // are left. Merging at the bottom level 0 then joins the two lowest to 300 + 600 = 900. The
    // total length stays the same throughout.
    ASSERT_TRUE(mdlSelmPipeWater::MergeRiserSectionsAt(r, 900));
    ASSERT_EQ(r.Entries.size(), 2);
    EXPECT_EQ(r.Entries.last().SegLength, 600);
    ASSERT_TRUE(mdlSelmPipeWater::MergeRiserSectionsAt(r, 0));
    ASSERT_EQ(r.Entries.size(), 1);
    EXPECT_EQ(r.Entries.first().SegLength, 900);
}

// With VORN_SCREENSHOT set, the program showing a part's covers and a crossing hop is saved there.
TEST_F(HiddenPipes, ScreenshotOfCoversAndACrossing)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    const double savedWidth = mdlWorkFile::PlanHiddenLineWidth(0);
    mdlWorkFile::PlanHiddenLineWidth(0) = 40;
    const QString a = pipe(200, 800, 2200, 800);
    const QString b = pipe(1200, 200, 1200, 1400);
    const QString c = pipe(1500, 300, 1900, 1300);
    const QString p = part(1200, 800);
    short kind = -1;
    RefreshHiddenPipes(pw, 3, {a, b, p}, kind, true, false);
    mdlZsh::ElementGeometry g;
    short type = 0;
    ASSERT_TRUE(mdlZsh::GetElementAttrRecord(axisOf(c), type, g, doc));
    int hop = 0, halo = 0;
    // c crosses a at (1700, 800) and hops over it.
    EXPECT_NE(DrawCrossingMark(pw, 2, g, 1700, 800, 80, 25, c, a, hop, halo), 0);
    doc->ElementByNo(hop).ZOrderMove(1);
    // The crossing gives three elements, band, hop and halo, and the part adds a cover on each of
    // a and b, which run under it.
    EXPECT_GE(hidden().size(), 5u);
    pw->SetViewArea(0, 0, 2400, 1600);
    pw->ReDraw();
    // Lets the window be shown and repainted before the screen is grabbed; without it the picture
    // could miss the drawing.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
    mdlWorkFile::PlanHiddenLineWidth(0) = savedWidth;
}

}  // namespace
