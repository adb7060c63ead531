// A text's character taken by an index whose list goes on over line ends, as the value of an
// assignment, a return or a statement of its own: the index read across the line ends, the
// character taken on the ")"'s line, and a list the text refuses failing where the reader fails.
#include "TwoRunCases.h"

namespace {

// at the top level, in Subs and in loop bodies, run twice in one interpreter
TEST(ElementsOverLines, CharactersTakenOnTheCloseLine)
{
    runTwoRunCases({
        {false, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(n / 1\r\n)\r\ny",
         "z|string", "", "z|string", ""},
        {false, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(\r\n\r\nn - 1)\r\ny & n",
         "y3|string", "", "y3|string", ""},
        {false, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = 'a' & t(n\r\n)\r\ny",
         "az|string", "", "az|string", ""},
        {false, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = (t(n -\r\n2))\r\ny",
         "x|string", "", "x|string", ""},
        {false, 64, 100000, "t = 'xyz'\r\nt(2 // c\r\n)",
         "", "2行目 : )がありません", "", "2行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abc'\r\nreturn t(n / 3 +\r\n1)\r\nend sub\r\nf(3) & f(6)",
         "bc|string", "", "bc|string", ""},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m & 1\r\nend sub\r\nsub f(n As Variant)\r\nt = 'abcdef'\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & t(i *\r\n2)\r\nnext\r\nreturn s & g(n)\r\nend sub\r\nf(3)",
         "bf31|string", "", "bf31|string", ""},
        {false, 64, 100000, "t = 'pqr'\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\ny = t(k\r\n)\r\nwend\r\ny & k",
         "r3|string", "", "r3|string", ""},
        {true, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(n / 1\r\n)\r\ny",
         "z|string", "", "z|string", ""},
        {true, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(\r\n\r\nn - 1)\r\ny & n",
         "y3|string", "", "y3|string", ""},
        {true, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = 'a' & t(n\r\n)\r\ny",
         "az|string", "", "az|string", ""},
        {true, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = (t(n -\r\n2))\r\ny",
         "x|string", "", "x|string", ""},
        {true, 64, 100000, "t = 'xyz'\r\nt(2 // c\r\n)",
         "", "2行目 : )がありません", "", "2行目 : )がありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abc'\r\nreturn t(n / 3 +\r\n1)\r\nend sub\r\nf(3) & f(6)",
         "bc|string", "", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m & 1\r\nend sub\r\nsub f(n As Variant)\r\nt = 'abcdef'\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & t(i *\r\n2)\r\nnext\r\nreturn s & g(n)\r\nend sub\r\nf(3)",
         "bf31|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "t = 'pqr'\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\ny = t(k\r\n)\r\nwend\r\ny & k",
         "r3|string", "", "r3|string", ""},
    });
}

// the ")"'s line for an index out of range, the division's own for a zero divisor, the
// name's for a variable neither a text nor an array
TEST(ElementsOverLines, FailuresInsideTheIndex)
{
    runTwoRunCases({
        {false, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(n +\r\n1\r\n)\r\ny",
         "", "5行目 : インデックスが範囲外", "", "5行目 : インデックスが範囲外"},
        {false, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(n / 0 +\r\n1)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "n = 3\r\nt = 5\r\ny = t(n +\r\n\r\n1)\r\ny",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {false, 64, 100000, "t = 'xyz'\r\ny = t(2 +\r\n1) &\r\n'q'\r\ny",
         "zq|string", "", "zq|string", ""},
        {true, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(n +\r\n1\r\n)\r\ny",
         "", "5行目 : インデックスが範囲外", "", "5行目 : インデックスが範囲外"},
        {true, 64, 100000, "n = 3\r\nt = 'xyz'\r\ny = t(n / 0 +\r\n1)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "n = 3\r\nt = 5\r\ny = t(n +\r\n\r\n1)\r\ny",
         "", "3行目 : 配列ではありません", "", "3行目 : 配列ではありません"},
        {true, 64, 100000, "t = 'xyz'\r\ny = t(2 +\r\n1) &\r\n'q'\r\ny",
         "zq|string", "", "zq|string", ""},
    });
}

// more than one index: the first read, then the "," fails on its line; a name found nowhere
// in the first index fails on its own line before it
TEST(ElementsOverLines, ListsATextRefuses)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nreturn t(n,\r\n1)\r\nend sub\r\nf(3)",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nif n > 1 then\r\nreturn t(n,\r\n// c\r\n1)\r\nend\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(n\r\n,\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(\r\nn + 1, 1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abc'\r\nfor i = 1 to 2\r\nt(i,\r\n2)\r\nnext",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abc'\r\ny = t(nope,\r\n1)\r\ny",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nreturn t(n +\r\nnope)\r\nend sub\r\nf(3)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(n +\r\n1,\r\nnope)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t((n\r\n),\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(n / 0,\r\n1)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abc'\r\ny = t(LEN(t),\r\n1)\r\ny",
         "", "2行目 : )がありません", "", "2行目 : )がありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nreturn t(n,\r\n1)\r\nend sub\r\nf(3)",
         "", "3行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nif n > 1 then\r\nreturn t(n,\r\n// c\r\n1)\r\nend\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(n\r\n,\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(\r\nn + 1, 1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abc'\r\nfor i = 1 to 2\r\nt(i,\r\n2)\r\nnext",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abc'\r\ny = t(nope,\r\n1)\r\ny",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nreturn t(n +\r\nnope)\r\nend sub\r\nf(3)",
         "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(n +\r\n1,\r\nnope)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t((n\r\n),\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abc'\r\nn = 1\r\ny = t(n / 0,\r\n1)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abc'\r\ny = t(LEN(t),\r\n1)\r\ny",
         "", "2行目 : )がありません", "", "2行目 : )がありません"},
    });
}

