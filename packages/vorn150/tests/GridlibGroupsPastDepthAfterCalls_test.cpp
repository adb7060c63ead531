// Statements run whose groups go past the nesting limit, deeper than values are parsed, after
// operands that call Subs: the calls are made in turn, each at its own steps, then the first
// group past the limit fails on the statement's line (a name found nowhere or a failing call
// before the groups failing first). A Sub taking no arguments called with an empty list leaves
// its "()" and the rest to be read after its value, where the groups fail the same way.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CallsRow {
    const char* script; // after kDeepHead; each "[[e]]" is e inside `depth` parentheses
    int depth;
    long long tight; // the last step limit the run does not get through
    const char* tightError;
    const char* error;       // with room to run, local Subs (both runs) or global (the first)
    const char* globalAgain; // the second run with global Subs
};

void runCallsRows(const std::vector<CallsRow>& rows)
{
    runRowsAtStepLimits(rows, [](const CallsRow& r) { return kDeepHead + nestedText(r.script, r.depth); },
                        [](std::vector<TwoRunCase>& cases, const CallsRow& r, const char* s) {
                            cases.push_back({true, 64, 100000, s, "", r.error, "", r.globalAgain});
                        });
}

TEST(GroupsPastDepthAfterCalls, CallsMadeThenTheGroupsFail)
{
    runCallsRows({
            {"x = g() + [[1]]", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"g() & [[c]]", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"g() & [[c]]", 800, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"y = w(1) & c & [[1]]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"w(2) * -[[1]]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub f()\r\nreturn nope\r\nend sub\r\ny = w(1) & f() & [[1]]", 430, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"y = w(1) & nope & [[1]]", 430, 7, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nc = 5\r\nx = g() <> [[1]]\r\nend\r\nc", 430, 10, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub s(n As Variant)\r\nreturn n + [[n]]\r\nend sub\r\nx = w(1) - s(1) & [[1]]", 430, 10, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"for i = 1 to 3\r\nc = c + i\r\nif i > 1 then y = w(i) & [[i]]\r\nnext\r\nc", 430, 9, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"y = w(1) + g() * [[1]]", 430, 11, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"g() + - [[1]]", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"x = w(1) + w(2) + [[1]]", 800, 10, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub v(a As Variant)\r\nreturn a\r\nend sub\r\nsub s(n As Variant)\r\ny = v(n) & [[n]]\r\nreturn y\r\nend sub\r\nx = (((s(1))))\r\nx", 430, 9, "12行目 : エラー：実行ステップ数の上限を超えました", "15行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub e()\r\nreturn 'e'\r\nend sub\r\nsub s(n As Variant)\r\ne() & [[1]]\r\nreturn n\r\nend sub\r\nx = s(1)", 430, 10, "15行目 : エラー：実行ステップ数の上限を超えました", "15行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

// a not standing as the right operand after the call's list is no operand: the reader's error
TEST(GroupsPastDepthAfterCalls, NotAfterTheOperatorIsTheReaders)
{
    runCallsRows({
            {"g() + not [[1]]", 430, 8, "11行目 : エラー：実行ステップ数の上限を超えました", "11行目 : 式の構文エラー", "2行目 : Sub：w は定義済です "},
    });
}

// a return's word is one step, its value a statement of its own one level deeper: its calls
// are made there, then its groups fail
TEST(GroupsPastDepthAfterCalls, ReturnsMakeTheirCallsThenFail)
{
    runCallsRows({
            {"return w(1) + [[1]]", 430, 8, "4行目 : エラー：実行ステップ数の上限を超えました", "11行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub v(a As Variant)\r\nreturn a\r\nend sub\r\nsub s(n As Variant)\r\nreturn v(n) & v(2) & [[n]]\r\nend sub\r\nx = 1 + s(1)\r\nx", 430, 12, "12行目 : エラー：実行ステップ数の上限を超えました", "15行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"sub f()\r\nreturn nope\r\nend sub\r\nreturn w(1) * f() - [[1]]", 430, 11, "12行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"if 1 then\r\nc = 2\r\nreturn g() + [[1]]\r\nend\r\nc", 430, 11, "13行目 : エラー：実行ステップ数の上限を超えました", "13行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
            {"for i = 1 to 2\r\nreturn w(i) & nope & [[1]]\r\nnext", 800, 11, "4行目 : エラー：実行ステップ数の上限を超えました", "12行目 : エラー：nope は未定義です", "2行目 : Sub：w は定義済です "},
            {"x = 0\r\nwhile x < 1\r\nx = x + 1\r\nreturn w(x) - [[x]]\r\nwend\r\nx", 430, 11, "4行目 : エラー：実行ステップ数の上限を超えました", "14行目 : エラー：式の入れ子が深すぎます", "2行目 : Sub：w は定義済です "},
    });
}

// a Sub calling itself before the groups: with global Subs the calls go on to the call depth
// limit, or back out to the groups failing; with local ones the Sub is not found inside itself
TEST(GroupsPastDepthAfterCalls, CallsToTheCallDepthLimit)
{
    const std::string deep = nestedText("[[1]]", 430);
    const std::string down = kDeepHead + "sub s(n As Variant)\r\nif n < 1 then return 0\r\nreturn s(n - 1) + " + deep
                             + "\r\nend sub\r\nx = s(3)";
    const std::string returned = kDeepHead + "sub s(n As Variant)\r\nreturn s(n - 1) + " + deep + "\r\nend sub\r\nx = s(3)";
    const std::string assigned = kDeepHead + "sub s(n As Variant)\r\ny = s(n - 1) & " + deep + "\r\nend sub\r\nx = s(3)";
    const char* const again = "2行目 : Sub：w は定義済です ";
    runTwoRunCases({
            {true, 5, 100000, down.c_str(), "", "13行目 : エラー：式の入れ子が深すぎます", "", again},
            {false, 5, 100000, down.c_str(), "", "13行目 : エラー：s は未定義です", "", "13行目 : エラー：s は未定義です"},
            {true, 5, 100000, returned.c_str(), "", "12行目 : エラー：呼び出しの入れ子が深すぎます", "", again},
            {true, 5, 100000, assigned.c_str(), "", "12行目 : エラー：呼び出しの入れ子が深すぎます", "", again},
            {false, 5, 100000, assigned.c_str(), "", "12行目 : エラー：s は未定義です", "", "12行目 : エラー：s は未定義です"},
    });
}

} // namespace
