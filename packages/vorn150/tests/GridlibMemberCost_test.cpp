// What cell members and ranges make of a sheet's texts, where they are read more cheaply: sums
// over texts that are not plain numbers, members reaching a sheet through a Sub's value.
// Each script runs twice in one calculator.
#include "CalcTestGrid.h"
#include "TwoRunCases.h"

#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// a column of texts for rows 1 to 8 of column 2; column 0 holds "r1" … "r8", column 3 the row numbers
struct SumCase {
    const char* cells[8];
    const char* script;
    const char* value;
    const char* error;
    const char* secondValue;
    const char* secondError;
};

void runSumCases(const std::vector<SumCase>& cases)
{
    for (const SumCase& c : cases) {
        MemGrid g(4, 9);
        for (int r = 1; r < 9; ++r) {
            g.SetCell(0, r, QStringLiteral("r%1").arg(r));
            g.SetCell(2, r, QString::fromUtf8(c.cells[r - 1]));
            g.SetCell(3, r, QString::number(r));
        }
        g.SetCell(1, 0, QStringLiteral("kin"));
        TGridCalc calc;
        calc.grid = &g;
        expectTwoRuns(calc, c);
    }
}

#define SEPARATED {"1,000", " 12", "1.5E+20", "-", "１２", "-0", "7円", "80"}
#define MALFORMED {".5", "-.5", "1.", "3..", "1234567890123456", "0.0000000000000000000001", "abc12x", "-2.675"}
#define UNBOUNDED {"0.1", "0.2", "nan", "inf", "99999999999999999999", "12-3", "", "1e5"}
#define NEGZEROS {"-0", "-0", "-0", "-0", "-0", "-0", "-0", "-0"}

const char* const kEverySum =
    "a = SUM($[2, 1, 2, 8])\r\nb = COLSUM(2, 1, 8)\r\nc = SUM(2, 1, 2, 7)\r\nd = COLSTRINGS(2).SUM(1, 8)\r\n"
    "e = CSUM(3, 2, 1, 9, 0, 0)\r\nf = CSUM(3, 2, 1, 9, 2, 5)\r\ng = SELF.GRIDSUM(SELF, 2)\r\n"
    "FORMAT(a, '0.000000') & ' ' & b & ' ' & c & ' ' & d & ' ' & e & ' ' & f & ' ' & g & ' ' & (a = b)";

} // namespace

// Every sum reads a cell's text as the sheet's number reader does: up to the first character
// that ends a number, nothing where none begins, and the same in every member.
TEST(MemberCost, SumsReadOddTextsAsTheNumberReaderDoes)
{
    runSumCases({
        {SEPARATED, kEverySum, "101.5 101.5 21.5 21.5 101.5 13.5 36 1|string", "",
         "101.5 101.5 21.5 21.5 101.5 13.5 36 1|string", ""},
        {MALFORMED, kEverySum,
         "1234567890123470 1234567890123470 1234567890123470 1234567890123470 1234567890123470 1234567890123460 36 "
         "1|string",
         "",
         "1234567890123470 1234567890123470 1234567890123470 1234567890123470 1234567890123470 1234567890123460 36 "
         "1|string",
         ""},
        {UNBOUNDED, kEverySum,
         "100000000000000000000 100000000000000000000 100000000000000000000 100000000000000000000 "
         "100000000000000000000 100000000000000000000 36 1|string",
         "",
         "100000000000000000000 100000000000000000000 100000000000000000000 100000000000000000000 "
         "100000000000000000000 100000000000000000000 36 1|string",
         ""},
        {NEGZEROS, kEverySum, "0 0 0 0 0 0 36 1|string", "", "0 0 0 0 0 0 36 1|string", ""},
        // the low bits of a large sum, in the order the cells are added
        {MALFORMED,
         "a = SUM($[2, 1, 2, 8])\r\nb = COLSTRINGS(2).SUM(0, 8)\r\nc = CSUM(3, 2, 1, 9, 0, 0)\r\n"
         "(a - 1234567890123450) & ' ' & (b - 1234567890123450) & ' ' & (c - a)",
         "20.75 23.5 0|string", "", "20.75 23.5 0|string", ""},
        {NEGZEROS, "x = SUM($[2, 1, 2, 8])\r\ny = COLSTRINGS(2).SUM(1, 8)\r\nSTR(x) & ' ' & STR(y) & ' ' & (1 / (x + 1))",
         "0 0 1|string", "", "0 0 1|string", ""},
    });
}

TEST(MemberCost, RangesAndRowsOverOddTextsInLoopsAndChains)
{
    runSumCases({
        {SEPARATED,
         "s = 0\r\nfor i = 1 to 20\r\ns = s + SUM($[2, i mod 8 + 1, 2, i mod 8 + 1]) + ROWSUM(i mod 8 + 1, 2, "
         "3)\r\nnext\r\ns",
         "519|integer", "", "519|integer", ""},
        {SEPARATED, "ROWSUM(3, 0, 3) & ' ' & ROWSUM(1, 0, 3) & ' ' & SUM($[0, 1, 3, 3]) & ' ' & SELF.SUM($[2, 2, 2, 3])",
         "7.5 3 26.5 13.5|string", "", "7.5 3 26.5 13.5|string", ""},
        {MALFORMED,
         "g = SELF\r\ng.CODESUM(2, 1, 8, 'r2') & ' ' & g.CODESUM(2, 1, 8, 'r*') & ' ' & g.ROWSTRINGS(3).SUM(0, 4) & ' ' "
         "& g.COLSTRINGS(2).SUM(0)",
         "-0.5 1234567890123470 7 1234567890123470|string", "", "-0.5 1234567890123470 7 1234567890123470|string",
         ""},
        // corners beyond the sheet are cut to it
        {UNBOUNDED, "CSUM(2, 2, 0, 9, 0.05, 0.15) & ' ' & CSUM(3, 2, 0, 9, 1, 2) & ' ' & SUM($[2, 0, 2, 100]) & ' ' & SUM($[-5, -5, 90, 90])",
         "0.1 0.3 100000000000000000000 100000000000000000000|string", "",
         "0.1 0.3 100000000000000000000 100000000000000000000|string", ""},
    });
}
