/*
 * Tests command 360, which replaces a picked line, circle or arc by equal pieces. The count is
 * sent as a value event after the pick, so the figure is chosen first. Remaining figures are
 * reduced to short number lists and compared with the expected pieces in drawing order, while
 * figures that must not be divided are checked by comparing dumps of the whole drawing.
 */
#include "core/mdlManageCommand.h"
#include "special/tests/SpecialDrawing.h"

#include <cmath>
#include <vector>

namespace {

struct EqualDivision : SpecialDrawing {
    void TearDown() override
    {
        // Done before the base class takes the drawing down, because the command may still be
        // waiting for a count.
        mdlManageCommand::CancelAllCommands();
        SpecialDrawing::TearDown();
    }
    std::vector<int> live() { return doc->DrawElements().numbers(); }
    void divide(double x, double y, double count)
    {
        mdlManageCommand::ExecuteCommand(360);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 360);
        mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, x, y);
        mdlManageCommand::SendEventAction(EvtValue, QString(), count, 0, x, y);
    }
    // A line becomes its four coordinates and an arc its start and end angle; the length of the
    // list tells the two apart later. Other kinds are left out, so an undivided circle would show
    // up as a missing piece.
    std::vector<std::vector<double>> figures()
    {
        std::vector<std::vector<double>> out;
        for (int no : live()) {
            PwElement e = doc->ElementByNo(no);
            double a, b, c, d, f;
            if (e.Type() == 2 && e.GetLineData(a, b, c, d))
                out.push_back({a, b, c, d});
            else if (e.Type() == 4 && e.GetArcData(a, b, c, d, f))
                out.push_back({d, f});
        }
        return out;
    }
};

void expectFigures(const std::vector<std::vector<double>>& got, const std::vector<std::vector<double>>& want,
                   const char* what)
{
    // Stops here on a wrong number of pieces, so that the loops below do not index past the end of
    // the result.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i)
        for (size_t k = 0; k < want[i].size(); ++k) {
            // The drawing keeps arc angles within a turn.
            double diff = got[i][k] - want[i][k];
            // Two values mean angles. The remainder drops whole turns: an end stored as 60 where
            // 420 is expected differs by -360, which becomes 0.
            if (want[i].size() == 2)
                diff = std::remainder(diff, 360.0);
            EXPECT_NEAR(diff, 0, 1e-6) << what << " piece " << i;
        }
}

// Halves round to the even count, so 2.5 gives 2 pieces and 3.5 gives 4. Zero and 1e9 leave the
// line as it was.
TEST_F(EqualDivision, ReplacesTheFigureByEqualPieces)
{
    struct Row {
        const char* what;
        int kind;  // 2 line, 3 circle, 4 arc
        double count;
        std::vector<std::vector<double>> want;
    } rows[] = {
        {"a line of 10 by 4", 2, 4, {{0, 0, 2.5, 0}, {2.5, 0, 5, 0}, {5, 0, 7.5, 0}, {7.5, 0, 10, 0}}},
        {"a circle by 3", 3, 3, {{0, 120}, {120, 240}, {240, 360}}},
        {"an arc across zero by 2", 4, 2, {{300, 360}, {360, 420}}},
        {"2.5 gives 2", 2, 2.5, {{0, 0, 5, 0}, {5, 0, 10, 0}}},
        {"3.5 gives 4", 2, 3.5, {{0, 0, 2.5, 0}, {2.5, 0, 5, 0}, {5, 0, 7.5, 0}, {7.5, 0, 10, 0}}},
        {"1 gives the same line", 2, 1, {{0, 0, 10, 0}}},
        {"0 leaves it", 2, 0, {{0, 0, 10, 0}}},
        {"a count beyond a small integer leaves it", 2, 1e9, {{0, 0, 10, 0}}},
    };
    for (const Row& r : rows) {
        const std::vector<int> old = live();
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        // The pick has to lie on the figure: x = 3 on the line by default, the top of the circle,
        // or angle 0 of the arc, which is within its sweep from 300 to 60 degrees.
        double px = 3, py = 0;
        if (r.kind == 2)
            doc->AddLine(0, 0, 10, 0);
        else if (r.kind == 3)
            doc->AddCircle(0, 0, 600), px = 0, py = 600;
        else
            doc->AddArc2(0, 0, 600, 300, 60), px = 600, py = 0;
        divide(px, py, r.count);
        expectFigures(figures(), r.want, r.what);
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(EqualDivision, PipesAndFloorReferenceLinesCannotBePicked)
{
    pipe(0, 0, 1000, 0);
    doc->AddLine(0, 500, 1000, 500);
    const int ref = live().back();
    // The 24 is what sets this line apart from the plain lines that the previous test divides.
    doc->ElementByNo(ref).ChangeAttr(-1, -1, -1, 24);
    // Taken after the setup is complete, so any difference comes from the two attempts to divide.
    const QString before = doc->dump();
    divide(500, 0, 4);
    divide(500, 500, 4);
    EXPECT_EQ(doc->dump(), before);
}

}  // namespace
