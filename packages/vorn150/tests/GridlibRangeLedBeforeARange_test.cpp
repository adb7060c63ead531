// A value led by a range, as an assignment's or a statement's own, ending before a range on its
// last line or first on a later one: the reader reads that range as the symbol after the value,
// corners and all, which clears the last operand it holds; the value is computed over the empty
// one so left once the range is read, and the range leads the next statement. Its corners
// failing fail on their own lines, before anything over the cleared operand is computed.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

// Checks that a range following an assigned value empties the operand just before it and leaves
// the rest alone. With c = 1, x = $[j, 1] + c becomes 0 + 0, so 0|double is returned instead of 1;
// under & the cleared operand is empty text. In $[j, 1] + $[c, j] & c the sum is finished first,
// giving 0, and only the c after & is emptied, which leaves the text 0. As in the other tests,
// scripts run twice, and a global one that defines a Sub or label fails on the second run.
TEST(RangeLedBeforeARange, Assigned)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\nc\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\nc\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + c\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + c\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 'a'\r\nj = 2\r\nc = $[j,\r\n1] & c\r\n\r\n$[1, 2]\r\nreturn c", "|string", "", "|string", ""},
        {true, 64, 100000, "c = 'a'\r\nj = 2\r\nc = $[j,\r\n1] & c\r\n\r\n$[1, 2]\r\nreturn c", "|string", "", "|string", ""},
        // only the last operand is cleared: what is below it is computed as it stands
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] * c + 2\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] * c + 2\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + $[c, j] & c\r\n$[1, 2]\r\nreturn x", "0|string", "", "0|string", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + $[c, j] & c\r\n$[1, 2]\r\nreturn x", "0|string", "", "0|string", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] - 'a'\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] - 'a'\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 1\r\nx = $[2,\r\n1] + c\r\n$[1, 2]\r\nlabel a\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nx = $[2,\r\n1] + c\r\n$[1, 2]\r\nlabel a\r\nreturn x", "0|double", "", "", "5行目 : label：a は定義済です "},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\ny = 1\r\nelse\r\nx = $[j,\r\n1] + c\r\n$[1, 2]\r\nend\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\ny = 1\r\nelse\r\nx = $[j,\r\n1] + c\r\n$[1, 2]\r\nend\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[j,\r\n1] & c\r\n$[1, 2]\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "|string", "", "|string", ""},
        {true, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[j,\r\n1] & c\r\n$[1, 2]\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedBeforeARange, AsStatements)
{
    // "j = 2" before one would read the range as the symbol after its own value
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[2,\r\n1] + c\r\n$[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 1\r\nif c then\r\n$[2,\r\n1] + c\r\n$[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[2,\r\n1] + $[1, 2] + c\r\n$[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 1\r\nif c then\r\n$[2,\r\n1] + $[1, 2] + c\r\n$[1, 2]\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif c then\r\n$[2, 1] +\r\nc\r\n$[zz, 2]\r\nend\r\nreturn c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nif c then\r\n$[2, 1] +\r\nc\r\n$[zz, 2]\r\nend\r\nreturn c", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub f(j As Variant)\r\n$[j,\r\n1] & j\r\n$[1, 2]\r\nreturn j\r\nend sub\r\nf(1) & f(2)", "12|string", "", "12|string", ""},
        {true, 64, 100000, "sub f(j As Variant)\r\n$[j,\r\n1] & j\r\n$[1, 2]\r\nreturn j\r\nend sub\r\nf(1) & f(2)", "12|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(j As Variant)\r\n$[j,\r\n1] & j\r\n$[1, 2, 3]\r\nreturn j\r\nend sub\r\nf(1) & f(2)", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(j As Variant)\r\n$[j,\r\n1] & j\r\n$[1, 2, 3]\r\nreturn j\r\nend sub\r\nf(1) & f(2)", "", "4行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(j As Variant)\r\nc = j\r\n$[j,\r\n1] & c\r\n$[1, 2]\r\nreturn c\r\nend sub\r\nf(1) & f(2)", "", "4行目 : c error に errorは 代入できません", "", "4行目 : c error に errorは 代入できません"},
        {true, 64, 100000, "sub f(j As Variant)\r\nc = j\r\n$[j,\r\n1] & c\r\n$[1, 2]\r\nreturn c\r\nend sub\r\nf(1) & f(2)", "", "4行目 : c error に errorは 代入できません", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedBeforeARange, WhatFails)
{
    // Nothing here defines a Sub or a label, so both runs and both flags expect the same error.
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1, 2, 3]\r\nreturn x", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1, 2, 3]\r\nreturn x", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[zz, 2]\r\nreturn x", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[zz, 2]\r\nreturn x", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[]\r\nreturn x", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[]\r\nreturn x", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[c / 0, 2]\r\nreturn x", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[c / 0, 2]\r\nreturn x", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        // the range goes on as the next statement's lead
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1,\r\n2] + zz\r\nreturn x", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1,\r\n2] + zz\r\nreturn x", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + $[1, 2, 3] + c\r\n$[1, 2]\r\nreturn x", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + $[1, 2, 3] + c\r\n$[1, 2]\r\nreturn x", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
    });
}

