// An assignment whose sign has a comment for its operand ("y = - // x"): the comment is read as
// an empty operand and ends the value, so the value held as the value starts (the target's own
// where it is a variable, else what the statement before left) is signed and assigned, and the
// next line is a statement of its own.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kCountingHead
using CommentRow = StepLimitRow;

void runCommentRows(const std::vector<CommentRow>& rows)
{
    runStepLimitRows(rows, [](const CommentRow& r) { return kCountingHead + r.script; });
}

// the sign works on the number alone: a text keeps its text, a "+" changes nothing, and a
// new target takes what the statement before left
TEST(CommentAfterSign, SignsTheValueHeld)
{
    runCommentRows({
            {"y = 5\r\ny = - // x\r\ny", 4, "8行目 : エラー：実行ステップ数の上限を超えました", "-5|integer", "", "-5|integer", ""},
            {"y = 2.5\r\ny = + // x\r\ny", 4, "8行目 : エラー：実行ステップ数の上限を超えました", "2.5|double", "", "2.5|double", ""},
            {"y = 'ab'\r\ny = - // x\r\ny", 4, "8行目 : エラー：実行ステップ数の上限を超えました", "ab|string", "", "ab|string", ""},
            {"y = w(3)\r\ny = -// x\r\ny & c", 7, "8行目 : エラー：実行ステップ数の上限を超えました", "-31|string", "", "-31|string", ""},
            {"y = 5\r\nz = - // x\r\nz", 4, "8行目 : エラー：実行ステップ数の上限を超えました", "-5|integer", "", "-5|integer", ""},
            {"y = 1\r\ny = - // x\r\ny = - // x\r\ny", 5, "9行目 : エラー：実行ステップ数の上限を超えました", "1|integer", "", "1|integer", ""},
    });
}

// line ends between the sign and the comment are counted as read; the line after the comment
// is the next statement's, at its own step
TEST(CommentAfterSign, OverLineEnds)
{
    runCommentRows({
            {"y = 5\r\ny = -\r\n// x\r\ny", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "-5|integer", "", "-5|integer", ""},
            {"y = 5\r\ny = -\r\n\r\n// x\r\n\r\ny", 4, "11行目 : エラー：実行ステップ数の上限を超えました", "-5|integer", "", "-5|integer", ""},
            {"y = 5\r\nz = +\r\n// x\r\nz = z * 2\r\nz", 5, "10行目 : エラー：実行ステップ数の上限を超えました", "10|integer", "", "10|integer", ""},
    });
}

// in blocks, loops and Sub bodies (a parameter, a new local as the target)
TEST(CommentAfterSign, InBlocksLoopsAndSubs)
{
    runCommentRows({
            {"y = 3\r\nif 1 then\r\ny = - // x\r\nend\r\ny", 5, "10行目 : エラー：実行ステップ数の上限を超えました", "-3|integer", "", "-3|integer", ""},
            {"y = 3\r\nif 0 then\r\nc = 1\r\nelse\r\ny = - // x\r\nend\r\ny", 6, "12行目 : エラー：実行ステップ数の上限を超えました", "-3|integer", "", "-3|integer", ""},
            {"for i = 1 to 3\r\ny = i\r\ny = - // x\r\nc = c + y\r\nnext\r\nc", 20, "11行目 : エラー：実行ステップ数の上限を超えました", "-6|integer", "", "-6|integer", ""},
            {"y = 3\r\nwhile y > 0\r\ny = - // x\r\ny = y - 5\r\nwend\r\ny", 9, "11行目 : エラー：実行ステップ数の上限を超えました", "-8|integer", "", "-8|integer", ""},
            {"sub s(y As Variant)\r\ny = - // x\r\nreturn y\r\nend sub\r\nq = s(2)\r\nq", 7, "11行目 : エラー：実行ステップ数の上限を超えました", "-2|integer", "", "-2|integer", ""},
            {"sub s(n As Variant)\r\nq = n\r\nt = - // x\r\nreturn t\r\nend sub\r\nq = s(2) + s(3)\r\nq", 12, "12行目 : エラー：実行ステップ数の上限を超えました", "-5|double", "", "", "12行目 : エラー：q は定義済です "},
    });
}

