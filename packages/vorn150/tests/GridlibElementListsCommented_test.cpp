// A text's index list going on over line ends that the text refuses, failing where the reader
// fails: a comment straight after an operand ends the index (the ")" wanted on the comment's
// line), a division by a literal zero fails on the line of the token after its divisor, and a
// list standing after operands and operators on the statement's line fails as one leading it,
// nothing before it applied yet. A Sub's arguments over line ends are all read before the call:
// a division by a literal zero in any of them fails there.
#include "TwoRunCases.h"

namespace {

// after an operand, on a later line, after a comparison; after a sign or inside parentheses the
// reader reads on; at the top level, in Subs and in loop bodies
TEST(ElementListsCommented, CommentEndsTheIndex)
{
    runTwoRunCases({
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n // c\r\n)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 3 // c\r\n, 1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n\r\n// c\r\n)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(nope // c\r\n)\r\ny",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n + // c\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t((n // c\r\n), 1)\r\ny",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nfor i = 1 to 2\r\nt(i // c\r\n)\r\nnext\r\nn",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n // c\r\n, 1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < n\r\nk = k + 1\r\nif k = 2 then\r\nreturn t(k * 2 // c\r\n)\r\nend\r\nwend\r\nreturn 9\r\nend sub\r\nf(1) & f(3)",
         "", "7行目 : )がありません", "", "7行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n // c\r\n)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 3 // c\r\n, 1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n\r\n// c\r\n)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(nope // c\r\n)\r\ny",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n + // c\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t((n // c\r\n), 1)\r\ny",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nfor i = 1 to 2\r\nt(i // c\r\n)\r\nnext\r\nn",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n // c\r\n, 1)\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < n\r\nk = k + 1\r\nif k = 2 then\r\nreturn t(k * 2 // c\r\n)\r\nend\r\nwend\r\nreturn 9\r\nend sub\r\nf(1) & f(3)",
         "", "7行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
    });
}

// a plain variable, a literal, or "&"s alone before the list: the list's failure (or its
// character) as when it leads; a name found nowhere before it, or an operator applied first,
// as the reader meets them
TEST(ElementListsCommented, ListAfterOperands)
{
    runTwoRunCases({
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s & k & t(n,\r\n1)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s * t(n // c\r\n)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = 'a' & t(nope +\r\n1)\r\ny",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s & k & t(n // c\r\n)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s & k & t(n / 0 // c\r\n)\r\ny",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = nope & t(n,\r\n1)\r\ny",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s * k + t(n,\r\n1)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = k & nope(1,\r\n2)\r\ny",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = k & t(n +\r\n1)\r\ny",
         "1c|string", "", "1c|string", ""},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\nfor i = 1 to 3\r\ny = i & t(i // c\r\n)\r\nnext\r\ny",
         "", "7行目 : )がありません", "", "7行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\nreturn k & t(n // c\r\n, 1)\r\nnext\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nreturn n - t(n,\r\n1)\r\nend sub\r\nf(3)",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s & k & t(n,\r\n1)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s * t(n // c\r\n)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = 'a' & t(nope +\r\n1)\r\ny",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s & k & t(n // c\r\n)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s & k & t(n / 0 // c\r\n)\r\ny",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = nope & t(n,\r\n1)\r\ny",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = s * k + t(n,\r\n1)\r\ny",
         "", "6行目 : )がありません", "", "6行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = k & nope(1,\r\n2)\r\ny",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\ny = k & t(n +\r\n1)\r\ny",
         "1c|string", "", "1c|string", ""},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nu = 5\r\nfor i = 1 to 3\r\ny = i & t(i // c\r\n)\r\nnext\r\ny",
         "", "7行目 : )がありません", "", "7行目 : )がありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\nreturn k & t(n // c\r\n, 1)\r\nnext\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "5行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nreturn n - t(n,\r\n1)\r\nend sub\r\nf(3)",
         "", "3行目 : )がありません", "", "1行目 : Sub：f は定義済です "},
    });
}

// a division by a literal: by zero it fails once the token after the divisor is held (the
// next line's where a line end follows it), otherwise the index reads on
TEST(ElementListsCommented, DivisionInTheIndex)
{
    runTwoRunCases({
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0,\r\n1)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0 +\r\n1)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0\r\n+ 1)\r\ny",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(s / 0.0 // c\r\n)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 2 +\r\n1)\r\ny",
         "b|string", "", "b|string", ""},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n * 4 / 2,\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n +\r\n1 / 0 < 2,\r\n1)\r\ny",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(nope / 0 +\r\n1)\r\ny",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = s & t(n / 0,\r\n1)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nt(n / 0 // c\r\n)\r\nn",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\nreturn t(k / 0 +\r\n1)\r\nwend\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0,\r\n1)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0 +\r\n1)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0\r\n+ 1)\r\ny",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(s / 0.0 // c\r\n)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 2 +\r\n1)\r\ny",
         "b|string", "", "b|string", ""},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n * 4 / 2,\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n +\r\n1 / 0 < 2,\r\n1)\r\ny",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(nope / 0 +\r\n1)\r\ny",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = s & t(n / 0,\r\n1)\r\ny",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\nt(n / 0 // c\r\n)\r\nn",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\nreturn t(k / 0 +\r\n1)\r\nwend\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},

    });
}

