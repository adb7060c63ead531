#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlSelmPart.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kProbe = 29974;

// A line-drawing command that records each click; its first click anchors its rubber band,
// which the perpendicular snap starts from.
struct Probe : clsCommand {
    static inline std::vector<std::pair<double, double>> heard;
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString&, double, short, double& x, double& y) override
    {
        if (id == EvtButtonDown) {
            if (heard.empty())
                mdlZshRubber::SetRubberBand(mdlGlobal::ActiveDrawingControl(), 1, x, y, 1);
            heard.emplace_back(x, y);
        }
        return id == EvtEnd;
    }
};

struct FigureSnaps : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    int snapSwitch = 0;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        pw->SetViewArea(0, 0, 500, 300);
        // A small reach, so that the control's own end points stay out of these clicks.
        doc->SelectAreaSize(2);
        doc->CursorSize(2);
        // The automatic snap off: the on-line snap's clicks reach it as they are.
        snapSwitch = mdlSystemSettings::Values().SnapSwitch;
        mdlSystemSettings::Values().SnapSwitch = 0;
        Probe::heard.clear();
        mdlManageCommand::RegisterCommand(kProbe, [] { return std::make_unique<Probe>(); });
        mdlManageCommand::ExecuteCommand(kProbe);
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        mdlSystemSettings::Values().SnapSwitch = snapSwitch;
        StartedProgram::TearDown();
    }
    static bool click(double x, double y)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, x, y);
    }
    struct Row {
        const char* what;
        int snap;
        double x, y;    // the pick
        double ex, ey;  // the point handed down
    };
    // Each row starts its snap on top of the probe and picks once; the probe's first click at
    // (base) comes first.
    void run(const std::vector<Row>& rows, double bx, double by)
    {
        click(bx, by);
        for (const Row& r : rows) {
            Probe::heard.resize(1);
            mdlManageCommand::ExecuteCommand(r.snap, 1);
            ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), r.snap) << r.what;
            click(r.x, r.y);
            EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe) << r.what;
            ASSERT_EQ(Probe::heard.size(), 2u) << r.what;
            EXPECT_NEAR(Probe::heard[1].first, r.ex, 1e-6) << r.what;
            EXPECT_NEAR(Probe::heard[1].second, r.ey, 1e-6) << r.what;
            if (mdlManageCommand::RunningCommandNumber() != kProbe)
                mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0);
        }
    }
};

// The crossing of the ray from an ellipse's centre in an absolute direction, from the
// ellipse's equation in its own axes.
double rayDistance(double r1, double r2, double turnDeg, double dirDeg)
{
    const double u = (dirDeg - turnDeg) * M_PI / 180;
    return 1 / std::sqrt(std::pow(std::cos(u) / r1, 2) + std::pow(std::sin(u) / r2, 2));
}

