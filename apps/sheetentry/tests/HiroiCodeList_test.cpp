#include "TakeoffFixture.h"

#include "vorn150d/grid/StringGrid.h"

using namespace Hiroidasi;

namespace {

class HiroiCodeList : public TakeoffFixture {
protected:
    TStringGrid mat, out;

    void SetUp() override
    {
        TakeoffFixture::SetUp();
        current() = HiroiCurrent{};
        templateValues() = HiroiTemplateValues();
        const QStringList rows[] = {
            {"", "c1", "c2", "品名", "数量", "単位", "単価", "金額", "単長", "延長"},
            {"", "A", "", "管A", "", "m", "100", "", "2", ""},
            {"", "B", "", "管B", "", "個", "50", "", "", ""},
            {"", "C", "", "管C", "", "一式", "", "", "", ""},
            {"", "D", "100", "深1", "", "m", "", "", "", ""},
            {"", "D", "150", "深2", "", "m", "", "", "", ""},
            {"", "D", "120", "深3", "", "m", "", "", "", ""},
        };
        fill(mat, rows, 7);
        fill(out, rows, 1);
    }
    void fill(TStringGrid& g, const QStringList* rows, int n)
    {
        g.SetColCount(int(rows[0].size()));
        g.SetRowCount(n);
        for (int y = 0; y < n; ++y)
            for (int c = 0; c < rows[y].size(); ++c)
                g.SetCells(c, y, rows[y][c]);
    }
    QStringList names()
    {
        QStringList s;
        for (int y = 1; y < out.RowCount(); ++y)
            s << out.Cells(3, y) + u':' + out.Cells(4, y);
        return s;
    }
};

TEST_F(HiroiCodeList, ConditionsSelectTheCodes)
{
    struct Case { int attr; QStringList taken; } cases[] = {
        {12, {"管A:1"}}, {25, {"管B:1"}}, {7, {}},
    };
    for (const Case& c : cases) {
        out.SetRowCount(1);
        templateValues().partQuantity = "1";
        hiroiCodeList("#1*,A,#2*,B,#,C", c.attr, &mat, &out);
        EXPECT_EQ(names(), c.taken) << c.attr;
    }
    out.SetRowCount(1);
    hiroiCodeList("C,#9", 12, &mat, &out);   // before any condition a code applies
    EXPECT_EQ(names(), QStringList{"管C:一式"});
}

TEST_F(HiroiCodeList, QuantitiesFormulasAndMerging)
{
    templateValues().partQuantity = "3";
    hiroiCodeList("A,A\"0\",B\"2*2\"", 1, &mat, &out);
    hiroiCodeList("A", 1, &mat, &out);
    EXPECT_EQ(names(), (QStringList{"管A:6", "管B:4"}));
    // The amount and length of a merged row follow its grown quantity.
    EXPECT_EQ(out.Cells(7, 1), "600");
    EXPECT_EQ(out.Cells(9, 1), "12");
}

TEST_F(HiroiCodeList, RangeFieldsPickTheNearestRow)
{
    templateValues().depth = "110";
    hiroiCodeList("D >%de", 1, &mat, &out);
    hiroiCodeList("D <%de", 1, &mat, &out);
    EXPECT_EQ(names(), (QStringList{"深3:1", "深1:1"}));
}

TEST_F(HiroiCodeList, FindsTheListInSectionOrder)
{
    const QStringList ini = {"[PIPE]", "K1=a", "[parts]", "名=b", "[codes]", "PIPE 12=c", "PIPE=d"};
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K1", "名", 12, ini), "a");
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K2", "名", 12, ini), "b");
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K2", "他", 12, ini), "c");
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K2", "他", 3, ini), "d");
}

} // namespace
