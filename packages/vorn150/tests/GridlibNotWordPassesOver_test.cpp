// A statement led by a chain ending in a member named "not" whose next symbol is a sign, an
// operator or a parenthesis ("SELF.not -k xor q", "SELF.not (k & 1) = zz"), or a name with a list
// after it: the reader passes that one symbol over as the word's operand, and what follows is a
// statement of its own. Values, names found nowhere and their lines, a grid's property read by its
// name after the word, Subs, loops, step limits and the nesting limit, run and read skipping; and
// such a chain assigned, which the word's entry refuses.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<TwoRunCase> kPassedOver = {
        // the one symbol after the word passed over, what follows a statement of its own
        {false, 64, 100000, "k = 3\r\nSELF.not -k", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "k = 3\r\nSELF.not -k xor 0", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "k = 3\r\nSELF.not -2 + 1", "3|double", "", "3|double", ""},
        {false, 64, 100000, "k = 3\r\nSELF.not *k & 'b'", "3b|string", "", "3b|string", ""},
        {false, 64, 100000, "g = SELF\r\ng.not <> 2", "1|double", "", "1|double", ""},
        {false, 64, 100000, "k = 'a'\r\nSELF.not (k & 1) & 2", "a12|string", "", "a12|string", ""},
        {false, 64, 100000, "SELF.not (1 + 2) * 3", "9|double", "", "9|double", ""},
        {false, 64, 100000, "k = 'a'\r\nSELF.not(k & 1)", "a1|string", "", "a1|string", ""},
        // the word alone at the text's end leaves the grid
        {false, 64, 100000, "SELF.not -", "|grid", "", "|grid", ""},
        // a name and its list: the name passed over, no call made, the list a group of its own
        {false, 64, 100000, "sub a(v As Variant)\r\nreturn 1 / 0\r\nend sub\r\ng = SELF\r\ng.not a(1) + 2", "3|double", "", "3|double", ""},
        {false, 64, 100000, "s = 'xyz'\r\ng = SELF\r\ng.not s(1) & s", "1xyz|string", "", "1xyz|string", ""},
};

