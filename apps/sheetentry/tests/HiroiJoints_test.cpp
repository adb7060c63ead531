/*
 * Exercises detectJoints, which looks for places where ends of pipes and risers meet and writes
 * one grid row for each, with the kind of fitting, attribute, material, size, angle, level and
 * member titles. The number of members and the angle between them decide the kind. Closeness
 * depends on TUGITEHIT and jointLevelOption, so both are set before each test. The grid is written
 * anew by each detection, which lets a test change the tables and call rows() again.
 */
#include "TakeoffFixture.h"

#include "vorn150d/grid/StringGrid.h"

using namespace Hiroidasi;

namespace {

class HiroiJoints : public TakeoffFixture {
protected:
    TStringGrid grid;

    void SetUp() override
    {
        TakeoffFixture::SetUp();
        PRM.TUGITEHIT = 10;
        settings().jointLevelOption = 0;
        pipes().count = risers().count = 0;
    }
    void TearDown() override
    {
        pipes().count = risers().count = 0;
        TakeoffFixture::TearDown();
    }
    void pipe(double x1, double y1, double x2, double y2, const QString& size = "100", int attr = 0,
              double z = 0, const QString& material = "VU")
    {
        TKIGU& r = pipes().recs[pipes().count++];
        r = TKIGU();
        // Both ends get the same z, so a test pipe is level and meets a riser at one height.
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.z1 = r.z2 = z;
        r.size = size;
        r.attr = attr;
        r.material = material;
        // The count has already gone up, so the first pipe is P1.
        r.title = QStringLiteral("P%1").arg(pipes().count);
    }
    void riser(double x, double y, double z1, double z2)
    {
        TKIGU& r = risers().recs[risers().count++];
        r = TKIGU();
        r.x = x, r.y = y, r.z1 = z1, r.z2 = z2;
        r.size = "100";
        r.material = "VU";
        r.title = "R";
    }
    QStringList row(int y)
    {
        QStringList s;
        for (int c = 0; c < 6; ++c)
            s << grid.Cells(c, y);
        return s;
    }
    int rows()
    {
        detectJoints(&grid);
        return grid.RowCount();
    }
};

TEST_F(HiroiJoints, FittingByMembersAndAngle)
{
    // The angle is that of the change in direction: 0 going straight on, 45 for the step of 707 by
    // 707. With three members the branch at 90 counts, although two of the pipes run straight
    // through.
    struct Case { QList<QList<double>> pipes; QString kind; QString angle; } cases[] = {
        {{{0, 0, 1000, 0}, {1000, 0, 2000, 0}}, "ソケット", "0"},
        {{{0, 0, 1000, 0}, {1000, 0, 1000, 1000}}, "エルボ", "90"},
        {{{0, 0, 1000, 0}, {1000, 0, 1000 + 707, 707}}, "エルボ", "45"},
        // 95° folds to 5° in the angle column but is still a bend.
        {{{0, 0, 1000, 0}, {1000, 0, 1000 - 87, 996}}, "エルボ", "5"},
        {{{0, 0, 1000, 0}, {1000, 0, 2000, 0}, {1000, 0, 1000, 1000}}, "チーズ", "90"},
    };
    for (const Case& c : cases) {
        pipes().count = 0;
        for (const auto& p : c.pipes)
            pipe(p[0], p[1], p[2], p[3]);
        grid.SetRowCount(0);
        int hit = -1;
        detectJoints(&grid);
        for (int y = 0; y < grid.RowCount(); ++y)
            if (grid.Cells(0, y) != u"ソケット" || c.kind == u"ソケット")
                if (grid.Cells(4, y) == c.angle)
                    hit = y;
        ASSERT_GE(hit, 0) << c.kind.toStdString() << " " << c.angle.toStdString();
        EXPECT_EQ(grid.Cells(0, hit), c.kind) << c.angle.toStdString();
    }
}

TEST_F(HiroiJoints, OnePointPerMeetingAndColumns)
{
    pipe(0, 0, 1000, 0, "100", 100);
    pipe(1000, 0, 2000, 0, "75", 75);
    pipe(1000, 0, 1000, 1000, "75", 50, 0, "VP");
    ASSERT_EQ(rows(), 1);   // free ends make no point
    int at = -1;
    for (int y = 0; y < grid.RowCount(); ++y)
        if (grid.Cells(0, y) == u"チーズ")
            at = y;
    ASSERT_GE(at, 0);
    // Differing values are joined with the smaller number first, 75 before 100, which a plain text
    // sort would turn round. The repeated size 75 appears once, and the third pipe's attribute 50
    // does not appear.
    EXPECT_EQ(row(at), (QStringList{"チーズ", "75-100", "VU-VP", "75-100", "90", "0"}));
    EXPECT_EQ(grid.Cells(6, at), "P1");
}

TEST_F(HiroiJoints, LonePipeEndAtARiserIsAnElbow)
{
    // The pipe end and the lower end of the riser are both at -150, shown as -15 in centimetres.
    // There is no second pipe to measure against, and the angle is given as 90. Attribute 0 shows
    // as an empty cell.
    pipe(0, 0, 1000, 0, "100", 0, -150);
    riser(1000, 0, 500, -150);
    detectJoints(&grid);
    int at = -1;
    for (int y = 0; y < grid.RowCount(); ++y)
        if (grid.Cells(4, y) == u"90")
            at = y;
    ASSERT_GE(at, 0);
    EXPECT_EQ(row(at), (QStringList{"エルボ", "", "VU", "100", "90", "-15"}));
}

TEST_F(HiroiJoints, TwoPipesAtARiserEndMakeATee)
{
    pipe(0, 0, 1000, 0);
    pipe(1000, 0, 1000, 1000);
    riser(1000, 0, 500, 0);
    ASSERT_EQ(rows(), 1);   // the riser is counted once per pipe: four members
    EXPECT_EQ(grid.Cells(0, 0), "チーズ");
    // The two title columns hold the first pipe and the riser; P2 has no place there.
    EXPECT_EQ(grid.Cells(6, 0), "P1");
    EXPECT_EQ(grid.Cells(7, 0), "R");
}

TEST_F(HiroiJoints, ClosenessIsStrictAndHeightsCount)
{
    // The gap equals TUGITEHIT exactly, and an end has to be nearer than that to count.
    pipe(0, 0, 1000, 0);
    pipe(1010, 0, 2000, 0);
    EXPECT_EQ(rows(), 0);   // d apart in x: no pipe end is near another
    pipes().count = 0;
    pipe(0, 0, 1000, 0, "100", 0, 0);
    pipe(1000, 0, 2000, 0, "100", 0, 50);
    EXPECT_EQ(rows(), 0);
    // The same two pipes, 50 apart in height, now meet because the option leaves the height out.
    settings().jointLevelOption = 1;
    EXPECT_EQ(rows(), 1);
    pipes().count = 0;
    EXPECT_EQ(rows(), 0);
}

} // namespace
