// Parts of an if read skipping, and a return that leaves a Sub before its if's else-part: what
// reading them skipping counts, makes and forgets, under every step limit too.
#include "TwoRunCases.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(SkippedParts, EveryStepLimitAroundSkippedParts)
{
    // fib with its else-part read skipping after each return, the calls in either part; loops and
    // a label read skipping; a continue whose rest holds a loop
    const StepSweep sweeps[] = {
        {true, "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nelse\r\nreturn fib(n - 1) + fib(n - 2)\r\nend\r\nend sub\r\nfib(4)",
         "8 2 3 3 5 5 2 3 3 5 5 2 3 3 5 5 2 3 3 5 5 2 3 3 5 5 2 3 3 5 5 2 3 3 5 5 2 3 3 5 5 2 3 3 5 5",
         "3|double", "", "", "1行目 : Sub：fib は定義済です "},
        {true, "sub fib(n As Integer) As Integer\r\nif n >= 2 then\r\nreturn fib(n - 1) + fib(n - 2)\r\nelse\r\nx = n\r\nreturn x\r\nend\r\nend sub\r\nfib(4)",
         "9 2 3 3 2 3 3 2 3 3 2 3 3 5 6 6 2 3 3 5 6 6 5 6 6 2 3 3 5 6 6 5 6 6 2 3 3 2 3 3 5 6 6 2 3 3 5 6 6 5 6 6 5 6 6",
         "3|double", "", "", "1行目 : Sub：fib は定義済です "},
        {true, "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nend\r\nelse\r\nm = n - 1\r\nreturn fib(m) + fib(n - 2)\r\nend\r\nend sub\r\nfib(4)",
         "10 2 3 3 6 7 7 2 3 3 6 7 7 2 3 3 6 7 7 2 3 3 6 7 7 2 3 3 6 7 7 2 3 3 6 7 7 2 3 3 6 7 7 2 3 3 6 7 7 2 3 3 6 7 7",
         "3|double", "", "", "1行目 : Sub：fib は定義済です "},
        {false, "s = ''\r\nfor i = 1 to 3\r\nif i <> 2 then\r\ns = s & i\r\nelse\r\nfor j = 1 to 2\r\nwhile 0\r\nwend\r\nnext\r\nlabel L\r\ndo until 1\r\nloop\r\nend\r\nnext\r\ns",
         "2 2 2 3 4 6 6 6 7 10 11 14 3 4 6 6 6 7 9 7 9 7 10",
         "", "10行目 : label：L は定義済です ", "", "10行目 : label：L は定義済です "},
        {false, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ncontinue\r\nelse\r\nwhile 0\r\nwend\r\nend\r\ns = s & i\r\nnext\r\ns & '/' & i",
         "2 2 2 3 4 6 9 10 3 4 6 9 11",
         "1/2|string", "", "1/2|string", ""},
        {false, "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nelse\r\nfor j = 1 to 2\r\nnext\r\nend\r\nreturn 0\r\nend sub\r\nf(1) + f(2) + f(0)",
         "10 2 3 3 5 5 5 2 3 3 5 5 5 2 3 3 5 5 5 6 6 8 8",
         "3|double", "", "3|double", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "fib");
}

// The third and fourth rows differ in what the else-part holds after the continue at i = 2. With a
// "while" in it, the continue is forgotten and the loop ends there: "1/2", i still 2. With a plain
// assignment the loop goes on: i = 1 and 3 add "e1" and "e3", i ends at 4, giving "e1e3/4".
// Skipped headers and bodies look no names up and make no variables: "to q" and "while zz" pass,
// while k and y stay undefined after their loops. A taken "do" left by "exit" differs, since its
// "loop until zz" still fails on zz.
TEST(SkippedParts, LoopsReadSkipped)
{
    // a loop read skipping reads its header and body once; one after a continue forgets it, so
    // the continue ends the loop
    runTwoRunCases({
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 4\r\nif i mod 2 then\r\ns = s & 'o'\r\nelse\r\nfor j = 1 to i\r\ns = s & j\r\nnext\r\nwhile j < 0\r\ns = s & 'w'\r\nwend\r\ndo until 1\r\ns = s & 'd'\r\nloop while 0\r\nend\r\nnext\r\ns",
         "o12o1234|string", "", "o12o1234|string", ""},
        {false, 64, 100000,
         "s = ''\r\nx = 0\r\nif x then\r\nfor k = 1 to 3 step 2\r\ns = s & k\r\nnext\r\ndo while 1\r\nloop\r\nwhile x < 5\r\nx = x + 1\r\nwend\r\nelse\r\ns = 'e' & x\r\nend\r\ns & k",
         "", "15行目 : エラー：k は未定義です", "", "15行目 : エラー：k は未定義です"},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ncontinue\r\nelse\r\nwhile 0\r\nwend\r\nend\r\ns = s & i\r\nnext\r\ns & '/' & i",
         "1/2|string", "", "1/2|string", ""},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ncontinue\r\nelse\r\ns = s & 'e'\r\nend\r\ns = s & i\r\nnext\r\ns & '/' & i",
         "e1e3/4|string", "", "e1e3/4|string", ""},
        {false, 64, 100000,
         "s = ''\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = 2 then\r\ncontinue\r\nelse\r\nfor j = 1 to 2\r\nnext\r\nend\r\ns = s & i\r\nwend\r\ns",
         "1|string", "", "1|string", ""},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 3\r\nif i < 3 then\r\ns = s & i\r\nelse\r\nfor j = 1 to 2\r\nif j then continue\r\nnext\r\nend\r\nnext\r\ns",
         "12|string", "", "12|string", ""},
        {true, 64, 100000,
         "sub f(n As Variant)\r\nif n then\r\nfor i = 1 to n\r\ns = s & i\r\nnext\r\nelse\r\ndo\r\nexit\r\nloop until zz\r\nend\r\nreturn n\r\nend sub\r\ns = ''\r\nf(0) & f(2) & s",
         "", "9行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000,
         "x = 1\r\nif x then\r\nx = 2\r\nelse\r\nfor i = 1 to q\r\nnext\r\nwhile zz\r\nwend\r\nend\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\nfor i = 1 to 3\r\ny = 1\r\nx\r\nnext\r\nend\r\ny",
         "", "8行目 : エラー：y は未定義です", "", "8行目 : エラー：y は未定義です"},
    });
}

