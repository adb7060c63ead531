// "() mod ((((…" read skipping in blocks, loops and Sub bodies, its groups past the nesting
// limit left open with more text after the line: the reader fails at the group past the limit,
// on the statement's line, so nothing it would have read after the line inside the groups (an
// "end", an "else", a Sub's definition) is ever read. Each fails at the step it reaches it.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// script: after kDeepHead; "[(n]" is n "(" in a row, "[)n]" n ")"
std::string expanded(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "[(") != 0 && s.compare(i, 2, "[)") != 0) {
            out += s[i];
            continue;
        }
        const std::size_t end = s.find(']', i);
        out += std::string(std::stoul(s.substr(i + 2, end - i - 2)), s[i + 1]);
        i = end;
    }
    return out;
}

} // namespace

TEST(EmptyGroupLeftOpenPastTheLimit, ReadSkippingWithTextAfterItsLine)
{
    runStepLimitRows(std::vector<StepLimitRow>{
                             {"if 1 then\r\nexit\r\n() mod [(401]1[)13]\r\nend\r\nc", 6, "13行目 : エラー：実行ステップ数の上限を超えました",
                              "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
                             {"sub s()\r\nif 0 then\r\n() <> -[(401]1\r\nend\r\nreturn 4\r\nend sub\r\nx = s()\r\nx", 7,
                              "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：式の入れ子が深すぎます", "",
                              "13行目 : エラー：式の入れ子が深すぎます"},
                             // an else and a closing on later lines, a loop with no pass
                             {"if 0 then\r\n() and [(401]1[)400]\r\nelse\r\nc = 5\r\nend\r\nc", 5, "12行目 : エラー：実行ステップ数の上限を超えました",
                              "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
                             {"if 0 then\r\n() and [(401]1\r\n1)\r\nend\r\nc", 5, "12行目 : エラー：実行ステップ数の上限を超えました", "",
                              "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
                             {"for i = 1 to 0\r\n() <= [(401]1\r\nnext\r\nc", 7, "12行目 : エラー：実行ステップ数の上限を超えました", "",
                              "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
                             // the else part after a then part that called w, a Sub defined below
                             {"if 1 then\r\nc = w(2)\r\nelse\r\n() mod [(401]1[)13]\r\nc = w(3)\r\nend\r\nc", 9,
                              "14行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : エラー：式の入れ子が深すぎます", "",
                              "14行目 : エラー：式の入れ子が深すぎます"},
                             {"if 1 then\r\nreturn\r\n() and [(401]1\r\nend\r\nsub z()\r\nreturn 1\r\nend sub\r\nz()", 6,
                              "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：式の入れ子が深すぎます", "",
                              "13行目 : エラー：式の入れ子が深すぎます"},
                     },
                     [](const StepLimitRow& r) { return kDeepHead + expanded(r.script); });
}
