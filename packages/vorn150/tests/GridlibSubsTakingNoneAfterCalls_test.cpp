// A Sub taking none whose "()" stands before an operator, after calls given arguments
// ("y = w(3) + g() * (1))"): the reader calls it by its name and its "(" ends the expression,
// whatever binds after the lists, which are then read as a statement of their own, a group
// holding an empty operand that wants the ")" after them. Run at the top, in loops, skipped
// parts and Sub bodies, with local and global Subs, with divisions by zero and names found
// nowhere before and after the Sub, values of a class, near the nesting limit and under every
// step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// w counts one call in c, g ten; the operator after the lists tighter than the one above
// the name, or looser
const std::vector<TwoRunCase> kRun = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (1))\r\ny & '|' & c",
         "5|11|string", "", "5|11|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (7)) + 5\r\ny & '|' & c",
         "5|11|string", "", "5|11|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) - g() / (7) + 1)\r\ny",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w('a') & g() * (7))\r\ny",
         "a2|string", "", "a2|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = 1 + w(3) + g() ^ (2))\r\ny",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) = g() + (7))\r\ny",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(2) and g() = (7))\r\ny",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (1)\r\ny",
         "", "11行目 : ')'がありません", "", "11行目 : ')'がありません"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * 1)\r\ny & '|' & c",
         "5|11|string", "", "5|11|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\nz = w(i) + g() mod (2))\r\nnext\r\nz & '|' & c",
         "4|22|string", "", "4|22|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nk = 1\r\nif k = 2 then\r\ny = w(3) + g() * (1))\r\nend if\r\nk & '|' & c",
         "1|0|string", "", "1|0|string", ""},
};

// in a Sub's body, its return and its loop
const std::vector<TwoRunCase> kInSubs = {
        {false, 64, 100000, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\nreturn w(m) + g() * (1))\r\nend sub\r\nq(4)",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\ny = w(m) - g() * (1))\r\nreturn y\r\nend sub\r\nq(4) + q(1)",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\nfor i = 1 to m\r\ny = w(i) * 3 + g() / (0))\r\nnext\r\nreturn y\r\nend sub\r\nq(2)",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
};

// divisions by zero and names found nowhere among the calls before the Sub and in its lists
const std::vector<TwoRunCase> kErrors = {
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (0))\r\ny & '|' & c",
         "5|11|string", "", "5|11|string", ""},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() / (0))\r\ny & '|' & c",
         "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (1 / 0))\r\ny",
         "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (nope))\r\ny",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(nope) + g() * (1))\r\ny",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(1 / 0) + g() * (1))\r\ny",
         "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = nope(1) + g() * (1))\r\ny",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + nope() * (1))\r\ny",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
};

// t's value a list of texts: its class member reads the lists and the expression goes on
// through the tighter operators
const std::vector<TwoRunCase> kValuesOfAClass = {
        {false, 64, 100000, "c = 0\r\nsub t()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + t() * 2)\r\ny & '|' & c",
         "3|11|string", "", "3|11|string", ""},
        {false, 64, 100000, "c = 0\r\nsub t()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) & t() ^ 2 & 1)\r\ny & '|' & c",
         "301|11|string", "", "301|11|string", ""},
        {false, 64, 100000, "c = 0\r\nsub t()\r\nc = c + 10\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) < t() - 1)\r\ny & '|' & c",
         "0|11|string", "", "0|11|string", ""},
};

// global Subs: the second run fails at g's definition
const std::vector<TwoRunCase> kGlobal = {
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (1))\r\ny & '|' & c",
         "5|11|string", "", "", "2行目 : Sub：g は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\nz = w(i) + g() mod (2))\r\nnext\r\nz & '|' & c",
         "4|22|string", "", "", "2行目 : Sub：g は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\ny = w(m) - g() * (1))\r\nreturn y\r\nend sub\r\nq(4) + q(1)",
         "1|double", "", "", "2行目 : Sub：g は定義済です "},
        {true, 64, 100000, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (nope))\r\ny",
         "", "10行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\nreturn w(m) + g() * (1))\r\nend sub\r\nq(4)",
         "6|double", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\ny = w(m) - g() * (1))\r\nreturn y\r\nend sub\r\nq(4) + q(1)",
         "1|double", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\nfor i = 1 to m\r\ny = w(i) * 3 + g() / (0))\r\nnext\r\nreturn y\r\nend sub\r\nq(2)",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
};

