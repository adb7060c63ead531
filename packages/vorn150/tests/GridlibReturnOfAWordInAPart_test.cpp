// "return then" (or "return break") as the part of a one-line if, ending its line: taken, the
// word is the return's value, an empty operand, and nothing is returned; not taken, the return
// passes over its word alone and the word is read after the if as a statement of its own. Each
// script under every step limit up to the one it finishes within, run twice. Last, the return
// as a statement of its own before a literal.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(ReturnOfAWordInAPart, UnderEachStepLimit)
{
    runStepSweep({false, "sub f(c As Variant)\r\nk = c\r\nif k then return then\r\nk\r\nend sub\r\nf(1) & f(0) & 'x'",
                  "6 2 3 3 3 2 3 3 3 4", "x|string", "", "x|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nif c then x = 1 else return break\r\nreturn 'r'\r\nend sub\r\nf(1) & f(0) & 'x'",
                  "5 2 2 2 2 3 3 2 2 2 2", "rx|string", "", "rx|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nif c then if c > 1 then return then\r\nreturn 'r'\r\nend sub\r\nf(1) & f(2) & f(0) & 'x'",
                  "5 2 2 2 2 3 3 2 2 2 2 2 2 2 2 3 3", "rrx|string", "", "rrx|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nfor i = 1 to 3\r\nif i = c then return then // w\r\nnext\r\nreturn 'r'\r\nend sub\r\nf(2) & f(0) & 'x'",
                  "7 2 2 2 3 3 3 3 4 3 3 3 3 2 2 2 3 3 3 3 4 3 3 3 3 4 3 3 3 3 4 3 3 3 3 5 5", "rx|string", "", "rx|string", ""});
    runStepSweep({false, "k = 0\r\nif k then return then\r\nx = 5",
                  "2 2 2 3", "5|integer", "", "5|integer", ""});
    runStepSweep({false, "k = 1\r\nif k then return then\r\nx = 5",
                  "2 2 2", "|error", "", "|error", ""});
    runStepSweep({false, "x = 3\r\nif x = 0 then return then",
                  "2 2 2", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nk = c\r\nif k then return then\r\nnext\r\nend sub\r\nf(1) & f(0) & 'x'",
                  "6 2 3 3 3 2 3 3 3", "x|string", "", "x|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nk = c\r\nif k then return then\r\nelse\r\nend sub\r\nf(1) & f(0) & 'x'",
                  "6 2 3 3 3 2 3 3 3 4", "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"});
}

TEST(ReturnOfAWordInAPart, GlobalSubs)
{
    runTwoRunCases({
        {true, 64, 100000, "sub f(c As Variant)\r\nk = c\r\nif k then return then\r\nk\r\nend sub\r\nf(1) & f(0) & 'x'",
         "x|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// a literal first on the next line is the statement after the word, not part of its value
TEST(ReturnOfAWordInAPart, ALiteralOnTheNextLine)
{
    runStepSweep({false, "sub f(c As Variant)\r\nif c then return then\r\n5 + c\r\nend sub\r\nf(0) & '/' & f(1)",
                  "5 2 2 2 3 2 2 2", "/|string", "", "/|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nif c then return then\r\n5 / 0\r\nend sub\r\nf(1) & f(0)",
                  "5 2 2 2 2 2 2 3", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub f(c As Variant)\r\nif c then x = 1 else return then\r\n'z' & c\r\nend sub\r\nf(0) & '/' & f(1)",
                  "5 2 2 2 2 2 2 2 2 3", "/|string", "", "/|string", ""});
    runTwoRunCases({
        {false, 64, 100000, "k = 0\r\nif k then return then\r\n5 + 1", "6|double", "", "6|double", ""},
        {false, 64, 100000, "k = 1\r\nif k then return then\r\n5 + 1", "|error", "", "|error", ""},
        {false, 64, 100000, "k = 0\r\nif k then return then\r\n'a' & 1", "a1|string", "", "a1|string", ""},
        {false, 64, 100000, "k = 0\r\nif k then return break\r\n\r\ntrue", "1|integer", "", "1|integer", ""},
    });
}

// "return then" as a statement of its own, a literal first on the next line: run, nothing is
// returned; read skipping, the return and its word are a step each and the literal's line is
// read skipping after them
TEST(ReturnOfAWordInAPart, AStatementOfItsOwnBeforeALiteral)
{
    runStepSweep({false, "sub f(c As Variant)\r\nreturn then\r\n5 + c\r\nend sub\r\nf(0) & '/' & f(1)",
                  "5 2 2 2 2", "/|string", "", "/|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nif c then\r\nreturn break\r\n5 / 0\r\nelse\r\nx = 1\r\nend\r\nreturn 'r'\r\nend sub\r\nf(0) & '/' & f(1)",
                  "10 2 3 3 4 6 8 8 2 3 3 4 6", "r/|string", "", "r/|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nfor i = 1 to 2\r\nif i = c then exit\r\nreturn then\r\n1 / 0\r\nnext\r\nreturn 'r'\r\nend sub\r\nf(1) & '/' & f(5)",
                  "9 2 2 2 3 3 4 4 5 7 7 2 2 2 3 3 4 4 5", "r/|string", "", "r/|string", ""});
    runTwoRunCases({
        {false, 64, 100000, "sub f(c As Variant)\r\nexit sub\r\nreturn then\r\n2 - nope\r\nend sub\r\nf(1)", "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "x = 1\r\nreturn then\r\n5", "|error", "", "|error", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\nreturn then\r\n5\r\nend\r\n6", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "sub f(c As Variant)\r\nreturn then\r\n\r\n5\r\n+ 1\r\nend sub\r\nf(0) & '/' & f(1)", "/|string",
         "", "/|string", ""},
    });
}
