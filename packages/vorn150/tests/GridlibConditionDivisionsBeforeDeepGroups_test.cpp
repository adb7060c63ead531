// An if's condition calling nothing whose operands divide before its group too deep: the
// operands before the group computed in turn (a division by zero failing there, a name found
// nowhere said to be undefined), then the nesting error on the if's line; one group less, the
// condition computed whole.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

using ConditionRow = DeepTwoRunRow;

const std::vector<ConditionRow> kRows = {
        {false, 64, 50000000, "if c / 0 + [[c]] then x = 1\r\nc", 398, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "if c / 0 + [[c]] then x = 1\r\nc", 399, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {true, 64, 50000000, "if c / 0 + [[c]] then x = 1\r\nc", 399, "", "11行目 : ゼロ除算エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "if x / 2 + [[c]] then x = 5\r\nx", 398, "1|integer", "", "1|integer", ""},
        {false, 64, 50000000, "if x / 2 + [[c]] then x = 5\r\nx", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "if x / 2 + nope * [[c]] then\r\nx = 5\r\nend\r\nx", 399, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "if x mod 0 + [[c]] then x = 5 else x = 6\r\nx", 399, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "if x / 2 + [[c]] / 0 then x = 5\r\nx", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for j = 1 to 2\r\nif x \\ 0 - [[c]] then x = 5\r\nnext\r\nx", 398, "", "12行目 : ゼロ除算エラー", "", "12行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "if 0 then\r\nif c / 0 + [[c]] then x = 5\r\nend\r\nx", 398, "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "if 1 then\r\nif c / 0 + [[c]] then x = 5\r\nend\r\nx", 398, "", "12行目 : ゼロ除算エラー", "", "12行目 : ゼロ除算エラー"},
        {false, 64, 2, "if c / 0 + [[c]] then x = 1\r\nc", 399, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "if c / 0 + [[c]] then x = 1\r\nc", 399, "", "10行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : エラー：実行ステップ数の上限を超えました"},
};

TEST(ConditionDivisionsBeforeDeepGroups, OperandsBeforeTheGroupComputed)
{
    runDeepTwoRunRows(kRows);
}

} // namespace
