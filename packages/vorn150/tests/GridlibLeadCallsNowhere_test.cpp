// A Sub's return, assignment or value standing led by a call found nowhere (the Sub's own name,
// where its Subs are local), or by a variable neither a text nor an array given an index, whose
// arguments go on over line ends: it fails at the name on the return's line, after the
// return's steps; what its arguments read first (a name found nowhere, a division) comes
// first where the reader reads it first; step limits and second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

TEST(LeadCallsNowhere, ReturnsLedByACallFoundNowhere)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn q(1,\r\n2)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn q(1,\r\n2)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i = 1 then continue\r\nreturn q(i,\r\n\r\nk * 2) + n\r\nnext\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n > 5 then\r\nreturn 1\r\nelse\r\nreturn f((n) &\r\n'a'\r\n)\r\nend\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：f は未定義です", "", "5行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n > 5 then\r\nreturn 1\r\nelse\r\nreturn f((n) &\r\n'a'\r\n)\r\nend\r\nend sub\r\nf(3)",
         "", "7行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nreturn q(n,\r\n// c\r\nn)\r\nwend\r\nend sub\r\nf(3)",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        // what the arguments hold: a name found nowhere, a division on a later line and a Sub
        // among them are never read, but past the Sub's own name a name found nowhere fails first
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn q(nope +\r\n1)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn f(nope +\r\n1)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn q(n +\r\n1 / 0)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub g(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn q(g(n) +\r\n1)\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
    });
}

// assigned and standing: the statement's one step, then the name on its line
TEST(LeadCallsNowhere, AssignedAndStanding)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\ny = q(1,\r\n2)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = 'a'\r\ns = f(s &\r\nn)\r\nreturn s\r\nend sub\r\nf(3)",
         "", "3行目 : エラー：f は未定義です", "", "3行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\ns = 'a'\r\ns = f(s &\r\nn)\r\nreturn s\r\nend sub\r\nf(3)",
         "", "4行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nq(n,\r\n\r\nn)\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nLEN = q(n,\r\n1)\r\nend sub\r\nf(3)",
         "", "2行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : LEN：関数呼び出しに'('がありません"},
    });
    const char* inFor = "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 1 then continue\r\nk = q(i +\r\n1)\r\nnext\r\nend sub\r\nf(3)";
    const std::string at4 = std::string("4行目 : ") + "エラー：実行ステップ数の上限を超えました";
    runTwoRunCases({
        {false, 64, 11, inFor, "", at4.c_str(), "", at4.c_str()},
        {false, 64, 12, inFor, "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 2, "sub f(n As Variant)\r\ny = q(1,\r\n2)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "sub f(n As Variant)\r\ny = q(1,\r\n2)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
    });
}

// the limit met at the Sub's statement, the return's, the value's own, and past them all
TEST(LeadCallsNowhere, StepLimitsAroundTheReturn)
{
    const char* plain = "sub f(n As Variant)\r\nreturn q(1,\r\n2)\r\nend sub\r\nf(3)";
    const char* inFor = "sub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i = 1 then continue\r\nreturn q(i,\r\n\r\nk * 2) + n\r\nnext\r\nend sub\r\nf(3)";
    const char* inWhile = "sub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nreturn q(n,\r\n// c\r\nn)\r\nwend\r\nend sub\r\nf(3)";
    const char* limit = "エラー：実行ステップ数の上限を超えました";
    const std::string at2 = std::string("2行目 : ") + limit, at3 = std::string("3行目 : ") + limit,
                      at4 = std::string("4行目 : ") + limit, at5 = std::string("5行目 : ") + limit;
    runTwoRunCases({
        {false, 64, 2, plain, "", at2.c_str(), "", at2.c_str()},
        {false, 64, 3, plain, "", at2.c_str(), "", at2.c_str()},
        {false, 64, 4, plain, "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 2, inFor, "", at2.c_str(), "", at2.c_str()},
        {false, 64, 4, inFor, "", at3.c_str(), "", at3.c_str()},
        {false, 64, 13, inFor, "", at5.c_str(), "", at5.c_str()},
        {false, 64, 14, inFor, "", at5.c_str(), "", at5.c_str()},
        {false, 64, 15, inFor, "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {false, 64, 3, inWhile, "", at3.c_str(), "", at3.c_str()},
        {false, 64, 4, inWhile, "", at4.c_str(), "", at4.c_str()},
        {false, 64, 5, inWhile, "", at4.c_str(), "", at4.c_str()},
        {false, 64, 6, inWhile, "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
    });
}

// a variable neither a text nor an array given an index: refused at its "(", on the
// statement's line, before anything after it is read; a text's character is read
TEST(LeadCallsNowhere, ElementsOfAVariableOverLineEnds)
{
    const char* inFor = "sub f(n As Variant)\r\nv = 1\r\nfor i = 1 to 3\r\nif i = 1 then continue\r\nreturn v(i &\r\n\r\ng(i)) + nope\r\nnext\r\nend sub\r\nf(3)";
    const std::string at5 = std::string("5行目 : ") + "エラー：実行ステップ数の上限を超えました";
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nb = FALSE\r\ny = b(nope +\r\n1)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nb = FALSE\r\ny = b(nope +\r\n1)\r\nreturn y\r\nend sub\r\nf(3)",
         "", "3行目 : 配列ではありません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nv = 2.5\r\nv(1 / 0 +\r\n1)\r\nend sub\r\nf(3)",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 1000000, inFor, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {false, 64, 14, inFor, "", at5.c_str(), "", at5.c_str()},
        {false, 64, 15, inFor, "", "5行目 : 配列ではありません", "", "5行目 : 配列ではありません"},
        {false, 64, 3, "sub f(n As Variant)\r\nv = 2.5\r\nv(1 / 0 +\r\n1)\r\nend sub\r\nf(3)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nv = 'abc'\r\nreturn v(n -\r\n1)\r\nend sub\r\nf(3)",
         "b|string", "", "b|string", ""},
    });
}

// more than one index, names found nowhere and divisions among them, at the script's own level
TEST(LeadCallsNowhere, ElementsWithListsTheBinderRefuses)
{
    const char* many = "sub f(n As Variant)\r\nb = TRUE\r\nreturn b(n,\r\nnope,\r\n1 / 0)\r\nend sub\r\nf(3)";
    const char* top = "k = 0\r\nv = 2\r\nwhile k < 3\r\nk = k + 1\r\nif k = 1 then continue\r\nv(k &\r\nnope)\r\nwend";
    const char* limit = "エラー：実行ステップ数の上限を超えました";
    const std::string at3 = std::string("3行目 : ") + limit, at6 = std::string("6行目 : ") + limit;
    runTwoRunCases({
        {false, 64, 1000000, "v = 1\r\ny = v(1,\r\n2)\r\ny", "", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {true, 64, 1000000, "v = 1\r\ny = v(1,\r\n2)\r\ny", "", "2行目 : 配列ではありません", "", "2行目 : 配列ではありません"},
        {false, 64, 1000000, many, "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 4, many, "", at3.c_str(), "", at3.c_str()},
        {false, 64, 5, many, "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 1000000, top, "", "6行目 : 配列ではありません", "", "6行目 : 配列ではありません"},
        {false, 64, 10, top, "", at6.c_str(), "", at6.c_str()},
        {false, 64, 11, top, "", "6行目 : 配列ではありません", "", "6行目 : 配列ではありません"},
    });
}

} // namespace
