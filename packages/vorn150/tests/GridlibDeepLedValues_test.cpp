// Statements led by a not, a sign or both before groups deeper than the nesting limit
// ("not ((((…", "-((((…", "return -((((…"): nothing is read before the groups, so they fail at
// the first group past the limit on their line, whatever stands inside, at the top, in blocks,
// loops and Sub bodies called from inside values; near the limit they still read.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kTooDeep11 = "11行目 : エラー：式の入れ子が深すぎます";

TEST(DeepLedValues, ValueStatementsFailAtTheirFirstGroupPastTheLimit)
{
    runHeadedDeepRows({
            {"not [[1]]\r\nc", 397, "0|integer", ""},
            {"not [[1]]\r\nc", 398, "0|integer", ""},
            {"not [[1]]\r\nc", 420, "", kTooDeep11},
            {"not [[1]]\r\nc", 421, "", kTooDeep11},
            {"-[[x]]\r\nc", 421, "", kTooDeep11},
            {"NOT [[w(1)]]\r\nc", 421, "", kTooDeep11},
            // the names inside are never read
            {"not -[[nope]]\r\nc", 421, "", kTooDeep11},
            // a not after a sign is no operand
            {"- not [[1]]\r\nc", 421, "", "11行目 : 式の構文エラー"},
            // the groups' line: the first past the limit stands after the line end
            {"not (\r\n[[1]])\r\nc", 421, "", "12行目 : エラー：式の入れ子が深すぎます"},
    });
}

TEST(DeepLedValues, InBlocksLoopsAndSubsCalledFromValues)
{
    runHeadedDeepRows({
            {"sub s(n As Variant)\r\nnot [[n]]\r\nreturn n\r\nend sub\r\nx = 1 + s(1)\r\nx", 395, "2|integer", ""},
            {"sub s(n As Variant)\r\nnot [[n]]\r\nreturn n\r\nend sub\r\nx = 1 + s(1)\r\nx", 396, "2|integer", ""},
            {"sub s(n As Variant)\r\nnot [[n]]\r\nreturn n\r\nend sub\r\nx = 1 + s(1)\r\nx", 421, "",
             "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nc = 2\r\n+[[c]]\r\nend\r\nc", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"for i = 1 to 3\r\nc = c + i\r\nif i > 1 then -[[1]]\r\nnext\r\nc", 421, "",
             "13行目 : エラー：式の入れ子が深すぎます"},
    });
}

// an if's condition, run or read skipping: the groups stand one deeper than the if
TEST(DeepLedValues, ConditionsFailAtTheirFirstGroupPastTheLimit)
{
    runHeadedDeepRows({
            {"if [[1]] then\r\nc = 2\r\nend\r\nc", 398, "2|integer", ""},
            {"if [[1]] then\r\nc = 2\r\nend\r\nc", 421, "", kTooDeep11},
            {"if not [[w(1)]] then c = 2\r\nc", 421, "", kTooDeep11},
            {"if 0 then\r\nif [[1]] then\r\nc = 2\r\nend\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nif [[1]] then\r\nc = 2\r\nend\r\nend\r\nc", 421, "", "12行目 : エラー：式の入れ子が深すぎます"},
    });
}

