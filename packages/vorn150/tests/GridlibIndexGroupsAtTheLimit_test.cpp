// "y = t(((…(n)…)) # 1)": a text's index opened by groups straight after its "(", near the
// nesting limit. The reader reads the groups one level below another, so the index reads up to
// its last depth, failing where it ends early or at a name found nowhere, and fails one deeper
// at the group past the limit, on the line of the symbol inside it. A statement standing alone
// reads its list a level less deep. Local and global Subs, each run twice.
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

void runForms(const std::vector<Form>& forms)
{
    std::vector<std::string> scripts;
    for (const Form& f : forms)
        for (int k : {f.fits, f.fits + 1})
            scripts.push_back(kText + nestedText(f.text, k));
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

// the step limit met before the statement, at it, then the groups
TEST(IndexGroupsAtTheLimit, StepLimitBeforeTheGroups)
{
    const std::string returned = kText + nestedText("return t([[n]] # x y)", 398);
    const std::string inSub = kText + nestedText("sub f()\r\nreturn t([[n]] # 1)\r\nend sub\r\nf()", 397);
    runStepSweep({false, returned.c_str(), "2 3 4 4", "", kDeep4, "", kDeep4});
    runStepSweep({false, inSub.c_str(), "2 3 4 7 5 5", "", kDeep5, "", kDeep5});
}

} // namespace
