/*
 * Drives the pipe stretch, command 1047, with simulated clicks and typed values on a drawing that
 * holds one header part and a few pipes. The fixture builds the header from plain lines and
 * circles, and the tests read the outlet positions back from the marker circles. The header is
 * tried as the stretched base, as an additional pick during a pipe stretch, and as a part met at
 * the moved end of a pipe. The last case runs twice, since its failing run needs the call count
 * taken in the succeeding one.
 */
#include "ReshapeFixture.h"
#include "piping/clsCmdSWStrtc.h"

#include <gtest/gtest.h>

namespace {

void expectSeg(const ReshapeCommand::Seg& s, double x0, double y0, double x1, double y1, const char* what)
{
    EXPECT_NEAR(s.x0, x0, 1e-6) << what;
    EXPECT_NEAR(s.y0, y0, 1e-6) << what;
    EXPECT_NEAR(s.x1, x1, 1e-6) << what;
    EXPECT_NEAR(s.y1, y1, 1e-6) << what;
}

// A header from (0, 0) to (600, 0), 40 wide, with outlets at 0, 300 and 600.
struct HeaderStretch : ReshapeCommand {
    QString header = QStringLiteral("210_HD");
    // Number of engine calls in the succeeding run, kept here so that the failing run can stop at
    // the last of them.
    int lastCalls = 0;
    // The four outline lines and three outlet circles form one group; the circles carry marker
    // numbers 0, 1 and 2 from left to right. The record's base point is the outlet at (0, 0).
    void layHeader()
    {
        std::vector<int> elms;
        const auto add = [&](int no) {
            doc->AttrChange(no, -1, -1, -1, 14);
            elms.push_back(no);
            return no;
        };
        add(doc->AddLine(0, -20, 600, -20));
        add(doc->AddLine(0, 20, 600, 20));
        add(doc->AddLine(0, -20, 0, 20));
        add(doc->AddLine(600, -20, 600, 20));
        for (short i = 0; i < 3; ++i)
            mdlSelmPart::WritePartMarker(add(doc->AddCircle(300.0 * i, 0, 10)), i, pw);
        for (int no : elms)
            doc->SetGroup(no, header);
        mdlSelmPart::PartRecord rec;
        rec.PartName = QStringLiteral("ヘッダー");
        rec.X = 0, rec.Y = 0;
        short code = 210;
        ASSERT_TRUE(mdlSelmPart::WritePartGroup(header, code, rec, pw));
    }
    // Centres in marker order. With no markers highest stays -1 and the list is empty; an element
    // that is not a circle is left out, which is why the tests check the size before indexing.
    std::vector<std::pair<double, double>> markerCentres()
    {
        int count = 0, highest = -1;
        std::vector<int> m(16, 0);
        mdlSelmPart::GetPartMarkerElements(pw, header, count, highest, m);
        doc->ClearElementMask();
        std::vector<std::pair<double, double>> out;
        for (int i = 0; i <= highest; ++i) {
            double x, y, r;
            if (doc->ElementByNo(m[size_t(i)]).GetCircleData(x, y, r))
                out.emplace_back(x, y);
        }
        return out;
    }
};

TEST_F(HeaderStretch, OutletsSlideAndTheParallelLegsTakeUpTheShift)
{
    // Each pipe starts where another member has a connection: three on the outlets, and parallel
    // on the far end of leg.
    layHeader();
    const QString inlet = pipe(0, 0, -300, 0);
    const QString leg = pipe(300, 0, 300, 400);
    const QString parallel = pipe(300, 400, 900, 400);
    const QString endLeg = pipe(600, 0, 600, 200);
    start(1047);
    strip(false, false);
    // On the header's upper edge near x = 600, so that end is the one carried and x = 0 stays
    // fixed.
    click(590, 20);
    const auto* cmd = dynamic_cast<clsCmdSWStrtc*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->Pass().Base.GroupName, header);
    EXPECT_TRUE(cmd->Pass().StretchList.contains(parallel)) << "a pipe parallel to the header on a branch";
    EXPECT_FALSE(cmd->Pass().StretchList.contains(leg));
    // Off the axis: the foot on the axis is taken.
    click(1200, 50);
    ASSERT_FALSE(failureShownFor(QStringLiteral("配管ストレッチ")));
    const auto m = markerCentres();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_NEAR(m[0].first, 0, 1e-6);
    // The header grows from 600 to 1200, and the outlet at 300, half way along, goes to 600.
    EXPECT_NEAR(m[1].first, 600, 1e-6) << "the middle outlet keeps its share";
    EXPECT_NEAR(m[2].first, 1200, 1e-6);
    expectSeg(axis(inlet), 0, 0, -300, 0, "the outlet at the fixed end keeps its branch");
    expectSeg(axis(leg), 600, 0, 600, 400, "the leg at right angles moves with its outlet");
    // Its joint with leg moves 300 to the right while the end at 900 stays, so the pipe shortens
    // from 600 to 300.
    expectSeg(axis(parallel), 600, 400, 900, 400, "the parallel leg is stretched");
    expectSeg(axis(endLeg), 1200, 0, 1200, 200, "the far outlet's branch moves with it");
    mdlSelmPart::PartRecord rec;
    short code = 0;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(header, code, rec, pw));
    EXPECT_NEAR(rec.X, 0, 1e-6) << "the base point is the fixed end";
}

}  // namespace