// the same where a comment stands after the "," (a statement the reader reads whole), and
// where a second comparison or a sign after a sign ends or fails the first index before it
TEST(ElementsOverLines, ListsWithCommentsAndChainedComparisons)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\ny = t(i +\r\nk,\r\n// c\r\n1)\r\nnext\r\nk",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\nt(i,\r\n// c\r\n1)\r\nnext\r\nk",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(\r\nnope,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\ny = t(n = k,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\ny = t(1 =\r\nk < n,\r\n-1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n <\r\n1 <\r\nnope)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(- -n,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n // c\r\n, 1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "t = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\ny = t(i +\r\nk,\r\n// c\r\n1)\r\nnext\r\nk",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\nt(i,\r\n// c\r\n1)\r\nnext\r\nk",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(\r\nnope,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\ny = t(n = k,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\ny = t(1 =\r\nk < n,\r\n-1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n <\r\n1 <\r\nnope)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(- -n,\r\n// c\r\n1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : 式の構文エラー", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n // c\r\n, 1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "t = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\ny = t(i +\r\nk,\r\n// c\r\n1)\r\nnext\r\nk",
                  "2 3 3 3 4", "", "5行目 : )がありません", "", "5行目 : )がありません"});
}

// an operand straight after an operand ends the index there ("1e10" is 1, then the name e10):
// the reader fails at that symbol, not at the name as one found nowhere
TEST(ElementsOverLines, OperandsStraightAfterOperands)
{
    runTwoRunCases({
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(1e10 +\r\nn)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nreturn t(n\r\n2,\r\n1)",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n +\r\n1 nope)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n +\r\n1 'a',\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n +\r\nnope 1)\r\ny",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t((n) (1),\r\n1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
    });
}

// An index spread over lines must cost the same steps, on the same lines, wherever the limit
// falls. The three programs cover an index that succeeds, a refused list and an undefined name on
// a continued line.
TEST(ElementsOverLines, StepLimits)
{
    runStepSweep({false, "sub f(n As Variant)\r\nt = 'abcdef'\r\ns = ''\r\nfor i = 1 to n\r\ns = s & t(i +\r\n1)\r\nnext\r\nreturn s\r\nend sub\r\nf(3)",
                  "10 2 3 4 4 4 5 7 5 7 5 7 5 8 8", "bcd|string", "", "bcd|string", ""});
    runStepSweep({false, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n,\r\n\r\nk)\r\nend sub\r\nf(3)",
                  "8 2 3 4 4", "", "4行目 : )がありません", "", "4行目 : )がありません"});
    runStepSweep({false, "sub f(n As Variant)\r\nt = 'abcdef'\r\ny = t(n +\r\nnope)\r\nreturn y\r\nend sub\r\nf(3)",
                  "7 2 3", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"});
}

} // namespace
