// A name taking none right of a "+", "-" or "&", an operator binding tighter after its "()"
// ("x = 2 + g() * (3))"): the reader calls it by its name and the "(" ends the value, the rest
// read as a statement of its own. A value of a class (cs) has its class member read the lists
// and goes on from them through the operators binding tighter, then the rest at the top. c
// counts the calls.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each call adds 1 to c and returns it, so a result shows both the value and the order of the
// calls. In the first row x is 2 + 1, y is 5 - 2, w is 'a' & 3 and v is 7 - 4, which gives
// 3|3|a3|3 with c at 4. None of the factors (3), (2) reaches the value. The statements led by n
// leave n at 4 yet still call g twice, the operator may stand on the next line, and an if not
// taken makes no call, so c stays 0.
const std::vector<TwoRunCase> kSubsCalledBare = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 + g() * (3))\r\ny = 5 - g() / (2)) // y\r\nw = 'a' & g() ^ (2))\r\nv = 7 - g() mod (2)) + 1\r\nx & '|' & y & '|' & w & '|' & v & '|' & c",
         "3|3|a3|3|4|string", "", "3|3|a3|3|4|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nn = 4\r\nn + g() * (2))\r\nn - g() \\ (2)) & 1\r\nn & '|' & c",
         "4|2|string", "", "4|2|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1\r\nx = x - g()\r\n* (2))\r\nx & '|' & c",
         "0|1|string", "", "0|1|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + g() * (i)) // c\r\nnext\r\ns & '|' & c",
         "6|3|string", "", "6|3|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 0\r\nif 0 then\r\ns = s + g() * (1))\r\nend\r\ns & '|' & c",
         "0|0|string", "", "0|0|string", ""},
};

// cs's value a list of strings: its class member takes the lists
const std::vector<TwoRunCase> kClassValues = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 + cs() * (3)) // x\r\ny = 2 - cs() * (3) + 4) - 1\r\nx & '|' & y & '|' & c",
         "2|6|2|string", "", "2|6|2|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 & cs() * (3)) + 1\r\ny = 2 + cs() ^ (1) * 2 & 'k'\r\nx & '|' & y & '|' & c",
         "20|2k|2|string", "", "20|2k|2|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 - cs() / (1)) * 0 + 1\r\ny = 2 + cs() mod (3) < 3\r\nx & '|' & y & '|' & c",
         "2|1|2|string", "", "2|1|2|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 - cs() / (0))\r\nx",
         "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
};

// failing in the value, in the rest, or at the name
const std::vector<TwoRunCase> kFailures = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 + g() * (3)\r\nx",
         "", "11行目 : ')'がありません", "", "11行目 : ')'がありません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 + g() * (nope))\r\nx",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 5 - g() / (0))\r\nx",
         "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 5 - g() * (3)) + nope\r\nx",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 + nope() * (3))\r\nx",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 2\r\nx = i + g() * (i - 1)) / (i - 2)\r\nnext\r\nx & '|' & c",
         "", "12行目 : ゼロ除算エラー", "", "12行目 : ゼロ除算エラー"},
};

// in Sub bodies, local and global Subs, among loops and ifs
const std::vector<TwoRunCase> kInSubBodies = {
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nx = n + g() * (i)) // x\r\nn + g() * (2))\r\nnext\r\nreturn x & '|' & i\r\nend sub\r\nm(1) & '|' & m(2)",
         "6|2|7|3|string", "", "6|2|7|3|string", ""},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = 1\r\nif n > 1 then\r\nx = x & cs() * (n)) & n\r\nelse\r\nx = x - cs() ^ (n) - 4)\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "10行目 : x integer に stringは 代入できません", "", "10行目 : x integer に stringは 代入できません"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nx = n + g() * (i)) // x\r\nn + g() * (2))\r\nnext\r\nreturn x & '|' & c\r\nend sub\r\nm(1) & '|' & m(2)",
         "2|2|7|6|string", "", "", "2行目 : Sub：g は定義済です "},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nk = 0\r\nwhile k < n\r\nk = k + 1\r\nx = k & cs() * (k)) & k\r\nwend\r\nreturn x & '|' & c\r\nend sub\r\nm(2)",
         "20|2|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = n + g() * (n / 0))\r\nreturn x\r\nend sub\r\nm(1)",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
};

// each step limit up to the one the script runs within
const std::vector<StepSweep> kStepLimits = {
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nx = n + g() * (i))\r\nnext\r\nreturn x & '|' & i\r\nend sub\r\nm(2)",
         "4 10 5 5 5 6 2 2 6 7 6 2 2 6 7 6 6 8 8", "7|3|string", "", "7|3|string", ""},
        {false, "c = 0\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2\r\nfor i = 1 to 2\r\nx = x + cs() * (i)) + 1\r\nnext\r\nx & '|' & c",
         "2 6 7 7 7 8 3 4 4 8 9 8 3 4 4 8 9 8 8 10", "2|2|string", "", "2|2|string", ""},
};

} // namespace

// Had the tighter operator been applied, the results would differ: x = 2 + g() * (3)) would give 5
// on the first call, not 3, and the loop summing g() * (i) would give 1 + 4 + 9 = 14, not 6.
TEST(TighterAfterBareCall, SubsCalledByTheirNames)
{
    // The last part of an expected value is its type, here string, as each script ends by joining
    // its results with '|'.
    runTwoRunCases(kSubsCalledBare);
}

// Here the operator after the "()" does take part. cs() * (3) counts as 0, so y = 2 - cs() * (3) +
// 4) - 1 is 2 - 0 + 4 = 6; the unmatched ")" ends the value, or the - 1 would make it 5.
TEST(TighterAfterBareCall, ClassValuesGoOnThroughTheTighterOperators)
{
    runTwoRunCases(kClassValues);
}

// The rest after the value is still evaluated, so a zero divisor or an unknown name there fails
// the script although x could already have its value.
TEST(TighterAfterBareCall, Failures)
{
    runTwoRunCases(kFailures);
}

// Local Subs do not see the script's c, so g returns a fixed 5 in those rows: m(1) gives 1 + 5 = 6
// and m(2) gives 2 + 5 = 7, with i left one past n. In the global row g counts in c, twice a pass:
// m(1) ends with x = 2 and c = 2, m(2) with x = 2 + 5 = 7 and c = 6.
TEST(TighterAfterBareCall, InSubBodies)
{
    runTwoRunCases(kInSubBodies);
}

// The first list of lines shows a pass as 6 2 2 6 7: the statement, two steps inside g, the
// statement's line again, then the next. A change in how many steps a bare call or its rest costs
// shifts every later entry.
TEST(TighterAfterBareCall, StepLimits)
{
    // The numbers stand for the limits 1, 2, 3 and so on; the first script has 19 of them, so it
    // finishes within 20 steps. In the second, cs() * (i) adds 0 on both passes, so x stays 2
    // while c reaches 2.
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
