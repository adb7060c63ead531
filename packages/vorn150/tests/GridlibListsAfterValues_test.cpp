// A list left after the value of a call to a name taking no arguments: the "(" ends the
// expression, and the list is read as a statement of its own, empty parentheses "())" too;
// what follows the list decides whether that statement's expression goes on.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// the list after the call: an element, a sign, a name in parentheses (its whole entry), an
// item, errors in it; then what follows "())" on the next line
const std::vector<TwoRunCase> kTopLevel = {
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nz = g())\r\nw = g())\r\nz & '|' & w & '|' & c",
         "5|5|2|string", "",
         "5|5|2|string", ""},
        {false, 64, 20000,
         "a = 'x'\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a)",
         "x|string", "",
         "x|string", ""},
        {false, 64, 20000,
         "a = 2\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(-a)",
         "-2|integer", "",
         "-2|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g(nope)\r\nz",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "a = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(1 / a)\r\nz",
         "", "5行目 : ゼロ除算エラー",
         "", "5行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) + 1\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n- 1",
         "4|double", "",
         "4|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\nand 0",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n'k'",
         "k|string", "",
         "k|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) // note\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n$[1, 1]",
         "1 1 1 1|range", "",
         "1 1 1 1|range", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h())\r\ny = 'a' & h())\r\nz & '|' & y",
         "0|a0|string", "",
         "0|a0|string", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h()) + 1\r\nz",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 20000,
         "a = CELLS(1, 1)\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a)",
         "", "2行目 : CellInfo : 代入できません",
         "", "2行目 : CellInfo : 代入できません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g(SELF)",
         "|grid", "",
         "|grid", ""},
};

// empty parentheses closed on a later line, or left open: the group fails at the symbol that
// should close it (a comment too)
const std::vector<TwoRunCase> kEmptyGroups = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()\r\n\r\n\r\n)\r\nz & '|' & w",
         "", "8行目 : エラー：w は未定義です",
         "", "8行目 : エラー：w は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()\r\n'k'",
         "", "5行目 : ')'がありません",
         "", "5行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()",
         "", "4行目 : ')'がありません",
         "", "4行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()\r\n-1\r\n)\r\nz",
         "5|integer", "",
         "5|integer", ""},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = n + g()\r\n)\r\nif n > 1 then\r\nz = g()\r\nend\r\nreturn z\r\nend sub\r\nm(1) & m(2)",
         "", "9行目 : ')'がありません",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()\r\n// note\r\n)\r\nz",
         "", "5行目 : ')'がありません",
         "", "5行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n// note\r\n- 1",
         "4|double", "",
         "4|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = n + g()) // c\r\nz = z + g()\r\n// c\r\n)\r\nreturn z\r\nend sub\r\nm(1)",
         "", "7行目 : ')'がありません",
         "", "7行目 : ')'がありません"},
};

// in Sub bodies and loops, local and global: c counts the calls
const std::vector<TwoRunCase> kInSubs = {
        {true, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g())\r\nnext\r\nreturn s\r\nend sub\r\nm(3) & '|' & m(4) & '|' & c",
         "6|22|7|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {true, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 2\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & g(i)\r\nnext\r\nreturn s & '|' & i\r\nend sub\r\nm(3) & '|' & c",
         "222|4|3|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 20000,
         "sub g()\r\nreturn 2\r\nend sub\r\nsub m(n As Variant)\r\nif n > 1 then\r\nz = g(nope)\r\nend\r\nreturn n\r\nend sub\r\nm(1) & m(2)",
         "", "6行目 : エラー：nope は未定義です",
         "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 20000,
         "sub g()\r\nreturn 2\r\nend sub\r\nsub m(n As Variant)\r\nz = n + g())\r\nif n > 1 then\r\nz = g(n / 0)\r\nend\r\nreturn z\r\nend sub\r\nm(1) & m(2)",
         "", "7行目 : ゼロ除算エラー",
         "", "1行目 : Sub：g は定義済です "},
        {true, 5, 20000,
         "c = 0\r\nsub w()\r\nc = c + 1\r\nif c < 9 then z = w())\r\nreturn c\r\nend sub\r\nw()",
         "", "4行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "2行目 : Sub：w は定義済です "},
        {true, 64, 20000,
         "c = 0\r\nsub w()\r\nc = c + 1\r\nif c < 4 then z = w())\r\nreturn c\r\nend sub\r\nw() & '|' & c",
         "", "4行目 : エラー：z は定義済です ",
         "", "2行目 : Sub：w は定義済です "},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g())\r\nnext\r\nreturn s\r\nend sub\r\nm(3) & '|' & m(4)",
         "15|20|string", "",
         "15|20|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 2\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & g(i)\r\nnext\r\nreturn s & '|' & i\r\nend sub\r\nm(3)",
         "222|4|string", "",
         "222|4|string", ""},
};