// A return inside an if must give its value at once, although the else-part below is still read,
// and must also leave the loops and ifs around it. In the first row f(3) returns 30 on the third
// pass, while f(9) runs the loop out and returns -1. In the third row f(9) gives "big": neither
// the inner "return 'small'" nor the outer else-part replaces the value already returned.
TEST(SkippedParts, ReturnsBeforeAnElse)
{
    runTwoRunCases({
        {false, 64, 100000,
         "sub f(n As Variant)\r\ni = 0\r\nwhile i < 5\r\ni = i + 1\r\nif i = n then\r\nreturn i * 10\r\nelse\r\nfor j = 1 to 2\r\nnext\r\nend\r\nwend\r\nreturn -1\r\nend sub\r\nf(3) & ' ' & f(9)",
         "30 -1|string", "", "30 -1|string", ""},
        {false, 64, 100000,
         "sub f(n As Variant)\r\ndo\r\nn = n - 1\r\nif n < 2 then\r\nreturn n\r\nelse\r\nlabel L\r\nend\r\nloop\r\nend sub\r\nf(5)",
         "", "7行目 : label：L は定義済です ", "", "7行目 : label：L は定義済です "},
        {false, 64, 100000,
         "sub f(n As Variant)\r\nif n > 0 then\r\nif n > 5 then\r\nreturn 'big'\r\nelse\r\nreturn 'small'\r\nend\r\nelse\r\nwhile 0\r\nwend\r\nend\r\nreturn 'none'\r\nend sub\r\nf(9) & f(2) & f(0)",
         "bigsmallnone|string", "", "bigsmallnone|string", ""},
        {false, 64, 100000,
         "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nelse\r\ny = zz + 1\r\nend\r\nreturn 0\r\nend sub\r\nf(4) & f(4)",
         "44|string", "", "44|string", ""},
        {false, 64, 100000,
         "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nelse\r\ny = zz + 1\r\nend\r\nreturn 0\r\nend sub\r\nf(0)",
         "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000,
         "sub f(n As Variant)\r\nif n then\r\nreturn f(n - 1) + 1\r\nelse\r\nfor i = 1 to 2\r\nnext\r\nend\r\nreturn 0\r\nend sub\r\nf(3) & i",
         "33|string", "", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000,
         "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nelse\r\ngoto L\r\nend\r\nlabel L\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "", "5行目 : 未定義のラベル", "", "1行目 : Sub：f は定義済です "},
    });
}

// Skipping does not hold back labels, so one inside a loop or a Sub is made again on each reading.
// "label a" in a part not taken fails on the second pass, and the second f(1) fails on L though
// both calls return before it. The upside is the first row: L, made while skipped, is a valid
// target later, and jumping to it sets x to 5. A skipped goto needs its label to have been read
// already: "goto here" passes because the label stands above, while "goto M" fails with the same
// message whether "label M" follows further down or is absent.
TEST(SkippedParts, LabelsAndGotosReadSkipped)
{
    // a skipped label is still made, a skipped goto still looks its label up
    runTwoRunCases({
        {false, 64, 100000,
         "x = 0\r\nif x then\r\nlabel L\r\nx = 5\r\nend\r\nif x = 0 then goto L\r\nx",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nfor i = 1 to 2\r\nif x then\r\nlabel L\r\nend\r\nnext\r\nx",
         "", "4行目 : label：L は定義済です ", "", "4行目 : label：L は定義済です "},
        {false, 64, 100000,
         "x = 1\r\nif x then\r\nx = 2\r\nelse\r\ngoto nowhere\r\nend\r\nx",
         "", "5行目 : 未定義のラベル", "", "5行目 : 未定義のラベル"},
        {false, 64, 100000,
         "x = 1\r\nlabel here\r\nif x then\r\nx = x + 1\r\nelse\r\ngoto here\r\nend\r\nif x < 5 then goto here\r\nx",
         "5|integer", "", "5|integer", ""},
        {true, 64, 100000,
         "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse\r\nlabel L\r\ngoto L\r\nend\r\nreturn 2\r\nend sub\r\nf(1) & f(1) & f(0)",
         "", "5行目 : label：L は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 3\r\nif i = 9 then\r\nlabel a\r\nelse\r\ns = s & i\r\nend\r\nnext\r\ns",
         "", "4行目 : label：a は定義済です ", "", "4行目 : label：a は定義済です "},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\nif zz then\r\nlabel M\r\nelse\r\ngoto M\r\nend\r\nend\r\ngoto M\r\nx = 9\r\nlabel M\r\nx",
         "", "5行目 : elseの位置が誤っている", "", "5行目 : elseの位置が誤っている"},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ngoto M\r\nend\r\nlabel M\r\nx + 1",
         "", "3行目 : 未定義のラベル", "", "3行目 : 未定義のラベル"},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ngoto M\r\nend\r\ny = 1\r\nx + 1",
         "", "3行目 : 未定義のラベル", "", "3行目 : 未定義のラベル"},
    });
}

