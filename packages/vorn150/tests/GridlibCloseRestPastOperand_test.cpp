// A ")" (or "())") standing as a statement whose rest fails before it ends: an operand and a
// second operator before a not or a group left open to the text's end, groups left open with
// only line ends after them, and a not after a not. What the reader reads before the failing
// symbol fails first: a name found nowhere, a division by zero where the first operator binds
// as tight as the second.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kPastAnOperand = {
        {false, 64, 20000, "x = 5\r\n) * 2 - (", "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000, "x = 5\r\n) + 2 * ((", "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000, "x = 0\r\n) / 0 + not", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000, "x = 0\r\n) / x + not", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000, "x = 5\r\n) \\ 0 - (", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000, "x = 5\r\n) mod 0 & (", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000, "x = 5\r\n) + nope * not", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 5\r\n) ^ nope mod not", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 'a'\r\n) & 'b' ^ not", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "y = 2\r\nx = 5\r\n) + y * not", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 5\r\n()) - 0 / not", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
};

// a comparison or a logic operator first binds looser than the arithmetic after it
const std::vector<TwoRunCase> kLooserFirst = {
        {false, 64, 20000, "x = 5\r\n) = 2 * not", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 5\r\n) and 0 / (", "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000, "x = 'ab'\r\n) < 'a' + not", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 0\r\n) > nope - (", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        // a comparison second: what binds tighter is computed first
        {false, 64, 20000, "x = 5\r\n) + 2 = not", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 5\r\n) / 0 = not", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
};

const std::vector<TwoRunCase> kOpenToTheEnd = {
        {false, 64, 20000, "x = 5\r\n) + ((", "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000, "x = 5\r\n) and (((", "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000, "x = 5\r\n) + (\r\n", "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 20000, "x = 5\r\n) + ((\r\n", "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 20000, "x = 5\r\n) * 2 - (\r\n\r\n", "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
};

const std::vector<TwoRunCase> kNotAfterNot = {
        {false, 64, 20000, "x = 5\r\n) or not not", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 5\r\n) or not not 1", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 5\r\n) and not not\r\nx", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 5\r\n) xor not not nope", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
};

const std::vector<StepSweep> kStepLimits = {
        {false, "x = 0\r\nfor i = 1 to 2\r\nx = x + i\r\nnext\r\n) / 0 + not", "2 2 2 3 4 3 4 3 5", "",
         "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nwend\r\n) + i * ((", "2 3 4 3 4 3 5", "", "5行目 : ')'がありません", "",
         "5行目 : ')'がありません"},
};

} // namespace

TEST(CloseRestPastOperand, WhatIsReadBeforeTheFailure)
{
    runTwoRunCases(kPastAnOperand);
}

TEST(CloseRestPastOperand, LooserOperatorFirst)
{
    runTwoRunCases(kLooserFirst);
}

TEST(CloseRestPastOperand, GroupsLeftOpenToTheEnd)
{
    runTwoRunCases(kOpenToTheEnd);
}

TEST(CloseRestPastOperand, NotAfterNot)
{
    runTwoRunCases(kNotAfterNot);
}

TEST(CloseRestPastOperand, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
