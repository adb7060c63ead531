// While and do loops run whose conditions hold ranges with corners on later lines: a division
// computed last waits for the symbol after the condition, so it fails on the line that symbol
// stands on, the corners' own line ends counted once.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// each row run with local and with global Subs, the same both runs
void runBoth(const std::vector<LocalGlobalRow>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const LocalGlobalRow& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, r.value, r.error});
    runTwoRunCases(cases);
}
} // namespace

TEST(LoopConditionCornerLines, DivisionsFailWhereTheSymbolAfterStands)
{
    runBoth({
        {"while 1 / $[1,\r\n2]\r\nwend", "", "3行目 : ゼロ除算エラー"},
        {"while 1 mod $[1,\r\n2]\r\nwend", "", "3行目 : ゼロ除算エラー"},
        {"while 1 / $[1,\r\n\r\n2]\r\n\r\nwend", "", "5行目 : ゼロ除算エラー"},
        {"k = 2\r\nwhile k \\ $[1, 2,\r\n3,\r\n4\r\n]\r\nwend", "", "6行目 : ゼロ除算エラー"},
        {"k = 0\r\nwhile $[1,\r\n2] / k\r\nwend", "", "4行目 : ゼロ除算エラー"},
        // a comment after the condition, or as the body's first statement
        {"do until 1 / $[1,\r\n2] ' note\r\nloop", "", "2行目 : ゼロ除算エラー"},
        {"do while 1 + 1 / $[1,\r\n2]\r\n' c\r\nloop", "", "3行目 : ゼロ除算エラー"},
        {"for j = 1 to 1\r\nwhile j mod $[j,\r\n2]\r\nwend\r\nnext", "", "4行目 : ゼロ除算エラー"},
        // nothing failing: the loop runs on its condition's value
        {"k = 0\r\nwhile 2 * $[1,\r\n2] + 3 - k\r\nk = k + 1\r\nwend\r\nk", "3|integer", ""},
        {"k = 0\r\ndo until k > $[1,\r\n2]\r\nk = k + 1\r\nloop\r\nk", "1|integer", ""},
    });
    runLocalAndGlobal({
        {"sub f(k As Variant)\r\nwhile k / $[k,\r\n2]\r\nk = 0\r\nwend\r\nreturn k\r\nend sub\r\nf(1)", "",
         "4行目 : ゼロ除算エラー"},
    },
                      "f");
}

TEST(LoopConditionCornerLines, StepLimits)
{
    runStepSweep({false, "k = 0\r\nwhile 2 * $[1,\r\n2] + 3 - k\r\nk = k + 1\r\nwend\r\nk", "2 4 5 4 5 4 5 4 6",
                  "3|integer", "", "3|integer", ""});
    const char* zero = "6行目 : ゼロ除算エラー";
    runStepSweep({false, "k = 3\r\nfor j = 1 to 2\r\nwhile k / $[j,\r\n\r\n2]\r\nk = k - 3\r\nwend\r\nnext", "2 2 2 3", "",
                  zero, "", zero});
}
