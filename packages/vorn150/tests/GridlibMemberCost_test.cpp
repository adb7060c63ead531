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
    // Entry i goes to row i + 1. All eight must be given, because runSumCases reads every one and
    // an omitted entry would be a null pointer.
    const char* cells[8];
    const char* script;
    // Value and type in one string, split by "|", such as "519|integer"; empty when an error is
    // expected.
    const char* value;
    const char* error;
    // The scripts here leave the sheet as it is, so the second run is expected to repeat the
    // first.
    const char* secondValue;
    const char* secondError;
};

// Builds a new sheet and calculator for each row and leaves running and comparing to
// expectTwoRuns. The row is passed as it is, so the helper depends on the member names of SumCase.
void runSumCases(const std::vector<SumCase>& cases)
{
    for (const SumCase& c : cases) {
        // Columns 0 to 3 and rows 0 to 8. Row 0 is left for captions, which is why the loop starts
        // at 1.
        MemGrid g(4, 9);
        for (int r = 1; r < 9; ++r) {
            // These labels are what CODESUM selects rows by, and they count in sums too: the
            // reader passes over the letter, so r3 adds 3 to a ROWSUM that starts at column 0.
            g.SetCell(0, r, QStringLiteral("r%1").arg(r));
            g.SetCell(2, r, QString::fromUtf8(c.cells[r - 1]));
            // Serves as the key column of the CSUM calls that pass 3 first, and gives the 36 = 1 +
            // 2 + ... + 8 that ends the figures of each kEverySum row.
            g.SetCell(3, r, QString::number(r));
        }
        g.SetCell(1, 0, QStringLiteral("kin"));
        TGridCalc calc;
        calc.grid = &g;
        expectTwoRuns(calc, c);
    }
}

// Macros, because an array member needs a braced list and cannot be copied from a named array.
// These texts add up to 1 + 12 + 1.5 + 0 + 0 + 0 + 7 + 80 = 101.5: reading stops at the comma and
// at the E, and the full-width digits count as nothing.
#define SEPARATED {"1,000", " 12", "1.5E+20", "-", "１２", "-0", "7円", "80"}
#define MALFORMED {".5", "-.5", "1.", "3..", "1234567890123456", "0.0000000000000000000001", "abc12x", "-2.675"}
// The words nan and inf must add nothing; if either were taken as a floating-point value, the sum
// could not come out as 100000000000000000000.
#define UNBOUNDED {"0.1", "0.2", "nan", "inf", "99999999999999999999", "12-3", "", "1e5"}
// Eight negative zeros must add up to a result printed as 0, without a sign.
#define NEGZEROS {"-0", "-0", "-0", "-0", "-0", "-0", "-0", "-0"}

// Takes the same column through several members and joins the results, so that one that reads a
// text differently stands out. c and d stop before row 8, hence 21.5 = 101.5 - 80 for the first
// list. e has the bounds 0 and 0 and takes every row; f keeps rows whose column 3 lies in 2 to 5,
// both included: 12 + 1.5 + 0 + 0 = 13.5.
const char* const kEverySum =
    "a = SUM($[2, 1, 2, 8])\r\nb = COLSUM(2, 1, 8)\r\nc = SUM(2, 1, 2, 7)\r\nd = COLSTRINGS(2).SUM(1, 8)\r\n"
    "e = CSUM(3, 2, 1, 9, 0, 0)\r\nf = CSUM(3, 2, 1, 9, 2, 5)\r\ng = SELF.GRIDSUM(SELF, 2)\r\n"
    "FORMAT(a, '0.000000') & ' ' & b & ' ' & c & ' ' & d & ' ' & e & ' ' & f & ' ' & g & ' ' & (a = b)";

} // namespace

