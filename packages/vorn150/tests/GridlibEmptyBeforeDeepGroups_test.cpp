// Values ending at a Sub taking none whose "()" is followed by an operator and groups past the
// nesting limit, an operator above the Sub binding looser than the one after its list: the value
// up to the Sub is computed whole (its calls made, a division failing), then the groups fail on
// the statement's line at the reader's depth.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    const char* script; // after kDeepHead; each "[[e]]" is e inside `depth` parentheses
    int depth;
    long long tight; // the last step limit the run does not get through
    const char* tightError;
    const char* value; // with room to run; local Subs (both runs) or global (the first)
    const char* error;
};

void runRows(const std::vector<Row>& rows)
{
    runRowsAtStepLimits(rows, [](const Row& r) { return kDeepHead + nestedText(r.script, r.depth); },
                        [](std::vector<TwoRunCase>& cases, const Row& r, const char* s) {
                            cases.push_back({true, 64, 100000, s, r.value, r.error, "", kSubAgain});
                        });
}

const char* const kDeep = "エラー：式の入れ子が深すぎます";

TEST(EmptyBeforeDeepGroups, ValueComputedThenTheGroupsFail)
{
    const std::string at11 = std::string("11行目 : ") + kDeep;
    const std::string at13 = std::string("13行目 : ") + kDeep;
    runRows({
            {"y = w(1) + g() * [[1]]", 430, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", at11.c_str()},
            {"x = w(2) - 3 * g() ^ [[1]]", 800, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", at11.c_str()},
            {"y = w(1) < g() and [[1]]", 430, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", at11.c_str()},
            // a name inside the groups is never read
            {"w(1) + g() mod [[nope]]", 430, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", at11.c_str()},
            {"if 1 then\r\nc = 5\r\ny = w(c) & g() * [[1]]\r\nend\r\nc", 430, 13,
             "13行目 : エラー：実行ステップ数の上限を超えました", "", at13.c_str()},
            {"for i = 1 to 3\r\nc = c + i\r\ny = w(i) + g() ^ [[i]]\r\nnext\r\nc", 430, 15,
             "13行目 : エラー：実行ステップ数の上限を超えました", "", at13.c_str()},
            // the division before the Sub is made before the groups are read
            {"sub z()\r\nreturn 0\r\nend sub\r\ny = w(1) / z() * [[1]]", 430, 10,
             "12行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : ゼロ除算エラー"},
    });
}

// one group fewer is read by the reader as ever; inside a block the limit is a level nearer
TEST(EmptyBeforeDeepGroups, AtTheLimit)
{
    const std::string at11 = std::string("11行目 : ") + kDeep;
    const std::string at12 = std::string("12行目 : ") + kDeep;
    runRows({
            {"y = w(3) + g() * [[1]])\r\ny", 397, 12, "12行目 : エラー：実行ステップ数の上限を超えました", "14|double", ""},
            {"y = w(3) + g() * [[1]])\r\ny", 398, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", at11.c_str()},
            {"if 1 then\r\ny = w(3) + g() * [[1]])\r\nend\r\ny", 396, 13, "14行目 : エラー：実行ステップ数の上限を超えました",
             "14|double", ""},
            {"if 1 then\r\ny = w(3) + g() * [[1]])\r\nend\r\ny", 397, 12, "12行目 : エラー：実行ステップ数の上限を超えました", "",
             at12.c_str()},
    });
}

} // namespace
