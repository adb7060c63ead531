// Values going on over line ends with divisions before the last line end and member chains on
// the last line ("x = k / z +\r\nSELF.ROWCOUNT"): a division fails on the line the reader
// computes it on, before any chain is read; once they pass, the chains are read on the last
// line and fail there. Beside them, the neighbouring forms the reading leaves as they were.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// a division failing before the chains: assignments, a value on the line after "=", a value
// alone, a division after one that passes, a comment ending a line, in a Sub's body
const std::vector<TwoRunCase> kFailBeforeChains = {
        {false, 64, 100000, "x = 1 / 0 +\r\nSELF.ROWCOUNT", "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = k / z +\r\nSELF.ROWCOUNT\r\nx", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = 2 +\r\nk mod z -\r\nSELF.CELL(1, 2)\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = k \\ z *\r\n\r\nSELF.CELLS(1, 2).TEXT", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx =\r\nk / z &\r\nSELF.NAME\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nk / z +\r\nSELF.ROWCOUNT", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nw = 4\r\nx = k / w +\r\nk / z +\r\nSELF.ROWCOUNT", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = (k / z) + // c\r\nSELF.ROWCOUNT", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = k / z +\r\nSELF.NOPE", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nh = 5\r\nx = k / z +\r\nh.ROWCOUNT", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = k / z +\r\nSELF.CELL(1, nope)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nx = 6 / n +\r\nSELF.ROWCOUNT\r\nreturn x\r\nend sub\r\nf(2) & f(3) & f(0)", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nx = 6 / n +\r\nSELF.ROWCOUNT\r\nreturn x\r\nend sub\r\nf(2) & f(3) & f(0)", "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
};

// the divisions pass: the chains' values, a type the target refuses, the chains' own errors on
// their line
const std::vector<TwoRunCase> kChainsComputed = {
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = k / w +\r\nSELF.ROWCOUNT\r\nx", "9.75|double", "", "9.75|double", ""},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = k mod w &\r\nSELF.NAME\r\nx", "3|string", "", "3|string", ""},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = 1 +\r\nk / w *\r\nSELF.CELL(1, 2) + SELF.COLCOUNT\r\nx", "5|double", "", "5|double", ""},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nk / w +\r\nSELF.ROWCOUNT", "9.75|double", "", "9.75|double", ""},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = 'a'\r\nx = k / w +\r\nSELF.ROWCOUNT\r\nx", "", "6行目 : x string に doubleは 代入できません", "", "6行目 : x string に doubleは 代入できません"},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = k / w +\r\nSELF.NOPE\r\nx", "", "4行目 : エラー：SELF は未定義です", "", "4行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nh = 5\r\nx = k / w +\r\nh.ROWCOUNT", "", "5行目 : エラー：ROWCOUNT は h integer のメンバーではありません", "", "5行目 : エラー：ROWCOUNT は h integer のメンバーではありません"},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = k / w +\r\nSELF.CELL(1, nope)", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = k / w +\r\nSELF.CELL(1, 1 / 0)", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nx = k / w +\r\nSELF.ROWCOUNT / 0", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nx = 6 / n +\r\nSELF.ROWCOUNT\r\nreturn x\r\nend sub\r\nf(2) & f(3)", "1211|string", "", "1211|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nx = 6 / n +\r\nSELF.ROWCOUNT\r\nreturn x\r\nend sub\r\nf(2) & f(3)", "1211|string", "", "", "1行目 : Sub：f は定義済です "},
};

