#include "core/mdlManageCommand.h"
#include "special/tests/SpecialDrawing.h"

#include <cmath>
#include <vector>

namespace {

struct Seg {
    double x1, y1, x2, y2;
};

bool sameSeg(const Seg& a, const Seg& b)
{
    auto eq = [](double u, double v) { return std::fabs(u - v) < 1e-6; };
    return (eq(a.x1, b.x1) && eq(a.y1, b.y1) && eq(a.x2, b.x2) && eq(a.y2, b.y2)) ||
           (eq(a.x1, b.x2) && eq(a.y1, b.y2) && eq(a.x2, b.x1) && eq(a.y2, b.y1));
}

struct IntersectionAdjust : SpecialDrawing {
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        SpecialDrawing::TearDown();
    }
    std::vector<int> live() { return doc->DrawElements().numbers(); }
    std::vector<Seg> lines()
    {
        std::vector<Seg> out;
        for (int no : live()) {
            Seg s;
            if (doc->ElementByNo(no).Type() == 2 && doc->ElementByNo(no).GetLineData(s.x1, s.y1, s.x2, s.y2))
                out.push_back(s);
        }
        return out;
    }
    void window(double x1, double y1, double x2, double y2)
    {
        mdlManageCommand::ExecuteCommand(353);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 353);
        mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, x1, y1);
        mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, x2, y2);
        mdlManageCommand::CancelAllCommands();
    }
};

TEST_F(IntersectionAdjust, EndsMeetTheirIntersectionsInsideTheWindow)
{
    struct Row {
        const char* what;
        std::vector<Seg> in;
        double w[4];
        std::vector<Seg> want;
    } rows[] = {
        {"an X with one end of each inside becomes an L",
         {{0, 500, 1000, 500}, {500, 0, 500, 1000}},
         {400, 400, 1100, 1100},
         {{0, 500, 500, 500}, {500, 0, 500, 500}}},
        {"lines stopping short are lengthened to their meeting",
         {{0, 500, 400, 500}, {500, 0, 500, 400}},
         {300, 300, 700, 700},
         {{0, 500, 500, 500}, {500, 0, 500, 500}}},
        {"a line crossing once with both ends outside stays",
         {{0, 500, 1000, 500}, {500, 450, 500, 1000}},
         {400, 400, 600, 600},
         {{0, 500, 1000, 500}, {500, 1000, 500, 500}}},
        {"a line crossing two keeps its outer parts",
         {{0, 500, 1000, 500}, {400, 0, 400, 1000}, {600, 0, 600, 1000}},
         {300, 450, 700, 550},
         {{0, 500, 400, 500}, {1000, 500, 600, 500}, {400, 0, 400, 1000}, {600, 0, 600, 1000}}},
    };
    for (const Row& r : rows) {
        const std::vector<int> old = live();
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        for (const Seg& s : r.in)
            doc->AddLine(s.x1, s.y1, s.x2, s.y2);
        window(r.w[0], r.w[1], r.w[2], r.w[3]);
        const std::vector<Seg> got = lines();
        EXPECT_EQ(got.size(), r.want.size()) << r.what;
        for (const Seg& s : r.want) {
            bool found = false;
            for (const Seg& g : got)
                found = found || sameSeg(g, s);
            EXPECT_TRUE(found) << r.what << ": " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        }
    }
}

TEST_F(IntersectionAdjust, PipesNeitherChangeNorActAsPartners)
{
    pipe(500, 0, 500, 1000);
    doc->AddLine(0, 500, 1000, 500);
    const QString before = doc->dump();
    window(400, 400, 1100, 1100);
    EXPECT_EQ(doc->dump(), before);
}

}  // namespace
