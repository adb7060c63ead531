// Assigned values going on over line ends whose names hold a grid's property beside a Sub called
// by its bare name: each Sub runs on its name's line before the names after it are read, errors
// name the line they are read on, steps and call depth as they run, second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDefinedW = "1行目 : Sub：w は定義済です ";

// a Sub changing the property read after it; failing inside; a division after the call; the top
// level; a typed target; one taking a parameter named bare; a loop's passes; skipped after exit
// and held by a comment; a call depth reached through the bare call
TEST(PropsBesideBareSubs, ValuesAndErrors)
{
    struct Row {
        const char* script;
        const char* value;
        const char* error;
        const char* secondValue;
        const char* secondError;
    };
    const Row rows[] = {
        {"sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = n\r\n& w\r\n& ROWCOUNT\r\nreturn s\r\nend sub\r\nf(3)",
         "3w9|string", "", "3w9|string", ""},
        {"sub w()\r\nROWCOUNT = 4\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = ROWCOUNT\r\n& w\r\n& ROWCOUNT\r\nreturn s\r\nend sub\r\nf(3) & ROWCOUNT",
         "9w44|string", "", "4w44|string", ""},
        {"sub w()\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\ns = n\r\n& COLCOUNT\r\n& w\r\nreturn s\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {"sub w()\r\nreturn 2\r\nend sub\r\nsub f(n As Variant)\r\ns = n & w\r\n+ ROWCOUNT /\r\n0\r\nreturn s\r\nend sub\r\nf(3)",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {"sub w()\r\nreturn 2\r\nend sub\r\ns = ROWCOUNT\r\n+ w *\r\nCOLCOUNT\r\ns", "17|double", "", "17|double", ""},
        {"sub w()\r\nreturn 2\r\nend sub\r\nk = 1\r\nk = k\r\n+ w\r\n* COLCOUNT\r\nk", "9|integer", "", "9|integer", ""},
        {"sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant, s As Integer)\r\ns = ROWCOUNT\r\n& w\r\nreturn s\r\nend sub\r\nf(3, 1)",
         "", "7行目 : s integer に stringは 代入できません", "", "7行目 : s integer に stringは 代入できません"},
        {"sub w(a As Variant)\r\nreturn w(a)\r\nend sub\r\nsub f(n As Variant)\r\ns = ROWCOUNT\r\n& w\r\nreturn s\r\nend sub\r\nf(3)",
         "", "7行目 : w：関数呼び出しに'('がありません", "", "7行目 : w：関数呼び出しに'('がありません"},
        {"sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & w\r\n& ROWCOUNT\r\n& i\r\nnext\r\nreturn s\r\nend sub\r\nf(2)",
         "w91w92|string", "", "w91w92|string", ""},
        {"sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nexit\r\ns = n\r\n& w\r\n& ROWCOUNT\r\nend\r\ns = w & // c\r\nROWCOUNT\r\nreturn s\r\nend sub\r\nf(1) & f(0)",
         "ww|string", "", "ww|string", ""},
    };
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, global ? "" : r.secondValue,
                             global ? kDefinedW : r.secondError});
    runTwoRunCases(cases);
}

TEST(PropsBesideBareSubs, CallDepthThroughTheBareCall)
{
    const char* script = "sub f(n As Variant)\r\ns = ROWCOUNT\r\n& w\r\nreturn s\r\nend sub\r\nsub w()\r\nreturn f(1)\r\nend sub\r\nf(3)";
    runTwoRunCases({
        {false, 64, 100000, script, "", "7行目 : エラー：f は未定義です", "", "7行目 : エラー：f は未定義です"},
        {true, 64, 100000, script, "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(PropsBesideBareSubs, EveryStepLimit)
{
    const char* script = "sub w()\r\nROWCOUNT = 4\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = ROWCOUNT\r\n& w\r\n& ROWCOUNT\r\nreturn s\r\nend sub\r\nf(3) & ROWCOUNT";
    const StepSweep sweeps[] = {
        {false, script, "5 11 6 2 3 3 9 9", "9w44|string", "", "4w44|string", ""},
        {true, script, "5 11 6 2 3 3 9 9", "9w44|string", "", "", kDefinedW},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}

} // namespace