// the step limit's error on each line the run reaches, in turn
const std::vector<StepSweep> kSweeps = {
        {false, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() * (1))\r\ny & '|' & c", "2 6 10 7 8 8 3 4 4 10 11",
         "5|11|string", "", "5|11|string", ""},
        {false, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nz = 1\r\nfor i = 1 to 2\r\nz = w(i) + g() mod (2))\r\nnext\r\nz & '|' & c", "2 6 10 11 11 11 12 7 8 8 3 4 4 12 13 12 7 8 8 3 4 4 12 13 12 12 14",
         "4|22|string", "", "4|22|string", ""},
        {false, "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\ny = w(3) + g() / (0))\r\ny & '|' & c", "2 6 10 7 8 8 3 4 4 10",
         "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {false, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\nreturn w(m) + g() * (1))\r\nend sub\r\nq(4)", "4 7 10 8 8 5 5 2 2",
         "6|double", "", "6|double", ""},
        {false, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\ny = w(m) - g() * (1))\r\nreturn y\r\nend sub\r\nq(4) + q(1)", "4 7 11 8 5 5 2 2 8 9 9 8 5 5 2 2 8 9 9",
         "1|double", "", "1|double", ""},
        {false, "sub g()\r\nreturn 2\r\nend sub\r\nsub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub q(m As Variant)\r\nfor i = 1 to m\r\ny = w(i) * 3 + g() / (0))\r\nnext\r\nreturn y\r\nend sub\r\nq(2)", "4 7 13 8 8 8 9 5 5 2 2 9",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
};

const std::string kSubs = "c = 0\r\nsub g()\r\nc = c + 10\r\nreturn 2\r\nend sub\r\n"
                          "sub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\n";

} // namespace

// Each value shows how far the expression got before the "(" after g ended it. In "y = w(3) + g()
// * (7)) + 5" y is 3 + 2 = 5, with neither the 7 nor the 5 taking part; "1 + w(3) + g() ^ (2))"
// gives 1 + 3 + 2 = 6, not 8.
TEST(SubsTakingNoneAfterCalls, Run)
{
    runTwoRunCases(kRun);
}

// Here the same expression stands inside q, which takes its own parameter and calls both w and g.
// "q(4) + q(1)" is (4 - 2) + (1 - 2) = 1, so the lists left over after g in the first call must
// not disturb the second.
TEST(SubsTakingNoneAfterCalls, InSubs)
{
    runTwoRunCases(kInSubs);
}

TEST(SubsTakingNoneAfterCalls, Errors)
{
    runTwoRunCases(kErrors);
}

// Unlike g's number, the value t returns lets the operators behind the lists count, and the
// results fit it standing for 0 there: 3 + 0 * 2 is 3, "3" & 0 ^ 2 & 1 is "301", and 3 < 0 - 1 is
// 0. The c of 11 again shows w and t called once each.
TEST(SubsTakingNoneAfterCalls, ValuesOfAClass)
{
    runTwoRunCases(kValuesOfAClass);
}

TEST(SubsTakingNoneAfterCalls, GlobalSubs)
{
    runTwoRunCases(kGlobal);
}

// the group after the tighter operator at the deepest that reads and one deeper
TEST(SubsTakingNoneAfterCalls, NearTheNestingLimit)
{
    // The most groups that may follow "g() * " in this very script. It belongs to this shape, in
    // which the "(" after g is itself still open around them, so it has to be found anew if the
    // expression or the reader's nesting limit changes.
    const int fits = 397;
    for (const int k : {fits - 1, fits, fits + 1}) {
        // The k pairs are balanced, and the one extra ")" closes the group that g's "(" opened.
        // For k = 2 the line reads "y = w(3) + g() * ((1)))".
        const std::string script = kSubs + "y = w(3) + g() * " + std::string(std::size_t(k), '(') + "1"
                                 + std::string(std::size_t(k), ')') + ")\r\ny & '|' & c";
        const bool ok = k <= fits;
        const char* value = ok ? "5|11|string" : "";
        const char* error = ok ? "" : "10行目 : エラー：式の入れ子が深すぎます";
        // Both runs expect the same outcome because the Subs are local and leave nothing behind
        // for the second. The case borrows the text of script, which lives until the end of this
        // pass.
        runTwoRunCases({{false, 64, 100000, script.c_str(), value, error, value, error}});
    }
}

TEST(SubsTakingNoneAfterCalls, UnderEveryStepLimit)
{
    // The second 10 in that row is the step for the lists read as their own statement. The row
    // with "return w(m) + g() * (1))" ends on g's "2 2" with no further 8, because the return
    // leaves q before those lists are reached. A change in how steps are counted shows up here
    // even when the values stay right.
    for (const StepSweep& s : kSweeps)
        runStepSweep(s);
}
