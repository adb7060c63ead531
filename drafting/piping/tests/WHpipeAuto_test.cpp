/*
 * Runs the command that pipes a header's outlets to the fixtures picked one after another, started
 * as 1036. Each outlet has a marker in the header's group whose sub-index tells its state: 1 is
 * free, -1 is piped. The command picks the header first, collects fixtures for the next free
 * outlets, and lays the pipes on a right click or once the last outlet has its fixture. The tests
 * compare two results that must agree, the pipes in the drawing and the state of the markers.
 */
#include "PipeCommand.h"

#include "piping/clsCmdWHpipeAuto.h"
#include "special/mdlSelmPart.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A header of four outlets above its base point, and four fixtures above them.
struct WHpipeAuto : PipeCommand {
    QString header;
    std::vector<QString> fixtures;
    // These repeat the x values of base points 2 to 5 in the part file below, in the same order,
    // so outlet k belongs to entry k - 1. The two must be changed together.
    static constexpr double kOutletX[4] = {-100, 0, 100, 200};
    void SetUp() override
    {
        PipeCommand::SetUp();
        // The part is written as a file because the fixture lays it by name like any other part.
        // Base point 1 is the insertion point, and the four others at y = 100 become the outlets.
        QFile f(root.dir.path() + QStringLiteral("/SystemInf/Part/WATER/ヘッダ4.sif"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("FILEVERSION::Ver1.12\r\n::DATABLOCK\r\nDATACOUNT::0\r\nANGLETYPE::0\r\n::DRAWBLOCK\r\nBASEPCOUNT::5\r\n"
                "BASEPNT::1#0#0#0\r\nBASEPNT::2#-100#100#0\r\nBASEPNT::3#0#100#0\r\nBASEPNT::4#100#100#0\r\n"
                "BASEPNT::5#200#100#0\r\nELMCOUNT::2#0\r\n"
                "ELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::-150#0#0#250#0#0#\r\n"
                "ELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::-150#100#0#250#100#0#\r\n");
        // Closing flushes the text, so the part is complete on disk before it is laid.
        f.close();
        mdlManageFileIO::ClearPartInfoCache();
        header = part(0, 0, 200, QStringLiteral("ヘッダ4"));
        // Each fixture stands straight above its outlet, so a correct pipe is vertical and a
        // mix-up shows as a difference in x.
        for (double x : kOutletX)
            fixtures.push_back(part(x, 1000));
    }
    clsCmdWHpipeAuto* command() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsCmdWHpipeAuto*>(lv->Command.get()) : nullptr;
    }
    // Sub-index of each outlet marker.
    std::vector<int> outletState()
    {
        // The list is indexed by marker index: entry 0 is the base point and entries 1 to 4 are
        // the outlets, which is why the loop starts at 1.
        int count = 0, highest = -1;
        std::vector<int> markers(256, 0);
        EXPECT_TRUE(mdlSelmPart::GetPartMarkerElements(pw, header, count, highest, markers));
        std::vector<int> out;
        for (int k = 1; k <= highest; ++k) {
            short index = 0, sub = 0;
            mdlSelmPart::ReadPartMarker(pw, markers[size_t(k)], index, 1, &sub);
            out.push_back(sub);
        }
        return out;
    }
    // Start x of each pipe laid from the header row, sorted.
    std::vector<double> pipedOutlets()
    {
        std::vector<double> out;
        // Pipes are recognised by their start on the outlet row at y = 100, so each must be stored
        // as running from header to fixture.
        for (const auto& p : pipes())
            if (std::abs(p.rec.StartY - 100) < 1e-6) {
                EXPECT_EQ(p.code, 110);
                EXPECT_EQ(p.rec.Diameter, 13) << "the toolbox item's calibre";
                EXPECT_NEAR(p.rec.EndX, p.rec.StartX, 1e-6) << "each outlet to the fixture above it";
                EXPECT_NEAR(p.rec.EndY, 1000, 1e-6);
                // Rounded to whole units so that the lists can be compared exactly.
                out.push_back(std::round(p.rec.StartX));
            }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(WHpipeAuto, EachOutletIsPipedToItsFixtureAndTheLastFixtureLaysAtOnce)
{
    start(1036, QStringLiteral("樹脂配管"));
    EXPECT_EQ(commandName(), QStringLiteral("樹脂自動配管"));
    EXPECT_EQ(guidance(), QStringLiteral("自動配管元のヘッダーを指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("配管接続先の部品を指定してください(右ｸﾘｯｸ:自動配管終了)"));
    int beeps = script.beeps();
    click(0, 0);
    EXPECT_EQ(script.beeps(), beeps + 1) << "a header is no fixture";
    // The fourth click uses up the last outlet, so the pipes are laid without a right click.
    for (double x : kOutletX)
        click(x, 1000);
    EXPECT_EQ(pipedOutlets(), (std::vector<double>{-100, 0, 100, 200}));
    EXPECT_EQ(outletState(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(guidance(), QStringLiteral("自動配管元のヘッダーを指定してください"));

    // Fully piped: No keeps the command waiting for a header.
    script.answer(psys::IDNO);
    beeps = script.beeps();
    click(0, 0);
    EXPECT_TRUE(shownWith(script, QStringLiteral("指定のヘッダは既に全口配管済です。配管をやり直しますか？"),
                          QStringLiteral("樹脂配管 確認")));
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(command()->PickStep(), 0);

    // Yes starts again at outlet 1 and the old outlet pipes go before the new ones are laid.
    script.answer(psys::IDYES);
    // All four outlets are piped from the first round, so the question comes up again and Yes
    // resets the count to outlet 1.
    click(0, 0);
    EXPECT_EQ(command()->NextOutlet(), 1);
    click(-100, 1000);
    rightClick();
    // Only one of the four old pipes has a successor. The other three are gone as well, and their
    // markers are back at 1.
    EXPECT_EQ(pipedOutlets(), (std::vector<double>{-100}));
    EXPECT_EQ(outletState(), (std::vector<int>{-1, 1, 1, 1}));
}

TEST_F(WHpipeAuto, APartlyPipedHeaderContinuesAfterItsLastPipedOutletUnlessRedone)
{
    struct Case { std::vector<int> piped; int answer; short next; };
    // The highest piped outlet decides where to go on: with only outlet 3 piped the next is 4,
    // although 1 and 2 are free. Yes ignores the markers and gives 1.
    for (const Case& c : {Case{{1, 2}, psys::IDNO, 3}, Case{{3}, psys::IDNO, 4}, Case{{1, 2}, psys::IDYES, 1}}) {
        int count = 0, highest = -1;
        std::vector<int> markers(256, 0);
        ASSERT_TRUE(mdlSelmPart::GetPartMarkerElements(pw, header, count, highest, markers));
        for (int o = 1; o <= 4; ++o) {
            const bool piped = std::find(c.piped.begin(), c.piped.end(), o) != c.piped.end();
            // The state is written straight into the markers, so no pipes have to be laid. All
            // four are set in each case, which wipes the state of the case before.
            ASSERT_TRUE(mdlSelmPart::WritePartMarker(markers[size_t(o)], short(o), pw, piped ? -1 : 1));
        }
        start(1036, QStringLiteral("樹脂配管"));
        // Drops the messages of the earlier case, so the question found below belongs to this
        // click.
        script.clear();
        script.answer(c.answer);
        click(0, 0);
        EXPECT_TRUE(shownWith(script, QStringLiteral("指定のヘッダは途中まで配管されています。配管を1からやり直しますか？"),
                              QStringLiteral("樹脂配管 確認")));
        ASSERT_EQ(command()->PickStep(), 1);
        EXPECT_EQ(command()->NextOutlet(), c.next);
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(WHpipeAuto, RestartKeyTakesTheLastFixtureBack)
{
    start(1036, QStringLiteral("樹脂配管"));
    click(0, 0);
    click(-100, 1000);
    click(0, 1000);
    click(100, 1000);
    // Three fixtures are picked and outlet 4 is next. The restart event gives the third one back,
    // so the next is 3 again.
    mdlManageCommand::SendEventAction(EvtText, CommandKeyword::Restart, 0, 0, 0, 0);
    EXPECT_EQ(command()->NextOutlet(), 3);
    // Lays what is left, outlets 1 and 2. The outlet taken back stays unpiped and its marker stays
    // at 1.
    rightClick();
    EXPECT_EQ(pipedOutlets(), (std::vector<double>{-100, 0}));
    EXPECT_EQ(outletState(), (std::vector<int>{-1, -1, 1, 1}));
}

TEST_F(WHpipeAuto, AHeaderMissingAMarkerIsRefused)
{
    int count = 0, highest = -1;
    std::vector<int> markers(256, 0);
    ASSERT_TRUE(mdlSelmPart::GetPartMarkerElements(pw, header, count, highest, markers));
    // Removes the marker of the second outlet, which leaves a gap between 1 and 3. Such a header
    // is turned down with a beep, and the command goes on waiting for another.
    doc->Delete(1, {markers[2]});
    start(1036, QStringLiteral("樹脂配管"));
    const int beeps = script.beeps();
    click(0, 0);
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(command()->PickStep(), 0);
}

}  // namespace