// a value of a class reads the lists ending its line, then the expression goes on with what
// the next line starts with
const std::vector<TwoRunCase> kClassValuesAcrossLines = {
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = 'a' & h()\r\n- 1\r\nz",
         "-1|double", "",
         "-1|double", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h()\r\n& 'k'\r\nz",
         "0k|string", "",
         "0k|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()\r\n- 1\r\nz",
         "", "6行目 : ')'がありません",
         "", "6行目 : ')'がありません"},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h()\r\n// note\r\nz",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h()\r\nand 0\r\nz",
         "0|integer", "",
         "0|integer", ""},
        {true, 64, 20000,
         "c = 0\r\nsub h()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = n & h()\r\n* 2\r\nnext\r\nreturn z\r\nend sub\r\nm(2) & '|' & c",
         "20|2|string", "",
         "", "2行目 : Sub：h は定義済です "},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nz = n & h()\r\n- 1\r\nreturn z\r\nend sub\r\nm(2) & '|' & m(3)",
         "-1|-1|string", "",
         "-1|-1|string", ""},
};

// A skipped body is not evaluated: "g(nope)" under "if 0" raises no undefined name, the loop from
// 1 to 0 does not run, and c stays 0 because g is not called.
const std::vector<TwoRunCase> kReadSkipping = {
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nif 0 then\r\nz = g())\r\nz = g(nope)\r\nend\r\nfor i = 1 to 0\r\nz = g())\r\nnext\r\nc",
         "0|integer", "",
         "0|integer", ""},
};

// each list a step of its own: the line each step limit from 1 on stops at
const std::vector<StepSweep> kStepLimits = {
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nz = g())\r\nw = g(c)\r\nc",
         "2 6 3 4 4 6 7 3 4 4 7 8", "2|integer", "", "2|integer", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g(i)\r\nnext\r\nreturn s\r\nend sub\r\nm(2)",
         "4 11 5 6 6 6 7 2 2 7 8 7 2 2 7 8 7 9 9", "10|integer", "", "10|integer", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g())\r\nnext\r\nreturn s\r\nend sub\r\nm(2)",
         "4 11 5 6 6 6 7 2 2 7 8 7 2 2 7 8 7 7 9 9", "10|integer", "", "10|integer", ""},
};

// A Sub calling itself below times, the list after each call k parentheses deep: read as the
// caller's statement once the call is back, deep where the calls went deep.
struct DeepList {
    // How many parentheses surround c inside the list; 0 stands for the empty list "())" instead.
    int groups;
    // The Sub calls itself while c is below this, so this is also the number of nested calls when
    // all goes well.
    int below;
    // Expected result of the first run, as value and type, or empty when it fails.
    const char* value;
    // Expected error of the first run, or empty when it succeeds.
    const char* error;
};

