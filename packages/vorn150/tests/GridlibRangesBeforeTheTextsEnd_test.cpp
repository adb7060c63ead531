// A statement led by a range whose value ends at the text's end right after an operator: the
// operand the end stands for reads nothing, so its value is the left operand's.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RangesBeforeTheTextsEnd, TheMissingOperandIsTheLeftOne)
{
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"1\r\n$[2, 3] &", "|string", ""},
        {"1\r\n$[2, 3] /", "", "2行目 : ゼロ除算エラー"},
        {"$[0, 0] mod", "", "1行目 : ゼロ除算エラー"},
        {"1\r\n$[2, 3] =", "1|double", ""},
        {"1\r\n$[2, 3] <=", "1|double", ""},
        // and, or and not leave the range with its number changed
        {"1\r\n$[2, 3] and", "2 3 2 3|range", ""},
        {"1\r\n$[2, 3] and not", "2 3 2 3|range", ""},
        {"1\r\n$[2, 3] + -", "0|double", ""},
        // the left operand is the one the last operator takes
        {"1\r\n$[2, 3] + 2 *", "4|double", ""},
        {"1\r\n$[2, 3] & 1 +", "11|string", ""},
        {"x = 5\r\n$[2, 3] + x *", "", "2行目 : x error に errorは 代入できません"},
        {"$[2, 3] + 1 / 0 +", "", "1行目 : ゼロ除算エラー"},
        {"k = 1\r\nfor i = 1 to 2\r\nk = k + i\r\nnext\r\n$[k, 2] & k +", "44|string", ""},
    };
    runAlikeBothWays(rows);
    runStepSweep({false, "k = 1\r\nfor i = 1 to 2\r\nk = k + i\r\nnext\r\n$[k, 2] & k +", "2 2 2 3 4 3 4 3 5", "44|string",
                  "", "44|string", ""});
    runDepthForms({{"1\r\n$[2, 3] + ", " *", 398, "1|double", "2行目 : エラー：式の入れ子が深すぎます"}});
}

// Read skipping, the operand the end stands for reads nothing either: the value the rest holds
// is its last literal's, or the range's.
TEST(RangesBeforeTheTextsEnd, ReadSkipping)
{
    const std::string exited = "x = 1\r\nif x then\r\nexit\r\nend\r\n";
    const struct {
        std::string script;
        const char* value;
    } rows[] = {
        {exited + "$[1, 2] &", "1 2 1 2|range"},
        {exited + "$[1, 2] + 3 -", "3|integer"},
        {exited + "$[1, 2] & -", "1 2 1 2|range"},
        {exited + "$[nope, 2] * nope /", "0 2 0 2|range"},
        {exited + "$[1, 2] & 3 * 4 =", "4|integer"},
        {"for i = 1 to 2\r\nif i = 2 then exit\r\nnext\r\nexit\r\n$[i, 1] & 7 +", "7|integer"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script.c_str(), r.value, "", r.value, ""});
    runTwoRunCases(cases);
    runLocalAndGlobal({{"sub f(m As Variant)\r\nreturn m\r\n$[m, 2] - m *\r\nend sub\r\nf(5)", "|variant", ""}}, "f");
    runStepSweep({false, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] + 3 -", "2 3 5", "3|integer", "", "3|integer", ""});
}
