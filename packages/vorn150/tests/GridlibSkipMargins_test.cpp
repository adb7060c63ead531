// Bodies read skipping near the nesting limit: statements led by a name that the reader runs
// (members, targets with members, values led by a name) walked at the depth the reader reads
// them at, at the deepest that still reads and one past it; the error on the line the reader
// names, the value left as it leaves it, steps at each step limit.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

// One script template with what two runs of it must give. A result is written as value and type,
// so 5|integer is the number 5. Of a run's value and error, one is filled in each row here and the
// other is empty.
struct MarginRow {
    // Where this is true, a Sub or a label the first run defined is still there in the second,
    // which then fails on the line defining it. Where it is false, the rows expect the second run
    // to answer just as the first did.
    bool global;
    const char* text; // "[[e]]" stands for e inside k parentheses, "@N" for n
    int k;
    int n;
    const char *value, *error, *secondValue, *secondError;
};

// Expands each template into a full script, then runs them all as one batch in row order. The two
// numbers passed along are the same for every row, so rows differ in nothing but global, the
// script and the expected results.
void runMargins(const std::vector<MarginRow>& rows)
{
    // The cases are given c_str() pointers into these strings. The vector is therefore filled
    // completely before the first pointer is taken, and it stays alive until runTwoRunCases
    // returns; growing it between the two loops could leave pointers dangling.
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    for (const MarginRow& r : rows)
        scripts.push_back(nestedText(r.text, r.k, r.n));
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i)
        cases.push_back({rows[i].global, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error,
                         rows[i].secondValue, rows[i].secondError});
    runTwoRunCases(cases);
}

// The message says the expression is nested too deeply, and its leading number is the script's
// line, counted from 1 over the \r\n ends. A line added above the deep group in a template moves
// that number, so the row then needs another constant.
const char* const kDeep3 = "3行目 : エラー：式の入れ子が深すぎます";
const char* const kDeep4 = "4行目 : エラー：式の入れ子が深すぎます";
const char* const kDeep5 = "5行目 : エラー：式の入れ子が深すぎます";
const char* const kDeep6 = "6行目 : エラー：式の入れ子が深すぎます";
const char* const kDefined = "1行目 : Sub：f は定義済です ";

} // namespace

// The rows show how levels add up. At the script's level 398 parentheses still read and 399 fail;
// each block around the statement uses up one, so inside a for and a while, or a while and an if,
// 396 read and 397 fail. Each script comes as such a pair, so a limit that moves by one in either
// direction breaks a row.
TEST(SkipMargins, StatementsLedByANameAtTheLimitAndOnePast)
{
    // the rest of the script after an exit leaves what the skipped value's literals leave
    const char* plainAfterExit = "x = 2\r\nexit\r\ny = [[5]]";
    // The member adds no literal of its own, so the -1 before it is what the script ends with, not
    // the 2 assigned earlier.
    const char* memberAfterExit = "x = 2\r\nexit\r\ny = -1 & [[g.x]]";
    // This exit leaves the for, not the script: the last line is evaluated again and gives 1, the
    // loop variable of the first and only pass.
    const char* memberTarget = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ng.x = [[5]]\r\nwend\r\nnext\r\ni";
    const char* inAnIf = "g = SELF\r\nwhile 0\r\nif 0 then\r\ny = -[[g.NAME]]\r\nend\r\nwend\r\n7";
    // a member on the line after its dot: the reader fails on the member's line
    const char* dotOverLines = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ny = g.\r\nx & [[5]]\r\nwend\r\nnext\r\ni";
    std::vector<MarginRow> rows;
    // None of these scripts defines a Sub or a label, so both settings expect the same results in
    // both runs.
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, plainAfterExit, 398, 0, "5|integer", "", "5|integer", ""},
                {global, plainAfterExit, 399, 0, "", kDeep3, "", kDeep3},
                {global, memberAfterExit, 398, 0, "-1|integer", "", "-1|integer", ""},
                {global, memberAfterExit, 399, 0, "", kDeep3, "", kDeep3},
                {global, memberTarget, 396, 0, "1|integer", "", "1|integer", ""},
                {global, memberTarget, 397, 0, "", kDeep5, "", kDeep5},
                {global, inAnIf, 396, 0, "7|integer", "", "7|integer", ""},
                {global, inAnIf, 397, 0, "", kDeep4, "", kDeep4},
                {global, dotOverLines, 396, 0, "1|integer", "", "1|integer", ""},
                {global, dotOverLines, 397, 0, "", kDeep6, "", kDeep6},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runMargins(rows);
}

