/*
 * Runs hiroiCodeList, which reads a comma-separated code list, looks the codes up in the material
 * grid and adds or merges rows in the result grid, and hiroiFindCodeList, which picks the list
 * text out of ini lines. Besides its arguments the first one depends on current(),
 * templateValues() and settings(), so a test must set those before the call. Rows pile up in the
 * result grid from call to call, and cutting it back to one row leaves just the headings.
 */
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
        // Row 0 holds the headings and columns 1 and 2 the code. The quantity lands under 数量,
        // which is column 4 here and column 5 in the excavation table below.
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
    // A # entry is a condition on the attribute for the codes up to the next one. 12 fits 1* and
    // takes A, 25 fits 2* and takes B. The bare # is no "otherwise": 7 fits nothing and C stays
    // out.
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
    // The unit 一式 stands in the quantity cell in place of a number.
    EXPECT_EQ(names(), QStringList{"管C:一式"});
}

TEST_F(HiroiCodeList, QuantitiesFormulasAndMerging)
{
    templateValues().partQuantity = "3";
    // The formula in quotes replaces the part quantity. A gives 3, the zero formula adds nothing,
    // and the second call merges 3 more into the same row, making 6; B gets 2*2 = 4.
    hiroiCodeList("A,A\"0\",B\"2*2\"", 1, &mat, &out);
    hiroiCodeList("A", 1, &mat, &out);
    EXPECT_EQ(names(), (QStringList{"管A:6", "管B:4"}));
    // The amount and length of a merged row follow its grown quantity.
    EXPECT_EQ(out.Cells(7, 1), "600");
    // 6 at a unit price of 100 is 600, and 6 at a unit length of 2 is 12.
    EXPECT_EQ(out.Cells(9, 1), "12");
}

TEST_F(HiroiCodeList, RangeFieldsPickTheNearestRow)
{
    // Around 110 the sizes are 100, 120 and 150: > takes 120, the closest above, and < takes 100,
    // although 120 comes last in the grid. No part quantity is set, so each row counts 1.
    templateValues().depth = "110";
    hiroiCodeList("D >%de", 1, &mat, &out);
    hiroiCodeList("D <%de", 1, &mat, &out);
    EXPECT_EQ(names(), (QStringList{"深3:1", "深1:1"}));
}

TEST_F(HiroiCodeList, FindsTheListInSectionOrder)
{
    // The key in the kind's own section comes first, then the name in [parts], then [codes], where
    // the kind with its attribute goes before the kind alone.
    const QStringList ini = {"[PIPE]", "K1=a", "[parts]", "名=b", "[codes]", "PIPE 12=c", "PIPE=d"};
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K1", "名", 12, ini), "a");
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K2", "名", 12, ini), "b");
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K2", "他", 12, ini), "c");
    EXPECT_EQ(hiroiFindCodeList("PIPE", "K2", "他", 3, ini), "d");
}

TEST_F(HiroiCodeList, TheExcavationTableNamesSumpsAndNotesPipeDeductions)
{
    const QStringList rows[] = {
        {"", "c1", "c2", "品名", "形状", "数量", "単位", "備考"},
        {"", "M", "", "汚水桝", "φ300", "", "個", ""},
        {"", "P", "", "VU管", "φ100", "", "m", ""},
    };
    fill(mat, rows, 3);
    fill(out, rows, 1);
    settings().specialMode = 1;
    settings().specialPipeDeduct = 1;
    sumps().count = 1;
    sumps().recs[0] = TKIGU();
    sumps().recs[0].label = "5";
    // Millimetres turn into whole centimetres in the shape column, so 1234 shows as H=123.
    sumps().recs[0].digDepth = 1234;
    PART part;
    part.takeoffKind = 3;
    part.takeoffIndex = 0;
    current().element = &part;
    hiroiCodeList("M,M", 0, &mat, &out);
    ASSERT_EQ(out.RowCount(), 3) << "the sump's first code is a row of its own";
    EXPECT_EQ(out.Rows(1), (QStringList{"", "M", "5", "No5 汚水桝", "φ300 H=123", "1", "個", ""}));
    EXPECT_EQ(out.Cells(3, 2), "汚水桝") << "later codes merge as they are";

    // With a drop the shape shows inflow and outflow depth instead of one depth: 1000 gives 100,
    // and 1155 gives 115.5, rounded up to 116.
    sumps().recs[0].drop1 = 10;
    sumps().recs[0].depthIn = 1000;
    sumps().recs[0].depthOut = 1155;
    sumps().recs[0].flags = kfFinal;
    hiroiCodeList("M", 0, &mat, &out);
    EXPECT_EQ(out.Cells(3, 3), "汚水桝") << "a final sump keeps its name";
    EXPECT_EQ(out.Cells(4, 3), "φ300 H=100/116");

    out.SetRowCount(1);
    // takeoffIndex 0 now points into the pipes instead of the sumps.
    part.takeoffKind = 1;
    // Each pass is 4.7 m net plus 0.3 m taken off, so 5.0 m gross. Two passes merge into 9.4 net,
    // noted as 10.00-0.60.
    templateValues().startSumpDeduction = 300;
    for (int i = 0; i < 2; ++i) {
        templateValues().partQuantity = "4.7";
        hiroiCodeList("P", 10, &mat, &out);
    }
    ASSERT_EQ(out.RowCount(), 2);
    EXPECT_EQ(out.Cells(5, 1), "9.4");
    EXPECT_EQ(out.Cells(7, 1), "10.00-0.60") << "gross length, then what the start sumps took off";
    // A pipe whose attribute's tens digit is 2 merges without the note.
    out.SetRowCount(1);
    hiroiCodeList("P", 25, &mat, &out);
    EXPECT_EQ(out.Cells(7, 1), "");

    // The part is a local of this test, so current() has to drop its address before the scope
    // ends.
    current() = HiroiCurrent{};
    sumps().count = 0;
    settings().specialMode = settings().specialPipeDeduct = 0;
}

} // namespace
