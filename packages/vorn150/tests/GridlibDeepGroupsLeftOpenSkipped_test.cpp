// Read skipping after a Sub taking none returned by its bare name, "() <op> ((((…" with the
// groups never closed: the first group past the room left inside the empty group reads its
// first symbol and fails, named on that symbol's line, after the line ends before it, at a
// comment on the groups' line or the next, or at the text's end. A bad number read there fails
// as a bad number first.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kDeepHead; each "[{e}]" is e after `depth` groups left open
using OpenRow = FailingStepLimitRow;

void runOpenRows(const std::vector<OpenRow>& rows)
{
    runFailingStepLimitRows(rows, [](const OpenRow& r) { return kDeepHead + openedText(r.script, r.depth); });
}

TEST(DeepGroupsLeftOpenSkipped, FailOnTheLineOfTheSymbolAfterThem)
{
    runOpenRows({
            {"if 1 then\r\nreturn g() <> [{}]\r\n\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "14行目 : エラー：式の入れ子が深すぎます", "14行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            {"if 1 then\r\nc = 2\r\nreturn g() <> [{}]\r\n\r\nend\r\nc", 397, 11, "13行目 : エラー：実行ステップ数の上限を超えました", "15行目 : エラー：式の入れ子が深すぎます", "15行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            {"for i = 1 to 2\r\nreturn g() - [{}]\r\n\r\nnext\r\nc", 397, 12, "12行目 : エラー：実行ステップ数の上限を超えました", "14行目 : エラー：式の入れ子が深すぎます", "14行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            {"if 1 then\r\nreturn g() <> -[{}]\r\n\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "14行目 : エラー：式の入れ子が深すぎます", "14行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            {"if 1 then\r\nreturn g() * [{}]\r\n)\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            // a hash reads past the symbols after it without counting lines
            {"if 1 then\r\nreturn g() <> [{}]\r\n#\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            // a slash alone is an operator, read as any symbol
            {"if 1 then\r\nreturn g() <> [{/ 2}]\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", kSubAgain},
    });
}

// a comment is read where it starts, its line end after it left unread
TEST(DeepGroupsLeftOpenSkipped, CommentsAndTheTextsEnd)
{
    runOpenRows({
            {"if 1 then\r\nreturn g() mod [{}] // x\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            {"if 1 then\r\nreturn g() and [{}]\r\n// x\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            {"if 1 then\r\nreturn g() & [{}]\r\n", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", kSubAgain},
            {"if 1 then\r\nreturn g() + [{}]", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", kSubAgain},
    });
}

// reading the symbol is what fails first: a bad number, on the groups' line or a later one;
// one group fewer the groups read to the text's end and miss their ")"
TEST(DeepGroupsLeftOpenSkipped, WhatFailsBeforeTheNesting)
{
    runOpenRows({
            {"if 1 then\r\nreturn g() <> [{}]\r\n1.2.3\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : '1.2.3' は数値ではありません", "13行目 : '1.2.3' は数値ではありません", kSubAgain},
            {"if 1 then\r\nreturn g() <> [{1.2.3}]\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : '1.2.3' は数値ではありません", "12行目 : '1.2.3' は数値ではありません", kSubAgain},
            {"if 1 then\r\nreturn g() <> [{}]\r\n\r\nend\r\nc", 396, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "15行目 : ')'がありません", "15行目 : ')'がありません", kSubAgain},
    });
}

} // namespace
