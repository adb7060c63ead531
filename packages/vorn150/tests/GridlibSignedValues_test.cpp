// Values and returned values led by a sign, "-7", "+x", "return -s", "return -f(1)", in parts
// and passes read skipping and run: what they leave held, the steps and nesting counted.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

TEST(SignedValues, InSkippedPartsAndPasses)
{
    // else-parts after a return, the rest of passes left by exit and continue, a Sub without a
    // return, recursion through a signed return, an undefined name under a sign
    runTwoRunCases({
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nif n > 1 then\r\nreturn -n\r\nelse\r\n-7\r\nreturn +n & 'p'\r\nend\r\nend sub\r\nf(3) & '/' & f(1)",
         "-3/1p|string", "", "-3/1p|string", ""},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nif n > 1 then\r\nreturn -n\r\nelse\r\n-7\r\nreturn +n & 'p'\r\nend\r\nend sub\r\nf(3) & '/' & f(1)",
         "-3/1p|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nif n then\r\nreturn -'ab'\r\nelse\r\nreturn -(n - 1)\r\nend\r\nend sub\r\nf(1) & '/' & f(0)",
         "ab/1|string", "", "ab/1|string", ""},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nif n then\r\nreturn -'ab'\r\nelse\r\nreturn -(n - 1)\r\nend\r\nend sub\r\nf(1) & '/' & f(0)",
         "ab/1|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i mod 2 then continue\r\ns = s & i\r\nif i then\r\n-i\r\nreturn -s\r\nend\r\nnext\r\nreturn +s\r\nend sub\r\nf(1) & '/' & f(3)",
         "/2|string", "", "/2|string", ""},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i mod 2 then continue\r\ns = s & i\r\nif i then\r\n-i\r\nreturn -s\r\nend\r\nnext\r\nreturn +s\r\nend sub\r\nf(1) & '/' & f(3)",
         "/2|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i = 2 then continue\r\nif i = 3 then\r\nreturn -i\r\n-8\r\nend\r\nwend\r\nreturn +n\r\nend sub\r\nf(2) & '/' & f(4)",
         "2/-11|string", "", "2/-11|string", ""},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i = 2 then continue\r\nif i = 3 then\r\nreturn -i\r\n-8\r\nend\r\nwend\r\nreturn +n\r\nend sub\r\nf(2) & '/' & f(4)",
         "2/-11|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n > 3 then exit\r\n-n\r\nreturn -f(n)\r\nloop until 0\r\nreturn -n\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：f は未定義です", "", "6行目 : エラー：f は未定義です"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n > 3 then exit\r\n-n\r\nreturn -f(n)\r\nloop until 0\r\nreturn -n\r\nend sub\r\nf(1)",
         "-4|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 1\r\nend\r\nreturn -f(n - 1) * 2\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：f は未定義です", "", "5行目 : エラー：f は未定義です"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 1\r\nend\r\nreturn -f(n - 1) * 2\r\nend sub\r\nf(3)",
         "-8|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nif n then\r\nreturn 'a'\r\nend\r\n-q\r\nend sub\r\nf(1) & f(0)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nif n then\r\nreturn 'a'\r\nend\r\n-q\r\nend sub\r\nf(1) & f(0)",
         "", "5行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nreturn\r\n-7\r\nnext\r\nend sub\r\nf(0)",
         "|variant", "", "|variant", ""},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nreturn\r\n-7\r\nnext\r\nend sub\r\nf(0)",
         "|variant", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000,
         "x = 4\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\n-i * 2\r\n+'ab'\r\nnext",
         "ab|string", "", "ab|string", ""},
        {true, 64, 1000000,
         "x = 4\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\n-i * 2\r\n+'ab'\r\nnext",
         "ab|string", "", "ab|string", ""},
        {false, 64, 1000000,
         "x = 4\r\nif x then\r\nexit\r\n-x\r\n- x * 2\r\nend",
         "2|integer", "", "2|integer", ""},
        {true, 64, 1000000,
         "x = 4\r\nif x then\r\nexit\r\n-x\r\n- x * 2\r\nend",
         "2|integer", "", "2|integer", ""},
    });
}

// The expected strings are two results joined by &. In the first sweep -10 is f(1) = -1 followed
// by f(0) = 0. In the second, f(1) leaves its loop by the exit and returns -1, and f(5) returns -1
// * 2 = -2, which gives -1-2.
TEST(SignedValues, EveryStepLimitAroundThem)
{
    // In the first list 9 is the line of the calls, and both calls then add 2 3 3 5 6 6: two steps
    // for a return and one for -7, whichever part is taken. In the third sweep f(2) calls f(0)
    // while i is 1; f(0) returns -2, and 2 - i comes to 0 only because that call has left i at 2.
    const StepSweep sweeps[] = {
        {false, "sub f(n As Variant)\r\nif n then\r\nreturn -n\r\nelse\r\n-7\r\nreturn +n\r\nend\r\nend sub\r\nf(1) & f(0)",
         "9 2 3 3 5 6 6 2 3 3 5 6 6",
         "-10|string", "", "-10|string", ""},
        {false, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\n-i\r\nreturn -i * 2\r\nnext\r\nreturn -n\r\nend sub\r\nf(1) & f(5)",
         "9 2 2 2 3 3 4 5 5 7 7 2 2 2 3 3 4 5 5",
         "-1-2|string", "", "-1-2|string", ""},
        {false, "sub f(n As Variant)\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i = n then continue\r\nif n then\r\n+i\r\nreturn -f(0) - i\r\nend\r\nwend\r\nreturn -i\r\nend sub\r\nf(1) & f(2)",
         "13 2 3 4 5 5 6 4 5 5 6 7 8 8 2 3 4 5 5 6 7 8 8 10 4 5 5 6 7 8 8 10 4 5 5 6 7 8 8 11 11 2 3 4 5 5 6 7 8 8 2 3 4 5 5 6 7 8 8 10 4 5 5 6 7 8 8 10 4 5 5 6 7 8 8 11 11",
         "00|string", "", "00|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

TEST(SignedValues, NestingLimitUnderASkippedSignedValue)
{
    // the deepest call that fits and the first that does not, the signed value of the part read
    // skipping at the deepest level
    const std::string deep = std::string(250, '(') + "n" + std::string(250, ')');
    // The 250 groups and the arguments below belong together: more groups leave room for fewer
    // calls, so a change to either moves the edge.
    const std::string script = "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\n-" + deep
        + "\r\nreturn -f(n - 1) + 1\r\nend\r\nend sub\r\nf(";
    // The script text stops after "f(", so the argument alone sets the depth: 36 opens 37 calls
    // down to f(0), and 37 opens one more.
    const std::string fits = script + "36)", over = script + "37)";
    runTwoRunCases({
        {true, 64, 1000000, fits.c_str(), "0|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 1000000, over.c_str(), "", "5行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
    });
}

} // namespace
