#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemSettings.h"

#include <gtest/gtest.h>

#include <functional>

using namespace mdlZshSnap;

namespace {

struct Snapping : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    mdlSystemFile::SystemSettings savedSystem;
    mdlSystemSettings::SystemSettingsValues savedValues;
    double h = 0;  // half the target box, drawing units
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        savedSystem = mdlSystemFile::System();
        savedValues = mdlSystemSettings::Values();
        pw->SetViewArea(0, -100, 200, 100);
        Vd box;
        ASSERT_TRUE(mdlZsh::GetPickRectangle(doc, 100, 0, box));
        h = (box[2] - box[0]) / 2;
        ASSERT_GT(h, 0);
    }
    // Back to the bundled settings and an empty drawing.
    void reset()
    {
        double x = 0, y = 0;
        SetAngleGuide(0, x, y, pw);
        mdlZshRubber::CurrentRubberType() = 0;
        mdlSystemFile::System() = savedSystem;
        mdlSystemSettings::Values() = savedValues;
        pw->SetGridMode(false, false);
        const std::vector<int> all = elements();
        if (!all.empty())
            doc->Delete(int(all.size()), all);
    }
    void TearDown() override
    {
        double x = 0, y = 0;
        SetAngleGuide(0, x, y, pw);
        mdlZshRubber::CurrentRubberType() = 0;
        mdlSystemFile::System() = savedSystem;
        mdlSystemSettings::Values() = savedValues;
        mdlManageCommand::SnapSuppressed = 0;
        StartedProgram::TearDown();
    }
    std::vector<int> elements()
    {
        std::vector<int> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            out.push_back(all.Item(i).ElmNo());
        return out;
    }
};

// The bundled settings snap to every kind but the text point, within an 8-pixel box.
TEST_F(Snapping, BundledSettingsSnapEveryKindButText)
{
    EXPECT_EQ(mdlSystemSettings::Values().SnapSwitch, 1);
    EXPECT_EQ(mdlSystemFile::System().SnapFlags, (QVector<int>{1, 1, 1, 1, 1, 1, 0}));
}

struct SnapCase {
    const char* name;
    std::function<void(Snapping&)> setUp;
    double clickX, clickY;
    // Where the point ends up, in units of the half target box from the click.
    double dx, dy;
    short kind;  // -1: nothing snapped
};

TEST_F(Snapping, CaseTable)
{
    const SnapCase cases[] = {
        {"switched off the point stays",
         [](Snapping& t) {
             t.doc->AddLine(100 + 0.3 * t.h, 0, 150, 0);
             mdlSystemSettings::Values().SnapSwitch = 0;
         },
         100, 0, 0, 0, -1},
        {"switched on the nearer end is taken",
         [](Snapping& t) { t.doc->AddLine(100 + 0.3 * t.h, 0.2 * t.h, 150, 0.2 * t.h); }, 100, 0, 0.3, 0.2, SnapEnd},
        {"inside the grid area the grid has it",
         [](Snapping& t) {
             t.doc->AddLine(100 + 0.3 * t.h, 0.2 * t.h, 150, 0.2 * t.h);
             t.pw->SetGridArea(50, -50, 150, 50, 10, 10, 10, 10);
             t.pw->SetGridMode(true, true);
         },
         100, 0, 0, 0, -1},
        {"just outside the grid area elements snap",
         [](Snapping& t) {
             t.doc->AddLine(100 + 0.3 * t.h, 0.2 * t.h, 150, 0.2 * t.h);
             t.pw->SetGridArea(0, -50, 99, 50, 10, 10, 10, 10);
             t.pw->SetGridMode(true, true);
         },
         100, 0, 0.3, 0.2, SnapEnd},
        {"with on-element on a far end gives way to the foot on the line",
         [](Snapping& t) { t.doc->AddLine(10, 0.5 * t.h, 200, 0.5 * t.h); }, 100, 0, 0, 0.5, SnapOnElement},
        {"with on-element off the far end still wins",
         [](Snapping& t) {
             mdlSystemFile::System().SnapFlags[SnapOnElement] = 0;
             mdlSystemFile::System().SnapFlags[SnapMid] = 0;
             t.doc->AddLine(100 - 0.5 * t.h, 0.5 * t.h, 200, 0.5 * t.h);
         },
         100, 0, -0.5, 0.5, SnapEnd},
        {"a circle offers its nearest quadrant point",
         [](Snapping& t) { t.doc->AddCircle(100, -0.6 * t.h, 0.8 * t.h); }, 100, 0, 0, 0.2, SnapMid},
        {"the perpendicular kind alone never snaps",
         [](Snapping& t) {
             mdlSystemFile::System().SnapFlags = QVector<int>{0, 0, 0, 0, 0, 1, 0};
             t.doc->AddLine(100 + 0.3 * t.h, 0.2 * t.h, 150, 0.2 * t.h);
         },
         100, 0, 0, 0, -1},
        {"the angle guide beats a nearer end point",
         [](Snapping& t) {
             // A's end lies 0.36 away; the guide from the base (0, 0) meets B 0.6 away.
             t.doc->AddLine(100 + 0.3 * t.h, 0.2 * t.h, 200, 0.2 * t.h);
             t.doc->AddLine(100 + 0.6 * t.h, -50, 100 + 0.6 * t.h, 0.9 * t.h);
             mdlSystemFile::System().AngleMode = 1;
             mdlZshRubber::SetRubberBand(t.pw, 1, 0, 0, 1);
             double bx = 0, by = 0;
             SetAngleGuide(1, bx, by, t.pw);
         },
         100, 0, 0.6, 0, SnapOnElement},
        {"without the guide the same drawing gives the end point",
         [](Snapping& t) {
             t.doc->AddLine(100 + 0.3 * t.h, 0.2 * t.h, 200, 0.2 * t.h);
             t.doc->AddLine(100 + 0.6 * t.h, -50, 100 + 0.6 * t.h, 0.9 * t.h);
         },
         100, 0, 0.3, 0.2, SnapEnd},
        {"an open polyline has no closing segment for the guide to meet",
         [](Snapping& t) {
             // Closing it would run down x = 100 + 0.6h across the guide inside the box.
             t.doc->AddPoly(3, {100 + 0.6 * t.h, 100 + 2 * t.h, 100 + 0.6 * t.h}, {0.9 * t.h, 0.9 * t.h, -50});
             mdlSystemFile::System().AngleMode = 1;
             mdlZshRubber::SetRubberBand(t.pw, 1, 0, 0, 1);
             double bx = 0, by = 0;
             SetAngleGuide(1, bx, by, t.pw);
         },
         100, 0, 0.6, 0.9, SnapEnd},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.setUp(*this);
        double x = c.clickX, y = c.clickY;
        short kind = -1;
        EXPECT_TRUE(SnapPoint(x, y, false, pw, 0, 0, &kind));
        EXPECT_EQ(kind, c.kind);
        EXPECT_NEAR(x, c.clickX + c.dx * h, 1e-6);
        EXPECT_NEAR(y, c.clickY + c.dy * h, 1e-6);
    }
}

