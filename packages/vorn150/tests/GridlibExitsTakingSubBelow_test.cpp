// A one-line if's exit reads the next symbol even from a later line: where that is "sub" it is
// taken as "exit sub", so a Sub defined below is never declared and the statement after the
// word starts on the word's line. The if ends there, an else on that line not its own.
#include "TwoRunCases.h"

namespace {

TEST(ExitsTakingSubBelow, TheWordTakenFromTheNextLine)
{
    runTwoRunCases({
        // the header's "sub" is taken: f() is a call of a name found nowhere, on its line
        {false, 64, 100000, "for i = 1 to 3\r\nif i = 2 then exit\r\nsub f()\r\nend sub\r\nnext\r\ni",
         "", "3行目 : エラー：f は未定義です", "", "3行目 : エラー：f は未定義です"},
        {true, 64, 100000, "for i = 1 to 3\r\nif i = 2 then exit\r\nsub f()\r\nend sub\r\nnext\r\ni",
         "", "3行目 : エラー：f は未定義です", "", "3行目 : エラー：f は未定義です"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 5\r\ns = s & i\r\nif i = 3 then exit\r\nsub\r\nnext\r\ns & i",
         "1233|string", "", "1233|string", ""},
        // blank lines before the word; the rest of its line a statement of its own
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 5\r\ns = s & i\r\nif i = 3 then exit\r\n\r\nsub x = 9\r\nnext\r\ns & x",
         "1239|string", "", "1239|string", ""},
        // an else part, a nested if, a Sub's own exit
        {false, 64, 100000, "s = ''\r\ni = 0\r\nwhile i < 5\r\ni = i + 1\r\nif i < 3 then s = s & i else exit\r\nsub\r\nwend\r\ns & i",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 4\r\nif i > 1 then if i = 3 then exit\r\nsub\r\ns = s & i\r\nnext\r\ns & i",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n > 1 then exit\r\nsub\r\nreturn n\r\nend sub\r\nf(1) & '/' & f(2)",
         "1/|string", "", "1/|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n > 1 then exit\r\nsub\r\nreturn n\r\nend sub\r\nf(1) & '/' & f(2)",
         "1/|string", "", "", "1行目 : Sub：f は定義済です "},
        // a block's one-line else after its end
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 4\r\nif i = 9 then\r\ns = s & 'a'\r\nend else exit ' leave\r\nsub\r\ns = s & i\r\nnext\r\ns & i",
         "1|string", "", "1|string", ""},
    });
}

TEST(ExitsTakingSubBelow, WhatFollowsTheWord)
{
    runTwoRunCases({
        // an else on the word's line belongs to no if
        {false, 64, 100000, "for i = 1 to 3\r\nif i = 2 then exit\r\nsub\r\nelse\r\nnext\r\ni",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        // read skipping: the word taken all the same, the Sub's lines read as statements
        {false, 64, 100000, "c = 0\r\nif c then\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nsub f()\r\nend sub\r\nnext\r\nend\r\nc",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "for i = 1 to 3\r\nif 1 / 0 then exit\r\nsub\r\nnext\r\ni",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
    });
}

TEST(ExitsTakingSubBelow, StepLimits)
{
    runStepSweep({false, "s = ''\r\nfor i = 1 to 5\r\ns = s & i\r\nif i = 3 then exit\r\n\r\nsub x = 9\r\nnext\r\ns & x",
                  "2 2 2 3 4 4 6 7 3 4 4 6 7 3 4 4 6 8", "1239|string", "", "1239|string", ""});
    runStepSweep({false, "c = 0\r\nif c then\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nsub f()\r\nend sub\r\nnext\r\nend\r\nc",
                  "2 3 3 3 4 4 5 6 6 9", "0|integer", "", "0|integer", ""});
    runStepSweep({false, "s = ''\r\nfor i = 1 to 4\r\nif i > 1 then if i = 3 then exit\r\nsub\r\ns = s & i\r\nnext\r\ns & i",
                  "2 2 2 3 3 3 5 6 3 3 3 5 6 3 3 3 5 7", "123|string", "", "123|string", ""});
}

// one-line ifs nested on the exit's line up to the nesting limit: run, and read skipping one
// level deeper inside a skipped block
TEST(ExitsTakingSubBelow, NestedIfsAtTheLimit)
{
    auto ifs = [](int k) {
        std::string s;
        for (int i = 0; i < k; ++i)
            s += "if 1 then ";
        return s;
    };
    const std::string run[2] = {"s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\n" + ifs(398) + "exit\r\nsub\r\nnext\r\ns & i",
                                "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\n" + ifs(399) + "exit\r\nsub\r\nnext\r\ns & i"};
    const std::string skipped[2] = {"if 0 then\r\nfor i = 1 to 3\r\n" + ifs(397) + "exit\r\nsub\r\nnext\r\nend\r\n2",
                                    "if 0 then\r\nfor i = 1 to 3\r\n" + ifs(398) + "exit\r\nsub\r\nnext\r\nend\r\n2"};
    runTwoRunCases({
        {false, 64, 100000, run[0].c_str(), "11|string", "", "11|string", ""},
        {false, 64, 100000, run[1].c_str(), "", "4行目 : エラー：式の入れ子が深すぎます", "",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 100000, skipped[0].c_str(), "2|integer", "", "2|integer", ""},
        {false, 64, 100000, skipped[1].c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "",
         "3行目 : エラー：式の入れ子が深すぎます"},
    });
}

} // namespace