// A list costs one level, as a block does. At the script's level that leaves 397 parentheses where
// one list is involved, whether it stands inside the groups or around them, and 396 where the
// group sits in a list within a list.
TEST(SkipMargins, AssignedValuesWithListsAtTheLimitAndOnePast)
{
    // each list read a level deeper than the groups around it: a list inside a list two levels
    const char* f2 = "sub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\n";
    // The value left is the last literal read, here the second argument 5. A call really made
    // would return its first argument, 1, so the 5 also shows that f2 is not called.
    const std::string inGroups = std::string(f2) + "x = 2\r\nexit\r\ny = [[f2(1, 5)]]";
    const std::string inAList = std::string(f2) + "x = 2\r\nexit\r\ny = 'a' & f2(1, [[7]])";
    // The outer list's 4 is read last and replaces the -3 and the 2 before it, hence 4|integer.
    const std::string inTwoLists = std::string(f2) + "x = 2\r\nexit\r\ny = f2(f2([[-3]], 2), 4)";
    // the group in the member's list is the deeper of the two
    const char* memberList = "g = SELF\r\nx = 2\r\nexit\r\ny = g.CELL(1, [[2]]) & -[[1]]";
    const char* deep6 = "6行目 : エラー：式の入れ子が深すぎます";
    runMargins({
            {false, inGroups.c_str(), 397, 0, "5|integer", "", "5|integer", ""},
            {false, inGroups.c_str(), 398, 0, "", deep6, "", deep6},
            {false, inAList.c_str(), 397, 0, "7|integer", "", "7|integer", ""},
            {false, inAList.c_str(), 398, 0, "", deep6, "", deep6},
            {false, inTwoLists.c_str(), 396, 0, "4|integer", "", "4|integer", ""},
            {false, inTwoLists.c_str(), 397, 0, "", deep6, "", deep6},
            {false, memberList, 397, 0, "-1|integer", "", "-1|integer", ""},
            {false, memberList, 398, 0, "", kDeep4, "", kDeep4},
    });
}

// With 300 parentheses fixed, n sets the depth. Each return adds 1 to what the inner call gave, so
// f(47) ends as 47|double, which shows that every call came back. One more call in the chain fails
// inside the deepest one.
TEST(SkipMargins, InRecursiveSubsAtTheDepthOfTheirCalls)
{
    // each call a level deeper: the deepest call reads the group at the limit, or one past it
    const char* targetInAnIf = "sub f(n As Variant)\r\nif 0 then\r\nwhile 0\r\nn.x = [[1]]\r\nwend\r\nend\r\n"
                               "if n < 1 then\r\nreturn 0\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    // Here the group stands after the test that returns for n < 1, so the deepest call to read it
    // is the one with n = 1. In targetInAnIf it stands before the test, and the call with n = 0
    // reads it too.
    const char* afterReturn = "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\ndo while 0\r\n"
                              "y = -n & [[n.x]]\r\nloop\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    // In the failing rows the second run still ends with the defined message: the Sub stays
    // defined even though the first run broke off with an error.
    runMargins({
            {true, targetInAnIf, 300, 47, "47|double", "", "", kDefined},
            {true, targetInAnIf, 300, 48, "", kDeep4, "", kDefined},
            {true, afterReturn, 300, 49, "49|double", "", "", kDefined},
            {true, afterReturn, 300, 50, "", kDeep6, "", kDefined},
    });
}

// Steps are counted for statements read skipping as well, so a body walked near the nesting limit
// has to stop on the same line at each step limit as one far from it.
TEST(SkipMargins, StepLimitsNearTheNestingLimit)
{
    // a body within the limit by its last level, and one a level past it in the first pass
    const std::string fits = nestedText("g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\nz = 1\r\ny = -1 & [[g.x]]\r\n"
                                        "q = g.NAME\r\nwend\r\nnext\r\ni",
                                        396);
    // The while and the if use two levels, so 396 is the most that reads here and 397 is one too
    // many. The if's part is never run, yet reading it is enough to fail.
    const std::string past = nestedText("x = 0\r\nwhile x < 2\r\nx = x + 1\r\nif 0 then\r\ny = 2 & -[[g.x]]\r\nend\r\n"
                                        "wend\r\nx",
                                        397);
    runStepSweep({false, fits.c_str(), "2 2 2 3 4 5 6 7 10", "1|integer", "", "1|integer", ""});
    runStepSweep({false, past.c_str(), "2 3 4 5", "", kDeep5, "", kDeep5});
}

