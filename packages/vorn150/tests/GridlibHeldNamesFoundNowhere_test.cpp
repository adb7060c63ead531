// A comment (or a quote left open) read as an empty operand, the value held going on with
// operators on later lines: a name found nowhere among them fails on its own line, after
// whatever is read before it, and a division or property read first keeps its own order.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

const char* const kQ3 = "3行目 : エラー：q は未定義です";
const char* const kQ4 = "4行目 : エラー：q は未定義です";
const char* const kQ5 = "5行目 : エラー：q は未定義です";
const char* const kSteps = "2行目 : エラー：実行ステップ数の上限を超えました";

TEST(HeldNamesFoundNowhere, FailsOnTheNamesLine)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 2\r\n// c\r\n* x\r\n\r\n+ q\r\n- 1", "", kQ5, "", kQ5},
        {false, 64, 100000, "x = 'a'\r\n' c\r\n& x\r\n& zz",
         "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "x = 1\r\n// c\r\n* (2 +\r\nq)", "", kQ4, "", kQ4},
        // the division after the name is never computed
        {false, 64, 100000, "x = 1\r\n// c\r\n+ q / 0", "", kQ3, "", kQ3},
        {false, 64, 100000, "x = 1\r\n// c\r\n+ x\r\n// d\r\n+ q", "", kQ5, "", kQ5},
        {false, 64, 100000, "x = 1\r\nif x then\r\nx\r\n// c\r\n^ 2\r\n+ Q\r\nend",
         "", "6行目 : エラー：Q は未定義です", "", "6行目 : エラー：Q は未定義です"},
        // assigned later in the text: still found nowhere as the value is read, in both runs
        {false, 64, 100000, "x = 1\r\n// c\r\n+ q\r\nq = 2", "", kQ3, "", kQ3},
        {false, 64, 100000, "sub g(n As Variant)\r\nn\r\n// c\r\n- n\r\n< q\r\nend sub\r\ng(1)", "", kQ5, "", kQ5},
        {true, 64, 100000, "sub g(n As Variant)\r\nn\r\n// c\r\n- n\r\n< q\r\nend sub\r\ng(1)",
         "", kQ5, "", "1行目 : Sub：g は定義済です "},
        // the step limit is met at the comment's statement, before anything of its value
        {false, 64, 1, "x = 2\r\n// c\r\n* x\r\n\r\n+ q\r\n- 1", "", kSteps, "", kSteps},
    });
}

// what the reader computes or reads before the name keeps its failure or its line
TEST(HeldNamesFoundNowhere, WhatIsReadBeforeTheName)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 4\r\n// c\r\n/ 0\r\n+ q", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 4\r\n// c\r\nmod 0 + q", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 4\r\n// c\r\n/ x\r\n+ q", "", kQ4, "", kQ4},
        {false, 64, 100000, "x = 1\r\n// c\r\n+ ROWCOUNT\r\n+ q", "", kQ4, "", kQ4},
        {false, 64, 100000, "x = 1\r\n// c\r\n- 'b' = x\r\n= q", "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\ni\r\n// c\r\n+ i and zz\r\nnext",
         "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
    });
}

} // namespace
