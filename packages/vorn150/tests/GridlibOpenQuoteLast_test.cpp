// A value whose last operand is a quote left open at its line's end, the value going on on the
// next line ("c = c + ' n" then "1"): the quote is passed over as a comment standing for the last
// operand is, run and read skipping, at the top, in blocks, loops and Sub bodies.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(OpenQuoteLast, AtTheTop)
{
    // the quote stands for the operand, the operator's left one's value kept; the line below is a
    // statement of its own
    runTwoRunCases({
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n1\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n1", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = 2 < ' n\r\n1\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c mod ' n\r\n\r\n1\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + 2 * ' n\r\n1\r\nc", "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' \"x\r\n1\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + '\r\n1\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n' m\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n// m\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n(1)\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = - ' n\r\n1\r\nc", "-5|integer", "", "-5|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + - ' n\r\n1\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = not c + ' n\r\n1\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = LEN(\"ab\") + ' n\r\n1\r\nc", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\nc\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n", "10|double", "", "10|double", ""},
    });
}

TEST(OpenQuoteLast, Failures)
{
    // a name found nowhere, a division by zero or a type fault, on the line the reader names
    runTwoRunCases({
        {false, 64, 100000, "c = 5\r\nc = c & ' n\r\n1\r\nc", "", "3行目 : c integer に stringは 代入できません", "", "3行目 : c integer に stringは 代入できません"},
        {false, 64, 100000, "c = 5\r\nc = \"a\" + ' n\r\n1\r\nc", "", "3行目 : c integer に stringは 代入できません", "", "3行目 : c integer に stringは 代入できません"},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\nzz\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 5\r\nc = zz + ' n\r\n1\r\nc", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 5\r\nc = c / 0 + ' n\r\n1\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 5\r\nc = c / ' n\r\n1\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n$[1, 2]\r\nc", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "c = 5\r\nc = c + ' n\r\n1 / 0\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    });
}

TEST(OpenQuoteLast, BlocksAndSubs)
{
    // taken, read skipping (a branch not taken, a loop run no pass, a Sub never called), a Sub
    // called, local and global (defined once, a second run fails at its definition)
    runTwoRunCases({
        {false, 64, 100000, "c = 5\r\nif c then\r\nc = c + ' n\r\n1\r\nend\r\nc", "10|integer", "", "10|integer", ""},
        {false, 64, 100000, "c = 5\r\nif 0 then\r\nc = c + ' n\r\nzz\r\nend\r\nc", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "c = 5\r\nif 0 then\r\nc = c / 0 + ' n\r\n1\r\nend\r\nc", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "c = 5\r\nif c then\r\nc = 1\r\nelse\r\nc = zz + ' n\r\n1\r\nend\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 5\r\nfor i = 1 to 2\r\nc = c + ' n\r\n1\r\nnext\r\nc", "20|integer", "", "20|integer", ""},
        {false, 64, 100000, "c = 5\r\nfor i = 1 to 0\r\nc = zz + ' n\r\n1\r\nnext\r\nc", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "c = 5\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nc = c & ' n\r\n1\r\nwend\r\nc", "", "6行目 : c integer に stringは 代入できません", "", "6行目 : c integer に stringは 代入できません"},
        {false, 64, 100000, "sub f(c As Variant)\r\nc = c + ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "68|string", "", "68|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nc = c + ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "68|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nc = c / ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "11|string", "", "11|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nc = c / ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "11|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 5\r\nsub f(c As Variant)\r\nc = c + ' n\r\nzz\r\nreturn c\r\nend sub\r\nc", "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "c = 5\r\nsub f(c As Variant)\r\nc = c + ' n\r\nzz\r\nreturn c\r\nend sub\r\nc", "5|integer", "", "", "2行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 5\r\nsub f(c As Variant)\r\nc = zz + ' n\r\n1\r\nreturn c\r\nend sub\r\nc", "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "c = 5\r\nsub f(c As Variant)\r\nc = zz + ' n\r\n1\r\nreturn c\r\nend sub\r\nc", "5|integer", "", "", "2行目 : Sub：f は定義済です "},
    });
}

TEST(OpenQuoteLast, NestingLimit)
{
    // the group before the quote as deep as the reader takes it, and one deeper, run and read
    // skipping
    const auto groups = [](int k) { return std::string(std::size_t(k), '(') + "c" + std::string(std::size_t(k), ')'); };
    const std::string scripts[] = {
        "c = 5\r\nc = " + groups(397) + " + ' n\r\n1\r\nc",
        "c = 5\r\nif 0 then\r\nc = " + groups(397) + " + ' n\r\n1\r\nend\r\nc",
        "sub f(c As Variant)\r\nc = " + groups(397) + " + ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3)",
        "c = 5\r\nc = " + groups(398) + " + ' n\r\n1\r\nc",
        "c = 5\r\nif 0 then\r\nc = " + groups(398) + " + ' n\r\n1\r\nend\r\nc",
        "sub f(c As Variant)\r\nc = " + groups(398) + " + ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3)",
        "c = 5\r\nc = " + groups(399) + " + ' n\r\n1\r\nc",
        "c = 5\r\nif 0 then\r\nc = " + groups(399) + " + ' n\r\n1\r\nend\r\nc",
        "sub f(c As Variant)\r\nc = " + groups(399) + " + ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3)",
    };
    runTwoRunCases({
        {false, 64, 100000, scripts[0].c_str(), "10|integer", "", "10|integer", ""},
        {false, 64, 100000, scripts[1].c_str(), "5|integer", "", "5|integer", ""},
        {false, 64, 100000, scripts[2].c_str(), "6|integer", "", "6|integer", ""},
        {true, 64, 100000, scripts[2].c_str(), "6|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, scripts[3].c_str(), "10|integer", "", "10|integer", ""},
        {false, 64, 100000, scripts[4].c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 100000, scripts[5].c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, 64, 100000, scripts[5].c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, scripts[6].c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 100000, scripts[7].c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "", "3行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 100000, scripts[8].c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "", "2行目 : エラー：式の入れ子が深すぎます"},
        {true, 64, 100000, scripts[8].c_str(), "", "2行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(OpenQuoteLast, StepLimit)
{
    // the quote's statement takes one step, the literal below one of its own
    runStepSweep({false, "c = 5\r\nc = c + ' n\r\n1\r\nc", "2 3 4", "10|integer", "", "10|integer", ""});
    runStepSweep({false, "c = 5\r\nfor i = 1 to 2\r\nc = c + ' n\r\n1\r\nnext\r\nc", "2 2 2 3 4 5 3 4 5 3 4 6", "20|integer", "", "20|integer", ""});
    runStepSweep({false, "c = 5\r\nif 0 then\r\nc = c + ' n\r\nzz\r\nend\r\nc", "2 3 4 6", "5|integer", "", "5|integer", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nc = c + ' n\r\n1\r\nreturn c\r\nend sub\r\nf(3)", "6 2 3 4 4", "6|integer", "", "6|integer", ""});
}