// in blocks, loops and Sub bodies, run and read skipping (a line end after the dot is read
// skipping as ever)
const std::vector<TwoRunCase> kInBlocks = {
        {false, 64, 100000, "k = 3\r\nz = 0\r\nif 1 then\r\nx = k / z +\r\nSELF.ROWCOUNT\r\nend", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nw = 4\r\nif 1 then\r\nx = k / w +\r\nSELF.NOPE\r\nend", "", "5行目 : エラー：SELF は未定義です", "", "5行目 : エラー：SELF は未定義です"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nif 0 then\r\nx = k / z +\r\nSELF.ROWCOUNT\r\nend\r\nk", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nif 0 then\r\nx = k / z +\r\nSELF.\r\nend\r\nk", "", "7行目 : if文のElse又はEndがありません", "", "7行目 : if文のElse又はEndがありません"},
        {false, 64, 100000, "k = 3\r\nfor i = 1 to 3\r\nx = k / i +\r\nSELF.ROWCOUNT\r\nnext\r\nx", "10|double", "", "10|double", ""},
        {false, 64, 100000, "k = 3\r\nfor i = 2 to 0 step -1\r\nx = k / i +\r\nSELF.ROWCOUNT\r\nnext\r\nx", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nfor i = 1 to 0\r\nx = k / 0 +\r\nnope.ROWCOUNT\r\nnext\r\ni", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "k = 3\r\nwhile k > 0\r\nk = k - 1\r\nx = 6 / k &\r\nSELF.NAME\r\nwend\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nx = 6 / n +\r\nSELF.ROWCOUNT\r\nreturn x\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2) & f(0)", "12n|string", "", "12n|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nx = 6 / n +\r\nSELF.ROWCOUNT\r\nreturn x\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2) & f(0)", "12n|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nx = 1\r\nif n > 5 then\r\nx = 6 / (n - 6) +\r\nSELF.ROWCOUNT\r\nend\r\nreturn x\r\nend sub\r\nf(2) & f(7) & f(6)", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nx = 1\r\nif n > 5 then\r\nx = 6 / (n - 6) +\r\nSELF.ROWCOUNT\r\nend\r\nreturn x\r\nend sub\r\nf(2) & f(7) & f(6)", "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
};

// names found nowhere, a chain before a line end, a line end after a chain's dot, an operator
// leading the last line
const std::vector<TwoRunCase> kNeighbours = {
        {false, 64, 100000, "z = 0\r\nx = nope / z +\r\nSELF.ROWCOUNT", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 3\r\nx = k / nope +\r\nSELF.ROWCOUNT", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = k / z +\r\nnope.ROWCOUNT", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = SELF.ROWCOUNT / z +\r\nSELF.COLCOUNT", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = k / z +\r\nSELF.\r\nROWCOUNT", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nz = 0\r\nx = k / z\r\n+ SELF.ROWCOUNT", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
};

} // namespace

TEST(ChainsAfterDivisions, DivisionFailsBeforeTheChains)
{
    runTwoRunCases(kFailBeforeChains);
}

TEST(ChainsAfterDivisions, ChainsReadOnTheLastLine)
{
    runTwoRunCases(kChainsComputed);
}

TEST(ChainsAfterDivisions, InBlocksLoopsAndSubs)
{
    runTwoRunCases(kInBlocks);
}

TEST(ChainsAfterDivisions, NeighbouringForms)
{
    runTwoRunCases(kNeighbours);
}

TEST(ChainsAfterDivisions, StepLimits)
{
    runStepSweep({false, "k = 3\r\nz = 0\r\nx = k / z +\r\nSELF.ROWCOUNT\r\nx", "2 3", "", "3行目 : ゼロ除算エラー", "",
                  "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 3\r\nw = 4\r\nx =\r\nk / w +\r\nSELF.ROWCOUNT\r\nx", "2 3 6", "9.75|double", "", "9.75|double", ""});
    const char* sub = "sub f(n As Variant)\r\nx = 6 / n +\r\nSELF.ROWCOUNT\r\nreturn x\r\nend sub\r\nf(2) & f(0)";
    runStepSweep({false, sub, "6 2 4 4 2", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 3\r\nfor i = 1 to 3\r\nx = k / i +\r\nSELF.ROWCOUNT\r\nnext\r\nx", "2 2 2 3 5 3 5 3 5 3 6",
                  "10|double", "", "10|double", ""});
    runStepSweep({false, "k = 3\r\nz = 0\r\nif 0 then\r\nx = k / z +\r\nSELF.ROWCOUNT\r\nend\r\nk", "2 3 4 7", "3|integer", "",
                  "3|integer", ""});
}
