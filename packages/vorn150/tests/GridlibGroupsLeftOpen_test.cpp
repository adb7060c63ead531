// A statement led by a group never closed: the reader fails at the symbol standing where the ")"
// should be, on that symbol's line (past line ends too), read skipping (parts not taken, after a
// return, loops' last passes) and run, at the top and in Sub bodies.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// at the top, in a part not taken: a comma, a literal or a word after an operand, a comparison
// read twice, a later group left open
const std::vector<TwoRunCase> kInParts = {
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1, 2)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {true, 64, 100000, "z = 1\r\nif 0 then\r\n(1, 2)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 + 2",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n((1) * (2 3))\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1) + (2, 3)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 = 2 = 3)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 <> -2 then\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 mod 0 and 2, 3)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
};

// the symbol found in the close's place on a later line
const std::vector<TwoRunCase> kOverLines = {
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(2 + 'a'\r\n\r\nend\r\nz",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {true, 64, 100000, "z = 1\r\nif 0 then\r\n(2 + 'a'\r\n\r\nend\r\nz",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 +\r\n2\r\nnext\r\nend\r\nz",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
};

// Sub bodies, loops and a label's table: the reader's line, a second run in the same interpreter
const std::vector<TwoRunCase> kInSubsAndLoops = {
        {false, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(2, n)\r\nend\r\nreturn 0\r\nend sub\r\nm(4) & m(0)",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(2, n)\r\nend\r\nreturn 0\r\nend sub\r\nm(4) & m(0)",
         "", "4行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nif 0 then\r\n('a' & 1\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nif 0 then\r\n('a' & 1\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "", "5行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "for i = 1 to 2\r\n(1, 2)\r\nnext",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\n((2)\r\nwend\r\ni",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, 64, 100000, "label a\r\nz = 1\r\nif 0 then\r\n(1 xor 2 'b')\r\nend\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {true, 64, 100000, "label a\r\nz = 1\r\nif 0 then\r\n(1 xor 2 'b')\r\nend\r\nz",
         "", "4行目 : ')'がありません", "", "1行目 : label：a は定義済です "},
};

// the step limit met at the group's statement or before it
const std::vector<TwoRunCase> kStepLimits = {
        {false, 64, 2, "z = 1\r\nif 0 then\r\n(1, 2)\r\nend\r\nz",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "z = 1\r\nif 0 then\r\n(1, 2)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 3, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(2, n)\r\nend\r\nreturn 0\r\nend sub\r\nm(4) & m(0)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "for i = 1 to 2\r\n(1, 2)\r\nnext",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
};

// run: at the top, in a part taken, in Sub bodies and a loop's passes
const std::vector<TwoRunCase> kRun = {
        {false, 64, 100000, "(1, 2)",
         "", "1行目 : ')'がありません", "", "1行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\n(1 + 'a' 3)\r\nz",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\n(not 1 ^ 2\r\n\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "sub m(n As Variant)\r\nz = n\r\n(true & 'k', 2)\r\nreturn z\r\nend sub\r\nm(3)",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nz = n\r\n(true & 'k', 2)\r\nreturn z\r\nend sub\r\nm(3)",
         "", "3行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "sub m(n As Variant)\r\nfor i = 1 to n\r\n((1) - (2), 3)\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 1 then\r\n(1 >= 'a' z)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\n(z, 2)\r\nz",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
};

// a ")" or a "," standing for an operand, the close looked for after it
const std::vector<TwoRunCase> kEmptyOperands = {
        {false, 64, 100000, "z = 1\r\nif 1 then\r\n()\r\nend\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "z = 3\r\n(1 + ) 4)\r\nz",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\n((), 2)\r\nz",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "for i = 1 to 2\r\n(1 * ,\r\nnext",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "sub m(n As Variant)\r\n(), n)\r\nreturn n\r\nend sub\r\nm(3)",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
};

// run, what is read before the group's close fails first: a name found nowhere, a division by
// zero (on the line the divisor's next symbol stands on)
const std::vector<TwoRunCase> kRunFailingFirst = {
        {false, 64, 100000, "z = 2\r\n(nope, 2)\r\nz",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "z = 2\r\n(1 / 0, 2)\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(1 mod 0\r\nz",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(4 \\ 0 3)\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
};

// groups k deep: the deepest that reads fails at its close, one deeper at the nesting limit
struct DeepGroup {
    const char* head;
    const char* tail;
    int fits;
    const char* error;
    const char* deeper;
};

const std::vector<DeepGroup> kDeep = {
        {"z = 1\r\nif 0 then\r\n", "1, 2)\r\nend\r\nz", 397, "3行目 : ')'がありません",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nif n then\r\nreturn n\r\n", "2\r\nend\r\nreturn 0\r\nend sub\r\nm(4) & m(0)", 396,
         "5行目 : ')'がありません", "4行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(GroupsLeftOpen, InPartsNotTaken)
{
    runTwoRunCases(kInParts);
}

TEST(GroupsLeftOpen, CloseLookedForOverLineEnds)
{
    runTwoRunCases(kOverLines);
}

TEST(GroupsLeftOpen, InSubsAndLoops)
{
    runTwoRunCases(kInSubsAndLoops);
}

TEST(GroupsLeftOpen, Run)
{
    runTwoRunCases(kRun);
    runTwoRunCases(kRunFailingFirst);
}

TEST(GroupsLeftOpen, EmptyOperands)
{
    runTwoRunCases(kEmptyOperands);
}

TEST(GroupsLeftOpen, NearTheStepLimit)
{
    runTwoRunCases(kStepLimits);
}

TEST(GroupsLeftOpen, NearTheNestingLimit)
{
    std::vector<TwoRunCase> cases;
    std::vector<std::string> scripts;
    scripts.reserve(2 * kDeep.size());
    for (const DeepGroup& d : kDeep)
        for (int k : {d.fits, d.fits + 1})
            scripts.push_back(d.head + std::string(std::size_t(k), '(') + d.tail);
    std::size_t i = 0;
    for (const DeepGroup& d : kDeep) {
        for (const char* e : {d.error, d.deeper}) {
            cases.push_back({false, 64, 100000, scripts[i].c_str(), "", e, "", e});
            ++i;
        }
    }
    runTwoRunCases(cases);
}
