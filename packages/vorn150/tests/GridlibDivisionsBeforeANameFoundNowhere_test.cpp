// Returned values and values read as statements going on over line ends, a division before a
// line end and a name found nowhere on the last line: the division fails on the line it is
// computed on, else the name on its own; step limits and second runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDefinedF = "1行目 : Sub：f は定義済です ";

// the division computed once the operator after it is read, on a later line; mod and integer
// division; a value standing as a statement; a loop's pass; the top level
TEST(DivisionsBeforeANameFoundNowhere, TheDivisionOrTheNameFails)
{
    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"sub f(n As Variant)\r\nreturn 8 / n\r\n+ nope\r\nend sub\r\nf(0)", "3行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nreturn 8 / n\r\n+ nope\r\nend sub\r\nf(2)", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nk = 0\r\nreturn n mod k &\r\nn /\r\nq\r\nend sub\r\nf(3)", "3行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nk = 1\r\nreturn n \\ k &\r\nn /\r\n(q)\r\nend sub\r\nf(3)", "5行目 : エラー：q は未定義です"},
        {"sub f(n As Variant)\r\nn / 0 -\r\nq\r\nreturn n\r\nend sub\r\nf(1)", "2行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nn / 1 -\r\nq\r\nreturn n\r\nend sub\r\nf(1)", "3行目 : エラー：q は未定義です"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nreturn 4 / (n - i) +\r\nnope\r\nnext\r\nreturn 5\r\nend sub\r\nf(1) & f(2)",
         "4行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nreturn 4 / (n - i) +\r\nnope\r\nnext\r\nreturn 5\r\nend sub\r\nf(2)",
         "5行目 : エラー：nope は未定義です"},
    };
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, "", r.error, "", global ? kDefinedF : r.error});
    cases.push_back({false, 64, 100000, "n = 0\r\n1 / n *\r\nnope\r\nn", "", "2行目 : ゼロ除算エラー", "",
                     "2行目 : ゼロ除算エラー"});
    runTwoRunCases(cases);
}

TEST(DivisionsBeforeANameFoundNowhere, EveryStepLimit)
{
    const char* script = "sub f(n As Variant)\r\nk = n\r\nreturn 8 / k\r\n+ nope\r\nend sub\r\nf(2)";
    const char* nope = "4行目 : エラー：nope は未定義です";
    runStepSweep({false, script, "6 2 3 3", "", nope, "", nope});
    runStepSweep({true, script, "6 2 3 3", "", nope, "", kDefinedF});
}

} // namespace
