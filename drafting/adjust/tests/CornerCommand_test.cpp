/*
 * Runs the corner command, number 355, against a live drawing and checks the geometry it leaves. A
 * test draws its figures, start() launches the command and sets its option strip, the test fills
 * in a face, side or radius text, and two clicks pick the figures to join. The picks decide the
 * quadrant and have to come last, because the second one completes the corner. Results are read
 * back from the drawing as plain segments, so the tests do not depend on element numbers or on
 * which end of a line comes first.
 */
#include "bars/StripCombo.h"
#include "bars/frmEditFillet.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlSelmPipe.h"
#include "special/tests/SpecialDrawing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include <cmath>
#include <vector>

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

// Accepts the two segments in either direction, since the command may write a trimmed line from
// either end. The tolerance is an absolute distance in drawing units.
bool sameSeg(const Seg& a, const Seg& b, double tol = 1e-3)
{
    auto eq = [&](double u, double v) { return std::fabs(u - v) < tol; };
    return (eq(a.x1, b.x1) && eq(a.y1, b.y1) && eq(a.x2, b.x2) && eq(a.y2, b.y2)) ||
           (eq(a.x1, b.x2) && eq(a.y1, b.y2) && eq(a.x2, b.x1) && eq(a.y2, b.y1));
}

struct CornerCommand : SpecialDrawing {
    frmEditFillet* bar = nullptr;
    // Held from SetUp to TearDown because the corner and fillet defaults are program-wide settings
    // that would otherwise carry over into later tests.
    mdlSystemSettings::CornerDefaults savedCorner, savedFillet;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        savedCorner = mdlSystemSettings::GetCornerDefaults();
        savedFillet = mdlSystemSettings::GetFilletDefaults();
    }
    void TearDown() override
    {
        // The command is cancelled first, so that whatever it writes to the defaults while ending
        // is overwritten by the saved values below.
        mdlManageCommand::CancelAllCommands();
        mdlSystemSettings::SetCornerDefaults(savedCorner);
        mdlSystemSettings::SetFilletDefaults(savedFillet);
        SpecialDrawing::TearDown();
    }
    // The tests use corner 0 for a fillet and 1 for a chamfer; cut 0 sizes the chamfer by its face
    // and 1 by its two sides. A failed ASSERT in here leaves this helper, not the test that called
    // it.
    void start(int corner, int cut = 0)
    {
        mdlManageCommand::ExecuteCommand(355);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 355);
        // The cast gives null when the current strip is of another class, which the next check
        // turns into a failure before the buttons are touched.
        bar = qobject_cast<frmEditFillet*>(mdlDialogHost::CurrentOptionStrip());
        ASSERT_NE(bar, nullptr);
        bar->optCorner[corner]->setChecked(true);
        bar->optCut[cut]->setChecked(true);
    }
    std::vector<int> live() { return doc->DrawElements().numbers(); }
    static bool click(double x, double y)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, x, y);
    }
    std::vector<Seg> lines()
    {
        std::vector<Seg> out;
        for (int no : live()) {
            PwElement e = doc->ElementByNo(no);
            Seg s;
            // The type is tested first, and the segment is kept after GetLineData has filled it,
            // so arcs and other kinds drop out of the list.
            if (e.Type() == 2 && e.GetLineData(s.x1, s.y1, s.x2, s.y2))
                out.push_back(s);
        }
        return out;
    }
    bool hasLine(const Seg& s)
    {
        for (const Seg& l : lines())
            if (sameSeg(l, s))
                return true;
        return false;
    }
};

