// An assignment led by a range, its value going on below the range's "]" after an operator:
// the range read by the reader after the "=", corners and all (on its own line or over lines),
// the value computed from it on its lines. Read skipped, its corners are read and the lines
// counted up to the value's end; a range of a wrong count fails on its "]"'s line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(RangeLedAssignsBelow, CornersOnTheRangesLine)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n1\r\nreturn x", "2|double", "", "2|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n1\r\nreturn x", "2|double", "", "2|double", ""},
        {false, 64, 100000, "c = 'a'\r\nj = 2\r\nc = $[j, 1] &\r\nc\r\nreturn c", "a|string", "", "a|string", ""},
        {true, 64, 100000, "c = 'a'\r\nj = 2\r\nc = $[j, 1] &\r\nc\r\nreturn c", "a|string", "", "a|string", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nc = $[j, 1, 2, 1] * c -\r\n\r\n1\r\nreturn c", "-1|integer", "", "-1|integer", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nc = $[j, 1, 2, 1] * c -\r\n\r\n1\r\nreturn c", "-1|integer", "", "-1|integer", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\n(c\r\n+ 1)\r\nreturn x", "2|double", "", "2|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\n(c\r\n+ 1)\r\nreturn x", "2|double", "", "2|double", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n$[1, 1]\r\nreturn x", "1|double", "", "1|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n$[1, 1]\r\nreturn x", "1|double", "", "1|double", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\nc\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\nc\r\n$[1, 2]\r\nreturn x", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\nzz\r\nreturn x", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] +\r\nzz\r\nreturn x", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + zz +\r\nc\r\nreturn x", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] + zz +\r\nc\r\nreturn x", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] /\r\n0\r\nreturn x", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1] /\r\n0\r\nreturn x", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[zz, 1] +\r\nc\r\nreturn x", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[zz, 1] +\r\nc\r\nreturn x", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1, 2] +\r\nc\r\nreturn x", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[j, 1, 2] +\r\nc\r\nreturn x", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nx = $[] +\r\nc\r\nreturn x", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nx = $[] +\r\nc\r\nreturn x", "", "3行目 : エラー：型が合いません", "", "3行目 : エラー：型が合いません"},
        {false, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[j, 1] + c +\r\n1\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "23|string", "", "23|string", ""},
        {true, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[j, 1] + c +\r\n1\r\nreturn x\r\nend sub\r\nf(1) & f(2)", "23|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedAssignsBelow, ReadSkipped)
{
    // a name after the block fails on its own line: every line of the value is counted
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c +\r\n1\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c +\r\n1\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + zz +\r\nc\r\nend\r\nzz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + zz +\r\nc\r\nend\r\nzz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n\r\n1] *\r\n\r\nc + 1\r\nend\r\nzz", "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n\r\n1] *\r\n\r\nc + 1\r\nend\r\nzz", "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[$[1,\r\n2], 1] + c +\r\n1\r\nend\r\nzz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[$[1,\r\n2], 1] + c +\r\n1\r\nend\r\nzz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j, 1\r\n] + c +\r\n1 ' n\r\nend\r\nzz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j, 1\r\n] + c +\r\n1 ' n\r\nend\r\nzz", "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif c then\r\ny = 1\r\nelse\r\nx = $[j,\r\n1] / 0 +\r\nc\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif c then\r\ny = 1\r\nelse\r\nx = $[j,\r\n1] / 0 +\r\nc\r\nend\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1, 2] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1, 2] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + $[] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + $[] +\r\nc\r\nend\r\nreturn c", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {false, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c\r\n$[1, 2, 3]\r\nend\r\nreturn c", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c\r\n$[1, 2, 3]\r\nend\r\nreturn c", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[j,\r\n1] + c +\r\n1\r\nreturn x\r\nend sub\r\nc = 3\r\nzz", "", "9行目 : エラー：zz は未定義です", "", "9行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f(j As Variant)\r\nc = j\r\nx = $[j,\r\n1] + c +\r\n1\r\nreturn x\r\nend sub\r\nc = 3\r\nzz", "", "9行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedAssignsBelow, InLoops)
{
    // run on each pass, read skipped as the loop leaves
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n1\r\nnext\r\nreturn c", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n1\r\nnext\r\nreturn c", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j, 1] + c +\r\n1\r\nnext\r\nreturn c", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j, 1] + c +\r\n1\r\nnext\r\nreturn c", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] & c &\r\nc\r\nnext\r\nreturn c", "", "6行目 : c integer に stringは 代入できません", "", "6行目 : c integer に stringは 代入できません"},
        {true, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] & c &\r\nc\r\nnext\r\nreturn c", "", "6行目 : c integer に stringは 代入できません", "", "6行目 : c integer に stringは 代入できません"},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nif j > 1 then\r\nc = $[j,\r\n1] + c +\r\n1\r\nend\r\nnext\r\nreturn c", "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nif j > 1 then\r\nc = $[j,\r\n1] + c +\r\n1\r\nend\r\nnext\r\nreturn c", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + zz +\r\nc\r\nnext\r\nreturn c", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + zz +\r\nc\r\nnext\r\nreturn c", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] /\r\n0\r\nnext\r\nreturn c", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] /\r\n0\r\nnext\r\nreturn c", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nj = 1\r\nwhile j < 3\r\nc = $[j,\r\n1] + c +\r\n1\r\nj = j + 1\r\nwend\r\nreturn c", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "c = 0\r\nj = 1\r\nwhile j < 3\r\nc = $[j,\r\n1] + c +\r\n1\r\nj = j + 1\r\nwend\r\nreturn c", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nj = 0\r\ndo\r\nj = j + 1\r\nc = $[j,\r\n1] + c +\r\n1\r\nloop until j > 1\r\nreturn c", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "c = 0\r\nj = 0\r\ndo\r\nj = j + 1\r\nc = $[j,\r\n1] + c +\r\n1\r\nloop until j > 1\r\nreturn c", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "sub f(j As Variant)\r\nc = 0\r\nfor i = 1 to j\r\nc = $[j,\r\n1] + c +\r\n1\r\nnext\r\nreturn c\r\nend sub\r\nf(2)", "2|integer", "", "2|integer", ""},
        {true, 64, 100000, "sub f(j As Variant)\r\nc = 0\r\nfor i = 1 to j\r\nc = $[j,\r\n1] + c +\r\n1\r\nnext\r\nreturn c\r\nend sub\r\nf(2)", "2|integer", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedAssignsBelow, StepLimits)
{
    runStepSweep({false, "c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n1\r\nreturn x", "2 3 5 5", "2|double", "", "2|double", ""});
    runStepSweep({false, "c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n1\r\nnext\r\nreturn c", "2 2 2 3 6 3 6 3 7 7", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "c = 0\r\nfor j = 1 to 2\r\nc = $[j, 1] + c +\r\n1\r\nnext\r\nreturn c", "2 2 2 3 5 3 5 3 6 6", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c +\r\n1\r\nend\r\nreturn c", "2 3 4 8 8", "1|integer", "", "1|integer", ""});
}

namespace {
// Builds c inside k pairs of parentheses, so groups(2) is ((c)) and groups(0) is plain c. The
// unnamed namespace keeps it apart from the helper of the same name in another test file.
std::string groups(int k)
{
    // k must not be negative: the cast would turn it into a huge length and the string constructor
    // would throw.
    return std::string(std::size_t(k), '(') + "c" + std::string(std::size_t(k), ')');
}
} // namespace

// Finds the depth at which each way of reading gives up. At 397 groups all three scripts work; at
// 398 the plain assignment still does, but the skipped block and the loop fail, so they have one
// level less to spare; at 399 all three fail. The error names the line holding the groups: 4, 6 or
// 5.
TEST(RangeLedAssignsBelow, NearTheNestingLimit)
{
    // read skipped, a group too deep below fails on its own line
    const struct {
        // Owns the text built at run time, since the case rows are handed only a pointer into it;
        // the table must outlive the calls below.
        std::string script;
        const char *value, *error;
    } rows[] = {
        {"c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n" + groups(397) + "\r\nreturn x", "2|double", ""},
        {"c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c +\r\n" + groups(397) + "\r\nend\r\nreturn c", "1|integer", ""},
        {"c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n" + groups(397) + "\r\nnext\r\nreturn c", "0|integer", ""},
        {"c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n" + groups(398) + "\r\nreturn x", "2|double", ""},
        {"c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c +\r\n" + groups(398) + "\r\nend\r\nreturn c", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {"c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n" + groups(398) + "\r\nnext\r\nreturn c", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nj = 2\r\nx = $[j, 1] + c +\r\n" + groups(399) + "\r\nreturn x", "", "4行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nj = 2\r\nif 0 then\r\nx = $[j,\r\n1] + c +\r\n" + groups(399) + "\r\nend\r\nreturn c", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {"c = 0\r\nfor j = 1 to 2\r\nc = $[j,\r\n1] + c +\r\n" + groups(399) + "\r\nnext\r\nreturn c", "", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    // No script here defines a Sub or a label, so the same value and error are expected with
    // either flag and on both runs.
    for (const auto& r : rows)
        for (const bool global : {false, true})
            runTwoRunCases({{global, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error}});
}
