/*
 * Tests the automatic piping of water and sewer routes: saved settings, catalogue name matching,
 * the route buffer, walks along a building outline and the pipes and sumps laid in a drawing. The
 * fixture starts from a drawing without saved settings and with empty route buffers. Laying tests
 * load the work file and the toolbox catalogue first, then count the groups of a given code, so
 * they check what reached the drawing and not just the return values. The last test saves a
 * picture and runs only on request.
 */
#include "app/tests/StartedProgram.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeSewerRoute.h"
#include "special/mdlSelmPipeWaterRoute.h"
#include "special/mdlZshSump.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace mdlSelmPipeWater;

namespace {

struct AutoPipingRoutes : StartedDrawing {
    QString ini;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        ini = AutoPipingSettingsPath();
        // Without the file the readers fall back to their own defaults, so values saved by an
        // earlier test can't leak into this one.
        QFile::remove(ini);
        // The route buffers aren't part of the drawing and outlive it, so both the water and the
        // sewer buffer are emptied by hand.
        ClearRoute();
        mdlSelmPipeSewer::ClearRoute();
    }
    void TearDown() override
    {
        // The sewer tests switch the work mode, which is global. It goes back to water, and the
        // part cache is dropped, before the next test starts.
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        mdlManageFileIO::ClearPartInfoCache();
        StartedDrawing::TearDown();
    }
    QString raw(const char* section, const QString& key)
    {
        return mdlIniFile::ReadIniValue(ini, QString::fromUtf8(section), key);
    }
    int groupsOfCode(int code)
    {
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // Counts a group once, through its record element, whose first user integer is the
            // code. Deleted elements are tested for because the list is not relied on to leave
            // them out.
            if (e.Type() == mdlZsh::ElmGroupRecord && e.GetUserAreaInt(0) == code && !doc->IsDeleted(e.ElmNo()))
                ++n;
        }
        return n;
    }
};

TEST_F(AutoPipingRoutes, WaterSettingsReadBackAndKeepStaleRows)
{
    WaterAutoPipingSettings none;
    ReadWaterAutoPipingSettings(none);
    EXPECT_EQ(none.PipeType, "");
    EXPECT_EQ(none.WallPipeDist, 0);
    // Reading gives one empty row more than the count, so no settings still means one row.
    EXPECT_EQ(none.Rows.size(), 1) << "only the spare row";

    WaterAutoPipingSettings s;
    s.HeaderFlg = 1;
    s.PipeRoot = 2;
    s.WallPipeDist = 500;
    s.PipeHeight = -300;
    s.HeaderR = 12.5;
    s.PipeType = QStringLiteral("HIVP");
    s.SettingPartCnt = 5;
    for (int i = 0; i < 5; ++i)
        s.Rows << AutoPipingPartRow{QStringLiteral("器具%1").arg(i), 1, QStringLiteral("HIVP"), 13, 300,
                                    QStringLiteral("XPEP"), 16, 0};
    // The spare row is added by hand, because the comparison with the settings read back includes
    // it: 5 rows and 1 spare.
    s.Rows << AutoPipingPartRow{};
    WriteWaterAutoPipingSettings(s);
    EXPECT_EQ(raw("給水自動配管設定", "WallPipeDist"), "500");
    EXPECT_EQ(raw("給水自動配管設定", "PipeHeight"), "-300");
    EXPECT_EQ(raw("給水自動配管設定", "HeaderR"), "12.5");
    // A row is one value with its eight fields joined by commas, in the order of the structure.
    EXPECT_EQ(raw("給水自動配管設定", "SettingPart1"), "器具1,1,HIVP,13,300,XPEP,16,0");
    WaterAutoPipingSettings back;
    ReadWaterAutoPipingSettings(back);
    EXPECT_EQ(back, s);

    // Lowers the count from 5 to 2. Writing doesn't remove the surplus rows, and reading must stop
    // at the count: 2 rows and the spare make 3.
    s.SettingPartCnt = 2;
    s.Rows.resize(3);
    s.Rows[2] = {};
    WriteWaterAutoPipingSettings(s);
    EXPECT_FALSE(raw("給水自動配管設定", "SettingPart4").isEmpty()) << "rows past the count stay in the file";
    WaterAutoPipingSettings two;
    ReadWaterAutoPipingSettings(two);
    EXPECT_EQ(two.Rows.size(), 3);
    EXPECT_EQ(two.Rows[1].Name, "器具1");

    // A row missing its trailing fields keeps what the record had; a damaged count is bounded.
    mdlIniFile::WriteIniValue(ini, QStringLiteral("給水自動配管設定"), QStringLiteral("SettingPart0"),
                              QStringLiteral("台所,x"));
    // A count of 30000 must not be taken over as it stands, since it sets how many rows are read;
    // the limit checked is 9999.
    mdlIniFile::WriteIniValue(ini, QStringLiteral("給水自動配管設定"), QStringLiteral("SettingPartCnt"),
                              QStringLiteral("30000"));
    WaterAutoPipingSettings damaged;
    ReadWaterAutoPipingSettings(damaged);
    EXPECT_EQ(damaged.Rows[0].Name, "台所");
    EXPECT_EQ(damaged.Rows[0].FixedOutside, 0);
    EXPECT_LE(damaged.SettingPartCnt, 9999);
}

