// "return then|break" whose value goes on over line ends with calls and divisions in it: a
// division fails on the line of the symbol read after its divisor, which may be a line before
// the one the call holding it is made on, or the line after the one it stands on. g counts its
// calls in c, which a local Sub does not see. Values, errors and their lines, every step limit,
// local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\nsub t()\r\nreturn 4\r\nend sub\r\n"
                          "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n"
                          "sub v(a As Variant, b As Variant, e As Variant)\r\nreturn a + b + e\r\nend sub\r\n";

using Row = SweptRow; // its body after kSubs

void runRows(const std::vector<Row>& rows)
{
    runSweptRows(kSubs, rows);
}

TEST(ReturnsOfAWordWithDivisions, FailOnTheLineTheDivisorEnds)
{
    runRows({
        // the divisor's "," read on its line, before the call made on the ")"'s
        {"sub f(n As Variant)\r\nreturn then\r\n& w(n / 0,\r\nn)\r\nend sub\r\nf(1)",
         "", "25行目 : ゼロ除算エラー", "", "25行目 : ゼロ除算エラー",
         "", "25行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24"},
        {"sub f(n As Variant)\r\nreturn break\r\n& w(n mod 0,\r\nn) &\r\n1\r\nend sub\r\nf(1)",
         "", "25行目 : ゼロ除算エラー", "", "25行目 : ゼロ除算エラー",
         "", "25行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 29 24 24"},
        {"sub f(n As Variant)\r\nreturn then\r\n& v(n,\r\nn / 0,\r\nn)\r\nend sub\r\nf(1)",
         "", "26行目 : ゼロ除算エラー", "", "26行目 : ゼロ除算エラー",
         "", "26行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 29 24 24"},
        // in an argument's call made on its own line
        {"sub f(n As Variant)\r\nreturn then\r\n& w(w(n \\ 0, 1),\r\nn)\r\nend sub\r\nf(1)",
         "", "25行目 : ゼロ除算エラー", "", "25行目 : ゼロ除算エラー",
         "", "25行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24"},
        // after the call it divides has run (c counted, not seen by a local f)
        {"sub f(n As Variant)\r\nreturn then\r\n& w(g(n) / 0,\r\nn)\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "25行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24 8"},
        // the divisor ending its line: computed as the next line's first symbol is read
        {"sub f(n As Variant)\r\nreturn then\r\n+ n / 0\r\n& g(n)\r\nend sub\r\nf(1)",
         "", "26行目 : ゼロ除算エラー", "", "26行目 : ゼロ除算エラー",
         "", "26行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24"},
        {"sub f(n As Variant)\r\nreturn then\r\n+ n /\r\n0 & g(n)\r\nend sub\r\nf(1)",
         "", "26行目 : ゼロ除算エラー", "", "26行目 : ゼロ除算エラー",
         "", "26行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24"},
        {"sub f(n As Variant)\r\nreturn then\r\n& w(n, 1) / 0\r\n& g(n)\r\nend sub\r\nf(1)",
         "", "26行目 : ゼロ除算エラー", "", "26行目 : ゼロ除算エラー",
         "", "26行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24 18 18"},
        // before a name found nowhere read after it
        {"sub f(n As Variant)\r\nreturn then\r\n+ n / 0\r\n+ q & g(n)\r\nend sub\r\nf(1)",
         "", "26行目 : ゼロ除算エラー", "", "26行目 : ゼロ除算エラー",
         "", "26行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24"},
        {"sub f(n As Variant)\r\nreturn then\r\n& w(n / 0,\r\nq)\r\nend sub\r\nf(1)",
         "", "25行目 : ゼロ除算エラー", "", "25行目 : ゼロ除算エラー",
         "", "25行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24"},
    });
}

TEST(ReturnsOfAWordWithDivisions, RunAndReadSkipped)
{
    runRows({
        {"sub f(n As Variant)\r\nreturn then\r\n& w(n / 2,\r\nn)\r\nend sub\r\nf(1)",
         "0.51|string", "", "0.51|string", "",
         "0.51|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28 24 24 18 18"},
        // in a loop, read skipping on the passes continued
        {"sub f(n As Variant)\r\nfor i = 0 to 2\r\nif i < n then continue\r\nreturn break\r\n& w(n / (i - 2),\r\ni)\r\nnext\r\nend sub\r\nf(0)",
         "00|string", "", "00|string", "",
         "00|string", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 31 24 24 24 25 25 26 26 18 18"},
        {"sub f(n As Variant)\r\nfor i = 0 to 2\r\nif i < n then continue\r\nreturn break\r\n& w(n / (i - 2),\r\ni)\r\nnext\r\nend sub\r\nf(1) & f(2)",
         "", "27行目 : ゼロ除算エラー", "", "27行目 : ゼロ除算エラー",
         "", "27行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 31 24 24 24 25 25 26 26 29 25 25 26 26 18 18 24 24 24 25 25 26 26 29 25 25 26 26 29 25 25 26 26"},
        // read skipping in a block not run, then run
        {"sub f(n As Variant)\r\nif n then\r\nreturn then\r\n& w(n / 0,\r\nn)\r\nend\r\nreturn 'e'\r\nend sub\r\nf(0) & f(1)",
         "", "26行目 : ゼロ除算エラー", "", "26行目 : ゼロ除算エラー",
         "", "26行目 : ゼロ除算エラー", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 31 24 25 25 29 29 24 25 25"},
        // in a Sub never called
        {"sub f(n As Variant)\r\nreturn then\r\n+ n / 0\r\n& g(n)\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 20 23 28"},
    });
}

// global Subs, f calling itself below a division before a line end, at and past the call depth;
// the division by zero strikes once n is 1, before the deeper call
TEST(ReturnsOfAWordWithDivisions, NearTheCallDepthLimit)
{
    const char* const defined = "3行目 : Sub：h は定義済です ";
    const std::string head = kSubs + "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn then\r\n";
    const std::string fits = head + "+ n / (n + 1)\r\n& f(n - 1)\r\nend sub\r\nf(3)";
    const std::string fails = head + "+ n / (n - 1)\r\n& f(n - 1)\r\nend sub\r\nf(3)";
    const char* const zero = "27行目 : ゼロ除算エラー";
    runTwoRunCases({
        {true, 4, 100000, fits.c_str(), "", "27行目 : エラー：呼び出しの入れ子が深すぎます", "", defined},
        {true, 5, 100000, fits.c_str(), "0.750.6670.50|string", "", "", defined},
        {true, 4, 100000, fails.c_str(), "", zero, "", defined},
        {true, 5, 100000, fails.c_str(), "", zero, "", defined},
    });
}

} // namespace
