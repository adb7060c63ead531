// A quote left open at its line's end ("c = c + 1 ' n") in loop bodies, blocks and Sub bodies,
// an operator, a literal or "(" first on a later line: the quote is an empty operand, as a
// comment is, the value held going on with the operator (or the literal a statement of its
// own), run and read skipping.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(OpenQuoteLinesAfter, OperatorsBelow)
{
    // the value held goes on with the operator; what the text ends with is that value
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n- 3\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- 3\r\nnext", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n* \"a\"\r\nnext", "a|string", "", "a|string", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\nand 0\r\nnext", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n= 1\r\nnext", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\n' n\r\n+ c\r\nwend", "0|double", "", "0|double", ""},
        {false, 64, 100000, "c = 0\r\ni = 0\r\ndo\r\ni = i + 1\r\n\"t\" ' n\r\n& i\r\nloop until i >= 2", "1|double", "", "1|double", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- 3 ' m\r\nc = c * 2\r\nnext\r\nc", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- c +\r\nc\r\nnext", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = \"a\"\r\nfor i = 1 to 2\r\nc = c & 1 ' n\r\n- 3\r\nnext\r\nc", "a11|string", "", "a11|string", ""},
    });
}

TEST(OpenQuoteLinesAfter, OperandsBelow)
{
    // a literal or "(" leads a statement of its own after the quote's
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n3\r\nnext", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1 ' n\r\n3\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n(c)\r\nnext", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n\"s\"\r\nnext", "s|string", "", "s|string", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n(1) + c\r\nnext", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\ntrue\r\nnext", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n\r\n3\r\nnext", "3|integer", "", "3|integer", ""},
    });
}

TEST(OpenQuoteLinesAfter, Failures)
{
    // a name found nowhere, a division by zero (on the line of the symbol after its divisor)
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- zz\r\nnext", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- 3 & zz\r\nnext", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n/ 0\r\nnext\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n(c / 0)\r\nnext\r\nc", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n(zz)\r\nnext\r\nc", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
    });
}

TEST(OpenQuoteLinesAfter, BlocksAndSubs)
{
    // taken, read skipping (nothing of it fails), in an else, a loop run no pass, a Sub called
    // and one never called; a Sub defined once, a second run fails at its definition
    runTwoRunCases({
        {false, 64, 100000, "c = 1\r\nif c then\r\nc = c + 1 ' n\r\n- 3\r\nend\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 1\r\nif c then\r\nc = c + 1 ' n\r\n- 3\r\nend", "-1|double", "", "-1|double", ""},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\nc = c + 1 ' n\r\n- zz\r\nend\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\nc = c + 1 ' n\r\n(c / 0)\r\nend\r\nc", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\nc = c + 1 ' n\r\n3\r\nend", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "c = 1\r\nif 0 then\r\nc = 9\r\nelse\r\nc = c + 1 ' n\r\n- 3\r\nend\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 1\r\nif c then\r\nc = 9\r\nelse\r\nc = c + 1 ' n\r\n/ 0\r\nend\r\nc", "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nif i > 5 then\r\nc = c + 1 ' n\r\n- zz\r\nend\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 0\r\nc = c + 1 ' n\r\n- zz\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub f(c As Variant)\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- 3\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "56|string", "", "56|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- 3\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "56|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nc = c + 1 ' n\r\n(c)\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "45|string", "", "45|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nc = c + 1 ' n\r\n(c)\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "45|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nc = c + 1 ' n\r\n/ 0\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(c As Variant)\r\nc = c + 1 ' n\r\n/ 0\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "4行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub f(c As Variant)\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- zz\r\nnext\r\nreturn c\r\nend sub\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nsub f(c As Variant)\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- zz\r\nnext\r\nreturn c\r\nend sub\r\nc", "0|integer", "", "", "2行目 : Sub：f は定義済です "},
    });
}

TEST(OpenQuoteLinesAfter, NestingLimit)
{
    // the group below as deep as the reader takes it, and one deeper, run and read skipping
    const auto groups = [](int k) { return std::string(std::size_t(k), '(') + "c" + std::string(std::size_t(k), ')'); };
    const std::string scripts[] = {
        "c = 1\r\nif c then\r\n' n\r\n- " + groups(397) + "\r\nend\r\nc",
        "c = 1\r\nif c then\r\n' n\r\n- " + groups(398) + "\r\nend\r\nc",
        "c = 1\r\nif c then\r\n' n\r\n" + groups(397) + "\r\nend\r\nc",
        "c = 1\r\nif c then\r\n' n\r\n" + groups(398) + "\r\nend\r\nc",
        "c = 1\r\nif 0 then\r\n' n\r\n- " + groups(397) + "\r\nend\r\nc",
        "c = 1\r\nif 0 then\r\n' n\r\n- " + groups(398) + "\r\nend\r\nc",
        "sub f(c As Variant)\r\nc = c + 1 ' n\r\n- " + groups(397) + "\r\nreturn c\r\nend sub\r\nf(3)",
        "sub f(c As Variant)\r\nc = c + 1 ' n\r\n- " + groups(398) + "\r\nreturn c\r\nend sub\r\nf(3)",
    };
    const char* deep4 = "4行目 : エラー：式の入れ子が深すぎます";
    const char* deep3 = "3行目 : エラー：式の入れ子が深すぎます";
    const char* defined = "1行目 : Sub：f は定義済です ";
    runTwoRunCases({
        {false, 64, 100000, scripts[0].c_str(), "1|integer", "", "1|integer", ""},
        {false, 64, 100000, scripts[1].c_str(), "", deep4, "", deep4},
        {false, 64, 100000, scripts[2].c_str(), "1|integer", "", "1|integer", ""},
        {false, 64, 100000, scripts[3].c_str(), "", deep4, "", deep4},
        {false, 64, 100000, scripts[4].c_str(), "1|integer", "", "1|integer", ""},
        {false, 64, 100000, scripts[5].c_str(), "", deep4, "", deep4},
        {false, 64, 100000, scripts[6].c_str(), "4|integer", "", "4|integer", ""},
        {true, 64, 100000, scripts[6].c_str(), "4|integer", "", "", defined},
        {false, 64, 100000, scripts[7].c_str(), "", deep3, "", deep3},
        {true, 64, 100000, scripts[7].c_str(), "", deep3, "", defined},
    });
}

TEST(OpenQuoteLinesAfter, StepLimit)
{
    // the quote's statement and what goes on from it take one step, the literal one of its own
    runStepSweep({false, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n- 3\r\nnext\r\nc", "2 2 2 3 3 5 3 3 5 3 3 6", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "c = 0\r\nfor i = 1 to 2\r\nc = c + 1 ' n\r\n3\r\nnext\r\nc", "2 2 2 3 3 4 5 3 3 4 5 3 3 4 6", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "c = 1\r\nif 0 then\r\nc = c + 1 ' n\r\n- c\r\nend\r\nc", "2 3 3 6", "1|integer", "", "1|integer", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nc = c + 1 ' n\r\n(c)\r\nreturn c\r\nend sub\r\nf(3)", "6 2 2 3 4 4", "4|integer", "", "4|integer", ""});
}
