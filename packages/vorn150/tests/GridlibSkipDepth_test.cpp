// Whiles read skipping whose body ends in a member's dot after literals and signs (the value
// there is left as the context): the steps their statements take, the nesting limit and the
// line each error names, at the script's level and in Subs.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

struct DeepCase {
    bool global;
    const char* text; // "[[e]]" stands for e inside k parentheses, "@N" for n
    int k;
    int n;
    const char *value, *error, *secondValue, *secondError;
};

void runDeep(const std::vector<DeepCase>& rows)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    std::vector<TwoRunCase> cases;
    for (const DeepCase& r : rows) {
        scripts.push_back(nestedText(r.text, r.k, r.n));
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        cases.push_back({rows[i].global, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error,
                         rows[i].secondValue, rows[i].secondError});
    runTwoRunCases(cases);
}

} // namespace

TEST(SkipDepth, StepLimitsInsideTheBody)
{
    // after an exit, by a while that starts false in a Sub, and inside a while's passes
    runStepSweep({false,
                  "g = SELF\r\nn = 2\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ny = -n & g.x\r\nz = 'a' & 2 * -g.NAME\r\n"
                  "wend\r\nnext\r\ni & y",
                  "2 3 3 3 4 5 6 7 10", "", "10行目 : エラー：y は未定義です", "", "10行目 : エラー：y は未定義です"});
    runStepSweep({false,
                  "sub f(k As Variant)\r\nwhile 0\r\ny = 1 - k & SELF.ROWCOUNT\r\nlabel L\r\nwend\r\nreturn k\r\n"
                  "end sub\r\nf(3) & f(0)",
                  "8 2 3 4 6 6 2 3 4 6 6", "30|string", "", "30|string", ""});
    runStepSweep({false,
                  "g = SELF\r\nx = 0\r\nwhile x < 2\r\nx = x + 1\r\nwhile 0\r\nz = 1\r\ny = 2 & -g.x\r\nwend\r\nwend\r\nx",
                  "2 3 4 5 6 7 9 4 5 6 7 9 4 5 6 7 10", "2|integer", "", "2|integer", ""});
}

TEST(SkipDepth, AtTheNestingLimitAndOnePast)
{
    const char* afterExit = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ny = -1 & [[g.x]]\r\nwend\r\nnext\r\ni";
    const char* afterPasses = "x = 0\r\nwhile x < 1\r\nx = x + 1\r\nwend\r\nwhile 0\r\ny = 'a' & [[SELF.ROWCOUNT]]\r\nwend\r\nx";
    const char* deep5 = "5行目 : エラー：式の入れ子が深すぎます";
    const char* deep6 = "6行目 : エラー：式の入れ子が深すぎます";
    runDeep({
            {false, afterExit, 396, 0, "1|integer", "", "1|integer", ""},
            {true, afterExit, 396, 0, "1|integer", "", "1|integer", ""},
            {false, afterExit, 397, 0, "", deep5, "", deep5},
            {true, afterExit, 397, 0, "", deep5, "", deep5},
            {false, afterPasses, 397, 0, "1|integer", "", "1|integer", ""},
            {true, afterPasses, 397, 0, "1|integer", "", "1|integer", ""},
            {false, afterPasses, 398, 0, "", deep6, "", deep6},
            {true, afterPasses, 398, 0, "", deep6, "", deep6},
    });
}

TEST(SkipDepth, AtTheNestingLimitInRecursiveSubs)
{
    // each call a level deeper: the deepest call reads the group at the limit, or one past it
    const char* whileFirst = "sub f(n As Variant)\r\nwhile 0\r\ny = -n & [[SELF.ROWCOUNT]]\r\nwend\r\nif n < 1 then\r\n"
                             "return 0\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    const char* afterExit = "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n < 1 then\r\nreturn 0\r\nend\r\nexit\r\n"
                            "while 0\r\ny = 2 & [[n.x]]\r\nwend\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    runDeep({
            {true, whileFirst, 300, 48, "48|double", "", "", defined},
            {true, whileFirst, 300, 49, "", "3行目 : エラー：式の入れ子が深すぎます", "", defined},
            {true, afterExit, 300, 47, "47|double", "", "", defined},
            {true, afterExit, 300, 48, "", "8行目 : エラー：式の入れ子が深すぎます", "", defined},
    });
}
