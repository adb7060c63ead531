// While and do loops run whose conditions hold ranges with corners on later lines: a division
// computed last waits for the symbol after the condition, so it fails on the line that symbol
// stands on, the corners' own line ends counted once.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// each row run with local and with global Subs, the same both runs
void runBoth(const std::vector<LocalGlobalRow>& rows)
{
    runAlikeBothWays(rows);
}
} // namespace

TEST(LoopConditionCornerLines, DivisionsFailWhereTheSymbolAfterStands)
{
    runBoth({
        {"while 1 / $[1,\r\n2]\r\nwend", "", "3行目 : ゼロ除算エラー"},
        {"while 1 mod $[1,\r\n2]\r\nwend", "", "3行目 : ゼロ除算エラー"},
        {"while 1 / $[1,\r\n\r\n2]\r\n\r\nwend", "", "5行目 : ゼロ除算エラー"},
        {"k = 2\r\nwhile k \\ $[1, 2,\r\n3,\r\n4\r\n]\r\nwend", "", "6行目 : ゼロ除算エラー"},
        {"k = 0\r\nwhile $[1,\r\n2] / k\r\nwend", "", "4行目 : ゼロ除算エラー"},
        // a comment after the condition, or as the body's first statement
        {"do until 1 / $[1,\r\n2] ' note\r\nloop", "", "2行目 : ゼロ除算エラー"},
        {"do while 1 + 1 / $[1,\r\n2]\r\n' c\r\nloop", "", "3行目 : ゼロ除算エラー"},
        {"for j = 1 to 1\r\nwhile j mod $[j,\r\n2]\r\nwend\r\nnext", "", "4行目 : ゼロ除算エラー"},
        // nothing failing: the loop runs on its condition's value
        {"k = 0\r\nwhile 2 * $[1,\r\n2] + 3 - k\r\nk = k + 1\r\nwend\r\nk", "3|integer", ""},
        {"k = 0\r\ndo until k > $[1,\r\n2]\r\nk = k + 1\r\nloop\r\nk", "1|integer", ""},
    });
    runLocalAndGlobal({
        {"sub f(k As Variant)\r\nwhile k / $[k,\r\n2]\r\nk = 0\r\nwend\r\nreturn k\r\nend sub\r\nf(1)", "",
         "4行目 : ゼロ除算エラー"},
    },
                      "f");
}

TEST(LoopConditionCornerLines, StepLimits)
{
    runStepSweep({false, "k = 0\r\nwhile 2 * $[1,\r\n2] + 3 - k\r\nk = k + 1\r\nwend\r\nk", "2 4 5 4 5 4 5 4 6",
                  "3|integer", "", "3|integer", ""});
    const char* zero = "6行目 : ゼロ除算エラー";
    runStepSweep({false, "k = 3\r\nfor j = 1 to 2\r\nwhile k / $[j,\r\n\r\n2]\r\nk = k - 3\r\nwend\r\nnext", "2 2 2 3", "",
                  zero, "", zero});
}

