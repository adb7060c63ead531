// Values whose groups run past the nesting limit and are left open to the text's end, after
// operands and calls: the reader makes the calls before them in turn and fails at the first
// group past the limit, never reading on to the end; read skipped, at its own step.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kDeepHead; "[{e}]" is e after `depth` groups left open
using OpenRow = FailingStepLimitRow;

void runOpenRows(const std::vector<OpenRow>& rows)
{
    runFailingStepLimitRows(rows, [](const OpenRow& r) { return kDeepHead + openedText(r.script, r.depth); });
}

// assignments and statements: the calls before the groups made, a name found nowhere failing
// where it stands; a string's ")" and a line end after the run close nothing
TEST(OpenDeepGroups, AfterCalls)
{
    runOpenRows({
            {"x = w(1) - [{c}]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"w(1) * w(3) - [{nope}]", 425, 10, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"y = w(1) + nope(w(2)) + [{1}]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です", "11行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"x = (w(1) - [{c}]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"for i = 1 to 2\r\nc = c + i\r\nw(i) & g() & [{c}]", 430, 15, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"x = w(1) - [{c}]\r\n", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"x = w(1) - [{c & \")\"}]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

// a return's word is a step of its own, its value then fails as a statement's; read skipped,
// the value fails at its own step; an else inside the open groups is never reached
TEST(OpenDeepGroups, Returns)
{
    runOpenRows({
            {"return w(1) - [{c}]", 419, 8, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"return c - [{c}]", 430, 5, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 0 then\r\nreturn w(1) - [{c}]", 430, 6, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"return w(1) - [{c}] else c = 1", 430, 8, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

// a Sub whose body the open groups run on into is never ended
TEST(OpenDeepGroups, SubLeftOpen)
{
    runOpenRows({
            {"sub s(n As Variant)\r\nreturn w(n) + [{n}]", 430, 4, "11行目 : エラー：実行ステップ数の上限を超えました", "12行目 : SubのEndがありません", "12行目 : SubのEndがありません", "2行目 : Sub：w は定義済です "},
    });
}

} // namespace
