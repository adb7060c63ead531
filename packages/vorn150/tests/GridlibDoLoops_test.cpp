// Do loops of every form at the script's own level and in Sub bodies, their passes computed
// numerically where the body allows: values, types, errors and their lines, the pass and step
// limits, a close request, exits, continues, returns and gotos, conditions of other types or on a
// later line, a body handed to the reader mid-pass, each run twice in one interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(DoLoops, TheScriptsOwnDoLoops)
{
    // the conditions at the top, after loop, both or neither; one ending the text; a string or
    // a text literal as the condition; a condition on the line after its word; a pass that
    // hands over at a continue, a return, a goto, an assignment over two lines, a call or a
    // division by zero; a pass limit and a step limit
    runTwoRunCases({
        {false, 64, 100000000,
         "i = 0\r\ns = 0\r\ndo\r\ni = i + 1\r\ns = s + i * 2\r\nloop until i > 60000\r\ns & ',' & i",
         "3600180002,60001|string", "", "3600180002,60001|string", ""},
        {false, 64, 100000000,
         "i = 0\r\ns = 0\r\nn = 5000\r\ndo while i < n\r\ni = i + 1\r\nif i mod 3 = 0 then s = s + i\r\nloop\r\ns & ',' & i",
         "4165833,5000|string", "", "4165833,5000|string", ""},
        {false, 64, 100000000,
         "i = 0\r\nt = 0\r\ndo until i >= 300\r\ni = i + 1\r\nif i mod 2 = 0 then\r\nt = t + i\r\nelse\r\nt = t - 1\r\nend\r\nloop while t < 100000\r\nt & ',' & i",
         "22500,300|string", "", "22500,300|string", ""},
        {false, 64, 100000000,
         "i = 0\r\ndo\r\ni = i + 0.5\r\nloop until i > 3",
         "1|double", "", "1|double", ""},
        {false, 64, 100000000,
         "i = 0\r\ns = 'x'\r\ndo\r\ni = i + 1\r\nloop until s = ''",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000,
         "i = 0\r\ndo\r\ni = i + 1\r\nloop while 1\r\ni",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 200,
         "i = 0\r\ndo\r\ni = i + 1\r\nloop until i > 1000\r\ni",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "i = 0\r\ns = 0\r\ndo while 'a'\r\ni = i + 1\r\ns = s & i\r\nif i > 5 then exit\r\nloop\r\ns & ',' & i",
         "0,0|string", "", "0,0|string", ""},
        {false, 64, 100000000,
         "i = 0\r\ndo while '1'\r\ni = i + 1\r\nloop\r\ni",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000000,
         "i = 0\r\ndo while\r\ni < 4\r\ni = i + 1\r\nloop until\r\ni > 2\r\ni",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000000,
         "i = 0\r\ns = 0\r\ndo\r\ni = i + 1\r\nif i mod 4 = 0 then continue\r\ns = s + i\r\nloop until i >= 20\r\ns & ',' & i",
         "150,20|string", "", "150,20|string", ""},
        {false, 64, 100000000,
         "i = 0\r\ndo\r\ni = i + 1\r\nif i = 7 then return i * 100\r\nloop until i > 10\r\ni",
         "700|double", "", "700|double", ""},
        {false, 64, 100000000,
         "i = 0\r\ndo\r\ni = i + 1\r\nif i = 7 then goto out\r\nloop until i > 10\r\nlabel out\r\ni & '!'",
         "", "4行目 : 未定義のラベル", "", "4行目 : 未定義のラベル"},
        {false, 64, 100000000,
         "i = 0\r\na = 0\r\ndo\r\ni = i + 1\r\na = a +\r\n1\r\na = a * 2\r\nloop until i >= 5\r\na & ',' & i",
         "62,5|string", "", "62,5|string", ""},
        {false, 64, 100000000,
         "i = 0\r\na = 0\r\ndo\r\ni = i + 1\r\na = a + LEN('ab' & i)\r\na = a - 1\r\nloop until i >= 12\r\na",
         "27|integer", "", "27|integer", ""},
        {false, 64, 100000000,
         "i = '0'\r\ndo\r\ni = i + 1\r\nloop until i > 4\r\ni",
         "011|string", "", "011|string", ""},
        {false, 64, 100000000,
         "i = 0\r\na = 1\r\ndo\r\ni = i + 1\r\na = a / (3 - i)\r\nloop until i >= 5\r\na",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000000,
         "i = 0\r\ndo while i > 0\r\ni = i + 1\r\nloop until i = 0\r\ni",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000000,
         "i = 10\r\nn = 0\r\ndo while i > 0\r\ni = i - 1\r\nn = n + 1\r\nloop until i < 3\r\nn & ',' & i",
         "8,2|string", "", "8,2|string", ""},
    });
}

