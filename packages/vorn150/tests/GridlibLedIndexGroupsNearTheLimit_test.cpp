// A value led by a text's index opened by groups straight after its "(", or by a Sub's call
// whose argument is such groups, too deep for the compiled value: "y = t(((…(n)…)) + nope)",
// "return t(((…(n)…)),\r\n1)", "y = g(((…(n)…)), nope)". One level past the limit the reader
// fails at the group past it, on the line of the symbol inside, however the list goes on after
// the groups; at the last depth that reads, the list fails where it would with room to spare.
// Local and global Subs, each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// the form starts on line 4
const char* const kText = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\n";

struct Row {
    const char* text; // "[[e]]" stands for e inside k parentheses
    int k;
    const char* value; // "value|type", empty on an error
    const char* error;
    const char* defined = nullptr; // where the form defines a Sub: the second global run's error
};

void runRows(const std::vector<Row>& rows, const char* head = kText)
{
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const Row& r : rows)
        scripts.push_back(head + nestedText(r.text, r.k));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        cases.push_back({false, 64, 100000, scripts[i].c_str(), r.value, r.error, r.value, r.error});
        cases.push_back({true, 64, 100000, scripts[i].c_str(), r.value, r.error, r.defined ? "" : r.value,
                         r.defined ? r.defined : r.error});
    }
    runTwoRunCases(cases);
}

const char* const kDeep4 = "4行目 : エラー：式の入れ子が深すぎます";
const char* const kDeep5 = "5行目 : エラー：式の入れ子が深すぎます";
const char* const kWanted4 = "4行目 : )がありません";
const char* const kDefined = "4行目 : Sub：f は定義済です ";

// h returns its argument, g its second; the form starts on line 8
const char* const kSubs = "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub g(a As Variant, b As Variant)\r\nreturn b\r\nend sub\r\n"
                          "n = 1\r\n";

} // namespace

// the list closed on its line, something after it: the last depth reads it, one deeper fails
TEST(LedIndexGroupsNearTheLimit, ListOnItsLineAtTheLastDepthAndOneDeeper)
{
    runRows({
            {"y = t([[n]] + nope)\r\ny", 397, "", "4行目 : エラー：nope は未定義です"},
            {"y = t([[n]] + nope)\r\ny", 398, "", kDeep4},
            {"return t([[n]]) & nope", 397, "", "4行目 : エラー：nope は未定義です"},
            {"return t([[n]]) & nope", 398, "", kDeep4},
            {"t([[n]]) * 2", 398, "0|double", ""},
            {"t([[n]]) * 2", 399, "", kDeep4},
            {"return t([[k]]) + 1", 397, "a1|string", ""},
            {"return t([[k]]) + 1", 398, "", kDeep4},
            // in a loop or a Sub a level deeper
            {"for i = 1 to 2\r\ny = t([[i]]) & nope\r\nnext", 396, "", "5行目 : エラー：nope は未定義です"},
            {"for i = 1 to 2\r\ny = t([[i]]) & nope\r\nnext", 397, "", kDeep5},
            {"sub f()\r\nreturn t([[n]]) + 1\r\nend sub\r\nf()", 396, "", "7行目 : ')'がありません", kDefined},
            {"sub f()\r\nreturn t([[n]]) + 1\r\nend sub\r\nf()", 397, "", kDeep5, kDefined},
            // a line end straight after the deepest "(": past the limit by one it fails on the
            // operand's line, by two at the "(" on the statement's
            {"y = t([[\r\nn]]) + 1\r\ny", 397, "b1|string", ""},
            {"y = t([[\r\nn]]) + 1\r\ny", 398, "", kDeep5},
            {"y = t([[\r\nn]]) + 1\r\ny", 399, "", kDeep4},
    });
}

// a return or a statement standing alone reads its index a level deeper than an assignment:
// at the last depth that reads, the index fails as with room to spare
TEST(LedIndexGroupsNearTheLimit, IndexFailingAtTheLastDepth)
{
    runRows({
            {"return t([[n]],\r\n1)", 397, "", kWanted4},
            {"return t([[n]],\r\n1)", 398, "", kDeep4},
            {"return t([[n]], 1)", 397, "", kWanted4},
            {"t([[n]], 1)", 398, "", kWanted4},
            {"t([[n]], 1)", 399, "", kDeep4},
            {"return t([[nope]], 1)", 397, "", "4行目 : エラー：nope は未定義です"},
            {"return t([[n / 0]],\r\n1)", 397, "", "4行目 : ゼロ除算エラー"},
            // more than one operand in the deepest: as the reader reads it
            {"return t([[n + 1]],\r\n1)", 397, "", kWanted4},
            {"sub f()\r\nreturn t([[n]],\r\n1)\r\nend sub\r\nf()", 396, "", "5行目 : )がありません", kDefined},
            {"sub f()\r\nreturn t([[n]],\r\n1)\r\nend sub\r\nf()", 397, "", kDeep5, kDefined},
    });
}