// A chamfer of face f across an angle t starts (f / 2) / sin(t / 2) from the corner. With f = 100,
// a right angle gives 50 / sin 45 = 70.71 and sixty degrees gives 50 / sin 30 = 100.
TEST_F(CornerCommand, FaceChamferEndsLieAtHalfTheFaceOverTheHalfAngleSine)
{
    const double r2 = 100 / std::sqrt(2.0);
    struct Row {
        const char* what;
        Seg a, b;
        double pick1[2], pick2[2];
        Seg chamfer;
    } rows[] = {
        {"right angle: a/sqrt2 from the corner", {0, 0, 1000, 0}, {0, 0, 0, 1000}, {500, 0}, {0, 500},
         {r2, 0, 0, r2}},
        {"sixty degrees: a from the corner", {0, 0, 1000, 0}, {0, 0, 500, 500 * std::sqrt(3.0)}, {500, 0},
         {250, 250 * std::sqrt(3.0)}, {100, 0, 50, 50 * std::sqrt(3.0)}},
    };
    for (const Row& r : rows) {
        const std::vector<int> old = doc->DrawElements().numbers();
        // The rows share one drawing, so the previous row's lines must go before hasLine can be
        // trusted to describe this one.
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        doc->AddLine(r.a.x1, r.a.y1, r.a.x2, r.a.y2);
        doc->AddLine(r.b.x1, r.b.y1, r.b.x2, r.b.y2);
        start(1, 0);
        bar->txtFace->setCurrentText(QStringLiteral("100"));
        click(r.pick1[0], r.pick1[1]);
        click(r.pick2[0], r.pick2[1]);
        EXPECT_TRUE(hasLine(r.chamfer)) << r.what;
        // The end away from the corner stays, and the corner end moves to the chamfer: in the
        // first row the line now runs from (1000, 0) to (70.71, 0).
        EXPECT_TRUE(hasLine({r.a.x2, r.a.y2, r.chamfer.x1, r.chamfer.y1})) << r.what;
        EXPECT_TRUE(hasLine({r.b.x2, r.b.y2, r.chamfer.x2, r.chamfer.y2})) << r.what;
        EXPECT_TRUE(script.shown().isEmpty()) << r.what;
        mdlManageCommand::CancelAllCommands();
    }
}

// Both lines are 600 long. A face of 1000 would start 500 / sin 45 = 707 from the corner, and in
// the second row the side of 2000 is too long although the side of 50 would fit.
TEST_F(CornerCommand, AChamferReachingBeyondItsFigureIsRefusedAndChangesNothing)
{
    struct Row {
        const char* what;
        int cut;
        const char *face, *side1, *side2;
    } rows[] = {
        {"face", 0, "1000", "", ""},
        {"sides", 1, "", "50", "2000"},
    };
    for (const Row& r : rows) {
        const std::vector<int> old = doc->DrawElements().numbers();
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        doc->AddLine(0, 0, 600, 0);
        doc->AddLine(0, 0, 0, 600);
        // Made anew for each row, so the single message expected below belongs to this row alone.
        psys::MessageScript boxes;
        start(1, r.cut);
        bar->txtFace->setCurrentText(QString::fromLatin1(r.face));
        bar->txtSide[0]->setCurrentText(QString::fromLatin1(r.side1));
        bar->txtSide[1]->setCurrentText(QString::fromLatin1(r.side2));
        click(300, 0);
        click(0, 300);
        ASSERT_EQ(boxes.shown().size(), 1) << r.what;
        EXPECT_EQ(boxes.shown().front().text, QStringLiteral("値が不正です")) << r.what;
        EXPECT_EQ(lines().size(), 2u) << r.what;
        EXPECT_TRUE(hasLine({0, 0, 600, 0}) && hasLine({0, 0, 0, 600})) << r.what;
        // The refusal leaves the command running, so the user can go on with other values.
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 355) << r.what;
        mdlManageCommand::CancelAllCommands();
    }
}

// The lines do not touch: the first stops at x = 400 and the second at y = 100. Both are extended
// to (500, 0), where their carriers cross, and no arc element of zero radius may be left behind.
TEST_F(CornerCommand, RadiusZeroMeetsBothFiguresAtTheirIntersection)
{
    doc->AddLine(0, 0, 400, 0);
    doc->AddLine(500, 100, 500, 900);
    start(0);
    bar->txtArc->setCurrentText(QStringLiteral("0"));
    click(200, 0);
    click(500, 600);
    EXPECT_TRUE(hasLine({0, 0, 500, 0}));
    EXPECT_TRUE(hasLine({500, 900, 500, 0}));
    for (int no : live())
        EXPECT_NE(doc->ElementByNo(no).Type(), 4);
}

// The lines cross at the origin, so four fillets are possible. Picks at (600, 0) and (0, -600)
// choose the lower right one: radius 100 puts the centre at (100, -100), touching the lines at
// (100, 0) and (0, -100).
TEST_F(CornerCommand, FilletArcTouchesBothLinesInsideThePickedQuadrant)
{
    doc->AddLine(-1000, 0, 1000, 0);
    doc->AddLine(0, -1000, 0, 1000);
    start(0);
    bar->txtArc->setCurrentText(QStringLiteral("100"));
    click(600, 0);
    click(0, -600);
    int arcs = 0;
    for (int no : live()) {
        double cx, cy, r, s, e;
        if (doc->ElementByNo(no).Type() == 4 && doc->ElementByNo(no).GetArcData(cx, cy, r, s, e)) {
            ++arcs;
            EXPECT_NEAR(cx, 100, 1e-6);
            EXPECT_NEAR(cy, -100, 1e-6);
            EXPECT_NEAR(r, 100, 1e-6);
        }
    }
    EXPECT_EQ(arcs, 1);
    EXPECT_TRUE(hasLine({1000, 0, 100, 0}));
    EXPECT_TRUE(hasLine({0, -1000, 0, -100}));
}

