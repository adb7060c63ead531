#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kProbe = 29973;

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

struct PointSnaps : StartedProgram {
    Plotweaver* pw = nullptr;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        pw->SetViewArea(0, 0, 400, 300);
        Probe::heard.clear();
        mdlManageCommand::RegisterCommand(kProbe, [] { return std::make_unique<Probe>(); });
        mdlManageCommand::ExecuteCommand(kProbe);
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    static bool press(double x, double y, short button = ButtonTable::Get(1))
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, button, x, y);
    }
};

TEST_F(PointSnaps, HalfwayBetweenTwoPoints)
{
    mdlManageCommand::ExecuteCommand(604, 1);
    EXPECT_FALSE(press(100, 100));
    // The restart key forgets the first point.
    mdlManageCommand::SendEventAction(EvtText, CommandKeyword::Restart, 0, 0, 0, 0);
    EXPECT_FALSE(press(100, 200));
    EXPECT_TRUE(press(300, 100));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe);
    ASSERT_EQ(Probe::heard.size(), 1u);
    EXPECT_NEAR(Probe::heard[0].first, 200, 1e-9);
    EXPECT_NEAR(Probe::heard[0].second, 150, 1e-9);
}

TEST_F(PointSnaps, RelativeChainHandsDownTheLastPointOnConfirm)
{
    const short confirm = ButtonTable::Get(3);
    mdlManageCommand::ExecuteCommand(608, 1);
    // The confirm button before a base point does nothing.
    EXPECT_FALSE(press(0, 0, confirm));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 608);
    EXPECT_FALSE(press(100, 100));
    EXPECT_TRUE(pw->GetAngleMode());
    EXPECT_FALSE(press(200, 100));
    EXPECT_FALSE(press(200, 150));
    EXPECT_TRUE(press(0, 0, confirm));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe);
    ASSERT_EQ(Probe::heard.size(), 1u);
    EXPECT_NEAR(Probe::heard[0].first, 200, 1e-9);
    EXPECT_NEAR(Probe::heard[0].second, 150, 1e-9);
}

TEST_F(PointSnaps, EscapeHandsDownNothing)
{
    for (int snap : {604, 608}) {
        mdlManageCommand::ExecuteCommand(snap, 1);
        press(100, 100);
        EXPECT_TRUE(mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0));
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe) << snap;
        EXPECT_TRUE(Probe::heard.empty()) << snap;
    }
}

}  // namespace

namespace {

TEST_F(PointSnaps, TrackingWalksAlongTheLockedAxis)
{
    pw->Doc().SelectAreaSize(4);
    const bool angleModeBefore = pw->GetAngleMode();
    mdlManageCommand::ExecuteCommand(611, 1);
    auto move = [](double x, double y) { mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, x, y); };
    move(100, 100);
    EXPECT_FALSE(press(100, 100));
    // Leaving the base point mostly sideways locks the horizontal axis.
    move(140, 110);
    move(155, 103);
    EXPECT_FALSE(press(155, 103));
    EXPECT_TRUE(press(0, 0, ButtonTable::Get(3)));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe);
    ASSERT_EQ(Probe::heard.size(), 1u);
    EXPECT_NEAR(Probe::heard[0].first, 155, 1e-6);
    EXPECT_NEAR(Probe::heard[0].second, 100, 1e-6);
    EXPECT_EQ(pw->GetAngleMode(), angleModeBefore);
}

TEST_F(PointSnaps, TrackingLocksThePerpendicularAxisOnEqualProjections)
{
    pw->Doc().SelectAreaSize(4);
    mdlManageCommand::ExecuteCommand(611, 1);
    auto move = [](double x, double y) { mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, x, y); };
    move(100, 100);
    press(100, 100);
    move(130, 130);
    move(101, 160);
    press(101, 160);
    press(0, 0, ButtonTable::Get(3));
    ASSERT_EQ(Probe::heard.size(), 1u);
    EXPECT_NEAR(Probe::heard[0].first, 100, 1e-6);
    EXPECT_NEAR(Probe::heard[0].second, 160, 1e-6);
}

}  // namespace

namespace {

TEST_F(PointSnaps, TypedOffsetsAreMeasuredFromTheLastPointGiven)
{
    const int baseMode = mdlSystemFile::System().BaseMode;
    mdlSystemFile::System().BaseMode = 1;
    QLineEdit* box = w->findChild<QLineEdit*>(QStringLiteral("imInput"));
    ASSERT_NE(box, nullptr);
    auto type = [&](const QString& text) {
        box->setText(text);
        emit box->returnPressed();
    };
    struct Row {
        const char* what;
        int snap;
        QStringList typed;
        bool confirm;
        double ex, ey;
    } rows[] = {
        {"halfway to a typed second point", 604, {QStringLiteral("100,0")}, false, 150, 100},
        {"halfway to a point typed by distance and angle", 604, {QStringLiteral("A90,90")}, false, 100, 145},
        {"relative chain of two typed offsets", 608, {QStringLiteral("100,0"), QStringLiteral("0,50")}, true, 200,
         150},
    };
    for (const Row& r : rows) {
        Probe::heard.clear();
        mdlManageCommand::ExecuteCommand(r.snap, 1);
        press(100, 100);
        for (const QString& t : r.typed)
            type(t);
        if (r.confirm)
            press(0, 0, ButtonTable::Get(3));
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe) << r.what;
        ASSERT_EQ(Probe::heard.size(), 1u) << r.what;
        EXPECT_NEAR(Probe::heard[0].first, r.ex, 1e-9) << r.what;
        EXPECT_NEAR(Probe::heard[0].second, r.ey, 1e-9) << r.what;
    }
    mdlSystemFile::System().BaseMode = baseMode;
}

TEST_F(PointSnaps, TrackingPickRadiusIsHalfThePickBoxOnScreen)
{
    pw->Doc().SelectAreaSize(20);
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    // Ten pixels in drawing units.
    const double r = 10 * (x2 - x1) / pw->width();
    mdlManageCommand::ExecuteCommand(611, 1);
    auto move = [](double x, double y) { mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, x, y); };
    move(100, 100);
    press(100, 100);
    // Still within the radius: nothing is locked and a click adds no point.
    move(100 + 0.8 * r, 100);
    press(100 + 0.8 * r, 100);
    move(100 + 1.2 * r, 100);
    press(100 + 1.2 * r, 100);
    press(0, 0, ButtonTable::Get(3));
    ASSERT_EQ(Probe::heard.size(), 1u);
    EXPECT_NEAR(Probe::heard[0].first, 100 + 1.2 * r, 1e-6);
    EXPECT_NEAR(Probe::heard[0].second, 100, 1e-6);
}

}  // namespace
