#include "PipeCommand.h"

#include "bars/frmDrawPipeAuto.h"
#include "piping/clsCmdSWPipeAuto.h"
#include "piping/mdlPipeAutoSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kSection = QStringLiteral("設定");

// The started program with a settings file of the work kind, and 1065 driven from its start.
struct SWPipeAuto : PipeCommand {
    QVector<mdlToolboxCatalog::CatalogEntry> savedSewerCatalog;
    void SetUp() override
    {
        PipeCommand::SetUp();
        savedSewerCatalog = mdlToolboxCatalog::Catalog(mdlSystemPath::WorkSewer);
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        for (int kind : {mdlSystemPath::WorkWater, mdlSystemPath::WorkSewer}) {
            mdlSystemPath::SetWorkMode(kind);
            QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
        }
        mdlToolboxCatalog::Catalog(mdlSystemPath::WorkSewer) = savedSewerCatalog;
        mdlManageCommand::SetWorkKind(0);
        PipeCommand::TearDown();
    }
    static void write(const QString& key, const QString& value)
    {
        QDir().mkpath(mdlSystemPath::AreaWorkFolder());
        ASSERT_TRUE(mdlIniFile::WriteIniValue(mdlPipeAutoSettings::SettingsFilePath(), kSection, key, value));
    }
    static QString pipeRow(const QString& name, const QString& d)
    {
        return QStringLiteral("0,1,管,%1,%2,-600,2,,,,,,,,,,,,,,").arg(name, d);
    }
    // Water work: a trunk and a branch row.
    static void waterSet(const QString& trunk = QStringLiteral("給水管"))
    {
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        write("TYPE", "0");
        write("0_1", pipeRow(trunk, "20"));
        write("0_2", pipeRow(QStringLiteral("給水管"), "13"));
    }
    // Sewer work: four sump rows told apart by their bores, then the trunk and branch rows.
    static void sewerWork(bool sumpKinds = true)
    {
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        mdlManageCommand::SetWorkKind(1);
        // The sump kinds of the sewer toolbox: a catalogue entry names the sump's figure.
        for (const QString& name : {QStringLiteral("汚水桝"), QStringLiteral("公設桝")}) {
            if (!sumpKinds)
                break;
            mdlToolboxCatalog::CatalogEntry e;
            e.Name = name;
            e.CommandNumber = 1200;
            e.Option.OptionType = 1;
            for (int i : {0, 14}) {
                e.Option.Present[size_t(i)] = 1;
                e.Option.Text[size_t(i)] = name;
            }
            mdlToolboxCatalog::Catalog(mdlSystemPath::WorkSewer).push_back(e);
        }
    }
    static void sewerSet(const QString& trunk = QStringLiteral("VU"), bool sumpKinds = true)
    {
        sewerWork(sumpKinds);
        write("TYPE", "0");
        const char* names[4] = {"汚水桝", "汚水桝", "汚水桝", "公設桝"};
        const char* bores[4] = {"150", "160", "170", "200"};
        for (int r = 0; r < 4; ++r)
            write(QStringLiteral("0_%1").arg(r + 1), QStringLiteral("1,1,桝,%1,%2,1200,0,300,50,100,100,1,0,,,,,,,,")
                                                         .arg(QString::fromUtf8(names[r]), QString::fromUtf8(bores[r])));
        write("0_5", pipeRow(trunk, "150"));
        write("0_6", pipeRow(QStringLiteral("VU"), "100"));
    }
    clsCmdSWPipeAuto* command() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsCmdSWPipeAuto*>(lv->Command.get()) : nullptr;
    }
    void clearDrawing()
    {
        std::vector<int> live;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (!doc->IsDeleted(all.Item(i).ElmNo()))
                live.push_back(all.Item(i).ElmNo());
        if (!live.empty())
            doc->Delete(int(live.size()), live);
    }
    frmDrawPipeAuto* bar() const { return command() ? command()->OptionBar() : nullptr; }
    struct Laid {
        short code;
        mdlSelmPipe::PipeRecord rec;
    };
    std::vector<Laid> pipesOf(std::initializer_list<int> codes)
    {
        std::vector<Laid> out;
        for (int code : codes)
            for (const QString& g : groupsOfCode(code)) {
                Laid l{};
                EXPECT_TRUE(mdlSelmPipe::ReadPipeGroup(g, l.code, l.rec, pw));
                out.push_back(l);
            }
        return out;
    }
    struct Sump {
        double x, y, bore;
    };
    std::vector<Sump> sumps()
    {
        std::vector<Sump> out;
        for (const QString& g : groupsOfCode(400)) {
            short code = 0;
            mdlSelmPart::PartRecord r;
            EXPECT_TRUE(mdlSelmPart::ReadPartGroup(g, code, r, pw));
            out.push_back({r.X, r.Y, r.SumpDiameter});
        }
        return out;
    }
    // Route, a window around the fixtures, then the fixture at the start.
    void drive(std::initializer_list<std::pair<double, double>> route, double wx1, double wy1, double wx2, double wy2,
               double sx, double sy)
    {
        start(1065, QStringLiteral("自動配管"));
        run(route);
        click(wx1, wy1);
        click(wx2, wy2);
        ASSERT_EQ(guidance(), QStringLiteral("配置始点と接続する器具を指定してください"));
        EXPECT_TRUE(click(sx, sy)) << "the command ends once the piping is laid";
    }
};

