// Values over line ends and stray words between statements: an assignment whose value fails at
// a name found nowhere before its last line end, a one-line if's part assigning a value over
// line ends, an if's condition going on over line ends to its then, and a then with no if of
// its own (an if alone on its line leaves its condition to be read as a statement) read as an
// empty operand.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// the first name found nowhere, in reading order, fails on its own line whatever follows it:
// after a line end or a blank line, inside a group, before another on the last line; a comment
// before it is an operand of its own; in Subs, blocks and loops, read skipping, at step limits
TEST(SpansAndStrayWords, AssignmentsFailingAtANameBeforeTheLastLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = q +\r\n1",
         "", "1行目 : エラー：q は未定義です", "", "1行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1 +\r\nq +\r\n2\r\ny = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "n = 2\r\nx = n & nope -\r\n1 +\r\nq",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = (1 +\r\nq) +\r\n2",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = Q +\r\nq",
         "", "1行目 : エラー：Q は未定義です", "", "1行目 : エラー：Q は未定義です"},
        {false, 64, 1000000, "x = 1 +\r\n// c\r\nq +\r\n1",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 'a'\r\nx = x &\r\n\r\nnope &\r\n1\r\nx",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 2\r\nfor i = 1 to 2\r\nif i = 2 then x = nope +\r\ni\r\nnext\r\nx",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nt = n +\r\nq *\r\n2\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nt = n +\r\nq *\r\n2\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nt = nope -\r\nn\r\nend\r\nreturn 'r' & n\r\nend sub\r\nf(0) & f(1)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nt = nope -\r\nn\r\nend\r\nreturn 'r' & n\r\nend sub\r\nf(0) & f(1)",
         "", "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "n = 0\r\nif n then\r\nx = nope +\r\n1\r\nend\r\n'skipped'",
         "skipped|string", "", "skipped|string", ""},
        {false, 64, 1, "sub f(n As Variant)\r\nt = n +\r\nq *\r\n2\r\nreturn t\r\nend sub\r\nf(1)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "sub f(n As Variant)\r\nt = n +\r\nq *\r\n2\r\nreturn t\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(n As Variant)\r\nt = n +\r\nq *\r\n2\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1, "x = 1 +\r\nq +\r\n2\r\ny = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 2, "x = 1 +\r\nq +\r\n2\r\ny = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
    });
}

