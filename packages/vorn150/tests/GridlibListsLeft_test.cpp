// Lists left after a call to a name taking no arguments, and the ")" such a list leaves when
// read skipping: the call is made by its name, the list read as a statement of its own, from
// the first run on; a ")" standing alone is read as an empty operand.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// arguments given to a Sub or built-in taking none are never read by the call: a name found
// nowhere among them fails in the list's own statement, after the call
const std::vector<TwoRunCase> kListsGivenToBareCalls = {
        {false, 64, 20000,
         "c = 0\r\na = 'x'\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nz = g(a)\r\nz & '|' & c",
         "5|1|string", "", "5|1|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g(nope)\r\nz",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "a = 0\r\nn = 'k'\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = n & g(1 / a)\r\nz",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\ng(nope)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif n > 1 then\r\nz = n + g(nope)\r\nend\r\nreturn n\r\nend sub\r\nm(1) & m(2)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "z = USER(nope)\r\nz",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "a = 2\r\nb = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a)(b)\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub k(p As Variant)\r\nreturn p\r\nend sub\r\nz = k(nope)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = n + g(n)\r\nreturn z\r\nend sub\r\nm(2) & '|' & m(3) & '|' & c",
         "7|8|2|string", "", "", "2行目 : Sub：g は定義済です "},
};

// a list standing as a statement whose first operand is a name found nowhere: it fails there,
// on the list's line; anything read before the name is computed first
const std::vector<TwoRunCase> kNamesFoundNowhere = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\ny = 1\r\n(nope)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "y = 1\r\n(-nope)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "y = 1\r\n((nope + 1))",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "y = 1\r\n(not nope) & y",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "y = 0\r\n(1 / y + nope)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "y = 1\r\n(y + nope)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\n(nope * 2)\r\nend\r\nreturn n\r\nend sub\r\nm(1) & m(2)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
};

// the ")" a skipped "g())" leaves, read skipping in parts and loops not run, at the top and in
// Sub bodies; an operator after it on the next line goes on with it
const std::vector<TwoRunCase> kSkippedCloses = {
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nif 0 then\r\nz = g())\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nfor i = 1 to 0\r\nz = g())\r\nnext\r\nc & '|' & i",
         "0|1|string", "", "0|1|string", ""},
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nif 0 then\r\nz = g())\r\nelse\r\nz = 2\r\nend\r\nz & '|' & c",
         "2|0|string", "", "2|0|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = 1\r\nif 0 then\r\nz = g())\r\n- 1\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {true, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\ns = s + g())\r\n// c\r\nwend\r\nreturn s\r\nend sub\r\nm(2) & '|' & m(3) & '|' & c",
         "10|15|5|string", "", "", "2行目 : Sub：g は定義済です "},
        {true, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif n > 1 then\r\nreturn n\r\nz = g())\r\nend\r\nz = g()) // c\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(2) & '|' & c",
         "5|2|1|string", "", "", "2行目 : Sub：g は定義済です "},
};

// a ")" standing alone, run: the value held stays as it is; one a list left after a call's
// value goes on with an operator after it, on the next line too
const std::vector<TwoRunCase> kStandingCloses = {
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a))",
         "3|integer", "", "3|integer", ""},
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a)) // c\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a))\r\n- 1",
         "2|double", "", "2|double", ""},
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a))\r\n'k'",
         "k|string", "", "k|string", ""},
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a))\r\nmod 2",
         "1|double", "", "1|double", ""},
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = g(n))\r\nif n > 1 then\r\nz = n + g(n))\r\nend\r\nreturn z\r\nend sub\r\nm(1) & m(2)",
         "57|string", "", "57|string", ""},
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a)) + 1",
         "4|double", "", "4|double", ""},
        {false, 64, 20000,
         "z = 4\r\n)",
         "4|integer", "", "4|integer", ""},
        {false, 64, 20000,
         "z = 4\r\n)\r\nz + 1",
         "5|double", "", "5|double", ""},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nz = n\r\n)\r\nreturn z\r\nend sub\r\nm(2) & m(3)",
         "23|string", "", "23|string", ""},
};