bool hasSegment(const std::vector<SWPipeAuto::Laid>& pipes, double x1, double y1, double x2, double y2)
{
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
    for (const auto& p : pipes) {
        const auto& r = p.rec;
        if ((near(r.StartX, x1) && near(r.StartY, y1) && near(r.EndX, x2) && near(r.EndY, y2)) ||
            (near(r.StartX, x2) && near(r.StartY, y2) && near(r.EndX, x1) && near(r.EndY, y1)))
            return true;
    }
    return false;
}

TEST_F(SWPipeAuto, WaterTrunkAndBranchesWithTheStartOnTheStartFixturesPerpendicular)
{
    waterSet();
    const QString a = part(1000, 1000), b = part(1500, 1000);
    start(1065, QStringLiteral("自動配管"));
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(bar()->optMode[0]->isChecked());
    EXPECT_FALSE(bar()->ckJointPart->isVisible());
    EXPECT_FALSE(bar()->cmbJointPartScale->isVisible());
    EXPECT_EQ(guidance(), QStringLiteral("配置始点を指定してください"));
    click(0, 0);
    const int beeps = script.beeps();
    click(0.2, 0);
    EXPECT_EQ(script.beeps(), beeps + 1) << "a second point 0.2 away";
    click(1000, 0);
    EXPECT_EQ(looseLines(), 1) << "the route's preview";
    rightClick();
    click(500, 500);
    click(2000, 1500);
    ASSERT_EQ(command()->Fixtures().size(), 2);
    EXPECT_FALSE(click(3000, 3000)) << "a click beside every fixture does nothing";
    EXPECT_TRUE(click(1500, 1000));
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    EXPECT_EQ(looseLines(), 0) << "the preview is gone";
    // The start moved beyond the second point, to the foot of b's perpendicular.
    const auto laid = pipesOf({100, 110});
    EXPECT_EQ(laid.size(), 3u);
    EXPECT_TRUE(hasSegment(laid, 1500, 0, 1000, 0)) << "trunk";
    EXPECT_TRUE(hasSegment(laid, 1000, 0, 1000, 1000)) << "a's branch";
    EXPECT_TRUE(hasSegment(laid, 1500, 0, 1500, 1000)) << "b's branch";
    for (const auto& p : laid)
        EXPECT_EQ(p.code, 100);
    EXPECT_TRUE(groupsOfCode(400).isEmpty()) << "no sump in water work";
    // One undo step takes all of it back.
    ASSERT_TRUE(doc->Undo());
    EXPECT_TRUE(pipesOf({100, 110}).empty());
}

// A run's points cut the pipes they lie on, so that pipes meet only at their ends.
TEST_F(SWPipeAuto, ARunCutsTheExistingPipeThroughItsStart)
{
    waterSet();
    const QString crossing = pipe(-500, -800, -500, 800);
    part(500, 800);
    start(1065, QStringLiteral("自動配管"));
    bar()->optMode[1]->click();
    run({{-500, 0}, {1000, 0}});
    click(500, 800);
    EXPECT_TRUE(click(500, 800));
    const auto laid = pipesOf({100});
    EXPECT_TRUE(hasSegment(laid, -500, -800, -500, 0));
    EXPECT_TRUE(hasSegment(laid, -500, 0, -500, 800));
    EXPECT_TRUE(hasSegment(laid, -500, 0, 1000, 0));
    EXPECT_TRUE(hasSegment(laid, -500, 0, 500, 800)) << "任意: the start fixture's branch from the start";
}

