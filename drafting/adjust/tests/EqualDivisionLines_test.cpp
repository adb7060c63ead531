/*
 * Tests command 365, which draws lines dividing the angle or the interval between two picked
 * lines. Each case goes through run(), which empties the drawing, adds the two lines, sets the
 * division kind and count on the strip, and clicks the lines in order. Only lines numbered above
 * the last input line are returned, and they are compared in the order and direction in which they
 * were drawn.
 */
#include "bars/StripCombo.h"
#include "bars/frmEditFillet.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/mdlDialogHost.h"
#include "special/tests/SpecialDrawing.h"

#include <QRadioButton>

#include <cmath>
#include <vector>

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

struct EqualDivisionLines : SpecialDrawing {
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        SpecialDrawing::TearDown();
    }
    std::vector<int> live() { return doc->DrawElements().numbers(); }
    // The lines the command added after the two figures.
    std::vector<Seg> run(const Seg& a, const Seg& b, double pa[2], double pb[2], int split, const QString& n)
    {
        const std::vector<int> old = live();
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        doc->AddLine(a.x1, a.y1, a.x2, a.y2);
        doc->AddLine(b.x1, b.y1, b.x2, b.y2);
        // Taken before the command starts; new elements get higher numbers, which is how the
        // results are told from the inputs.
        const int last = live().back();
        mdlManageCommand::ExecuteCommand(365);
        auto* bar = qobject_cast<frmEditFillet*>(mdlDialogHost::CurrentOptionStrip());
        // EXPECT is used because ASSERT needs a function returning void; the null check below does
        // the early return instead.
        EXPECT_NE(bar, nullptr);
        std::vector<Seg> out;
        if (!bar)
            return out;
        bar->optSplit[split]->setChecked(true);
        bar->txtNumber->setCurrentText(n);
        mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, pa[0], pa[1]);
        mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, pb[0], pb[1]);
        for (int no : live()) {
            Seg s;
            if (no > last && doc->ElementByNo(no).GetLineData(s.x1, s.y1, s.x2, s.y2))
                out.push_back(s);
        }
        mdlManageCommand::CancelAllCommands();
        return out;
    }
};

// The sweep runs counterclockwise from the first pick to the second, so swapping the lines turns
// 90 degrees by 3 into 270 by 3, with lines at 180 and 270. A count of 2.5 steps by 400 / 2.5 =
// 160 but draws one line; the next step, 320, would still lie inside the gap. The collinear pair
// turns about (500, 0), halfway between 400 and 600.
TEST_F(EqualDivisionLines, DividesTheAngleOrTheInterval)
{
    const double c30 = 1000 * std::cos(M_PI / 6), s30 = 500;
    struct Row {
        const char* what;
        Seg a, b;
        double pa[2], pb[2];
        int split;
        const char* n;
        std::vector<Seg> want;
    } rows[] = {
        {"right angle by 3 at 30 and 60 degrees", {0, 0, 1000, 0}, {0, 0, 0, 1000}, {500, 0}, {0, 500}, 0, "3",
         {{c30, s30, 0, 0}, {s30, c30, 0, 0}}},
        {"the reverse order sweeps 270 degrees", {0, 0, 0, 1000}, {0, 0, 1000, 0}, {0, 500}, {500, 0}, 0, "3",
         {{-1000, 0, 0, 0}, {0, -1000, 0, 0}}},
        {"parallels by 4", {0, 0, 1000, 0}, {0, 400, 1000, 400}, {500, 0}, {500, 400}, 1, "4",
         {{0, 100, 1000, 100}, {0, 200, 1000, 200}, {0, 300, 1000, 300}}},
        {"2.5 gives one line at 0.4", {0, 0, 1000, 0}, {0, 400, 1000, 400}, {500, 0}, {500, 400}, 1, "2.5",
         {{0, 160, 1000, 160}}},
        {"collinear lines turn about the gap's middle", {0, 0, 400, 0}, {600, 0, 1000, 0}, {200, 0}, {800, 0}, 0,
         "2", {{500, -500, 500, -100}}},
        {"parallels off one line give no angle division", {0, 0, 1000, 0}, {0, 400, 1000, 400}, {500, 0},
         {500, 400}, 0, "3", {}},
    };
    // Not const, because run() takes the pick arrays as pointers to plain double.
    for (Row& r : rows) {
        const std::vector<Seg> got = run(r.a, r.b, r.pa, r.pb, r.split, QString::fromLatin1(r.n));
        ASSERT_EQ(got.size(), r.want.size()) << r.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x1, r.want[i].x1, 1e-6) << r.what << " " << i;
            EXPECT_NEAR(got[i].y1, r.want[i].y1, 1e-6) << r.what << " " << i;
            EXPECT_NEAR(got[i].x2, r.want[i].x2, 1e-6) << r.what << " " << i;
            EXPECT_NEAR(got[i].y2, r.want[i].y2, 1e-6) << r.what << " " << i;
        }
    }
}

// The refusal draws nothing and shows exactly one message.
TEST_F(EqualDivisionLines, ACountThatIsNotANumberIsRefusedWithAWarning)
{
    double pa[2] = {500, 0}, pb[2] = {0, 500};
    EXPECT_TRUE(run({0, 0, 1000, 0}, {0, 0, 0, 1000}, pa, pb, 0, QStringLiteral("abc")).empty());
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown().front().text, QStringLiteral("分割数が不正です"));
    EXPECT_EQ(script.shown().front().caption, QStringLiteral("等分割線 不正"));
}

}  // namespace
