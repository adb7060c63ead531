// Values over line ends reading Subs called by their bare names, then a name found nowhere above
// the value's last line: each Sub runs on its name's line, in turn, and the name fails on its
// own line; a Sub failing, too deep to call, or wanting its list fails first.
#include "TwoRunCases.h"

namespace {

TEST(BareSubsBeforeANameFoundNowhere, TheNameFailsOnItsLine)
{
    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"sub g()\r\nreturn 5\r\nend sub\r\nreturn g +\r\nq *\r\n1", "5行目 : エラー：q は未定義です"},
        {"sub g\r\nreturn 5\r\nend sub\r\nn = 2\r\nreturn not g\r\nor\r\n\r\nq\r\nor n", "8行目 : エラー：q は未定義です"},
        {"sub g\r\nreturn 5\r\nend sub\r\nn = 2\r\nx = g +\r\nq *\r\n1\r\nx", "6行目 : エラー：q は未定義です"},
        {"sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n * g &\r\nnope\r\n& g\r\nend sub\r\nf(2)",
         "6行目 : エラー：nope は未定義です"},
        // the Sub fails first; one wanting its list fails for want of it
        {"sub g\r\nreturn 1 / 0\r\nend sub\r\nn = 2\r\nn +\r\ng *\r\nnope\r\n+ 1", "3行目 : ゼロ除算エラー"},
        {"sub g\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a\r\nend sub\r\nn = 2\r\nreturn g + h +\r\nq *\r\n1",
         "8行目 : h：関数呼び出しに'('がありません"},
    };
    for (const Row& r : rows)
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.error, "", r.error},
            {true, 64, 100000, r.script, "", r.error, "", "1行目 : Sub：g は定義済です "},
        });
    // a global Sub declaring the name as it runs: the value reads on with it
    const char* const declares = "sub g\r\nq = 3\r\nreturn 5\r\nend sub\r\nreturn g +\r\nq *\r\n2";
    runTwoRunCases({
        {false, 64, 100000, declares, "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
        {true, 64, 100000, declares, "11|double", "", "", "1行目 : Sub：g は定義済です "},
    });
    // the Sub's call too deep
    const char* const deep = "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n * g &\r\nnope\r\n& g\r\nend sub\r\nf(2)";
    runTwoRunCases({{false, 2, 100000, deep, "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "",
                     "5行目 : エラー：呼び出しの入れ子が深すぎます"}});
}

TEST(BareSubsBeforeANameFoundNowhere, EveryStepLimitBeforeIt)
{
    const StepSweep sweeps[] = {
        {false, "sub g\r\nreturn 5\r\nend sub\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nx = g +\r\nq\r\n* 1\r\nnext",
         "4 4 4 5 5 6 2 2", "", "7行目 : エラー：q は未定義です", "", "7行目 : エラー：q は未定義です"},
        {false, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n * g &\r\nnope\r\n& g\r\nend sub\r\nf(2)",
         "4 9 5 5 2 2", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

} // namespace
