#include "PipeCommand.h"

#include "piping/clsCmdSWPipeAuto.h"
#include "piping/mdlPipeAutoSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Two fixtures above a route along the x axis, and a core that records what it was handed.
struct SWPipeAuto : PipeCommand {
    struct Call {
        int joined = -1;
        std::vector<double> x, y;
        QStringList fixtures;
        int previews = 0;
    };
    std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
    QString a, b;
    bool succeed = true;
    void SetUp() override
    {
        PipeCommand::SetUp();
        // A water set of two pipe rows, so that the command gets past its settings.
        const QString ini = mdlPipeAutoSettings::SettingsFilePath();
        QDir().mkpath(mdlSystemPath::AreaWorkFolder());
        mdlIniFile::WriteIniValue(ini, QStringLiteral("設定"), QStringLiteral("TYPE"), QStringLiteral("0"));
        for (const char* k : {"0_1", "0_2"})
            mdlIniFile::WriteIniValue(ini, QStringLiteral("設定"), QString::fromLatin1(k),
                                      QStringLiteral("0,1,屋外管,給水管,20,0,0,,,,,,,,,,,,,,"));
        // The core comes with its own work; here the command is started as the menu would.
        mdlManageCommand::RegisterCommand(1065, [] { return std::make_unique<clsCmdSWPipeAuto>(); });
        clsCmdSWPipeAuto::SetCore({[calls = calls, this](clsCmdSWPipeAuto& c, int joined) {
                                       calls->push_back({joined, c.RouteX(), c.RouteY(), c.Fixtures(), c.PreviewCount()});
                                       return succeed;
                                   },
                                   QStringLiteral("給水管"), 0, 20});
        a = part(1000, 1000);
        b = part(1500, 1000);
    }
    void TearDown() override
    {
        QFile::remove(mdlPipeAutoSettings::SettingsFilePath());
        clsCmdSWPipeAuto::SetCore({});
        PipeCommand::TearDown();
    }
    clsCmdSWPipeAuto* command() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsCmdSWPipeAuto*>(lv->Command.get()) : nullptr;
    }
};

TEST_F(SWPipeAuto, RouteFixturesAndTheJoinedFixtureReachTheCoreAndTheCommandEnds)
{
    start(1065, QStringLiteral("自動配管"));
    EXPECT_EQ(guidance(), QStringLiteral("配置始点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("配置終点を指定してください(右ｸﾘｯｸ:指定終了)"));
    int beeps = script.beeps();
    click(0.2, 0);
    EXPECT_EQ(script.beeps(), beeps + 1) << "a second point 0.2 away";
    click(1000, 0);
    EXPECT_EQ(looseLines(), 1) << "the route's preview";
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("接続器具または領域1点目を指定してください"));
    // A window around both fixtures.
    click(500, 500);
    EXPECT_EQ(guidance(), QStringLiteral("領域の2点目を指定してください"));
    click(2000, 1500);
    EXPECT_EQ(guidance(), QStringLiteral("配置始点と接続する器具を指定してください"));
    EXPECT_EQ(command()->Fixtures().size(), 2);
    // A click beside every fixture does nothing.
    EXPECT_FALSE(click(3000, 3000));
    EXPECT_TRUE(calls->empty());
    EXPECT_TRUE(click(1500, 1000));
    ASSERT_EQ(calls->size(), 1u);
    const Call& c = calls->front();
    EXPECT_EQ(c.fixtures.indexOf(b), c.joined);
    EXPECT_EQ(c.x, (std::vector<double>{0, 1000}));
    EXPECT_EQ(c.previews, 1);
    EXPECT_EQ(looseLines(), 0) << "the preview is gone once the piping was laid";
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

TEST_F(SWPipeAuto, RestartKeyStepsBackAndTooFewPointsBeep)
{
    start(1065, QStringLiteral("自動配管"));
    click(0, 0);
    int beeps = script.beeps();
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

TEST_F(SWPipeAuto, AFailedCoreIsToldAndTheCommandEnds)
{
    succeed = false;
    start(1065, QStringLiteral("自動配管"));
    click(0, 0);
    click(1000, 0);
    rightClick();
    click(1000, 1000);
    EXPECT_TRUE(click(1000, 1000));
    EXPECT_TRUE(shownWith(script, QStringLiteral("自動配管に失敗しました。"), QStringLiteral("自動配管 不正")));
    EXPECT_EQ(looseLines(), 0);
}

TEST_F(SWPipeAuto, WithoutASettingTheCommandEndsAtOnce)
{
    clsCmdSWPipeAuto::SetCore({});
    CommandStartRecord r;
    r.CMDID = 1065;
    mdlManageCommand::ExecuteCommand(r);
    EXPECT_TRUE(shownWith(script, QStringLiteral("自動配管設定がされていません"), QStringLiteral("自動配管")));
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
}

}  // namespace
