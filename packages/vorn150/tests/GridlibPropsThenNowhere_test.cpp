// An assignment (or a statement led by the property) whose value reads a grid's property and a
// name found nowhere: what is read first fails first, on the value's line, and nothing is
// assigned or declared.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

const char* const kNope2 = "2行目 : エラー：nope は未定義です";

TEST(PropsThenNowhere, FirstFailureInReadingOrder)
{
    runTwoRunCases({
        {false, 64, 100000, "a = 1\r\nr = ROWCOUNT + nope\r\nr", "", kNope2, "", kNope2},
        {true, 64, 100000, "a = 1\r\nr = ROWCOUNT + nope\r\nr", "", kNope2, "", kNope2},
        {false, 64, 100000, "a = 1\r\nr = a + ROWCOUNT & zz",
         "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        // the division is computed before the name is read; a name in the divisor fails first
        {false, 64, 100000, "a = 1\r\nr = ROWCOUNT / 0 + nope", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "a = 0\r\nr = COLCOUNT / nope", "", kNope2, "", kNope2},
        {false, 64, 100000, "a = 1\r\na = (ICOL - Q) * ROWCOUNT",
         "", "2行目 : エラー：ICOL は未定義です", "", "2行目 : エラー：ICOL は未定義です"},
        {false, 64, 100000, "for i = 1 to 2\r\nr = ROWCOUNT - i & zz\r\nnext",
         "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 2, "for i = 1 to 2\r\nr = ROWCOUNT - i & zz\r\nnext",
         "", "1行目 : エラー：実行ステップ数の上限を超えました", "", "1行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "sub h(m As Variant)\r\nr = m * COLCOUNT - nope\r\nreturn 1\r\nend sub\r\nh(1)", "", kNope2, "", kNope2},
        {true, 64, 100000, "sub h(m As Variant)\r\nr = m * COLCOUNT - nope\r\nreturn 1\r\nend sub\r\nh(1)",
         "", kNope2, "", "1行目 : Sub：h は定義済です "},
    });
}

// a Sub called by its bare name before it, or the value over lines
TEST(PropsThenNowhere, BesideCallsAndOverLines)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f0()\r\nreturn 4\r\nend sub\r\nr = ROWCOUNT + f0 + nope",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "a = 1\r\nr = ROWCOUNT + f0 + nope",
         "", "2行目 : エラー：f0 は未定義です", "", "2行目 : エラー：f0 は未定義です"},
        {false, 64, 100000, "a = 1\r\nr = ROWCOUNT +\r\nnope",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "a = 1\r\nr = nope\r\n+ ROWCOUNT", "", kNope2, "", kNope2},
    });
}

TEST(PropsThenNowhere, StatementLedByTheProperty)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nCOLCOUNT + zz", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "x = 1\r\nROWCOUNT & x & nope\r\nx", "", kNope2, "", kNope2},
        {false, 64, 100000, "x = 1\r\nROWCOUNT / 0 & nope", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\nROWCOUNT - COLCOUNT * Q", "", "2行目 : エラー：Q は未定義です", "", "2行目 : エラー：Q は未定義です"},
        {false, 64, 100000, "sub h(m As Variant)\r\nROWCOUNT + m < zz\r\nend sub\r\nh(2)",
         "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub h(m As Variant)\r\nROWCOUNT + m < zz\r\nend sub\r\nh(2)",
         "", "2行目 : エラー：zz は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 2, "sub h(m As Variant)\r\nROWCOUNT + m < zz\r\nend sub\r\nh(2)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "x = 1\r\nROWCOUNT +\r\nnope", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
    });
}

} // namespace
