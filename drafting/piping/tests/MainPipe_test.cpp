/*
 * Drives the main pipe command with simulated clicks and keys and counts the part and pipe groups
 * it leaves in the drawing. The fixture writes a small part file, adds a catalog entry for it and
 * starts command 1095; the entry's kind text decides which put mode the strip takes. The first
 * click sets the start point and later clicks lay pieces from there, moving StartX on. The restart
 * key takes the placements back step by step. The catalog, the part cache and the strip are shared
 * program state, so the order of set-up, start and tear-down matters.
 */
#include "piping/clsMinMakeMainPipe.h"
#include "ReshapeFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawSpartMn.h"
#include "bars/mdlOCXInfArea.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlToolboxCatalog.h"

#include <QDir>
#include <QFile>

#include <QLineEdit>

namespace {

// A fixed-length piece 4 long: its base marker at the origin, its far end marker at (4, 0).
const char kPiece[] =
    "FILEVERSION::Ver1.12\r\n::DATABLOCK\r\nDATACOUNT::4\r\nDATA::20\r\nDATA::0\r\nDATA::\r\nDATA::\r\n"
    "ANGLETYPE::0\r\n::DRAWBLOCK\r\nBASEPCOUNT::2\r\nBASEPNT::1#0#0#0\r\nBASEPNT::2#4#0#0\r\nELMCOUNT::1#0\r\n"
    "ELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::0#0#4#0#0#0#\r\n";

struct MainPipe : ReshapeCommand {
    QVector<mdlToolboxCatalog::CatalogEntry> savedCatalog;
    void SetUp() override
    {
        ReshapeCommand::SetUp();
        // Kept because startWith appends to this shared list; TearDown puts the copy back so that
        // entries don't pile up from test to test.
        savedCatalog = mdlToolboxCatalog::Catalog(0);
        const QString folder = mdlManageFileIO::PartFolder(1, 0);
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/定尺管.sif"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPiece);
        f.close();
        // The part file has just been written, so information cached from an earlier file of the
        // same name must not be used.
        mdlManageFileIO::ClearPartInfoCache();
    }
    void TearDown() override
    {
        ReshapeCommand::TearDown();
        mdlOCXInfArea::ResetPipeAttributePanel(-1);
        mdlToolboxCatalog::Catalog(0) = savedCatalog;
    }
    // Adds a catalog entry of the given kind and starts the command on it by part name. The part
    // file must be in place before this call. Use it as the first step of a test, since clicks
    // need the running command.
    void startWith(const QString& kind)
    {
        mdlToolboxCatalog::CatalogEntry e;
        e.Name = QStringLiteral("定尺管");
        e.KindText = kind;
        e.Option.OptionCount = 18;
        e.Option.Present[0] = 1;
        e.Option.Text[0] = QStringLiteral("定尺管");
        mdlToolboxCatalog::Catalog(0) << e;
        CommandStartRecord s;
        s.CMDID = 1095;
        s.HasCatalogEntry = true;
        s.Catalog.PartName = e.Name;
        // ExecuteCommand returns false here although the command has started and stays active, so
        // the running number is what proves the start.
        ASSERT_FALSE(mdlManageCommand::ExecuteCommand(s));
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 1095);
    }
    // Returns null when no command level is open or another command runs on it. The level owns the
    // object, so the pointer must not be used after the command has ended or restarted.
    clsMinMakeMainPipe* command()
    {
        CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsMinMakeMainPipe*>(lv->Command.get()) : nullptr;
    }
    QStringList texts()
    {
        QStringList out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            double x = 0, y = 0;
            QString t;
            // Both text element types count, and texts already deleted from the drawing are left
            // out.
            if ((e.Type() == mdlZsh::ElmString || e.Type() == mdlZsh::ElmText) && !doc->IsDeleted(e.ElmNo())
                && e.GetStringData(x, y, t))
                out << t;
        }
        return out;
    }
    // The number of live pieces (main-pipe part records).
    int pieces()
    {
        int n = 0;
        for (const QString& g : groupsOfCode(200)) {
            mdlSelmPart::PartRecord r;
            short code = 0;
            // A code 200 group whose record can't be read, or that isn't flagged as main pipe, is
            // not counted.
            if (mdlSelmPart::ReadPartGroup(g, code, r, pw) && r.MainPipeFlag == 1)
                ++n;
        }
        return n;
    }
};

