// "if … then return name" with the name's "(" first on a later line. The list is the name's
// only when it is a Sub's: a variable, a parameter or a name found nowhere is the value alone,
// read on the return's line. Inside another one-line if the Sub is called with the list as it is
// anywhere; read skipping, or as a return of its own, the same. Each script run twice, local and
// global Subs, every step limit, the call depth.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

TEST(ReturnedNameListBelow, ANameNoSubIsTheValueAlone)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nif n then return v\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "10|string", "", "10|string", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nif n then return v\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "10|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then return n\r\n(2) * 5\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "30|string", "", "30|string", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nif n then return n\r\n(2) * 5\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "30|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nt = 'abc'\r\nif n then return t\r\n\r\n(2)\r\nreturn 0\r\nend sub\r\ng(3)",
         "abc|string", "", "abc|string", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nt = 'abc'\r\nif n then return t\r\n\r\n(2)\r\nreturn 0\r\nend sub\r\ng(3)",
         "abc|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then return nope\r\n(2)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(n As Variant)\r\nif n then return nope\r\n(2)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nif n then return v\r\n(1 / 0)\r\nreturn 0\r\nend sub\r\ng(3)",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nif n then return v\r\n(1 / 0)\r\nreturn 0\r\nend sub\r\ng(3)",
         "1|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nfor i = 1 to 3\r\nif i = n then return v\r\n(i) * 10\r\nnext\r\nreturn 0\r\nend sub\r\ng(2)",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nfor i = 1 to 3\r\nif i = n then return v\r\n(i) * 10\r\nnext\r\nreturn 0\r\nend sub\r\ng(2)",
         "1|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "v = 2\r\nif v then return v\r\n(1) * 3",
         "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "v = 2\r\nif v then return v\r\n(1) * 3",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nv = 4\r\nif n then return v\r\n(n)\r\nreturn f(n)\r\nend sub\r\ng(3) & f(1)",
         "42|string", "", "42|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nv = 4\r\nif n then return v\r\n(n)\r\nreturn f(n)\r\nend sub\r\ng(3) & f(1)",
         "42|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// Here the Sub f takes the list, and the rest of the list's line belongs to the returned value:
