// Values over line ends holding calls, computed on their last line: each call runs on the line
// it stands on, so its own errors (the arguments' count, an undefined name, an element of no
// array) name that line, a call among another's arguments that one's; the callee's errors name
// the callee's lines. Values, types, recursion, comments between, read skipping, step limits;
// else-parts returning a value passed over after a continue.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// the second of two calls on the middle line, a call among another's arguments, a name found
// nowhere after a call, an element of a number, a callee failing on its own lines
TEST(CallsOverLines, ErrorsNameTheLineOfTheCall)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn 1\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(1) +\r\ng(n, 2) +\r\n1\r\nend sub\r\nf(3)",
         "", "6行目 : 引数の数が間違っています g(n As Variant)", "", "6行目 : 引数の数が間違っています g(n As Variant)"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn 1\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(1) +\r\ng(n, 2) +\r\n1\r\nend sub\r\nf(3)",
         "", "6行目 : 引数の数が間違っています g(n As Variant)", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn h(g(1), n)\r\n& n\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：g は未定義です", "", "5行目 : エラー：g は未定義です"},
        {true, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn h(g(1), n)\r\n& n\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：g は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn h(g(1, 2), n)\r\n& n\r\nend sub\r\nf(1)",
         "", "8行目 : 引数の数が間違っています g(n As Variant)", "", "8行目 : 引数の数が間違っています g(n As Variant)"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) +\r\nnope\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn nope\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) +\r\nn\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = 5\r\nreturn x(1) +\r\n2\r\nend sub\r\nf(3)",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nif n > 2 then\r\nreturn n / 0\r\nend\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) +\r\ng(n + 1) +\r\ng(n + 2) +\r\nn\r\nend sub\r\nf(1)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    });
}

// values standing as statements and returned, built-ins and elements, recursion with its call
// nesting, a comment line between, a call's arguments over a line end (the reader's), a
// one-line if's return going on over the next line
TEST(CallsOverLines, ValuesAndRecursion)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = 'abc'\r\nreturn LEN(s) +\r\ns(1) &\r\nn\r\nend sub\r\nf(3)",
         "33|string", "", "33|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn -f(n - 1)\r\n- n\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：f は未定義です", "", "2行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn -f(n - 1)\r\n- n\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n & 'x'\r\nend sub\r\nsub f(n As Variant)\r\ns = 'a'\r\ng(n) &\r\ns\r\ns = s & g(n)\r\n& g(n + 1)\r\nreturn s\r\nend sub\r\nf(3) & '/' & f(4)",
         "a3x4x/a4x5x|string", "", "a3x4x/a4x5x|string", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n & 'x'\r\nend sub\r\nsub f(n As Variant)\r\ns = 'a'\r\ng(n) &\r\ns\r\ns = s & g(n)\r\n& g(n + 1)\r\nreturn s\r\nend sub\r\nf(3) & '/' & f(4)",
         "a3x4x/a4x5x|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n)\r\n// c\r\n+ 1\r\nend sub\r\nf(3)",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n +\r\n1) * 2\r\nend sub\r\nf(3)",
         "8|double", "", "8|double", ""},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn 'g' & n\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nreturn h(g(n), n) & g(n * 2)\r\n& '!'\r\nend sub\r\nf(3)",
         "g33g6!|string", "", "g33g6!|string", ""},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k then return f(k - 1)\r\n+ k else return 0\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：f は未定義です", "", "2行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(k As Variant)\r\nif k then return f(k - 1)\r\n+ k else return 0\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub f(k As Variant)\r\nif k then x = 1 else return g(k)\r\n* 3\r\nreturn x\r\nend sub\r\nf(0) & f(1)",
         "31|string", "", "31|string", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub f(k As Variant)\r\nif k then x = 1 else return g(k)\r\n* 3\r\nreturn x\r\nend sub\r\nf(0) & f(1)",
         "31|string", "", "", "1行目 : Sub：g は定義済です "},
    });
}

