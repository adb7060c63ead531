// A statement led by a name found nowhere, its value going on past the nesting limit: the
// reader reads the name as the statement's own and fails there at once, before any operand,
// division or call after it is read. A Sub named bare there is called first, and its value goes
// on to the groups.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kSubAgain = "2行目 : Sub：w は定義済です ";

struct NowhereRow {
    const char* script; // after kDeepHead; each "[[e]]" e inside 399 parentheses
    long long tight;    // the last step limit the run does not get through
    const char* tightError;
    const char* error; // with room to run, both runs, local and global Subs (the second global
                       // run fails at w)
};

void runNowhereRows(const std::vector<NowhereRow>& rows)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const NowhereRow& r : rows)
        scripts.push_back(kDeepHead + nestedText(r.script, 399));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NowhereRow& r = rows[i];
        const char* s = scripts[i].c_str();
        cases.push_back({false, 64, 100000, s, "", r.error, "", r.error});
        cases.push_back({false, 64, r.tight, s, "", r.tightError, "", r.tightError});
        cases.push_back({false, 64, r.tight + 1, s, "", r.error, "", r.error});
        cases.push_back({true, 64, 100000, s, "", r.error, "", kSubAgain});
    }
    runTwoRunCases(cases);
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