// the step limit met before the statement, at it, then the failure
TEST(LedIndexGroupsNearTheLimit, StepLimitBeforeTheFailure)
{
    const std::string wanted = kText + nestedText("return t([[n]],\r\n1)", 397);
    const std::string inSub = kText + nestedText("sub f()\r\nreturn t([[n]]) + 1\r\nend sub\r\nf()", 397);
    const std::string inLoop = kText + nestedText("for i = 1 to 2\r\ny = t([[i]]) & nope\r\nnext", 397);
    runStepSweep({false, wanted.c_str(), "2 3 4 4", "", kWanted4, "", kWanted4});
    runStepSweep({false, inSub.c_str(), "2 3 4 7 5 5", "", kDeep5, "", kDeep5});
    runStepSweep({false, inLoop.c_str(), "2 3 4 4 4 5", "", kDeep5, "", kDeep5});
}

// a Sub's first or second argument of groups: read to the last depth, failing at a name found
// nowhere after them; one deeper at the group past the limit
TEST(LedIndexGroupsNearTheLimit, SubArgumentOfGroups)
{
    const char* defined = "1行目 : Sub：h は定義済です ";
    const char* nowhere8 = "8行目 : エラー：nope は未定義です";
    const char* deep8 = "8行目 : エラー：式の入れ子が深すぎます";
    runRows({
            {"y = g([[n]], nope)\r\ny", 397, "", nowhere8, defined},
            {"y = g([[n]], nope)\r\ny", 398, "", deep8, defined},
            {"return g([[n]], 2) & nope", 398, "", deep8, defined},
            // line ends straight inside the deepest: the name, or the group past the limit, on
            // the line of the symbol inside it
            {"y = g([[\r\n\r\nn]], nope)\r\ny", 397, "", "10行目 : エラー：nope は未定義です", defined},
            {"y = g([[\r\n\r\nn]], nope)\r\ny", 398, "", "10行目 : エラー：式の入れ子が深すぎます", defined},
            {"y = g([[\r\n\r\nn]], nope)\r\ny", 399, "", deep8, defined},
            {"y = g(n, [[\r\nnope]])\r\ny", 397, "", "9行目 : エラー：nope は未定義です", defined},
            {"y = g(n, [[\r\nnope]])\r\ny", 398, "", "9行目 : エラー：式の入れ子が深すぎます", defined},
            {"for i = 1 to 2\r\ny = g([[i]], nope)\r\nnext", 396, "", "9行目 : エラー：nope は未定義です", defined},
            {"for i = 1 to 2\r\ny = g([[i]], nope)\r\nnext", 397, "", "9行目 : エラー：式の入れ子が深すぎます", defined},
    },
            kSubs);
}

// the statement itself near the limit (each goto out of the for reads on a level deeper): the
// index reads as anywhere up to the last depth, then fails at its first symbol
TEST(LedIndexGroupsNearTheLimit, StatementStandingNearTheLimit)
{
    auto looped = [](int passes, const char* value) {
        return std::string(kText) + "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < " + std::to_string(passes)
            + " then goto top\r\n" + value + "\r\nnext\r\nc";
    };
    const std::string hashFits = looped(397, "y = t(n # x ,\r\n1)"), hashPast = looped(398, "y = t(n # x ,\r\n1)");
    const std::string groupFits = looped(396, "return t((n),\r\n1)"), groupPast = looped(397, "return t((n),\r\n1)");
    const char* wanted = "9行目 : )がありません";
    const char* deep = "9行目 : エラー：式の入れ子が深すぎます";
    const char* again = "5行目 : label：top は定義済です ";
    std::vector<TwoRunCase> cases;
    for (const auto& [script, error] : {std::pair{&hashFits, wanted}, {&hashPast, deep}, {&groupFits, wanted}, {&groupPast, deep}}) {
        cases.push_back({false, 64, 100000, script->c_str(), "", error, "", error});
        cases.push_back({true, 64, 100000, script->c_str(), "", error, "", again});
    }
    runTwoRunCases(cases);
}