// Because the if is over after the statement on the else line, a following "end" stops the script
// with the value held at that moment, so many expected values are not those of the last line. In
// the first row y is set to 2, yet the result is 1. In the row with "exit" the first pass makes s
// "1" and the "end" stops there, before "s & i" could add i. A comment or "rem" after else counts
// as such a statement too: "y = 2" on the next line then runs whether x is 0 or 1, giving 2 both
// times.
TEST(SkippedParts, ABlockIfsElseStatementOnItsLine)
{
    // "else statement": the if ends after that statement, the "end" after it read on its own
    runTwoRunCases({
        {false, 64, 100000,
         "x = 1\r\nif x then\r\ny = 2\r\nelse y = 3\r\nend\r\ny",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 2\r\nelse y = 3\r\nend\r\ny",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000,
         "x = 0\r\ny = 1\r\nif x then\r\ny = 2\r\nelse y = 3\r\ny = y + 10\r\ny",
         "13|integer", "", "13|integer", ""},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 4\r\nif i mod 2 then\r\ns = s & 'a'\r\nelse s = s & i\r\nend\r\nnext\r\ns",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 4\r\nif i = 3 then\r\nexit\r\nelse s = s & i\r\nend\r\nnext\r\ns & i",
         "1|string", "", "1|string", ""},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 4\r\nif i < 3 then\r\ns = s & 'x'\r\nelse exit\r\nend\r\nnext\r\ns & i",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nlabel T\r\nx = x + 1\r\nif x > 3 then\r\nx = x * 10\r\nelse goto T\r\nend\r\nx",
         "4|double", "", "4|double", ""},
        {true, 64, 100000,
         "sub f(n As Variant)\r\nif n then\r\nreturn 'a'\r\nelse x = 2\r\nend\r\nreturn x\r\nend sub\r\nf(1) & f(0)",
         "a|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 1\r\nend\r\nelse y = 2\r\nend\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "x = 1\r\nif x then\r\nif x > 5 then\r\ny = 1\r\nelse y = 2\r\nend\r\nelse\r\ny = 3\r\nend\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 1\r\nelse zz\r\nend\r\ny",
         "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000,
         "x = 1\r\nif x then\r\ny = 1\r\nelse zz\r\nend\r\ny",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 1\r\nelse // c\r\ny = 2\r\nend\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "x = 1\r\nif x then\r\ny = 1\r\nelse // c\r\ny = 2\r\nend\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "x = 1\r\nif x then\r\ny = 1\r\nelse rem c\r\ny = 2\r\nend\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 1\r\nelse rem c\r\ny = 2\r\nend\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 1\r\nelse y = 3 // c\r\ny = y + 2\r\nend\r\ny",
         "5|double", "", "5|double", ""},
        {false, 64, 100000,
         "x = 0\r\nfor i = 1 to 3\r\nif x then\r\ny = 1\r\nelse continue\r\nend\r\nx = 5\r\nnext\r\nx & i",
         "04|string", "", "04|string", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 1\r\nelse if x = 0 then y = 7\r\nend\r\ny",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000,
         "x = 0\r\nif x then\r\ny = 1\r\nelse zz = 4 : y = 5\r\ny",
         "5|integer", "", "5|integer", ""},
    });
}

