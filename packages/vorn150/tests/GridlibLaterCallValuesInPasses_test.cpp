// Assignments whose "=" ends its line, the value calling Subs on a later line, in loops whose
// passes take a continue before or after it: the passes run it compiled, a pass read skipping
// (after the continue, the last, one never entered) reads it from its first symbol without
// calling anything, each run twice, with local and global Subs.
#include "TwoRunCases.h"

TEST(LaterCallValuesInPasses, ValuesBesideContinue)
{
    // before and after the continue, its value on one line or over line ends, calls in calls,
    // a Sub's loop, a loop never entered
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns & f(i)\r\nnext\r\ns",
         "1.3.|string", "", "1.3.|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns & f(i)\r\nnext\r\ns",
         "1.3.|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns =\r\n\r\ns & f(i)\r\nif i = 2 then continue\r\ns = s & '-'\r\nnext\r\ns",
         "1.-2.3.-|string", "", "1.-2.3.-|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns =\r\n\r\ns & f(i)\r\nif i = 2 then continue\r\ns = s & '-'\r\nnext\r\ns",
         "1.-2.3.-|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\nsub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = ''\r\nk = 0\r\nwhile k < 4\r\nk = k + 1\r\nif k = 2 then\r\ncontinue\r\nend\r\ns =\r\ns & f(g(k)) &\r\nf(k)\r\nwend\r\ns",
         "10.1.30.3.40.4.|string", "", "10.1.30.3.40.4.|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\nsub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = ''\r\nk = 0\r\nwhile k < 4\r\nk = k + 1\r\nif k = 2 then\r\ncontinue\r\nend\r\ns =\r\ns & f(g(k)) &\r\nf(k)\r\nwend\r\ns",
         "10.1.30.3.40.4.|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nk = 0\r\ndo\r\nk = k + 1\r\nn =\r\nn + h() * k\r\nif k = 2 then continue\r\nn = n + 1\r\nloop until k > 2\r\nn",
         "", "10行目 : ')'がありません", "", "10行目 : ')'がありません"},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nk = 0\r\ndo\r\nk = k + 1\r\nn =\r\nn + h() * k\r\nif k = 2 then continue\r\nn = n + 1\r\nloop until k > 2\r\nn",
         "", "10行目 : ')'がありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 5\r\nfor i = 1 to 0\r\nn =\r\n2 * h() / 3\r\nif i = 1 then continue\r\nnext\r\nn",
         "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 5\r\nfor i = 1 to 0\r\nn =\r\n2 * h() / 3\r\nif i = 1 then continue\r\nnext\r\nn",
         "5|integer", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nsub m(a As Variant)\r\nt = 0\r\nfor i = 1 to a\r\nt =\r\n\r\nt + g(i)\r\nif i = 1 then continue\r\nnext\r\nreturn t\r\nend sub\r\nm(3) & '|' & m(0)",
         "60|0|string", "", "60|0|string", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nsub m(a As Variant)\r\nt = 0\r\nfor i = 1 to a\r\nt =\r\n\r\nt + g(i)\r\nif i = 1 then continue\r\nnext\r\nreturn t\r\nend sub\r\nm(3) & '|' & m(0)",
         "60|0|string", "", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(LaterCallValuesInPasses, ErrorsNameTheirLines)
{
    // a call failing names its own line; the value's type the line after it; a division or a
    // name found nowhere the value's line
    runTwoRunCases({
        {false, 64, 100000, "sub z(m As Variant)\r\nif m = 2 then\r\nreturn 1 / 0\r\nend\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 1 then continue\r\ns =\r\ns + z(i)\r\nnext\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub z(m As Variant)\r\nif m = 2 then\r\nreturn 1 / 0\r\nend\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 1 then continue\r\ns =\r\ns + z(i)\r\nnext\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：z は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\n\r\nf(i) & 1\r\nif i = 2 then continue\r\nnext\r\ns",
         "", "9行目 : s integer に stringは 代入できません", "", "9行目 : s integer に stringは 代入できません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\n\r\nf(i) & 1\r\nif i = 2 then continue\r\nnext\r\ns",
         "", "9行目 : s integer に stringは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns + g(i) / 0\r\nnext\r\ns",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns + g(i) / 0\r\nnext\r\ns",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\ns =\r\ng(nope) + s\r\nif k = 2 then continue\r\nwend",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\ns =\r\ng(nope) + s\r\nif k = 2 then continue\r\nwend",
         "", "9行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(LaterCallValuesInPasses, StepLimits)
{
    // every step of the passes, the calls and the skipped readings, the line each limit names
    const StepSweep sweeps[] = {
        {false, "sub f(m As Variant)\r\nreturn m & '.'\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\n\r\ns & f(i)\r\nnext\r\ns",
         "4 5 5 5 6 6 7 2 2 10 6 6 7 10 6 6 7 2 2 10 6 6 7 11", "1.3.|string", "", "1.3.|string", ""},
        {false, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nk = 0\r\nn = 0\r\nwhile k < 3\r\nk =\r\ng(k) / 10 + 1\r\nif k = 2 then continue\r\nn = n + k\r\nwend\r\nn & '|' & k",
         "4 5 6 7 2 2 9 9 10 11 7 2 2 9 9 10 7 2 2 9 9 10 11 7 9 9 10 12", "4|3|string", "", "4|3|string", ""},
        {false, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\nn + h()\r\nif i = 1 then continue\r\nnext\r\nn",
         "4 5 5 5 6 2 2 7", "", "8行目 : ')'がありません", "", "8行目 : ')'がありません"},
    };
    // The first two scripts finish with a value and the third with an error, so a sweep ends in
    // whichever outcome its row gives. In the second script k goes 1, 2, 3 and n adds only 1 and
    // 3, giving 4|3; its last pass, 7 9 9 10 12, has no 2 because g is not called there.
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// Whether the list on the next line belongs to the call depends on the Sub as well as on the pass.
// g takes a parameter, so (i) is its argument and passes 1 and 3 give 10 + 30 = 40. h takes none,
// so (2) stays a statement of its own and two passes give 7 + 7 = 14. Where the loop ends the
// script, the result is what the skipped pass left: 2 from (i) * 2, and 0 as a double from (1) /
// 10. An unknown name in the list is reported on the list's line, 9.
TEST(LaterCallValuesInPasses, ListsBelowBareNames)
{
    // "s =\r\ns + g\r\n(i)": run, the list is the call's; read skipping, the value ends at the
    // name and the list is read as the statement after it, on its own line
    runTwoRunCases({
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns + g\r\n(i)\r\nnext\r\ns",
         "40|integer", "", "40|integer", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns + g\r\n(i)\r\nnext\r\ns",
         "40|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\ns + g\r\n\r\n(i) * 2\r\nif i = 2 then continue\r\nnext",
         "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\ns + g\r\n\r\n(i) * 2\r\nif i = 2 then continue\r\nnext",
         "2|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nk = 0\r\nwhile k < 3\r\nk =\r\n\r\nk + g\r\n(1) / 10\r\nif k = 2 then continue\r\nwend",
         "0|double", "", "0|double", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nk = 0\r\nwhile k < 3\r\nk =\r\n\r\nk + g\r\n(1) / 10\r\nif k = 2 then continue\r\nwend",
         "0|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nsub m(a As Variant)\r\nt = 0\r\nfor i = 1 to a\r\nif i = 1 then continue\r\nt =\r\ng\r\n(i) + t\r\nnext\r\nreturn t\r\nend sub\r\nm(3) & '|' & m(0)",
         "50|0|string", "", "50|0|string", ""},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nsub m(a As Variant)\r\nt = 0\r\nfor i = 1 to a\r\nif i = 1 then continue\r\nt =\r\ng\r\n(i) + t\r\nnext\r\nreturn t\r\nend sub\r\nm(3) & '|' & m(0)",
         "50|0|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\nn + h\r\n(2)\r\nif i = 1 then continue\r\nnext\r\nn",
         "14|integer", "", "14|integer", ""},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\nn + h\r\n(2)\r\nif i = 1 then continue\r\nnext\r\nn",
         "14|integer", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns + g\r\n(nope)\r\nnext",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\ns + g\r\n(nope)\r\nnext",
         "", "9行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub z(m As Variant)\r\nif m = 2 then\r\nreturn 1 / 0\r\nend\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\ns + z\r\n(i)\r\nif i = 1 then continue\r\nnext",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub z(m As Variant)\r\nif m = 2 then\r\nreturn 1 / 0\r\nend\r\nreturn m\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\ns + z\r\n(i)\r\nif i = 1 then continue\r\nnext",
         "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：z は定義済です "},
    });
    const StepSweep sweeps[] = {
        {false, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns =\r\n\r\ns + g\r\n(i)\r\nnext\r\ns",
         "4 5 5 5 6 6 7 2 2 11 6 6 7 10 11 6 6 7 2 2 11 6 6 7 10 12", "40|integer", "", "40|integer", ""},
        {false, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nk = 0\r\nn = 0\r\nwhile k < 3\r\nk =\r\nk + g\r\n(1) / 10\r\nif k = 2 then continue\r\nn = n + k\r\nwend\r\nn & '|' & k",
         "4 5 6 7 2 2 10 10 11 12 7 2 2 10 10 11 7 2 2 10 10 11 12 7 9 10 10 11 13", "4|3|string", "", "4|3|string", ""},
        // the list holding a call: read skipping, its own list is read too
        {false, "sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nk = 0\r\nt = 0\r\nwhile k < 3\r\nk = k + 1\r\nt =\r\nt + g\r\n(g(k)) / 10\r\nif k > 1 then continue\r\nwend\r\nt",
         "4 5 6 7 8 2 2 2 2 11 11 12 7 8 2 2 2 2 11 11 12 7 8 2 2 2 2 11 11 12 7 8 10 11 11 13", "60|integer", "", "60|integer", ""},
    };
    // The name handed over is g, the one Sub that all three scripts define and leave bare at a
    // line end; the sweeps in StepLimits pass no name. A script added here needs checking against
    // that argument if its Sub is called something else.
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}
