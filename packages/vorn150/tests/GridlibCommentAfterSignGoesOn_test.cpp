// An assignment whose sign has a comment for its operand with an operator on a later line
// ("y = - // x\r\n-1"): the comment is read as an empty operand, the value held (the target's
// own where it is a variable, else what the statement before left) is signed alone, and the
// value goes on from it over the line ends.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kCountingHead
using GoesOnRow = StepLimitRow;

void runGoesOnRows(const std::vector<GoesOnRow>& rows)
{
    runStepLimitRows(rows, [](const GoesOnRow& r) { return kCountingHead + r.script; });
}

// the sign takes the value held alone, before any operator after it ("^" too); a text keeps its
// text and "+" joins it; a new target goes on from what the statement before left
TEST(CommentAfterSignGoesOn, SignsTheValueHeldAlone)
{
    runGoesOnRows({
            {"y = 3\r\ny = - // x\r\n-1\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "-4|integer", "", "-4|integer", ""},
            {"y = 3\r\ny = - // x\r\n^ 2\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "9|integer", "", "9|integer", ""},
            {"y = 3\r\ny = - // x\r\n- 1 * 2\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "-5|integer", "", "-5|integer", ""},
            {"y = 2.5\r\ny = + // x\r\n* 2\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "5|double", "", "5|double", ""},
            {"y = 'ab'\r\ny = - // x\r\n& 'c'\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "abc|string", "", "abc|string", ""},
            {"y = 'ab'\r\ny = - // x\r\n+ 1\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "ab1|string", "", "ab1|string", ""},
            {"y = 3\r\nz = - // x\r\n< 1\r\nz", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "1|double", "", "1|double", ""},
            {"y = 3\r\nz = - // x\r\n+ y\r\nz", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "0|double", "", "0|double", ""},
            {"y = 3\r\ny = - // x\r\nand 1\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "1|integer", "", "1|integer", ""},
            {"y = 0\r\ny = - // x\r\nor 0\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
            {"y = - // x\r\n-1\r\ny", 3, "8行目 : エラー：実行ステップ数の上限を超えました", "-1|double", "", "-1|double", ""},
    });
}

// line ends before the comment and after it are read; the value ends where its rest does, the
// next line a statement of its own, and a comment after the rest ends it too
TEST(CommentAfterSignGoesOn, OverLineEnds)
{
    runGoesOnRows({
            {"y = 3\r\ny = -\r\n\r\n// x\r\n\r\n* 2\r\ny", 4, "12行目 : エラー：実行ステップ数の上限を超えました", "-6|integer", "", "-6|integer", ""},
            {"y = 3\r\ny = - // x\r\n- 1\r\n+ 2\r\ny", 4, "10行目 : エラー：実行ステップ数の上限を超えました", "-2|integer", "", "-2|integer", ""},
            {"y = 3\r\ny = - // x\r\nmod 2 // q\r\ny", 5, "9行目 : エラー：実行ステップ数の上限を超えました", "-1|integer", "", "-1|integer", ""},
            {"y = 3\r\ny = -\r\n// x\r\n* (2 - 'a')\r\ny", 4, "10行目 : エラー：実行ステップ数の上限を超えました", "-6|integer", "", "-6|integer", ""},
    });
}

// a division by zero and a text put into a number fail once the symbol after the rest is read,
// on its line; a name found nowhere fails on its own line, as it is read
TEST(CommentAfterSignGoesOn, Failing)
{
    runGoesOnRows({
            {"y = 3\r\ny = - // x\r\n/ 0\r\ny", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
            {"y = 3\r\ny = - // x\r\n& 'a'\r\ny", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "", "9行目 : y integer に stringは 代入できません", "", "9行目 : y integer に stringは 代入できません"},
            {"y = 3\r\ny = - // x\r\n- nope\r\ny", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
    });
}

// in blocks, loops and Sub bodies the statement after the rest goes on where the rest ends
TEST(CommentAfterSignGoesOn, InBlocksLoopsAndSubs)
{
    runGoesOnRows({
            {"y = 3\r\nif 1 then\r\ny = - // x\r\n-1\r\nend\r\ny", 5, "11行目 : エラー：実行ステップ数の上限を超えました", "-4|integer", "", "-4|integer", ""},
            {"y = 3\r\nif 0 then\r\nc = 1\r\nelse\r\ny = - // x\r\n* 2\r\nc = y\r\nend\r\ny & c", 7, "14行目 : エラー：実行ステップ数の上限を超えました", "-6-6|string", "", "-6-6|string", ""},
            {"for i = 1 to 3\r\ny = i\r\ny = - // x\r\n* 2\r\nc = c + y\r\nnext\r\nc", 20, "12行目 : エラー：実行ステップ数の上限を超えました", "-12|integer", "", "-12|integer", ""},
            {"y = 3\r\nwhile y > 0\r\ny = - // x\r\n- 2\r\ny = y + 1\r\nwend\r\ny", 9, "12行目 : エラー：実行ステップ数の上限を超えました", "-4|integer", "", "-4|integer", ""},
            {"sub s(y As Variant)\r\ny = + // x\r\n& 'k'\r\nreturn y\r\nend sub\r\nq = s(2) & s('a')\r\nq", 4, "7行目 : エラー：実行ステップ数の上限を超えました", "", "9行目 : y integer に stringは 代入できません", "", "9行目 : y integer に stringは 代入できません"},
            {"sub s(n As Variant)\r\nt = n\r\nt = - // x\r\n/ (n - 2)\r\nreturn t\r\nend sub\r\nq = s(4) + s(2)\r\nq", 9, "8行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
    });
}

} // namespace
