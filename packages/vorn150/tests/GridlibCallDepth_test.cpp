// The depth a Sub's body runs at, called from each kind of statement: its body as deep as it
// still reads there, and one deeper, where the reader names the body's line; local and global
// Subs, each run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pins down how many nested parentheses a script may hold at each place where an expression can
// stand. Tables give a script and a depth k; the helpers put declarations in front, build the
// groups and pass the script to runTwoRunCases, which gets the outcomes of two runs. Nearly all
// the rows come in pairs, k as the deepest that reads and k + 1 as the first that fails, so a
// level gained or lost by the reader shows up in one of the two. The expected line numbers rest on
// the declarations put in front, so changing those shifts the messages.
const char* const kTooDeep = "2行目 : エラー：式の入れ子が深すぎます";
// Outcome of the second run when Subs are global: f is still defined, so the script stops at its
// first line and the depth of the body no longer matters. The blank at the end belongs to the
// message.
const char* const kDefined = "1行目 : Sub：f は定義済です ";

// One place to call f from. runCallSites makes four cases of it, two at fits and two at fits + 1.
struct CallSite {
    // Must not declare f again, and must use f's value or at least call it, as the groups stand in
    // f's body only.
    const char* text; // the script after f, whose body returns its argument k groups deep
    // A smaller number means that the place itself uses up levels: a bare f(2) leaves 396 groups
    // for the body, 1 + f(2) leaves 395.
    int fits;         // the deepest k that still reads
    // Written as value|type, expected of both local runs and of the first global one at fits.
    const char* value;
};

std::string withBody(const CallSite& s, int k)
{
    // With k = 2 the body reads return ((n)). The casts pick the count-and-character constructor;
    // k must not be negative, since the cast would turn it into a huge length and the constructor
    // would throw.
    return "sub f(n As Variant)\r\nreturn " + std::string(std::size_t(k), '(') + "n" + std::string(std::size_t(k), ')')
        + "\r\nend sub\r\n" + s.text;
}

// Checks both sides of the limit for each site, so a reader that allows one level too many fails
// just as one that allows too few.
void runCallSites(const std::vector<CallSite>& sites)
{
    for (const CallSite& s : sites) {
        // Named strings, because the cases below take c_str() pointers that hold only as long as
        // these objects live.
        const std::string fits = withBody(s, s.fits), fails = withBody(s, s.fits + 1);
        // Local Subs are gone after a run, so the second outcome repeats the first. Global ones
        // remain, so the second outcome is kDefined even where the first run had failed for depth:
        // f had been declared before its body was read too deep.
        runTwoRunCases({
            {false, 64, 300000, fits.c_str(), s.value, "", s.value, ""},
            {false, 64, 300000, fails.c_str(), "", kTooDeep, "", kTooDeep},
            {true, 64, 300000, fits.c_str(), s.value, "", "", kDefined},
            {true, 64, 300000, fails.c_str(), "", kTooDeep, "", kDefined},
        });
    }
}

// w's header, then the text with "[[e]]" standing for e inside k parentheses
struct GroupRow {
    bool global;
    const char* text;
    // The number of parentheses around e: with k = 2, w(0) & [[1]] becomes w(0) & ((1)).
    int k;
    // Empty where an error is expected; of value and error one is filled and the other empty, and
    // the same holds for the pair of the second run.
    const char* value;
    const char* error;
    // Equals value in local rows and is empty in global ones, where the second run ends at the
    // declaration of w.
    const char* againValue;
    const char* againError;
};

void runGroupRows(const std::vector<GroupRow>& rows)
{
    for (const GroupRow& r : rows) {
        // x = 0 comes first so that texts can read and assign x, which also fixes its type as
        // integer. The string is named since the case below takes a pointer into it.
        const std::string s = "x = 0\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\n" + nestedText(r.text, r.k);
        runTwoRunCases({{r.global, 64, 300000, s.c_str(), r.value, r.error, r.againValue, r.againError}});
    }
}

} // namespace

