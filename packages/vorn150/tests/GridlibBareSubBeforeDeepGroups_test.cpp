// Values whose last right operand, before groups past the nesting limit, starts with a Sub
// named bare: the reader computes the left operands, calls the Sub, then fails at the groups.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kDeepHead; each "[[e]]" is e inside `depth` parentheses
using BareRow = FailingStepLimitRow;

void runBareRows(const std::vector<BareRow>& rows)
{
    runFailingStepLimitRows(rows, [](const BareRow& r) { return kDeepHead + nestedText(r.script, r.depth); });
}

// the Sub's steps come after the calls before it (the step limits show it), a division inside
// it fails on its own line; in a Sub calling itself the name is found nowhere with local Subs
TEST(BareSubBeforeDeepGroups, CalledAfterTheLeftOperands)
{
    runBareRows({
            {"x = w(1) + g * [[1]]", 399, 10, "8行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"x = c + g ^ [[c]]", 430, 7, "8行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub q()\r\nreturn 1 / 0\r\nend sub\r\nx = w(1) + q * [[1]]", 430, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : ゼロ除算エラー", "13行目 : ゼロ除算エラー", "2行目 : Sub：w は定義済です "},
            {"y = w(2) * w(3) - g & [[c]]", 399, 13, "8行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"for i = 1 to 2\r\nx = w(i) - g * [[i]]\r\nnext", 430, 13, "8行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub s(n As Variant)\r\nif n > 0 then y = s(n - 1)\r\nx = w(n) + g * [[n]]\r\nreturn n\r\nend sub\r\nx = s(2)", 430, 9, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：s は未定義です", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 0 then\r\nx = w(1) + g * [[1]]\r\nend", 430, 5, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"w(1) + g * [[1]]", 430, 10, "8行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

} // namespace
