// Loops whose header line ends in a comment or holds a division, an open do read skipping, an
// exit taking "sub" from a later line, and a comment after the closing word of a loop a goto
// landed in: run, read skipping and at every step limit as the reader runs them.
#include "TwoRunCases.h"

#include <vector>

namespace {

// the comment is the body's first statement, read on every pass; the header's parts end at it
TEST(FlowReadSkipping, LoopHeadersEndingInAComment)
{
    runTwoRunCases({
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3 // c\r\ns = s + i\r\nnext\r\ns", "6|integer", "", "6|integer", ""},
        {false, 64, 1000000, "s = 0\r\nwhile s < 3 // c\r\ns = s + 1\r\nwend\r\ns", "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "s = 0\r\ndo // c\r\ns = s + 1\r\nif s > 3 then exit\r\nloop\r\ns", "4|integer", "",
         "4|integer", ""},
        {false, 64, 1000000, "s = 0\r\ndo while s < 9 // c\r\ns = s + 2\r\nloop until s > 4 // d\r\ns", "6|integer", "",
         "6|integer", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = 5 to 1 step -2 // c\r\ns = s & i\r\nnext\r\ns & i", "531-1|string", "",
         "531-1|string", ""},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 4 // c\r\nif i = 2 then continue\r\ns = s + i\r\nnext\r\ns",
         "8|integer", "", "8|integer", ""},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n // c\r\ns = s + i\r\nnext\r\nwhile s < 20 // w\r\ns = s * "
         "2\r\nwend\r\nreturn s\r\nend sub\r\nf(2) + f(3)",
         "48|double", "", "48|double", ""},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n // c\r\ns = s + i\r\nnext\r\nwhile s < 20 // w\r\ns = s * "
         "2\r\nwend\r\nreturn s\r\nend sub\r\nf(2) + f(3)",
         "48|double", "", "", "1行目 : Sub：f は定義済です "},
        // read skipping: the loops in a part not taken
        {false, 64, 1000000,
         "x = 0\r\nif x then\r\nfor i = 1 to 3 // c\r\nx = i\r\nnext\r\nwhile x < 5 // w\r\nx = x + 1\r\nwend\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        // an operator on the next line takes the comment's empty operand
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3 // c\r\n+ 4\r\nnext\r\ns", "0|integer", "", "0|integer", ""},
        // errors in the header name its own line
        {false, 64, 1000000, "for i = 1 to q // c\r\nnext", "", "1行目 : エラー：q は未定義です", "",
         "1行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "for i = 1 to 3 step 1 / 0 // c\r\ns = 1\r\nnext", "", "1行目 : ゼロ除算エラー", "",
         "1行目 : ゼロ除算エラー"},
        // a rem there is read the same way
        {false, 64, 1000000, "x = 0\r\ndo until x > 2 rem c\r\nx = x + 1\r\nloop rem d\r\nx", "3|integer", "", "3|integer",
         ""},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nfor i = 1 to 3 rem c\r\nx = x + i\r\nnext\r\nend\r\nx", "0|integer", "",
         "0|integer", ""},
        {false, 64, 1000000, "x = 0\r\nfor i = 1 to 3 step 1 / 0 rem c\r\nx = x + i\r\nnext\r\nx", "",
         "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        // a goto out of the pass leaves the loop pending
        {false, 64, 1000000,
         "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3 // c\r\nif c < 3 then goto top\r\nnext\r\nc & i", "",
         "7行目 : for文にnextがありません", "", "7行目 : for文にnextがありません"},
        {true, 64, 1000000,
         "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3 // c\r\nif c < 3 then goto top\r\nnext\r\nc & i", "",
         "7行目 : for文にnextがありません", "", "2行目 : label：top は定義済です "},
    });
}

TEST(FlowReadSkipping, LoopHeadersEndingInACommentAtEveryStepLimit)
{
    for (const StepSweep& s : std::vector<StepSweep>{
             {false,
              "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n // c\r\ns = s + i\r\nnext\r\ndo // d\r\ns = s * 2\r\nif s > 9 "
              "then exit\r\nloop\r\nreturn s\r\nend sub\r\nf(2) + f(3)",
              "12 2 3 3 3 3 4 5 3 4 5 3 4 6 6 7 8 8 10 6 7 8 8 10 10 2 3 3 3 3 4 5 3 4 5 3 4 5 3 4 6 6 7 8 8 10 10",
              "24|double", "", "24|double", ""},
             {false, "x = 0\r\nwhile x < 3 // w\r\nx = x + 1\r\nwend // e\r\nx", "2 2 3 4 2 3 4 2 3 4 2 3 4 5",
              "3|integer", "", "3|integer", ""},
         })
        runStepSweep(s);
}