// The two blocks and one list around the group leave 395 of the 398 levels. In memberList the
// groups enclose the list and in inAList the list encloses the groups, and the cost is the same.
TEST(SkipMargins, AssignedValuesWithListsAndMembersAtTheLimitAndOnePast)
{
    // a member in the value with a list of its own, or after one: each list a level deeper
    const char* memberList = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ny = -[[g.x(1)]] & 2\r\nwend\r\nnext\r\ni";
    // No f2 is defined in this script, and the rows expect no error for it: read skipping, the
    // name before a list is not looked up.
    const char* inAList = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ny = f2([[g.x]], 1) & g.NAME\r\nwend\r\nnext\r\ni";
    const char* inASub = "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nwhile 0\r\ny = [[g.x(n)]] & f2(1, 2)\r\n"
                         "wend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    std::vector<MarginRow> rows;
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, memberList, 395, 0, "1|integer", "", "1|integer", ""},
                {global, memberList, 396, 0, "", kDeep5, "", kDeep5},
                {global, inAList, 395, 0, "1|integer", "", "1|integer", ""},
                {global, inAList, 396, 0, "", kDeep5, "", kDeep5},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    // Only run with global set and added once, after the loop. The while and the member's list use
    // two levels, so n = 48 is the last that fits beside 300 parentheses.
    rows.push_back({true, inASub, 300, 48, "48|double", "", "", kDefined});
    rows.push_back({true, inASub, 300, 49, "", kDeep6, "", kDefined});
    runMargins(rows);

    const std::string sweep = nestedText("g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\nz = 1\r\ny = f2([[g.x]], 1) & g.NAME\r\n"
                                         "q = -[[g.x(1)]] & 2\r\nwend\r\nnext\r\ni",
                                         395);
    runStepSweep({false, sweep.c_str(), "2 2 2 3 4 5 6 7 10", "1|integer", "", "1|integer", ""});
}

// Each script puts the deep group under a different mix of blocks, and the limit follows from
// their number alone: one block leaves 397, two leave 396, three leave 395. A list around the
// group counts as one more.
TEST(SkipMargins, MemberTargetsAndIfsInWhilesAtTheLimitAndOnePast)
{
    // a member target reads its value as a plain assignment does; a while's body starts each
    // statement from a cleared value, an if's parts from the value held before the if
    const char* f2 = "sub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\n";
    // A target of several linked members costs no level: g.x.y reads its value at the same depth
    // as g.x does.
    const char* links = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ng.x.y = [[5]]\r\nwend\r\nnext\r\ni";
    // The strings built here must outlive runMargins, since the rows hold pointers into them. The
    // value is 0: neither the target's list nor its 7 is left after the wend, only the 0 of the
    // while's condition.
    const std::string listed = std::string(f2) + "g = SELF\r\nx = 2\r\nexit\r\nwhile 0\r\ng.x = f2(1, [[7]])\r\nwend";
    // Without an exit before it the while itself is run, and its false condition is why the body
    // is skipped. The condition's 0 is what the script ends with, not the 5 in the body.
    const char* passedOver = "g = SELF\r\nx = 5\r\nwhile 0\r\ng.x = [[5]] & g.NAME\r\nwend";
    // The 1 of the until is the last literal read and is left as the result. The x on the last
    // line is skipped too, and a name read that way leaves the value as it is.
    const char* inADo = "g = SELF\r\nx = 2\r\nexit\r\ndo\r\ng.x = -[[1]]\r\nloop until 1\r\nx";
    // An if inside the while inside the for makes three blocks, hence 395. The else part holds a
    // plain assignment here and a member in elseDot, and the limit is the same for both.
    const char* elseAfter = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\nif 0 then\r\ng.x = [[5]]\r\nelse\r\nz = 1\r\nend\r\n"
                            "wend\r\nnext\r\ni";
    const char* elseDot = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\nif 0 then\r\ng.x = [[5]]\r\nelse\r\nz = g.NAME\r\n"
                          "end\r\nwend\r\nnext\r\ni";
    // The if is false at the script's level, so the last line is evaluated: the 3 comes from x,
    // and the & turns it into a string.
    const char* whileInIf = "g = SELF\r\nx = 3\r\nif 0 then\r\nwhile 0\r\ny = -[[g.NAME]]\r\nwend\r\nend\r\nx & NAME";
    const char* targetLast = "g = SELF\r\nx = 3\r\nif 0 then\r\nwhile 0\r\nz = 1\r\ng.x = [[2]]\r\nwend\r\nend\r\nx";
    const char* nested = "g = SELF\r\nwhile 0\r\nwhile 0\r\ng.x = [[5]]\r\nwend\r\nwend\r\n7";
    // An if written on one line takes a level just as one closed by its own end does, so the limit
    // is again 396.
    const char* oneLine = "g = SELF\r\nwhile 0\r\nif 0 then g.x = [[5]]\r\nwend\r\n7";
    // The last line gives 1, so neither the group before x = 4 nor that assignment had any effect:
    // the skipped part changes no variable.
    const char* valueFirst = "g = SELF\r\nx = 1\r\nwhile 0\r\ny = 2\r\nif 0 then\r\ny = 'a' & [[g.x]]\r\nx = 4\r\nend\r\nwend\r\nx";
    const char* kDefinedF2 = "1行目 : Sub：f2 は定義済です ";
    std::vector<MarginRow> rows;
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, links, 396, 0, "1|integer", "", "1|integer", ""},
                {global, links, 397, 0, "", kDeep5, "", kDeep5},
                {global, listed.c_str(), 396, 0, "0|integer", "", global ? "" : "0|integer", global ? kDefinedF2 : ""},
                {global, listed.c_str(), 397, 0, "", "8行目 : エラー：式の入れ子が深すぎます", "",
                 global ? kDefinedF2 : "8行目 : エラー：式の入れ子が深すぎます"},
                {global, passedOver, 397, 0, "0|integer", "", "0|integer", ""},
                {global, passedOver, 398, 0, "", kDeep4, "", kDeep4},
                {global, inADo, 397, 0, "1|integer", "", "1|integer", ""},
                {global, inADo, 398, 0, "", kDeep5, "", kDeep5},
                {global, elseAfter, 395, 0, "1|integer", "", "1|integer", ""},
                {global, elseAfter, 396, 0, "", kDeep6, "", kDeep6},
                {global, elseDot, 395, 0, "1|integer", "", "1|integer", ""},
                {global, elseDot, 396, 0, "", kDeep6, "", kDeep6},
                {global, whileInIf, 396, 0, "3|string", "", "3|string", ""},
                {global, whileInIf, 397, 0, "", kDeep5, "", kDeep5},
                {global, targetLast, 396, 0, "3|integer", "", "3|integer", ""},
                {global, targetLast, 397, 0, "", kDeep6, "", kDeep6},
                {global, nested, 396, 0, "7|integer", "", "7|integer", ""},
                {global, nested, 397, 0, "", kDeep4, "", kDeep4},
                {global, oneLine, 396, 0, "7|integer", "", "7|integer", ""},
                {global, oneLine, 397, 0, "", kDeep3, "", kDeep3},
                {global, valueFirst, 396, 0, "1|integer", "", "1|integer", ""},
                {global, valueFirst, 397, 0, "", kDeep6, "", kDeep6},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runMargins(rows);
}