TEST_F(SWPipeAuto, FreeModeKeepsTheStartAndTheModeIsOfferedAgain)
{
    waterSet();
    part(1000, 1000);
    start(1065, QStringLiteral("自動配管"));
    bar()->optMode[1]->click();
    // The hidden joint switch and scale reach the new pipes.
    bar()->ckJointPart->setChecked(true);
    bar()->cmbJointPartScale->setEditText(QStringLiteral("2"));
    run({{0, 0}, {2000, 0}});
    click(1000, 1000);
    EXPECT_TRUE(click(1000, 1000));
    const auto laid = pipesOf({100});
    EXPECT_TRUE(hasSegment(laid, 0, 0, 2000, 0));
    EXPECT_TRUE(hasSegment(laid, 0, 0, 1000, 1000)) << "the start fixture's branch runs from the start point";
    for (const auto& p : laid) {
        EXPECT_EQ(p.rec.JointFlag, 1);
        EXPECT_DOUBLE_EQ(p.rec.JointScale, 2);
    }
    start(1065, QStringLiteral("自動配管"));
    EXPECT_TRUE(bar()->optMode[1]->isChecked());
    EXPECT_TRUE(bar()->ckJointPart->isChecked());
    ASSERT_GE(bar()->cmbJointPartScale->count(), 1);
    EXPECT_EQ(bar()->cmbJointPartScale->itemText(0), QStringLiteral("2")) << "the scale went into the history";
    EXPECT_FALSE(bar()->ckJointPart->isVisible());
    bar()->optMode[0]->click();
}

TEST_F(SWPipeAuto, RestartKeyStepsBackAndTooFewPointsBeep)
{
    waterSet();
    part(1000, 1000);
    start(1065, QStringLiteral("自動配管"));
    click(0, 0);
    const int beeps = script.beeps();
    rightClick();
    EXPECT_EQ(script.beeps(), beeps + 1) << "one route point is no route";
    click(1000, 0);
    click(1000, 500);
    text(CommandKeyword::Restart);
    EXPECT_EQ(command()->RouteX().size(), 2u);
    EXPECT_EQ(looseLines(), 1);
    rightClick();
    click(500, 500);
    ASSERT_EQ(command()->Step(), 3);
    text(CommandKeyword::Restart);
    EXPECT_EQ(command()->Step(), 2);
    EXPECT_TRUE(command()->Fixtures().isEmpty());
    click(1000, 1000);
    EXPECT_EQ(command()->Step(), 5) << "a click on a fixture picks it";
    text(CommandKeyword::Restart);
    EXPECT_EQ(command()->Step(), 2);
    text(CommandKeyword::Restart);
    EXPECT_EQ(command()->Step(), 1);
    EXPECT_EQ(guidance(), QStringLiteral("配置終点を指定してください(右ｸﾘｯｸ:指定終了)"));
}

