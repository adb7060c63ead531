/*
 * Sets up sump and pipe records by hand, lets writePipeLayingTable write 管布設工.csv and compares the
 * file byte for byte. route() lays one chain in which sump i drains through pipe i into sump i +
 * 1, and written() runs the writer and reads the file back. Depths and lengths go in as
 * millimetres and come out as metres.
 */
#include "TakeoffFixture.h"

#include "vorn150d/grid/StringGrid.h"

#include <QFile>

using namespace Hiroidasi;

namespace {

class HiroiPipeTable : public TakeoffFixture {
protected:
    void SetUp() override
    {
        TakeoffFixture::SetUp();
        // The tables are shared between tests, so both start empty; the test without sumps relies
        // on this.
        sumps().count = pipes().count = 0;
    }
    // Sumps in a row, each draining into the next; the last is the final sump.
    void route(const QList<std::pair<int, int>>& depths, const QList<double>& lengths)
    {
        const int n = int(depths.size());
        sumps().count = n;
        pipes().count = int(lengths.size());
        for (int i = 0; i < n; ++i) {
            TKIGU& m = sumps().recs[i];
            m = TKIGU();
            m.label = QString(QChar(u'A' + i));
            m.size = "300";
            m.depthIn = depths[i].first;
            m.depthOut = depths[i].second;
            m.route = 0;
            m.next = i + 1 < n ? i + 1 : -1;
            // A route has one pipe fewer than sumps, so the last sump is left without an outgoing
            // pipe.
            m.outPipe = i < lengths.size() ? i : -1;
            m.flags = i == 0 ? kfMarker : i == n - 1 ? kfFinal : 0;
        }
        for (int p = 0; p < lengths.size(); ++p) {
            pipes().recs[p] = TKIGU();
            pipes().recs[p].length = lengths[p];
        }
    }
    QByteArray written()
    {
        TStringGrid grid;
        writePipeLayingTable(2, &grid);
        QFile f(path(QStringLiteral("管布設工.csv")));
        // A file that cannot be opened yields a text of its own, so it is not mistaken for an
        // empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};

TEST_F(HiroiPipeTable, ThreeSumpRouteByteForByte)
{
    route({{800, 800}, {1000, 1000}, {1200, 1200}}, {5000, 4000});
    // For B the depth 0.9 is the mean of 0.8 and 1, and 4.7 is the 5 m pipe less 0.3. The last
    // stretch likewise has (1 + 1.2) / 2 = 1.1 and 4 - 0.3 = 3.7.
    const QByteArray expected = QByteArray("\r\nA\r\n,0.3,0.8\r\n\r\nB\r\n,0.3,1,0.9,5,0.3,4.7\r\n\r\n")
                                + QByteArray::fromHex("8cf68ba482dc82b7")
                                + "\r\n,0.3,1.2,1.1,4,0.3,3.7\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(written(), expected);
}

TEST_F(HiroiPipeTable, OutflowLineDropSumpsAndExcludedPipes)
{
    // A's outflow depth differs from its inflow depth, which adds the line ",,1.23". Rounding is
    // to two places: 1235 gives 1.24, the mean 1234.5 gives 1.23 and 1217.5 gives 1.22.
    route({{800, 1234}, {1235, 1235}, {1200, 1200}}, {5000, 4000});
    const QByteArray expected = QByteArray("\r\nA\r\n,0.3,0.8\r\n,,1.23\r\nB\r\n,0.3,1.24,1.23,5,0.3,4.7\r\n\r\n")
                                + QByteArray::fromHex("8cf68ba482dc82b7")
                                + "\r\n,0.3,1.2,1.22,4,0.3,3.7\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(written().toStdString(), expected.toStdString());

    // A drop sump's outflow depth is measured from its ground level.
    route({{800, 800}, {1000, 1500}, {1200, 1200}}, {5000, 4000});
    sumps().recs[1].partName = "ドロップ";
    // 1500 - 200 = 1300, written as 1.3.
    sumps().recs[1].groundLevel = 200;
    EXPECT_TRUE(written().contains(",,1.3\r\n"));

    // An excluded outgoing pipe drops the sump and its stretch, not the stretch into it.
    route({{800, 800}, {1000, 1000}, {1200, 1200}}, {5000, 4000});
    pipes().recs[1].flags = kfExcluded;
    EXPECT_EQ(written(), QByteArray("\r\nA\r\n,0.3,0.8\r\n\r\nB\r\n,0.3,1,0.9,5,0.3,4.7\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(HiroiPipeTable, NoSumpsGiveOneEmptyLine)
{
    EXPECT_EQ(written(), QByteArray("\r\n"));
}

} // namespace
