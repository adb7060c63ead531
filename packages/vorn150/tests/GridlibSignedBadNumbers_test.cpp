// An assignment whose value is a number that is none ("k = 4.5.6"), a sign before it or not
// ("k = -4.5.6"): the number fails as it is read, on its own line past the line ends before it.
// Run, nothing of the value is computed first; after a sign the number is the sign's operand, read
// inside the value's nesting, so read skipped near the limit it is the nesting that fails.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {


// script: after kCountingHead
using NumberRow = StepLimitRow;

void runNumberRows(const std::vector<NumberRow>& rows)
{
    runStepLimitRows(rows, [](const NumberRow& r) { return kCountingHead + r.script; });
}

} // namespace

// run at the top and in blocks, loops and Sub bodies: the error names the number's line
TEST(SignedBadNumbers, RunFailsAtTheNumber)
{
    runNumberRows({
            {"k = 4.5.6\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : '4.5.6' は数値ではありません", "", "6行目 : '4.5.6' は数値ではありません"},
            {"k = -4.5.6\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : '4.5.6' は数値ではありません", "", "6行目 : '4.5.6' は数値ではありません"},
            {"k =\r\n\r\n+4.5.6\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : '4.5.6' は数値ではありません", "", "8行目 : '4.5.6' は数値ではありません"},
            {"k = -\r\n1..2\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : '1..2' は数値ではありません", "", "7行目 : '1..2' は数値ではありません"},
            {"c = - 4.5.6\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : '4.5.6' は数値ではありません", "", "6行目 : '4.5.6' は数値ではありません"},
            {"k = 'a'\r\nk = -4.5.6\r\nc", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : '4.5.6' は数値ではありません", "", "7行目 : '4.5.6' は数値ではありません"},
            {"if 1 then\r\nk = -4.5.6\r\nend\r\nc", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : '4.5.6' は数値ではありません", "", "7行目 : '4.5.6' は数値ではありません"},
            {"for i = 1 to 3\r\nc = c + i\r\nif i = 2 then\r\nk = -\r\n4.5.6\r\nend\r\nnext\r\nc", 7, "9行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : '4.5.6' は数値ではありません", "", "10行目 : '4.5.6' は数値ではありません"},
            {"sub s(k As Variant)\r\nk = -4.5.6\r\nreturn k\r\nend sub\r\nx = w(1) + s(2)\r\nx", 7, "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : '4.5.6' は数値ではありません", "", "7行目 : '4.5.6' は数値ではありません"},
    });
}

// read skipped (a part not taken, after a return or an exit) it fails all the same
TEST(SignedBadNumbers, ReadSkipped)
{
    runNumberRows({
            {"if 0 then\r\nk = -4.5.6\r\nend\r\nc", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : '4.5.6' は数値ではありません", "", "7行目 : '4.5.6' は数値ではありません"},
            {"if 1 then\r\nc = 2\r\nelse\r\nk =\r\n-\r\n4.5.6\r\nend\r\nc", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : '4.5.6' は数値ではありません", "", "11行目 : '4.5.6' は数値ではありません"},
            {"if 1 then\r\nreturn 3\r\nc = -4.5.6\r\nend\r\nc", 5, "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : '4.5.6' は数値ではありません", "", "8行目 : '4.5.6' は数値ではありません"},
            {"sub s()\r\nreturn 1\r\nw = +1.2.3\r\nend sub\r\nx = s()\r\nx", 6, "10行目 : エラー：実行ステップ数の上限を超えました", "", "11行目 : ')'がありません", "", "11行目 : ')'がありません"},
            {"for i = 1 to 2\r\nexit\r\nnope = -1..2\r\nnext\r\nc", 6, "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : '1..2' は数値ではありません", "", "8行目 : '1..2' は数値ではありません"},
    });
}

// not the form: a Sub as the target wants its list first; a sign after the sign fails there; a
// number that is one is assigned
TEST(SignedBadNumbers, OtherTargetsAndValues)
{
    runNumberRows({
            {"w = -4.5.6\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : w：関数呼び出しに'('がありません", "", "6行目 : w：関数呼び出しに'('がありません"},
            {"ROWCOUNT = -4.5.6\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : '4.5.6' は数値ではありません", "", "6行目 : '4.5.6' は数値ではありません"},
            {"k = - -4.5.6\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
            {"k = -4.5\r\nk", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "-4.5|double", "", "-4.5|double", ""},
    });
}

// each goto from the loop's body leaves it a level deeper: read skipped at the limit's edge, the
// sign's value is a level too deep where the number alone is read before it, run or skipped
TEST(SignedBadNumbers, NearTheNestingLimit)
{
    struct NearRow {
        const char* script; // after "c = 0"
        const char* value;
        const char* error;
    };
    const std::vector<NearRow> rows = {
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 397 then goto top\r\nif 0 then\r\nk = -4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 397 then goto top\r\nif 0 then\r\nk = 4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 397 then goto top\r\nif 1 then\r\nk = -4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 397 then goto top\r\nif 1 then\r\nk = 4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 397 then goto top\r\nk = -4.5.6\r\nnext\r\nc", "", "6行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 397 then goto top\r\nk = 4.5.6\r\nnext\r\nc", "", "6行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\nif 0 then\r\nk = -4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : エラー：式の入れ子が深すぎます"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\nif 0 then\r\nk = 4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\nif 1 then\r\nk = -4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : エラー：式の入れ子が深すぎます"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\nif 1 then\r\nk = 4.5.6\r\nend\r\nnext\r\nc", "", "7行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\nk = -4.5.6\r\nnext\r\nc", "", "6行目 : '4.5.6' は数値ではありません"},
            {"label top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\nk = 4.5.6\r\nnext\r\nc", "", "6行目 : '4.5.6' は数値ではありません"},
    };
    std::vector<std::string> scripts;
    for (const NearRow& r : rows)
        scripts.push_back("c = 0\r\n" + std::string(r.script));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cases.push_back({false, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value, rows[i].error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, "", "2行目 : label：top は定義済です "});
    }
    runTwoRunCases(cases);
}
