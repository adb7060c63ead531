// "y = t(((…(n)…)) # 1)", "y = h(((…(n)…)) # 1)": a text's index opened by groups straight
// after its "(", or a Sub's argument of groups, near the nesting limit. The reader reads the
// groups one level below another, so the list reads up to its last depth, failing where it ends
// early or at a name found nowhere, and fails one deeper at the group past the limit, on the
// line of the symbol inside it. A statement standing alone reads its list a level less deep.
// Local and global Subs, each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// the form starts on line 4
const char* const kText = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

struct Form {
    const char* text; // "[[e]]" stands for e inside k parentheses
    int fits;         // the deepest k that still reads
    const char* value; // at fits: "value|type", empty on an error
    const char* error;
    const char* past; // the error one deeper
    const char* defined = nullptr; // where the form defines a Sub: the second global run's error
};

void runForms(const std::vector<Form>& forms, const char* head = kText)
{
    std::vector<std::string> scripts;
    for (const Form& f : forms)
        for (int k : {f.fits, f.fits + 1})
            scripts.push_back(head + nestedText(f.text, k));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const Form& f = forms[i / 2];
        const bool fits = i % 2 == 0;
        const char* value = fits ? f.value : "";
        const char* error = fits ? f.error : f.past;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), value, error, value, error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), value, error, f.defined ? "" : value,
                         f.defined ? f.defined : error});
    }
    runTwoRunCases(cases);
}

const char* const kDeep4 = "4行目 : エラー：式の入れ子が深すぎます";
const char* const kDeep5 = "5行目 : エラー：式の入れ子が深すぎます";
const char* const kWanted4 = "4行目 : )がありません";
const char* const kWanted5 = "5行目 : )がありません";

TEST(IndexGroupsAtTheLimit, EachLeadAtItsLastDepthAndOneDeeper)
{
    runForms({
        {"y = t([[n]] #\r\n1)\r\ny", 397, "", kWanted4, kDeep4},
        {"return t([[n]] # x y)", 397, "", kWanted4, kDeep4},
        {"if t([[n]] # 1) = 'b' then\r\nend if\r\ny", 397, "", kWanted4, kDeep4},
        {"t([[n]] # 1)", 398, "", kWanted4, kDeep4},
        // the index ending otherwise after the groups, or failing in them
        {"y = t([[n]],\r\n1)\r\ny", 397, "", kWanted4, kDeep4},
        {"y = t([[n]] 1)\r\ny", 397, "", kWanted4, kDeep4},
        {"y = t([['a']] // c\r\n)\r\ny", 397, "", kWanted4, kDeep4},
        {"y = t([[nope]] # 1)\r\ny", 397, "", "4行目 : エラー：nope は未定義です", kDeep4},
        {"y = t([[n]] + nope)\r\ny", 397, "", "4行目 : エラー：nope は未定義です", kDeep4},
        {"return t([[n]],\r\n1)", 397, "", kWanted4, kDeep4},
        // read on: the value, and one deeper the groups fail all the same
        {"y = t([[n]] # x)\r\ny", 397, "b|string", "", kDeep4},
    });
}

TEST(IndexGroupsAtTheLimit, StatementsInABlockOrASubStandADepthLess)
{
    const char* defined = "4行目 : Sub：f は定義済です ";
    runForms({
        {"for i = 1 to 2\r\ny = t([[i]] # 1)\r\nnext\r\ny", 396, "", kWanted5, kDeep5},
        {"if k then\r\ny = t([[n]] # 1)\r\nend if\r\ny", 396, "", kWanted5, kDeep5},
        {"for i = 1 to 2\r\ny = t([[n]]) & nope\r\nnext", 396, "", "5行目 : エラー：nope は未定義です", kDeep5},
        {"while k < 3\r\nk = k + 1\r\ny = t([[n]],\r\nk)\r\nwend\r\ny", 396, "", "6行目 : )がありません",
         "6行目 : エラー：式の入れ子が深すぎます"},
        {"sub f()\r\nreturn t([[n]] # 1)\r\nend sub\r\nf()", 396, "", kWanted5, kDeep5, defined},
        {"sub f()\r\nfor i = 1 to 1\r\nreturn t([[i]],\r\n1)\r\nnext\r\nend sub\r\nf()", 395, "",
         "6行目 : )がありません", "6行目 : エラー：式の入れ子が深すぎます", defined},
    });
}