// lists after a call's value closed by a ")" on a later line: the statement ends at the
// lists (a value of a class reads them) or at their "(", and the ")" is a statement of its own
const std::vector<TwoRunCase> kClosesOnALaterLine = {
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h()\r\n\r\n)\r\nz",
         "0|integer", "", "0|integer", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = 'a' & h()\r\n)\r\nz",
         "a0|string", "", "a0|string", ""},
        {false, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nn = 1\r\nz = n & g()\r\n)\r\nz & '|' & c",
         "15|1|string", "", "15|1|string", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = h()\r\n)\r\n- 1",
         "-1|double", "", "-1|double", ""},
        {false, 64, 20000,
         "sub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nz = n & h()\r\n)\r\nreturn z\r\nend sub\r\nm(2) & '|' & m(3)",
         "20|30|string", "", "20|30|string", ""},
};

// "())" or a ")" left standing with the expression going on after it on its line: it goes on
// from the value held, a number, a text or anything else, its errors at that line; in Sub
// bodies and loops each run alike
const std::vector<TwoRunCase> kExpressionsAfterCloses = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) * 2 + 1",
         "11|double", "", "11|double", ""},
        {false, 64, 20000,
         "sub n()\r\nreturn 3.5\r\nend sub\r\nz = n()) - 1 & 'k'",
         "2.5k|string", "", "2.5k|string", ""},
        {false, 64, 20000,
         "sub f()\r\nreturn 'q'\r\nend sub\r\nz = f()) + 1",
         "q1|string", "", "q1|string", ""},
        {false, 64, 20000,
         "sub f()\r\nreturn 'q'\r\nend sub\r\nz = f()) - 1",
         "-1|double", "", "-1|double", ""},
        {false, 64, 20000,
         "sub f()\r\nreturn '12'\r\nend sub\r\nz = f()) * 2 = 24",
         "0|double", "", "0|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) > 4 and 0",
         "0|integer", "", "0|integer", ""},
        {false, 64, 20000,
         "a = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g()) / a",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "a = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g()) mod a",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) + nope",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "a = 2\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a)) - a",
         "0|double", "", "0|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) + 1 // c",
         "6|double", "", "6|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) + 1) + 2",
         "8|double", "", "8|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) +",
         "10|double", "", "10|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) + (1 + (2 * 3))",
         "12|double", "", "12|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) & g()",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 20000,
         "sub u()\r\nreturn SELF\r\nend sub\r\nz = u()) & 'k'",
         "k|string", "", "k|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = $[1, 2]\r\n()) & 'k'",
         "k|string", "", "k|string", ""},
        {true, 64, 20000,
         "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub m(p As Variant)\r\ns = 0\r\nfor i = 1 to p\r\ns = g()) * 10 + s\r\nnext\r\nreturn s & '|' & c\r\nend sub\r\nm(2) & '|' & m(3)",
         "2|2|5|5|string", "", "", "2行目 : Sub：g は定義済です "},
        {true, 64, 20000,
         "sub g()\r\nreturn 2\r\nend sub\r\nsub m(p As Variant)\r\nz = g()) / (p - 1)\r\nreturn z\r\nend sub\r\nm(3) & '|' & m(1)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 20000,
         "sub g()\r\nreturn 2\r\nend sub\r\nsub m(p As Variant)\r\nz = g(p)) + p\r\nreturn z\r\nend sub\r\nm(3) & '|' & m(1)",
         "2|2|string", "", "", "1行目 : Sub：g は定義済です "},
};

// the same going on from the next line: read across the line ends, an error named at the
// line it stands on
const std::vector<TwoRunCase> kExpressionsOnTheNextLine = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n* 2 + 1",
         "11|double", "", "11|double", ""},
        {false, 64, 20000,
         "sub f()\r\nreturn 'q'\r\nend sub\r\nz = f())\r\n\r\n& 'k' & 1",
         "qk1|string", "", "qk1|string", ""},
        {false, 64, 20000,
         "a = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ 1\r\n/ a",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "a = 3\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g(a))\r\n* 2 - a",
         "3|double", "", "3|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 2\r\nend sub\r\nsub m(p As Variant)\r\nz = g())\r\n+ 1\r\n/ (p - 1)\r\nreturn z\r\nend sub\r\nm(3) & '|' & m(1)",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
};

