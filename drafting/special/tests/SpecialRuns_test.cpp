/*
 * Checks the search over pipes, parts and risers, and the point picking built on it, by drawing
 * small layouts and comparing names and coordinates. SearchSpecialElements with mode 0 fills a
 * shared table from the drawing, and mode 1 then answers point queries against that table.
 * CollectSpecialElementLists walks from a start point and leaves its finds in shared lists, while
 * MarkPipeRunDirections writes its result into the pipe records, so the test has to read those
 * back. Table, lists and riser run settings are reached through free functions and outlive a test.
 */
#include "SpecialDrawing.h"

#include "plotweaver/PwElement.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlZshSpecialPick.h"
#include "special/mdlZshSpecialSet.h"

#include <QSet>
#include <cmath>

using namespace mdlZshSpecialSet;
using namespace mdlSelmPipe;
using namespace mdlSelmPart;

namespace {

// Adds drawing and query helpers to the drawing fixture, and puts the shared lists and riser run
// settings back to their defaults after each case.
struct Runs : SpecialDrawing {
    void TearDown() override
    {
        // Lists and settings are reset before the base class tears down, while the drawing they
        // were collected from still exists.
        ClearSpecialSelection();
        CurrentRiserRunSettings() = RiserRunSettings();
        SpecialDrawing::TearDown();
    }
    // Draws a pipe with MainPipeFlag set under type code 100. The two riser values default to 0,
    // so only the run direction case has to pass them.
    QString mainPipe(double x1, double y1, double x2, double y2, short riserFlag = 0, short riserMatch = 0)
    {
        PipeRecord r;
        r.AxisType = 2;
        r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
        r.PipeName = QStringLiteral("VP");
        r.Diameter = 20;
        r.MainPipeFlag = 1;
        r.RiserFlag = riserFlag;
        r.RiserMatch = riserMatch;
        return pipeOf(r, 100);
    }
    // The names every working list holds.
    QSet<QString> listed()
    {
        // A set drops the order and the split between lists, so the cases compare only which
        // elements were reached. Count bounds the inner loop, not the size of Names.
        QSet<QString> out;
        for (int n = 0; n < SpecialListCount(); ++n)
            for (int j = 0; j < SpecialLists()[size_t(n)].Count; ++j)
                out << SpecialLists()[size_t(n)].Names[j];
        return out;
    }
    // Queries the table by point and returns the group names in the order found. It does not build
    // the table: a mode 0 search must have run since the drawing last changed.
    QStringList selectAt(double x, double y, short kind)
    {
        int found = 0;
        PwElements elms;
        EXPECT_TRUE(SearchSpecialElements(pw, 1, x, y, 0, found, &elms, QString(), kind, 0, 0, false, 0, 0));
        QStringList names;
        for (int i = 0; i < elms.Count(); ++i)
            names << elms.Item(i).GetGroupData();
        // The reported count and the elements handed out must agree, or a caller looping to found
        // would run past the collection.
        EXPECT_EQ(found, elms.Count());
        return names;
    }
};

TEST_F(Runs, TableSelectsPipesByTheirEndsPartsByMarkersRisersByBase)
{
    int found = 0;
    // A build on an empty drawing succeeds with an empty table, and a query on that table is still
    // valid and finds nothing.
    ASSERT_TRUE(SearchSpecialElements(pw, 0, 0, 0, 0, found, nullptr, QString(), -1, 0, 0, false, 0, 0));
    EXPECT_EQ(SpecialTable().Count, 0);
    EXPECT_TRUE(selectAt(0, 0, -1).isEmpty());

    const QString p = pipe(0, 0, 1000, 0), f = part(2000, 0), r = riser(3000, 0, 0, 1000);
    // The table does not follow the drawing, so it is built again once the three elements exist.
    ASSERT_TRUE(SearchSpecialElements(pw, 0, 0, 0, 0, found, nullptr, QString(), -1, 0, 0, false, 0, 0));
    EXPECT_EQ(SpecialTable().Count, 3);
    EXPECT_EQ(SpecialTable().RiserCount, 1);
    // Kind -1 accepts every kind. A pipe answers at its end with some tolerance (1000.05 finds the
    // end at 1000) but not at its middle, x = 500. The fixture at 2000 disappears when only pipes
    // are asked for.
    struct Row {
        double x, y;
        short kind;
        QStringList want;
    } rows[] = {
        {1000.05, 0, -1, {p}}, {500, 0, -1, {}}, {2000, 0, -1, {f}}, {2000, 0, KindPipe, {}},
        {3000, 0.05, KindRiser, {r}}, {0, 0, KindPipe, {p}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(selectAt(row.x, row.y, row.kind), row.want) << row.x << " " << row.kind;
    for (int i = 0; i < SpecialTable().Count; ++i)
        if (SpecialTable().Kinds[size_t(i)] == KindPipe) {
            EXPECT_TRUE(SpecialTable().EndPoints[size_t(i)].X.empty()) << "no pipe points below filter 3";
        }
    // The elements come back through the elms argument; the document's own selection must stay
    // empty.
    EXPECT_TRUE(doc->SelectedElements().Count() == 0);
}

TEST_F(Runs, MainPipeRunsFollowAPipePassingTheJunction)
{
    // Pipes a and b meet end to end at (1000, 0), which is the middle of the third pipe. The
    // fourth touches only the far end of the third, so it can be listed only if the walk continues
    // along the pipe passing through.
    const QString a = mainPipe(0, 0, 1000, 0), b = mainPipe(1000, 0, 2000, 0), through = mainPipe(1000, -1000, 1000, 1000);
    const QString beyond = mainPipe(1000, 1000, 1000, 2000);
    struct Row {
        short mode;
        QSet<QString> want;
    } rows[] = {{1, {a, b}}, {2, {a, b}}, {0, {a, b, through, beyond}}};
    for (const Row& row : rows) {
        ASSERT_TRUE(CollectSpecialElementLists(pw, false, 1000, 0, QString(), row.mode, 0, 0, 0));
        EXPECT_EQ(listed(), row.want) << row.mode;
        // The next mode must start without lists, otherwise names from this one would hide a
        // missing find.
        ClearSpecialSelection();
    }
}

TEST_F(Runs, ExcludedElementStartsNoListAndNoListTakesIt)
{
    // The pipes form one chain. Excluding b, the middle one, also cuts off c, because from x =
    // 1000 c can be reached only through b.
    const QString a = pipe(0, 0, 1000, 0), b = pipe(1000, 0, 2000, 0), c = pipe(2000, 0, 3000, 0);
    ASSERT_TRUE(CollectSpecialElementLists(pw, false, 1000, 0, b, 2, 0, 0, 0));
    EXPECT_EQ(listed(), (QSet<QString>{a}));
    EXPECT_EQ(SpecialListCount(), 1);
    // The list records the point the walk started from, not the start of pipe a, which is 0.
    EXPECT_EQ(SpecialLists()[0].StartX, 1000);
    // A second start point of the same table finds nothing already found.
    ASSERT_TRUE(CollectSpecialElementLists(pw, true, 3000, 0, QString(), 2, 0, 0, 0));
    // The second call excludes no name, yet b is still missing although it touches c at 2000.
    // Passing true carries the state of the first call over, its exclusion included.
    EXPECT_EQ(listed(), (QSet<QString>{a, c}));
}

TEST_F(Runs, RiserEndMatchingTheLevelIsRecorded)
{
    // The two ends lie at heights 0 and 0.05, so the level 0.02 is within tolerance of both: 0.02
    // from one and 0.03 from the other.
    const QString r = riser(0, 0, 0, 0.05);
    int found = 0;
    ASSERT_TRUE(SearchSpecialElements(pw, 0, 0, 0, 0, found, nullptr, QString(), 5, 0, 0, false, 0, 0));
    SelectRiserEndAt(pw, 0, 0, 0.02);
    short code = 0;
    RiserRecord rec;
    // The match is stored in the riser's record in the drawing, so it is checked by reading that
    // record again.
    ASSERT_TRUE(ReadPartPlacement(r, code, rec, pw));
    EXPECT_EQ(rec.EndMatch, 1) << "both ends lie at the level: the later one wins";
}

TEST_F(Runs, RiserRunPassWritesTheDirectionIntoThePipesMet)
{
    // Both pipes start with RiserMatch 10. Only water work with the plan switch on changes one:
    // the first pipe, drawn away from the riser, becomes 11, while the second, drawn against the
    // run, keeps 10.
    struct Row {
        const char* what;
        bool sewer, planOn;
        short first, second;
    } rows[] = {{"water plan", false, true, 11, 10}, {"sewer", true, true, 10, 10}, {"switched off", false, false, 10, 10}};
    for (const Row& row : rows) {
        const QString r = riser(0, 0, 0, 1000);
        short code = 0;
        RiserRecord rec;
        ASSERT_TRUE(ReadPartPlacement(r, code, rec, pw));
        // The riser kind has to be in the stored record before the pass, which is given only the
        // drawing.
        rec.RiserKind = 2;
        ASSERT_TRUE(StorePartRecord(r, code, rec, pw));
        const QString first = mainPipe(0, 0, 1000, 0, 1, 10), second = mainPipe(2000, 0, 1000, 0, 1, 10);
        mdlSystemPath::SetWorkMode(row.sewer ? mdlSystemPath::WorkSewer : mdlSystemPath::WorkWater);
        CurrentRiserRunSettings().OnPlan = row.planOn;
        MarkPipeRunDirections(pw);
        // The work mode is global and is put back before the assertions, since a failing ASSERT
        // leaves the function at once and would carry sewer mode into later tests.
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        PipeRecord p;
        ASSERT_TRUE(ReadPipeGroup(first, code, p, pw));
        EXPECT_EQ(p.RiserMatch, row.first) << row.what;
        ASSERT_TRUE(ReadPipeGroup(second, code, p, pw));
        EXPECT_EQ(p.RiserMatch, row.second) << row.what;
        EXPECT_EQ(SpecialListCount(), 0) << "the pass keeps no lists";
        // Each row draws at the same coordinates, so pipes left from the previous row would be met
        // by the next pass.
        mdlZsh::DeleteAllElements(doc);
    }
}

TEST_F(Runs, ConnectionPointsOfThePipesAndPartsOfElements)
{
    // Heights are relative to PipeGL: the start comes to 100 + 50 = 150 and, with SlopeFlg set,
    // the end to 300 + 50 = 350.
    PipeRecord r;
    r.AxisType = 2;
    r.EndX = 1000;
    r.PipeName = QStringLiteral("VP");
    r.PipeHeight = 100;
    r.PipeGL = 50;
    r.SlopeFlg = 1;
    r.EpntHeight = 300;
    const QString p = pipeOf(r, 100), f = part(2000, 0);
    std::vector<int> elms = members(p);
    elms.push_back(elms.front());  // a second member of the same pipe adds nothing
    for (int n : members(f))
        elms.push_back(n);
    int count = 0;
    std::vector<double> xs, ys, zs;
    std::vector<short> codes;
    ASSERT_TRUE(CollectSpecialGroups(int(elms.size()), elms, count, xs, ys, zs, codes, pw));
    // At least two pipe ends and one part point are needed before indexes 0 to 2 may be read. A
    // part may give more points, so the total is not fixed.
    ASSERT_GE(count, 3);
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(zs[0], 150);
    EXPECT_EQ(xs[1], 1000);
    EXPECT_EQ(zs[1], 350);
    EXPECT_EQ(codes[0], 100);
    EXPECT_EQ(xs[2], 2000);
    EXPECT_EQ(codes[2], 200);
    EXPECT_EQ(count, int(xs.size()));
}

// ---- point picking ----

TEST_F(Runs, PickedPointComesFromTheNearestPartPointOrThePipe)
{
    const QString p = pipe(0, 0, 1000, 0), other = pipe(1000, 0, 1000, 1000);
    const QString f = part(3000, 0), r = riser(3000.4, 0, 0, 1000);
    // A part hit returns flag -1 and a pipe hit 0. At 3000.3 the riser is 0.1 away and the fixture
    // 0.3, so the riser wins. A pipe name comes back only for an end that no other pipe shares.
    struct Row {
        const char* what;
        double x, y;
        short crossing;
        bool found;
        double wx, wy;
        short flag;
        QString pipeName;
    } rows[] = {
        {"riser nearer than the fixture", 3000.3, 0, 0, true, 3000.4, 0, -1, {}},
        {"foot on the pipe", 500, 3, 0, true, 500, 0, 0, {}},
        {"free end of the pipe", 2, 1, 0, true, 0, 0, 0, p},
        {"end another pipe shares", 998, 1, 0, true, 1000, 0, 0, {}},
        {"crossing a parallel line", 500, 3, 1, false, 500, 3, 0, {}},
    };
    for (const Row& row : rows) {
        double x = row.x, y = row.y;
        short flag = 0;
        // The name starts as a question mark, so an expected empty name also proves that the call
        // clears the argument.
        QString pipeName = QStringLiteral("?"), partName;
        int marker = 0;
        const int before = doc->AllElements().Count();
        // The point is both input and result. The crossing line runs at y = 100, parallel to the
        // pipe, so that row finds no intersection and must leave the point as given.
        EXPECT_EQ(mdlZshSpecialPick::PickSpecialElementPoint(x, y, flag, row.crossing, 0, 100, 1000, 100, 0, pipeName,
                                                             marker, partName, QString()),
                  row.found)
            << row.what;
        EXPECT_NEAR(x, row.wx, 1e-6) << row.what;
        EXPECT_NEAR(y, row.wy, 1e-6) << row.what;
        EXPECT_EQ(flag, row.flag) << row.what;
        EXPECT_EQ(pipeName, row.pipeName) << row.what;
        EXPECT_EQ(doc->AllElements().Count(), before) << row.what << ": no temporary element stays";
    }
}

TEST_F(Runs, ExcludedNameIsPassedOverOnlyAmongSeveral)
{
    const QString f = part(0, 0);
    // The excluded fixture is the only candidate near the point, so it is picked all the same and
    // x moves from 0.2 to 0.
    double x = 0.2, y = 0;
    short flag = 0;
    QString pipeName, partName;
    int marker = 0;
    ASSERT_TRUE(mdlZshSpecialPick::PickSpecialElementPoint(x, y, flag, 0, 0, 0, 0, 0, 0, pipeName, marker, partName, f));
    EXPECT_EQ(partName, f);
    EXPECT_NEAR(x, 0, 1e-9);
}

TEST_F(Runs, PipeEndArrowsScaleWithTheView)
{
    PipeRecord p;
    p.StartX = 0, p.EndX = 1000;
    ASSERT_TRUE(mdlZshSpecialPick::DrawPipeEndArrows(p, 0, 0, -1, pw));
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    // One unit is a thousandth of the view width, which keeps the arrows the same size on screen
    // at any zoom.
    const double u = (x2 - x1) / 1000;
    std::vector<std::array<double, 4>> lines;
    for (int n : mdlZshSpecialPick::GuideLines()) {
        std::array<double, 4> l{};
        ASSERT_TRUE(doc->ElementByNo(n).GetLineData(l[0], l[1], l[2], l[3]));
        lines.push_back(l);
    }
    auto length = [](const std::array<double, 4>& l) { return std::hypot(l[2] - l[0], l[3] - l[1]); };
    EXPECT_NEAR(length(lines[0]), 30 * u, 1e-9);
    EXPECT_NEAR(length(lines[1]), 15 * u, 1e-9);
    // Entries 0 and 3 are the long lines of the two arrows, each 30 units; entry 1 is a short line
    // of 15.
    EXPECT_NEAR(length(lines[3]), 30 * u, 1e-9);
    EXPECT_NEAR(lines[0][1], -15 * u, 1e-9) << "beside the pipe, to the right of its direction";
    EXPECT_NEAR(lines[0][2], 30 * u, 1e-9) << "one arrow along the pipe";
    EXPECT_NEAR(lines[3][2], -30 * u, 1e-9) << "the other away from it";
    // The numbers are copied first, because the next call, with 0 in place of -1, deletes these
    // lines.
    const std::array<int, 6> shown = mdlZshSpecialPick::GuideLines();
    ASSERT_TRUE(mdlZshSpecialPick::DrawPipeEndArrows(p, 0, 0, 0, pw));
    for (int n : shown)
        EXPECT_TRUE(doc->IsDeleted(n));
}

TEST_F(Runs, LineAnglesReadLeftToRightAndNearestEndsName)
{
    // Both lines are drawn against the reading direction. The falling one must give the angle of
    // (100, -100) and the upright one 90, not 270. On the polyline the segment nearest the point
    // decides: (500, 10) gives 0 and (990, 600) gives 90.
    const int falling = doc->AddLine(100, 0, 0, 100), upright = doc->AddLine(0, 100, 0, 0);
    const int poly = doc->AddPoly(3, {0, 1000, 1000}, {0, 0, 1000});
    struct Row {
        int elm;
        double x, y, angle;
    } rows[] = {{falling, 50, 50, doc->GetVectAngle(100, -100)}, {upright, 0, 50, 90}, {poly, 500, 10, 0},
                {poly, 990, 600, 90}};
    for (const Row& row : rows)
        EXPECT_NEAR(mdlZshSpecialPick::GetLineAngleAt(row.elm, row.x, row.y, pw), row.angle, 1e-9) << row.x;

    const QString a = pipe(0, 0, 1000, 0), b = pipe(0, 500, 1000, 500);
    // The end of b at (1000, 500) is about 22 away, the end of a at (1000, 0) about 480. A name
    // without a group in the drawing gives an empty result.
    EXPECT_EQ(mdlZshSpecialPick::FindNearestGroupEnd(2, {a, b}, 990, 480, pw), b);
    EXPECT_EQ(mdlZshSpecialPick::FindNearestGroupEnd(1, {QStringLiteral("無い")}, 0, 0, pw), QString());
    double ex, ey;
    PipeRecord r;
    r.StartX = 0, r.EndX = 1000;
    EXPECT_TRUE(mdlZshSpecialPick::GetPipeOtherEnd(r, 0.0004, 0, ex, ey));
    EXPECT_EQ(ex, 1000);
    // False does not mean that nothing was returned: away from the start point the call hands back
    // the start, here replacing the earlier 1000 with 0.
    EXPECT_FALSE(mdlZshSpecialPick::GetPipeOtherEnd(r, 1000, 0, ex, ey));
    EXPECT_EQ(ex, 0);
}

}  // namespace