// Both groups sit in two blocks, but whileInIf reads its group before the n < 1 test. There the
// call with n = 0 reads it too, so n = 47 already means 48 calls deep; ifInWhile gets 48 calls
// deep with n = 48. That is why the last fitting n differs by one.
TEST(SkipMargins, MemberTargetsAndIfsInWhilesInRecursiveSubs)
{
    const char* ifInWhile = "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nwhile 0\r\nif 0 then\r\nn.x = [[1]]\r\n"
                            "else\r\nz = n\r\nend\r\nwend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    const char* whileInIf = "sub f(n As Variant)\r\nif 0 then\r\nwhile 0\r\nz = n\r\nn.x.y = 'a' & [[n]]\r\nwend\r\nend\r\n"
                            "if n < 1 then\r\nreturn 0\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    runMargins({
            {true, ifInWhile, 300, 48, "48|double", "", "", kDefined},
            {true, ifInWhile, 300, 49, "", "7行目 : エラー：式の入れ子が深すぎます", "", kDefined},
            {true, whileInIf, 300, 47, "47|double", "", "", kDefined},
            {true, whileInIf, 300, 48, "", kDeep5, "", kDefined},
    });
}

// Step lists for bodies that fit by their last level, and one that fails in its first pass.
TEST(SkipMargins, StepLimitsWithMemberTargetsAndIfsInWhiles)
{
    const std::string target = nestedText("g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\nz = 1\r\ng.x.y = [[5]]\r\nwend\r\n"
                                          "next\r\ni",
                                          396);
    // A while inside a while, with an if in it: three blocks, so 395 fits and 396 does not.
    const char* ifInPasses = "g = SELF\r\nx = 0\r\nwhile x < 2\r\nx = x + 1\r\nwhile 0\r\nif 0 then\r\ng.x = -[[1]]\r\nelse\r\n"
                             "z = 1\r\nend\r\nwend\r\nwend\r\nx";
    const std::string fits = nestedText(ifInPasses, 395), past = nestedText(ifInPasses, 396);
    const std::string inAnIf = nestedText("g = SELF\r\nx = 3\r\nif 0 then\r\nz = 2\r\nwhile 0\r\ny = 'a' & [[g.x]]\r\nwend\r\n"
                                          "end\r\nx",
                                          396);
    runStepSweep({false, target.c_str(), "2 2 2 3 4 5 6 9", "1|integer", "", "1|integer", ""});
    runStepSweep({false, fits.c_str(), "2 3 4 5 6 7 9 12 4 5 6 7 9 12 4 5 6 7 9 13", "2|integer", "", "2|integer", ""});
    runStepSweep({false, past.c_str(), "2 3 4 5 6 7", "", "7行目 : エラー：式の入れ子が深すぎます", "",
                  "7行目 : エラー：式の入れ子が深すぎます"});
    runStepSweep({false, inAnIf.c_str(), "2 3 4 5 6 9", "3|integer", "", "3|integer", ""});
}

