// An assignment whose value ends where a range is read as the symbol after its last operand:
// reading the range, corners and all, clears that operand, and the operations above it are
// computed over the empty value it leaves before the assignment takes the result.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

// Each row gives the global flag, two numbers of which the second is the step limit, the script,
// then value and error for the first run and for the second. A value is written with its type
// after a bar. These scripts define no Sub and no label, so nothing left from a first run can make
// the second fail, and each script expects the same outcome with the flag on and off.
TEST(ValuesClearedByARange, TheOperationsTakeTheEmptyOperand)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nc = c + 1\r\n$[2,\r\n1]\r\nc", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 1\r\nc = c + 1\r\n$[2,\r\n1]\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 4\r\nc = 3 - c $[2, 1]\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 4\r\nc = 3 - c $[2, 1]\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 4\r\nc = c * 3\r\n\r\n$[2,\r\n\r\n1] & 'x'\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 4\r\nc = c * 3\r\n\r\n$[2,\r\n\r\n1] & 'x'\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 'a'\r\nc = c + 1\r\n$[2, 1]\r\nc", "a|string", "", "a|string", ""},
        {true, 64, 100000, "c = 'a'\r\nc = c + 1\r\n$[2, 1]\r\nc", "a|string", "", "a|string", ""},
        {false, 64, 100000, "c = 1\r\nc = c & 1\r\n$[2, 1]\r\nc", "", "3行目 : c integer に stringは 代入できません", "", "3行目 : c integer に stringは 代入できません"},
        {true, 64, 100000, "c = 1\r\nc = c & 1\r\n$[2, 1]\r\nc", "", "3行目 : c integer に stringは 代入できません", "", "3行目 : c integer に stringは 代入できません"},
        {false, 64, 100000, "s = 'ab'\r\ns = s & 1\r\n$[2, 1]\r\ns", "ab|string", "", "ab|string", ""},
        {true, 64, 100000, "s = 'ab'\r\ns = s & 1\r\n$[2, 1]\r\ns", "ab|string", "", "ab|string", ""},
        {false, 64, 100000, "c = 2\r\nc = c = 2\r\n$[2, 1]\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 2\r\nc = c = 2\r\n$[2, 1]\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 2\r\nc = c > 2\r\n$[2, 1]\r\nc", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 2\r\nc = c > 2\r\n$[2, 1]\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 2\r\nc = c and 1\r\n$[2, 1]\r\nc", "", "3行目 : c integer に errorは 代入できません", "", "3行目 : c integer に errorは 代入できません"},
        {true, 64, 100000, "c = 2\r\nc = c and 1\r\n$[2, 1]\r\nc", "", "3行目 : c integer に errorは 代入できません", "", "3行目 : c integer に errorは 代入できません"},
        {false, 64, 100000, "c = 0\r\nc = c or 1\r\n$[2, 1]\r\nc", "", "3行目 : c integer に errorは 代入できません", "", "3行目 : c integer に errorは 代入できません"},
        {true, 64, 100000, "c = 0\r\nc = c or 1\r\n$[2, 1]\r\nc", "", "3行目 : c integer に errorは 代入できません", "", "3行目 : c integer に errorは 代入できません"},
        {false, 64, 100000, "c = 3\r\nc = c ^ 2\r\n$[2, 1]\r\nc", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c ^ 2\r\n$[2, 1]\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 3\r\nc = (c + 1)\r\n$[2, 1]\r\nc", "", "3行目 : c integer に errorは 代入できません", "", "3行目 : c integer に errorは 代入できません"},
        {true, 64, 100000, "c = 3\r\nc = (c + 1)\r\n$[2, 1]\r\nc", "", "3行目 : c integer に errorは 代入できません", "", "3行目 : c integer に errorは 代入できません"},
        {false, 64, 100000, "c = 3\r\nc = 2 * c + 1\r\n$[2, 1]\r\nc", "6|integer", "", "6|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = 2 * c + 1\r\n$[2, 1]\r\nc", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "c = 3\r\nnw = c + 1\r\n$[2, 1]\r\nnw", "3|double", "", "3|double", ""},
        {true, 64, 100000, "c = 3\r\nnw = c + 1\r\n$[2, 1]\r\nnw", "3|double", "", "3|double", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 1 $[2, 1] + 4\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 1 $[2, 1] + 4\r\nc", "3|integer", "", "3|integer", ""},
    });
}