const std::vector<DeepList> kDeepLists = {
        {40, 119, "119|integer", ""},
        {40, 120, "", "5行目 : エラー：式の入れ子が深すぎます"},
        {40, 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {0, 133, "133|integer", ""},
        {0, 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
};

// A range after the group's close ends the group's statement: it leads the next one, its
// corners read where the group's close is read past
const std::vector<TwoRunCase> kRangeAfterTheClose = {
        {false, 64, 20000, "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n$[1, 1]\r\nz", "5|integer", "", "5|integer", ""},
        {false, 64, 20000, "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) $[1, nope]\r\nz",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 7\r\n())\r\n$[1, 1] + x", "7|double", "", "7|double", ""},
        {false, 64, 20000, "())\r\n\r\n$[1, 1, 2, 2] & 'a'", "a|string", "", "a|string", ""},
        {false, 64, 20000, "x = 7\r\n()\r\n$[1, 1]", "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g())\r\n$[n, 1, 2, 2] & z\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(2)",
         "5|5|string", "", "5|5|string", ""},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g(n))\r\n$[n, nope] & z\r\nreturn z\r\nend sub\r\nm(1)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
};

} // namespace

// Where the list is the last statement, its value is the script's result: g(a) yields x and g(-a)
// yields -2, although z got 5. In "z = g()) + 1" the sum belongs to the list's statement and z
// stays 5. An operator opening the next line is joined on as well, so "- 1" there gives 4, not -1.
// Errors inside the list, such as nope or 1 / a, are raised because it is evaluated.
TEST(ListsAfterValues, ListsAfterACallAtTopLevel)
{
    runTwoRunCases(kTopLevel);
}

// Blank lines may stand between "()" and its closing ")"; the first row shows the group closed by
// failing only later, on the undefined w. A comment there is not skipped and fails the group on
// its own line. After the close a comment does no harm, so "- 1" below it still gives 4.
TEST(ListsAfterValues, EmptyParenthesesOverLineEnds)
{
    runTwoRunCases(kEmptyGroups);
}

// The counter shows one call per pass: m(3) adds 1 + 2 + 3 = 6, m(4) adds 4 + 5 + 6 + 7 = 22, and
// c ends at 7. The loop variable is 4 after "1 to 3". The two w rows call themselves: with a
// nesting limit of 5 the calls run too deep, and with 64 the assignment to z fails as already
// defined, once the inner calls have returned.
TEST(ListsAfterValues, ListsAfterACallInSubBodies)
{
    runTwoRunCases(kInSubs);
}

// The operator on the next line keeps its usual rank. "'a' & h()" then "- 1" subtracts from the
// joined text and gives -1. "n & h()" then "* 2" multiplies the 0 first, so n = 2 gives 20, not
// 40. Sub g returning 5 has no class member to take its "()", so the same layout fails there for
// want of a ")".
TEST(ListsAfterValues, ClassValuesGoOnOnTheNextLine)
{
    runTwoRunCases(kClassValuesAcrossLines);
}

TEST(ListsAfterValues, ListsAfterACallReadSkipping)
{
    runTwoRunCases(kReadSkipping);
}

TEST(ListsAfterValues, ListsAfterACallNearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}

// The script is built for each row, since its nesting comes from two numbers.
TEST(ListsAfterValues, ListsReadDeepNearTheNestingLimit)
{
    for (const DeepList& d : kDeepLists) {
        // Use parentheses, not braces, for count and character. The count must not be negative, as
        // the cast would turn it into a huge size.
        const std::string k(std::size_t(d.groups), '(');
        // For 40 this is 40 opening parentheses, c, and 40 closing ones. For 0 it is a lone ")",
        // which together with the "w(" and ")" below makes "w())", the empty list with its needed
        // second close.
        const std::string list = d.groups ? k + "c" + std::string(std::size_t(d.groups), ')') : std::string(")");
        // Both c and z are set before the Sub so that all nested calls share them. Without "z = 0"
        // the outer assignments would fail as already defined. As c is shared, the value returned
        // at the outermost level is the total number of calls, 119 for the first row.
        const std::string script = "c = 0\r\nz = 0\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w(" + list + ")\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "3行目 : Sub：w は定義済です "}});
    }
}

// Being a statement of its own, the range does not change z, which stays 5. Its corners are
// evaluated all the same, so nope in a corner fails. With "()" still open, the range stands where
// the ")" should be and the group fails instead.
TEST(ListsAfterValues, ARangeAfterTheCloseLeadsTheNextStatement)
{
    runTwoRunCases(kRangeAfterTheClose);
}
