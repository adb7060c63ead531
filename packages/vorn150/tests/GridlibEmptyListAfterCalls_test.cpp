// A Sub taking no arguments given "()" after operands that call Subs with arguments: those calls
// are made with their lists, the Sub is called by its name, and its "()" opens a group whose
// inner expression reads the ")" as an empty operand and goes on with the rest, so the rest
// must close it; groups past the nesting limit in the rest fail there.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EmptyListRow {
    const char* script; // after kDeepHead; each "[[e]]" is e inside `depth` parentheses
    int depth;
    long long tight; // the last step limit the run does not get through
    const char* tightError;
    const char* value; // with room to run, local Subs (both runs) or global (the first)
    const char* error;
};

void runEmptyListRows(const std::vector<EmptyListRow>& rows)
{
    runRowsAtStepLimits(rows, [](const EmptyListRow& r) { return kDeepHead + nestedText(r.script, r.depth); },
                        [](std::vector<TwoRunCase>& cases, const EmptyListRow& r, const char* s) {
                            cases.push_back({true, 64, 100000, s, r.value, r.error, "", kSubAgain});
                        });
}

TEST(EmptyListAfterCalls, TheGroupOpenedByTheListTakesTheRest)
{
    runEmptyListRows({
            {"y = w(2) + g() + (c))\r\ny", 0, 12, "12行目 : エラー：実行ステップ数の上限を超えました", "13|double", ""},
            {"y = w(1) & g() & 1)\r\ny", 0, 12, "12行目 : エラー：実行ステップ数の上限を超えました", "111|string", ""},
            {"y = w(1) + g()) + 1)\r\ny", 0, 13, "12行目 : エラー：実行ステップ数の上限を超えました", "12|double", ""},
            {"w(1) & g()) & 1)\r\nc", 0, 13, "12行目 : エラー：実行ステップ数の上限を超えました", "11|integer", ""},
            // left open, the close is looked for on the next line
            {"y = w(1) & g() & 1\r\ny", 0, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : ')'がありません"},
            {"y = w(1) & g() & nope\r\ny", 0, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：nope は未定義です"},
    });
}

TEST(EmptyListAfterCalls, GroupsPastTheLimitFailAfterTheCalls)
{
    runEmptyListRows({
            {"y = w(1) & g() & [[1]]\r\ny", 430, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            // the group the list opens is one of them
            {"y = w(1) & g() & [[1]]\r\ny", 398, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"y = w(1) & g() & [[1]]\r\ny", 397, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : ')'がありません"},
            {"w(1) + g() + [[1]]\r\nc", 430, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"sub f()\r\nreturn nope\r\nend sub\r\ny = w(1) & f() & [[1]]", 430, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : エラー：nope は未定義です"},
            {"sub h(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ny = h(1, 2) - g() - [[1]]", 430, 11, "14行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nreturn w(3) & g() & [[1]]\r\nend\r\nc", 430, 13, "12行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : エラー：式の入れ子が深すぎます"},
    });
}

// a comparison of two symbols is one operator before the groups; two that make none are the
// reader's syntax error
TEST(EmptyListAfterCalls, ComparisonsOfTwoSymbolsBeforeTheGroups)
{
    runEmptyListRows({
            {"x = g() <= [[1]]\r\nx", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"x = g() <= [[1]]\r\nx", 398, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"x = g() <= [[1]]\r\nx", 397, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : ')'がありません"},
            {"g() >= [[1]]\r\nc", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"x = g() < > [[1]]\r\nx", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"y = w(1) & g() <> [[1]]\r\ny", 430, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：式の入れ子が深すぎます"},
            {"x = g() >> [[1]]\r\nx", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : 式の構文エラー"},
            {"x = g() <> not [[1]]\r\nx", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : 式の構文エラー"},
    });
}

} // namespace
