/*
 * Passes a drawing to an export and back through two files in a temporary folder: RunHandOver has
 * a writer fill draw.tmp, calls the export with both paths and loads save.tmp into the document.
 * Writer and export are lambdas here, so no outside program runs. A last test checks the parameter
 * line built from numbers and three points.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlManageDLL.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "mdlHandOver.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct HandOver : ::testing::Test {
    QTemporaryDir dir;
    mdlHandOver::HandOverPaths paths;
    PwDocument doc;
    psys::MessageScript boxes;
    void SetUp() override
    {
        paths = mdlHandOver::GetHandOverPaths(dir.path() + "/");
        doc.SetDrawArea(0, 0, 42000, 29700, 0.01);
    }
    // The marker becomes the second line, index 1, which is where the echo export looks for it.
    std::function<bool(const QString&)> writer(const QString& marker)
    {
        return [marker](const QString& p) { return ptext::writeLines(p, {"//0 1", marker}); };
    }
};

TEST_F(HandOver, PathsFollowTheFolderText)
{
    EXPECT_EQ(paths.DrawTmp, dir.path() + "/draw.tmp");
    EXPECT_EQ(paths.SaveTmp, dir.path() + "/save.tmp");
}

// The second exchange overwrites draw.tmp and loads only its own result.
TEST_F(HandOver, TwoExchangesInARow)
{
    QStringList seen;
    auto echo = [&](const QString& in, const QString& out) {
        QStringList lines;
        ptext::readLines(in, lines);
        seen << lines.value(1);
        return ptext::writeLines(out, {"2,0,,0,0,10,10"}) ? 1 : 0;
    };
    int from = -1;
    ASSERT_TRUE(mdlHandOver::RunHandOver(paths, writer("一回目"), echo, &doc, from));
    // from is the element count before the load: 0 at first, then 1, with 2 elements at the end.
    EXPECT_EQ(from, 0);
    ASSERT_TRUE(mdlHandOver::RunHandOver(paths, writer("二回目"), echo, &doc, from));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(seen, (QStringList{"一回目", "二回目"}));
    EXPECT_EQ(doc.AllElements().Count(), 2);
}

TEST_F(HandOver, AnExportThatWritesNothingLoadsNoOlderResult)
{
    // A loadable result left from earlier. Since the export returns 0, it must not reach the
    // document.
    ASSERT_TRUE(ptext::writeLines(paths.SaveTmp, {"2,0,,0,0,10,10"}));
    int from = 0;
    EXPECT_FALSE(mdlHandOver::RunHandOver(paths, writer("x"), [](const QString&, const QString&) { return 0; }, &doc,
                                          from));
    EXPECT_EQ(doc.AllElements().Count(), 0);
}

TEST_F(HandOver, AFailedDrawWriteCallsNoExport)
{
    bool called = false;
    int from = 0;
    EXPECT_FALSE(mdlHandOver::RunHandOver(paths, [](const QString&) { return false; },
                                          [&](const QString&, const QString&) { return called = true, 1; }, &doc, from));
    EXPECT_FALSE(called);
}

TEST(TextOutParameter, FieldsWithTwoDecimals)
{
    const QString p = mdlManageDLL::TextOutParameter(4, 1, 2.5, -3, 0, QPointF(0, 0), QPointF(3, 4), QPointF(3, 14));
    // (0,0) to (3,4) has length 5 and angle 53.13 degrees; (3,4) to (3,14) has length 10 and angle
    // 90.
    EXPECT_EQ(p, "ROSEN,1.00,2.50,-3.00,0.00,5.00,53.13,10.00,90.00");
    EXPECT_TRUE(mdlManageDLL::TextOutParameter(3, 0, 0, 0, 0, {}, {}, {}).startsWith(",0.00,"));
}

}  // namespace
