/*
 * Deletes one pipe from a short sewer route and checks whether the sumps that remain get numbers,
 * once with water work active and once with sewer work active. The fixture places sumps and pipes
 * as groups with their records, and the result is read back from those records. Work data, pipe
 * length rule and work mode are shared state, so SetUp prepares them and TearDown restores or
 * resets them.
 */
#include "EditFixture.h"

#include "bars/frmEditDelete.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

namespace {

// A sewer route of sumps 10000 apart, not yet numbered.
struct SumpAfterDelete : EditCommand {
    mdlWorkFile::WorkData savedWork;
    mdlSelmPipe::PipeLengthRule savedRule;
    void SetUp() override
    {
        EditCommand::SetUp();
        savedWork = mdlWorkFile::Current();
        savedRule = mdlSelmPipe::CurrentPipeLengthRule();
        // A fixed rule keeps the outcome independent of whatever rule was current before the test.
        mdlSelmPipe::CurrentPipeLengthRule() = mdlSelmPipe::PipeLengthRule{2, 0, 1};
        mdlManageFileIO::ClearPartInfoCache();
        auto& s = mdlWorkFile::Current().Sump;
        s = {};
        s.GL = 10000;
        pw->SetViewArea(-5000, -20000, 45000, 20000);
    }
    void TearDown() override
    {
        mdlWorkFile::Current() = savedWork;
        mdlSelmPipe::CurrentPipeLengthRule() = savedRule;
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        mdlManageFileIO::ClearPartInfoCache();
        EditCommand::TearDown();
    }
    QString sump(double x, short kind, double depth)
    {
        mdlSelmPart::PartRecord p;
        p.PartName = p.IdentName = QStringLiteral("汚水桝");
        p.SumpDiameter = 300;
        p.SumpKind = kind;
        p.SumpDepth = depth;
        short code = 400;
        QString g;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(mdlSelmPart::CreatePartElement(p, code, x, 0, pw, g, count, elms));
        EXPECT_TRUE(mdlSelmPart::WritePartGroup(g, code, p, pw));
        return g;
    }
    void pipe(double x1, double x2)
    {
        mdlSelmPipe::PipeRecord r;
        r.StartX = x1, r.EndX = x2;
        r.PipeName = QStringLiteral("VU");
        r.Diameter = 150;
        r.RouteNo = 1;
        r.Slope = 1;
        r.EndPointsFlag = 1;
        QString g;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(mdlSelmPipe::CreatePipeElement(r, 300, pw, g, count, elms));
        EXPECT_TRUE(mdlSelmPipe::WritePipeGroup(g, 300, r, pw));
    }
    int number(const QString& g)
    {
        short code = 0;
        mdlSelmPart::PartRecord r;
        // SumpNo is taken from the record stored with the group, so a check sees what the command
        // wrote and not a value kept by the fixture.
        EXPECT_TRUE(mdlSelmPart::ReadPartGroup(g, code, r, pw));
        return r.SumpNo;
    }
};

TEST_F(SumpAfterDelete, InSewerWorkTheSumpsAtARemovedPipesEndsAreRecomputed)
{
    for (int work : {mdlSystemPath::WorkWater, mdlSystemPath::WorkSewer}) {
        SCOPED_TRACE(work);
        // The second pass starts on an empty drawing; sumps of the first would otherwise lie at
        // the same places.
        doc->Clear();
        // Both passes build the route in sewer work, so the mode set just before the delete is the
        // only difference between them.
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        const QString origin = sump(0, 0, 1000);
        sump(10000, 1, 0);
        sump(20000, 1, 0);
        sump(30000, 2, 1600);
        pipe(0, 10000);
        pipe(10000, 20000);
        pipe(20000, 30000);
        const int before = number(origin);
        // A number given while placing would let the later check for more than 0 pass without any
        // recomputation.
        ASSERT_EQ(before, 0);
        mdlSystemPath::SetWorkMode(work);
        start(310);
        chooseFilter<frmEditDelete>(3);
        // 25000 is the middle of the pipe from 20000 to 30000, so the origin sump stays joined to
        // two pipes.
        click(25000, 0);
        mdlManageCommand::CancelAllCommands();
        // The recomputation numbers the sumps of the route that is left.
        if (work == mdlSystemPath::WorkSewer)
            EXPECT_GT(number(origin), 0);
        else
            EXPECT_EQ(number(origin), before);
    }
}

}  // namespace
