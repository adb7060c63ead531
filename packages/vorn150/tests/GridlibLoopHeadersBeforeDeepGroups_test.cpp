// Loop headers, conditions and statements led by calls whose last right operand calls, divides
// or is a list only inside its group too deep, where the reader never reads: the operands before
// it computed (a name found nowhere among them said to be undefined), then the nesting error on
// the header's line; one group less, what is inside is computed and fails as it does.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

using HeaderRow = DeepTwoRunRow;

const std::vector<HeaderRow> kRows = {
        {false, 64, 50000000, "for i = 1 to w(3) - nope + [[w(5)]]\r\nnext\r\nc", 398, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {true, 64, 50000000, "for i = 1 to w(3) - nope + [[w(5)]]\r\nnext\r\nc", 398, "", "11行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "for i = 1 to w(2) + [[c / 0]]\r\nnext\r\nc", 397, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "for i = 1 to w(2) + [[c / 0]]\r\nnext\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for i = 1 to 3 step w(1) - [[w(2) / 0]]\r\nnext\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for i = w(1) + [[c / 0]] to 3\r\nnext\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "do\r\nif c > 0 then exit\r\nfor i = w(1) + [[c / 0]] to 3\r\nnext\r\nloop until 1\r\nc", 397, "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "w(1) + [[w(2)]]\r\nc", 397, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "w(1) + [[w(2)]]\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "w(1) + [[w(2)]]\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x = w(1) * y * [[c mod 0]]\r\nc", 399, "", "11行目 : エラー：y は未定義です", "", "11行目 : エラー：y は未定義です"},
        {false, 64, 50000000, "y = 3\r\nx = w(1) * y * [[c mod 0]]\r\nc", 399, "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "if w(1) & [[nope(1)]] then x = 1\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "while w(1) + [[c / 0]] > 0\r\nwend\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {true, 64, 50000000, "do while w(1) * w(2) - [[w(3)]]\r\nloop\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "do until w(1) & [[c / 0]]\r\nloop\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "do\r\nx = 1\r\nloop until c + w(2) * [[w(1)]]\r\nc", 399, "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "do\r\nx = 1\r\nloop until c + w(2) * [[w(1)]]\r\nc", 398, "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "w(1) + c / [[w(2)]]\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "w(1) + [[c]] / 0\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "if 0 then\r\nfor i = 1 to w(2) + [[c / 0]]\r\nnext\r\nend\r\nc", 397, "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 3, "for i = 1 to w(2) + [[c / 0]]\r\nnext\r\nc", 398, "", "10行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "for i = 1 to w(2) + [[c / 0]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "for i = 1 to w(2) + [[c / 0]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "for i = 1 to w(2) + [[c / 0]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
};

TEST(LoopHeadersBeforeDeepGroups, LastOperandFailingOnlyInsideTheGroup)
{
    runDeepTwoRunRows(kRows);
}

} // namespace
