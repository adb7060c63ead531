// Returned values and values read as statements going on over line ends, divisions beside a
// grid's properties read by their names: a division fails on the line it is computed on; step
// limits, skipped after exit, second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDefinedF = "1行目 : Sub：f は定義済です ";

TEST(DivisionsBesideProperties, ValuesAndErrors)
{
    struct Row {
        const char* script;
        const char* value;
        const char* error;
    };
    const Row rows[] = {
        {"sub f(n As Variant)\r\nreturn n / 0\r\n+ ROWCOUNT\r\nend sub\r\nf(1)", "", "3行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nreturn n / 2\r\n+ ROWCOUNT\r\nend sub\r\nf(1)", "9.5|double", ""},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT mod n\r\n& COLCOUNT \\ n\r\nend sub\r\nf(0)", "", "3行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT mod n\r\n& COLCOUNT \\ n\r\nend sub\r\nf(2)", "12|string", ""},
        {"sub f(n As Variant)\r\nk = 0\r\nfor i = 1 to 2\r\nk = k + 1\r\nROWCOUNT / (2 - i)\r\n- k\r\nnext\r\nreturn k\r\nend sub\r\nf(1)",
         "", "6行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nexit\r\nreturn n / 0\r\n+ ROWCOUNT\r\nend sub\r\nf(1)", "|variant", ""},
    };
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, global ? "" : r.value,
                             global ? kDefinedF : r.error});
    cases.push_back({false, 64, 100000, "n = 3\r\nn / 0\r\n* COLCOUNT\r\nn", "", "3行目 : ゼロ除算エラー", "",
                     "3行目 : ゼロ除算エラー"});
    runTwoRunCases(cases);
}

TEST(DivisionsBesideProperties, EveryStepLimit)
{
    const char* script = "sub f(n As Variant)\r\nreturn n / 2\r\n+ ROWCOUNT\r\nend sub\r\nf(1)";
    runStepSweep({false, script, "5 2 2", "9.5|double", "", "9.5|double", ""});
    runStepSweep({true, script, "5 2 2", "9.5|double", "", "", kDefinedF});
}

} // namespace
