// A value over line ends holding calls, a name found nowhere on its last line: the calls run
// on their own lines first, then the value fails at the name there, as the reader does; in
// returns, assignments and value statements, a Sub failing first, the name inside a call's
// list or on the first line, a Sub named bare beside it, read skipping, every step limit.
#include "TwoRunCases.h"

namespace {

TEST(CallsBeforeANameFoundNowhere, TheNameFailsOnItsLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) +\r\nnope\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) +\r\nnope\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) +\r\ng(n + 1) *\r\n\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) +\r\ng(n + 1) *\r\n\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\ng(n) &\r\nnope\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\ng(n) &\r\nnope\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nif n > 2 then\r\nreturn n / 0\r\nend\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) +\r\nh(n) + nope\r\nend sub\r\nf(3) & f(1)",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nif n > 2 then\r\nreturn n / 0\r\nend\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) +\r\nh(n) + nope\r\nend sub\r\nf(3) & f(1)",
         "", "7行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) +\r\ng(nope)\r\nreturn t\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) +\r\ng(nope)\r\nreturn t\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = nope +\r\ng(n)\r\nreturn t\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = nope +\r\ng(n)\r\nreturn t\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) &\r\nk & nope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) &\r\nk & nope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nt = g(1) *\r\n// c\r\nnope\r\nt",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nt = g(1) *\r\n// c\r\nnope\r\nt",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nx = 5\r\nx = g(1) -\r\nq\r\nx",
         "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nx = 5\r\nx = g(1) -\r\nq\r\nx",
         "", "6行目 : エラー：q は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nt = 0\r\nif 0 then\r\nt = g(1) *\r\nnope\r\nend\r\nt",
         "0|integer", "", "0|integer", ""},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nt = 0\r\nif 0 then\r\nt = g(1) *\r\nnope\r\nend\r\nt",
         "0|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nt = g(i) +\r\nnope\r\nnext\r\nreturn t\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nt = g(i) +\r\nnope\r\nnext\r\nreturn t\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn f(n - 1) +\r\nnope\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：f は未定義です", "", "3行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n < 1 then return 0\r\nreturn f(n - 1) +\r\nnope\r\nend sub\r\nf(2)",
         "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(CallsBeforeANameFoundNowhere, OperatorsBeforeTheLineEnd)
{
    // texts among the operands before the line end fail at nothing; a division by a call's
    // value fails on its own line first
    runTwoRunCases({
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub s(n As Variant)\r\nreturn 'a'\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) - 'a' +\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub s(n As Variant)\r\nreturn 'a'\r\nend sub\r\nsub f(n As Variant)\r\nt = g(n) - 'a' +\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub s(n As Variant)\r\nreturn 'a'\r\nend sub\r\nsub f(n As Variant)\r\nt = s(n) / g(0) -\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub s(n As Variant)\r\nreturn 'a'\r\nend sub\r\nsub f(n As Variant)\r\nt = s(n) / g(0) -\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "8行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub s(n As Variant)\r\nreturn 'a'\r\nend sub\r\nsub f(n As Variant)\r\nx = 'a'\r\nt = g(n) - x -\r\nx *\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub s(n As Variant)\r\nreturn 'a'\r\nend sub\r\nsub f(n As Variant)\r\nx = 'a'\r\nt = g(n) - x -\r\nx *\r\nnope\r\nreturn t\r\nend sub\r\nf(1)",
         "", "11行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
    });
}

// Covers a value that succeeds and one that fails at a name in the same run, so the steps counted
// by the calls before the failure are checked too. While the limit is too low the run must stop at
// the listed line, and the missing name may be reported only when the list is used up.
TEST(CallsBeforeANameFoundNowhere, EveryStepLimit)
{
    const StepSweep s =
        {false, "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nt = 0\r\nfor i = 1 to 2\r\nt = t + g(i) +\r\n1\r\nnext\r\nt = g(t) -\r\n\r\nq\r\nt",
         "4 5 5 5 6 2 2 8 6 2 2 8 6 9 2 2",
         "", "11行目 : エラー：q は未定義です", "", "11行目 : エラー：q は未定義です"};
    // g is local here, so it can be defined again at every limit; a global one would stop the
    // later runs at its header.
    runStepSweep(s, "g");
}

} // namespace