// a second comparison outside parentheses ends the index there, as does a "not" after an
// operand: what follows (a name found nowhere, a division) is never read
TEST(ElementListsCommented, ComparisonOrNotEndsTheIndex)
{
    runTwoRunCases({
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 1 < 2,\r\n1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n <\r\n1\r\n< 2)\r\ny",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 1 < nope,\r\n1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 1 / 0 < 2,\r\n1)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t((n < 1) < 2,\r\n1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n not nope //c\r\n)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n\r\nnot nope,\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(not n // c\r\n)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nfor i = 1 to 2\r\nreturn t(i = 1 = n,\r\n1)\r\nnext\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 1 < 2,\r\n1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n <\r\n1\r\n< 2)\r\ny",
         "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 1 < nope,\r\n1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n < 1 / 0 < 2,\r\n1)\r\ny",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t((n < 1) < 2,\r\n1)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n not nope //c\r\n)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(n\r\nnot nope,\r\n1)\r\ny",
         "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, "t = 'abcdef'\r\nn = 2\r\ny = t(not n // c\r\n)\r\ny",
         "", "3行目 : )がありません", "", "3行目 : )がありません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nt = 'abcdef'\r\nfor i = 1 to 2\r\nreturn t(i = 1 = n,\r\n1)\r\nnext\r\nend sub\r\nf(3)",
         "", "4行目 : )がありません", "", "1行目 : Sub：f は定義済です "},

    });
}

// a Sub's arguments over line ends: the division fails before the Sub runs (its count
// unchanged), a name found nowhere before it or as the call's name first
TEST(ElementListsCommented, SubArgumentsDivideByZero)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 0 +\r\n1, 2)\r\ny & k",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 2,\r\nn / 0)\r\ny & k",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n,\r\nn / 0\r\n)\r\ny & k",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 4,\r\n1)\r\ny & k",
         "0.511|string", "", "0.511|string", ""},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(nope / 0 +\r\n1, 2)\r\ny & k",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = nope(n / 0 +\r\n1, 2)\r\ny & k",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 0\r\nfor i = 1 to 2\r\nreturn g(i,\r\nn / 0)\r\nnext\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn f(n / 0 +\r\n1)\r\nend sub\r\nf(3)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 0 +\r\n1, 2)\r\ny & k",
         "", "7行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 2,\r\nn / 0)\r\ny & k",
         "", "8行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n,\r\nn / 0\r\n)\r\ny & k",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 4,\r\n1)\r\ny & k",
         "0.511|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(nope / 0 +\r\n1, 2)\r\ny & k",
         "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = nope(n / 0 +\r\n1, 2)\r\ny & k",
         "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 0\r\nfor i = 1 to 2\r\nreturn g(i,\r\nn / 0)\r\nnext\r\nreturn 9\r\nend sub\r\nf(3)",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn f(n / 0 +\r\n1)\r\nend sub\r\nf(3)",
         "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},

    });
}

// the steps before each failure: a return's own, a loop's passes
TEST(ElementListsCommented, StepsBeforeTheFailure)
{
    runStepSweep({false, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nreturn t(n // c\r\n, 1)\r\nreturn 9\r\nend sub\r\nf(3)",
                  "8 2 3 4 4",
                  "", "4行目 : )がありません", "", "4行目 : )がありません"});
    runStepSweep({false, "t = 'abcdef'\r\nk = 1\r\nfor i = 1 to 2\r\ny = k & t(i,\r\n1)\r\nnext\r\nk",
                  "2 3 3 3 4",
                  "", "4行目 : )がありません", "", "4行目 : )がありません"});
    runStepSweep({false, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 1\r\nwhile k < 3\r\nk = k + 1\r\nreturn k & t(n // c\r\n)\r\nwend\r\nreturn 9\r\nend sub\r\nf(3)",
                  "11 2 3 4 5 6 6",
                  "", "6行目 : )がありません", "", "6行目 : )がありません"});
    runStepSweep({false, "sub f(n As Variant)\r\nt = 'abcdef'\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\nreturn t(k / 0 +\r\n1)\r\nwend\r\nreturn 9\r\nend sub\r\nf(3)",
                  "11 2 3 4 5 6 6",
                  "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\nreturn g(k,\r\nn / 0)\r\nwend\r\nreturn 9\r\nend sub\r\nf(3)",
                  "5 14 6 7 8 9 9",
                  "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"});
}

} // namespace
