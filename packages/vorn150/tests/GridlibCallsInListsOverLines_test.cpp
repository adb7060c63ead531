// Calls among the arguments of a call (a Sub's, a built-in's, a text's character) whose list
// goes on over line ends: each runs on its own line as the reader reads it there, the outer
// one on its ")"'s line.
#include "TwoRunCases.h"

namespace {

// on the first line or a later one, nested, crossing line ends themselves, in loops and Subs
TEST(CallsInListsOverLines, ValuesOfEachCall)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(n),\r\nk)\r\ny",
         "42|string", "", "42|string", ""},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(\r\nh(n),\r\n\r\nh(k) & t(k))\r\ny",
         "43b|string", "", "43b|string", ""},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = t(h(n) +\r\n1) & n\r\ny",
         "e3|string", "", "e3|string", ""},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = h(LEN(t) *\r\n2)\r\ny",
         "13|double", "", "13|double", ""},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(n +\r\n1),\r\nh(h(\r\nk)))\r\ny",
         "54|string", "", "54|string", ""},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & g(h(i),\r\n',')\r\nnext\r\nreturn s\r\nend sub\r\nf(3) & f(1)",
         "2,4,2,|string", "", "2,4,2,|string", ""},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\nt = 'uvwxyz'\r\nreturn t(h(n) +\r\nh(0))\r\nend sub\r\nf(2)",
         "x|string", "", "x|string", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(n),\r\nk)\r\ny",
         "42|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(\r\nh(n),\r\n\r\nh(k) & t(k))\r\ny",
         "43b|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = t(h(n) +\r\n1) & n\r\ny",
         "e3|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = h(LEN(t) *\r\n2)\r\ny",
         "13|double", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(n +\r\n1),\r\nh(h(\r\nk)))\r\ny",
         "54|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & g(h(i),\r\n',')\r\nnext\r\nreturn s\r\nend sub\r\nf(3) & f(1)",
         "2,4,2,|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\nt = 'uvwxyz'\r\nreturn t(h(n) +\r\nh(0))\r\nend sub\r\nf(2)",
         "x|string", "", "", "1行目 : Sub：g は定義済です "},
    });
}

// a Sub failing in its body, a count of arguments refused and a name found nowhere, each
// on the line the inner call stands on
TEST(CallsInListsOverLines, FailuresNameTheInnerCallsLine)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(z(n),\r\nk)\r\ny",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(k,\r\nz(n))\r\ny",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(n, 1),\r\nk)\r\ny",
         "", "13行目 : 引数の数が間違っています h(m As Variant)", "", "13行目 : 引数の数が間違っています h(m As Variant)"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(k,\r\n\r\nh(1, 2))\r\ny",
         "", "15行目 : 引数の数が間違っています h(m As Variant)", "", "15行目 : 引数の数が間違っています h(m As Variant)"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = t(h(n) *\r\n9)\r\ny",
         "", "14行目 : インデックスが範囲外", "", "14行目 : インデックスが範囲外"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn h(z(n) +\r\n1)\r\nend sub\r\nf(2)",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(nope),\r\nk)\r\ny",
         "", "13行目 : エラー：nope は未定義です", "", "13行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(z(n),\r\nk)\r\ny",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(k,\r\nz(n))\r\ny",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(n, 1),\r\nk)\r\ny",
         "", "13行目 : 引数の数が間違っています h(m As Variant)", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(k,\r\n\r\nh(1, 2))\r\ny",
         "", "15行目 : 引数の数が間違っています h(m As Variant)", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = t(h(n) *\r\n9)\r\ny",
         "", "14行目 : インデックスが範囲外", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn h(z(n) +\r\n1)\r\nend sub\r\nf(2)",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nn = 3\r\nk = 2\r\nt = 'abcdef'\r\ny = g(h(nope),\r\nk)\r\ny",
         "", "13行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(CallsInListsOverLines, StepLimits)
{
    // With n = 2 the first pass joins h(1) and h(2) to 23, the second joins h(2) and h(2) to 33,
    // and the result is 2333. One pass takes eight entries: 13 for the assignment, 5 four times as
    // each of the two h calls costs two steps, 2 twice for g, and 16 for next. The 5s come before
    // the 2s because both arguments are worked out before g is entered. After two passes come one
    // more 13 and 17 twice for the return, 27 entries in all.
    runStepSweep({false, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & g(h(i),\r\nh(\r\nn))\r\nnext\r\nreturn s\r\nend sub\r\nf(2)",
                  "4 7 10 19 11 12 12 12 13 5 5 5 5 2 2 16 13 5 5 5 5 2 2 16 13 17 17", "2333|string", "", "2333|string", ""});
    runStepSweep({false, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub h(m As Variant)\r\nreturn m + 1\r\nend sub\r\nsub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n,\r\nz(n))\r\nend sub\r\nf(2)",
                  "4 7 10 14 11 11 8 8", "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"});
}

} // namespace