TEST_F(MainPipe, FixedLengthPiecesFillTheClickedLengthAndRestartTakesStepsBack)
{
    startWith(QStringLiteral("定無"));
    clsMinMakeMainPipe* cmd = command();
    ASSERT_NE(cmd, nullptr);
    ASSERT_EQ(mdlOCXInfArea::MainStrip()->g_nPutMode, 2);
    click(0, 0);
    struct Step {
        double length;
        int laid;
    };
    double at = 0;
    int total = 0;
    // An exact remainder of one piece takes one more: 12 holds three pieces of 4.
    for (const Step& s : {Step{12, 3}, Step{10, 2}, Step{4.5, 1}}) {
        const double from = cmd->StartX();
        click(from + s.length, 0);
        total += s.laid;
        EXPECT_EQ(pieces(), total) << s.length;
        EXPECT_NEAR(cmd->StartX(), from + 4 * s.laid, 1e-6) << s.length;
        at = cmd->StartX();
    }
    EXPECT_NEAR(at, 24, 1e-6);
    const double before = cmd->StartX();
    click(before, 0);
    EXPECT_EQ(pieces(), total) << "a click on the start lays nothing";
    EXPECT_EQ(cmd->Placements().size(), 3u) << "and records no step";

    // The steps come back last first, each with its own piece count: 6 pieces become 5 and then 3,
    // and the third key removes the first step's three. The start follows back to 20, 12 and 0.
    restartKey();
    EXPECT_EQ(pieces(), 5);
    EXPECT_NEAR(cmd->StartX(), 20, 1e-6);
    restartKey();
    restartKey();
    EXPECT_EQ(pieces(), 0);
    EXPECT_NEAR(cmd->StartX(), 0, 1e-6);
    // The command object may be replaced by this key, so cmd is not read after it.
    restartKey();
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 1095) << "with nothing left the command restarts";
}

TEST_F(MainPipe, SerialLabelsCountOnFromTheStripsNumber)
{
    startWith(QStringLiteral("定無連番"));
    QLineEdit* num = mdlOCXInfArea::MainStrip()->TextNum2;
    ASSERT_FALSE(num->isHidden());
    struct Case {
        const char *text, *next;
    };
    click(0, 0);
    double x = 0;
    // The typed text is drawn as it stands and the field then moves on by one. A text that is no
    // number counts as zero, so A is followed by 1, while 9.5 keeps its fraction and gives 10.5.
    for (const Case& k : {Case{"7", "8"}, Case{"A", "1"}, Case{"9.5", "10.5"}}) {
        num->setText(QString::fromLatin1(k.text));
        x += 4.5;
        click(x, 0);
        EXPECT_TRUE(texts().contains(QString::fromLatin1(k.text))) << k.text;
        EXPECT_EQ(num->text(), QString::fromLatin1(k.next)) << k.text;
        // Taking x from the real start keeps the next click 4.5 away, which is one piece of 4;
        // adding up the clicked lengths would drift by 0.5 a step.
        x = command()->StartX();
    }
}

TEST_F(MainPipe, CountedPiecesAndReversedDirection)
{
    startWith(QStringLiteral("定有"));
    auto* s = mdlOCXInfArea::MainStrip();
    ASSERT_EQ(s->g_nPutMode, 3);
    s->cmbNum->setEditText(QStringLiteral("3"));
    click(0, 0);
    // In this mode the click gives the direction and the strip gives the number, so a click 1 away
    // still lays 3 x 4 = 12.
    click(1, 0);
    EXPECT_EQ(pieces(), 3) << "three pieces even for a click closer than one piece";
    EXPECT_NEAR(command()->StartX(), 12, 1e-6);
    // An empty, non-numeric or zero count lays nothing, even though the click is far enough for
    // several pieces.
    for (const char* bad : {"", "x", "0"}) {
        s->cmbNum->setEditText(QString::fromLatin1(bad));
        click(30, 0);
        EXPECT_EQ(pieces(), 3) << bad;
    }
    s->cmbNum->setEditText(QStringLiteral("1"));
    s->chkReverseVectror->setChecked(true);
    const double from = command()->StartX();
    click(from + 10, 0);
    EXPECT_EQ(pieces(), 4);
    // Reversed, the piece turns end for end on its place: marker 1 on the start, marker 0 beyond,
    // where the next piece starts.
    EXPECT_NEAR(command()->StartX(), from + 4, 1e-6);
    mdlSelmPart::PartRecord r;
    short code = 0;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(command()->Placements().back().groupNames.back(), code, r, pw));
    EXPECT_NEAR(r.X, from + 4, 1e-6);
    EXPECT_NEAR(r.Angle, 180, 1e-6);
}

}  // namespace

