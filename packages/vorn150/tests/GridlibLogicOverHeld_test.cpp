// and, or and xor after a ")" (or "())") standing as a statement, their right operand a comment
// or the text's end: the reader's empty operand there is the value held itself, so a sheet or a
// range held stays whole, its number alone set. Anything computed before the operator leaves a
// value of its own, and/or/xor then set that one's number.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ")" opens a statement with no "(" before it and works on the value the previous statement
// left held. A range given by two numbers prints them twice, so $[2, 3] is "2 3 2 3", and a sheet
// prints as empty text before its type. A not with nothing after it counts as an empty operand
// too. In the row with if 0 the operator is only read past, and the range must come through that
// unchanged as well.
const std::vector<TwoRunCase> kHeldWhole = {
        {false, 64, 20000,
         "x = $[2, 3]\r\n) and // c",
         "2 3 2 3|range", "", "2 3 2 3|range", ""},
        {false, 64, 20000,
         "x = $[1, 2, 3, 4]\r\n) or",
         "1 2 3 4|range", "", "1 2 3 4|range", ""},
        {false, 64, 20000,
         "x = SELF\r\n()) xor // c",
         "|grid", "", "|grid", ""},
        {false, 64, 20000,
         "x = $[0, 0]\r\n) xor",
         "0 0 0 0|range", "", "0 0 0 0|range", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) and not",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) and // c\r\nx",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\nif 0 then\r\n) and // c\r\nend",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = SELF\r\n) and // c\r\n) or",
         "|grid", "", "|grid", ""},
};

// Here the result is no longer a range or a sheet. A range counts as 0 in arithmetic, so ) + 1
// gives 1, and 1 and 1 stays 1 as a double. In ) and 0 or the first operator has a real operand
// and yields the integer 0, which the or then combines with itself. The xor row gives 0 whatever
// the comparison yields, because a number xor itself is 0.
const std::vector<TwoRunCase> kComputedFirst = {
        {false, 64, 20000,
         "x = $[1, 2]\r\n) + 1 and // c",
         "1|double", "", "1|double", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) & 'k' or // c",
         "k|string", "", "k|string", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) and 0 or // c",
         "0|integer", "", "0|integer", ""},
        {false, 64, 20000,
         "x = SELF\r\n()) < 1 xor",
         "0|double", "", "0|double", ""},
};

// The first row reads what the loop leaves held, 0 5 0 5, and not the range last assigned to x;
// the row after it names x and gets 3 5 3 5. A Sub without a return gives back an empty value even
// when a range was held at its end, so joining m(1), "|" and m(2) prints a lone "|".
const std::vector<TwoRunCase> kInBodies = {
        {false, 64, 20000,
         "for i = 1 to 2\r\nx = $[i, 5]\r\n) and // c\r\nnext",
         "0 5 0 5|range", "", "0 5 0 5|range", ""},
        {false, 64, 20000,
         "for i = 1 to 3\r\nx = $[i, 5]\r\n) or // c\r\nnext\r\nx",
         "3 5 3 5|range", "", "3 5 3 5|range", ""},
        {false, 64, 20000,
         "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = $[i, i]\r\n()) xor // c\r\nwend\r\nx",
         "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nx = $[n, 2]\r\n) and // c\r\nend sub\r\nm(1) & '|' & m(2)",
         "||string", "", "||string", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nx = $[n, 2]\r\n) and // c\r\nend sub\r\nm(1) & '|' & m(2)",
         "||string", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nx = $[i, n]\r\n) or // c\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nx = $[i, n]\r\n) or // c\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\nx = SELF\r\n) and // c\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "1|2|string", "", "1|2|string", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\nx = SELF\r\n) and // c\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "1|2|string", "", "", "1行目 : Sub：m は定義済です "},
};

// An error in the assignment is reported on its own line, before the ")" is reached, and one in
// the operator's left side on the line of the ")". An opening "(" after the and is a real operand,
// so its missing ")" fails where an empty operand would not. In the last row the Sub stays defined
// although the first run failed inside it.
const std::vector<TwoRunCase> kErrors = {
        {false, 64, 20000,
         "x = $[1, nope]\r\n) and // c",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) + nope and // c",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) / 0 and // c",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) and (",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nx = $[n, 2]\r\n) * nix or // c\r\nend sub\r\nm(1)",
         "", "3行目 : エラー：nix は未定義です", "", "3行目 : エラー：nix は未定義です"},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nx = $[n, 2]\r\n) * nix or // c\r\nend sub\r\nm(1)",
         "", "3行目 : エラー：nix は未定義です", "", "1行目 : Sub：m は定義済です "},
};

const std::vector<StepSweep> kStepLimits = {
        {false, "sub m(n As Variant)\r\nfor i = 1 to n\r\nx = $[i, n]\r\n) or // c\r\nnext\r\nif 0 then\r\n) and // c\r\nend\r\nreturn x\r\nend sub\r\nm(2)",
         "11 2 2 2 3 4 5 3 4 5 3 4 6 7 9 9", "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, "x = SELF\r\nfor i = 1 to 2\r\n()) and // c\r\ny = $[i, 3]\r\nnext\r\n) xor",
         "2 2 2 3 4 5 3 4 5 3 4 6", "0 3 0 3|range", "", "0 3 0 3|range", ""},
};

} // namespace

TEST(LogicOverHeld, SheetsAndRangesHeldWhole)
{
    runTwoRunCases(kHeldWhole);
}

TEST(LogicOverHeld, ValueComputedBeforeTheOperator)
{
    runTwoRunCases(kComputedFirst);
}

TEST(LogicOverHeld, InLoopsIfsAndSubs)
{
    runTwoRunCases(kInBodies);
}

TEST(LogicOverHeld, ErrorsBeforeTheOperator)
{
    runTwoRunCases(kErrors);
}

TEST(LogicOverHeld, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
