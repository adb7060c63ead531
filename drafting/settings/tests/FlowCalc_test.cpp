/*
 * Checks the water flow calculation: the simultaneous use rate, the design flow by each method,
 * and the check of the input grid before calculating. The design flow uses the rate table for
 * method 1 and settings from the loaded work file for others, so the work file must be loaded
 * first. Input outside a method's range gives 0 and a message. The grid is reached through the
 * FlowCalcSheet interface, which a small in-memory sheet implements here.
 */
#include "TestData.h"
#include "mdlFlowCalc.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"

using namespace mdlFlowCalc;

TEST(FlowCalc, SimultaneousUseRate)
{
    // From 100 houses on, the figures fit 0.5 - 0.05 × round((n - 100) / 20). For 110 the step is
    // 0.5, rounded to 0, giving 0.5; for 130 it is 1.5, rounded to 2, giving 0.4; for 290 it is
    // 9.5, rounded to 10, giving 0.
    const struct { int n; double rate; } cases[] = {
        {0, 0}, {-5, 0}, {1, 1.0}, {3, 1.0}, {4, 0.9}, {10, 0.9}, {11, 0.8}, {30, 0.7}, {40, 0.65}, {60, 0.6},
        {80, 0.55}, {100, 0.5}, {110, 0.5},   // 0.5 steps round to even
        {120, 0.45}, {130, 0.4}, {289, 0.05}, {290, 0}, {400, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GetSimultaneousUseRate(c.n), c.rate) << c.n;
}

class FlowCalcFlow : public DataRootTest {
protected:
    double flow(int method, int n, double w, bool multiply, bool personsGiven, double p, double r)
    {
        return CalcDesignFlow(method, n, w, multiply, personsGiven, p, r);
    }
};

TEST_F(FlowCalcFlow, Methods)
{
    ASSERT_TRUE(mdlWorkFile::LoadWorkFile(0));   // BL one-room multiplier 1.0, 3 persons a house
    psys::MessageScript script;
    // A last argument of 0 means the rate is looked up: 4 houses give 0.9, so 10 × 0.9 = 9, and 4
    // × 10 × 0.9 = 36 when multiplied by the houses.
    EXPECT_DOUBLE_EQ(flow(1, 4, 10, false, false, 0, 0), 9);      // W × table rate 0.9
    EXPECT_DOUBLE_EQ(flow(1, 4, 10, true, false, 0, 0), 36);      // N × W × R
    EXPECT_DOUBLE_EQ(flow(1, 4, 10, false, false, 0, 0.5), 5);    // a given rate
    EXPECT_NEAR(flow(2, 10, 0, false, false, 0, 0), 19 * std::pow(10, 0.67), 1e-9);
    EXPECT_NEAR(flow(3, 5, 0, false, false, 0, 0), 42 * std::pow(5, 0.33), 1e-9);
    EXPECT_NEAR(flow(4, 2, 0, false, false, 0, 0), 26 * std::pow(6, 0.36), 1e-9);   // 2 houses × 3 persons
    // With persons given, the house count is ignored. 40 persons use other coefficients than the 6
    // persons above, so the formula depends on the number of persons.
    EXPECT_NEAR(flow(4, 0, 0, false, true, 40, 0), 15.2 * std::pow(40, 0.51), 1e-9);
    // An unknown method gives 0 without a message, unlike the out-of-range inputs below.
    EXPECT_DOUBLE_EQ(flow(9, 4, 10, false, false, 0, 0), 0);
    EXPECT_TRUE(script.shown().isEmpty());

    EXPECT_DOUBLE_EQ(flow(2, 600, 0, false, false, 0, 0), 0);
    EXPECT_DOUBLE_EQ(flow(4, 0, 0, false, true, 0, 0), 0);
    EXPECT_DOUBLE_EQ(flow(1, 300, 10, false, false, 0, 0), 0);   // no negative or zero-rate flow
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("600戸以上")));
    EXPECT_TRUE(script.shown()[1].text.contains(QStringLiteral("0人")));
    EXPECT_TRUE(script.shown()[2].text.contains(QStringLiteral("290戸以上")));
    for (const auto& m : script.shown())
        EXPECT_EQ(m.caption, QStringLiteral("水量計算"));
}

