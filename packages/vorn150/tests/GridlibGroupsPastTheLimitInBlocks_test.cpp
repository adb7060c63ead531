// Groups left open past the nesting limit behind an empty group, and a sign whose operand is a
// sign on a later line, where blocks, loops and Sub bodies hold them: "return g() <> ((((…" (g
// a Sub taking none, called by its name, the rest read skipping), "() and ((((…" read skipping
// after a return, and "y = -\r\n-1" in a part read skipped. Each fails on the line the reader
// names, at the step it reaches it.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// script: after kDeepHead; "[(n]" is n "(" in a row, "[)n]" n ")"
using DeepRow = StepLimitRow;

std::string expanded(const std::string& s)
{
    std::string out;
    static const std::regex run(R"(\[([()])(\d+)\])");
    std::size_t last = 0;
    for (std::sregex_iterator i(s.begin(), s.end(), run), e; i != e; ++i) {
        out += s.substr(last, std::size_t(i->position()) - last);
        out += std::string(std::stoul((*i)[2].str()), (*i)[1].str()[0]);
        last = std::size_t(i->position() + i->length());
    }
    return out + s.substr(last);
}

void runDeepRows(const std::vector<DeepRow>& rows)
{
    runStepLimitRows(rows, [](const DeepRow& r) { return kDeepHead + expanded(r.script); });
}

} // namespace

