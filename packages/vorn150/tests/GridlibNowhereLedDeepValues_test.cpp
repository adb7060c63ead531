// A statement led by a name found nowhere, its value going on past the nesting limit: the
// reader reads the name as the statement's own and fails there at once, before any operand,
// division or call after it is read. A Sub named bare there is called first, and its value goes
// on to the groups.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NowhereRow {
    const char* script; // after kDeepHead; each "[[e]]" e inside 399 parentheses
    long long tight;    // the last step limit the run does not get through
    const char* tightError;
    const char* error; // with room to run, both runs, local and global Subs (the second global
                       // run fails at w)
};

void runNowhereRows(const std::vector<NowhereRow>& rows)
{
    runRowsAtStepLimits(rows, [](const NowhereRow& r) { return kDeepHead + nestedText(r.script, 399); },
                        [](std::vector<TwoRunCase>& cases, const NowhereRow& r, const char* s) {
                            cases.push_back({true, 64, 100000, s, "", r.error, "", kSubAgain});
                        });
}

TEST(NowhereLedDeepValues, TheNameFailsBeforeItsValue)
{
    runNowhereRows({
            {"nope / 0 + [[c]]\r\nx", 4, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です"},
            {"nope \\ 0 + [[c]]\r\nx", 4, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です"},
            {"nope + [[c]]\r\nx", 4, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です"},
            {"nope mod 2 + [[c]]\r\nx", 4, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です"},
            {"g + [[c]]\r\nx", 7, "8行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます"},
    });
}

TEST(NowhereLedDeepValues, InBlocksLoopsAndSubs)
{
    runNowhereRows({
            {"if 1 then\r\nnope & [[c]]\r\nend\r\nx", 5, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：nope は未定義です"},
            {"for i = 1 to 2\r\nc = c + i\r\nnope * [[c]]\r\nnext\r\nx", 8, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：nope は未定義です"},
            {"sub s(n As Variant)\r\nc = n\r\nnope + [[n]]\r\nreturn n\r\nend sub\r\nx = 1 + s(2)\r\nx", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：nope は未定義です"},
    });
}

} // namespace