TEST(RangeLedBeforeARange, OnTheValuesLastLine)
{
    // a division over the operand cleared fails once the range is read, on the range's line
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + c $[1, 1]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + c $[1, 1]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 3\r\nx = $[2, 1] + c $[1, 1] + c\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 3\r\nx = $[2, 1] + c $[1, 1] + c\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 3\r\nx = $[2,\r\n1] /\r\n0 $[1, 1]\r\nreturn x", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nx = $[2,\r\n1] /\r\n0 $[1, 1]\r\nreturn x", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nx = $[2,\r\n1] mod c $[1, 1]\r\nreturn x", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nx = $[2,\r\n1] mod c $[1, 1]\r\nreturn x", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] \\ c\r\n$[1, 1]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nif c then\r\n$[2,\r\n1] \\ c\r\n$[1, 1]\r\nend\r\nreturn c", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nd = 's'\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0 $[1, 1]\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nd = 's'\r\nc = c + 0\r\n$[2,\r\n1] /\r\n0 $[1, 1]\r\nc", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        // a division before the last operand, and one in the statement the range leads
        {false, 64, 100000, "c = 3\r\nx = $[2,\r\n1] / 2 + c\r\n$[1, 1]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 3\r\nx = $[2,\r\n1] / 2 + c\r\n$[1, 1]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + c $[1,\r\n1] / 0\r\nreturn x", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 3\r\nx = $[2,\r\n1] + c $[1,\r\n1] / 0\r\nreturn x", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
    });
    runStepSweep({false, "c = 3\r\nx = $[2,\r\n1] /\r\n0 $[1, 1]\r\nreturn x", "2", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"});
}

// The numbers give the line of each step in order, counted with the reader already on the
// following symbol. They show that the range after the value is not swallowed by the assignment
// but makes a statement with a step of its own.
TEST(RangeLedBeforeARange, StepLimits)
{
    runStepSweep({false, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1, 2]\r\nreturn x", "2 3 5 6 6", "0|double", "", "0|double", ""});
    runStepSweep({false, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\nc\r\n$[1, 2]\r\nreturn x", "2 3 5 6 6", "0|double", "", "0|double", ""});
    runStepSweep({false, "c = 1\r\nj = 2\r\nx = $[j,\r\n1] + c\r\n$[1,\r\n2] + zz\r\nreturn x", "2 3 6", "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"});
    // The leading 8 comes after the Sub's definition has been passed over; the run 2 3 5 6 6 then
    // appears twice, once for f(1) and once for f(2). Both calls return empty text, so joining
    // them gives an empty string.
    runStepSweep({false, "sub f(j As Variant)\r\nc = j\r\nx = $[j,\r\n1] & c\r\n$[1, 2]\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "8 2 3 5 6 6 2 3 5 6 6", "|string", "", "|string", ""});
}

namespace {
// Wraps c in k pairs of parentheses, for example (((c))) for 3. It is local to this file, which
// lets another test file define its own groups without a clash at link time.
std::string groups(int k)
{
    // The cast needs k to be zero or more, as a negative count would become an enormous size.
    return std::string(std::size_t(k), '(') + "c" + std::string(std::size_t(k), ')');
}
} // namespace

TEST(RangeLedBeforeARange, NearTheNestingLimit)
{
    // a group in the value fails on its own line; one among the range's corners, read a level
    // deeper, on the range's
    const struct {
        // Held as a string because the text is assembled from groups(); the pointer passed on
        // below stays valid only while this table exists.
        std::string script;
        const char *value, *error;
    } rows[] = {
        {"c = 1\r\nx = $[2,\r\n1] + " + groups(398) + "\r\n$[1, 2]\r\nreturn x", "0|double", ""},
        {"c = 1\r\nx = $[2,\r\n1] + " + groups(399) + "\r\n$[1, 2]\r\nreturn x", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nx = $[2,\r\n1] + c\r\n$[" + groups(397) + ", 2]\r\nreturn x", "0|double", ""},
        {"c = 1\r\nx = $[2,\r\n1] + c\r\n$[" + groups(398) + ", 2]\r\nreturn x", "", "4行目 : エラー：式の入れ子が深すぎます"},
    };
    // The outcome must not depend on the global flag or on the run, so one expected value and
    // error serve all four results of a row.
    for (const auto& r : rows)
        for (const bool global : {false, true})
            runTwoRunCases({{global, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error}});
}

// An assignment whose value opens with a range of no corners: the reader fails as it reads the
// "]", on that one's line, the target read first (a Sub's name fails for want of its "(" instead).
TEST(AssignedEmptyRange, FailsAtItsClose)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[] +\r\nc\r\nreturn x", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[] +\r\nc\r\nreturn x", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nc = $[] & c\r\n$[1, 2]", "", "2行目 : エラー：型が合いません", "", "2行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nc = $[] & c\r\n$[1, 2]", "", "2行目 : エラー：型が合いません", "", "2行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nif c then\r\nzz2 = $[]\r\nend\r\nreturn c", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nif c then\r\nzz2 = $[]\r\nend\r\nreturn c", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nx = $[\r\n] + c", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nx = $[\r\n] + c", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nif c then\r\nx = $[\r\n\r\n] & c\r\nend", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nif c then\r\nx = $[\r\n\r\n] & c\r\nend", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        // a comment there is read as a corner
        {false, 64, 100000, "c = 1\r\nx = $[\r\n' n\r\n] + c", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nx = $[\r\n' n\r\n] + c", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[] + c\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {true, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[] + c\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "", "3行目 : エラー：型が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(j As Variant)\r\nreturn j\r\nend sub\r\nc = 1\r\nf = $[] + c\r\nreturn c", "", "5行目 : f：関数呼び出しに'('がありません", "", "5行目 : f：関数呼び出しに'('がありません"},
        {true, 64, 100000, "sub f(j As Variant)\r\nreturn j\r\nend sub\r\nc = 1\r\nf = $[] + c\r\nreturn c", "", "5行目 : f：関数呼び出しに'('がありません", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "c = 1\r\nj = 2\r\nx = $[] +\r\nc\r\nreturn x", "2 3", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"});
}