namespace {
// Rows and columns count from 1 at the interface and from 0 in the vectors. Each colour set is
// also logged in seen, since a highlight that is taken back leaves no trace in colours.
struct Sheet : FlowCalcSheet {
    QVector<QStringList> rows;   // columns 1..11
    QVector<bool> computed;
    QVector<QColor> colours;
    QVector<QColor> seen;
    int maxRows() const override { return int(rows.size()); }
    QString text(int r, int c) const override { return rows[r - 1].value(c - 1); }
    bool flowComputed(int r) const override { return computed[r - 1]; }
    QColor rowColour(int r) const override { return colours[r - 1]; }
    void setRowColour(int r, const QColor& c) override { colours[r - 1] = c; seen << c; }
    void add(QStringList cells, bool comp = false)
    {
        while (cells.size() < 11) cells << QString();
        rows << cells;
        computed << comp;
        colours << QColor(Qt::white);
    }
};
}

TEST(FlowCalc, GridCheckReportsTheFirstIncompleteRow)
{
    // Fields are checked from left to right and the first gap is reported: {"A", ""} lacks
    // everything after the section but only the part name is named. Total and subtotal rows are
    // exempt, and one of the two lengths is enough.
    const struct { QStringList cells; bool computed; const char* message; } cases[] = {
        {{"A", "流し", "", "13", "1.5", "", "", "", "", "", "12"}, false, nullptr},
        {{"A", "流し", "", "13", "1.5", "", "", "", "", "", ""}, true, nullptr},   // the sheet computes the flow
        {{"", "合計"}, false, nullptr},
        {{"A", "小計"}, false, nullptr},
        {{"", "流し", "", "13", "1", "", "", "", "", "", "1"}, false, "1行目の区間を入力してください。"},
        {{"A", ""}, false, "1行目の部品名を入力してください。"},
        {{"A", "流し", "", "", "1"}, false, "1行目の口径を入力してください。"},
        {{"A", "流し", "", "13"}, false, "1行目の実延長か器具換算長のどちらかを入力してください。"},
        {{"A", "流し", "", "13", "", "2"}, false, "1行目の流量(㍑/分)を入力してください。"},
    };
    for (const auto& c : cases) {
        psys::MessageScript script;
        Sheet s;
        s.add(c.cells, c.computed);
        const bool ok = CheckFlowCalcGrid(s);
        EXPECT_EQ(ok, c.message == nullptr) << c.cells.join(',').toStdString();
        if (c.message) {
            ASSERT_EQ(script.shown().size(), 1);
            EXPECT_EQ(script.shown()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(script.shown()[0].caption, QStringLiteral("流量計算エラー"));
            EXPECT_EQ(s.seen.first(), QColor(255, 128, 128));
            EXPECT_EQ(s.colours[0], QColor(Qt::white));   // restored
        }
    }
}

TEST(FlowCalc, EmptyTablesAndStubs)
{
    // The outputs start filled so that the test can see them being cleared.
    int count = 5;
    QStringList names{"x"};
    QVector<double> values{1};
    EXPECT_FALSE(GetFlowCalcTable(count, names, values, true));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(names.isEmpty());
    QString a, b;
    EXPECT_FALSE(AccessFlowCalcItem(0, 1, a, b));
    EXPECT_FALSE(RefreshFlowDrawing());
    // A first argument of 1 stores the text and 0 reads it back; an index never stored reads as
    // empty.
    AccessFlowCalcText(1, 2, "t");
    EXPECT_EQ(AccessFlowCalcText(0, 2), "t");
    EXPECT_EQ(AccessFlowCalcText(0, 9), "");
}