// the first statement holds what the head left; a Sub as the target wants its list; a value
// failing on the next line fails there
TEST(CommentAfterSign, Failing)
{
    runCommentRows({
            {"y = - // x\r\ny", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
            {"w = - // x\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : w：関数呼び出しに'('がありません", "", "6行目 : w：関数呼び出しに'('がありません"},
            {"y = 5\r\ny = - // x\r\ny = 4.5.6\r\ny", 4, "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : '4.5.6' は数値ではありません", "", "8行目 : '4.5.6' は数値ではありません"},
    });
}

// in parts read skipped (not taken, after a return); the comment after line ends; below it a line
// led by an operator, which goes on from the value held, or by a "#"; a Sub as the target
TEST(CommentAfterSignInParts, ReadSkippedAndBelow)
{
    runCommentRows({
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nend\r\ny", 5, "10行目 : エラー：実行ステップ数の上限を超えました", "3|integer", "", "3|integer", ""},
            {"y = 3\r\nif 1 then\r\nc = 1\r\nelse\r\ny = -\r\n\r\n// x\r\nend\r\ny", 6, "14行目 : エラー：実行ステップ数の上限を超えました", "3|integer", "", "3|integer", ""},
            {"y = 3\r\nif 1 then\r\nif 0 then\r\ny = - // x\r\nend\r\nc = 2\r\nend\r\ny & c", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "32|string", "", "32|string", ""},
            {"y = 3\r\nif 1 then\r\nreturn 3\r\ny = - // x\r\nend\r\ny", 6, "9行目 : エラー：実行ステップ数の上限を超えました", "3|integer", "", "3|integer", ""},
            {"sub s(n As Variant)\r\nif n > 1 then\r\nn = - // x\r\nend\r\nreturn n\r\nend sub\r\nq = s(1) + s(2)\r\nq", 12, "13行目 : エラー：実行ステップ数の上限を超えました", "-1|double", "", "-1|double", ""},
            {"y = 3\r\ndo\r\ny = + // x\r\nc = c + 1\r\nloop until c > 2\r\ny & c", 12, "11行目 : エラー：実行ステップ数の上限を超えました", "33|string", "", "33|string", ""},
            {"y = 3\r\nif 1 then\r\ny = -\r\n// x\r\nend\r\ny", 5, "11行目 : エラー：実行ステップ数の上限を超えました", "-3|integer", "", "-3|integer", ""},
            {"y = 3\r\nif 1 then\r\ny = - // x\r\n-1\r\nend\r\ny", 5, "11行目 : エラー：実行ステップ数の上限を超えました", "-4|integer", "", "-4|integer", ""},
            {"y = 3\r\nif 1 then\r\ny = - // x\r\n#\r\nend\r\ny", 5, "10行目 : エラー：実行ステップ数の上限を超えました", "-3|integer", "", "-3|integer", ""},
            {"y = 3\r\nif 1 then\r\nw = - // x\r\nend\r\ny", 4, "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : w：関数呼び出しに'('がありません", "", "8行目 : w：関数呼び出しに'('がありません"},
    });
}

// read skipped (a loop with no pass, the rest of the pass an exit leaves, a Sub's body after its
// return), the sign still works on the value held, which a new target assigned the same way after
// it takes; an and or a mod below goes on with the value
TEST(CommentAfterSignInParts, ValueHeldReadSkipping)
{
    runCommentRows({
            {"y = 3\r\nfor i = 1 to 0\r\ny = - // x\r\nnext\r\nq = + // c\r\nq", 8, "11行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nwhile 0\r\ny = - // x\r\nwend\r\nq = + // c\r\nq", 6, "11行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
            {"y = 3\r\nsub s()\r\nreturn 5\r\ny = - // x\r\nq = + // c\r\nreturn q\r\nend sub\r\ns() & y", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
            {"y = 3\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\ny = - // x\r\nnext\r\nq = + // c\r\nq & y", 14, "12行目 : エラー：実行ステップ数の上限を超えました", "3-3|string", "", "3-3|string", ""},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nand 1\r\nend\r\ny", 5, "11行目 : エラー：実行ステップ数の上限を超えました", "3|integer", "", "3|integer", ""},
            {"y = 3\r\nif 0 then\r\ny = - // x\r\nmod 2\r\nend\r\ny", 5, "11行目 : エラー：実行ステップ数の上限を超えました", "3|integer", "", "3|integer", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\ny = -\r\n\r\n// x\r\n\r\nz = // q\r\nnext\r\nq = + // c\r\nq", 9, "15行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
    });
}

} // namespace