// anything but the groups between the "(" and the group past the limit, or inside the deepest
// beyond one plain operand: as the reader reads them
TEST(IndexGroupsAtTheLimit, OtherReadingsBesideTheGroups)
{
    runForms({
        {"y = t([[\r\nn]] # 1)\r\ny", 397, "", kWanted5, kDeep5},
        {"y = t([[n + 1]] # 1)\r\ny", 397, "", kWanted4, kDeep4},
        {"y = t([[-n]] # 1)\r\ny", 397, "", kWanted4, kDeep4},
        {"y = t([[n]] + [[1]] # 1)\r\ny", 397, "", kWanted4, kDeep4},
        {"y = t(n, [[1]] # 1)\r\ny", 397, "", kWanted4, kWanted4},
        {"y = k & t([[n]] # 1)\r\ny", 397, "", kWanted4, kDeep4},
    });
}

// h returns its argument, g its second; the form starts on line 8
const char* const kSubs = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                          "n = 1\r\n";

// the same with an argument of a Sub's call: its groups and the one plain operand in them
TEST(IndexGroupsAtTheLimit, SubArgumentsOfGroups)
{
    const char* defined = "1行目 : Sub：h は定義済です ";
    const char* hWanted = "8行目 : h：関数呼び出しに')'がありません";
    const char* gWanted = "8行目 : g：関数呼び出しに')'がありません";
    const char* deep8 = "8行目 : エラー：式の入れ子が深すぎます";
    const char* deep9 = "9行目 : エラー：式の入れ子が深すぎます";
    const char* nowhere = "8行目 : エラー：nope は未定義です";
    runForms({
        {"y = h([[n]] # 1)\r\ny", 397, "", hWanted, deep8, defined},
        {"return g(n, [[n]] # x y)", 397, "", gWanted, deep8, defined},
        {"h([[n]] #\r\n1)", 398, "", hWanted, deep8, defined},
        {"if h([[n]] # 1) then\r\nend if", 397, "", hWanted, deep8, defined},
        {"y = g([[n]], nope)\r\ny", 397, "", nowhere, deep8, defined},
        // the comment's name below, the groups past the limit on the statement's line
        {"y = g([['a']], // c\r\n+ nope)\r\ny", 397, "", "9行目 : エラー：nope は未定義です", deep8, defined},
        {"y = n & h([[n]] # 1)\r\ny", 397, "", hWanted, deep8, defined},
        {"return n + g([[n]] # 1)", 396, "", gWanted, deep8, defined},
        {"for i = 1 to 2\r\ny = g(i, [[i]] # 1)\r\nnext", 396, "", "9行目 : g：関数呼び出しに')'がありません", deep9, defined},
        {"sub f()\r\nreturn h([[n]] # 1)\r\nend sub\r\nf()", 396, "", "9行目 : h：関数呼び出しに')'がありません", deep9,
         defined},
        {"y = h([[n]] # x)\r\ny", 397, "1|integer", "", deep8, defined},
        // read otherwise: an operator or a line end in the deepest, a literal after the groups
        {"y = h([[n + 1]] # 1)\r\ny", 397, "", hWanted, deep8, defined},
        {"y = h([[\r\nn]] # 1)\r\ny", 397, "", "9行目 : h：関数呼び出しに')'がありません", deep9, defined},
        {"y = h([[n]] 1)\r\ny", 397, "", hWanted, deep8, defined},
    }, kSubs);
}

// the step limit met before the statement, at it, then the groups
TEST(IndexGroupsAtTheLimit, StepLimitBeforeTheGroups)
{
    const std::string returned = kText + nestedText("return t([[n]] # x y)", 398);
    const std::string inSub = kText + nestedText("sub f()\r\nreturn t([[n]] # 1)\r\nend sub\r\nf()", 397);
    runStepSweep({false, returned.c_str(), "2 3 4 4", "", kDeep4, "", kDeep4});
    runStepSweep({false, inSub.c_str(), "2 3 4 7 5 5", "", kDeep5, "", kDeep5});
    const std::string argument = kSubs + nestedText("return g(n, [[n]] # x y)", 398);
    runStepSweep({false, argument.c_str(), "4 7 8 8", "", "8行目 : エラー：式の入れ子が深すぎます", "",
                  "8行目 : エラー：式の入れ子が深すぎます"});
}

} // namespace