TEST(ValuesClearedByARange, FailuresBeforeInAndAfterTheRange)
{
    // a division before the range fails on the value's line, a corner on the corner's, the
    // range's count and the next statement on the range's last line
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nc = 1 / c + 1\r\n$[2, 1]\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nc = 1 / c + 1\r\n$[2, 1]\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 1\r\n$[2,\r\nzz]\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 1\r\n$[2,\r\nzz]\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 1\r\n$[2,\r\n1, 3]\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 3\r\nc = c + 1\r\n$[2,\r\n1, 3]\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nc = c + zz\r\n$[2, 1]\r\nc", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + zz\r\n$[2, 1]\r\nc", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 1\r\n$[2,\r\n1] & y\r\nc", "", "4行目 : エラー：y は未定義です", "", "4行目 : エラー：y は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 1\r\n$[2,\r\n1] & y\r\nc", "", "4行目 : エラー：y は未定義です", "", "4行目 : エラー：y は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 1\r\n$[c / 0,\r\n1]\r\nc", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 1\r\n$[c / 0,\r\n1]\r\nc", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}

// The rule holds for a Sub's parameters and local names as well: with m = 2, m * 2 becomes 2 *
// empty = 0, and m - 1 becomes 2 - empty = 2, which the return joins to 'z' as "2z". The corner
// $[m, also reads the parameter, so clearing the operand must leave m itself usable.
TEST(ValuesClearedByARange, InASubsBody)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nk = m * 2\r\n$[m,\r\n1]\r\nreturn k\r\nend sub\r\nf(2)", "0|double", "", "0|double", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nk = m * 2\r\n$[m,\r\n1]\r\nreturn k\r\nend sub\r\nf(2)", "0|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nk = m - 1\r\n$[m,\r\n1]\r\nreturn k & 'z'\r\nend sub\r\nf(2)", "2z|string", "", "2z|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nk = m - 1\r\n$[m,\r\n1]\r\nreturn k & 'z'\r\nend sub\r\nf(2)", "2z|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(ValuesClearedByARange, GotoLoopsOverTheAssignment)
{
    // the count the range clears never grows: the loop runs to the step limit
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1 + 0\r\n$[2,\r\n1]\r\nif c < 3 then goto L1\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1 + 0\r\n$[2,\r\n1]\r\nif c < 3 then goto L1\r\nc", "3|integer", "", "", "2行目 : label：L1 は定義済です "},
        {false, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\nx = c\r\n$[2,\r\n1]\r\nif c < 3 then goto L1\r\nc", "", "6行目 : x error に errorは 代入できません", "", "6行目 : x error に errorは 代入できません"},
        {true, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\nx = c\r\n$[2,\r\n1]\r\nif c < 3 then goto L1\r\nc", "", "6行目 : x error に errorは 代入できません", "", "2行目 : label：L1 は定義済です "},
        {false, 64, 100000, "c = 5\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1]\r\nif c > 3 then goto L1\r\nc", "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "c = 5\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1]\r\nif c > 3 then goto L1\r\nc", "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : label：L1 は定義済です "},
    });
}

