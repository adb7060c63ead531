// Ranges "$[…]" in compiled expressions: their corners, what operators, assignments, calls and
// the held value make of them, and the forms the reader keeps (errors, a range after an
// operand, corners over several lines). Each script runs with global Subs, and twice in one
// calculator with local ones.
#include "CalcTestGrid.h"
#include "ScriptOutcome.h"

#include "vorn150/sheet/Gridlib.h"
#include "vorn150/sheet/GridlibCalc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds small scripts and cell formulas holding ranges to a TGridCalc over an in-memory sheet, and
// compares the value left at the end, its type, or the error text. The script tests are tables
// handed to runCases, which runs each script with local and global Subs. Cell formulas go through
// calc.run instead, and a last test, with a sheet of its own, computes a whole column from its
// heading formula. A range is written column, row, column, row, so $[2, 1, 2, 3] is column 2 from
// row 1 to row 3.
struct RangeCase {
    const char* script;
    // Null, like type, in the rows that expect an error. A range is spelled as its four corners,
    // so $[1, 2] is expected as "1 2 1 2".
    const char* value;
    const char* type;
    // Null when the script must succeed. The text starts with the line the error names, so a row
    // checks the line count as well as the message.
    const char* error;
    bool globalOnly = false; // a Sub calling itself finds itself only among global Subs
};

// A sheet whose column 2 holds 10, 20, … in rows 1 to 8 and column 1 the row numbers.
class RangeCode : public ::testing::Test {
protected:
    RangeCode() : grid(4, 9)
    {
        // Row 0 and columns 0 and 3 stay unset. The sums expected below rest on column 2: rows 1
        // to 3 give 10 + 20 + 30 = 60, rows 1 to 8 give 360.
        for (int r = 1; r < 9; ++r) {
            grid.SetCell(1, r, QString::number(r));
            grid.SetCell(2, r, QString::number(r * 10));
        }
    }

    void runCases(const std::vector<RangeCase>& cases)
    {
        for (const RangeCase& c : cases) {
            for (const bool global : {false, true}) {
                if (c.globalOnly && !global)
                    continue;
                // Made anew for each script and mode, so no variable or Sub passes from one case
                // to the next, yet kept outside the run loop so that the second local run meets
                // what the first one left.
                TGridCalc calc;
                calc.grid = &grid;
                calc.globaldef = global;
                // global Subs stay defined, so a second run would declare them again
                for (int run = 0; run < (global ? 1 : 2); ++run)
                    expectOutcome(runScript(calc, QString::fromUtf8(c.script)), c,
                                  std::string(c.script) + (global ? " (global)" : " (local)") + " run "
                                      + std::to_string(run));
            }
        }
    }

    // Shared by all the scripts of one test, so a cell written by one is seen by those after it.
    // gtest builds a new fixture, and so a new sheet, for each test.
    MemGrid grid;
};