// run and read skipping after exit and continue, the callee's steps inside
TEST(CallsOverLines, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false, "sub g(n As Variant)\r\nreturn n & 'x'\r\nend sub\r\nsub f(n As Variant)\r\ns = 'a'\r\ng(n) &\r\ns\r\ns = s & g(n)\r\n& g(n + 1)\r\nreturn s\r\nend sub\r\nf(3) & '/' & f(4)",
         "4 12 5 6 2 2 8 2 2 2 2 10 10 5 6 2 2 8 2 2 2 2 10 10",
         "a3x4x/a4x5x|string", "", "a3x4x/a4x5x|string", ""},
        {false, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nreturn -g(i)\r\n- 10\r\nnext\r\nreturn g(i)\r\n* 2\r\nend sub\r\nf(1) & '/' & f(7)",
         "4 13 5 5 5 6 6 7 7 10 10 2 2 5 5 5 6 6 7 7 2 2",
         "4/-12|string", "", "4/-12|string", ""},
        {false, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nexit\r\n-g(n)\r\n- nope\r\nend\r\nreturn n\r\nend sub\r\nf(1) & '/' & f(0)",
         "4 12 5 6 7 10 10 5 6 7 10 10",
         "/0|string", "", "/0|string", ""},
        {false, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(k As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i <> k then continue else return h(i, k)\r\n& h(k, i)\r\nwend\r\nreturn 0 - i\r\nend sub\r\nf(2) & ' ' & f(5)",
         "4 13 5 6 7 8 8 8 8 7 8 8 8 8 2 2 2 2 5 6 7 8 8 8 8 7 8 8 8 8 7 8 8 8 8 7 8 8 8 8 11 11",
         "2222 -3|string", "", "2222 -3|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// a one-line if's else returning a value, passed over after a continue in its then-part: a do's
// and a for's pass read on skipping to its close, a while's ends with the if (a while inside a
// for, the for's own else after it)
TEST(CallsOverLines, EveryStepLimitAroundAnElseReturnAfterAContinue)
{
    const StepSweep sweeps[] = {
        {false, "sub f(k As Variant)\r\ns = ''\r\ni = 0\r\ndo while i < 4\r\ni = i + 1\r\nif i mod 2 then continue else return s & i\r\n& k\r\ns = s & 'e' & i\r\nloop\r\nreturn s & '/' & i\r\nend sub\r\nf(0) & ' ' & f(0)",
         "12 2 3 4 5 6 6 6 6 8 10 5 6 6 6 6 8 2 3 4 5 6 6 6 6 8 10 5 6 6 6 6 8",
         "20 20|string", "", "20 20|string", ""},
        {false, "sub g(m As Variant)\r\nreturn m * 3\r\nend sub\r\nsub f(k As Variant)\r\ns = ''\r\nfor i = 1 to 3\r\nif i <> k then continue else return g(i)\r\n+ 1\r\ns = s & i\r\nnext\r\nreturn s & '/' & i\r\nend sub\r\nf(2) & ' ' & f(5)",
         "4 13 5 6 6 6 7 7 7 7 9 10 7 7 7 7 2 2 9 5 6 6 6 7 7 7 7 9 10 7 7 7 7 9 10 7 7 7 7 9 10 7 7 7 7 9 11 11",
         "7 /4|string", "", "7 /4|string", ""},
        {false, "sub f(k As Variant)\r\ns = ''\r\nfor i = 1 to 2\r\nj = 0\r\nwhile j < 2\r\nj = j + 1\r\nif j = k then continue else return i & j\r\n* 2\r\ns = s & j\r\nwend\r\nif i = k then continue else return s\r\n& i\r\nnext\r\nreturn s & '/' & i\r\nend sub\r\nf(2) & ' ' & f(1)",
         "16 2 3 3 3 4 5 6 7 7 7 7 9 11 11 11 11 2 3 3 3 4 5 6 7 7 7 7 6 7 7 7 7 9 11 11 11 11",
         "12 14|string", "", "12 14|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// assignments whose value holding calls goes on over line ends: the target's type checked once
// the value is read (the reader names the line after it), a call's errors on its line, the
// value computed on its last line
TEST(CallsOverLines, AssignedValues)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n & 'x'\r\nend sub\r\nsub f(n As Variant)\r\ny = 0\r\ny = g(n) &\r\n'a'\r\nreturn y\r\nend sub\r\nf(1)",
         "", "8行目 : y integer に stringは 代入できません", "", "8行目 : y integer に stringは 代入できません"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) +\r\ng(n + 1) *\r\n2\r\nreturn t\r\nend sub\r\nf(1)",
         "10|double", "", "10|double", ""},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) +\r\ng(n, 1) +\r\n1\r\nreturn t\r\nend sub\r\nf(1)",
         "", "6行目 : 引数の数が間違っています g(n As Variant)", "", "6行目 : 引数の数が間違っています g(n As Variant)"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) +\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n / 0\r\nend sub\r\nsub f(n As Variant)\r\nt = 1 +\r\ng(n)\r\nreturn t\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    });
    runStepSweep({false, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nt = g(i) +\r\ng(i + 1) *\r\n2\r\nnext\r\nreturn t & '/' & i\r\nend sub\r\nf(3) & ' ' & f(2)",
                  "4 13 5 5 5 6 6 7 2 2 2 2 10 6 6 7 2 2 2 2 10 6 6 7 11 11 5 5 5 6 6 7 2 2 2 2 10 6 6 7 11 11",
                  "16/3 10/2|string", "", "16/3 10/2|string", ""});
}

