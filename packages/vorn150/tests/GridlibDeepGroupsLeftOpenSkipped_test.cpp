// Read skipping after a Sub taking none returned by its bare name, "() <op> ((((…" with the
// groups never closed: the first group past the room left inside the empty group reads its
// first symbol and fails, named on that symbol's line, after the line ends before it, at a
// comment on the groups' line or the next, or at the text's end. A bad number read there fails
// as a bad number first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct OpenRow {
    const char* script; // after kDeepHead; each "[{e}]" is e after `depth` groups left open
    int depth;
    long long tight; // the last step limit the run does not get through
    const char* tightError;
    const char* error;       // with room to run, local Subs (both runs)
    const char* global;      // the first run with global Subs
    const char* globalAgain; // the second run with global Subs
};

void runOpenRows(const std::vector<OpenRow>& rows)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const OpenRow& r : rows) {
        std::string t = r.script;
        for (std::size_t a; (a = t.find("[{")) != std::string::npos;) {
            const std::size_t b = t.find("}]", a);
            t = t.substr(0, a) + std::string(std::size_t(r.depth), '(') + t.substr(a + 2, b - a - 2) + t.substr(b + 2);
        }
        scripts.push_back(kDeepHead + t);
    }
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OpenRow& r = rows[i];
        const char* s = scripts[i].c_str();
        cases.push_back({false, 64, 100000, s, "", r.error, "", r.error});
        cases.push_back({false, 64, r.tight, s, "", r.tightError, "", r.tightError});
        cases.push_back({false, 64, r.tight + 1, s, "", r.error, "", r.error});
        cases.push_back({true, 64, 100000, s, "", r.global, "", r.globalAgain});
        cases.push_back({true, 5, 100000, s, "", r.global, "", r.globalAgain});
    }
    runTwoRunCases(cases);
}

const char* const kSubAgain = "2行目 : Sub：w は定義済です ";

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
