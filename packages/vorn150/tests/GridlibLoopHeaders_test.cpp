// Loop headers and passes the compiled body runs itself: comment lines in passes, a while's
// or do's condition on a later line, signs in for parts, empty bodies, and statements the
// numeric passes hand to the compiled pass; values, types, errors and their lines, the step
// and pass limits and a close request, each run twice in one interpreter.
#include "CalcTestGrid.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LoopHeaders, CommentLinesInPasses)
{
    // first, last and in a row in a pass; nested loops; read skipped after an exit; followed by
    // an operand it reads on into; a label made before the loop found after it; errors
    runTwoRunCases({
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 5\r\n// first in the pass\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "15,6|string", "", "15,6|string", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 5\r\ns = s + i\r\n// last in the pass\r\nnext\r\ns & ',' & i",
         "15,6|string", "", "15,6|string", ""},
        {false, 64, 100000000, "k = 0\r\nt = ''\r\nwhile k < 4\r\n// a comment\r\nk = k + 1\r\n//\r\n// two in a row\r\nt = t & k\r\nwend\r\nt & ',' & k",
         "1234,4|string", "", "1234,4|string", ""},
        {false, 64, 100000000, "k = 0\r\ndo\r\nk = k + 2\r\n// it's a comment\r\nloop until k > 7\r\nk",
         "8|integer", "", "8|integer", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 3\r\nfor j = -1 to i\r\n// inner\r\ns = s + j\r\nnext\r\n// outer\r\nnext\r\ns & ',' & i & ',' & j",
         "7,4,4|string", "", "7,4,4|string", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 4\r\n// the value held stays\r\nif i = 3 then exit\r\ns = s + i\r\n// after the exit\r\nnext\r\ns & ',' & i",
         "3,3|string", "", "3,3|string", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 3\r\n// an operand follows\r\n-1\r\ns = s + i\r\nnext\r\ns",
         "6|integer", "", "6|integer", ""},
        {false, 64, 100000000, "c = 0\r\nlabel top\r\nfor i = 1 to 2\r\nc = c + 1\r\n// a label made before the loop is still found\r\nnext\r\nc = c + 1\r\nif c < 7 then goto top\r\nc",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\n// q is not made\r\nnext\r\ns & q",
         "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 3\r\n// the pass ends with an error\r\ns = s + i / (i - 2)\r\nnext\r\ns\r\n",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000000, "for i = 1 to 3\r\nq = i * 2\r\n// the value a loop last in the text leaves\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000000, "k = 0\r\nwhile k < 3\r\n// first\r\nk = k + 1\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 100000000, "for i = 1 to 4\r\nq = i * 5\r\n// the error names the comment's line\r\nq = 'a'\r\n// read before the error\r\nnext",
         "", "5行目 : q double に stringは 代入できません", "", "5行目 : q double に stringは 代入できません"},
        {false, 64, 100000000, "for i = 1 to 4\r\nq = i * 5\r\nif i = 2 then exit\r\n// read skipped\r\nq = 7\r\n// read skipped\r\nnext\r\n",
         "7|integer", "", "7|integer", ""},
    });
}