// Compares places by the groups they leave to the body of the Sub they call.
TEST(CallDepth, ASubsBodyCalledFromEachKindOfStatement)
{
    // A bare call leaves 396. As an operand, on the right of an assignment, in a condition or as a
    // loop bound, the call stands one level deeper and leaves 395. Inside the body of r one more
    // level is gone, so 394, whether r returns the value, assigns it or tests it. x = x + i still
    // ends as an integer because x was one before the loop, while 1 + f(2) gives a double.
    runCallSites({
        {"f(2)", 396, "2|integer"},
        {"1 + f(2)", 395, "3|double"},
        {"x = f(2)\r\nx", 395, "2|integer"},
        {"x = 1 & f(2)\r\nx", 395, "12|string"},
        {"x = SELF.CELL(1, 2) & f(2)\r\nx", 395, "x2|string"},
        {"x = 0\r\nif f(2) = 2 then x = 1\r\nx", 395, "1|integer"},
        {"x = 0\r\nif SELF.CELL(1, 2) & f(2) = 'x2' then x = 1\r\nx", 395, "1|integer"},
        {"x = 0\r\nfor i = 1 to f(2)\r\nx = x + i\r\nnext\r\nx", 395, "3|integer"},
        {"x = 0\r\nwhile x < f(2)\r\nx = x + 1\r\nwend\r\nx", 395, "2|integer"},
        {"sub r(m As Variant)\r\nreturn f(2)\r\nend sub\r\nr(1)", 394, "2|integer"},
        {"sub r(m As Variant)\r\ny = f(2)\r\nreturn y\r\nend sub\r\nr(1)", 394, "2|integer"},
        {"sub r(m As Variant)\r\nif SELF.CELL(1, 2) & f(2) = 'x2' then return 7\r\nreturn 5\r\nend sub\r\nr(1)", 394,
         "7|integer"},
    });
}

// A statement led by a chain reads the chain at its own level and the rest one deeper: a Sub
// called after the chain, or in a later chain's list, runs its body that level deeper.
TEST(CallDepth, ASubsBodyCalledFromAStatementLedByAChain)
{
    // f(2) in the list of the leading chain or after it leaves 395, but in the list of a second
    // chain both costs add up and 394 are left. The same two forms inside r leave 394 and 393, one
    // less each for the body of r.
    runCallSites({
        {"SELF.CELL(1, 2) + f(2)", 395, "x2|string"},
        {"SELF.CELL(1, 2) & 'a' & f(2)", 395, "xa2|string"},
        {"SELF.CELL(1, 2) & SELF.CELL(1, f(2))", 394, "xx|string"},
        {"SELF.CELL(1, f(2)) & f(2)", 395, "x2|string"},
        {"ROWCOUNT & SELF.CELL(1, f(2))", 394, "9x|string"},
        {"SELF.CELLS(1, f(2)).TEXT = 'v'\r\nSELF.CELL(1, 2)", 395, "x|string"},
        {"sub r(m As Variant)\r\nSELF.CELL(1, 2) + f(2)\r\nreturn 5\r\nend sub\r\nr(1)", 394, "5|integer"},
        {"sub r(m As Variant)\r\nSELF.CELL(1, 2) & SELF.CELL(1, f(2))\r\nreturn 5\r\nend sub\r\nr(1)", 393, "5|integer"},
    });
}