namespace {

TEST_F(HeaderStretch, AnAddPickOnAHeaderLeavesThePipeStretchAsItWas)
{
    layHeader();
    const QString base = pipe(-1000, 300, 0, 300);
    // Additional picks are switched on, so the second click below is offered to the pass already
    // begun instead of giving a destination.
    mdlSystemSettings::Values().AddSel = 1;
    start(1047);
    strip(false, false);
    click(-10, 300);
    click(590, 20);
    const auto* cmd = dynamic_cast<clsCmdSWStrtc*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_TRUE(cmd);
    EXPECT_TRUE(cmd->Pass().StretchList.isEmpty());
    rightClick();
    // The typed value is the new length of the base: 500 from the fixed end at -1000 puts the
    // moved end at -500.
    value(500);
    expectSeg(axis(base), -1000, 300, -500, 300, "a pipe pass");
    ASSERT_EQ(markerCentres().size(), 3u);
    EXPECT_NEAR(markerCentres()[2].first, 600, 1e-6) << "the header is untouched";
}

}  // namespace

namespace {

// A part met at the moved end is moved whole and what hangs on its other outlets follows it;
// when the pass fails after that, those are taken back as well.
TEST_F(HeaderStretch, APartAtTheMovedEndCarriesItsOutletsAndIsTakenBackOnFailure)
{
    // The order matters: the succeeding run sets lastCalls for the failing one. The drawing is
    // cleared and laid anew so that both start alike.
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing" : "succeeding");
        doc->Clear();
        layHeader();
        const QString base = pipe(-1000, 0, 0, 0);
        const QString branch = pipe(300, 0, 300, 400);
        // Taken before the command starts, as the state a failed pass has to bring back.
        const auto before = snapshot();
        int calls = 0;
        if (fail) {
            // Counted in the run before: the last call re-groups the header's last member.
            mdlPipeReshape::ControlFaultHook() = [&](const char*) { return ++calls == lastCalls; };
        } else {
            mdlPipeReshape::ControlFaultHook() = [&](const char*) {
                ++calls;
                return false;
            };
        }
        start(1047);
        strip(false, false);
        click(-10, 0);
        // A length of 800 moves the joint from 0 to -200. The header shifts by the same -200, so
        // its outlets land at -200, 100 and 400.
        value(800);
        // The hook refers to the local counter of this turn and is emptied before the turn ends.
        mdlPipeReshape::ControlFaultHook() = nullptr;
        if (!fail) {
            lastCalls = calls;
            expectSeg(axis(base), -1000, 0, -200, 0, "base");
            expectSeg(axis(branch), 100, 0, 100, 400, "the branch at the middle outlet follows");
            const auto m = markerCentres();
            ASSERT_EQ(m.size(), 3u);
            EXPECT_NEAR(m[0].first, -200, 1e-6) << "the header is moved whole";
            EXPECT_NEAR(m[2].first, 400, 1e-6);
        } else {
            EXPECT_TRUE(failureShownFor(QStringLiteral("配管ストレッチ")));
            EXPECT_EQ(snapshot(), before);
        }
        escape();
    }
}

}  // namespace