namespace {

// The pipe modes: one main pipe per clicked segment, or the segment cut into the count.
TEST_F(MainPipe, PipeModesLayMainPipesBySegmentOrCount)
{
    startWith(QStringLiteral("変有"));
    auto* s = mdlOCXInfArea::MainStrip();
    ASSERT_EQ(s->g_nPutMode, 1);
    // Counts pipe groups of code 100 rather than parts of code 200, as this mode lays pipes and
    // pieces() would not see them.
    auto mainPipes = [&] {
        int n = 0;
        for (const QString& g : groupsOfCode(100)) {
            short code = 0;
            mdlSelmPipe::PipeRecord r;
            if (mdlSelmPipe::ReadPipeGroup(g, code, r, pw) && r.MainPipeFlag == 1 && r.SupplyKind == 1)
                ++n;
        }
        return n;
    };
    struct Case {
        const char* count;
        int laid;
    };
    click(0, 0);
    double x = 0;
    int total = 0;
    // A count of 2.5 lays two pipes; an empty, non-numeric or zero count lays none.
    for (const Case& k : {Case{"3", 3}, Case{"", 0}, Case{"x", 0}, Case{"0", 0}, Case{"2.5", 2}}) {
        s->cmbNum->setEditText(QString::fromLatin1(k.count));
        x += 300;
        click(x, 0);
        total += k.laid;
        EXPECT_EQ(mainPipes(), total) << k.count;
    }
    restartKey();
    EXPECT_EQ(mainPipes(), 3) << "the last step's two pipes go back";
}

}  // namespace

namespace {

// A fitting with three connection markers: base (0, 0), (4, 0) and a branch at (2, 2).
const char kFitting[] =
    "FILEVERSION::Ver1.12\r\n::DATABLOCK\r\nDATACOUNT::4\r\nDATA::20\r\nDATA::0\r\nDATA::\r\nDATA::\r\n"
    "ANGLETYPE::0\r\n::DRAWBLOCK\r\nBASEPCOUNT::3\r\nBASEPNT::1#0#0#0\r\nBASEPNT::2#4#0#0\r\nBASEPNT::3#2#2#0\r\n"
    "ELMCOUNT::1#0\r\nELMTYPE::2\r\nELMATTR::1#0#1#0#0#0#0#\r\nELMDATAINF::0#0#4#0#0#0#\r\n";

TEST_F(MainPipe, TheBaseMarkerKeyPutsTheChosenMarkerOnTheBasePointAndWraps)
{
    // SetUp has already written the two-marker piece under this name. It is overwritten and the
    // cache cleared before the command starts, so that the fitting with three markers is the one
    // loaded.
    QFile f(mdlManageFileIO::PartFolder(1, 0) + QStringLiteral("/定尺管.sif"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(kFitting);
    f.close();
    mdlManageFileIO::ClearPartInfoCache();
    startWith(QStringLiteral("役物"));
    ASSERT_EQ(mdlOCXInfArea::MainStrip()->g_nPutMode, 4);
    click(0, 0);
    // The key reaches the command as a text event, not as a key press. Two of them move the index
    // from 0 to 2, the branch marker.
    auto pchange = [] { mdlManageCommand::SendEventAction(EvtText, QStringLiteral("_key_code_pchange"), 0, 0, 0, 0); };
    pchange();
    pchange();
    EXPECT_EQ(command()->BaseMarkerIndex(), 2);
    click(10, 0);
    ASSERT_EQ(command()->Placements().size(), 1u);
    const QString g = command()->Placements().back().groupNames.back();
    int count = 0, highest = -1;
    std::vector<int> m(64, 0);
    // The vector maps a marker index to the number of its circle element, so m[2] is the branch
    // marker as it was placed.
    ASSERT_TRUE(mdlSelmPart::GetPartMarkerElements(pw, g, count, highest, m));
    ASSERT_EQ(highest, 2);
    double cx = 0, cy = 0, r = 0;
    ASSERT_TRUE(doc->ElementByNo(m[2]).GetCircleData(cx, cy, r));
    EXPECT_NEAR(cx, 0, 1e-6);
    EXPECT_NEAR(cy, 0, 1e-6) << "marker 2 lies on the base point";
    pchange();
    EXPECT_EQ(command()->BaseMarkerIndex(), 0) << "past the last marker the index wraps";
}

}  // namespace