// Two corners stand for a single cell and are doubled. Numbers beyond an int stop at its limits,
// so 10000000000.0 becomes 2147483647, and a range used as a corner counts as 0, so $[$[1, 2], 3]
// is 0 3 0 3.
TEST_F(RangeCode, CornersAreReadAsTheReaderReadsThem)
{
    runCases({
        {"r = $[1, 2]\r\nr", "1 2 1 2", "range", nullptr},
        {"r = $[1, 2, 3, 4]\r\nr", "1 2 3 4", "range", nullptr},
        // cut toward zero, a text's number being 0
        {"r = $[1.9, -2.7, 'a', 3]\r\nr", "1 -2 0 3", "range", nullptr},
        {"r = $[10000000000.0, -10000000000.0]\r\nr", "2147483647 -2147483648 2147483647 -2147483648", "range",
         nullptr},
        {"a = 2\r\nb = 5\r\nr = $[a + 1, b * 2, a - b, -a]\r\nr", "3 10 -3 -2", "range", nullptr},
        {"r = $[$[1, 2], 3]\r\nr", "0 3 0 3", "range", nullptr},
        {"r = $[LEN('abc'), IIF(1, 2, 3), 4, STR(5)]\r\nr", "3 2 4 0", "range", nullptr},
        {"sub k\r\nreturn 4\r\nend sub\r\nr = $[k, k + 1]\r\nr", "4 5 4 5", "range", nullptr},
        {"for i = 1 to 3\r\nr = $[i, i * 2]\r\nnext\r\nr", "3 6 3 6", "range", nullptr},
        {"x = $[1 / 0, 2]", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
    });
}

TEST_F(RangeCode, OperatorsAndAssignmentsTakeARangeAsTheReaderDoes)
{
    runCases({
        {"x = $[1, 2] & 'x'\r\nx", "x", "string", nullptr},
        {"x = $[1, 2] = 0\r\nx", "1", "double", nullptr},
        {"x = 0 = $[1, 2]\r\nx", "1", "double", nullptr},
        {"x = $[1, 2] < 'a'\r\nx", "1", "double", nullptr},
        {"x = 1 + $[1, 2]\r\nx", "1", "double", nullptr},
        {"x = 'a' + $[1, 2]\r\nx", "a", "string", nullptr},
        // signs, not and the logic operators keep the range, their number changed
        {"r = -$[1, 2, 3, 4]\r\nr", "1 2 3 4", "range", nullptr},
        {"r = not $[1, 2]\r\nr", "1 2 1 2", "range", nullptr},
        {"r = 1 and $[3, 4]\r\nr", "3 4 3 4", "range", nullptr},
        {"r = ($[5, 6])\r\nr", "5 6 5 6", "range", nullptr},
        {"x = 1 / $[1, 2]", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"x = 7 mod $[1, 2]", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"a = 1\r\na = $[1, 2]", nullptr, nullptr, "2行目 : a integer に rangeは 代入できません"},
        {"r = $[1, 2]\r\nr = 5", nullptr, nullptr, "2行目 : r range に integerは 代入できません"},
        {"x = 3\r\nif x > $[1, 2] then\r\nx = $[x, 1]\r\nend\r\nx", nullptr, nullptr,
         "4行目 : x integer に rangeは 代入できません"},
        {"if $[1, 2] = 0 then x = 1\r\nx", "1", "integer", nullptr},
        // the value held at the end is the range, its number as the operators left it
        {"a = 0\r\n1 + 0 and $[1, 2, 3, 4]", "1 2 3 4", "range", nullptr},
        {"$[7, 8]", "7 8 7 8", "range", nullptr},
    });
}

// The sums show which cells were reached: $[2, 1, 2, 3] gives 60 and $[2, 4] adds the single 40,
// making 100. In the loop x keeps the last pass, i = 3, so 60 again. h(2) builds $[2, 4] from its
// argument and returns 40, not a sum over the outer r.
TEST_F(RangeCode, CallsTakeAndGiveRanges)
{
    runCases({
        {"x = SUM($[2, 1, 2, 3])\r\nx", "60", "double", nullptr},
        {"x = SUM($[2, 1, 2, 3]) + SUM($[2, 4])\r\nx", "100", "double", nullptr},
        {"r = $[2, 1, 2, 8]\r\nx = SUM(r)\r\nx", "360", "double", nullptr},
        {"for i = 1 to 3\r\nx = SUM($[2, 1, 2, i])\r\nnext\r\nx", "60", "double", nullptr},
        {"x = IIF(1, $[1, 2, 3, 4], 0)\r\nx", "1 2 3 4", "range", nullptr},
        {"sub f(n As Variant)\r\nreturn $[n, n + 1]\r\nend sub\r\nr = f(3)\r\nr", "3 4 3 4", "range", nullptr},
        {"sub g(q As Range)\r\nreturn SUM(q)\r\nend sub\r\nx = g($[2, 1, 2, 2])\r\nx", "30", "double", nullptr},
        {"sub g(q As Range)\r\nreturn q\r\nend sub\r\nx = g($[1, 2])", "1 2 1 2", "range", nullptr},
        {"sub h(n As Variant)\r\nr = $[n, 2 * n]\r\nreturn SUM(r)\r\nend sub\r\nr = $[0, 0]\r\nx = h(2)\r\nx", "40",
         "double", nullptr},
        {"sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn SUM($[2, f(n - 1), 2, 8])\r\nend sub\r\n"
         "x = f(3)\r\nx",
         "360", "double", nullptr, true},
    });
}

TEST_F(RangeCode, MembersTakeAValueLedByARange)
{
    runCases({
        {"SELF.NAME = $[1, 2]", nullptr, nullptr, "1行目 : NAME string に rangeは 代入できません"},
        {"SELF.NAME = $[1, 2] & 'x'\r\nSELF.NAME", "x", "string", nullptr},
        {"SELF.SELECTION = $[1 / 0, 2]", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"SELF.SELECTION = $[1, 2] $[3, 4]", nullptr, nullptr, "1行目 : SELECTION range に errorは 代入できません"},
        {"a = 2\r\nSELF.SELECTION = $[a, a + 1]\r\nSELF.SELECTION", nullptr, nullptr, "3行目 : 代入できない左辺値"},
        {"SELF.CELLS(1, 1).TEXT = $[1, 2] & 'a'\r\nSELF.CELLS(1, 1).TEXT", "a", "string", nullptr},
    });
}

// Only two or four corners are accepted. Empty brackets fail with the type error, not the count
// error, and a missing "]" has a message of its own.
TEST_F(RangeCode, FormsLeftToTheReaderAreUnchanged)
{
    runCases({
        {"x = $[1]", nullptr, nullptr, "1行目 : エラー：引数の個数が合いません"},
        {"x = $[1, 2, 3]", nullptr, nullptr, "1行目 : エラー：引数の個数が合いません"},
        {"x = $[1, 2, 3, 4, 5]", nullptr, nullptr, "1行目 : エラー：引数の個数が合いません"},
        {"x = $[]", nullptr, nullptr, "1行目 : エラー：型が合いません"},
        {"x = $[1, 2", nullptr, nullptr, "1行目 : エラー：']'がありません"},
        // a range read after an operand drops the value just computed
        {"x = 5 $[1, 2]", nullptr, nullptr, "1行目 : x error に errorは 代入できません"},
        {"x = $[1,\r\n2]\r\nx", "1 2 1 2", "range", nullptr},
    });
}

TEST_F(RangeCode, CellFormulasThroughRun)
{
    struct FormulaCase {
        const char* formula;
        const char* value;
        const char* type;
    };
    // No row expects an error. The assignment row checks that a formula's result is the assigned
    // value: $[2, 2] is the one cell holding 20.
    const FormulaCase cases[] = {
        {"SUM($[2, 1, 2, 3])", "60", "double"},
        {"SUM($[2, 1, 2, 3]) + 1", "61", "double"},
        {"x = SUM($[2, 2])", "20", "double"},
        {"$[1, 2] = 0", "1", "double"},
        {"1 + $[1, 2]", "1", "double"},
        {"IIF(1, $[1, 2, 3, 4], 0)", "1 2 3 4", "range"},
        // the cell's own place as corners (column 1, row 3)
        {"SUM($[2, ICOL, 2, IROW])", "60", "double"},
    };
    for (const FormulaCase& c : cases) {
        TGridCalc calc;
        calc.grid = &grid;
        // The same calculator runs the formula again, so a result that depended on leftovers of
        // the first run would show up here.
        for (int run = 0; run < 2; ++run) {
            // Column 1, row 3 is the formula's own place. ICOL is then 1 and IROW 3, which makes
            // $[2, ICOL, 2, IROW] the same range as $[2, 1, 2, 3], with the sum 60.
            const TSymbol r = calc.run(1, 3, QString::fromUtf8(c.formula));
            QString value, type;
            TGridCalc::getret(&r, value, type);
            EXPECT_FALSE(calc.errorflag) << c.formula << " " << calc.errtext.toStdString();
            EXPECT_EQ(value.toStdString(), c.value) << c.formula << " run " << run;
            EXPECT_EQ(type.toStdString(), c.type) << c.formula << " run " << run;
        }
    }
}

// A compiled column formula reads each reference's text as the reader reads a number.
TEST(FormulaReferences, TextsWithPointsOrManyDigitsReadAsTheirNumbers)
{
    // Each pair is the quantity's text and the expected product with 3, written with at most 15
    // significant digits. So 1234567890123.4567 gives 3703703670370.37, and 9007199254740993,
    // which a double cannot hold exactly, gives 2.7021597764223E16.
    const char* rows[][2] = {
        {"2.675", "8.025"},
        {"0.1", "0.3"},
        {"1.", "3"},
        {".5", "1.5"},
        {"007.50", "22.5"},
        {"12345678901234567890", "3.70370367037037E19"},
        {"0.000000000000000000001", "3E-21"},
        {"1234567890123.4567", "3703703670370.37"},
        {"9007199254740993", "2.7021597764223E16"},
    };
    const int n = int(sizeof(rows) / sizeof(rows[0]));
    // One row more than the table, since row 0 holds the headings. Table entry r - 1 therefore
    // belongs to sheet row r.
    MemGrid g(4, n + 1);
    g.SetCell(1, 0, QStringLiteral("数量"));
    g.SetCell(2, 0, QStringLiteral("単価"));
    g.SetCell(3, 0, QStringLiteral("金額"));
    // The formula sits on the heading cell of column 3 and names the other columns by their
    // headings after "%", so those texts must match the ones set above.
    g.SetFormCell(3, 0, QStringLiteral("%数量*%単価"));
    for (int r = 1; r <= n; ++r) {
        g.SetCell(1, r, QString::fromUtf8(rows[r - 1][0]));
        g.SetCell(2, r, QStringLiteral("3"));
    }
    TGridCalc calc;
    SheetCalc::calc(&calc, &g);
    EXPECT_FALSE(calc.errorflag) << calc.errtext.toStdString();
    for (int r = 1; r <= n; ++r)
        EXPECT_EQ(g.Cell(3, r).toStdString(), rows[r - 1][1]) << rows[r - 1][0];
}

} // namespace
