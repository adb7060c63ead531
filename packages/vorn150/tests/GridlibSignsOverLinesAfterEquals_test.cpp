// An assignment's value led by a sign whose operand stands on a later line: the reader reads
// past the line ends for it, and where that is a sign, which no operand starts with, the value
// fails there, on that line, before anything after it is read or computed. A comment there is
// an empty operand instead, and a value there is the sign's operand.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kCountingHead
using SignRow = StepLimitRow;

void runSignRows(const std::vector<SignRow>& rows)
{
    runStepLimitRows(rows, [](const SignRow& r) { return kCountingHead + r.script; });
}

TEST(SignsOverLinesAfterEquals, TheSecondSignFailsOnItsLine)
{
    runSignRows({
            {"y = -\r\n-1\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"},
            {"y = -\r\n\r\n-1\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : 式の構文エラー", "", "8行目 : 式の構文エラー"},
            {"c = +\r\n+ c\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"},
            // the target a variable already; nothing after the sign is called or divided
            {"x = w(1)\r\ny = 5\r\ny = -\r\n-w(1)\r\nc", 7, "8行目 : エラー：実行ステップ数の上限を超えました", "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
            {"nope = -\r\n-1 / 0\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : 式の構文エラー", "", "7行目 : 式の構文エラー"},
    });
}

// in blocks, loops and Sub bodies (a parameter the target), each at its own step
TEST(SignsOverLinesAfterEquals, InBlocksLoopsAndSubs)
{
    runSignRows({
            {"if 0 then\r\nc = 1\r\nelse\r\ny = -\r\n+ 1\r\nend\r\nc", 4, "9行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
            {"for i = 1 to 2\r\nc = c + i\r\ny = -\r\n-1\r\nnext\r\nc", 6, "8行目 : エラー：実行ステップ数の上限を超えました", "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
            {"sub s(n As Variant)\r\nc = n\r\ny = -\r\n-1\r\nreturn n\r\nend sub\r\nx = 1 + s(2)\r\nx", 5, "8行目 : エラー：実行ステップ数の上限を超えました", "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
            {"sub s(y As Variant)\r\ny = -\r\n-1\r\nreturn y\r\nend sub\r\nx = s(2)\r\nx", 4, "7行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : 式の構文エラー", "", "8行目 : 式の構文エラー"},
    });
}

// read skipping the target is not looked up; the value fails the same, a comment there still
// an empty operand
TEST(SignsOverLinesAfterEquals, ReadSkipping)
{
    runSignRows({
            {"if 0 then\r\ny = -\r\n-1\r\nend\r\nc", 3, "7行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : 式の構文エラー", "", "8行目 : 式の構文エラー"},
            {"for i = 1 to 2\r\nexit\r\ny = -\r\n\r\n+1\r\nnext\r\nc", 6, "8行目 : エラー：実行ステップ数の上限を超えました", "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
            {"if 0 then\r\nnope = - // x\r\n-1\r\nend\r\nc", 4, "10行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
    });
}

// what the sign reads instead: a comment as an empty operand (the line after then a statement
// of its own), a value, and a Sub as the target, which wants its list first
TEST(SignsOverLinesAfterEquals, WhatIsNoSecondSign)
{
    runSignRows({
            {"y = - // x\r\n-1\r\nc", 3, "8行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
            {"y = -\r\n// x\r\n-1\r\nc", 3, "9行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
            {"y = -\r\n1\r\ny", 3, "8行目 : エラー：実行ステップ数の上限を超えました", "-1|integer", "", "-1|integer", ""},
            {"w = -\r\n-1\r\nc", 2, "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : w：関数呼び出しに'('がありません", "", "6行目 : w：関数呼び出しに'('がありません"},
    });
}

} // namespace