// The limit is the number of statements that may run: the first script has four, passes with 4 and
// fails with 3 at its last line. A range after an assignment is read twice, once as the end of the
// value and once as a statement of its own, and only the second reading takes a step. With a limit
// of 2 the failure is therefore reported on the line where the range closes, 4 in the first script
// and 6 in the one with blank lines.
TEST(ValuesClearedByARange, StepLimitsAmongTheCorners)
{
    // The order of the two readings decides which error wins. A corner zz fails during the
    // assignment, the second step, so a limit of 2 changes nothing. The y after the range belongs
    // to the third step, so 2 reports the limit and 3 reports y. In the Sub script the definition
    // and the call take one step each, so the body's first line is the third and fails under 2. A
    // label takes a step too, which puts c = c - 1 third in the loop script.
    runTwoRunCases({
        {false, 64, 2, "c = 1\r\nc = c + 1\r\n$[2,\r\n1]\r\nc", "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 1\r\nc = c + 1\r\n$[2,\r\n1]\r\nc", "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "c = 1\r\nc = c + 1\r\n$[2,\r\n1]\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 2, "c = 4\r\nc = c * 3\r\n\r\n$[2,\r\n\r\n1] & 'x'\r\nc", "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 4\r\nc = c * 3\r\n\r\n$[2,\r\n\r\n1] & 'x'\r\nc", "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "c = 4\r\nc = c * 3\r\n\r\n$[2,\r\n\r\n1] & 'x'\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 2, "c = 3\r\nc = c + 1\r\n$[2,\r\nzz]\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 3, "c = 3\r\nc = c + 1\r\n$[2,\r\nzz]\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 4, "c = 3\r\nc = c + 1\r\n$[2,\r\nzz]\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 2, "c = 3\r\nc = c + 1\r\n$[2,\r\n1] & y\r\nc", "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 3\r\nc = c + 1\r\n$[2,\r\n1] & y\r\nc", "", "4行目 : エラー：y は未定義です", "", "4行目 : エラー：y は未定義です"},
        {false, 64, 4, "c = 3\r\nc = c + 1\r\n$[2,\r\n1] & y\r\nc", "", "4行目 : エラー：y は未定義です", "", "4行目 : エラー：y は未定義です"},
        {false, 64, 2, "sub f(m As Variant)\r\nk = m * 2\r\n$[m,\r\n1]\r\nreturn k\r\nend sub\r\nf(2)", "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(m As Variant)\r\nk = m * 2\r\n$[m,\r\n1]\r\nreturn k\r\nend sub\r\nf(2)", "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub f(m As Variant)\r\nk = m * 2\r\n$[m,\r\n1]\r\nreturn k\r\nend sub\r\nf(2)", "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "c = 5\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1]\r\nif c > 3 then goto L1\r\nc", "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 5\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1]\r\nif c > 3 then goto L1\r\nc", "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "c = 5\r\nlabel L1\r\nc = c - 1\r\n$[2,\r\n1]\r\nif c > 3 then goto L1\r\nc", "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

TEST(ValuesClearedByARange, ALedRangesValueGoingOnBelow)
{
    // the statement led by the range the value before it left read: its corners over lines,
    // the value going on over line ends after an operator
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc", "3|double", "", "3|double", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc", "3|double", "", "3|double", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\nc", "3|string", "", "3|string", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] &\r\nc", "3|string", "", "3|string", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n\r\n1] *\r\n\r\nc + 1", "1|double", "", "1|double", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n\r\n1] *\r\n\r\nc + 1", "1|double", "", "1|double", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1]\r\n+ c", "3|double", "", "3|double", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1]\r\n+ c", "3|double", "", "3|double", ""},
        {false, 64, 100000, "c = 'a'\r\nc = c & ''\r\n$[2,\r\n1] = \r\nc", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 'a'\r\nc = c & ''\r\n$[2,\r\n1] = \r\nc", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\nx = 0\r\nif 1 then\r\n$[2,\r\n1] +\r\nc\r\nend\r\nx & c", "03|string", "", "03|string", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\nx = 0\r\nif 1 then\r\n$[2,\r\n1] +\r\nc\r\nend\r\nx & c", "03|string", "", "03|string", ""},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1, 2] +\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1, 2] +\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[zz,\r\n1] +\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[zz,\r\n1] +\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[1, 1]", "3|double", "", "3|double", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc +\r\n$[1, 1]", "3|double", "", "3|double", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\n$[m,\r\n1] +\r\nm\r\nreturn m\r\nend sub\r\nf(2)", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\n$[m,\r\n1] +\r\nm\r\nreturn m\r\nend sub\r\nf(2)", "2|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] +\r\nc\r\nif c < 3 then goto L1\r\nc", "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "c = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] +\r\nc\r\nif c < 3 then goto L1\r\nc", "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : label：L1 は定義済です "},
        {false, 64, 100000, "c = 0\r\nlabel L1\r\nx = c + 1\r\nc = x\r\n$[2,\r\n1] -\r\nc\r\nif c < 3 then goto L1\r\nc", "", "6行目 : c integer に errorは 代入できません", "", "6行目 : c integer に errorは 代入できません"},
        {true, 64, 100000, "c = 0\r\nlabel L1\r\nx = c + 1\r\nc = x\r\n$[2,\r\n1] -\r\nc\r\nif c < 3 then goto L1\r\nc", "", "6行目 : c integer に errorは 代入できません", "", "2行目 : label：L1 は定義済です "},
        {false, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc\r\nc", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc\r\nc", "3|integer", "", "3|integer", ""},
    });
}

TEST(ValuesClearedByARange, ALedRangesValueAtStepLimits)
{
    runTwoRunCases({
        {false, 64, 2, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc", "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nc", "3|double", "", "3|double", ""},
        {false, 64, 2, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz", "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 3\r\nc = c + 0\r\n$[2,\r\n1] +\r\nzz", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 2, "sub f(m As Variant)\r\n$[m,\r\n1] +\r\nm\r\nreturn m\r\nend sub\r\nf(2)", "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(m As Variant)\r\n$[m,\r\n1] +\r\nm\r\nreturn m\r\nend sub\r\nf(2)", "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "c = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] +\r\nc\r\nif c < 3 then goto L1\r\nc", "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "c = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] +\r\nc\r\nif c < 3 then goto L1\r\nc", "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
    });
}