TEST_F(AutoPipingRoutes, DefaultsAreWrittenOnceWhenTheSectionIsEmpty)
{
    InitWaterAutoPipingDefaults();
    EXPECT_EQ(raw("給水自動配管設定", "HeaderFlg"), "0");
    EXPECT_EQ(raw("給水自動配管設定", "MeterPipeOutLeng"), "500");
    EXPECT_EQ(raw("給水自動配管設定", "HeaderPartPipeCaliber"), "16");
    // Changes one value after the defaults were written. The second call would put the default
    // back if it didn't notice that the section exists.
    mdlIniFile::WriteIniValue(ini, QStringLiteral("給水自動配管設定"), QStringLiteral("WallPipeDist"),
                              QStringLiteral("250"));
    InitWaterAutoPipingDefaults();
    EXPECT_EQ(raw("給水自動配管設定", "WallPipeDist"), "250") << "an existing set is left alone";
}

TEST_F(AutoPipingRoutes, SewerSettingsReadBack)
{
    // Drain and rain share one section and differ by key prefix, so values are set on both sides
    // to show that they don't mix.
    mdlSelmPipeSewer::SewerAutoPipingSettings s;
    s.DrainType = 1;
    s.Drain.PipeType = QStringLiteral("VU");
    s.Drain.PipeSlope = 2;
    s.Rain.SumpCaliber = 350;
    s.Rain.LastSumpSpecailName = QStringLiteral("公設桝");
    s.SettingPartCnt = 1;
    s.Rows = {{QStringLiteral("流し"), QStringLiteral("汚水桝"), QStringLiteral("汚水桝"), QStringLiteral("VU"), 75,
               300, 200},
              {}};
    mdlSelmPipeSewer::WriteSewerAutoPipingSettings(s);
    EXPECT_EQ(raw("排水自動配管設定", "Drain_PipeSlope"), "2");
    EXPECT_EQ(raw("排水自動配管設定", "Rain_SumpCaliber"), "350");
    EXPECT_EQ(raw("排水自動配管設定", "SettingPart0"), "流し,汚水桝,汚水桝,VU,75,300,200");
    mdlSelmPipeSewer::SewerAutoPipingSettings back;
    mdlSelmPipeSewer::ReadSewerAutoPipingSettings(back);
    EXPECT_EQ(back, s);
}