// The polyline has three segments. Cutting the corner between the first two breaks it up into four
// lines: the chamfer, the two shortened segments and the untouched third one.
TEST_F(CornerCommand, TwoSegmentsOfOnePolylineGetACornerAndTheRestBecomesLines)
{
    doc->AddPoly(4, {0, 0, 1000, 1000}, {1000, 0, 0, 1000});
    const int poly = live().back();
    start(1, 0);
    bar->txtFace->setCurrentText(QStringLiteral("100"));
    click(0, 500);
    click(0, 600);  // the same segment again is refused
    click(500, 0);
    const double e = 100 / std::sqrt(2.0);
    EXPECT_TRUE(doc->IsDeleted(poly));
    EXPECT_TRUE(hasLine({e, 0, 0, e}));
    EXPECT_TRUE(hasLine({0, 1000, 0, e}));
    EXPECT_TRUE(hasLine({1000, 0, e, 0}));
    EXPECT_TRUE(hasLine({1000, 0, 1000, 1000}));
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(CornerCommand, KeptFiguresStayBesideTheirCopiesAPolylineWhole)
{
    mdlSystemSettings::CornerDefaults keep = mdlSystemSettings::GetCornerDefaults();
    // With both values at zero the picked figures survive, and the trimmed results are added as
    // copies beside them.
    keep.Cut1 = keep.Cut2 = 0;
    mdlSystemSettings::SetCornerDefaults(keep);
    doc->AddPoly(3, {0, 0, 1000}, {1000, 0, 0});
    const int poly = live().back();
    doc->AddLine(2000, 0, 2000, 1000);
    doc->AddLine(2000, 0, 3000, 0);
    const int line = live().back();
    const double e = 100 / std::sqrt(2.0);
    start(1, 0);
    bar->txtFace->setCurrentText(QStringLiteral("100"));
    click(0, 500);
    click(500, 0);
    // The picked polyline must survive whole, even though two of its own segments were joined.
    EXPECT_FALSE(doc->IsDeleted(poly));
    EXPECT_TRUE(hasLine({e, 0, 0, e}));
    click(2000, 500);
    click(2500, 0);
    EXPECT_FALSE(doc->IsDeleted(line));
    EXPECT_TRUE(hasLine({2000 + e, 0, 2000, e}));
    EXPECT_TRUE(hasLine({3000, 0, 2000 + e, 0}));
}

// Face 200 at a right angle puts the new pipe's ends 100 / sin 45 = 141.42 from the corner.
TEST_F(CornerCommand, AChamferOnPipesBecomesAPipeOfItsOwn)
{
    const QString a = pipe(0, 0, 1500, 0);
    const QString b = pipe(0, 0, 0, 1500);
    start(1, 0);
    bar->txtFace->setCurrentText(QStringLiteral("200"));
    click(800, 0);
    click(0, 800);
    const double e = 200 / std::sqrt(2.0);
    QStringList groups;
    for (int no : live()) {
        const QString g = doc->ElementByNo(no).GetGroupData();
        // Several elements can share one group, so each group name is collected once.
        if (!g.isEmpty() && !groups.contains(g))
            groups << g;
    }
    bool found = false;
    for (const QString& g : groups) {
        // The two drawn pipes keep their group names, so a pipe found under another name is the
        // one made for the chamfer.
        if (g == a || g == b)
            continue;
        short code = 0;
        mdlSelmPipe::PipeRecord rec;
        if (!mdlSelmPipe::ReadPipeGroup(g, code, rec, pw))
            continue;
        found = sameSeg({rec.StartX, rec.StartY, rec.EndX, rec.EndY}, {e, 0, 0, e});
        EXPECT_EQ(code, 100);
        EXPECT_EQ(rec.PipeName, QStringLiteral("VP"));
    }
    EXPECT_TRUE(found);
}

TEST_F(CornerCommand, ScreenshotAfterAFillet)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    // Skipped unless the variable names an output path, as the test needs a screen to grab from.
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    // Showing, laying out and painting a window take several rounds of the event loop; the same
    // wait before the grab lets the fillet be painted.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    pw->SetViewArea(-1500, -1200, 1500, 1200);
    doc->AddLine(-1000, 0, 1000, 0);
    doc->AddLine(0, -1000, 0, 1000);
    start(0);
    bar->txtArc->setCurrentText(QStringLiteral("300"));
    click(600, 0);
    click(0, -600);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
