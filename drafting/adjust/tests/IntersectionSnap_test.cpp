#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kProbe = 29971;

struct Probe : clsCommand {
    static inline std::vector<std::pair<double, double>> heard;
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString&, double, short, double& x, double& y) override
    {
        if (id == EvtButtonDown)
            heard.emplace_back(x, y);
        return id == EvtEnd;
    }
};

struct IntersectionSnap : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        pw->SetViewArea(0, 0, 400, 300);
        Probe::heard.clear();
        mdlManageCommand::RegisterCommand(kProbe, [] { return std::make_unique<Probe>(); });
        mdlManageCommand::ExecuteCommand(kProbe);
        mdlManageCommand::ExecuteCommand(600, 1);
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    static bool click(double x, double y)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, x, y);
    }
};

TEST_F(IntersectionSnap, HandsDownTheCrossingNearestThePicks)
{
    struct Row {
        const char* what;
        double a[4], b[4];
        double pick1[2], pick2[2];
        double ex, ey;
    } rows[] = {
        {"crossing lines", {0, 50, 100, 50}, {50, 0, 50, 100}, {90, 50}, {50, 10}, 50, 50},
        {"meeting beyond their ends", {0, 50, 30, 50}, {50, 60, 50, 100}, {20, 50}, {50, 90}, 50, 50},
    };
    for (const Row& r : rows) {
        const std::vector<int> old = doc->DrawElements().numbers();
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        Probe::heard.clear();
        if (mdlManageCommand::RunningCommandNumber() != 600)
            mdlManageCommand::ExecuteCommand(600, 1);
        doc->AddLine(r.a[0], r.a[1], r.a[2], r.a[3]);
        doc->AddLine(r.b[0], r.b[1], r.b[2], r.b[3]);
        EXPECT_FALSE(click(r.pick1[0], r.pick1[1])) << r.what;
        click(r.pick2[0], r.pick2[1]);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe) << r.what;
        ASSERT_EQ(Probe::heard.size(), 1u) << r.what;
        EXPECT_NEAR(Probe::heard[0].first, r.ex, 1e-6) << r.what;
        EXPECT_NEAR(Probe::heard[0].second, r.ey, 1e-6) << r.what;
    }
}

TEST_F(IntersectionSnap, TheFirstFigureAgainIsRefusedAndParallelsStartOver)
{
    doc->AddLine(0, 50, 100, 50);
    doc->AddLine(0, 80, 100, 80);
    click(20, 50);
    click(60, 50);
    EXPECT_TRUE(shownWith(script, QStringLiteral("第一選択図形と同じです｡"), QStringLiteral("交点スナップ")));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 600);
    // Parallel lines never meet: back to the first figure, nothing handed down.
    EXPECT_FALSE(click(60, 80));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 600);
    EXPECT_TRUE(doc->SelectedElements().Count() == 0);
    EXPECT_TRUE(Probe::heard.empty());
    // Escape after a first figure ends the snap without a point.
    click(20, 50);
    EXPECT_TRUE(mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe);
    EXPECT_TRUE(Probe::heard.empty());
}

}  // namespace
