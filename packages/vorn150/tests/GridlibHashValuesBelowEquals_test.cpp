// "k =" ending its line, its value on a later line led by "#": before a number the "#" reads
// just that number, before anything else it passes over that symbol to the number after it.
// In blocks, loops and Subs, run and read skipping, each run twice.
#include "TwoRunCases.h"

namespace {

TEST(HashValuesBelowEquals, RunAndSkipped)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nif c = 1 then\r\nk =\r\n# 1\r\nend if\r\nk",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif c = 0 then\r\nk =\r\n# 1\r\nend if\r\nk",
         "", "6行目 : エラー：k は未定義です", "", "6行目 : エラー：k は未定義です"},
        {false, 64, 100000, "s = ''\r\nfor j = 1 to 3\r\nk =\r\n\r\n# -2 * j\r\ns = s & k\r\nnext\r\ns",
         "246|string", "", "246|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nk =\r\n# 'a' 2 + n\r\nreturn k\r\nend sub\r\nf(1) & f(2)",
         "34|string", "", "34|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nk =\r\n# 'a' 2 + n\r\nreturn k\r\nend sub\r\nf(1) & f(2)",
         "34|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "if 1 then\r\nk =\r\n# ( 3 )\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "do\r\nk =\r\n# true 2\r\nloop until k\r\nk",
         "2|integer", "", "2|integer", ""},
        // the value going on over a line end after an operator
        {false, 64, 100000, "for j = 1 to 2\r\nk =\r\n# 1 +\r\nj\r\nnext\r\nk",
         "3|double", "", "3|double", ""},
    });
}

TEST(HashValuesBelowEquals, Failures)
{
    runTwoRunCases({
        // the division fails on the line the reader stands on after the value
        {false, 64, 100000, "if 1 then\r\nk =\r\n# 1 / 0\r\nend\r\nk",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if 0 then\r\nk =\r\n# 1 / 0\r\nend\r\nk = 3\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "if 1 then\r\nk =\r\n# 1 * nope\r\nend\r\nk",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "s = 'x'\r\nif 1 then\r\ns =\r\n# 1\r\nend\r\ns",
         "", "5行目 : s string に integerは 代入できません", "", "5行目 : s string に integerは 代入できません"},
        // a number that is none fails as it is read, skipping too
        {false, 64, 100000, "if 1 then\r\nk =\r\n# 4.5.6\r\nend\r\nk",
         "", "3行目 : '4.5.6' は数値ではありません", "", "3行目 : '4.5.6' は数値ではありません"},
        {false, 64, 100000, "if 0 then\r\nk =\r\n# - 4.5.6\r\nend\r\nk = 3\r\nk",
         "", "3行目 : '4.5.6' は数値ではありません", "", "3行目 : '4.5.6' は数値ではありません"},
    });
}

TEST(HashValuesBelowEquals, StepLimits)
{
    runStepSweep({false, "c = 1\r\nif c = 0 then\r\nk =\r\n# 1\r\nend if\r\nk", "2 3 5 6", "",
                  "6行目 : エラー：k は未定義です", "", "6行目 : エラー：k は未定義です"});
    runStepSweep({false, "s = ''\r\nfor j = 1 to 3\r\nk =\r\n\r\n# -2 * j\r\ns = s & k\r\nnext\r\ns",
                  "2 2 2 3 6 7 3 6 7 3 6 7 3 6 8", "246|string", "", "246|string", ""});
    runStepSweep({false, "for j = 1 to 2\r\nk =\r\n# 1 +\r\nj\r\nnext\r\nk", "1 1 2 5 2 5 2 6", "3|double", "",
                  "3|double", ""});
    runStepSweep({false, "if 0 then\r\nk =\r\n# 1 / 0\r\nend\r\nk = 3\r\nk", "2 5 6", "3|integer", "", "3|integer", ""});
}

// "#" passing over a text or a name to a line end, a delimiter or another operator: the reader's
// operand reads nothing and the value held stands for the whole value; the line end it passes
// over goes uncounted, those before it counted
TEST(HashValuesBelowEquals, TheValueHeld)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 3\r\nk =\r\n# 'a'\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 4\r\nk =\r\n# 'a'\r\nk",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "k = 2\r\nk =\r\n# x )\r\nk",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "s = 'q'\r\ns =\r\n# 'a'\r\ns",
         "q|string", "", "q|string", ""},
        {false, 64, 100000, "k =\r\n# 'a' + 1\r\nk",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "k =\r\n#\r\n5\r\nk",
         "5|integer", "", "5|integer", ""},
        // nothing held yet: the error's value is refused
        {false, 64, 100000, "k =\r\n\r\n# 'a'\r\nk + nope",
         "", "3行目 : k error に errorは 代入できません", "", "3行目 : k error に errorは 代入できません"},
    });
    runStepSweep({false, "c = 1\r\nk =\r\n\r\n# 'a'\r\nk", "2 4", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "k =\r\n#\r\n5\r\nk", "3", "5|integer", "", "5|integer", ""});
}

} // namespace