// an if's condition holding calls over line ends, its "then" on the last line or one after a
// blank line: a call's errors on its own line, computed before the then is read
TEST(CallsOverLines, ConditionsOverLines)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nif g(n) > 1 and\r\ng(n, 1) < 9\r\nthen\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)",
         "", "6行目 : 引数の数が間違っています g(n As Variant)", "", "6行目 : 引数の数が間違っています g(n As Variant)"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ny = 0\r\nfor i = 1 to 3\r\nif h(g(i), n) > 20\r\nor g(i) = 4\r\n\r\nthen y = y + i\r\nnext\r\nreturn y\r\nend sub\r\nf(1) & '/' & f(5)",
         "6/6|string", "", "6/6|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif LEN('ab') < n and\r\nnope(n)\r\nthen\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(3)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
    });
    runStepSweep({false, "sub g(n As Variant)\r\nif n > 5 then\r\nreturn n / 0\r\nend\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\ni = 0\r\ndo while i < 4\r\ni = i + 1\r\nif g(i) <\r\n3 then continue\r\ns = s & i\r\nloop\r\nreturn s\r\nend sub\r\nf(1)",
                  "7 18 8 9 10 11 12 2 3 3 5 5 13 14 16 11 12 2 3 3 5 5 13 14 16 11 12 2 3 3 5 5 13 14 16 11 12 2 3 3 5 5 13 14 16 11 12 13 14 16 16",
                  "34|string", "", "34|string", ""});
}

// such ifs read skipping (after an exit in a Sub, after a continue in a loop): the step limit
// met at one names the if's own line, not its then's
TEST(CallsOverLines, ConditionsOverLinesReadSkipping)
{
    const char* inSub = "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nexit\r\nend\r\n"
                        "if g(n) >\r\n1 and g(n) < 9\r\nthen\r\ny = 2\r\nend\r\nif g(n)\r\n= 4 then\r\ny = 3\r\nend\r\n"
                        "return 'r'\r\nend sub\r\nf(2) & f(0)";
    const char* inSubLines = "4 19 5 6 8 11 13 15 17 17 5 6 8 2 2 2 2 11 13 2 2 15 17 17";
    runStepSweep({false, inSub, inSubLines, "r|string", "", "r|string", ""}, "g");
    runStepSweep({true, inSub, inSubLines, "r|string", "", "", "1行目 : Sub：g は定義済です "}, "g");
    runStepSweep({false,
                  "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\ns = 0\r\nfor i = 1 to 2\r\nif i then\r\ncontinue\r\nend\r\n"
                  "if g(i) >\r\n2 then\r\ns = s + i\r\nend\r\nif g(i)\r\n\r\nthen\r\ns = s + i\r\nend\r\nnext\r\ns",
                  "4 5 5 5 6 7 9 11 13 16 18 6 7 9 11 13 16 18 6 7 9 11 13 16 19", "0|integer", "", "0|integer", ""},
                 "g");
}

