// "y = t(((…(\r\nn)…)) # 1)", "y = h(((…(\r\nn)…)) # 1)": a text's index, or a Sub's argument,
// opened by groups straight after its "(", with line ends straight inside the innermost group,
// near the nesting limit. The reader passes over the line ends: the list reads up to its last
// depth, failing on the line of what follows them, and one deeper the group past the limit
// fails on that same line. Local and global Subs, each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// the form starts on line 4
const char* const kText = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";
// h returns its argument, g its second; the form starts on line 8
const char* const kSubs = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                          "n = 1\r\n";

struct Form {
    const char* text;  // "[[e]]" stands for e inside k parentheses
    int fits;          // the deepest k that still reads
    const char* value; // at fits: "value|type", empty on an error
    const char* error;
    const char* past;              // the error one deeper
    const char* defined = nullptr; // where the form defines a Sub: the second global run's error
};

void runForms(const std::vector<Form>& forms, const char* head)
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

const char* const kDeep5 = "5行目 : エラー：式の入れ子が深すぎます";
const char* const kDeep6 = "6行目 : エラー：式の入れ子が深すぎます";
const char* const kWanted5 = "5行目 : )がありません";
const char* const kWanted6 = "6行目 : )がありません";

TEST(LineEndsInDeepGroups, TextIndexFailsOnTheLineAfterThem)
{
    runForms({
        {"y = t([[\r\nn]] # 1)\r\ny", 397, "", kWanted5, kDeep5},
        {"y = t([[\r\n\r\nn]] #\r\n1)\r\ny", 397, "", kWanted6, kDeep6},
        {"y = t([[\r\nnope]] # 1)\r\ny", 397, "", "5行目 : エラー：nope は未定義です", kDeep5},
        {"y = t([[\n n]] + nope)\r\ny", 397, "", "5行目 : エラー：nope は未定義です", kDeep5},
        {"return t([[\r\nn]],\r\n1)", 397, "", kWanted5, kDeep5},
        {"t([[\r\n'a']] 1)", 398, "", kWanted5, kDeep5},
        {"y = t([[\r\nn]] # x)\r\ny", 397, "b|string", "", kDeep5},
        // only line ends in the innermost: the reader wants its own ")" there
        {"y = t([[\r\n\r\n]] # 1)\r\ny", 397, "", "6行目 : ')'がありません", kDeep6},
    }, kText);
}

TEST(LineEndsInDeepGroups, InABlockOrASubADepthLess)
{
    runForms({
        {"for i = 1 to 2\r\ny = t([[\r\ni]] # 1)\r\nnext\r\ny", 396, "", kWanted6, kDeep6},
        {"sub f()\r\nreturn t([[\r\nn]] # 1)\r\nend sub\r\nf()", 396, "", kWanted6, kDeep6, "4行目 : Sub：f は定義済です "},
    }, kText);
}

TEST(LineEndsInDeepGroups, SubArgumentFailsOnTheLineAfterThem)
{
    const char* defined = "1行目 : Sub：h は定義済です ";
    runForms({
        {"y = h([[\r\nn]] # 1)\r\ny", 397, "", "9行目 : h：関数呼び出しに')'がありません", "9行目 : エラー：式の入れ子が深すぎます",
         defined},
        {"return g(n, [[\r\nn]] # x y)", 397, "", "9行目 : g：関数呼び出しに')'がありません",
         "9行目 : エラー：式の入れ子が深すぎます", defined},
        {"y = g([[\r\n\r\nn]], nope)\r\ny", 397, "", "10行目 : エラー：nope は未定義です",
         "10行目 : エラー：式の入れ子が深すぎます", defined},
        {"y = g(n, [[\r\nnope]])\r\ny", 397, "", "9行目 : エラー：nope は未定義です", "9行目 : エラー：式の入れ子が深すぎます",
         defined},
        {"sub f()\r\nreturn g(n, [[\r\nn]] # 1)\r\nend sub\r\nf()", 396, "", "10行目 : g：関数呼び出しに')'がありません",
         "10行目 : エラー：式の入れ子が深すぎます", defined},
    }, kSubs);
}

// the step limit met before the statement, at it, then the groups past the limit
TEST(LineEndsInDeepGroups, StepLimitBeforeTheGroups)
{
    const std::string returned = kText + nestedText("return t([[\r\nn]] # x y)", 398);
    const std::string inSub = kText + nestedText("sub f()\r\nreturn t([[\r\nn]] # 1)\r\nend sub\r\nf()", 397);
    const std::string argument = kSubs + nestedText("return g(n, [[\r\nn]] # x y)", 398);
    runStepSweep({false, returned.c_str(), "2 3 4 4", "", kDeep5, "", kDeep5});
    runStepSweep({false, inSub.c_str(), "2 3 4 8 5 5", "", kDeep6, "", kDeep6});
    runStepSweep({false, argument.c_str(), "4 7 8 8", "", "9行目 : エラー：式の入れ子が深すぎます", "",
                  "9行目 : エラー：式の入れ子が深すぎます"});
}

} // namespace