// Route A(-1500,0) B(500,0) C(500,-1500); the start fixture stands over A, F1 over J1 on A-B,
// F2 beside J2 on B-C. Rows by bore: 150 起点, 160 中間, 170 接続桝の手前, 200 接続.
TEST_F(SWPipeAuto, SewerSumpsStandAtTheStartJunctionsCornerAndEnd)
{
    struct Case {
        const char* name;
        double windowBottom;  // F2 at y -700 is picked only when the window reaches it
        std::vector<Sump> sumps;
        size_t trunkPipes, branches;
    };
    const Case cases[] = {
        {"J1 and J2", -1000,
         {{-1500, 0, 150}, {-500, 0, 160}, {500, 0, 160}, {500, -700, 170}, {500, -1500, 200}}, 4, 3},
        {"without J2 B takes the row before the connection", 200,
         {{-1500, 0, 150}, {-500, 0, 160}, {500, 0, 170}, {500, -1500, 200}}, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        sewerSet();
        part(-1500, 800, 410, QStringLiteral("汚水桝"));
        part(-500, 800, 410, QStringLiteral("汚水桝"));
        part(1300, -700, 410, QStringLiteral("汚水桝"));
        drive({{-1500, 0}, {500, 0}, {500, -1500}}, -1900, c.windowBottom, 1900, 1000, -1500, 800);
        EXPECT_TRUE(script.shown().empty());
        std::vector<Sump> got = sumps();
        ASSERT_EQ(got.size(), c.sumps.size());
        for (const Sump& want : c.sumps) {
            bool found = false;
            for (const Sump& s : got)
                found |= std::fabs(s.x - want.x) < 0.01 && std::fabs(s.y - want.y) < 0.01 && s.bore == want.bore;
            EXPECT_TRUE(found) << want.x << "," << want.y << " bore " << want.bore;
        }
        // The sumps divide the trunk; every branch is a branch pipe.
        EXPECT_EQ(pipesOf({300}).size(), c.trunkPipes);
        EXPECT_EQ(pipesOf({310}).size(), c.branches);
    }
}

// The recalculation runs when the project's trigger 自動配管時 is on: the sumps get numbers.
TEST_F(SWPipeAuto, TheSumpsAreRecomputedWhenTheProjectAsks)
{
    const auto saved = mdlWorkFile::Current().Sump.Triggers;
    for (int trigger : {1, 0}) {
        SCOPED_TRACE(trigger);
        clearDrawing();
        mdlWorkFile::Current().Sump.Triggers[4] = trigger;
        sewerSet();
        part(-1500, 800, 410, QStringLiteral("汚水桝"));
        drive({{-1500, 0}, {500, 0}}, -1900, 200, 1900, 1000, -1500, 800);
        int numbered = 0;
        const QStringList sumpGroups = groupsOfCode(400);
        EXPECT_EQ(sumpGroups.size(), 2);
        for (const QString& g : sumpGroups) {
            short code = 0;
            mdlSelmPart::PartRecord r;
            ASSERT_TRUE(mdlSelmPart::ReadPartGroup(g, code, r, pw));
            numbered += r.SumpNo != 0;
        }
        EXPECT_EQ(numbered > 0, trigger == 1);
    }
    mdlWorkFile::Current().Sump.Triggers = saved;
}

// Fixtures that get no branch: one beyond every piece, and a joint part, which is never picked.
TEST_F(SWPipeAuto, AFixtureBesideEveryPieceGetsNoBranchAndJointPartsAreNotPicked)
{
    waterSet();
    part(500, 800);
    part(1500, 800);
    const QString joint = part(800, 800);
    {
        short code = 0;
        mdlSelmPart::PartRecord r;
        ASSERT_TRUE(mdlSelmPart::ReadPartGroup(joint, code, r, pw));
        r.JointPartMark = 1;
        ASSERT_TRUE(mdlSelmPart::WritePartGroup(joint, code, r, pw));
    }
    start(1065, QStringLiteral("自動配管"));
    bar()->optMode[1]->click();
    run({{0, 0}, {1000, 0}});
    click(300, 300);
    click(1900, 1200);
    ASSERT_EQ(command()->Fixtures().size(), 2) << "the joint part is left out";
    EXPECT_FALSE(command()->Fixtures().contains(joint));
    EXPECT_TRUE(click(500, 800));
    const auto laid = pipesOf({100});
    EXPECT_EQ(laid.size(), 2u) << "the trunk and one branch";
    EXPECT_TRUE(hasSegment(laid, 0, 0, 500, 800));
}

TEST_F(SWPipeAuto, ASewerHeaderTrunkIsRoundedWithItsOwnCode)
{
    sewerWork();
    addHeaderKind(QStringLiteral("HDR"), QStringLiteral("50"));
    mdlToolboxCatalog::Catalog(mdlSystemPath::WorkSewer).push_back(mdlToolboxCatalog::Catalog(0).back());
    sewerSet(QStringLiteral("HDR"));
    part(-1500, 800, 410, QStringLiteral("汚水桝"));
    start(1065, QStringLiteral("自動配管"));
    bar()->cmbJointPartScale->setEditText(QStringLiteral("200"));
    run({{-1500, 0}, {500, 0}, {500, -1500}});
    click(-1500, 800);
    EXPECT_TRUE(click(-1500, 800));
    const auto laid = pipesOf({110, 320});
    int arcs = 0;
    for (const auto& p : laid) {
        EXPECT_EQ(p.code, 320);
        arcs += p.rec.AxisType == 4;
    }
    EXPECT_EQ(arcs, 1);
    EXPECT_TRUE(hasSegment(laid, -1500, 0, 300, 0)) << "the first piece ends at the arc";
}

// A header trunk whose start was snapped onto a header pipe's end takes that pipe in when it
// lies at the run's level.
TEST_F(SWPipeAuto, AHeaderPipeAtTheStartIsTakenInAtTheRunsLevelOnly)
{
    struct Case {
        const char* name;
        double height;
        bool takenIn;
    };
    const Case cases[] = {{"same level", -600, true}, {"0.1 apart", -600.1, false}, {"other level", 0, false}};
    addHeaderKind(QStringLiteral("HDR"), QStringLiteral("50"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearDrawing();
        waterSet(QStringLiteral("HDR"));
        const QString old = pipe(-1000, 0, 0, 0, 110, c.height, QStringLiteral("OLD"));
        part(0, 800);
        start(1065, QStringLiteral("自動配管"));
        bar()->cmbJointPartScale->setEditText(QStringLiteral("100"));
        run({{0, 0}, {1000, 0}});
        ASSERT_EQ(command()->RouteName(0), old) << "the start snapped onto the pipe";
        click(0, 800);
        EXPECT_TRUE(click(0, 800));
        EXPECT_EQ(exists(old), !c.takenIn);
        const auto laid = pipesOf({110});
        bool carried = false;
        for (const auto& p : laid)
            carried |= p.rec.PipeName == QStringLiteral("OLD") && p.rec.AxisType == 2 &&
                       std::fabs(std::min(p.rec.StartX, p.rec.EndX) + 1000) < 0.01;
        EXPECT_EQ(carried, true) << "the old pipe's record runs from -1000 either way";
        EXPECT_TRUE(hasSegment(laid, c.takenIn ? -1000 : 0, 0, 1000, 0) || hasSegment(laid, 0, 0, 1000, 0));
    }
}

TEST_F(SWPipeAuto, ARadiusThatIsNoNumberIsToldAndNothingStays)
{
    addHeaderKind(QStringLiteral("HDR"), QStringLiteral("50"));
    waterSet(QStringLiteral("HDR"));
    part(1000, 1000);
    const int before = doc->AllElements().Count();
    start(1065, QStringLiteral("自動配管"));
    bar()->cmbJointPartScale->setEditText(QStringLiteral("x"));
    run({{0, 0}, {1000, 0}, {1000, -1000}});
    click(1000, 1000);
    EXPECT_TRUE(click(1000, 1000));
    EXPECT_TRUE(shownWith(script, QStringLiteral("曲げ半径（継ぎ手倍率）が正の数値ではありません。"),
                          QStringLiteral("自動配管 不正")));
    EXPECT_TRUE(pipesOf({100, 110}).empty());
    int live = 0;
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i)
        live += !doc->IsDeleted(all.Item(i).ElmNo());
    EXPECT_LE(live, before);
    EXPECT_EQ(looseLines(), 0);
}

// With VORN_SCREENSHOT_AUTOPIPING set, the program after automatic sewer piping over three
// fixtures, and the command started again with its strip docked.
TEST_F(SWPipeAuto, ScreenshotAfterAutomaticSewerPiping)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_AUTOPIPING");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_AUTOPIPING not set";
    sewerSet();
    part(-1500, 800, 410, QStringLiteral("汚水桝"));
    part(-500, 800, 410, QStringLiteral("汚水桝"));
    part(1300, -700, 410, QStringLiteral("汚水桝"));
    drive({{-1500, 0}, {500, 0}, {500, -1500}}, -1900, -1000, 1900, 1000, -1500, 800);
    start(1065, QStringLiteral("自動配管"));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}

// A sump row naming a kind the toolbox lacks cannot be drawn: the user is told and the trunk
// and branches laid before go again.
TEST_F(SWPipeAuto, ASumpThatCannotBeDrawnIsToldAndNothingStays)
{
    sewerSet(QStringLiteral("VU"), false);
    part(-1500, 800, 410, QStringLiteral("汚水桝"));
    drive({{-1500, 0}, {500, 0}}, -1900, 200, 1900, 1000, -1500, 800);
    EXPECT_TRUE(shownWith(script, QStringLiteral("桝を配置できませんでした。"), QStringLiteral("自動配管 不正")));
    EXPECT_TRUE(pipesOf({300, 310}).empty());
    EXPECT_TRUE(groupsOfCode(400).isEmpty());
    EXPECT_EQ(looseLines(), 0);
    EXPECT_FALSE(doc->IsCanRedo()) << "the undone step is not offered again";
}

TEST_F(SWPipeAuto, WithoutASettingTheCommandEndsAtOnce)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
    CommandStartRecord r;
    r.CMDID = 1065;
    mdlManageCommand::ExecuteCommand(r);
    EXPECT_TRUE(shownWith(script, QStringLiteral("自動配管設定がされていません"), QStringLiteral("自動配管")));
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

}  // namespace
