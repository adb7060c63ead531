// Statements whose groups go past the nesting limit after calls, in the places the compiled
// forms reach them: a one-line if's part, a return whose calls take computed arguments (a Sub
// calling itself among them), and a call found nowhere before the groups. The calls before run
// in turn at their own steps, then the statement fails on its line; read skipped it fails at
// its own step.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kDeepHead; each "[[e]]" is e inside `depth` parentheses, each "[{e}]" e after `depth` left open
using DeepRow = FailingStepLimitRow;

void runDeepRows(const std::vector<DeepRow>& rows)
{
    runFailingStepLimitRows(
        rows, [](const DeepRow& r) { return kDeepHead + openedText(nestedText(r.script, r.depth), r.depth); });
}

// the part runs where the condition holds and fails read skipped where it does not; an else
// after the groups is never reached
TEST(DeepPartsAfterCalls, OneLineIfParts)
{
    runDeepRows({
            {"for i = 1 to 3\r\nc = c + i\r\nif i > 1 then y = w(i) & [[i]] else c = 7\r\nnext\r\nc", 430, 9, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"for i = 1 to 2\r\nif i > 1 then if w(i) then z = w(i) * g() - [[1]]\r\nnext\r\nc", 430, 9, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub s(n As Variant)\r\nif n > 0 then y = s(n - 1) & [[n]]\r\nreturn n\r\nend sub\r\nx = s(3)", 430, 9, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：s は未定義です", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 0 then\r\nif 1 then y = g() & [[1]]\r\nend\r\nc", 430, 6, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"i = 2\r\nif i > 1 then x = w(i) + w(i * 2) & [[1]]\r\nc", 800, 12, "4行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

// a call's arguments computed ("s(n - 1)") before the groups: run, the calls go on to the call
// depth limit or to the groups; read skipped, the word and then the value fail at their steps
TEST(DeepPartsAfterCalls, ReturnsCallingWithComputedArguments)
{
    runDeepRows({
            {"sub s(n As Variant)\r\nif n < 1 then return 0\r\nreturn s(n - 1) + [[1]]\r\nend sub\r\nx = s(3)", 430, 15, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：s は未定義です", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub v(a As Variant)\r\nreturn a\r\nend sub\r\nsub s(n As Variant)\r\nreturn v(n * 2) & s(n - 1) & [[n]]\r\nend sub\r\nx = s(2)", 430, 12, "15行目 : エラー：実行ステップ数の上限を超えました", "15行目 : エラー：v は未定義です", "15行目 : エラー：呼び出しの入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 0 then\r\nreturn w(c - 1) + [[1]]\r\nend\r\nc", 430, 6, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"for i = 1 to 2\r\nreturn w(i + 1) & nope & [[1]]\r\nnext", 430, 11, "4行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：nope は未定義です", "12行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
    });
}

// a call found nowhere among the operands before the groups fails where it stands, after the
// calls before it and before its own arguments
TEST(DeepPartsAfterCalls, CallFoundNowhereBeforeTheGroups)
{
    runDeepRows({
            {"x = nope(1) + [[1]]", 430, 4, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です", "11行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"nope(w(1)) & [[c]]", 430, 4, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です", "11行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"y = w(1) + nope(w(2)) + [[1]]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です", "11行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"w(1) * w(3) - nope(w(2)) & [[1]]", 800, 10, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です", "11行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"sub v(a As Variant)\r\nreturn a\r\nend sub\r\nsub s(n As Variant)\r\nreturn v(n) & nope(n - 1) + [[1]]\r\nend sub\r\nx = s(1)", 430, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "15行目 : エラー：nope は未定義です", "15行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"sub s(n As Variant)\r\ny = s(n - 1) & [[n]]\r\nend sub\r\nx = s(3)", 430, 7, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：s は未定義です", "12行目 : エラー：呼び出しの入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

// read skipping after a Sub taking none returned by its bare name, its "()" and the rest are a
// statement of their own: the group's ")" an empty operand, then the groups after the operator
// fail once past the room left inside the group, on the line of the first symbol read past it
TEST(DeepPartsAfterCalls, EmptyGroupReadSkipping)
{
    runDeepRows({
            {"if 1 then\r\nc = 2\r\nreturn g() + [[1]]\r\nend\r\nc", 430, 11, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nreturn g() & [[1]]\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nreturn g() & [[1]]\r\nend\r\nc", 396, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : ')'がありません", "13行目 : ')'がありません", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nreturn g() <> [{}]\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nreturn g() <> [{1}]\r\nend\r\nc", 397, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub s(n As Variant)\r\nfor i = 1 to 2\r\nreturn g() * -[[n]]\r\nnext\r\nend sub\r\nx = s(1)\r\nx", 430, 11, "7行目 : エラー：実行ステップ数の上限を超えました", "7行目 : エラー：c は未定義です", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 0 then\r\nreturn 1\r\n() and [[1]]\r\nend\r\nc", 430, 7, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nreturn\r\n( ) mod [[1]]\r\nend\r\nc", 430, 6, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nreturn g() + [[1]] else c = 1\r\nend\r\nc", 430, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

// groups left open to the text's end, more than are parsed: the reader reads up to the first
// past the limit and fails there
TEST(DeepPartsAfterCalls, GroupsLeftOpenPastTheParsersDepth)
{
    runDeepRows({
            {"return w(1) - [{c}] else c = 1", 430, 8, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"x = w(1) - [{c}]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"w(1) - [{c}]", 420, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"return c - [{c}]", 430, 5, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"return w(1) - [{c}]", 419, 8, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

} // namespace