TEST(AutoPipingHelpers, CatalogNamesMatchInTiers)
{
    const QStringList names{QStringLiteral("HIVP管"), QStringLiteral("HIVP(給水)"), QStringLiteral("hivp"),
                            QStringLiteral("VP")};
    // The same list is searched with different tier values. With 4, "hivp" wins although two
    // earlier names begin with HIVP, so equality apart from case ranks above list order. With 2
    // and 1, longer names are found.
    EXPECT_EQ(MatchCatalogName(QStringLiteral("HIVP"), 4, names), "hivp");
    EXPECT_EQ(MatchCatalogName(QStringLiteral("HIVP"), 2, names), "HIVP(給水)");
    EXPECT_EQ(MatchCatalogName(QStringLiteral("HIVP"), 1, names), "HIVP管");
    // A name that matches nothing gives the first entry, and an empty string only when the list
    // itself is empty.
    EXPECT_EQ(MatchCatalogName(QStringLiteral("XPEP"), 4, names), "HIVP管") << "the first entry as the fallback";
    EXPECT_EQ(MatchCatalogName(QStringLiteral("XPEP"), 0, {}), "");
    int next = -1;
    // This variant starts at an index and reports where to go on: a hit at index 3 gives 4. A miss
    // gives an empty string and 0, with no fallback to the first entry.
    EXPECT_EQ(MatchCatalogNameFrom(QStringLiteral("VP"), 4, names, 3, next), "VP");
    EXPECT_EQ(next, 4);
    EXPECT_EQ(MatchCatalogNameFrom(QStringLiteral("XPEP"), 4, names, 0, next), "");
    EXPECT_EQ(next, 0);
}

TEST(AutoPipingHelpers, RouteBufferAndInsertedPoints)
{
    ClearRoute();
    AppendRouteSegment(true, 0, 0, 10, 0);
    // The segment is given backwards: its second end (10, 0) meets the last point, so the first
    // end (20, 0) is appended.
    AppendRouteSegment(true, 20, 0, 10, 0);    // touches the last point with its second end
    AppendRouteSegment(true, 50, 50, 60, 60);  // touches nothing
    EXPECT_EQ(RouteXs(), (QVector<double>{0, 10, 20}));
    // False starts a new route, so the three earlier points are gone.
    AppendRouteSegment(false, 5, 5, 6, 6);
    EXPECT_EQ(RouteXs(), (QVector<double>{5, 6}));
    ClearRoute();

    QVector<double> xs{0, 10, 20}, ys{0, 0, 0};
    int count = 3;
    // The point goes between vertices 1 and 2, although they are given in reverse, and its new
    // index 2 is returned. The count rises from 3 to 4.
    EXPECT_EQ(InsertRoutePoint(count, xs, ys, 2, 1, 15, 0), 2);
    EXPECT_EQ(xs, (QVector<double>{0, 10, 15, 20}));
    // Indices outside the route give -1 and leave the count at 4.
    EXPECT_EQ(InsertRoutePoint(count, xs, ys, 7, 9, 1, 1), -1);
    EXPECT_EQ(count, 4);
}

TEST_F(AutoPipingRoutes, OutlineWalksAndPoints)
{
    // A square outline, its last point repeating the first.
    const QVector<double> xs{0, 1000, 1000, 0, 0}, ys{0, 0, 1000, 1000, 0};
    double x = 0, y = 0;
    const QVector<double> cx{1000, 1000, 400}, cy{800, 200, 1000};
    // Two candidates lie on the side x = 1000, at y 800 and 200. That side begins at (1000, 0), so
    // 200 is the nearer one; the third candidate lies on another side.
    ASSERT_TRUE(FindFirstPointOnOutline(pw, 5, xs, ys, false, 4, 1, 3, cx, cy, x, y));
    EXPECT_EQ(y, 200) << "the one nearer the edge's first vertex";
    EXPECT_NEAR(mdlSelmPipeSewer::MeasureOutlineDistance(pw, 5, xs, ys, true, 0, 3, 300, 0), 300, 1e-9);
    // Vertex 4 repeats vertex 0, so the walk must not start on an edge of no length. It goes 1000
    // along the first side and 500 up the second, 1500 in all.
    EXPECT_NEAR(mdlSelmPipeSewer::MeasureOutlineDistance(pw, 5, xs, ys, true, 4, 3, 1000, 500), 1500, 1e-9)
        << "from vertex n - 1 the walk starts on the edge 0-1";
}

