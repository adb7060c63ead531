// A quote left open at its line's end ("c = c + 1 ' n") in loop bodies, blocks and Sub
// bodies: cut at the line end into an empty symbol, it is a statement of its own read as an
// empty operand, as a comment is; what follows it on later lines, range-led statements too,
// run and read skipping.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(OpenQuotesInBodies, Loops)
{
    // every pass reads the open quote as a statement of its own, after the assignment before it
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\n' n\r\nc = c + i\r\nnext\r\nc", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "c = 0\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nc = c + 1 ' n\r\nwend\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\ni = 0\r\ndo\r\ni = i + 1\r\nc = c + i ' n\r\nloop until i >= 3\r\nc", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nnext\r\nnext\r\nc", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nif i = 2 then exit ' m\r\nnext\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nc = c / (i - 2)\r\nnext\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c & \"a\" ' n\r\nnext\r\nc", "", "3行目 : c integer に stringは 代入できません", "", "3行目 : c integer に stringは 代入できません"},
    });
}

TEST(OpenQuotesInBodies, WhatFollows)
{
    // another open quote or a comment after it is an empty symbol too; a quote closed on its
    // line is a string the name after it follows; an operator or a literal on the next line,
    // or a quote standing where an operand is wanted, the reader reads as before
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n' m\r\nc = c * 2\r\nnext\r\nc", "14|integer", "", "14|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n ' m\r\nc = c * 2\r\nnext\r\nc", "", "3行目 : エラー：m は未定義です", "", "3行目 : エラー：m は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n// m\r\nc = c * 2\r\nnext\r\nc", "14|integer", "", "14|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n$[2, 1] & c\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n$[1, 2, 3] & c\r\nnext\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n- 3\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n3\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n\r\nc = c + zz\r\nnext\r\nc", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + ' n\r\n1\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
    });
}

TEST(OpenQuotesInBodies, RangeLedAfter)
{
    // a range on the line after it leads a statement of its own, counts and corners failing
    // on their lines
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nif i = 2 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nif i = 2 then\r\n$[2, 1] &\r\n$[1, 2] / 0\r\nend\r\nnext\r\nc", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n$[2, 1] + $[1, 2] -\r\nc\r\nnext\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nwhile c < 2\r\nc = c + 1 ' n\r\nif c > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nwend\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n$[c / 0, 1] & c\r\nnext\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    });
}

TEST(OpenQuotesInBodies, BlocksAndSubs)
{
    // read skipping in an if not taken, in a loop inside one and in a Sub never called; a Sub
    // defined once, a second run fails at its definition
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nif c = 0 then\r\nc = c + 1 ' n\r\n$[2, 1] & c\r\nend\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nif 0 then\r\nc = c + 1 ' n\r\n$[1, 2, 3] & c\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nif 0 then\r\nc = 9\r\nelse\r\nc = c + 1 ' n\r\nc = c * 2\r\nend\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nif 0 then\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n$[1, 2, 3] & c\r\nnext\r\nend\r\nc & zz", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(c As Variant)\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "67|string", "", "67|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "67|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nc = c + 1 ' n\r\n$[2, 1] &\r\n$[1, 2] / 0\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(c As Variant)\r\nc = c + 1 ' n\r\n$[2, 1] &\r\n$[1, 2] / 0\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub f(c As Variant)\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n$[1, 2, 3] & c\r\nnext\r\nreturn c\r\nend sub\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub f(c As Variant)\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n$[1, 2, 3] & c\r\nnext\r\nreturn c\r\nend sub\r\nc", "0|integer", "", "", "2行目 : Sub：f は定義済です "},
    });
}

TEST(OpenQuotesInBodies, ValueHeld)
{
    // the open quote leaves the value held as it is, run or read skipping: what the text ends
    // with, or a Sub returning nothing leaves
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\n\"s\" ' n\r\nnext", "s|string", "", "s|string", ""},
        {false, 64, 100000, "x = 0\r\nwhile x < 2\r\nx = x + 1\r\n\"t\" ' n\r\nwend", "0|double", "", "0|double", ""},
        {false, 64, 100000, "x = 0\r\ndo\r\nx = x + 1\r\n' n\r\nloop until x > 1", "1|double", "", "1|double", ""},
        {false, 64, 100000, "c = 0\r\nif 0 then\r\n7\r\n' n\r\nelse\r\nend", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub f(a As Variant)\r\nfor i = 1 to 2\r\n7 ' n\r\nnext\r\nend sub\r\nf(0)", "|variant", "", "|variant", ""},
        {true, 64, 100000, "sub f(a As Variant)\r\nfor i = 1 to 2\r\n7 ' n\r\nnext\r\nend sub\r\nf(0)", "|variant", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(a As Variant)\r\nif a then\r\n\"s\" ' n\r\nend\r\nend sub\r\nf(0) & f(1)", "|string", "", "|string", ""},
        {true, 64, 100000, "sub f(a As Variant)\r\nif a then\r\n\"s\" ' n\r\nend\r\nend sub\r\nf(0) & f(1)", "|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(OpenQuotesInBodies, StepLimit)
{
    // the open quote takes a step of its own on each pass, read skipping too
    runStepSweep({false, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\nnext\r\nc", "2 2 2 3 3 4 3 3 4 3 3 4 3 3 5", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "c = 0\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\n' n\r\nc = c + i\r\nwend\r\nc", "2 3 4 5 6 7 4 5 6 7 4 5 6 8", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n$[2, 1] + $[1, 2] -\r\nc\r\nnext\r\nc", "2 2 2 3 3 4 6 3 3 4 6 3 3 4 7", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "c = 0\r\nif 0 then\r\nc = c + 1 ' n\r\nc = 5\r\nend\r\nc", "2 3 3 4 6", "0|integer", "", "0|integer", ""});
}
