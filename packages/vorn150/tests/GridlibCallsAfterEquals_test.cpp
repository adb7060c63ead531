// Assignments whose "=" ends its line, the value calling Subs on a later line: the value is
// computed on its own line, calls and all, each run twice, with local and global Subs.
#include "TwoRunCases.h"

TEST(CallsAfterEquals, ValuesWithCalls)
{
    // values calling Subs by name or bare, on the line after the "=" or lower; a list first on
    // the line after a name ending its line is that name's
    runTwoRunCases({
        {false, 64, 100000, "sub f()\r\nreturn 10\r\nend sub\r\ns = 1\r\ns =\r\ns + f\r\ns",
         "11|integer", "", "11|integer", ""},
        {true, 64, 100000, "sub f()\r\nreturn 10\r\nend sub\r\ns = 1\r\ns =\r\ns + f\r\ns",
         "11|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 1\r\ns =\r\n\r\ns + f\r\n(2)\r\ns",
         "21|integer", "", "21|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 1\r\ns =\r\n\r\ns + f\r\n(2)\r\ns",
         "21|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m & '-'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns =\r\ns & f(i)\r\nnext\r\ns",
         "1-2-3-|string", "", "1-2-3-|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m & '-'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns =\r\ns & f(i)\r\nnext\r\ns",
         "1-2-3-|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m * 2\r\nend sub\r\nfor i = 1 to 2\r\nt =\r\nf(i) + 1\r\nnext\r\nt",
         "5|double", "", "5|double", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m * 2\r\nend sub\r\nfor i = 1 to 2\r\nt =\r\nf(i) + 1\r\nnext\r\nt",
         "5|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m * 3\r\nend sub\r\nsub h(a As Variant)\r\nb =\r\nf\r\n(a)\r\nreturn b + 1\r\nend sub\r\nh(2) & h(3)",
         "710|string", "", "710|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m * 3\r\nend sub\r\nsub h(a As Variant)\r\nb =\r\nf\r\n(a)\r\nreturn b + 1\r\nend sub\r\nh(2) & h(3)",
         "710|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(CallsAfterEquals, ErrorsNameTheirLines)
{
    // a call failing names its own line; what fails after the value names the value's line, or later
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nif m = 2 then\r\nreturn 1 / 0\r\nend\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\n\r\ns + f(i)\r\nnext\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m = 2 then\r\nreturn 1 / 0\r\nend\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\n\r\ns + f(i)\r\nnext\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\ns =\r\nf(1) + 1\r\nz = nope",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\ns =\r\nf(1) + 1\r\nz = nope",
         "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f()\r\nreturn 'a'\r\nend sub\r\ns = 0\r\ns =\r\nf & 1\r\ns",
         "", "7行目 : s integer に stringは 代入できません", "", "7行目 : s integer に stringは 代入できません"},
        {true, 64, 100000, "sub f()\r\nreturn 'a'\r\nend sub\r\ns = 0\r\ns =\r\nf & 1\r\ns",
         "", "7行目 : s integer に stringは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m + nope\r\nend sub\r\ns =\r\n1 + f\r\n\r\n(2)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m + nope\r\nend sub\r\ns =\r\n1 + f\r\n\r\n(2)",
         "", "2行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\ns =\r\nf(1) / 0",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\ns =\r\nf(1) / 0",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 2\r\ns =\r\ns + f(nope)\r\nnext",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 2\r\ns =\r\ns + f(nope)\r\nnext",
         "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
    });
}

// In the first program k goes 1, 2, 3, 4 and the pass with k = 2 leaves before the addition, so n
// is 1 + 3 + 4 = 8. In the second the if is not taken: the value on the line after "s =" has to be
// read past without computing 1/0 or calling f, and s keeps its 0.
TEST(CallsAfterEquals, InLoopPassesAndSkippedParts)
{
    // passes going on after the value; an untaken part reads it without calling anything
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\nk = 0\r\nn = 0\r\nwhile k < 4\r\nk =\r\nf(k) + 1\r\nif k = 2 then continue\r\nn = n + k\r\nwend\r\nn & '|' & k",
         "8|4|string", "", "8|4|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\nk = 0\r\nn = 0\r\nwhile k < 4\r\nk =\r\nf(k) + 1\r\nif k = 2 then continue\r\nn = n + k\r\nwend\r\nn & '|' & k",
         "8|4|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\nx = 0\r\nif x then\r\ns =\r\nf(1/0)\r\nend\r\ns",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\ns = 0\r\nx = 0\r\nif x then\r\ns =\r\nf(1/0)\r\nend\r\ns",
         "0|integer", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(CallsAfterEquals, StepLimitsInPasses)
{
    // the steps the calls count, and the lines the statements after the value name, at every limit
    const StepSweep sweeps[] = {
        {false, "sub f(m As Variant)\r\nreturn m * 10\r\nend sub\r\nk = 0\r\nn = 0\r\nwhile k < 3\r\nk =\r\n\r\nk + f\r\n(1) / 10\r\nif k = 2 then continue\r\nn = n + k\r\nwend\r\nn & '|' & k",
         "4 5 6 7 2 2 11 11 12 13 7 2 2 11 11 12 7 2 2 11 11 12 13 7 10 11 11 12 14", "4|3|string", "", "4|3|string", ""},
        {false, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns =\r\ns & f(i)\r\nif i = 2 then continue\r\nnext\r\ns",
         "4 5 5 5 6 2 2 8 8 9 6 2 2 8 8 9 6 2 2 8 8 9 6 8 8 10", "1.2.3.|string", "", "1.2.3.|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}
