// A statement led by a chain ending in a member named "not" ("g.not 1 + 2"), run: the member
// leaves the grid as the value, the word applies to the rest of the statement, whose first
// operand is the grid, the one symbol after the word passed over unread. Values, errors and
// their lines, Subs, loops and limits, as the reader runs it.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kValues = {
        // the symbol after the word is passed over: the grid alone is the value, its number flipped
        {false, 64, 50000000, "g = SELF\r\ng.not 1", "|grid", "", "|grid", ""},
        {false, 64, 50000000, "g = SELF\r\ng.not nope", "|grid", "", "|grid", ""},
        // the rest goes on from the grid, the word applied last, then and/or
        {false, 64, 50000000, "g = SELF\r\ng.not 1 + 2", "0|double", "", "0|double", ""},
        {false, 64, 50000000, "g = SELF\r\ng.NOT 'a' & 1", "1|string", "", "1|string", ""},
        {false, 64, 50000000, "g = SELF\r\nx = 2\r\ng.not x * 0 and 1", "1|integer", "", "1|integer", ""},
        {false, 64, 50000000, "g = SELF\r\ng.not 1 = 1 or 0", "1|integer", "", "1|integer", ""},
        // chains and calls in the rest
        {false, 64, 50000000, "g = SELF\r\ng.not 1 & g.NAME & g.CELL(2, 1)", "10|string", "", "10|string", ""},
        {false, 64, 50000000, "sub w(k As Variant)\r\nreturn k * 2\r\nend sub\r\ng = SELF\r\ng.not 1 & w(4)",
         "8|string", "", "8|string", ""},
        // a symbol left after the operand starts a statement of its own; so does "(" taken as it
        {false, 64, 50000000, "g = SELF\r\ng.not 1 2", "2|integer", "", "2|integer", ""},
        {false, 64, 50000000, "g = SELF\r\ng.not (1) + 2", "3|double", "", "3|double", ""},
};

const std::vector<TwoRunCase> kErrors = {
        {false, 64, 50000000, "g = SELF\r\ny = 1\r\ng.not 1 / 0", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "SELF.not 1 + nope", "", "1行目 : エラー：nope は未定義です", "",
         "1行目 : エラー：nope は未定義です"},
        // "=" after the operand is a comparison: nothing is declared
        {false, 64, 50000000, "g = SELF\r\ng.not x = 3\r\nx", "", "3行目 : エラー：x は未定義です", "",
         "3行目 : エラー：x は未定義です"},
        // on no grid the member is no word but a member missing
        {false, 64, 50000000, "x = 3\r\nx.not 1", "", "2行目 : エラー：not は x integer のメンバーではありません", "",
         "2行目 : エラー：not は x integer のメンバーではありません"},
        {false, 64, 50000000, "s = 'ab'\r\ns.not 1", "", "2行目 : エラー：not は s string のメンバーではありません", "",
         "2行目 : エラー：not は s string のメンバーではありません"},
};

const std::vector<TwoRunCase> kSubsAndLoops = {
        {false, 64, 50000000, "sub f(k As Variant)\r\nSELF.not k - k\r\nend sub\r\nx = f(2)\r\nx", "|variant", "",
         "|variant", ""},
        {false, 64, 50000000,
         "sub f(k As Variant)\r\nif k then\r\nSELF.not k & k\r\nx = k\r\nelse\r\nSELF.not k / 0\r\nend\r\nreturn x\r\nend "
         "sub\r\nf(2) & f(0)",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 50000000, "g = SELF\r\nfor i = 1 to 3\r\ng.not i & i\r\nnext\r\ni", "4|integer", "", "4|integer", ""},
        {false, 64, 50000000, "g = SELF\r\ns = ''\r\nfor i = 1 to 100\r\ng.not i & i\r\ns = i\r\nnext\r\ns", "",
         "6行目 : s string に integerは 代入できません", "", "6行目 : s string に integerは 代入できません"},
        // the step limit met over the passes, and a Sub made global defined again
        {false, 64, 200, "g = SELF\r\ns = ''\r\nfor i = 1 to 100\r\ng.not i & i\r\nnext\r\ns", "",
         "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "sub f(n As Variant)\r\nfor i = 1 to n\r\nSELF.not i + 1\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 50000000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nSELF.not i + 1\r\nnext\r\nreturn i\r\nend sub\r\nf(100)",
         "101|integer", "", "", "1行目 : Sub：f は定義済です "},
};

struct DeepCase {
    bool inSub;
    int depth;
    const char* value;
    const char* error;
};

// groups in the rest, each side of the nesting limit
const std::vector<DeepCase> kDeep = {
        {false, 398, "0|double", ""},
        {false, 399, "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, 397, "3|integer", ""},
        {true, 398, "", "2行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(MembersNamedNot, RunTheWordOverTheGrid)
{
    runTwoRunCases(kValues);
}

TEST(MembersNamedNot, ErrorsNameTheirLines)
{
    runTwoRunCases(kErrors);
}

TEST(MembersNamedNot, InSubsAndLoopsUnderTheLimits)
{
    runTwoRunCases(kSubsAndLoops);
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(kDeep.size());
    for (const DeepCase& d : kDeep) {
        const std::string group = std::string(std::size_t(d.depth), '(') + "2" + std::string(std::size_t(d.depth), ')');
        scripts.push_back(d.inSub ? "sub f(n As Variant)\r\nSELF.not n & " + group + "\r\nreturn n\r\nend sub\r\nf(3)"
                                  : "g = SELF\r\nx = 1\r\ng.not 1 + " + group);
        cases.push_back({false, 64, 50000000, scripts.back().c_str(), d.value, d.error, d.value, d.error});
    }
    runTwoRunCases(cases);
}

// the word's value going on to a variable after "and", "or", "xor": the variable's entry carries
// it, its number changed, as a name read last leaves it
TEST(MembersNamedNot, TheValueEndingInAVariable)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 3\r\nSELF.not k + 2 = 0 or k", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "k = 'a'\r\ng = SELF\r\ng.not k and k", "a|string", "", "a|string", ""},
        {false, 64, 100000, "k = 3\r\ng = SELF\r\ng.not 1 xor k\r\nk", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "k = 3\r\nSELF.not k or -k", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "k = 3\r\nSELF.\r\nnot k or k", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "k = 3\r\nSELF.not k / 0 or k", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nSELF.not k or q", "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 100000, "k = 3\r\nSELF.not k or k\r\nx = 1 / 0", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000,
         "sub f(k As Variant)\r\nif k then\r\nreturn k + 1\r\nelse\r\nSELF.not k mod 2 = 0 or k\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "20|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}