// A line end after a dot costs no level: the limits are those of the same scripts written on one
// line. What changes is the line in the error, which is the one where the parenthesis too many
// stands.
TEST(SkipMargins, MembersAfterDotsOverLinesAtTheLimitAndOnePast)
{
    // the group too deep after the line ends fails on its own line; one opened before them on
    // the statement's first line
    const char* target = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ng.x = g.\r\nNAME & [[5]]\r\nwend\r\nnext\r\ni";
    const char* afterExit = "g = SELF\r\nx = 2\r\nexit\r\ny = -1 & g.\r\nx & [[2]]";
    const char* groupFirst = "g = SELF\r\nx = 2\r\nexit\r\ny = [[g.\r\nx]]";
    const char* twoLines = "g = SELF\r\nx = 2\r\nexit\r\ny = g.\r\nx & g.\r\nNAME & [[5]]";
    const char* inAnIf = "g = SELF\r\nwhile 0\r\nif 0 then\r\ny = 'a' & g.\r\nx & -[[1]]\r\nend\r\nwend\r\n7";
    std::vector<MarginRow> rows;
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, target, 396, 0, "1|integer", "", "1|integer", ""},
                {global, target, 397, 0, "", kDeep6, "", kDeep6},
                {global, afterExit, 398, 0, "2|integer", "", "2|integer", ""},
                {global, afterExit, 399, 0, "", kDeep5, "", kDeep5},
                {global, groupFirst, 398, 0, "2|integer", "", "2|integer", ""},
                {global, groupFirst, 399, 0, "", kDeep4, "", kDeep4},
                {global, twoLines, 398, 0, "5|integer", "", "5|integer", ""},
                {global, twoLines, 399, 0, "", kDeep6, "", kDeep6},
                {global, inAnIf, 396, 0, "7|integer", "", "7|integer", ""},
                {global, inAnIf, 397, 0, "", kDeep5, "", kDeep5},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runMargins(rows);

    const std::string fits = nestedText("g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\nz = 1\r\ng.x = g.\r\nNAME & [[5]]\r\n"
                                        "q = 2\r\nwend\r\nnext\r\ni",
                                        396);
    const std::string past = nestedText("g = SELF\r\nx = 0\r\nwhile x < 2\r\nx = x + 1\r\nif 0 then\r\ny = 2 & g.\r\n"
                                        "x & -[[1]]\r\nend\r\nwend\r\nx",
                                        397);
    runStepSweep({false, fits.c_str(), "2 2 2 3 4 5 6 8 11", "1|integer", "", "1|integer", ""});
    runStepSweep({false, past.c_str(), "2 3 4 5 6", "", "7行目 : エラー：式の入れ子が深すぎます", "",
                  "7行目 : エラー：式の入れ子が深すぎます"});
}

// A for and a do use one level each, like a while or an if, whether their body would run or not.
// The value left is checked along with the depth, since these bodies do not clear it at their
// start.
TEST(SkipMargins, ForsAndDosEndingInADotAtTheLimitAndOnePast)
{
    // a for's or do's body starts from the value held: a literal before the dot puts it aside,
    // a sign alone does not
    const char* literalFirst = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nfor j = 1 to 0\r\ny = 'a' & [[g.x]]\r\nnext\r\nnext\r\ni";
    // The do's condition comes after its body, so the 1 of the until replaces the -1 left by the
    // assignment.
    const char* inADo = "g = SELF\r\nx = 2\r\nexit\r\ndo\r\nz = 1\r\ny = -1 & [[g.x]]\r\nloop until 1\r\nx";
    // The condition before the body leaves 0. The sign has no literal to work on, and negating the
    // held 0 gives 0 again, so the row ends with 0|integer.
    const char* signFirst = "g = SELF\r\nx = 2\r\nexit\r\ndo while 0\r\ny = -[[g.x]]\r\nloop\r\nx";
    const char* inAnIf = "g = SELF\r\nx = 3\r\nif 0 then\r\nfor j = 1 to 2\r\ny = 2 & -[[g.NAME]]\r\nnext\r\nend\r\nx";
    // Three blocks, the innermost a while, so 395 is the last that reads.
    const char* whileInside = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nfor j = 1 to 0\r\nwhile 0\r\ng.x = [[1]]\r\nwend\r\nnext\r\n"
                              "next\r\ni";
    std::vector<MarginRow> rows;
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, literalFirst, 396, 0, "1|integer", "", "1|integer", ""},
                {global, literalFirst, 397, 0, "", kDeep5, "", kDeep5},
                {global, inADo, 397, 0, "1|integer", "", "1|integer", ""},
                {global, inADo, 398, 0, "", kDeep6, "", kDeep6},
                {global, signFirst, 397, 0, "0|integer", "", "0|integer", ""},
                {global, signFirst, 398, 0, "", kDeep5, "", kDeep5},
                {global, inAnIf, 396, 0, "3|integer", "", "3|integer", ""},
                {global, inAnIf, 397, 0, "", kDeep5, "", kDeep5},
                {global, whileInside, 395, 0, "1|integer", "", "1|integer", ""},
                {global, whileInside, 396, 0, "", kDeep6, "", kDeep6},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runMargins(rows);
}