TEST_F(FigureSnaps, CompositesTextsAndEllipsesGiveTheirPoints)
{
    // A dimension along y = 220 from x 10 to 60, its extension lines down to y = 200.
    ASSERT_GT(doc->AddLenDim(1, 2, {10, 60}, {200, 200}, 2, {10, 60}, {220, 220}, QString()), 0);
    // A fill and a hatch, squares whose bottom edges lie on y = 150 and y = 40.
    ASSERT_GT(doc->AddPaintPoly(4, {100, 160, 160, 100}, {150, 150, 190, 190}, 0xff0000), 0);
    ASSERT_GT(doc->AddHatchPoly(400, 40, 4, {400, 460, 460, 400}, {40, 40, 80, 80}), 0);
    // A text with a leader from (200, 150) to its base point (240, 180).
    ASSERT_GT(doc->AddString(2, {200, 240}, {150, 180}, QStringLiteral("注記")), 0);
    // An ellipse turned by 30 degrees, radii 20 and 10, and an elliptic arc over its first quarter.
    const double t = 30 * M_PI / 180;
    ASSERT_GT(doc->AddEllips(300, 100, 300 + 20 * std::cos(t), 100 + 20 * std::sin(t), 300 - 10 * std::sin(t),
                             100 + 10 * std::cos(t)),
              0);
    ASSERT_GT(doc->AddEllipsArc(400, 200, 420, 200, 400, 210, 0, 90), 0);
    // A plain text: its strings give no point, so its base point stands.
    const int plain = doc->AddString(1, {440}, {250}, QStringLiteral("平面"));
    ASSERT_GT(plain, 0);
    double ax1, ay1, ax2, ay2;
    ASSERT_TRUE(doc->ElementByNo(plain).GetArea(ax1, ay1, ax2, ay2));
    const double up = rayDistance(20, 10, 30, 90);
    const double q = std::sqrt(0.5);
    run({
            {"end of a dimension: its first display point", 601, 35, 220.3, 10, 220},
            {"end of a fill: the end of the nearest edge nearer the foot", 601, 145, 150.3, 160, 150},
            {"end of a text: the nearer end of the leader", 601, 212, 159, 200, 150},
            {"middle of a dimension: its nearest line", 602, 20, 220.3, 35, 220},
            {"middle of a fill: its nearest edge", 602, 145, 150.3, 130, 150},
            {"middle of a hatch: its nearest edge", 602, 410, 40.3, 430, 40},
            {"middle of a text: the leader's middle", 602, 212, 159, 220, 165},
            {"middle of a plain text: its base point", 602, (ax1 + ax2) / 2, (ay1 + ay2) / 2, 440, 250},
            {"middle of an ellipse clicked above: straight up from the centre", 602, 300, 100 + up, 300, 100 + up},
            {"middle of an elliptic arc: the middle of its range", 602, 400 + 20 * q, 200 + 10 * q, 400 + 20 * q,
             200 + 10 * q},
            {"on-line on a dimension line", 607, 20, 220.3, 20, 220},
            {"on-line on a fill edge", 607, 145, 150.3, 145, 150},
            {"on-line on an ellipse", 607, 300, 100 + up + 0.3, 300, 100 + up},
            {"on-line on a text's leader", 607, 220, 165.2, 220.096, 165.072},
        },
        60, 60);
}

TEST_F(FigureSnaps, ThePerpendicularStartsFromTheBaseWhereverTheFigureIsPicked)
{
    ASSERT_GT(doc->AddEllips(300, 60, 320, 60, 300, 70), 0);
    ASSERT_GT(doc->AddPaintPoly(4, {40, 80, 80, 40}, {100, 100, 140, 140}, 0xff0000), 0);
    // Seen from the base at 225 degrees, off both axes.
    ASSERT_GT(doc->AddEllips(160, 160, 180, 160, 160, 170), 0);
    const double r = rayDistance(20, 10, 0, 225) * std::sqrt(0.5);
    run({
            {"ellipse: the crossing on the way from its centre to the base", 606, 300, 70, 280, 60},
            {"fill: the foot on the edge nearest the base", 606, 60, 139.7, 60, 100},
            {"ellipse seen off its axes", 606, 180.2, 160, 160 - r, 160 - r},
        },
        60, 60);
}