// a one-line if's then- or else-part assigning a value over line ends: taken or passed over, the
// if ends on the value's last line (an else there is nobody's); a name found nowhere on either
// line; ifs nested on the line end on their own; in loops, Subs local and global, step limits
TEST(SpansAndStrayWords, AOneLineIfsPartAssigningOverLineEnds)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\nif x then z = 1 +\r\n2\r\nz",
         "3|double", "", "3|double", ""},
        {false, 64, 1000000, "x = 0\r\nz = 5\r\nif x then z = 1 +\r\n2\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 1000000, "x = 1\r\nif x then z = 1 +\r\nq\r\n",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1\r\nif x then z = q +\r\n1\r\n",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 0\r\nif x then z = q +\r\n1\r\n'skipped'",
         "skipped|string", "", "skipped|string", ""},
        {false, 64, 1000000, "x = 1\r\nif x then z = 1 +\r\n2 else z = 3\r\nz",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "x = 0\r\nif x then z = 1 +\r\n2 else z = 3\r\nz",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "x = 0\r\nif x then y = 1 else z = 'a' &\r\nx &\r\n'b'\r\nz",
         "a0b|string", "", "a0b|string", ""},
        {false, 64, 1000000, "x = 1\r\nif x then y = 1 else z = 'a' &\r\nx\r\nz = 4\r\nz",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "x = 1\r\nif x then if x then z = 1 +\r\n2\r\nz",
         "3|double", "", "3|double", ""},
        {false, 64, 1000000, "n = 0\r\nif n then\r\nif 1 then z = 1 +\r\n2\r\nend\r\n'skipped'",
         "skipped|string", "", "skipped|string", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 3\r\nif i > 1 then s = s &\r\ni\r\nnext\r\ns",
         "23|string", "", "23|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nt = 'a'\r\nif n then t = t &\r\nn *\r\n2\r\nreturn t\r\nend sub\r\nf(0) & f(3)",
         "aa6|string", "", "aa6|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nt = 'a'\r\nif n then t = t &\r\nn *\r\n2\r\nreturn t\r\nend sub\r\nf(0) & f(3)",
         "aa6|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 2, "sub f(n As Variant)\r\nt = 'a'\r\nif n then t = t &\r\nn *\r\n2\r\nreturn t\r\nend sub\r\nf(0) & f(3)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(n As Variant)\r\nt = 'a'\r\nif n then t = t &\r\nn *\r\n2\r\nreturn t\r\nend sub\r\nf(0) & f(3)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub f(n As Variant)\r\nt = 'a'\r\nif n then t = t &\r\nn *\r\n2\r\nreturn t\r\nend sub\r\nf(0) & f(3)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(n As Variant)\r\nt = 'a'\r\nif n then t = t &\r\nn *\r\n2\r\nreturn t\r\nend sub\r\nf(0) & f(3)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub f(n As Variant)\r\nt = 'a'\r\nif n then t = t &\r\nn *\r\n2\r\nreturn t\r\nend sub\r\nf(0) & f(3)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// an if whose then stands on a later line (the condition over line ends, or the then first on a
// line): the parts are on the then's line, an else after them there the if's own; the if's
// step, a name found nowhere and a failing operator name the lines the reader names
TEST(SpansAndStrayWords, AConditionGoingOnToALaterThen)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 2\r\ny = ''\r\nif x >\r\n1 then y = 'g' else y = 'l'\r\ny",
         "g|string", "", "g|string", ""},
        {false, 64, 1000000, "x = 2\r\ny = ''\r\nif x <\r\n\r\n1 then y = 'g' else y = 'l'\r\ny",
         "l|string", "", "l|string", ""},
        {false, 64, 1000000, "x = 1\r\ny = 0\r\nif x\r\nthen y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 0\r\ny = 0\r\nif x\r\n\r\nthen y = 2\r\ny",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "x = 1\r\ny = 0\r\nif x\r\n+ 1 then y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 2\r\ny = 0\r\nif x >\r\n1 then y = 'g' else y = 'l'\r\ny",
         "", "4行目 : y integer に stringは 代入できません", "", "4行目 : y integer に stringは 代入できません"},
        {false, 64, 1000000, "x = 2\r\ny = 0\r\nif x <\r\n1 then y = 'g' else y = 'l'\r\ny",
         "", "5行目 : y integer に stringは 代入できません", "", "5行目 : y integer に stringは 代入できません"},
        {false, 64, 1000000, "x = 2\r\ny = 0\r\nif x >\r\n1 then y = 'g'\r\nelse y = 'l'\r\ny",
         "", "5行目 : y integer に stringは 代入できません", "", "5行目 : y integer に stringは 代入できません"},
        {false, 64, 1000000, "x = 2\r\nif x >\r\n1 then\r\ny = 'b'\r\nelse\r\ny = 'c'\r\nend\r\ny",
         "b|string", "", "b|string", ""},
        {false, 64, 1000000, "x = 0\r\nif x >\r\n1 then\r\ny = 'b'\r\nelse\r\ny = 'c'\r\nend\r\ny",
         "c|string", "", "c|string", ""},
        {false, 64, 1000000, "x = 1\r\nif nope\r\nthen y = 2",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 1\r\nif x +\r\nnope then y = 2",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 1\r\nif x /\r\n0 then y = 2",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1\r\nif x\r\nthen y = 1 else y = nope\r\ny",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "n = 0\r\nif n then\r\nif n >\r\n1 then y = 2\r\nend\r\n'skipped'",
         "skipped|string", "", "skipped|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nreturn 'small'\r\nend sub\r\nf(1) & f(2)",
         "smallbig|string", "", "smallbig|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nreturn 'small'\r\nend sub\r\nf(1) & f(2)",
         "smallbig|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n\r\nthen return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(0) & f(2)",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 4\r\nif i mod 2 =\r\n0 then s = s & i\r\nnext\r\ns",
         "24|string", "", "24|string", ""},
        {false, 64, 2, "x = 1\r\ny = 0\r\nif x\r\nthen y = 2\r\ny",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "x = 1\r\ny = 0\r\nif x\r\nthen y = 2\r\ny",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 1\r\ny = 0\r\nif x\r\nthen y = 2\r\ny",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nreturn 'small'\r\nend sub\r\nf(1) & f(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nreturn 'small'\r\nend sub\r\nf(1) & f(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nreturn 'small'\r\nend sub\r\nf(1) & f(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// "then" leading a statement keeps the value held and lets an operator after it go on with
// it; an if alone on its line runs what its then is followed by, whatever its condition;
// inside one-line ifs, read skipping, in Subs local and global, at step limits
TEST(SpansAndStrayWords, AThenWithNoIfOfItsOwn)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\ny = 0\r\nthen y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 'a'\r\nx\r\nthen",
         "a|string", "", "a|string", ""},
        {false, 64, 1000000, "x = 'a'\r\nx\r\nthen // c\r\n",
         "a|string", "", "a|string", ""},
        {false, 64, 1000000, "x = 3\r\nif\r\nx > 5 then x = 4\r\nx",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "x = 3\r\nif\r\nx > 5 then\r\nx = 4\r\nx",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "x = 1\r\nif x then then y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 0\r\nif x then then y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 1\r\nif x then y = 1 else then y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 3\r\nthen + 1",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "x = 3\r\nthen\r\n* 2",
         "6|double", "", "6|double", ""},
        {false, 64, 1000000, "sub g(n As Variant)\r\nif\r\nn > 1 then return 'a' & n\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "a1a2|string", "", "a1a2|string", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nif\r\nn > 1 then return 'a' & n\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "a1a2|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nthen y = 1\r\nend\r\n'skipped'",
         "skipped|string", "", "skipped|string", ""},
        {false, 64, 1000000, "for i = 1 to 3\r\nif\r\ni then s = s & i\r\nnext\r\ns",
         "", "3行目 : エラー：s は未定義です", "", "3行目 : エラー：s は未定義です"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nif\r\nnope then return 'a'\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 2, "sub g(n As Variant)\r\nif\r\nn > 1 then return 'a' & n\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub g(n As Variant)\r\nif\r\nn > 1 then return 'a' & n\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub g(n As Variant)\r\nif\r\nn > 1 then return 'a' & n\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "sub g(n As Variant)\r\nif\r\nn > 1 then return 'a' & n\r\nreturn 7\r\nend sub\r\ng(1) & g(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// an if whose condition goes on to a later then, its one-line then-part returning a value: not
// taken, the return is passed over and its value read after the if on the then's line, where a
// name found nowhere or a division fails; the value left held; in loops, Subs local and global,
// at the steps of the if, the return and the value
TEST(SpansAndStrayWords, AReturnPassedOverOnALaterThensLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n1 then return nope\r\nreturn 'small'\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n1 then return nope\r\nreturn 'small'\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 3, "sub f(n As Variant)\r\nif n >\r\n1 then return nope\r\nreturn 'small'\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "sub f(n As Variant)\r\nif n >\r\n1 then return nope\r\nreturn 'small'\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n1 then return n / 0\r\nreturn 'small'\r\nend sub\r\nf(1) & f(2)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 5, "sub f(n As Variant)\r\nif n >\r\n1 then return n / 0\r\nreturn 'small'\r\nend sub\r\nf(1) & f(2)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\ny = 'y'\r\nif n >\r\n\r\n1 then return 'big' & n\r\ny\r\nend sub\r\nf(1) & f(2)",
         "big2|string", "", "big2|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ny = 'y'\r\nif n >\r\n\r\n1 then return 'big' & n\r\ny\r\nend sub\r\nf(1) & f(2)",
         "big2|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 4, "sub f(n As Variant)\r\ny = 'y'\r\nif n >\r\n\r\n1 then return 'big' & n\r\ny\r\nend sub\r\nf(1) & f(2)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "sub f(n As Variant)\r\ny = 'y'\r\nif n >\r\n\r\n1 then return 'big' & n\r\ny\r\nend sub\r\nf(1) & f(2)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(n As Variant)\r\ny = 'y'\r\nif n >\r\n\r\n1 then return 'big' & n\r\ny\r\nend sub\r\nf(1) & f(2)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "sub f(n As Variant)\r\ny = 'y'\r\nif n >\r\n\r\n1 then return 'big' & n\r\ny\r\nend sub\r\nf(1) & f(2)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nend sub\r\nf(1) & f(2)",
         "big|string", "", "big|string", ""},
        {false, 64, 5, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nend sub\r\nf(1) & f(2)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "sub f(n As Variant)\r\nif n >\r\n1 then return 'big'\r\nend sub\r\nf(1) & f(2)",
         "big|string", "", "big|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i =\r\nn then return 'at' & i\r\nnext\r\nreturn 'none'\r\nend sub\r\nf(2) & f(5)",
         "at2none|string", "", "at2none|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i =\r\nn then return 'at' & i\r\nnext\r\nreturn 'none'\r\nend sub\r\nf(2) & f(5)",
         "at2none|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 5, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i =\r\nn then return 'at' & i\r\nnext\r\nreturn 'none'\r\nend sub\r\nf(2) & f(5)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i =\r\nn then return 'at' & i\r\nnext\r\nreturn 'none'\r\nend sub\r\nf(2) & f(5)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// divisions in a condition going on to a later then: by a number that is not zero they fail at
// nothing (a text divided is a number); by one read as zero they fail on the line the reader
// computes them on, the if's own
TEST(SpansAndStrayWords, DivisionsInAConditionGoingOnToALaterThen)
{
    runTwoRunCases({
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 6\r\nif i \\ 2 >\r\n1 then s = s & i\r\nnext\r\ns",
         "456|string", "", "456|string", ""},
        {false, 64, 4, "s = ''\r\nfor i = 1 to 6\r\nif i \\ 2 >\r\n1 then s = s & i\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "s = ''\r\nfor i = 1 to 6\r\nif i \\ 2 >\r\n1 then s = s & i\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 6\r\nif i mod\r\n4 = 1 then s = s & i\r\nnext\r\ns",
         "15|string", "", "15|string", ""},
        {false, 64, 5, "s = ''\r\nfor i = 1 to 6\r\nif i mod\r\n4 = 1 then s = s & i\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n mod 0.4 >\r\n0 then return 'a'\r\nreturn 'b'\r\nend sub\r\nf(1)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n mod 0.4 >\r\n0 then return 'a'\r\nreturn 'b'\r\nend sub\r\nf(1)",
         "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 3, "sub f(n As Variant)\r\nif n mod 0.4 >\r\n0 then return 'a'\r\nreturn 'b'\r\nend sub\r\nf(1)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif 'a' / 2 =\r\n0 then return 'z'\r\nreturn n\r\nend sub\r\nf(3)",
         "z|string", "", "z|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif 'a' / 2 =\r\n0 then return 'z'\r\nreturn n\r\nend sub\r\nf(3)",
         "z|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 4, "sub f(n As Variant)\r\nif 'a' / 2 =\r\n0 then return 'z'\r\nreturn n\r\nend sub\r\nf(3)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "sub f(n As Variant)\r\nif 'a' / 2 =\r\n0 then return 'z'\r\nreturn n\r\nend sub\r\nf(3)",
         "z|string", "", "z|string", ""},
    });
}

// a division failing in a condition going on to a later then fails where the reader computes
// it: the last one (no group around it) as the then is read, on the then's line; one before
// another operator on the line of that operator
TEST(SpansAndStrayWords, ADivisionFailingInAConditionGoingOnToALaterThen)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\ny = 0\r\nif x > 1 / 0\r\nthen y = 2\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1\r\ny = 0\r\nif x / 0 >\r\n1 then y = 2\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1\r\ny = 0\r\nif x >\r\n1 / 0 + 2 then y = 2\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1\r\ny = 0\r\nif x / (0\r\n) then y = 2\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n\r\n1 \\ 0 then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\n\r\n1 \\ 0 then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 2, "sub f(n As Variant)\r\nif n >\r\n\r\n1 \\ 0 then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(n As Variant)\r\nif n >\r\n\r\n1 \\ 0 then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n and\r\nn mod 0.4 then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
}

// an if whose condition goes on to a later then, read skipping (in a part not taken, after an
// exit): its step names the if's line, its parts the then's; a group too deep fails on the line
// it stands on
TEST(SpansAndStrayWords, AConditionGoingOnToALaterThenReadSkipping)
{
    runStepSweep({false, "n = 0\r\nif n then\r\nif n >\r\n\r\n1 then y = 2 else y = 3\r\nend\r\n'skipped'", "2 3 5 5 7",
                  "skipped|string", "", "skipped|string", ""});
    runStepSweep({false,
                  "sub f(n As Variant)\r\nif n then\r\nif n >\r\n1 then\r\ny = 1\r\nelse\r\ny = 2\r\nend\r\nend\r\nreturn 'r' & n\r\nend sub\r\nf(0)",
                  "12 2 3 5 7 10 10", "r0|string", "", "r0|string", ""});
    runStepSweep({false,
                  "s = ''\r\ni = 0\r\ndo while i < 3\r\ni = i + 1\r\nif i = 2 then exit\r\nif i mod\r\n2 = 1 then\r\ns = s & i\r\nend\r\nloop\r\ns & i",
                  "2 3 4 5 5 6 8 11 4 5 5 6 8 11", "12|string", "", "12|string", ""});
    runTwoRunCases({
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nif n >\r\n1 then\r\ny = 1\r\nelse\r\ny = 2\r\nend\r\nend\r\nreturn 'r' & n\r\nend sub\r\nf(0)",
         "r0|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    runDepthForms({
        {"k = 0\r\nif k then\r\nif ", " >\r\n1 then y = 2\r\nend\r\n'skipped'", 397, "skipped|string",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"k = 0\r\nif k then\r\nif k >\r\n", " then y = 2\r\nend\r\n'skipped'", 397, "skipped|string",
         "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

// a name found nowhere in a condition going on to a later then: once the if's step is counted,
// the first of them in reading order fails on its own line (the if's, the then's or one between)
TEST(SpansAndStrayWords, ANameFoundNowhereInAConditionGoingOnToALaterThen)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\nif x +\r\nnope\r\nthen y = 2",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\nq then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n >\r\nq then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n + nope >\r\n\r\nq then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "n = 0\r\nif q >\r\nn\r\nthen y = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
    });
    runStepSweep({false, "sub f(n As Variant)\r\nif n then\r\nif n >\r\nq then return 1\r\nend\r\nreturn 2\r\nend sub\r\nf(0) & f(1)",
                  "8 2 3 4 4 6 6 2 3", "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"});
}

// a condition going on to a later then with a one-line "then return value", read skipping: the
// if, the return's word and its value read after the if, on the then's line; a misplaced else
// after it
TEST(SpansAndStrayWords, AReturnOnALaterThensLineReadSkipping)
{
    runStepSweep({false,
                  "sub f(n As Variant)\r\nif n then\r\nif n >\r\n1 then return 'a' & n\r\ny = 3\r\nend\r\nreturn 'r'\r\nend sub\r\nf(0) & f(2)",
                  "9 2 3 4 4 5 7 7 2 3 4 4 5", "ra2|string", "", "ra2|string", ""});
    runStepSweep({false,
                  "s = ''\r\ni = 0\r\ndo while i < 3\r\ni = i + 1\r\nif i = 2 then exit\r\nif i >\r\n\r\n0 then return i\r\ns = s & i\r\nloop\r\ns & i",
                  "2 3 4 5 5 6 8 8 9", "1|integer", "", "1|integer", ""});
    runStepSweep({false,
                  "sub f(n As Variant)\r\nif n then\r\nif n\r\nthen return n / 0 else y = 3\r\nend\r\nreturn 'r'\r\nend sub\r\nf(0)",
                  "8 2 3 4 4 4", "|variant", "", "|variant", ""});
}

// a condition going on to a later then, the value of a return in its else or in an if nested on
// the then's line read after the if where the return is passed over; a misplaced else after
// it; run, read skipping in a part not taken, at every step limit
TEST(SpansAndStrayWords, ValuesReturnedFromPartsOnALaterThensLine)
{
    runStepSweep({false, "sub f(n As Variant)\r\ny = 'y'\r\nif n >\r\n1 then y = 'big' else return 'e' & n\r\ny\r\nend sub\r\nf(1) & f(2)",
                  "7 2 3 4 4 4 2 3 4 4 4 5", "e1|string", "", "e1|string", ""});
    runStepSweep({false, "sub f(n As Variant)\r\nif n\r\nthen if n > 1 then return 'a' & n\r\nreturn 'r'\r\nend sub\r\nf(1) & f(2) & f(0)",
                  "6 2 3 3 3 4 4 2 3 3 3 2 3 3 3 4 4", "ra2r|string", "", "ra2r|string", ""});
    runStepSweep({false, "sub f(n As Variant)\r\nif n >\r\n0 then if n > 1 then return n else y = 3\r\nreturn 'r'\r\nend sub\r\nf(1)",
                  "6 2 3 3 3 3", "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"});
    runStepSweep({false, "sub f(n As Variant)\r\nif n then\r\nif n >\r\n0 then y = 1 else return nope\r\nend\r\nreturn 'r' & n\r\nend sub\r\nf(0)",
                  "8 2 3 4 4 4 6 6", "r0|string", "", "r0|string", ""});
    runStepSweep({false, "sub f(n As Variant)\r\nif n >\r\n0 then y = 1 else return nope\r\nreturn 'r' & n\r\nend sub\r\nf(0)",
                  "6 2 3 3 3", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"});
    runTwoRunCases({
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n\r\nthen if n > 1 then return 'a' & n\r\nreturn 'r'\r\nend sub\r\nf(1) & f(2) & f(0)",
         "ra2r|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// divisions by names and by zero among a condition's left operands, the condition going on to
// its then: each fails on the line the symbol after its divisor stands on, one before a line
// end on the next; before a name found nowhere; a then on a later line still; in passes,
// after exit, read skipping
TEST(SpansAndStrayWords, DivisionsAmongTheLeftOperandsOfAConditionOverLines)
{
    runTwoRunCases({
        // a division read before a name found nowhere fails first, once the symbol after its
        // divisor is read; by a number that is not zero the name fails
        {false, 64, 1000000, "x = 0\r\ny = 0\r\nif 1 mod\r\nx mod nope then y = 2\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 2\r\ny = 0\r\nif 1 mod\r\nx mod nope then y = 2\r\ny",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nx = 0\r\nif -n /\r\nx >= -nope then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "x = 0\r\ny = 0\r\nif x / 2 + 3 \\ x <\r\n1 then y = 2\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 2\r\ny = 0\r\nif x / 0\r\n> 1 then y = 2\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 2\r\ny = 0\r\nif x mod 3 >\r\n1 / x -\r\n4 \\ 0 then y = 2\r\ny",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 2\r\ny = 0\r\nif x / 0 >\r\n1\r\nthen y = 2\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 4\r\nif 12 / i mod\r\n3 = 0 then s = s & i\r\nnext\r\ns",
         "124|string", "", "124|string", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = 0 to 2\r\nif 6 \\ (2 - i) >\r\n2 then s = s & i\r\nnext\r\ns",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nif 1 / x >\r\n0 then y = 1\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nif i / (n - i) >\r\n0 then return i\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2) & f(9)",
         "11|string", "", "11|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nif i / (n - i) >\r\n0 then return i\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2) & f(9)",
         "11|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    const StepSweep sweeps[] = {
        {false, "s = ''\r\nfor i = 1 to 4\r\nif 12 / i mod\r\n3 = 0 then s = s & i\r\nnext\r\ns",
         "2 2 2 3 4 5 3 4 5 3 4 5 3 4 5 3 4 6", "124|string", "", "124|string", ""},
        {false, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nif i / (n - i) >\r\n0 then return i\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2) & f(9)",
         "9 2 2 2 3 3 4 5 5 2 2 2 3 3 4 5 5", "11|string", "", "11|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