// Read skipping, the corners on later lines are read as the reader reads them: a for passing
// over its body leaves what the skipped condition leaves, the lines after it counted on
TEST(LoopConditionCornerLines, ReadSkipping)
{
    runBoth({
        {"x = 7\r\nfor i = 1 to 0\r\nwhile $[1,\r\n2] + 5\r\nwend\r\nnext", "5|integer", ""},
        {"x = 7\r\nfor i = 1 to 0\r\ndo until $[1,\r\n2] + 5\r\nloop\r\nnext", "5|integer", ""},
        {"x = 7\r\nfor i = 1 to 0\r\ndo\r\nloop until $[1,\r\n2, 3,\r\n4]\r\nnext", "1 2 3 4|range", ""},
        {"x = 7\r\nfor i = 1 to 0\r\nwhile 'a' & -$[1,\r\n\r\n2\r\n]\r\nwend\r\nnext", "1 2 1 2|range", ""},
        {"x = 7\r\nfor i = 1 to 0\r\ndo while $[$[1,\r\n2], 3,\r\n4, -5]\r\nloop until -$[3,\r\n2]\r\nnext", "3 2 3 2|range", ""},
        // nothing in the corners computed or looked up
        {"x = 7\r\nif 0 then\r\nwhile $[1 / 0,\r\n2] < 1\r\nwend\r\nend\r\nx", "7|integer", ""},
        {"x = 7\r\nfor i = 1 to 0\r\nwhile $[nope,\r\n2] * 2\r\nwend\r\nnext", "2|integer", ""},
        {"for i = 1 to 0\r\nwhile $[1,\r\n2]\r\nx = 1\r\nwend\r\nnext\r\ny = 1 / 0", "", "7行目 : ゼロ除算エラー"},
        // a for's last pass after an exit, a while's after a continue
        {"s = ''\r\nfor i = 1 to 2\r\ndo while $[i,\r\n1] < 3 and i < 9\r\ns = s & i\r\nexit\r\nloop\r\nnext\r\ns & i",
         "123|string", ""},
        {"i = 0\r\nwhile i < 3\r\ni = i + 1\r\ncontinue\r\ndo until $[i,\r\n(2 + i)] > 1\r\nloop\r\nwend\r\ni", "3|integer", ""},
        // a count failing on the line the range closes on
        {"x = 7\r\nfor i = 1 to 0\r\nwhile $[1,\r\n2, 3] * 2\r\nwend\r\nnext", "", "4行目 : エラー：引数の個数が合いません"},
    });
    runLocalAndGlobal({
        {"sub g(k As Variant)\r\ns = ''\r\nfor j = 1 to k\r\ni = 0\r\ndo until $[2,\r\nj] < i * 10 or i > 5\r\ni = i + 1\r\ns = s & i\r\nloop\r\nnext\r\nreturn s\r\nend sub\r\ng(3) & g(2)",
         "11111|string", ""},
    },
                      "g");
    runStepSweep({false, "w = 0\r\nfor i = 1 to 1\r\ndo until $[i,\r\n2] < i\r\nx = 1\r\nloop\r\nnext\r\ni", "2 2 2 3 5 7 3 5 8",
                  "2|integer", "", "2|integer", ""});
}

// A do's closing condition whose corners go on over line ends: the loop ends on its last line
TEST(LoopConditionCornerLines, ClosingConditions)
{
    runBoth({
        {"k = 0\r\ndo\r\nk = k + 1\r\nloop until k + $[1,\r\n2] > 2\r\nk", "3|integer", ""},
        {"k = 0\r\ndo\r\nk = k + 1\r\nloop while $[1,\r\n\r\n2] & k < 3\r\nk", "3|integer", ""},
        {"do\r\nloop until 1 / $[1,\r\n2]\r\ny = 1", "", "4行目 : ゼロ除算エラー"},
    });
    runLocalAndGlobal({
        {"sub g(k As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\nloop until i > $[k,\r\n2] + k\r\nreturn i\r\nend sub\r\ng(1) & g(2)",
         "23|string", ""},
    },
                      "g");
    runStepSweep({false, "k = 0\r\ndo\r\nk = k + 1\r\nloop until k + $[1,\r\n2] > 2\r\nk", "2 3 6 3 6 3 6", "3|integer", "",
                  "3|integer", ""});
    runStepSweep({false,
                  "sub f(m As Variant)\r\nfor i = 1 to m\r\ndo\r\nx = 1\r\nloop until $[m,\r\ni] = 0\r\nnext\r\nreturn i\r\nend sub\r\nf(1) & f(2)",
                  "10 2 2 2 3 4 7 3 4 8 8 2 2 2 3 4 7 3 4 7 3 4 8 8", "23|string", "", "23|string", ""});
}