// a return's value is read as a statement of its own, one deeper; read skipped, the word alone
// is read, the value then as a statement of its own
TEST(DeepLedValues, ReturnsFailInTheirValue)
{
    runHeadedDeepRows({
            {"return [[1]]", 397, "1|integer", ""},
            {"return [[1]]", 398, "", kTooDeep11},
            {"return -[[1]]", 398, "", kTooDeep11},
            {"return not [[x]]", 421, "", kTooDeep11},
            {"return - -[[x]]", 421, "", "11行目 : 式の構文エラー"},
            {"x = 0\r\nwhile x < 1\r\nx = x + 1\r\nreturn -[[x]]\r\nwend\r\nx", 421, "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then\r\nreturn -[[n]]\r\nend\r\nreturn 7\r\nend sub\r\ns(1)", 396, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then\r\nreturn -[[n]]\r\nend\r\nreturn 7\r\nend sub\r\ns(0) & s(1)", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
    });
}

// the value's own step is counted before it fails
TEST(DeepLedValues, ReturnCountsItsValueStatementFirst)
{
    static const std::string script = nestedText("x = 1\r\nreturn -[[1]]", 421);
    runStepSweep({false, script.c_str(), "2 2", "", "2行目 : エラー：式の入れ子が深すぎます", "",
                  "2行目 : エラー：式の入れ子が深すぎます"});
}

TEST(DeepLedValues, SkippedValuesFailAtTheirFirstGroupPastTheLimit)
{
    runHeadedDeepRows({
            {"if 0 then\r\nnot [[1]]\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nnot [[1]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\n-[[1]]\r\nend\r\nc", 421, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\n[[nope]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"for i = 1 to 2\r\nexit\r\nnot -[[c]]\r\nnext\r\nc", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
            // no operand starts with a not after a sign, or with another operator
            {"if 0 then\r\n- not [[1]]\r\nend\r\nc", 421, "", "12行目 : 式の構文エラー"},
            {"if 0 then\r\n* [[1]]\r\nend\r\nc", 421, "", "12行目 : 式の構文エラー"},
    });
}

// in Sub bodies and loops read skipping: the statement's step, then its nesting error on its
// line, after the steps read before it; a statement never read stays unread
TEST(DeepLedValues, SkippedInBodiesFailAfterTheirStep)
{
    runHeadedDeepRows({
            {"sub s(n As Variant)\r\nif n then\r\nnot [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(0)", 421, "",
             "13行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then\r\nc = 5\r\nelse\r\nc = 6\r\nend\r\nif n then\r\n-[[w(1)]]\r\nend\r\nreturn c\r\n"
             "end sub\r\ns(0)",
             421, "", "18行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nc = 3\r\nreturn n\r\n[[1]]\r\nend sub\r\ns(2) & c", 421, "23|string", ""},
            {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\nif k > 1 then\r\nnot -[[k]]\r\nend\r\nwend\r\nk", 421, "",
             "15行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nc = 2\r\nelse\r\nif 1 then\r\n[[c]]\r\nend\r\nend\r\nc", 421, "", "15行目 : エラー：式の入れ子が深すぎます"},
            {"do\r\nc = c + 1\r\nif c > 1 then exit\r\n-[[nope]]\r\nloop until c > 3\r\nc", 421, "",
             "14行目 : エラー：式の入れ子が深すぎます"},
            // a goto passes over it: the label is looked for as the reader looks
            {"goto l1\r\nnot [[1]]\r\nlabel l1\r\nc = 7\r\nc", 421, "", "11行目 : 未定義のラベル"},
    });
}

TEST(DeepLedValues, SkippedInALoopCountsTheStepsBeforeIt)
{
    static const std::string script = nestedText(
            "sub s(n As Variant)\r\nfor i = 1 to 3\r\nif i > n then\r\nnot [[1]]\r\nend\r\nnext\r\nreturn n\r\nend sub\r\nx = s(2)", 421);
    runStepSweep({false, script.c_str(), "9 2 2 2 3 4", "", "4行目 : エラー：式の入れ子が深すぎます", "",
                  "4行目 : エラー：式の入れ子が深すぎます"});
}

// a one-line if's part, run or read skipped (an else part too), one level deeper than a
// statement of its own line: near the limit it fails already
TEST(DeepLedValues, OneLineIfPartsFailWhereverTheyAreRead)
{
    runHeadedDeepRows({
            {"for i = 1 to 3\r\nc = c + i\r\nif i > 1 then -[[1]]\r\nnext\r\nc", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"for i = 1 to 3\r\nc = c + i\r\nif i > 5 then -[[1]]\r\nnext\r\nc", 421, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"for i = 1 to 3\r\nc = c + i\r\nif i > 5 then -[[1]]\r\nnext\r\nc", 397, "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then n = 4 else not [[n]]\r\nreturn n\r\nend sub\r\ns(1)", 421, "",
             "12行目 : エラー：式の入れ子が深すぎます"},
            {"sub s(n As Variant)\r\nif n then n = 4 else not [[n]]\r\nreturn n\r\nend sub\r\ns(0)", 421, "",
             "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nif c then [[1]] else c = 4\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nif c then [[1]] else c = 4\r\nend\r\nc", 421, "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\nif 0 then if 1 then not -[[x]]\r\nwend\r\nk", 421, "",
             "14行目 : エラー：式の入れ子が深すぎます"},
    });
}

} // namespace
