/*
 * Exercises hiroiJointRows, which walks the grid of joints, finds the code list for each kind in
 * [codes] and adds the resulting rows to the output grid. The eight joint columns are laid out as
 * detectJoints writes them: kind, attribute, material, size, angle, level and two member titles.
 * The template values are set anew per joint, and those of the last joint remain afterwards.
 */
#include "TakeoffFixture.h"

#include "vorn150d/grid/StringGrid.h"

using namespace Hiroidasi;

namespace {

class HiroiJointRows : public TakeoffFixture {
protected:
    TStringGrid mat, out, joints;

    void SetUp() override
    {
        TakeoffFixture::SetUp();
        current() = HiroiCurrent{};
        templateValues() = HiroiTemplateValues();
        const QStringList rows[] = {
            {"", "c1", "c2", "品名", "数量"}, {"", "EL", "VU", "エルボVU", ""}, {"", "EL", "NOT", "エルボ異", ""},
            {"", "DP", "100", "深100", ""}, {"", "DP", "200", "深200", ""},
        };
        fill(mat, rows, 5);
        fill(out, rows, 1);
        joints.SetColCount(8);
        // Unlike the other two grids this one has no heading row; joints start at row 0.
        joints.SetRowCount(0);
    }
    void fill(TStringGrid& g, const QStringList* rows, int n)
    {
        g.SetColCount(int(rows[0].size()));
        g.SetRowCount(n);
        for (int y = 0; y < n; ++y)
            for (int c = 0; c < rows[y].size(); ++c)
                g.SetCells(c, y, rows[y][c]);
    }
    void joint(const QStringList& cells)
    {
        joints.SetRowCount(joints.RowCount() + 1);
        for (int c = 0; c < cells.size(); ++c)
            joints.SetCells(c, joints.RowCount() - 1, cells[c]);
    }
    QStringList names()
    {
        QStringList s;
        for (int y = 1; y < out.RowCount(); ++y)
            s << out.Cells(3, y) + u':' + out.Cells(4, y);
        return s;
    }
};

TEST_F(HiroiJointRows, MaterialsConditionsAndFormulas)
{
    // The second word of #1* * asks for a second member, which the first joint has and the second
    // lacks. The zero formula after the bare # adds no row. The third joint has no attribute and
    // uses the plain list: two materials make %pc NOT, and level 150 takes the DP row 200, the
    // next size up.
    const QStringList ini = {"[codes]", "エルボ 12=#1* *,EL %pc,#,EL VU\"0\"", "エルボ=EL %pc\"2\",DP de"};
    joint({"エルボ", "12", "VU", "100", "90", "15", "P1", "P2"});
    joint({"エルボ", "12", "VU", "100", "90", "15", "P1"});      // no second member: condition fails
    joint({"エルボ", "", "VU-VP", "100", "90", "150", "P1"});
    hiroiJointRows(&joints, &mat, &out, ini);
    EXPECT_EQ(names(), (QStringList{"エルボVU:1", "エルボ異:2", "深200:1"}));
    // The pair keeps both materials while the single value falls back to NOT.
    EXPECT_EQ(templateValues().materialPair, "VU-VP");
    EXPECT_EQ(templateValues().material, "NOT");
}

TEST_F(HiroiJointRows, ACancelledProgressEndsTheRows)
{
    const QStringList ini = {"[codes]", "エルボ=EL %pc"};
    joint({"エルボ", "", "VU", "100", "90", "15", "P1", "P2"});
    joint({"エルボ", "", "NOT", "100", "90", "15", "P1", "P2"});
    QList<int> asked;
    // The callback gets the joint's index before that joint is worked on. Answering false at 1
    // leaves joint 1 out and keeps the row already written.
    hiroiJointRows(&joints, &mat, &out, ini, [&](int i) {
        asked << i;
        return i < 1;
    });
    EXPECT_EQ(asked, (QList<int>{0, 1}));
    EXPECT_EQ(names(), QStringList{"エルボVU:1"});
}

} // namespace