// g(3) gives f(3) * 2 = 8 and g(0) gives 0, joined as 80. An if not taken does not keep f from
// being called. In "if n > 1 then if n then return f" over "(n / 0)", g(1) fails the outer test,
// yet the name is read after the if with its list, so the division by zero ends the script before
// g(3) starts. A variable in the same place is still the value alone, 4 as an integer.
TEST(ReturnedNameListBelow, InsideAnotherOneLineIf)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "80|string", "", "80|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "80|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n > 1 then if n then return f\r\n(n / 0)\r\nreturn 0\r\nend sub\r\ng(1) & g(3)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n > 1 then if n then return f\r\n(n / 0)\r\nreturn 0\r\nend sub\r\ng(1) & g(3)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n, 1)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "6行目 : 引数の数が間違っています f(n As Variant)", "", "6行目 : 引数の数が間違っています f(n As Variant)"},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n, 1)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "6行目 : 引数の数が間違っています f(n As Variant)", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nv = 4\r\nif 1 then if n then return v\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nv = 4\r\nif 1 then if n then return v\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "4|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then if 1 then return nope\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then if 1 then return nope\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "5行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then if n > 2 then return f\r\n\r\n(n) & 'a'\r\nreturn 'z'\r\nend sub\r\ng(3) & g(2) & g(0)",
         "4azz|string", "", "4azz|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then if n > 2 then return f\r\n\r\n(n) & 'a'\r\nreturn 'z'\r\nend sub\r\ng(3) & g(2) & g(0)",
         "4azz|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then\r\nif 1 then if n then return f\r\n(n)\r\nend\r\nreturn 0\r\nend sub\r\ng(3)",
         "4|double", "", "4|double", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then\r\nif 1 then if n then return f\r\n(n)\r\nend\r\nreturn 0\r\nend sub\r\ng(3)",
         "4|double", "", "", "1行目 : Sub：f は定義済です "},
    });
    // the call too deep fails on the list's line
    runTwoRunCases({
        {false, 2, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
        {false, 2, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n > 1 then if n then return f\r\n(n / 0)\r\nreturn 0\r\nend sub\r\ng(1) & g(3)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
    });
}

// These sweeps pin down the order in which a script is read, not just what it gives. Two scripts
// may end in the same value while one of them calls f on the way, and the line of each step shows
// the difference. A change in how a return or its list is read can therefore break a sweep here
// while the tables above still pass.
TEST(ReturnedNameListBelow, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, "sub g(n As Variant)\r\nv = 1\r\nif n then return v\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "7 2 3 3 3 2 3 3 3 4 5 5", "10|string", "", "10|string", ""},
        {false, "sub g(n As Variant)\r\nv = 1\r\nfor i = 1 to 3\r\nif i = n then return v\r\n(i) * 10\r\nnext\r\nreturn 0\r\nend sub\r\ng(2)",
         "9 2 3 3 3 4 4 4 5 6 4 4 4 5", "1|integer", "", "1|integer", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nv = 4\r\nif n then return v\r\n(n)\r\nreturn f(n)\r\nend sub\r\ng(3) & f(1)",
         "4 10 5 6 6 6 2 2", "42|string", "", "42|string", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif 1 then if n then return f\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(3) & g(0)",
         "4 9 5 5 5 5 2 2 5 5 5 5 2 2 7 7", "80|string", "", "80|string", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n > 1 then if n then return f\r\n(n / 0)\r\nreturn 0\r\nend sub\r\ng(1) & g(3)",
         "4 9 5 5 5 5", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nv = 4\r\nif 1 then if n then return v\r\n(n)\r\nreturn 0\r\nend sub\r\ng(3)",
         "4 10 5 6 6 6 6", "4|integer", "", "4|integer", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nif n then if n > 2 then return f\r\n\r\n(n) & 'a'\r\nreturn 'z'\r\nend sub\r\ng(3) & g(2) & g(0)",
         "4 10 5 5 5 5 2 2 5 5 5 5 2 2 8 8 5 5 5 5 2 2 8 8", "4azz|string", "", "4azz|string", ""},
    };
    // The flag is false in these sweeps, so the second run is expected to end just as the first
    // does. Where f is called from g, its body shows as "2 2" in the list, once for each call,
    // also when the if was not taken and the result is dropped.
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// Read skipping the reader never looks past the name's line: the return's word and the name are
// its steps, and the list's line is read as a statement of its own. Not taken, the name is read
// after the if as the list's next statement, a Sub's called with the list, anything else alone,
// the list's line then run on its own.
TEST(ReturnedNameListBelow, ReadSkippingAndNotTaken)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 1\r\nif 0 then\r\nif x then return f\r\n(1) * 2\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 1\r\nif 0 then\r\nif x then return f\r\n(1) * 2\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "f = 1\r\nx = 1\r\nif 0 then\r\nif x then return f\r\n(1 / 0)\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "f = 1\r\nx = 1\r\nif 0 then\r\nif x then return f\r\n(1 / 0)\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nif i then return f\r\n(i) * 2\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "4|double", "", "4|double", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nif i then return f\r\n(i) * 2\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "4|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then if 1 then return f\r\n(i) & nope\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(5) & g(2)",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then if 1 then return f\r\n(i) & nope\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(5) & g(2)",
         "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "v = 1\r\nn = 0\r\nif n then return v\r\n(1 / 0)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "v = 1\r\nn = 0\r\nif n then return v\r\n(1 / 0)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "v = 1\r\nn = 0\r\nif n then return v\r\n(n + 4) * 2",
         "8|double", "", "8|double", ""},
        {true, 64, 100000, "v = 1\r\nn = 0\r\nif n then return v\r\n(n + 4) * 2",
         "8|double", "", "8|double", ""},
        {false, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nif 1 then if n then return v\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(0) & g(2)",
         "01|string", "", "01|string", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nif 1 then if n then return v\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(0) & g(2)",
         "01|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then return nope\r\n\r\n(n) * 2\r\nreturn 'r'\r\nend sub\r\ng(0) & g(2)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(n As Variant)\r\nif n then return nope\r\n\r\n(n) * 2\r\nreturn 'r'\r\nend sub\r\ng(0) & g(2)",
         "", "2行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nreturn 3\r\nif n then return f\r\n(nope)\r\nend sub\r\ng(1)",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nreturn 3\r\nif n then return f\r\n(nope)\r\nend sub\r\ng(1)",
         "3|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\ndo\r\nif n then return f\r\n(n) - 1\r\nn = n + 1\r\nloop until n > 2\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "1|double", "", "1|double", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\ndo\r\nif n then return f\r\n(n) - 1\r\nn = n + 1\r\nloop until n > 2\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "1|double", "", "", "1行目 : Sub：f は定義済です "},
    });
    const StepSweep sweeps[] = {
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 1\r\nif 0 then\r\nif x then return f\r\n(1) * 2\r\nend\r\ny = 2\r\ny",
         "4 5 6 6 6 7 9 10", "2|integer", "", "2|integer", ""},
        {false, "f = 1\r\nx = 1\r\nif 0 then\r\nif x then return f\r\n(1 / 0)\r\nend\r\ny = 2\r\ny",
         "2 3 4 4 4 5 7 8", "2|integer", "", "2|integer", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nif i then return f\r\n(i) * 2\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "4 12 5 5 5 6 6 7 7 7 2 2", "4|double", "", "4|double", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then if 1 then return f\r\n(i) & nope\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(5) & g(2)",
         "4 11 5 5 5 6 6 6 6 2 2", "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, "v = 1\r\nn = 0\r\nif n then return v\r\n(1 / 0)\r\ny",
         "2 3 3 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, "v = 1\r\nn = 0\r\nif n then return v\r\n(n + 4) * 2",
         "2 3 3 3 4", "8|double", "", "8|double", ""},
        {false, "sub g(n As Variant)\r\nv = 1\r\nif 1 then if n then return v\r\n(n) * 2\r\nreturn 0\r\nend sub\r\ng(0) & g(2)",
         "7 2 3 3 3 3 4 5 5 2 3 3 3 3", "01|string", "", "01|string", ""},
        {false, "sub g(n As Variant)\r\nif n then return nope\r\n\r\n(n) * 2\r\nreturn 'r'\r\nend sub\r\ng(0) & g(2)",
         "7 2 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nreturn 3\r\nif n then return f\r\n(nope)\r\nend sub\r\ng(1)",
         "4 9 5 5", "3|integer", "", "3|integer", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\ndo\r\nif n then return f\r\n(n) - 1\r\nn = n + 1\r\nloop until n > 2\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "4 12 5 6 6 6 2 2 8 10 6 6 6 2 2 8", "1|double", "", "1|double", ""},
    };
    // The name g is passed with each sweep, including the scripts here that define no Sub g, such
    // as the one opening with "f = 1".
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// "return name" as a statement of its own, the list first on a later line: the same, run and
// read skipping
TEST(ReturnedNameListBelow, AReturnOfItsOwn)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nreturn v\r\n(n) * 2\r\nend sub\r\ng(3)",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nv = 1\r\nreturn v\r\n(n) * 2\r\nend sub\r\ng(3)",
         "1|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nreturn nope\r\n\r\n(n)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(n As Variant)\r\nreturn nope\r\n\r\n(n)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 1\r\nif 0 then\r\nreturn f\r\n(1) * 2\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 1\r\nif 0 then\r\nreturn f\r\n(1) * 2\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "x = 1\r\nv = 2\r\nif 0 then\r\nreturn v\r\n(1 / 0)\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "x = 1\r\nv = 2\r\nif 0 then\r\nreturn v\r\n(1 / 0)\r\nend\r\ny = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nreturn f\r\n(i) & nope\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nreturn f\r\n(i) & nope\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "", "8行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nexit sub\r\nreturn f\r\n\r\n(n) + (2)\r\nend sub\r\ng(1) & 'x'",
         "x|string", "", "x|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nexit sub\r\nreturn f\r\n\r\n(n) + (2)\r\nend sub\r\ng(1) & 'x'",
         "x|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    const StepSweep sweeps[] = {
        {false, "sub g(n As Variant)\r\nv = 1\r\nreturn v\r\n(n) * 2\r\nend sub\r\ng(3)",
         "6 2 3 3", "1|integer", "", "1|integer", ""},
        {false, "sub g(n As Variant)\r\nreturn nope\r\n\r\n(n)\r\nend sub\r\ng(3)",
         "6 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 1\r\nif 0 then\r\nreturn f\r\n(1) * 2\r\nend\r\ny = 2\r\ny",
         "4 5 6 6 7 9 10", "2|integer", "", "2|integer", ""},
        {false, "x = 1\r\nv = 2\r\nif 0 then\r\nreturn v\r\n(1 / 0)\r\nend\r\ny = 2\r\ny",
         "2 3 4 4 5 7 8", "2|integer", "", "2|integer", ""},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nreturn f\r\n(i) & nope\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "4 12 5 5 5 6 6 7 7 2 2", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {false, "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub g(n As Variant)\r\nexit sub\r\nreturn f\r\n\r\n(n) + (2)\r\nend sub\r\ng(1) & 'x'",
         "4 10 5 6 6 8", "x|string", "", "x|string", ""},
    };
    // The sweep over "(i) & nope" must keep its closing "2 2": they show f run to its end before
    // the name on the list's line fails.
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

} // namespace