// A list that stands beside the group, already closed when the group opens, takes no level from
// it. Both scripts therefore keep the 396 of two plain blocks, while a list around the group would
// leave 395.
TEST(SkipMargins, ValuesWithListsBeforeTheirLastDot)
{
    // literals, signs and lists read before the last dot: the value there is the context, known
    // where the statement starts from a value known (an if's part inside a while's body)
    const char* inAnIf = "g = SELF\r\nx = 5\r\nwhile 0\r\nif 0 then\r\ng.x(1) & 2 & -[[g.NAME]]\r\nend\r\nwend\r\nx";
    const char* listedTarget = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\nz = g.x(1, 2) & [[g.NAME]]\r\nwend\r\nnext\r\ni";
    std::vector<MarginRow> rows;
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, inAnIf, 396, 0, "5|integer", "", "5|integer", ""},
                {global, inAnIf, 397, 0, "", kDeep5, "", kDeep5},
                {global, listedTarget, 396, 0, "1|integer", "", "1|integer", ""},
                {global, listedTarget, 397, 0, "", kDeep5, "", kDeep5},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runMargins(rows);

    runStepSweep({false, "g = SELF\r\nx = 5\r\nwhile x < 7\r\nx = x + 1\r\nif 0 then\r\ng.x(1) & 2 & g.NAME\r\nend\r\nwend\r\nx",
                  "2 3 4 5 6 8 4 5 6 8 4 5 6 9", "7|integer", "", "7|integer", ""});
    runStepSweep({false,
                  "sub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\ng = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\n"
                  "y = f2(g.x, 1) & g.NAME\r\nz = 'a' & g.x(2) & g.NAME\r\nwend\r\nnext\r\ni",
                  "4 5 5 5 6 7 8 9 12", "1|integer", "", "1|integer", ""});
}

// The result follows from reading left to right: a literal replaces the value held, a member keeps
// it, and a sign before a member negates it if it is a number. So -1 & -g.NAME ends as 1, while
// 'b' stays 'b' under two such signs.
TEST(SkipMargins, ValuesLeftByMembersReadSkipping)
{
    // read skipping, a value with members leaves what its literals and signs leave: after an
    // exit, through a for's or do's body read skipping
    const char* forBody = "g = SELF\r\nx = 2\r\nexit\r\nfor j = 1 to 0\r\ny = 'a' & g.x\r\nnext";
    // The 3 from z is replaced by the literal 2, which the sign before the member turns into -2.
    const char* signAfter = "g = SELF\r\nx = 2\r\nexit\r\nfor j = 1 to 0\r\nz = 3\r\ny = 2 & -g.x\r\nnext";
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true}) {
        const std::vector<TwoRunCase> each = {
                {global, 64, 100000, forBody, "a|string", "", "a|string", ""},
                {global, 64, 100000, signAfter, "-2|integer", "", "-2|integer", ""},
                {global, 64, 100000, "g = SELF\r\nx = 2\r\nexit\r\ndo\r\ny = -1 & -g.NAME\r\nloop", "1|integer", "",
                 "1|integer", ""},
                {global, 64, 100000, "g = SELF\r\nx = 2\r\nexit\r\ny = 'b' & -g.x\r\nz = -g.NAME", "b|string", "",
                 "b|string", ""},
                {global, 64, 100000, "g = SELF\r\nx = 2\r\nexit\r\nfor j = 1 to 0\r\ny = 'a' & g.x\r\nz = -g.NAME\r\nnext",
                 "a|string", "", "a|string", ""},
                {global, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\nexit\r\ny = 7 & g.x\r\nnext", "7|integer", "",
                 "7|integer", ""},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runTwoRunCases(rows);
    runStepSweep({false, forBody, "2 3 4 4 4 5", "a|string", "", "a|string", ""});
    runStepSweep({false, signAfter, "2 3 4 4 4 5 6", "-2|integer", "", "-2|integer", ""});
}

// The line named is that of the parenthesis going past the limit, not that of the statement or of
// the member. The groups before and after the line end are both tried, each beside a shallow one
// that has to be closed again without leaving a level behind.
TEST(SkipMargins, GroupsOpenedBeforeAMembersLineEnd)
{
    // the group too deep fails on the line it stands on: before the member's line end, on the
    // statement's own line, or after it
    const char* groupAfter = "g = SELF\r\nx = 2\r\nexit\r\ny = (((g.\r\nx)) & [[5]])";
    const char* groupBefore = "g = SELF\r\nx = 2\r\nexit\r\ny = ([[g.\r\nx]] & ((5)))";
    const char* targetBefore = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ng.x = [['s' & g.\r\nNAME]] & (((2)))\r\n"
                               "wend\r\nnext\r\ni";
    const char* targetAfter = "g = SELF\r\nfor i = 1 to 2\r\nexit\r\nwhile 0\r\ng.x = ((('s' & g.\r\nNAME))) & [[2]]\r\n"
                              "wend\r\nnext\r\ni";
    const char* inASub = "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nwhile 0\r\ny = [[n.\r\nx]] & 1\r\nwend\r\n"
                         "return f(n - 1) + 1\r\nend sub\r\nf(@N)";
    std::vector<MarginRow> rows;
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, groupAfter, 397, 0, "5|integer", "", "5|integer", ""},
                {global, groupAfter, 398, 0, "", kDeep5, "", kDeep5},
                {global, groupBefore, 397, 0, "5|integer", "", "5|integer", ""},
                {global, groupBefore, 398, 0, "", kDeep4, "", kDeep4},
                {global, targetBefore, 396, 0, "1|integer", "", "1|integer", ""},
                {global, targetBefore, 397, 0, "", kDeep5, "", kDeep5},
                {global, targetAfter, 396, 0, "1|integer", "", "1|integer", ""},
                {global, targetAfter, 397, 0, "", kDeep6, "", kDeep6},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    // One block and no list around the group, which is read after the n < 1 test: n = 49 fits and
    // n = 50 does not.
    rows.push_back({true, inASub, 300, 49, "49|double", "", "", kDefined});
    rows.push_back({true, inASub, 300, 50, "", kDeep6, "", kDefined});
    runMargins(rows);
}