TEST(LoopHeaders, ConditionsOnALaterLineAndSignsInForParts)
{
    // "while" alone on its line, "do" with its while or until on a later line, a condition after
    // the word on the next line, at the top and after "loop"; exits, continues, errors in such a
    // condition; for parts led by a sign or "not"
    runTwoRunCases({
        {false, 64, 100000000, "k = 0\r\nwhile\r\n\r\nk < 3\r\nk = k + 1\r\nwend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000000, "k = 0\r\ndo\r\nwhile k < 3\r\nk = k + 1\r\nloop\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000000, "k = 0\r\ndo while\r\nk < 3\r\nk = k + 1\r\nloop\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000000, "k = 0\r\ndo\r\n\r\nuntil k >= 4\r\nk = k + 1\r\nloop until\r\nk = 2\r\nk",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000000, "k = 0\r\ndo\r\nk = k + 1\r\nloop\r\n\r\nwhile k < 5\r\nk",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000000, "k = 0\r\nt = ''\r\nwhile\r\nk < 6\r\nk = k + 1\r\nif k = 2 then continue\r\nif k = 5 then exit\r\nt = t & k\r\nwend\r\nt & ',' & k",
         "134,5|string", "", "134,5|string", ""},
        {false, 64, 100000000, "k = 0\r\ndo\r\nwhile k < 5\r\nk = k + 1\r\nif k > 2 then exit\r\nloop\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000000, "k = 0\r\ndo\r\nk = k + 1\r\nloop until\r\nk > 3 + q\r\nk",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 100000000, "k = 0\r\nwhile\r\nk < 3 / (k - 1)\r\nk = k + 1\r\nwend\r\nk",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = -2 to 2\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "0,3|string", "", "0,3|string", ""},
        {false, 64, 100000000, "s = 0\r\nn = 3\r\nfor i = 1 to -n step -1\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "-5,-4|string", "", "-5,-4|string", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = not 0 to 3\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "6,4|string", "", "6,4|string", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = 5 to 1 step - 2\r\ns = s + i\r\nnext\r\ns & ',' & i\r\n",
         "9,-1|string", "", "9,-1|string", ""},
        {false, 64, 100000000, "s = 0\r\nfor i = +1 to +3 step +1\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "6,4|string", "", "6,4|string", ""},
        {false, 64, 100000000, "n = 2\r\ns = 0\r\nfor i = 3 to +n step - 1\r\ns = s & i\r\nnext\r\ns & ',' & i",
         "", "5行目 : s integer に stringは 代入できません", "", "5行目 : s integer に stringは 代入できません"},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to +q\r\ns = s + i\r\nnext\r\ns\r\n",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
    });
}

// The arguments cover loops that run no pass as well as loops that run several. w(-1) and d(0)
// return 0 because the condition comes first, but d(-2) returns 1 because a condition after loop
// is read only once the body has run. In the do loop with continue, k = 2 and 4 still go on to the
// condition below, and the loop ends at 6 when 6 < 6 is false. In the nested loops the inner
// passes add 1, then 1 + 2, then 1 + 2 + 3, giving 10.
TEST(LoopHeaders, InSubBodies)
{
    // the same forms in Sub bodies, loops nested, and numeric passes handing an if with a call
    // (or an error in it) to the compiled pass
    runTwoRunCases({
        {false, 64, 100000000, "sub f(n As Variant)\r\ns = 0\r\nfor i = -n to n\r\n// a comment\r\ns = s + i * i\r\nnext\r\nreturn s & ',' & i\r\nend sub\r\nf(3) & ' ' & f(0)",
         "28,4 0,1|string", "", "28,4 0,1|string", ""},
        {false, 64, 100000000, "sub w(n As Variant)\r\nk = 0\r\nwhile\r\nk < n\r\nk = k + 1\r\n// counted\r\nwend\r\nreturn k\r\nend sub\r\nw(4) & ',' & w(-1)",
         "4,0|string", "", "4,0|string", ""},
        {false, 64, 100000000, "sub d(n As Variant)\r\nk = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nloop\r\nreturn k\r\nend sub\r\nd(5) & ',' & d(0)",
         "5,0|string", "", "5,0|string", ""},
        {false, 64, 100000000, "sub d(n As Variant)\r\nk = 0\r\ndo until\r\nk >= n\r\nk = k + 3\r\nloop\r\nreturn k\r\nend sub\r\nd(7)",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000000, "sub d(n As Variant)\r\nk = 0\r\ndo\r\nk = k + 1\r\nloop\r\nuntil k >= n\r\nreturn k\r\nend sub\r\nd(6) & ',' & d(-2)",
         "6,1|string", "", "6,1|string", ""},
        {false, 64, 100000000, "sub d(n As Variant)\r\nk = 0\r\ndo\r\nk = k + 1\r\nif k mod 2 = 0 then continue\r\nloop while\r\nk < n\r\nreturn k\r\nend sub\r\nd(6)",
         "6|integer", "", "6|integer", ""},
        {false, 64, 100000000, "sub f(n As Variant)\r\nt = ''\r\nfor i = 1 to n\r\nif i mod 3 = 0 then t = t & STR(i)\r\nnext\r\nreturn t & ',' & i\r\nend sub\r\nf(10)",
         "369,11|string", "", "369,11|string", ""},
        {false, 64, 100000000, "sub f(n As Variant)\r\nt = 0\r\nfor i = 1 to n\r\nt = t + 1\r\nif i = 3 then t = t & LEN(q)\r\nnext\r\nreturn t\r\nend sub\r\nf(5)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 100000000, "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\nk = 0\r\nwhile\r\nk < i\r\nk = k + 1\r\n// inner pass\r\ns = s + k\r\nwend\r\nnext\r\nreturn s & ',' & k\r\nend sub\r\nf(0)",
         "10,3|string", "", "10,3|string", ""},
        {false, 64, 100000000, "sub f(n As Variant)\r\nk = 0\r\nwhile\r\nk < q\r\nk = k + 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 100000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nnext\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nwend\r\ndo\r\nk = k + 1\r\nloop until k > 5\r\nreturn i & ',' & k\r\nend sub\r\nf(1)\r\n",
         "4,6|string", "", "4,6|string", ""},
    });
}

TEST(LoopHeaders, PassesTheReaderGoesOnWith)
{
    // a while whose body has a statement only the reader follows runs its condition and passes
    // compiled up to it: continues, exits, a goto out of a pass, an error in one
    runTwoRunCases({
        {false, 64, 100000000, "k = 0\r\nx = 0\r\nwhile k < 30\r\nk = k + 1\r\nif k mod 2 = 0 then continue\r\nif k > 9 then exit\r\nx = x + k +\r\n1\r\nwend\r\nk & ',' & x",
         "11,30|string", "", "11,30|string", ""},
        {false, 64, 100000000, "c = 0\r\nk = 0\r\nx = 0\r\nlabel top\r\nc = c + 1\r\nwhile k < 3\r\nk = k + 1\r\nif c < 3 then goto top\r\nx = x +\r\n1\r\nwend\r\nk & x & c",
         "313|string", "", "313|string", ""},
        {false, 64, 100000000, "k = 0\r\nwhile\r\nk < 4\r\nk = k + 1\r\nif k = 3 then x = 1 / (k - 3)\r\nx = k +\r\n1\r\nwend\r\nx\r\n",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
    });
}

TEST(LoopHeaders, StepAndPassLimits)
{
    // empty bodies, comment lines and later conditions count a step each as the reader counts
    // them; passes that make no progress end at the pass limit
    runTwoRunCases({
        {false, 64, 200, "for i = 1 to 5 step 0\r\n// no progress\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "k = 0\r\nwhile\r\n1\r\n// on and on\r\nwend",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "do\r\nloop",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "k = 0\r\ndo\r\nk = k + 1\r\nloop\r\nwhile 1",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "s = 0\r\nfor i = 1 to 300\r\n// a step each\r\ns = s + i\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "k = 0\r\nwhile\r\nk < 300\r\nk = k + 1\r\nwend\r\nk",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "k = 0\r\ndo\r\nk = k + 1\r\n// a step\r\nloop until\r\nk > 300\r\nk",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "for i = 1 to 300\r\nnext\r\ni\r\n",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000, "for i = 1 to 5 step 0\r\n// no progress\r\nnext",
         "", "3行目 : エラー：ループ回数上限を超えました", "", "3行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000, "k = 0\r\nwhile\r\n1\r\n// on and on\r\nwend",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000, "do\r\nloop",
         "", "2行目 : エラー：ループ回数上限を超えました", "", "2行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000, "k = 0\r\ndo\r\nk = k + 1\r\nloop\r\nwhile 1",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 300\r\n// a step each\r\ns = s + i\r\nnext\r\ns",
         "45150|integer", "", "45150|integer", ""},
        {false, 64, 100000000, "k = 0\r\nwhile\r\nk < 300\r\nk = k + 1\r\nwend\r\nk",
         "300|integer", "", "300|integer", ""},
        {false, 64, 100000000, "k = 0\r\ndo\r\nk = k + 1\r\n// a step\r\nloop until\r\nk > 300\r\nk",
         "301|integer", "", "301|integer", ""},
        {false, 64, 100000000, "for i = 1 to 300\r\nnext\r\ni\r\n",
         "301|integer", "", "301|integer", ""},
    });
}

TEST(LoopHeaders, LoopsHearACloseRequest)
{
    // The 100000 passes also exceed the pass limit, which a loop of 80000 already meets, so the
    // message shows which of the two stopped the run.
    const std::vector<TwoRunCase> cases = {
        {false, 64, 100000000, "s = 0\r\nfor i = 1 to 100000\r\n// a comment\r\ns = s + i\r\nnext\r\ns",
         "", "5行目 : エラー：スクリプトが中断されました", "", "5行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000, "k = 0\r\nwhile\r\nk < 100000\r\nk = k + 1\r\nwend\r\nk",
         "", "5行目 : エラー：スクリプトが中断されました", "", "5行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000, "k = 0\r\ndo\r\nwhile k < 100000\r\nk = k + 1\r\n// a comment\r\nloop\r\nk",
         "", "7行目 : エラー：スクリプトが中断されました", "", "7行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000, "k = 0\r\ndo\r\nk = k + 1\r\nloop until\r\nk > 100000\r\nk",
         "", "6行目 : エラー：スクリプトが中断されました", "", "6行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000, "sub f(n As Variant)\r\nt = ''\r\nfor i = 1 to n\r\nif i mod 7 = 0 then t = t & LEN('ab')\r\nnext\r\nreturn LEN(t)\r\nend sub\r\nf(100000)",
         "", "5行目 : エラー：スクリプトが中断されました", "", "5行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000, "for i = 1 to 100000\r\nnext\r\n",
         "", "2行目 : エラー：スクリプトが中断されました", "", "2行目 : エラー：スクリプトが中断されました"},
    };
    // Every row gets its own grid and interpreter, so a Sub or a stop from one row can't reach the
    // next.
    for (const TwoRunCase& c : cases) {
        // Declared before the calculator, so it is destroyed after it and the pointer set below
        // stays valid throughout.
        MemGrid g(1, 1);
        fillCaptioned(g);
        TGridCalc calc;
        // A plain pointer to a local: the calculator must not be used beyond this pass of the
        // loop.
        calc.grid = &g;
        // The row's settings are copied by hand, because the helper is given a calculator that is
        // already set up.
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        // At 100000000 the step limit lies far beyond these loops, so it can't end a run before
        // the close request does.
        calc.steplimit = c.steplimit;
        // Both runs use this one calculator, so the second also shows that the interpreter still
        // runs and stops after an interrupted run.
        expectStoppedRuns(calc, c);
    }
}
