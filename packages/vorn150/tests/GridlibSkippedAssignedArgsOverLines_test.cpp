// Assignments whose calls' arguments go on over line ends, read skipping on a loop's last
// pass, after an exit or a continue, or in a loop not entered: each line end inside the list
// is crossed as the reader crosses it, and what the skipped reading leaves is held after it.
#include "TwoRunCases.h"

namespace {

// The first two scripts build s from y, so a skipped assignment that wrongly ran would show in the
// text: with the continue at i = 2, passes 1 and 3 give "12," and "36," and no "24,". The script
// without a continue has a blank line inside the list and keeps all three parts. In the Sub, f(2)
// gives "1-2" and "2-2" joined, and f(0) adds nothing because its loop has no pass.
TEST(SkippedAssignedArgsOverLines, TheLoopGoesOnAfterIt)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ny = g(i,\r\ni * 2)\r\ns = s & y & ','\r\nnext\r\ns",
         "12,36,|string", "", "12,36,|string", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ny = g(i,\r\ni * 2)\r\ns = s & y & ','\r\nnext\r\ns",
         "12,36,|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ny = g(i,\r\n\r\ni * 2)\r\ns = s & y & ','\r\nnext\r\ns",
         "12,24,36,|string", "", "12,24,36,|string", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ny = g(i,\r\n\r\ni * 2)\r\ns = s & y & ','\r\nnext\r\ns",
         "12,24,36,|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ny = g(i,\r\n'-') & n\r\ns = s & y\r\nnext\r\nreturn s\r\nend sub\r\nf(2) & f(0)",
         "1-22-2|string", "", "1-22-2|string", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ny = g(i,\r\n'-') & n\r\ns = s & y\r\nnext\r\nreturn s\r\nend sub\r\nf(2) & f(0)",
         "1-22-2|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 2\r\nif i = 1 then exit\r\ny = g(nope,\r\n2) & 'q'\r\nnext\r\ni & y",
         "", "9行目 : エラー：y は未定義です", "", "9行目 : エラー：y は未定義です"},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 2\r\nif i = 1 then exit\r\ny = g(nope,\r\n2) & 'q'\r\nnext\r\ni & y",
         "", "9行目 : エラー：y は未定義です", "", "1行目 : Sub：g は定義済です "},
    });
}

// These scripts end on the loop itself, so their result is the value held when it closes.
TEST(SkippedAssignedArgsOverLines, TheValueItLeavesIsHeld)
{
    // The calls return "1a" and "2a", yet the result is "a", the literal read when the body is
    // passed over after the last pass. Likewise -3 stays an integer although g joins texts. The
    // while never entered gives 0 as a double, not its 7, and a Sub without a return gives an
    // empty variant whatever was read inside it.
    runTwoRunCases({
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 2\r\ny = g(i,\r\n'a')\r\nnext",
         "a|string", "", "a|string", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 2\r\ny = g(i,\r\n'a')\r\nnext",
         "a|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 2\r\ny = g(-i,\r\n-3\r\n)\r\nnext",
         "-3|integer", "", "-3|integer", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 2\r\ny = g(-i,\r\n-3\r\n)\r\nnext",
         "-3|integer", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ni = 0\r\nwhile i < 0\r\ny = g(i,\r\n7)\r\nwend",
         "0|double", "", "0|double", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ni = 0\r\nwhile i < 0\r\ny = g(i,\r\n7)\r\nwend",
         "0|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\ny = g(i,\r\ng(n,\r\n'z'))\r\nnext\r\nend sub\r\nf(2)",
         "|variant", "", "|variant", ""},
        {true, 64, 100000, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to n\r\ny = g(i,\r\ng(n,\r\n'z'))\r\nnext\r\nend sub\r\nf(2)",
         "|variant", "", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(SkippedAssignedArgsOverLines, StepLimits)
{
    runStepSweep({false, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ny = g(i,\r\ni * 2)\r\ns = s & y & ','\r\nnext\r\ns",
                  "4 5 5 5 6 6 7 2 2 9 10 6 6 7 9 10 6 6 7 2 2 9 10 6 6 7 9 11", "12,36,|string", "", "12,36,|string", ""});
    runStepSweep({false, "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nfor i = 1 to 2\r\ny = g(-i,\r\n-3\r\n)\r\nnext",
                  "4 4 4 5 2 2 8 5 2 2 8 5", "-3|integer", "", "-3|integer", ""});
}

} // namespace