TEST_F(AutoPipingRoutes, AWalkOnTheOutlineLaysTheWaterMainToTheTarget)
{
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(0));
    ASSERT_TRUE(mdlToolboxCatalog::LoadToolboxCatalog(nullptr, 0));
    mdlToolboxCatalog::CatalogOption o;
    WaterAutoPipingSettings s;
    // Takes the first catalogue item with pipe code 100, so the test doesn't depend on a
    // particular name in the catalogue.
    for (const auto& e : mdlToolboxCatalog::Catalog(0))
        if (mdlSelmPipe::PipeCodeOfCommand(e.CommandNumber) == 100) {
            s.PipeType = e.Name;
            break;
        }
    ASSERT_FALSE(s.PipeType.isEmpty());
    s.PipeCaliber = 20;
    s.PipeHeight = -300;
    const QVector<double> xs{0, 1000, 1000, 0, 0}, ys{0, 0, 1000, 1000, 0};
    // Goes from (0, 0) over (1000, 0) and (1000, 1000) to (400, 1000), which makes three pipes.
    // The route buffer must be empty afterwards, or the next route would join on to this one.
    ASSERT_TRUE(WalkOutlineLayWater(pw, 5, xs, ys, true, 0, 4, 400, 1000, s));
    EXPECT_EQ(groupsOfCode(100), 3) << "two corners, then the stretch to the target";
    EXPECT_TRUE(RouteXs().isEmpty());

    // An item missing from the catalogue lays nothing and reports nothing.
    mdlZsh::DeleteAllElements(doc);
    s.PipeType = QStringLiteral("存在しない管");
    // Success with nothing laid: a caller can't tell a missing item from the return value, so the
    // group count is checked as well.
    EXPECT_TRUE(LayWaterRouteSegment(pw, 0, 0, 0, 500, 0, s, {}));
    EXPECT_EQ(groupsOfCode(100), 0);
}