TEST(SkippedParts, NestingLimitUnderSkippedLoops)
{
    // recursion up to the nesting limit, parts holding loops read skipping at each level: the
    // deepest call that fits and the first that does not, the last met inside the skipped loops
    runTwoRunCases({
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 1\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nfor j = 1 to 0\r\nnext\r\nend\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(197)",
         "197|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 1\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nfor j = 1 to 0\r\nnext\r\nend\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(198)",
         "", "4行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nif n then\r\nif n then\r\nif n then\r\nreturn f(n - 1) + 1\r\nend\r\nend\r\nend\r\nend\r\nend sub\r\nf(65)",
         "65|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nif n then\r\nif n then\r\nif n then\r\nreturn f(n - 1) + 1\r\nend\r\nend\r\nend\r\nend\r\nend sub\r\nf(66)",
         "", "3行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n = 0 then\r\nreturn 0\r\nelse\r\nfor k = 1 to 0\r\nnext\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(197)",
         "197|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n = 0 then\r\nreturn 0\r\nelse\r\nfor k = 1 to 0\r\nnext\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(198)",
         "", "3行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n > 0 then\r\nif f(n - 1) < 0 then\r\ndo\r\nloop\r\nelse y = 1\r\nend\r\nreturn n\r\nend\r\nreturn 0\r\nend sub\r\nf(131)",
         "131|integer", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n > 0 then\r\nif f(n - 1) < 0 then\r\ndo\r\nloop\r\nelse y = 1\r\nend\r\nreturn n\r\nend\r\nreturn 0\r\nend sub\r\nf(132)",
         "", "3行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n then\r\nreturn f(n - 1) + 1\r\nelse\r\nwhile 0\r\nwend\r\ndo until 1\r\nloop\r\nend\r\nreturn 0\r\nend sub\r\nf(132)",
         "132|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n then\r\nreturn f(n - 1) + 1\r\nelse\r\nwhile 0\r\nwend\r\ndo until 1\r\nloop\r\nend\r\nreturn 0\r\nend sub\r\nf(133)",
         "", "3行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nfor a = 1 to 0\r\nfor b = 1 to 0\r\nwhile 0\r\ndo until 1\r\ny = ((((((1))))))\r\nloop\r\nwend\r\nnext\r\nnext\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(193)",
         "193|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nfor a = 1 to 0\r\nfor b = 1 to 0\r\nwhile 0\r\ndo until 1\r\ny = ((((((1))))))\r\nloop\r\nwend\r\nnext\r\nnext\r\nend\r\nreturn f(n - 1) + 1\r\nend sub\r\nf(194)",
         "", "9行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(SkippedParts, ChainsReadSkipped)
{
    // a chain read skipping leaves what it read in the value held, in a loop and an else
    // statement too
    runTwoRunCases({
        {false, 64, 100000,
         "x = 0\r\ny = 'ab'\r\nif x then\r\nz = y.LEN\r\nfor i = 1 to 2\r\nz = y.LEN + i\r\nnext\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000,
         "x = 1\r\ny = 'ab'\r\nif x then\r\nz = 1\r\nelse\r\nwhile 0\r\nq = y.nothing\r\nwend\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000,
         "x = 0\r\ny = 'abc'\r\nif x then\r\nz = 1\r\nelse z = y.LEN\r\nend\r\nz",
         "", "5行目 : エラー：LEN は y string のメンバーではありません", "", "5行目 : エラー：LEN は y string のメンバーではありません"},
        {false, 64, 100000,
         "x = 1\r\ny = 'abc'\r\nif x then\r\nz = 1\r\nelse z = y.LEN\r\nend\r\nz",
         "abc|string", "", "abc|string", ""},
    });
}

} // namespace
