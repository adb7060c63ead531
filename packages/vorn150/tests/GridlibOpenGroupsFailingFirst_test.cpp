// Statements led by a group never closed whose names, divisions and comments are read before the
// missing ")": run, a name found nowhere fails where it stands, a division by zero (a literal or
// a variable's value, rounded for "\\" and mod) fails on the line of the symbol after its
// divisor, and whatever else is read there is the reader's; a comment is an empty operand, or
// stands in the close's place; an operator where an operand should be fails where it stands.
// Read skipped, nothing is looked up or computed, so the group fails at its close or at that
// operator. The ifs, loops and Subs around such a statement run as they do when it is
// read from the text.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// run at the top, in a part taken and in Sub bodies: what fails first
const std::vector<TwoRunCase> kRunFailingFirst = {
        {false, 64, 100000, "z = 2\r\nif 1 then\r\n(nope, 2)\r\nend\r\nz",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "z = 2\r\n(z + 1, nope\r\n2)\r\nz",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "for i = 1 to 2\r\n(i / 0\r\n\r\nnext",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(1 \\ 0.4, 2)\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(1 mod 0.6, 2)\r\nz",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\n(1 mod -0.4 3)\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(1 / 0.4 3)\r\nz",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\n(2 / 2 / 0\r\nz",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(1 / 0 + nope 2)\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(nope / 0 2)\r\nz",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "z = 2\r\n(z * 2 - 1 / -0, 2)\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub m(n As Variant)\r\n(n, nope\r\nreturn n\r\nend sub\r\nm(3)",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {true, 64, 100000, "sub m(n As Variant)\r\n(n, nope\r\nreturn n\r\nend sub\r\nm(3)",
         "", "2行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "sub m(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\n(n \\ 0\r\nwend\r\nend sub\r\nm(2)",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub m(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\n(n \\ 0\r\nwend\r\nend sub\r\nm(2)",
         "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：m は定義済です "},
};

// names found as Subs, divisors that are groups, ranges held in variables
const std::vector<TwoRunCase> kRunByTheReader = {
        {false, 64, 100000, "z = 2\r\n(1 / (2 - 2) 3)\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub m()\r\nreturn 1\r\nend sub\r\n(m, 2)",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {true, 64, 100000, "sub m()\r\nreturn 1\r\nend sub\r\n(m, 2)",
         "", "4行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "r = $[1, 2]\r\n(r / 0, 2)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "r = $[1, 2]\r\n(r + nope, 2)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "z = 0\r\n(1 / z, 2)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
};

// a variable's value as the divisor, its sign applied: a text's is no number
const std::vector<TwoRunCase> kVariableDivisors = {
        {false, 64, 100000, "s = '5'\r\n(1 / s, 2)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "s = '5'\r\n(1 \\ s, 2)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "s = '0.4'\r\n(1 mod s, 2)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "w = 0.4\r\n(1 / w \\ w 3)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "w = 0.6\r\n(1 mod -w, 2)",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 100000, "w = 0.6\r\n(1 \\ -w\r\n\r\nw",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "r = $[1, 2]\r\n(1 / r, 2)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "w = 0\r\nif 0 then\r\n(1 / w, 2)\r\nend",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
};

// read skipped: a part not taken, after a return, a loop's part left, a goto over it
const std::vector<TwoRunCase> kSkipped = {
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(nope, 2)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 / 0\r\n\r\nend\r\nz",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, 64, 100000, "x = 1\r\nif x > 1 then\r\nx = 2\r\nelse\r\n(x mod 0, 2)\r\nend\r\nx",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(n / 0, 2)\r\nend\r\nreturn 0\r\nend sub\r\nm(4)",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(n / 0, 2)\r\nend\r\nreturn 0\r\nend sub\r\nm(4)",
         "", "4行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "for i = 1 to 2\r\nif i > 1 then\r\n(nope\r\nend\r\nnext",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 2\r\nx = x + i\r\nif x > 5 then\r\n()\r\nx = 1\r\nend\r\nnext\r\nx",
         "", "6行目 : ')'がありません", "", "6行目 : ')'がありません"},
        {false, 64, 100000, "i = 0\r\ndo\r\ni = i + 1\r\nif i > 2 then\r\n(i, 2\r\nend\r\nloop until i > 1\r\ni",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 +\r\n2, 3)\r\nend\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\ngoto a\r\n(1, 2)\r\nlabel a\r\nz",
         "", "2行目 : 未定義のラベル", "", "2行目 : 未定義のラベル"},
};

// a comment where an operand should be is an empty one, what follows it standing where an
// operator should; where an operator should, it stands in the close's place
const std::vector<TwoRunCase> kComments = {
        {false, 64, 100000, "z = 2\r\n(1 / 0 // c\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 2\r\n(1 + // c\r\n2, 3)\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\n(1 + // it's\r\nnope, 3)\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\nif 0 then\r\n(z * 2 // c\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\nif 0 then\r\n(// c\r\nend\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "z = 2\r\nfor i = 1 to 2\r\n(i - // c\r\n// d\r\ni\r\nnext\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(n // c\r\nend\r\nreturn 0\r\nend sub\r\nm(4)",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(n // c\r\nend\r\nreturn 0\r\nend sub\r\nm(4)",
         "", "4行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
};

// an operator where an operand should be inside the group (a sign after a sign too) fails
// there, run or read skipped, after what fails first when run
const std::vector<TwoRunCase> kOperatorForOperand = {
        {false, 64, 100000, "z = 2\r\n(1 + * 2\r\nz",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "z = 2\r\n(2 mod - -0.4, 3)\r\nz",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "z = 2\r\n(1 + not 2\r\nz",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "z = 2\r\n(1 +\r\n* 2\r\nz",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "z = 2\r\n(nope + - - 1\r\nz",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "z = 2\r\n(1 / 0 + * 2\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(1 - -\r\n2\r\nend\r\nz",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, 64, 100000, "z = 1\r\nif 0 then\r\n(z = = nope\r\nend\r\nz",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(n * and 2\r\nend\r\nreturn 0\r\nend sub\r\nm(4)",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {true, 64, 100000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n(n * and 2\r\nend\r\nreturn 0\r\nend sub\r\nm(4)",
         "", "4行目 : 式の構文エラー", "", "1行目 : Sub：m は定義済です "},
};

const std::vector<StepSweep> kStepLimits = {
        {false, "x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif x > 5 then\r\n(x / 0, 2)\r\nend\r\nnext\r\nx",
         "2 2 2 3 4 5", "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, "x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\n(x, nope\r\nnext",
         "2 2 2 3 4", "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, "sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\n(i \\ 0 + 1\r\nwend\r\nend sub\r\nf(2)",
         "8 2 3 4 5", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, "sub f(n As Variant)\r\nif n > 0 then\r\nf(n - 1)\r\nend\r\nif 0 then\r\n(n, nope\r\nend\r\nreturn n\r\nend sub\r\nf(2)",
         "10 2 3 2 3 2 3 5 6", "", "6行目 : ')'がありません", "", "1行目 : Sub：f は定義済です "},
        {true, "sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\n(i \\ 0 + 1\r\nwend\r\nend sub\r\nf(2)",
         "8 2 3 4 5", "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
};

} // namespace

TEST(OpenGroupsFailingFirst, Run)
{
    runTwoRunCases(kRunFailingFirst);
    runTwoRunCases(kRunByTheReader);
    runTwoRunCases(kVariableDivisors);
}

TEST(OpenGroupsFailingFirst, ReadSkipped)
{
    runTwoRunCases(kSkipped);
}

TEST(OpenGroupsFailingFirst, Comments)
{
    runTwoRunCases(kComments);
}

TEST(OpenGroupsFailingFirst, OperatorForOperand)
{
    runTwoRunCases(kOperatorForOperand);
}

TEST(OpenGroupsFailingFirst, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
