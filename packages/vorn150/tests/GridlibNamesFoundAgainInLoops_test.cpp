// Names a loop reads on every pass, found again only while the tables stand as they were: a
// for's variable written by its body or by a Sub it calls, a variable of the own table written
// by a callee between passes, and a parameter named like it that the callee finds instead.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
    const char* script;
    const char* local;  // local Subs, both runs
    const char* global; // global Subs, the first run
    const char* again;  // global Subs, the second run's error (empty: the first run's again)
};

void runRows(const std::vector<Row>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows) {
        const bool failed = r.local[0] == '!';
        const char* value = failed ? "" : r.local;
        const char* error = failed ? r.local + 1 : "";
        cases.push_back({false, 64, 1000000, r.script, value, error, value, error});
        const bool gFailed = r.global[0] == '!';
        const char* gValue = gFailed ? "" : r.global;
        const char* gError = gFailed ? r.global + 1 : "";
        if (*r.again)
            cases.push_back({true, 64, 1000000, r.script, gValue, gError, "", r.again});
        else
            cases.push_back({true, 64, 1000000, r.script, gValue, gError, gValue, gError});
    }
    runTwoRunCases(cases);
}

} // namespace

TEST(NamesFoundAgainInLoops, ForVariableWrittenInsideThePasses)
{
    runRows({
        {"x = 0\r\nfor i = 1 to 5\r\nx = x + i\r\nif i = 2 then\r\ni = 4\r\nend\r\nnext\r\nx & ' ' & i", "8 6|string",
         "8 6|string", ""},
        {"x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\ni = 'a'\r\nnext\r\nx", "!5行目 : i integer に stringは 代入できません",
         "!5行目 : i integer に stringは 代入できません", ""},
        // the callee writes the caller's variable: the loop ends on the value it left
        {"sub mk(n As Variant)\r\ni = n * 10\r\nreturn i\r\nend sub\r\nx = 0\r\nfor i = 1 to 4\r\nx = x + mk(i)\r\nnext\r\nx & ' ' & i",
         "10 11|string", "10 11|string", "1行目 : Sub：mk は定義済です "},
        {"sub mk(n As Variant)\r\ni = n * 10\r\nreturn i\r\nend sub\r\nsub w(z As Variant)\r\nx = 0\r\nfor i = 1 to 4\r\nx = x + mk(i)\r\nnext\r\nreturn x & ' ' & i\r\nend sub\r\nw(1) & '|' & w(2)",
         "10 11|10 11|string", "10 11|10 11|string", "1行目 : Sub：mk は定義済です "},
        // the variable a parameter of the Sub the loop runs in, the callee reading it there
        {"i = 5\r\nsub p(i As Variant)\r\nt = 0\r\nfor i = 1 to 3\r\nt = t + i + q(i)\r\nnext\r\nreturn t & i\r\nend sub\r\nsub q(m As Variant)\r\nreturn i * m\r\nend sub\r\np(100) & ' ' & i",
         "204 5|string", "204 5|string", "2行目 : Sub：p は定義済です "},
    });
}

TEST(NamesFoundAgainInLoops, OwnVariableReadInASubsPasses)
{
    runRows({
        // written by the loop's own body, then read by the next call
        {"g = 5\r\nsub f(n As Variant)\r\nt = 0\r\nfor k = 1 to n\r\nt = t + g\r\nif k = 2 then\r\ng = 50\r\nend\r\nnext\r\nreturn t & '/' & g\r\nend sub\r\nf(4) & f(2) & g",
         "110/50100/5050|string", "110/50100/5050|string", "2行目 : Sub：f は定義済です "},
        // written by a callee: a local Sub's assignment stays its own, a global one's does not
        {"g = 5\r\nsub f(n As Variant)\r\nt = 0\r\nfor k = 1 to n\r\nt = t + g + h(k)\r\nnext\r\nreturn t\r\nend sub\r\nsub h(m As Variant)\r\ng = m\r\nreturn g\r\nend sub\r\nf(4) & ' ' & g",
         "30 5|string", "21 4|string", "2行目 : Sub：f は定義済です "},
        // a parameter named like it: the callee finds the caller's parameter on every pass
        {"g = 5\r\nsub p(g As Variant)\r\nt = 0\r\nfor k = 1 to 3\r\nt = t + g + q(k)\r\nnext\r\nreturn t\r\nend sub\r\nsub q(m As Variant)\r\nreturn g * m\r\nend sub\r\np(100) & ' ' & q(1)",
         "900 5|string", "900 5|string", "2行目 : Sub：p は定義済です "},
    });
}