// a division in a loop's header: a division by zero computed last names the line of the symbol
// read after it (the body's first, or a comment on the header's line)
TEST(FlowReadSkipping, DivisionsInLoopHeaders)
{
    runTwoRunCases({
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n / 2\r\ns = s + i\r\nnext\r\nreturn s\r\nend sub\r\nf(4) + f(6)",
         "9|double", "", "9|double", ""},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n / 2\r\ns = s + i\r\nnext\r\nreturn s\r\nend sub\r\nf(4) + f(6)",
         "9|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "n = 6\r\ns = 0\r\nwhile s < n / 2\r\ns = s + 1\r\nwend\r\ns", "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "for i = 1 to 3 step 1 / 0\r\ny = 2\r\nnext", "", "2行目 : ゼロ除算エラー", "",
         "2行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "for i = 1 to 3 step 1 / 0 + 1\r\ny = 2\r\nnext", "", "1行目 : ゼロ除算エラー", "",
         "1行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "for i = 1 to 2 / 0 // c\r\ny = 2\r\nnext", "", "1行目 : ゼロ除算エラー", "",
         "1行目 : ゼロ除算エラー"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3 step 1 / (n - 1)\r\n\r\ns = s + 1\r\nnext\r\nreturn s\r\nend "
         "sub\r\nf(1)",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "n = 0\r\nwhile 1 / n\r\ny = 2\r\nwend", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "n = 0\r\ndo\r\ny = 2\r\nloop until 1 / n", "", "4行目 : ゼロ除算エラー", "",
         "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = n / 2 to 1 / n step -1 / n\r\ns = s + i\r\nnext\r\nreturn s\r\nend "
         "sub\r\nf(4) & f(0)",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
        // read skipped in a part not taken, the divisor zero
        {false, 64, 1000000, "x = 0\r\nif x then\r\nfor i = 1 to 1 / x\r\nx = 2\r\nnext\r\nend\r\nx", "0|integer", "",
         "0|integer", ""},
    });
    for (const StepSweep& s : std::vector<StepSweep>{
             {false,
              "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n / 2\r\ns = s + i\r\nnext\r\nreturn s\r\nend "
              "sub\r\nf(4) + f(6)",
              "8 2 3 3 3 4 5 4 5 4 6 6 2 3 3 3 4 5 4 5 4 5 4 6 6", "9|double", "", "9|double", ""},
             {false, "k = 0\r\nfor i = 1 to 6 / 2\r\nfor j = 1 to i / 1\r\nk = k + j / i\r\nnext\r\nnext\r\nk\r\n",
              "2 2 2 3 3 3 4 5 4 6 3 3 3 4 5 4 5 4 6 3 3 3 4 5 4 5 4 5 4 6 3 3 3 4 7", "4|integer", "", "4|integer", ""},
         })
        runStepSweep(s);
}

// a do with no "loop" after it, read skipping once the while holding it ends: its pass ends with
// the text (an empty literal, a comment), as when it runs
TEST(FlowReadSkipping, OpenDoReadSkippingAtEveryStepLimit)
{
    for (const StepSweep& s : std::vector<StepSweep>{
             {false, "x = 0\r\nwhile x < 1\r\nx = x + 1\r\ndo while x < 5\r\ny = 3\r\nz = LEN(y) & x\r\n''",
              "2 3 4 5 6 7 3 4 5 6", "0|double", "", "0|double", ""},
             {false, "x = 0\r\nwhile x < 2\r\nx = x + 1\r\ndo\r\nif x > 1 then exit\r\nz = LEN(x) & x\r\n// done",
              "2 3 4 5 5 6 7 3 4 5 5 6 7 3 4 5 5 6", "0|double", "", "0|double", ""},
         })
        runStepSweep(s);
}

// "exit" reads a "sub" on a later line as its own word: the definition's name and header are
// then read as statements, skipping
TEST(FlowReadSkipping, ExitTakingSubFromALaterLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\nexit\r\n\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nx + 1", "",
         "4行目 : )がありません", "", "4行目 : )がありません"},
        {false, 64, 1000000,
         "sub g(n As Variant)\r\nx = n\r\nexit\r\nsub h()\r\nreturn 4\r\nend sub\r\nreturn x\r\nend sub\r\ng(2) + 1", "",
         "7行目 : エラー：x は未定義です", "", "7行目 : エラー：x は未定義です"},
    });
    runStepSweep({false, "x = 1\r\nexit\r\n\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nx + 1", "2 4", "",
                  "4行目 : )がありません", "", "4行目 : )がありません"});
}

// the pending block reads the landed loop's closing word, then the comment after it as a
// statement of its own
TEST(FlowReadSkipping, CommentAfterALandedLoopsWordAtEveryStepLimit)
{
    runStepSweep({false,
                  "c = 0\r\ns = ''\r\nif 1 then\r\nwhile 0\r\nlabel L1\r\ns = s & c\r\nwend // w\r\ns = s & "
                  "'/'\r\nend\r\nif c < 2 then\r\nc = c + 1\r\ngoto L1\r\nend\r\ns",
                  "2 3 4 5 6 7 8 10 11 12 6 7 7 8 10 11 12 6 7 7 8 10 11 12 14", "/1/2/|string", "", "/1/2/|string",
                  ""});
}

} // namespace

// A comment ending a for's header with an operator leading the next line: each pass goes on
// from the value held as it starts; its errors name the operator's line; read skipping, in a
// Sub returning from a pass, over many passes
TEST(FlowReadSkipping, CommentAfterTheHeaderLeadingAnOperator)
{
    runTwoRunCases({
        {false, 64, 1000000, "for i = 1 to 3 // c\r\n+ 4\r\nnext",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "for i = 1 to 3 // c\r\n/ (i - 2)\r\nnext",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "s = 'a'\r\nfor i = 1 to 2 // c\r\n& s\r\ns = s & i\r\nnext",
         "a12|string", "", "a12|string", ""},
        {false, 64, 1000000, "for i = 1 to 3 // c\r\n* i\r\nnext\r\ni",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "for i = 1 to 3 // c\r\n+ q\r\nnext",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nfor i = 1 to 3 // c\r\n+ q\r\nnext\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to n // c\r\n* 2\r\nif i = 2 then return i\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & f(3)",
         "02|string", "", "02|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to n // c\r\n* 2\r\nif i = 2 then return i\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & f(3)",
         "02|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "for i = 1 to 300 // c\r\n+ 1\r\nnext",
         "1|integer", "", "1|integer", ""},
    });
}