// Every sum reads a cell's text as the sheet's number reader does: up to the first character
// that ends a number, nothing where none begins, and the same in every member.
TEST(MemberCost, SumsReadOddTextsAsTheNumberReaderDoes)
{
    // In the low-bits row, b ends before row 8 and so lacks its -2.675. The results 23.5 and 20.75
    // are 2.75 apart because doubles of this size lie 0.25 from each other; adding the cells in
    // another order could change these digits.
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

// The same texts through single-cell ranges in a loop, rows, label patterns and corners outside
// the sheet, where a value kept from one cell or range must not be used for another.
TEST(MemberCost, RangesAndRowsOverOddTextsInLoopsAndChains)
{
    // In the loop, each pass adds the cell twice and its row number once. Twenty passes go through
    // the eight rows twice, 2 * (2 * 101.5 + 36) = 478, and then rows 2 to 5, 2 * 13.5 + 14 = 41,
    // which makes 519.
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

// A chain headed by a Sub's call, assigned to: the members read on whatever the Sub returns, a
// last member the script's own table lacks declared from the value (or refused on a value that
// is no sheet), errors raised where the reader raises them, Subs assigning such targets
// themselves. Over the captioned sheet, whose cells keep their records.
TEST(MemberCost, TargetsHeadedBySubCalls)
{
    // An unknown last member becomes a variable of the script: after h(1).NOPE = 5, NOPE + 1 is 6.
    // That works for a returned sheet; a string, a cell record or a string list gives the
    // not-a-member error. The sheet lasts over both runs, so ROWCOUNT = 7 repeats while COLCOUNT +
    // 1 goes from 5 to 6. In the row with 12 as its third field the loop runs out of steps.
    const std::vector<TwoRunCase> cases = {
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NAME = 'abc'\r\nh(2).CELLS(2, 3).TEXT = 'q'\r\nh(2).CELLS(2, 4).TEXT = h(1).CELLS(2, 3).TEXT & 'r'\r\nx = h(1).NAME & SELF.CELL(2, 3) & SELF.CELL(2, 4)\r\nx",
         "abcqqr|string", "", "abcqqr|string", ""},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(3).SELECTION = $[1, 1, 2, 2]\r\nx = 1",
         "", "5行目 : 代入できない左辺値", "", "5行目 : 代入できない左辺値"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NOPE = 5\r\nNOPE + 1",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NOPE = 'a'\r\nh(1).NOPE = 'b'\r\nNOPE",
         "b|string", "", "b|string", ""},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).nope = h(1).CELL(2, 2) + 1\r\nNOPE",
         "21|double", "", "21|double", ""},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NOPE(2) = 5",
         "", "4行目 : エラー：h は未定義です", "", "4行目 : エラー：h は未定義です"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NOPE.X = 5",
         "", "4行目 : エラー：h は未定義です", "", "4行目 : エラー：h は未定義です"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).ROWCOUNT.X = 5",
         "", "4行目 : エラー：X は ROWCOUNT integer のメンバーではありません", "", "4行目 : エラー：X は ROWCOUNT integer のメンバーではありません"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn 'abc'\r\nend sub\r\nh(1).NAME = 5",
         "", "4行目 : エラー：NAME は  string のメンバーではありません", "", "4行目 : エラー：NAME は  string のメンバーではありません"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF.CELLS(2, k)\r\nend sub\r\nh(2).TEXT = 'zz'\r\nh(3).COLOR = 4\r\nSELF.CELL(2, 2) & ' ' & SELF.CELLS(2, 3).COLOR",
         "zz 4|string", "", "zz 4|string", ""},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF.CELLS(2, k)\r\nend sub\r\nh(3).NOPE = 1",
         "", "4行目 : エラー：NOPE は  cellinfo のメンバーではありません", "", "4行目 : エラー：NOPE は  cellinfo のメンバーではありません"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF.COLSTRINGS(k)\r\nend sub\r\nh(2).NOPE = 2",
         "", "4行目 : エラー：NOPE は  strings のメンバーではありません", "", "4行目 : エラー：NOPE は  strings のメンバーではありません"},
        {false, 64, 100000, "sub h(k As Variant)\r\nx = k * 2\r\nreturn SELF\r\nend sub\r\nh(1).ROWCOUNT = 7\r\nh(1).COLCOUNT = h(1).COLCOUNT + 1\r\nSELF.ROWCOUNT & ' ' & SELF.COLCOUNT",
         "7 5|string", "", "7 6|string", ""},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nfor i = 1 to 5\r\nh(i).CELLS(2, i).TEXT = i * 3\r\nnext\r\nSELF.CELL(2, 5) & SELF.CELL(2, 1)",
         "", "6行目 : TEXT string に doubleは 代入できません", "", "6行目 : TEXT string に doubleは 代入できません"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).CELL(2, 5) = 3",
         "", "4行目 : CELL string に integerは 代入できません", "", "4行目 : CELL string に integerは 代入できません"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nsub f()\r\nh(1).NAME = 'in'\r\nh(1).ZZ = 4\r\nreturn ZZ\r\nend sub\r\nf() & SELF.NAME",
         "", "9行目 : ')'がありません", "", "9行目 : ')'がありません"},
        {true, 64, 100000, "sub h(k As Variant)\r\nif k > 0 then\r\nh(k - 1).NAME = 'r' & k\r\nend\r\nreturn SELF\r\nend sub\r\nh(3).NAME = 'top' & SELF.NAME\r\nSELF.NAME",
         "", "3行目 : '.' は数値ではありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1, 2).NAME = 'x'",
         "", "4行目 : 引数の数が間違っています h(k As Variant)", "", "4行目 : 引数の数が間違っています h(k As Variant)"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NAME = 1 +",
         "", "4行目 : NAME string に doubleは 代入できません", "", "4行目 : NAME string に doubleは 代入できません"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nh(1).NAME = 1 / 0",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub h(k As Variant)\r\nreturn 1 / k\r\nend sub\r\nh(0).NAME = 'a'",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 12, "sub h(k As Variant)\r\nreturn SELF\r\nend sub\r\nfor i = 1 to 9\r\nh(i).NOPE = i\r\nnext\r\nNOPE",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 3, 100000, "sub h(k As Variant)\r\nif k > 0 then\r\nh(k - 1).NAME = 'd' & k\r\nend\r\nreturn SELF\r\nend sub\r\nh(5).NAME = 'x'",
         "", "3行目 : エラー：h は未定義です", "", "3行目 : エラー：h は未定義です"},
    };
    // InfoGrid is named because rows write through one cell record and read through another:
    // h(3).COLOR = 4 must be found by a later SELF.CELLS(2, 3).COLOR.
    runTwoRunCases<InfoGrid>(cases);
}