TEST_F(FigureSnaps, PartsAndRisersHandDownTheBasePointTheirRecordKeeps)
{
    using namespace mdlSelmPart;
    // A part's figure with a base point marker (a small circle on the marker layer); the
    // marker's centre is the base point its record reads.
    auto figure = [&](const QString& group, double cx, double cy, double bx, double by) {
        doc->SetCurrentGroup(group);
        doc->AddCircle(cx, cy, 5);
        const int marker = doc->AddCircle(bx, by, 0.2);
        doc->SetCurrentGroup(QString());
        ASSERT_TRUE(doc->ElementByNo(marker).SetAttr(1, 1, 1, 14));
        ASSERT_TRUE(WritePartMarker(marker, 0, pw));
    };
    const QString water = QStringLiteral("200_snap"), sewer = QStringLiteral("400_snap"),
                  riser = QStringLiteral("220_snap");
    figure(water, 50, 250, 52, 247);
    figure(sewer, 150, 250, 151, 256);
    // A riser keeps its base marker too: the drawing check after every command removes a
    // special element whose first marker is missing.
    figure(riser, 250, 250, 248, 251);
    PartRecord p;
    p.PartName = QStringLiteral("ｿｹｯﾄ");
    short code = 200;
    ASSERT_TRUE(WritePartGroup(water, code, p, pw));
    code = 400;
    ASSERT_TRUE(WritePartGroup(sewer, code, p, pw));
    RiserRecord r;
    r.X = 248, r.Y = 251;
    ASSERT_TRUE(StorePartRecord(riser, 220, r, pw));
    // A part whose base point marker is gone cannot be read: it hands down nothing.
    const QString broken = QStringLiteral("200_broken");
    doc->SetCurrentGroup(broken);
    doc->AddCircle(450, 250, 5);
    doc->SetCurrentGroup(QString());
    code = 200;
    ASSERT_TRUE(WritePartGroup(broken, code, p, pw));
    // A plain circle with no part about it is not taken.
    doc->AddCircle(350, 250, 5);
    run({
            {"water part", 609, 55, 250, 52, 247},
            {"sewer part", 609, 155, 250, 151, 256},
            {"riser", 609, 255, 250, 248, 251},
        },
        0, 0);
    for (double x : {355.0, 455.0}) {
        Probe::heard.resize(1);
        mdlManageCommand::ExecuteCommand(609, 1);
        click(x, 250);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 609) << x;
        EXPECT_EQ(Probe::heard.size(), 1u) << x;
        mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0);
    }
}

TEST_F(FigureSnaps, EveryLayerIsPickedAndKeepsItsOwnFlagAfterwards)
{
    struct Row {
        const char* what;
        bool selectable;
    } rows[] = {{"selectable layer", true}, {"layer made unselectable", false}};
    constexpr int kLayer = 51;
    for (const Row& r : rows) {
        const std::vector<int> old = doc->DrawElements().numbers();
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        const int line = doc->AddLine(10, 10, 50, 10);
        ASSERT_TRUE(doc->ElementByNo(line).SetAttr(1, 1, 1, kLayer)) << r.what;
        QString name;
        bool active, visible, select;
        ASSERT_TRUE(doc->GetLayerNoInfo(kLayer, name, active, visible, select));
        ASSERT_TRUE(doc->SetLayerNoInfo(kLayer, name, active, visible, r.selectable));
        Probe::heard.clear();
        mdlManageCommand::ExecuteCommand(602, 1);
        click(20, 10);
        ASSERT_EQ(Probe::heard.size(), 1u) << r.what;
        EXPECT_NEAR(Probe::heard[0].first, 30, 1e-9) << r.what;
        ASSERT_TRUE(doc->GetLayerNoInfo(kLayer, name, active, visible, select));
        EXPECT_EQ(select, r.selectable) << r.what;
    }
}

TEST_F(FigureSnaps, TheParallelTakesTheTangentOfAnEllipseAtTheFootFromTheBase)
{
    ASSERT_GT(doc->AddEllips(300, 60, 320, 60, 300, 70), 0);
    click(60, 60);
    mdlManageCommand::ExecuteCommand(605, 1);
    EXPECT_FALSE(click(300, 70));
    // The foot from the base is the ellipse's left end, where the tangent is vertical.
    double bx, by, base, step;
    pw->GetAngleInfo(bx, by, base, step);
    EXPECT_NEAR(bx, 60, 1e-9);
    EXPECT_NEAR(base, 90, 1e-9);
    EXPECT_TRUE(click(60, 90));
    ASSERT_EQ(Probe::heard.size(), 2u);
    EXPECT_NEAR(Probe::heard[1].second, 90, 1e-9);
}

TEST_F(FigureSnaps, ScreenshotOfTheParallelSnapHoldingItsDirection)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    pw->SetViewArea(0, 0, 400, 300);
    doc->AddEllips(250, 150, 310, 150, 250, 180);
    doc->AddPaintPoly(4, {40, 120, 120, 40}, {200, 200, 260, 260}, 0x80c0ff);
    click(60, 60);
    mdlManageCommand::ExecuteCommand(605, 1);
    click(250, 180);
    mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, 140, 230);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
