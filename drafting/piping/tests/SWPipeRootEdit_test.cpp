#include "PipeCommand.h"

#include "piping/clsCmdSWPipeRootEdit.h"
#include "piping/mdlPipeRound.h"

#include <gtest/gtest.h>

namespace {

// A run of three straight pipes: (0,0) - (500,0) - (1000,0) - (1000,500).
struct SWPipeRootEdit : PipeCommand {
    QStringList run;
    void SetUp() override
    {
        PipeCommand::SetUp();
        run << pipe(0, 0, 500, 0, 100, 0.6) << pipe(500, 0, 1000, 0, 100, 0.6) << pipe(1000, 0, 1000, 500, 100, 0.6);
    }
    clsCmdSWPipeRootEdit* command() const
    {
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsCmdSWPipeRootEdit*>(lv->Command.get()) : nullptr;
    }
    using Seg = std::tuple<double, double, double, double>;
    std::vector<Seg> straight()
    {
        std::vector<Seg> out;
        for (const auto& p : pipes())
            if (p.rec.AxisType == 2)
                out.emplace_back(std::round(p.rec.StartX), std::round(p.rec.StartY), std::round(p.rec.EndX),
                                 std::round(p.rec.EndY));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(SWPipeRootEdit, ConfirmingAtOnceReplacesTheWholeRunByOnePipeBetweenItsEnds)
{
    start(1037, QStringLiteral("配管ルート変更"));
    EXPECT_EQ(commandName(), QStringLiteral("配管ルート変更"));
    EXPECT_EQ(guidance(), QStringLiteral("配管編集する樹脂管を指定してください"));
    click(750, 0);
    EXPECT_EQ(command()->RunPipes().size(), 3u);
    EXPECT_EQ(guidance(), QStringLiteral("Ｄ通過点を指定してください(右ｸﾘｯｸ:樹脂配管点指定終了)"));
    rightClick();
    EXPECT_EQ(straight(), (std::vector<Seg>{{0, 0, 1000, 500}}))
        << "from the end reached from the picked pipe's start to the other end";
    const auto laid = pipes();
    ASSERT_EQ(laid.size(), 1u) << "the old run is gone";
    EXPECT_DOUBLE_EQ(laid[0].rec.PipeHeight, 0.6);
    EXPECT_EQ(command()->Step(), 0);
}

TEST_F(SWPipeRootEdit, PassPointsRouteTheRunAndItsOtherEndIsNotAddedTwice)
{
    start(1048, QStringLiteral("配管ルート変更"));
    click(250, 0);
    // The run's start is where the walk from the picked pipe's start ended.
    click(0, 500);
    EXPECT_EQ(guidance(), QStringLiteral("通過点を指定してください"));
    const int beeps = script.beeps();
    click(0.1, 500);
    EXPECT_EQ(script.beeps(), beeps + 1);
    click(1000, 500);
    EXPECT_EQ(command()->PointCount(), 3u);
    rightClick();
    EXPECT_EQ(straight(), (std::vector<Seg>{{0, 0, 0, 500}, {0, 500, 1000, 500}}));
}

TEST_F(SWPipeRootEdit, RestartKeyTakesBackPassPointsThenForgetsTheRun)
{
    start(1037, QStringLiteral("配管ルート変更"));
    click(250, 0);
    click(0, 500);
    text(CommandKeyword::Restart);
    EXPECT_EQ(command()->PointCount(), 1u);
    EXPECT_EQ(guidance(), QStringLiteral("Ｄ通過点を指定してください(右ｸﾘｯｸ:樹脂配管点指定終了)"));
    text(CommandKeyword::Restart);
    EXPECT_EQ(command()->Step(), 0);
    EXPECT_TRUE(command()->RunPipes().isEmpty());
    EXPECT_EQ(pipes().size(), 3u) << "nothing changed";
}

TEST_F(SWPipeRootEdit, AFixtureEndsTheRunAndStays)
{
    const QString fixture = part(0, 0);
    start(1037, QStringLiteral("配管ルート変更"));
    click(750, 0);
    EXPECT_EQ(command()->RunPipes().size(), 3u);
    rightClick();
    EXPECT_TRUE(exists(fixture));
    EXPECT_EQ(straight(), (std::vector<Seg>{{0, 0, 1000, 500}}));
}

TEST_F(SWPipeRootEdit, AnArcInTheRunGivesTheNewCornersItsRadius)
{
    for (const auto& p : pipes())
        mdlZsh::DeleteGroupElements(p.name, true, true, doc);
    mdlSelmPipe::PipeRecord t;
    t.PipeName = QStringLiteral("架橋ポリ管");
    t.Diameter = 13;
    t.PipeHeight = 0.6;
    int legs = 0;
    std::vector<double> lx, ly;
    ASSERT_TRUE(mdlPipeRound::LayRoundedCorners(3, {0, 1000, 1000}, {0, 0, 1000}, true, 150, legs, lx, ly, t));
    for (int k = 0; k < legs / 2; ++k) {
        auto r = t;
        r.StartX = lx[size_t(2 * k)], r.StartY = ly[size_t(2 * k)];
        r.EndX = lx[size_t(2 * k + 1)], r.EndY = ly[size_t(2 * k + 1)];
        pipeOf(r, 110);
    }
    start(1037, QStringLiteral("配管ルート変更"));
    click(400, 0);
    EXPECT_EQ(command()->RunPipes().size(), 3u);
    EXPECT_DOUBLE_EQ(command()->BendRadius(), 150);
    click(0, 1000);
    rightClick();
    std::vector<double> radii;
    for (const auto& p : pipes())
        if (p.rec.AxisType == 4)
            radii.push_back(p.rec.Radius);
    EXPECT_EQ(radii, std::vector<double>{150});
    EXPECT_EQ(straight(), (std::vector<Seg>{{0, 0, 0, 850}, {150, 1000, 1000, 1000}}));
}

TEST_F(SWPipeRootEdit, AClickOnNoPipeKeepsWaitingForOne)
{
    start(1037, QStringLiteral("配管ルート変更"));
    click(-1000, -1000);
    EXPECT_EQ(command()->Step(), 0);
    EXPECT_EQ(guidance(), QStringLiteral("配管編集する樹脂管を指定してください"));
}

}  // namespace
