// Statements led by "not", read as values the way the reader reads them: run and read skipping,
// in parts, loops and Subs, failing on the line the reader names, under each step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

TEST(NotLed, ValuesAndErrors)
{
    const struct {
        const char* script;
        const char* value;
        const char* error;
        const char* definedAgain = nullptr; // global Subs: the second run fails at the definition
    } rows[] = {
        {"a = 2\r\nnot a", "0|integer", ""},
        {"not 'abc'", "abc|string", ""},
        {"x = 3\r\nnot x = 3", "0|double", ""}, // the comparison first
        {"not 0 and 1", "1|integer", ""},
        {"a = 1\r\nnot a 'c'", "c|string", ""},
        {"not 1 +\r\n2", "0|double", ""},
        {"not $[1, 2] = 1", "1|double", ""},
        {"for i = 1 to 3\r\nnot i - 2\r\nnext", "2|integer", ""},
        {"not nope", "", "1行目 : エラー：nope は未定義です"},
        {"a = 0\r\nnot 2 / a", "", "2行目 : ゼロ除算エラー"},
        // read skipping: nothing computed, no name looked up
        {"a = 0\r\nif a then\r\nnot nope\r\nelse\r\nnot a\r\nend", "1|integer", ""},
        {"a = 0\r\nif a then\r\nnot 1 / 0\r\nend\r\n'c'", "c|string", ""},
        {"for i = 1 to 2\r\nexit\r\nnot nope\r\nnext\r\ni", "1|integer", ""},
        {"sub f(m As Variant)\r\nnot m\r\nend sub\r\nf(0)", "|variant", "", "1行目 : Sub：f は定義済です "},
        {"sub f(m As Variant)\r\nreturn m\r\nend sub\r\nnot f(0) + 1", "0|double", "", "1行目 : Sub：f は定義済です "},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true}) {
            const bool again = global && r.definedAgain;
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, again ? "" : r.value,
                             again ? r.definedAgain : r.error});
        }
    runTwoRunCases(cases);
    runStepSweep({false, "a = 0\r\nif a then\r\nnot nope\r\nelse\r\nnot a\r\nend", "2 3 5", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "for i = 1 to 3\r\nnot i - 2\r\nnext", "1 1 2 3 2 3 2 3 2", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nreturn m\r\nend sub\r\nnot f(0) + 1", "4 2 2", "0|double", "", "0|double", ""});
}