TEST_F(AutoPipingRoutes, SewerRoutesGetCornerSumpsAndTheirCodes)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    // The cached part data belongs to the mode before, so it is dropped before the sewer work file
    // and catalogue are loaded.
    mdlManageFileIO::ClearPartInfoCache();
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(1));
    ASSERT_TRUE(mdlToolboxCatalog::LoadToolboxCatalog(nullptr, 1));
    mdlSelmPipeSewer::SewerAutoPipingSettings s;
    s.Drain.PipeType = QStringLiteral("VU");
    s.Drain.PipeCaliber = 100;
    s.Drain.PipeSlope = 2;
    s.Drain.SumpNameConer = QStringLiteral("汚水桝");
    s.Drain.SumpCaliber = 300;
    s.Drain.PartPipeType = QStringLiteral("VU");
    // Expected counts for three points each. The bend gets a corner sump and two pipes, the
    // straight route drops its middle point and becomes one pipe, and doubling back keeps two
    // pipes but gets no sump.
    struct Case {
        const char* name;
        QVector<double> xs, ys;
        int sumps, pipes;
    } cases[] = {
        {"right-angle bend", {0, 1000, 1000}, {0, 0, 1000}, 1, 2},
        {"straight", {0, 1000, 2000}, {0, 0, 0}, 0, 1},
        {"doubling back", {0, 1000, 500}, {0, 0, 0}, 0, 2},
    };
    {
        // Checks first that the catalogue knows the sump; otherwise a count of 0 below could come
        // from a missing item.
        mdlSelmPart::PartRecord probe;
        EXPECT_TRUE(mdlSelmPipeSewer::InitSumpRecordFromCatalog(QStringLiteral("汚水桝"), 400, probe));
        EXPECT_EQ(probe.PartName, "汚水桝");
    }
    for (Case& k : cases) {
        // The counts cover the whole drawing, so the groups of the case before must go first.
        mdlZsh::DeleteAllElements(doc);
        int count = int(k.xs.size());
        ASSERT_TRUE(mdlSelmPipeSewer::CreateSewerRoutePipes(pw, 0, 0, count, k.xs, k.ys, s, 3, {})) << k.name;
        EXPECT_EQ(groupsOfCode(400), k.sumps) << k.name;
        EXPECT_EQ(groupsOfCode(300), k.pipes) << k.name;
    }
    mdlZsh::DeleteAllElements(doc);
    // The second argument is 1 here instead of 0, and the pipe must get code 310 instead of 300.
    ASSERT_TRUE(mdlSelmPipeSewer::LaySewerRouteSegment(pw, 1, 0, 0, 0, 0, 500, s, 3, {}));
    EXPECT_EQ(groupsOfCode(310), 1);
    EXPECT_EQ(groupsOfCode(300), 0);

    // The last sump takes the last sump's bore and the fixed depth.
    s.Drain.LastSumpSpecailName = QStringLiteral("汚水桝");
    // Three values that differ from one another, so the record shows which was used: bore 450 and
    // not the corner sump's 300, depth 300 and not the start depth of 800.
    s.Drain.LastSumpCaliber = 450;
    s.Drain.StartSumpDepth = 800;
    QString g;
    ASSERT_TRUE(mdlSelmPipeSewer::PlaceSewerRouteSump(pw, 5, 0, 3000, 3000, s, {}, &g));
    short code = 0;
    mdlSelmPart::PartRecord r;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(g, code, r, pw));
    EXPECT_EQ(r.SumpDiameter, 450);
    EXPECT_EQ(r.SumpDepth, 300);
    EXPECT_EQ(r.SumpKind, 1);
}

TEST_F(AutoPipingRoutes, ScreenshotOfASewerRouteAfterRecomputation)
{
    // The variable holds the path of the picture. Unset or empty, the test is skipped, so normal
    // runs open no window for it.
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(1));
    ASSERT_TRUE(mdlToolboxCatalog::LoadToolboxCatalog(nullptr, 1));
    w->resize(1280, 860);
    w->show();
    mdlSelmPipeSewer::SewerAutoPipingSettings s;
    s.Drain.PipeType = QStringLiteral("VU");
    s.Drain.PipeCaliber = 100;
    s.Drain.PipeSlope = 1;
    s.Drain.SumpNameConer = s.Drain.LastSumpSpecailName = QStringLiteral("汚水桝");
    s.Drain.SumpCaliber = s.Drain.LastSumpCaliber = 300;
    s.Drain.StartSumpDepth = 800;
    s.Rows = {{QStringLiteral("流し"), QStringLiteral("汚水桝")}, {}};
    s.SettingPartCnt = 1;
    QVector<double> xs{0, 4000, 4000}, ys{0, 0, 3000};
    int count = 3;
    // The first sump, the pipes with their corner and the last sump must all be in the drawing
    // before the recomputation.
    ASSERT_TRUE(mdlSelmPipeSewer::PlaceSewerRouteSump(pw, 0, 0, 0, 0, s, QStringLiteral("流し")));
    ASSERT_TRUE(mdlSelmPipeSewer::CreateSewerRoutePipes(pw, 0, 0, count, xs, ys, s, 1, {}));
    ASSERT_TRUE(mdlSelmPipeSewer::PlaceSewerRouteSump(pw, 5, 0, 4000, 3000, s, {}));
    mdlZshSump::RecalculateAllSumps();
    pw->SetViewArea(-1000, -1000, 5000, 4000);
    pw->ReDraw();
    // Showing and redrawing are handled through the event loop, so it is run several times before
    // the window is grabbed; otherwise the picture could miss the drawing.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