// read skipping in an untaken part and in an else-part, after a continue in a while's pass and a
// do's: values over line ends holding calls and ifs whose then stands on a later line each a step,
// the if's named on its own line, nothing called
TEST(CallsOverLines, EveryStepLimitReadSkippingInPartsAndPasses)
{
    const char* inParts = "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\ny = 0\r\nif n = 0 then\r\n"
                          "if g(n)\r\n\r\nthen y = 9\r\ng(n) &\r\n'a'\r\nelse\r\ny = g(n) +\r\ng(n + 1)\r\nend\r\nreturn y\r\nend sub\r\n"
                          "f(1) & '/' & f(0)";
    const char* inPartsLines = "4 18 5 6 7 9 10 13 2 2 2 2 16 16 5 6 7 2 2 9 10 2 2 13 16 16";
    runStepSweep({false, inParts, inPartsLines, "6/0|string", "", "6/0|string", ""}, "g");
    runStepSweep({true, inParts, inPartsLines, "6/0|string", "", "", "1行目 : Sub：g は定義済です "}, "g");
    const char* inWhile = "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\ns = ''\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\n"
                          "if i < 3 then continue\r\ns = s & g(i) &\r\n'w'\r\nif g(i) >\r\n2 then s = s & 'b'\r\nwend\r\ns";
    const char* inWhileLines = "4 5 6 7 8 8 9 7 8 8 9 7 8 8 9 2 2 11 2 2 12 13 7 8 8 9 11 12 14";
    runStepSweep({false, inWhile, inWhileLines, "4wb|string", "", "4wb|string", ""}, "g");
    runStepSweep({true, inWhile, inWhileLines, "4wb|string", "", "", "1行目 : Sub：g は定義済です "}, "g");
    runStepSweep({false,
                  "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\ns = ''\r\ni = 0\r\ndo while i < 3\r\ni = i + 1\r\n"
                  "if i < 3 then continue\r\ns = s & g(i) &\r\n'w'\r\nif g(i)\r\n\r\nthen s = s & 'b'\r\nloop\r\ns",
                  "4 5 6 7 8 8 9 11 13 15 7 8 8 9 11 13 15 7 8 8 9 2 2 11 2 2 13 15 7 8 8 9 11 13 15",
                  "4wb|string", "", "4wb|string", ""},
                 "g");
}

// an if's condition holding calls on the if's line alone, its "then" on a later line: the calls
// run on the if's line (their errors name it), the callee's errors its own lines; the then-part's
// steps on the then's line
TEST(CallsOverLines, ConditionsOnTheIfsLineThenLater)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nif g(n, 1)\r\n\r\nthen\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)",
         "", "5行目 : 引数の数が間違っています g(n As Variant)", "", "5行目 : 引数の数が間違っています g(n As Variant)"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nif g(n, 1)\r\n\r\nthen\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)",
         "", "5行目 : 引数の数が間違っています g(n As Variant)", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif nope(n)\r\n// c\r\nthen\r\nreturn 1\r\nend\r\nreturn 0\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n / 0\r\nend sub\r\nsub f(n As Variant)\r\nif g(n)\r\n\r\nthen return 1\r\nreturn 0\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nif h(n, LEN('ab')) = '12'\r\nthen\r\nreturn 'y'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(1)",
         "y|string", "", "y|string", ""},
    });
    const char* inFor = "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\ny = ''\r\nfor i = 1 to 3\r\n"
                        "if g(i) - 4\r\n\r\nthen y = y & i\r\nnext\r\nreturn y\r\nend sub\r\nf(1)";
    const char* inForLines = "4 13 5 6 6 6 7 2 2 9 10 7 2 2 9 10 7 2 2 9 10 7 9 11 11";
    runStepSweep({false, inFor, inForLines, "13|string", "", "13|string", ""}, "g");
    runStepSweep({true, inFor, inForLines, "13|string", "", "", "1行目 : Sub：g は定義済です "}, "g");
}