// Statements with calls whose own groups reach the limit, at the deepest that reads and one
// deeper: at top level, in a Sub's body, at the bottom of a recursion, and read skipping.
TEST(CallDepth, CallsAmongGroupsAtTheLimit)
{
    // An argument costs a level, so w([[0]]) takes 397 where w(0) & [[1]] takes 398. A skipped
    // then-part is still read and held to the limit. w(1) = [[2]] has no good outcome: at 398 the
    // right side reads and the assignment is refused, at 399 the depth error comes first. In the
    // recursion each call costs three levels: return w(n) + [[n]] takes 396 in a first call and
    // 396 - 3 * 40 = 276 at the bottom of r(40). Its calls stay below the call limit of 64, so
    // only the groups can fail.
    runGroupRows({
        {false, "w(0) & [[1]]", 398, "01|string", "", "01|string", ""},
        {true, "w(0) & [[1]]", 398, "01|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "w(0) & [[1]]", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "w(0) & [[1]]", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "w(1) & [[2]] & w(3)", 398, "123|string", "", "123|string", ""},
        {true, "w(1) & [[2]] & w(3)", 398, "123|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "w(1) & [[2]] & w(3)", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "w(1) & [[2]] & w(3)", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "y = w(0) & [[1]]\r\ny", 398, "01|string", "", "01|string", ""},
        {true, "y = w(0) & [[1]]\r\ny", 398, "01|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "y = w(0) & [[1]]\r\ny", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "y = w(0) & [[1]]\r\ny", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "w(1) = [[2]]", 398, "", "5行目 : w variant に integerは 代入できません", "", "5行目 : w variant に integerは 代入できません"},
        {true, "w(1) = [[2]]", 398, "", "5行目 : w variant に integerは 代入できません", "", "2行目 : Sub：w は定義済です "},
        {false, "w(1) = [[2]]", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "w(1) = [[2]]", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "if w(0) + [[1]] = 1 then x = 1\r\nx", 398, "1|integer", "", "1|integer", ""},
        {true, "if w(0) + [[1]] = 1 then x = 1\r\nx", 398, "1|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "if w(0) + [[1]] = 1 then x = 1\r\nx", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "if w(0) + [[1]] = 1 then x = 1\r\nx", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "while w([[0]]) = 1\r\nwend\r\nx", 397, "0|integer", "", "0|integer", ""},
        {true, "while w([[0]]) = 1\r\nwend\r\nx", 397, "0|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "while w([[0]]) = 1\r\nwend\r\nx", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "while w([[0]]) = 1\r\nwend\r\nx", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to w([[2]])\r\nx = x + i\r\nnext\r\nx", 397, "3|integer", "", "3|integer", ""},
        {true, "for i = 1 to w([[2]])\r\nx = x + i\r\nnext\r\nx", 397, "3|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to w([[2]])\r\nx = x + i\r\nnext\r\nx", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "for i = 1 to w([[2]])\r\nx = x + i\r\nnext\r\nx", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "SELF.CELL(1, 2) & w([[2]])", 397, "x2|string", "", "x2|string", ""},
        {true, "SELF.CELL(1, 2) & w([[2]])", 397, "x2|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "SELF.CELL(1, 2) & w([[2]])", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "SELF.CELL(1, 2) & w([[2]])", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then x = w(0) & [[1]]\r\nx", 397, "0|integer", "", "0|integer", ""},
        {true, "if 0 then x = w(0) & [[1]]\r\nx", 397, "0|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "if 0 then x = w(0) & [[1]]\r\nx", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "if 0 then x = w(0) & [[1]]\r\nx", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nreturn w(0) & [[n]]\r\nend sub\r\nr(1)", 396, "01|string", "", "01|string", ""},
        {true, "sub r(n As Variant)\r\nreturn w(0) & [[n]]\r\nend sub\r\nr(1)", 396, "01|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nreturn w(0) & [[n]]\r\nend sub\r\nr(1)", 397, "", "6行目 : エラー：式の入れ子が深すぎます", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {true, "sub r(n As Variant)\r\nreturn w(0) & [[n]]\r\nend sub\r\nr(1)", 397, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nw(n) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 397, "1|integer", "", "1|integer", ""},
        {true, "sub r(n As Variant)\r\nw(n) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 397, "1|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nw(n) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 398, "", "6行目 : エラー：式の入れ子が深すぎます", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {true, "sub r(n As Variant)\r\nw(n) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 398, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {true, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nreturn w(n) + [[n]]\r\nend sub\r\nr(40)", 276, "40|double", "", "", "2行目 : Sub：w は定義済です "},
        {true, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nreturn w(n) + [[n]]\r\nend sub\r\nr(40)", 277, "", "9行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {true, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nw(n) & [[n]]\r\nreturn n\r\nend sub\r\nr(40)", 277, "40|double", "", "", "2行目 : Sub：w は定義済です "},
        {true, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nw(n) & [[n]]\r\nreturn n\r\nend sub\r\nr(40)", 278, "", "9行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
    });
}

// Loops whose bodies reach the limit: the body stands a level below the loop, a one-line
// then-part (run or read skipping) one further.
TEST(CallDepth, LoopBodiesAtTheLimit)
{
    runGroupRows({
        {false, "for i = 1 to 3\r\nx = x + [[i]]\r\nnext\r\nx", 397, "6|integer", "", "6|integer", ""},
        {true, "for i = 1 to 3\r\nx = x + [[i]]\r\nnext\r\nx", 397, "6|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 3\r\nx = x + [[i]]\r\nnext\r\nx", 398, "", "6行目 : エラー：式の入れ子が深すぎます", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {true, "for i = 1 to 3\r\nx = x + [[i]]\r\nnext\r\nx", 398, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = x & [[i]]\r\nwend\r\nx", 397, "", "9行目 : x integer に stringは 代入できません", "", "9行目 : x integer に stringは 代入できません"},
        {true, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = x & [[i]]\r\nwend\r\nx", 397, "", "9行目 : x integer に stringは 代入できません", "", "2行目 : Sub：w は定義済です "},
        {false, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = x & [[i]]\r\nwend\r\nx", 398, "", "8行目 : エラー：式の入れ子が深すぎます", "", "8行目 : エラー：式の入れ子が深すぎます"},
        {true, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = x & [[i]]\r\nwend\r\nx", 398, "", "8行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\ni", 396, "3|integer", "", "3|integer", ""},
        {true, "for i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\ni", 396, "3|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\ni", 397, "", "6行目 : エラー：式の入れ子が深すぎます", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {true, "for i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\ni", 397, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 2\r\nif i then x = [[i]]\r\nnext\r\nx", 396, "2|integer", "", "2|integer", ""},
        {true, "for i = 1 to 2\r\nif i then x = [[i]]\r\nnext\r\nx", 396, "2|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 2\r\nif i then x = [[i]]\r\nnext\r\nx", 397, "", "6行目 : エラー：式の入れ子が深すぎます", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {true, "for i = 1 to 2\r\nif i then x = [[i]]\r\nnext\r\nx", 397, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 2\r\nif i > 1 then\r\nx = [[i]]\r\nend\r\nnext\r\nx", 396, "2|integer", "", "2|integer", ""},
        {true, "for i = 1 to 2\r\nif i > 1 then\r\nx = [[i]]\r\nend\r\nnext\r\nx", 396, "2|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "for i = 1 to 2\r\nif i > 1 then\r\nx = [[i]]\r\nend\r\nnext\r\nx", 397, "", "7行目 : エラー：式の入れ子が深すぎます", "", "7行目 : エラー：式の入れ子が深すぎます"},
        {true, "for i = 1 to 2\r\nif i > 1 then\r\nx = [[i]]\r\nend\r\nnext\r\nx", 397, "", "7行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nfor i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\nreturn i\r\nend sub\r\nr(1)", 395, "3|integer", "", "3|integer", ""},
        {true, "sub r(n As Variant)\r\nfor i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\nreturn i\r\nend sub\r\nr(1)", 395, "3|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nfor i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\nreturn i\r\nend sub\r\nr(1)", 396, "", "7行目 : エラー：式の入れ子が深すぎます", "", "7行目 : エラー：式の入れ子が深すぎます"},
        {true, "sub r(n As Variant)\r\nfor i = 1 to 2\r\nif 0 then x = [[i]]\r\nnext\r\nreturn i\r\nend sub\r\nr(1)", 396, "", "7行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {true, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nfor i = 1 to 2\r\nn = n + [[i]]\r\nnext\r\nreturn n\r\nend sub\r\nr(40)", 276, "43|double", "", "", "2行目 : Sub：w は定義済です "},
        {true, "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\nfor i = 1 to 2\r\nn = n + [[i]]\r\nnext\r\nreturn n\r\nend sub\r\nr(40)", 277, "", "10行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
    });
}

// Statements led by a chain, with calls, whose groups reach the limit: the rest of the
// statement one deeper than its chain.
TEST(CallDepth, StatementsLedByAChainAtTheLimit)
{
    runGroupRows({
        {false, "SELF.CELL(1, [[2]])", 398, "x|string", "", "x|string", ""},
        {true, "SELF.CELL(1, [[2]])", 398, "x|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "SELF.CELL(1, [[2]])", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "SELF.CELL(1, [[2]])", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "SELF.CELL(1, 2) & [[1]] & w(1)", 398, "x11|string", "", "x11|string", ""},
        {true, "SELF.CELL(1, 2) & [[1]] & w(1)", 398, "x11|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "SELF.CELL(1, 2) & [[1]] & w(1)", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "SELF.CELL(1, 2) & [[1]] & w(1)", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "ROWCOUNT + [[1]] + w(1)", 398, "11|double", "", "11|double", ""},
        {true, "ROWCOUNT + [[1]] + w(1)", 398, "11|double", "", "", "2行目 : Sub：w は定義済です "},
        {false, "ROWCOUNT + [[1]] + w(1)", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "ROWCOUNT + [[1]] + w(1)", 399, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "SELF.CELL(1, 2) & SELF.CELL(1, [[2]])", 397, "xx|string", "", "xx|string", ""},
        {true, "SELF.CELL(1, 2) & SELF.CELL(1, [[2]])", 397, "xx|string", "", "", "2行目 : Sub：w は定義済です "},
        {false, "SELF.CELL(1, 2) & SELF.CELL(1, [[2]])", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {true, "SELF.CELL(1, 2) & SELF.CELL(1, [[2]])", 398, "", "5行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nSELF.CELL(1, 2) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 397, "1|integer", "", "1|integer", ""},
        {true, "sub r(n As Variant)\r\nSELF.CELL(1, 2) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 397, "1|integer", "", "", "2行目 : Sub：w は定義済です "},
        {false, "sub r(n As Variant)\r\nSELF.CELL(1, 2) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 398, "", "6行目 : エラー：式の入れ子が深すぎます", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {true, "sub r(n As Variant)\r\nSELF.CELL(1, 2) & [[n]]\r\nreturn n\r\nend sub\r\nr(1)", 398, "", "6行目 : エラー：式の入れ子が深すぎます", "", "2行目 : Sub：w は定義済です "},
    });
}

// g's body as text, "[[e]]" standing for e inside k parentheses: calls made before groups too deep
// for the reader, down a Sub's recursion, the statement's value left after its calls
TEST(CallDepth, GroupsTooDeepAfterCalls)
{
    const char* const kTooDeepIf = "5行目 : エラー：式の入れ子が深すぎます";
    const char* const kUndefinedC = "4行目 : エラー：c は未定義です";
    const char* const kDefinedG = "3行目 : Sub：g は定義済です ";
    // The bodies hold rival errors on purpose: nope is assigned nowhere and c / 0 divides by zero.
    // The global rows expect the depth error for each body, which fixes that it wins over the
    // others. They differ in what stands before the groups: the call alone, a string, a sum, a
    // further operand or an unknown name.
    const std::vector<const char*> bodies = {
            "if n > 0 then g(n - 1) & [[c]]\r\nreturn nope",
            "if n > 0 then g(n - 1) & [[c]]\r\nreturn c",
            "if n > 0 then 'a' & g(n - 1) & [[c]]\r\nreturn nope",
            "if n > 0 then y + g(n - 1) * [[c]]\r\nreturn nope",
            "if n > 0 then g(n - 1) & y & -[[c]]\r\nreturn nope",
            "if n > 0 then g(n - 1) & nope & [[c]]\r\nreturn c",
            "if n > 0 then g(n - 1) & [[c / 0]]\r\nreturn nope",
    };
    for (const char* body : bodies) {
        // 385 is below what a then-part can hold in the tests above, 397 at top level and 395 in a
        // loop inside a Sub, so the groups pass the limit only through the levels that the
        // recursion of g adds.
        const std::string b = nestedText(body, 385);
        // The order of these lines sets the line numbers in the three messages above. g(10) nests
        // at most 11 calls, well under the limit of 64, so a failure can't come from the call
        // depth.
        const std::string s = "y = 2\r\nc = 0\r\nsub g(n As Variant)\r\nc = c + 1\r\n" + b + "\r\nend sub\r\ng(10)";
        // The bodies share their expected messages, so a failure alone would not tell them apart;
        // the trace adds the body to failures reported until the end of this pass.
        SCOPED_TRACE(body);
        runTwoRunCases({
                {false, 64, 1000000, s.c_str(), "", kUndefinedC, "", kUndefinedC},
                {true, 64, 1000000, s.c_str(), "", kTooDeepIf, "", kDefinedG},
        });
    }
}