// The 3 held at the exit becomes -3 through the sign. It must be applied exactly once: a statement
// read again after the label and negated a second time would end as 3. The row with two labels
// checks that for more than one.
TEST(SkipMargins, ValuesLeftByMembersBeforeALabel)
{
    // the label made while skipping drops the unit's readings; the sign before the member is
    // still what the value held is left with
    runTwoRunCases({
            {false, 64, 100000, "g = SELF\r\nx = 3\r\nexit\r\ny = -g.NAME\r\nlabel L1\r\nx", "-3|integer", "", "-3|integer", ""},
            {true, 64, 100000, "g = SELF\r\nx = 3\r\nexit\r\ny = -g.NAME\r\nlabel L1\r\nx", "-3|integer", "", "",
             "5行目 : label：L1 は定義済です "},
            {false, 64, 100000, "g = SELF\r\nfor i = 1 to 2\r\nx = 3\r\nexit\r\ny = -g.x\r\nlabel L1\r\nx\r\nnext",
             "-3|integer", "", "-3|integer", ""},
            {false, 64, 100000, "g = SELF\r\nx = 3\r\nexit\r\ny = -g.NAME\r\nlabel L1\r\nlabel L2\r\nx", "-3|integer", "",
             "-3|integer", ""},
    });
}

// The member target takes no level, so the limits are those of a plain assignment: n = 49 in one
// while inside the Sub, 396 parentheses in two whiles at the script's level.
TEST(SkipMargins, MemberTargetsWithValuesOverLinesInWhiles)
{
    // a target on its own line, its value's member on the line after the dot: one step read
    // skipped, the group too deep failing on the member's line
    const char* inASub = "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nwhile 0\r\nn.x = n.\r\nx & [[1]]\r\n"
                         "wend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(@N)";
    const char* inPasses = "g = SELF\r\nx = 0\r\nwhile x < 2\r\nx = x + 1\r\nwhile 0\r\ng.x.y = g.\r\nNAME & [[5]]\r\n"
                           "wend\r\nwend\r\nx";
    const char* const deep7 = "7行目 : エラー：式の入れ子が深すぎます";
    std::vector<MarginRow> rows = {
            {true, inASub, 300, 49, "49|double", "", "", kDefined},
            {true, inASub, 300, 50, "", deep7, "", kDefined},
    };
    for (bool global : {false, true}) {
        rows.push_back({global, inPasses, 396, 0, "2|integer", "", "2|integer", ""});
        rows.push_back({global, inPasses, 397, 0, "", deep7, "", deep7});
    }
    runMargins(rows);
    runStepSweep({false, nestedText(inPasses, 396).c_str(), "2 3 4 5 6 9 4 5 6 9 4 5 6 10", "2|integer", "", "2|integer", ""});
}

