/*
 * Checks the delete option that closes the gap left by a removed main pipe: the run beyond it
 * moves up to the end nearest the click. Each test lays pipes along y 0, removes one through
 * removeWithGap, and reads the pipe records back to see where the others now lie. Cases where
 * nothing may move are covered too.
 */
#include "EditFixture.h"

#include "bars/frmEditDelete.h"
#include "special/mdlSelmPipe.h"

#include <QCheckBox>

namespace {

struct MainPipeGap : EditCommand {
    // A main pipe as the main-pipe commands leave it: flagged, on the main-pipe layer.
    QString mainPipe(double x1, double y1, double x2, double y2, short flag = 1)
    {
        mdlSelmPipe::PipeRecord r;
        r.AxisType = 2;
        r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
        r.PipeName = QStringLiteral("VP");
        r.Diameter = 50;
        r.JointScale = 1;
        r.PutKind = 3;
        r.MainPipeFlag = flag;
        QString name;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(mdlSelmPipe::CreatePipeElement(r, 100, pw, name, count, elms));
        EXPECT_TRUE(mdlSelmPipe::WritePipeGroup(name, 100, r, pw));
        const PwElements m = doc->ElementsOfGroup(name);
        for (int i = 0; i < m.Count(); ++i)
            doc->AttrChange(m.Item(i).ElmNo(), -1, -1, -1, 6);
        return name;
    }
    // Compares the lower and upper x, so the direction of the pipe does not matter. A record that
    // cannot be read counts as false, so a pipe that has vanished fails the check as well.
    bool ends(const QString& g, double x1, double x2)
    {
        short code = 0;
        mdlSelmPipe::PipeRecord r;
        if (!mdlSelmPipe::ReadPipeGroup(g, code, r, pw))
            return false;
        return std::abs(std::min(r.StartX, r.EndX) - x1) < 1e-6 && std::abs(std::max(r.StartX, r.EndX) - x2) < 1e-6;
    }
    void removeWithGap(double x, double y)
    {
        start(310);
        auto* b = bar<frmEditDelete>();
        ASSERT_TRUE(b);
        // The option has to be on before the click, because the click itself picks and deletes.
        b->chkMainPipePick->setChecked(true);
        click(x, y);
    }
};

TEST_F(MainPipeGap, TheRunBeyondTheRemovedPipeClosesTheGap)
{
    mainPipe(0, 0, 100, 0);
    const QString b = mainPipe(100, 0, 200, 0);
    mainPipe(200, 0, 300, 0);
    const int plain = lineOn(0, 120, 10, 180, 10);
    // x 120 is nearer to 100 than to 200, so 100 is the near end. The last pipe, 200..300, moves
    // left by the removed length of 100 and comes to lie at 100..200.
    removeWithGap(120, 0);
    EXPECT_FALSE(doc->GroupRecordElement(b).IsValid());
    // The pipes meet again at 100, where the repair joins them into one from 0 to 200.
    double lo = 1e9, hi = -1e9;
    // The joined pipe's name is not known in advance, so the span is taken over the records of
    // every remaining pipe. If none were found, the start values would stay and the checks below
    // would fail.
    for (int no : doc->DrawElements().numbers()) {
        const PwElement e = doc->ElementByNo(no);
        short code = 0;
        mdlSelmPipe::PipeRecord r;
        if (e.Type() != 16 || !mdlSelmPipe::ReadPipeGroup(e.GetGroupData(), code, r, pw))
            continue;
        lo = std::min({lo, r.StartX, r.EndX});
        hi = std::max({hi, r.StartX, r.EndX});
        EXPECT_NEAR(r.StartY, 0, 1e-6);
    }
    EXPECT_NEAR(lo, 0, 1e-6);
    EXPECT_NEAR(hi, 200, 1e-6);
    EXPECT_TRUE(live(plain));
}

TEST_F(MainPipeGap, NothingMovesWithoutAMainPipeAtTheNearEndOrWithoutTheFlag)
{
    struct Case {
        const char* name;
        short flag;
        double clickX;
    } cases[] = {
        {"the near end meets nothing", 1, 20},
        {"not made as a main pipe", 0, 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        doc->Clear();
        // The flag under test goes to the pipe that will be clicked, and the others stay main
        // pipes. A click at 20 picks a, whose near end at 0 has no neighbour; a click at 120 picks
        // b, here made with flag 0.
        const QString a = mainPipe(0, 0, 100, 0, k.clickX < 100 ? k.flag : 1);
        const QString b = mainPipe(100, 0, 200, 0, k.clickX < 100 ? 1 : k.flag);
        const QString c = mainPipe(200, 0, 300, 0);
        removeWithGap(k.clickX, 0);
        const QString gone = k.clickX < 100 ? a : b;
        EXPECT_FALSE(doc->GroupRecordElement(gone).IsValid());
        // Pipe b can be checked only in the case where a was the one removed.
        if (gone != b) {
            EXPECT_TRUE(ends(b, 100, 200));
        }
        EXPECT_TRUE(ends(c, 200, 300));
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(MainPipeGap, OnlyTheMainPipeLayersAreTaken)
{
    const int plain = lineOn(0, 0, 0, 100, 0);
    // The line lies right under the click but on layer 0, so with this option on the pick must
    // pass it by.
    removeWithGap(50, 0);
    EXPECT_TRUE(live(plain));
}

}  // namespace
