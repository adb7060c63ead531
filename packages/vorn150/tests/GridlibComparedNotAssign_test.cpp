// An assignment whose value has a not where the operand after a comparison of two symbols
// stands ("z = c <> not 1", "z = c < = not c"): run, the operands before it are read and
// computed first, then it fails at the word; read skipping it fails there too.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds two tables of scripts and one step sweep to the shared two-run helpers, pinning the
// message and line of both runs. In this first table the assignment is reached, so the order of
// evaluation picks the message: "nope <> not 1" says nope is undefined and "c / 0 <= not 1" a zero
// division, both ahead of the syntax error. Expected values stay empty, as the closing "c" is
// never returned.
const std::vector<TwoRunCase> kRun = {
        {false, 64, 100000, "c = 1\r\nz = c <> not 1\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nz = c >= not 1\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nz = c < = not c\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nz = c < > not 1\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nz = nope <> not 1\r\nc", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 1\r\nz = c / 0 <= not 1\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(q As Variant)\r\nc = c + q\r\nreturn q\r\nend sub\r\nc = 2\r\nz = f(3) <> not 1\r\nc", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nif 1 then\r\nz = c <> not 1\r\nend\r\nc", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nz = c <> - not 1\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nz = c = = not 1\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
};

const std::vector<TwoRunCase> kSkipped = {
        {false, 64, 100000, "c = 1\r\nif 0 then\r\nz = c <> not 1\r\nend\r\nc", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\nz = nope >= not 1\r\nend\r\nc", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 1\r\nif c then z = 2 else z = c <> not 1\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nif c then z = c <> not 1 else c = 4\r\nc", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + i\r\nexit\r\nz = c <> not 1\r\nnext\r\nc", "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {false, 64, 100000, "sub s(n As Variant)\r\nif n then\r\nz = n <> not 1\r\nend\r\nreturn 3\r\nend sub\r\ns(0) & s(1)", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {true, 64, 100000, "sub s(n As Variant)\r\nif n then\r\nz = n <> not 1\r\nend\r\nreturn 3\r\nend sub\r\ns(0) & s(1)", "", "3行目 : 式の構文エラー", "", "1行目 : Sub：s は定義済です "},
};

} // namespace

TEST(ComparedNotAssign, RunTheOperandsBeforeTheWordFirst)
{
    runTwoRunCases(kRun);
}

TEST(ComparedNotAssign, ReadSkippingInBlocksLoopsAndSubs)
{
    runTwoRunCases(kSkipped);
}

TEST(ComparedNotAssign, StepLimits)
{
    runStepSweep({false, "c = 0\r\nfor i = 1 to 3\r\nc = c + i\r\nif i = 2 then\r\nz = c <> not 1\r\nend\r\nnext\r\nc",
                  "2 2 2 3 4 5", "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"});
}