// Three groups of checks: values left after bodies that hold literals, values that depend on a
// sign alone, and the same kinds of bodies at the nesting limit.
TEST(SkipMargins, DosAndForsWithMembersReadSkipping)
{
    // a do's or for's body read skipping, a member target or a value with a list before its
    // last dot in it: the value left as their literals leave it, a name read after the loop
    // leaving the context
    const char* doTarget = "g = SELF\r\nx = 2\r\nexit\r\ndo\r\ng.x = -(1)\r\nz = 'q'\r\nloop until 1\r\nx";
    // The -3 comes from the literal in parentheses with the sign in front. The y at the end is
    // assigned nowhere, which does no harm as it is read skipping.
    const char* targetLast = "g = SELF\r\nx = 2\r\nexit\r\ndo\r\nz = 1\r\ng.x = -(3)\r\nloop\r\ny";
    const char* forList = "g = SELF\r\nx = 2\r\nexit\r\nfor j = 1 to 0\r\nz = g.x(1, 2) & g.NAME\r\nnext\r\nx";
    const char* overLines = "g = SELF\r\nx = 5\r\nif 0 then\r\ndo\r\ng.x = 'a' & g.\r\nNAME & 3\r\nloop until 0\r\nend\r\nx";
    const char* whileList = "g = SELF\r\nx = 5\r\nwhile 0\r\nz = g.x(1, 2) & g.NAME\r\nwend\r\nx";
    // The until reads a name, not a literal, so the 'c' from the body is still held at the end.
    const char* nameAfter = "g = SELF\r\nx = 2\r\nexit\r\ndo\r\ng.x.y = 'c'\r\nloop until x\r\nx";
    const char* inASub = "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\ndo\r\nn.x = 'a' & n.\r\nNAME\r\n"
                         "z = n.x(1, 2) & -n.NAME\r\nloop until 1\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(3)";
    const char* notAMember = "6行目 : エラー：x は n integer のメンバーではありません";
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true}) {
        const std::vector<TwoRunCase> each = {
                {global, 64, 100000, doTarget, "1|integer", "", "1|integer", ""},
                {global, 64, 100000, targetLast, "-3|integer", "", "-3|integer", ""},
                {global, 64, 100000, forList, "2|integer", "", "2|integer", ""},
                {global, 64, 100000, overLines, "5|integer", "", "5|integer", ""},
                {global, 64, 100000, whileList, "5|integer", "", "5|integer", ""},
                {global, 64, 100000, nameAfter, "c|string", "", "c|string", ""},
                {global, 64, 100000, inASub, "", notAMember, "", global ? kDefined : notAMember},
        };
        rows.insert(rows.end(), each.begin(), each.end());
    }
    runTwoRunCases(rows);
    runStepSweep({false, doTarget, "2 3 4 5 6 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false, forList, "2 3 4 4 4 5 7", "2|integer", "", "2|integer", ""});
    runStepSweep({false, overLines, "2 3 4 5 9", "5|integer", "", "5|integer", ""});
    runStepSweep({false, whileList, "2 3 4 6", "5|integer", "", "5|integer", ""});
    runStepSweep({false,
                  "g = SELF\r\nfor i = 1 to 3\r\nx = i\r\ncontinue\r\nfor j = 1 to 0\r\nz = 'a' & g.x(i, 2) & g.NAME\r\nnext\r\n"
                  "next\r\ni",
                  "2 2 2 3 4 5 5 5 6 9", "1|integer", "", "1|integer", ""});

    // the body's last dot after a sign alone: the value held there hangs on what the header
    // and the statements before it held; a do's condition read after it reads names of its own
    const char* signLast = "g = SELF\r\nx = 'k'\r\nexit\r\ndo while 0\r\nz = 3\r\ny = -g.x\r\nloop";
    // The header's last literal is the -1 of its step, and the sign in the body negates that to 1.
    // The 2 from x plays no part.
    const char* stepFirst = "g = SELF\r\nx = 2\r\nexit\r\nfor j = 1 to 0 step -1\r\ny = -g.x\r\nnext";
    const char* untilName = "g = SELF\r\nx = 2\r\nexit\r\ndo\r\ny = -g.x\r\nloop until x";
    // In the last row a statement after the loop brings its own literal, and 4 replaces whatever
    // the body left.
    runTwoRunCases({
            {false, 64, 100000, signLast, "-3|integer", "", "-3|integer", ""},
            {true, 64, 100000, signLast, "-3|integer", "", "-3|integer", ""},
            {false, 64, 100000, stepFirst, "1|integer", "", "1|integer", ""},
            {false, 64, 100000, untilName, "-2|integer", "", "-2|integer", ""},
            {false, 64, 100000, "g = SELF\r\nx = 2\r\nexit\r\ndo\r\ny = -g.x\r\nloop\r\nz = 4", "4|integer", "",
             "4|integer", ""},
    });
    runStepSweep({false, signLast, "2 3 4 5 6", "-3|integer", "", "-3|integer", ""});
    runStepSweep({false, stepFirst, "2 3 4 4 4 4 5", "1|integer", "", "1|integer", ""});
    runStepSweep({false, untilName, "2 3 4 5", "-2|integer", "", "-2|integer", ""});

    // near the nesting limit: the group too deep fails on the statement's line
    const char* forDeep = "g = SELF\r\nx = 2\r\nexit\r\nfor j = 1 to 0\r\nz = g.x(1, 2) & [[g.NAME]]\r\nnext\r\nx";
    const char* ifDeep = "g = SELF\r\nx = 5\r\nif 0 then\r\ndo\r\ng.x = -[[1]]\r\nz = 2\r\nloop until 1\r\nend\r\nx";
    std::vector<MarginRow> margins;
    for (bool global : {false, true}) {
        const std::vector<MarginRow> each = {
                {global, forDeep, 397, 0, "2|integer", "", "2|integer", ""},
                {global, forDeep, 398, 0, "", kDeep5, "", kDeep5},
                {global, ifDeep, 396, 0, "5|integer", "", "5|integer", ""},
                {global, ifDeep, 397, 0, "", kDeep5, "", kDeep5},
        };
        margins.insert(margins.end(), each.begin(), each.end());
    }
    runMargins(margins);
}