// each ")" a step of its own, run or read skipping: the line each step limit from 1 on stops at
const std::vector<StepSweep> kStepLimits = {
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g(i))\r\n// c\r\nnext\r\nif 0 then\r\ns = g())\r\nend\r\nreturn s\r\nend sub\r\nm(2)",
         "4 15 5 6 6 6 7 2 2 7 7 8 9 7 2 2 7 7 8 9 7 7 8 10 11 11 13 13", "10|integer", "", "10|integer", ""},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nif c then\r\nz = g(nope)\r\n)\r\nelse\r\nz = g(c)\r\nend\r\nz & c",
         "2 6 7 8 10 3 4 4 10 12", "51|string", "", "51|string", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\nif i > 1 then\r\ns = s + g())\r\nend\r\nnext\r\nwhile 0\r\ns = g())\r\nwend\r\nreturn s\r\nend sub\r\nm(3)",
         "4 16 5 6 6 6 7 8 8 10 7 8 2 2 8 10 7 8 2 2 8 10 7 8 8 11 12 12 14 14", "10|integer", "", "10|integer", ""},
        {false, "c = 0\r\nsub h()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub g()\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nz = h()\r\n\r\n)\r\ny = g()\r\n)\r\nz & y & c",
         "2 6 10 3 4 4 12 13 7 8 8 13 15", "052|string", "", "052|string", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g()) * i\r\nz = g(i)) + s\r\nnext\r\nreturn s & z\r\nend sub\r\nm(2)",
         "4 12 5 6 6 6 7 2 2 7 8 2 2 8 8 9 7 2 2 7 8 2 2 8 8 9 7 7 8 8 10 10", "105|string", "", "105|string", ""},
};

// A Sub calling itself below times, a ")" read skipping in its body under ifs k deep: it fails
// where the reader's nesting runs out, at the ")" once the ifs around it take their share.
struct DeepClose {
    int ifs;
    int below;
    const char* value;
    const char* error;
};

const std::vector<DeepClose> kDeepCloses = {
        {0, 133, "133|integer", ""},
        {0, 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {1, 132, "132|integer", ""},
        {1, 133, "", "8行目 : エラー：式の入れ子が深すぎます"},
        {1, 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(ListsLeft, ListsGivenToCallsTakingNone)
{
    runTwoRunCases(kListsGivenToBareCalls);
}

TEST(ListsLeft, ListStatementsLedByANameFoundNowhere)
{
    runTwoRunCases(kNamesFoundNowhere);
}

TEST(ListsLeft, ClosesReadSkipping)
{
    runTwoRunCases(kSkippedCloses);
}

TEST(ListsLeft, ClosesStandingAlone)
{
    runTwoRunCases(kStandingCloses);
}

TEST(ListsLeft, ClosesOnALaterLine)
{
    runTwoRunCases(kClosesOnALaterLine);
}

TEST(ListsLeft, ExpressionsGoingOnAfterCloses)
{
    runTwoRunCases(kExpressionsAfterCloses);
}

TEST(ListsLeft, ExpressionsGoingOnAfterClosesOnTheNextLine)
{
    runTwoRunCases(kExpressionsOnTheNextLine);
}

TEST(ListsLeft, ClosesNearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}

TEST(ListsLeft, ClosesReadSkippingNearTheNestingLimit)
{
    for (const DeepClose& d : kDeepCloses) {
        std::string ifs, ends;
        for (int k = 0; k < d.ifs; ++k) {
            ifs += "if 1 then\r\n";
            ends += "end\r\n";
        }
        const std::string script = "c = 0\r\nz = 0\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\nif 0 then\r\n" + ifs + ")\r\n" + ends + "end\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "3行目 : Sub：w は定義済です "}});
    }
}
