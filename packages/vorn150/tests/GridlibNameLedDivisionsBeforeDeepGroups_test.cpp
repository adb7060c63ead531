// Values led by a name whose left operands divide before a group too deep, as statements and as
// a for's bound or step: the reader reads the name, computes the operands before the group in
// turn (a division by zero failing there, a name found nowhere said to be undefined), then fails
// at the group; at the deepest that still reads, the value is computed whole.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

using DivisionRow = DeepTwoRunRow;

// a for's bound and step stand one level deeper than a statement; read skipping after an exit,
// down a recursion, under the first step limits
const std::vector<DivisionRow> kHeaders = {
        {false, 64, 50000000, "for i = 1 to c / 0 + [[c]]\r\nnext\r\nc", 397, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "for i = 1 to c / 0 + [[c]]\r\nnext\r\nc", 398, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {true, 64, 50000000, "for i = 1 to c / 0 + [[c]]\r\nnext\r\nc", 398, "", "11行目 : ゼロ除算エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "for i = 1 to x / 2 + [[2]]\r\nnext\r\ni", 397, "3|integer", "", "3|integer", ""},
        {false, 64, 50000000, "for i = 1 to x / 2 + [[2]]\r\nnext\r\ni", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for i = 1 to 3 step c \\ 0 - [[1]]\r\nnext\r\nc", 398, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "for i = 1 to 3 step x / 1 + [[0]]\r\nexit\r\nnext\r\ni", 397, "1|integer", "", "1|integer", ""},
        {false, 64, 50000000, "for i = 1 to 3 step x / 1 + [[0]]\r\nexit\r\nnext\r\ni", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for j = 1 to 2\r\nexit\r\nfor i = 1 to c / 0 + [[c]]\r\nnext\r\nnext\r\nc", 397, "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nif n > 0 then\r\nreturn f(n - 1)\r\nend\r\nfor i = 1 to n / 0 + [[n]]\r\nnext\r\nreturn c\r\nend sub\r\nf(3)", 385, "", "15行目 : ゼロ除算エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 1, "for i = 1 to c / 0 + [[c]]\r\nnext\r\nc", 398, "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "for i = 1 to c / 0 + [[c]]\r\nnext\r\nc", 398, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "for i = 1 to c / 0 + [[c]]\r\nnext\r\nc", 398, "", "10行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "for i = 1 to c / 0 + [[c]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
};

const std::vector<DivisionRow> kStatements = {
        {false, 64, 50000000, "c / 0 + [[c]]\r\nc", 398, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "c / 0 + [[c]]\r\nc", 399, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x / 2 + [[c]]\r\nx", 398, "1|integer", "", "1|integer", ""},
        {false, 64, 50000000, "x / 2 + [[c]]\r\nx", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x / 2 + c mod 0 * [[c]]\r\nx", 399, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "x / 2 + nope * [[c]]\r\nx", 399, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "x / 2 + [[c]] / 0\r\nx", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x / nope + [[c]]\r\nx", 399, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "nope / 0 + [[c]]\r\nx", 399, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "if 1 then\r\nc / 0 + [[c]]\r\nend\r\nc", 398, "", "12行目 : ゼロ除算エラー", "", "12行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "if 0 then\r\nc / 0 + [[c]]\r\nend\r\nc", 398, "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
};

// calls inside the group too deep are never reached: one group less, the call made fails in
// its body on its own line
const std::vector<DivisionRow> kCallsInsideTheGroup = {
        {false, 64, 50000000, "x / 2 + [[w(1)]]\r\nc", 397, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x / 2 + [[w(1)]]\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x / 2 + [[w(1)]]\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {true, 64, 50000000, "x / 0 + [[w(1)]]\r\nc", 399, "", "11行目 : ゼロ除算エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 50000000, "x / 2 + [[c]] * w(1)\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x xor 0 ^ 0 or [[w(1)]] mod x\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x / 2 + w(1) * [[c]]\r\nc", 399, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "x / 2 + nope * [[w(nope)]]\r\nc", 399, "", "11行目 : エラー：nope は未定義です", "", "11行目 : エラー：nope は未定義です"},
        {false, 64, 50000000, "for i = 1 to x / 2 + [[w(1)]]\r\nnext\r\nc", 396, "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for i = 1 to x / 0 + [[w(1)]]\r\nnext\r\nc", 398, "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "for i = 1 to x / 2 + [[w(1)]]\r\nnext\r\nc", 397, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 50000000, "for i = 1 to x / 2 + [[w(1)]]\r\nnext\r\nc", 398, "", "11行目 : エラー：式の入れ子が深すぎます", "", "11行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 3, "for i = 1 to x / 2 + [[w(1)]]\r\nnext\r\nc", 398, "", "10行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "for i = 1 to x / 2 + [[w(1)]]\r\nnext\r\nc", 398, "", "11行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : エラー：実行ステップ数の上限を超えました"},
};

TEST(NameLedDivisionsBeforeDeepGroups, ForBoundsAndSteps)
{
    runDeepTwoRunRows(kHeaders);
}

TEST(NameLedDivisionsBeforeDeepGroups, Statements)
{
    runDeepTwoRunRows(kStatements);
}

TEST(NameLedDivisionsBeforeDeepGroups, CallsInsideTheGroupNeverMade)
{
    runDeepTwoRunRows(kCallsInsideTheGroup);
}

} // namespace