TEST(DoLoops, DoLoopsInSubBodies)
{
    // the same in a compiled Sub body: global Subs, a depth limit, an inner do loop, a
    // parameter's type refusing a value mid-pass, a body leaving nothing held
    runTwoRunCases({
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ns = 0\r\ndo\r\ni = i + 1\r\ns = s + i * 2\r\nloop until i > n\r\nreturn s & ',' & i\r\nend sub\r\nf(60000) & ' ' & f(-1)",
         "3600180002,60001 2,1|string", "", "3600180002,60001 2,1|string", ""},
        {true, 64, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ns = 0\r\ndo while i < n\r\ni = i + 1\r\nif i mod 2 = 0 then\r\ns = s + i\r\nend\r\nloop\r\nreturn s & ',' & i\r\nend sub\r\nf(3000) & ' ' & f(0)",
         "2251500,3000 0,0|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\nloop while 1\r\nreturn i\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：ループ回数上限を超えました", "", "6行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 200,
         "sub f(n As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\nloop until i > n\r\nreturn i\r\nend sub\r\nf(1000)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ns = ''\r\ndo until i > n\r\ni = i + 1\r\nif i = 4 then exit\r\ns = s & i\r\nloop\r\nreturn s & ',' & i\r\nend sub\r\nf(9)",
         "123,4|string", "", "123,4|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\nif i = n then return i * 10\r\nloop until i > 9\r\nreturn -i\r\nend sub\r\nf(3) & ',' & f(20)",
         "30,-10|string", "", "30,-10|string", ""},
        {false, 64, 100000000,
         "sub f(n As Integer)\r\ni = 0\r\ndo\r\ni = i + 1\r\nn = n + i\r\nn = 'a'\r\nloop until i > 3\r\nreturn n\r\nend sub\r\nf(1)",
         "", "7行目 : n integer に stringは 代入できません", "", "7行目 : n integer に stringは 代入できません"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ns = 0\r\ndo\r\ni = i + 1\r\nif i mod 3 = 0 then continue\r\ns = s + i\r\nloop while i < n\r\nreturn s & ',' & i\r\nend sub\r\nf(10)",
         "37,10|string", "", "37,10|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nj = 0\r\ns = 0\r\ndo\r\nj = j + 1\r\nk = 0\r\ndo\r\nk = k + 1\r\ns = s + j * k\r\nloop until k >= n\r\nloop until j >= 3\r\nreturn s & '/' & j & '/' & k\r\nend sub\r\nf(4)",
         "60/3/4|string", "", "60/3/4|string", ""},
        {false, 5, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ndo while i < n\r\ni = i + 1\r\nloop\r\nreturn i\r\nend sub\r\nf(5)",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\nloop until i > n\r\nend sub\r\nf(3)",
         "|variant", "", "|variant", ""},
    });
}

TEST(DoLoops, ACloseRequestStopsNumericPasses)
{
    const TwoRunCase cases[] = {
        {false, 64, 100000000, "s = 0\r\ndo\r\ns = s + 1\r\nloop while 1\r\ns", "",
         "5行目 : エラー：スクリプトが中断されました", "", "5行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\ndo until s < 0\r\ns = s + 1\r\nif s mod 2 = 0 then s = s + 1\r\nloop\r\nreturn s\r\nend sub\r\nf(1)",
         "", "7行目 : エラー：スクリプトが中断されました", "", "7行目 : エラー：スクリプトが中断されました"},
    };
    for (const TwoRunCase& c : cases) {
        TGridCalc calc;
        calc.steplimit = c.steplimit;
        expectStoppedRuns(calc, c);
    }
}