// a loop's body read skipping once its condition fails, the script's value what its last
// statement's skipped reading leaves: an assignment and a value over line ends holding calls,
// and one without
TEST(CallsOverLines, ValuesLeftByALoopsBodyReadSkipping)
{
    const char* g = "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\ni = 0\r\n";
    const std::string doAssign = std::string(g) + "do while i < 2\r\ni = i + 1\r\ny = g(i) +\r\n2.5\r\nloop";
    const std::string whileAssign = std::string(g) + "while i < 2\r\ni = i + 1\r\ny = g(i) &\r\n-3\r\nwend";
    const std::string doValue = std::string(g) + "do while i < 2\r\ni = i + 1\r\ng(i) -\r\n'e'\r\nloop";
    runTwoRunCases({
        {false, 64, 1000000, doAssign.c_str(), "2.5|double", "", "2.5|double", ""},
        {true, 64, 1000000, doAssign.c_str(), "2.5|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, whileAssign.c_str(), "0|double", "", "0|double", ""},
        {false, 64, 1000000, doValue.c_str(), "e|string", "", "e|string", ""},
        {false, 64, 1000000, "i = 0\r\ndo while i < 2\r\ni = i + 1\r\ny = 4 *\r\n-2\r\nloop", "-2|integer", "", "-2|integer", ""},
    });
}

// Sub body: a call whose arguments go on over line ends, after an operator or a comma, returned,
// standing alone or assigned: it runs once its ")" is read, on that line (the nesting fails
// there), while one found nowhere, a variable's element or a name found nowhere among its
// arguments fails on its own line; a division among them fails where it is read; its ")"
// on a line of its own, where the wrong count of arguments and the nesting fail
TEST(CallsOverLines, ArgumentsGoingOnOverLineEnds)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn f(n +\r\n1)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：f は未定義です", "", "2行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn f(n +\r\n1)\r\nend sub\r\nf(3)",
         "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn f(n -\r\n1) + n\r\nend sub\r\nf(3)",
         "", "3行目 : エラー：f は未定義です", "", "3行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn f(n -\r\n1) + n\r\nend sub\r\nf(3)",
         "6|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ng(n,\r\n\r\nn * 2)\r\n& 1\r\ny = g(n\r\n, 1) & g(2,\r\nn\r\n)\r\nreturn y\r\nend sub\r\nf(3)",
         "3123|string", "", "3123|string", ""},
        {true, 64, 1000000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ng(n,\r\n\r\nn * 2)\r\n& 1\r\ny = g(n\r\n, 1) & g(2,\r\nn\r\n)\r\nreturn y\r\nend sub\r\nf(3)",
         "3123|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn 1 / n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n -\r\n3) * 2\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn 1 / n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n -\r\n3) * 2\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n +\r\n1 / 0) * 2\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n +\r\n1 / 0) * 2\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nv = 1\r\nreturn v(n &\r\n2)\r\nend sub\r\nf(3)",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nv = 1\r\nreturn v(n &\r\n2)\r\nend sub\r\nf(3)",
         "", "3行目 : 配列ではありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn LEN(n &\r\n'ab') + g(n\r\n)\r\nend sub\r\nf(3)",
         "6|double", "", "6|double", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn LEN(n &\r\n'ab') + g(n\r\n)\r\nend sub\r\nf(3)",
         "6|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n +\r\nnope)\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n +\r\nnope)\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n,\r\n1\r\n)\r\n+ 1\r\nend sub\r\nf(3)",
         "", "7行目 : 引数の数が間違っています g(a As Variant)", "", "7行目 : 引数の数が間違っています g(a As Variant)"},
        {true, 64, 1000000, "sub g(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n,\r\n1\r\n)\r\n+ 1\r\nend sub\r\nf(3)",
         "", "7行目 : 引数の数が間違っています g(a As Variant)", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn f((n) +\r\n1\r\n\r\n)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：f は未定義です", "", "2行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn f((n) +\r\n1\r\n\r\n)\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(CallsOverLines, EveryStepLimitAroundArgumentsOverLineEnds)
{
    const StepSweep sweeps[] = {
        {false, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ng(i,\r\nn)\r\n& 1\r\nnext\r\nreturn g(n +\r\n1, 2) * 2\r\nend sub\r\nf(3)",
         "4 14 5 5 5 6 6 7 2 2 10 6 6 7 10 6 6 7 2 2 10 6 6 7 11 11 2 2",
         "0|double", "", "0|double", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

} // namespace