TEST_F(Snapping, GridAreaLeavesTheLastPointsAloneButSwitchOffRecordsThem)
{
    LastSnapPoints() = {};
    doc->AddLine(100 + 0.3 * h, 0, 150, 0);
    pw->SetGridArea(50, -50, 150, 50, 10, 10, 10, 10);
    pw->SetGridMode(true, true);
    double x = 100, y = 0;
    SnapPoint(x, y, false, pw);
    EXPECT_EQ(LastSnapPoints().CurX, 0);
    pw->SetGridMode(true, false);
    mdlSystemSettings::Values().SnapSwitch = 0;
    x = 101, y = 2;
    SnapPoint(x, y, false, pw);
    EXPECT_EQ(LastSnapPoints().CurX, 101);
    EXPECT_EQ(LastSnapPoints().CurY, 2);
    x = 103, y = 4;
    SnapPoint(x, y, false, pw);
    EXPECT_EQ(LastSnapPoints().PrevX, 101);
    EXPECT_EQ(LastSnapPoints().CurX, 103);
}

TEST_F(Snapping, SuppressedSnapLeavesThePoint)
{
    doc->AddLine(100 + 0.3 * h, 0, 150, 0);
    mdlManageCommand::SnapSuppressed = 1;
    double x = 100, y = 0;
    SnapPoint(x, y, false, pw);
    EXPECT_EQ(x, 100);
}

TEST_F(Snapping, PlacedPartOffersItsComponentsAndLeavesTheDrawingUnchanged)
{
    const int fig = doc->AddLine(100, 100, 110, 100);
    ASSERT_TRUE(doc->DefPart(1, {fig}, 1, {100}, {100}, QStringLiteral("記号")));
    // The part's line runs from (90, 0) to (100 + 0.3h, 0).
    const int part = doc->AddPart(QStringLiteral("記号"), 90, 0, 1, 0, (10 + 0.3 * h) / 10, false);
    ASSERT_GT(part, 0);
    const std::vector<int> before = elements();
    const int live = doc->liveCount();
    double x = 100 + 0.25 * h, y = 0.1 * h;
    short kind = -1;
    SnapPoint(x, y, false, pw, 0, 0, &kind);
    EXPECT_NEAR(x, 100 + 0.3 * h, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    EXPECT_EQ(kind, SnapEnd);
    EXPECT_EQ(elements(), before);
    EXPECT_EQ(doc->liveCount(), live);
    EXPECT_EQ(doc->ElementByNo(part).Type(), mdlZsh::ElmPart);
}

TEST_F(Snapping, MarkerCirclesNeverOfferAPoint)
{
    const int marker = doc->AddCircle(100 + 0.2 * h, 0, 0.1 * h);
    doc->ElementByNo(marker).SetUserAreaInt(0, mdlZsh::PartMarkerMark);
    double x = 100, y = 0;
    short kind = -1;
    SnapPoint(x, y, false, pw, 0, 0, &kind);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(x, 100);
}

TEST_F(Snapping, RubberBandMovesTheSnapBaseAndRemembersItsType)
{
    mdlSystemFile::System().BaseMode = 1;
    mdlSystemFile::System().BaseMark = 1;
    ASSERT_TRUE(mdlZshRubber::SetRubberBand(pw, 1, 30, 40, 0));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 0);
    double bx = 0, by = 0;
    GetSnapBasePoint(pw, bx, by);
    EXPECT_EQ(bx, 30);
    EXPECT_EQ(by, 40);
    const int first = mdlZshRubber::BaseMarkNumbers()[0];
    EXPECT_GT(first, 0);
    ASSERT_TRUE(mdlZshRubber::SetRubberBand(pw, 1, 60, 70, 1));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 1);
    // One cross, at the new anchor: the old marks are gone.
    EXPECT_FALSE(pw->MarkRemove(first));
    GetSnapBasePoint(pw, bx, by);
    EXPECT_EQ(bx, 60);
}

}  // namespace