// the value is a statement a level deeper: g is called, then the groups are read skipping and
// the first past the room left fails once its first symbol is read, on that symbol's line
TEST(GroupsPastTheLimitInBlocks, ReturnOfASubTakingNone)
{
    runDeepRows({
            // a comparison of two symbols, the line ends before the next symbol counted
            {"if 1 then\r\nreturn g() <= [(397]\r\n\r\nend\r\nc", 10, "12行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : エラー：式の入れ子が深すぎます", "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"i = 0\r\nwhile 1\r\ni = i + 1\r\nreturn g() and [(397] // x\r\nwend\r\nc", 12, "14行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : エラー：式の入れ子が深すぎます", "", "14行目 : エラー：式の入れ子が深すぎます"},
            // a bad number read where the groups go past the limit fails first
            {"if 1 then\r\nreturn g()<>-[(397]\r\n1.2.3\r\nend\r\nc", 10, "12行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : '1.2.3' は数値ではありません", "", "13行目 : '1.2.3' は数値ではありません"},
            {"if 1 then\r\nreturn g() <> [(420]\r\nend\r\nc", 10, "12行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : エラー：式の入れ子が深すぎます", "", "12行目 : エラー：式の入れ子が深すぎます"},
            {"sub s()\r\nreturn g() - [(397]\r\n\r\nend sub\r\nx = s()\r\nc", 8, "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：c は未定義です", "", "16行目 : ')'がありません"},
            {"return g() <> [(397]\r\nc", 8, "8行目 : エラー：実行ステップ数の上限を超えました", "10|integer", "", "10|integer", ""},
            // a Sub taking arguments, a variable, room for the groups: not the form
            {"if 1 then\r\nreturn w() <> [(397]\r\n\r\nend\r\nc", 9, "4行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : エラー：式の入れ子が深すぎます", "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nreturn x() <> [(397]\r\n\r\nend\r\nc", 6, "12行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : 配列ではありません", "", "12行目 : 配列ではありません"},
            {"if 1 then\r\nreturn g() <> [(396]\r\n\r\nend\r\nc", 10, "12行目 : エラー：実行ステップ数の上限を超えました", "", "15行目 : ')'がありません", "", "15行目 : ')'がありません"},
    });
}

TEST(GroupsPastTheLimitInBlocks, EmptyGroupReadSkipping)
{
    runDeepRows({
            // left open to the text's end
            {"sub s()\r\nif 0 then\r\n() <> -[(401]1\r\nend\r\nreturn 4\r\nend sub\r\nx = s()\r\nx", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"for i = 1 to 2\r\nreturn\r\n() * [(401]1[)401]\r\nnext\r\nc", 8, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"if 1 then\r\nexit\r\n() mod [(401]1[)13]\r\nend\r\nc", 6, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nreturn 1\r\n() >= [(400]1[)400]\r\nend\r\nc", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
            // groups over lines, and an operand before them: not the form
            {"if 0 then\r\nreturn 1\r\n() and [(200]\r\n[(230]1[)430]\r\nend\r\nc", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : エラー：式の入れ子が深すぎます", "", "14行目 : エラー：式の入れ子が深すぎます"},
            {"if 0 then\r\nreturn 1\r\n() and 2 + [(430]1[)430]\r\nend\r\nc", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : エラー：式の入れ子が深すぎます", "", "13行目 : エラー：式の入れ子が深すぎます"},
    });
}

// the sign's operand is read past the line ends, and a sign is none: run or read skipped the
// value fails on the second sign's line
TEST(GroupsPastTheLimitInBlocks, SignBelowASign)
{
    runDeepRows({
            {"sub s(n As Variant)\r\nif n > 5 then\r\ny = -\r\n-1\r\nend\r\nreturn n\r\nend sub\r\nx = s(2) + s(7)\r\nx", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : 式の構文エラー", "", "14行目 : 式の構文エラー"},
            {"sub s(y As Variant)\r\nif 0 then\r\ny = +\r\n\r\n+ y\r\nend\r\nreturn y\r\nend sub\r\nx = s(2)\r\nx", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "15行目 : 式の構文エラー", "", "15行目 : 式の構文エラー"},
            {"do\r\nc = c + 1\r\nif c > 2 then\r\ny = -\r\n-1\r\nend\r\nloop until c > 3\r\nc", 7, "14行目 : エラー：実行ステップ数の上限を超えました", "", "15行目 : 式の構文エラー", "", "15行目 : 式の構文エラー"},
            {"if 0 then\r\nif 1 then\r\ny = -\r\n-1\r\nend\r\nend\r\nc", 6, "13行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : 式の構文エラー", "", "14行目 : 式の構文エラー"},
            {"if 0 then\r\ny = -\r\n-1\r\nc = 3\r\nend\r\nc", 5, "12行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
            {"for i = 1 to 2\r\nif i = 2 then\r\ny = -\r\n-1\r\nend\r\nc = c + 1\r\nnext\r\nc", 8, "13行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : 式の構文エラー", "", "14行目 : 式の構文エラー"},
            // read skipping the target is not looked up; run, a Sub as the target wants its list first
            {"if 1 then\r\nc = 1\r\nelse\r\nw = -\r\n-1\r\nend\r\nc", 6, "14行目 : エラー：実行ステップ数の上限を超えました", "", "15行目 : 式の構文エラー", "", "15行目 : 式の構文エラー"},
            {"if 0 then\r\nROWCOUNT = -\r\n-1\r\nend\r\nc", 5, "12行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : 式の構文エラー", "", "13行目 : 式の構文エラー"},
            {"if 1 then\r\nw = -\r\n-1\r\nend\r\nc", 5, "12行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : w：関数呼び出しに'('がありません", "", "12行目 : w：関数呼び出しに'('がありません"},
            // a value below the sign is its operand
            {"if 0 then\r\ny = -\r\n(1)\r\nend\r\nc", 6, "15行目 : エラー：実行ステップ数の上限を超えました", "0|integer", "", "0|integer", ""},
    });
}

// an assignment read skipping whose value is a number that is none: the name and the "=" are
// read, then the number, over line ends, fails as it is read, before the value's nesting
TEST(GroupsPastTheLimitInBlocks, BadNumberReadSkipping)
{
    runDeepRows({
            {"if 0 then\r\nk =\r\n\r\n1.2.3 + 1\r\nend\r\nc", 5, "12行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : '1.2.3' は数値ではありません", "", "14行目 : '1.2.3' は数値ではありません"},
            {"sub s(k As Variant)\r\nif k > 1 then\r\nk = 4.5.6\r\nend\r\nreturn k\r\nend sub\r\nx = s(1) + s(2)\r\nx", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : '4.5.6' は数値ではありません", "", "13行目 : '4.5.6' は数値ではありません"},
            {"for i = 1 to 2\r\nexit\r\nnope = 1..2\r\nnext\r\nc", 8, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : '1..2' は数値ではありません", "", "13行目 : '1..2' は数値ではありません"},
            // in a block's part read skipped, a Sub's name the target
            {"if 0 then\r\nk = 4.5.6\r\nend\r\nc", 5, "12行目 : エラー：実行ステップ数の上限を超えました", "", "12行目 : '4.5.6' は数値ではありません", "", "12行目 : '4.5.6' は数値ではありません"},
            {"if 1 then\r\nc = 2\r\nelse\r\nw = 1.2.3 // x\r\nend\r\nc", 6, "14行目 : エラー：実行ステップ数の上限を超えました", "", "14行目 : '1.2.3' は数値ではありません", "", "14行目 : '1.2.3' は数値ではありません"},
            // a sign before it: not the form
            {"if 1 then\r\nreturn 3\r\nc = -4.5.6\r\nend\r\nc", 7, "13行目 : エラー：実行ステップ数の上限を超えました", "", "13行目 : '4.5.6' は数値ではありません", "", "13行目 : '4.5.6' は数値ではありません"},
    });
}