const std::vector<TwoRunCase> kNowhere = {
        // a name found nowhere in the statement after the word, failing on its line
        {false, 64, 100000, "k = 3\r\nSELF.not -k xor nope", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 'a'\r\nSELF.not (k & 1) = zz", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 3\r\nif k then\r\nSELF.not - k * 2 and q\r\nend\r\nk", "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        // what is computed before the name fails first; the passed-over name is never looked up
        {false, 64, 100000, "k = 3\r\nSELF.not -k / 0 or nope", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "g = SELF\r\ng.not nope + k", "", "2行目 : エラー：k は未定義です", "", "2行目 : エラー：k は未定義です"},
        {false, 64, 100000, "g = SELF\r\ng.not - (1", "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "k = 3\r\nif k then\r\nSELF.not (k * 2\r\nend", "6|double", "", "6|double", ""},
        // a division after it fails on its own line
        {false, 64, 100000, "k = 3\r\nSELF.not -k\r\nx = 1 / 0", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
};

const std::vector<TwoRunCase> kProperties = {
        // a grid's property read by its name after the word, names found nowhere beside it
        {false, 64, 100000, "k = 3\r\nSELF.not k < ROWCOUNT or nope", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 3\r\nSELF.not k < ROWCOUNT", "0|double", "", "0|double", ""},
        {false, 64, 100000, "k = 3\r\nSELF.not 1 & COLCOUNT & k", "43|string", "", "43|string", ""},
        {false, 64, 100000, "k = 3\r\nSELF.not k / 0 < ROWCOUNT or nope", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nSELF.not k < nope or ROWCOUNT", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(a As Variant)\r\nSELF.not 1 & ROWCOUNT & a\r\nreturn a\r\nend sub\r\nf(2)", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "sub f(a As Variant)\r\nSELF.not a < ROWCOUNT or q\r\nreturn a\r\nend sub\r\nf(2)", "", "2行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        // a variable of the property's name is no property
        {false, 64, 100000, "ROWCOUNT = 5\r\nk = 3\r\nSELF.not 1 & ROWCOUNT", "5|string", "", "5|string", ""},
};

const std::vector<TwoRunCase> kSkipped = {
        // read skipping: the symbol after the word passed over the same way, nothing computed or called
        {false, 64, 100000, "g = SELF\r\nif 0 then\r\ng.not -i + 1 & nope\r\ng.not (k & 1) = zz\r\ng.not a(1) + f(2)\r\nend\r\nx = 1 / 0", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn k\r\nelse\r\nSELF.not -k xor nope\r\nSELF.not k < ROWCOUNT or q\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & f(0)", "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "g = SELF\r\nfor i = 1 to 3\r\nif i <> 2 then\r\nx = i\r\nelse\r\ng.not (x + (i * 3)) + g.CELL(1, i)\r\nend\r\nnext\r\nx & i", "34|string", "", "34|string", ""},
        {false, 64, 100000, "g = SELF\r\nif 0 then g.not -k & nope else x = 4\r\nx", "", "2行目 : エラー：k は未定義です", "", "2行目 : エラー：k は未定義です"},
};

const std::vector<TwoRunCase> kAssigned = {
        // assigned: the word's entry refuses the value on the line the reader reads on to after it
        {false, 64, 100000, "SELF.not = 3", "", "1行目 : not variant に integerは 代入できません", "", "1行目 : not variant に integerは 代入できません"},
        {false, 64, 100000, "SELF.not = 3\r\n\r\n\r\n7", "", "4行目 : not variant に integerは 代入できません", "", "4行目 : not variant に integerは 代入できません"},
        {false, 64, 100000, "SELF.not = 3 // c\r\n7", "", "1行目 : not variant に integerは 代入できません", "", "1行目 : not variant に integerは 代入できません"},
        {false, 64, 100000, "g = SELF\r\ng.NOT = 'a' & 1\r\nx = 2", "", "3行目 : not variant に stringは 代入できません", "", "3行目 : not variant に stringは 代入できません"},
        {false, 64, 100000, "g = SELF\r\ng.not = g\r\n5", "", "3行目 : not variant に gridは 代入できません", "", "3行目 : not variant に gridは 代入できません"},
        // a division computed once the symbol after it is read, a name found nowhere where it is read
        {false, 64, 100000, "SELF.not = 1 / 0\r\n7", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "SELF.not = nope\r\n7", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\nx.not = 3", "", "2行目 : エラー：not は x integer のメンバーではありません", "", "2行目 : エラー：not は x integer のメンバーではありません"},
        // read skipping nothing fails; in a Sub, in a loop, a Sub made global defined again
        {false, 64, 100000, "if 0 then\r\nSELF.not = 3\r\nend\r\n5", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "sub f(a As Variant)\r\nSELF.not = a\r\nreturn a\r\nend sub\r\nf(1)", "", "3行目 : not variant に integerは 代入できません", "", "3行目 : not variant に integerは 代入できません"},
        {true, 64, 100000, "sub f(a As Variant)\r\nSELF.not = a\r\nreturn a\r\nend sub\r\nf(1)", "", "3行目 : not variant に integerは 代入できません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "for i = 1 to 3\r\nSELF.not = i\r\nnext", "", "3行目 : not variant に integerは 代入できません", "", "3行目 : not variant に integerは 代入できません"},
        {false, 64, 2, "x = 1\r\nSELF.not = 3\r\n5", "", "3行目 : not variant に integerは 代入できません", "", "3行目 : not variant に integerは 代入できません"},
        {false, 64, 1, "x = 1\r\nSELF.not = 3\r\n5", "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
};

struct DeepCase {
    bool inSub;
    const char* before; // what stands between the word and the groups
    int depth;
    const char* after;
    const char* value;
    const char* error;
};

// groups after the word each side of the nesting limit, with what may fail before or after them
const std::vector<DeepCase> kDeep = {
        {false, "nope + ", 398, "", "0|double", ""},
        {false, "nope + ", 399, "", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, "1 + nope + ", 399, "", "", "3行目 : エラー：nope は未定義です"},
        {false, "1 / 0 + ", 399, "", "", "3行目 : ゼロ除算エラー"},
        {false, "1 + ", 399, " + nope", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {true, "n - ", 397, "", "3|integer", ""},
        {true, "n - ", 398, "", "", "2行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(NotWordPassesOver, TheSymbolAfterTheWord)
{
    runTwoRunCases(kPassedOver);
}

TEST(NotWordPassesOver, NamesFoundNowhereAndErrors)
{
    runTwoRunCases(kNowhere);
}

TEST(NotWordPassesOver, PropertiesByTheirNames)
{
    runTwoRunCases(kProperties);
}

TEST(NotWordPassesOver, ReadSkipping)
{
    runTwoRunCases(kSkipped);
}

TEST(NotWordPassesOver, AssignedTheWordsEntryRefusesTheValue)
{
    runTwoRunCases(kAssigned);
}

TEST(NotWordPassesOver, StepLimitsInLoopsAndSubs)
{
    runStepSweep({false, "g = SELF\r\nfor i = 1 to 2\r\ng.not -i & zz\r\nnext", "2 2 2 3 3", "",
                  "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"});
    const char* sub = "sub f(n As Variant)\r\nfor i = 1 to n\r\nSELF.not (i) + 1\r\nnext\r\nreturn i\r\nend sub\r\nf(2)";
    runStepSweep({false, sub, "7 2 2 2 3 3 3 4 3 3 3 4 3 5 5", "3|integer", "", "3|integer", ""});
    runStepSweep({true, sub, "7 2 2 2 3 3 3 4 3 3 3 4 3 5 5", "3|integer", "", "", "1行目 : Sub：f は定義済です "});
}

TEST(NotWordPassesOver, GroupsAtTheNestingLimit)
{
    std::vector<std::string> scripts;
    std::vector<TwoRunCase> cases;
    scripts.reserve(kDeep.size() + 1);
    for (const DeepCase& d : kDeep) {
        const std::string group = std::string(std::size_t(d.depth), '(') + "2" + std::string(std::size_t(d.depth), ')');
        const std::string rest = d.before + group + d.after;
        scripts.push_back(d.inSub ? "sub f(n As Variant)\r\nSELF.not " + rest + "\r\nreturn n\r\nend sub\r\nf(3)"
                                  : "g = SELF\r\nx = 1\r\ng.not " + rest);
        cases.push_back({false, 64, 100000, scripts.back().c_str(), d.value, d.error, d.value, d.error});
    }
    // in a loop, the first pass fails
    scripts.push_back("g = SELF\r\nfor i = 1 to 3\r\ng.not i + " + std::string(399, '(') + "2" + std::string(399, ')') + "\r\nnext");
    cases.push_back({false, 64, 100000, scripts.back().c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "",
                     "3行目 : エラー：式の入れ子が深すぎます"});
    runTwoRunCases(cases);
}
