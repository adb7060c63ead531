// A statement led by a range whose value ends at the text's end right after an operator: the
// operand the end stands for reads nothing, so its value is the left operand's.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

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
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, r.value, r.error});
    runTwoRunCases(cases);
    runStepSweep({false, "k = 1\r\nfor i = 1 to 2\r\nk = k + i\r\nnext\r\n$[k, 2] & k +", "2 2 2 3 4 3 4 3 5", "44|string",
                  "", "44|string", ""});
    runDepthForms({{"1\r\n$[2, 3] + ", " *", 398, "1|double", "2行目 : エラー：式の入れ子が深すぎます"}});
}
