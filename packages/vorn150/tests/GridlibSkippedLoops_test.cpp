// Loops read skipping: what each leaves in the value the reader holds, near the nesting
// limit and under every step limit around them, at the script's level and in Subs.
#include "TwoRunCases.h"

#include <sstream>
#include <string>
#include <vector>

TEST(SkippedLoops, WhatEachLoopLeavesHeld)
{
    // The value a run ends with is the one the reader holds. A for read skipping leaves what its
    // header's parts and then its body leave, a while its condition alone (its body is read
    // putting the value back), a do its conditions and body in reading order; read by a for
    // that starts past its end, or by a pass left by an exit or a continue.
    runTwoRunCases({
        {false, 64, 100000,
         "for i = 1 to 0\r\nfor j = 2 to 5 step -2\r\nnext\r\nnext",
         "-2|integer", "", "-2|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\nfor j = 1 to 3\r\nif j then\r\ny = 9\r\nend\r\nnext\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\nfor j = 1 to 3\r\nfor k = 4 to -(6)\r\nnext\r\ny = 'a'\r\nnext\r\nnext",
         "a|string", "", "a|string", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\nfor j = 1 to 3\r\n// -4\r\nnext\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\nfor j = 1 to f(1, 2)\r\nexit\r\nnext\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\nwhile -6\r\ny = 2\r\nwend\r\nnext",
         "-6|integer", "", "-6|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\ndo while 'w'\r\ny = 2\r\nloop\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\ndo until 4\r\nloop until -5\r\nnext",
         "-5|integer", "", "-5|integer", ""},
        {false, 64, 100000,
         "x = 2\r\nfor i = 1 to 0\r\ndo\r\nloop\r\nnext",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\ny = 1\r\nreturn\r\n'r'\r\nnext",
         "r|string", "", "r|string", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\nreturn f(1, -2)\r\nnext",
         "-2|integer", "", "-2|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 0\r\nif i then return 7\r\nnext",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 2\r\nexit\r\nfor j = 5 to 6\r\nnext\r\nnext",
         "6|integer", "", "6|integer", ""},
        {false, 64, 100000,
         "for i = 1 to 2\r\ncontinue\r\ndo until 9\r\nloop\r\nnext",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000,
         "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i = 2 then continue\r\nfor j = 1 to 3\r\nnext\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 100000,
         "i = 0\r\ndo while i < 1\r\ni = i + 1\r\nexit\r\ndo\r\ny = 'd'\r\nloop\r\nloop",
         "d|string", "", "d|string", ""},
        // an operator on the line after a comment goes on from the value held; a do's pass left
        // by an exit
        {false, 64, 100000,
         "for i = 1 to 0\r\nfor j = 1 to 3\r\nnext\r\nnext\r\n// the value held goes on\r\n+ 1",
         "4|double", "", "4|double", ""},
        {false, 64, 100000,
         "i = 0\r\ndo\r\ni = i + 1\r\nif i > 0 then exit\r\nwhile 8\r\ny = 1\r\nwend\r\nloop",
         "8|integer", "", "8|integer", ""},
    });
}

TEST(SkippedLoops, LabelsAndGotosInSkippedLoopsOfSubs)
{
    // a label in a loop read skipping is still made (twice in a global Sub's frame), a goto
    // still looks its label up
    runTwoRunCases({
        {false, 64, 100000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n then\r\nreturn n * 2\r\nend\r\nfor j = 1 to 0\r\nlabel top\r\nnext\r\nnext\r\nend sub\r\nf(1) + f(2)",
         "6|double", "", "6|double", ""},
        {true, 64, 100000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n then\r\nreturn n * 2\r\nend\r\nfor j = 1 to 0\r\nlabel top\r\nnext\r\nnext\r\nend sub\r\nf(1) + f(2)",
         "", "7行目 : label：top は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000,
         "sub f(n As Variant)\r\ni = 0\r\ndo while i < 3\r\ni = i + 1\r\nif i = n then exit\r\ndo\r\nfor j = 1 to 0\r\nnext\r\nloop until 1\r\nloop\r\nreturn i\r\nend sub\r\nf(2) & f(3)",
         "23|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000,
         "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i > n then continue\r\nfor j = 1 to 0\r\ngoto nowhere\r\nnext\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         "", "5行目 : 未定義のラベル", "", "5行目 : 未定義のラベル"},
        {false, 64, 100000,
         "for i = 1 to 2\r\ncontinue\r\nfor j = 1 to 0\r\ngoto nowhere\r\nnext\r\nnext",
         "", "4行目 : 未定義のラベル", "", "4行目 : 未定義のラベル"},
    });
}

TEST(SkippedLoops, NestingLimitUnderSkippedLoops)
{
    // recursion up to the nesting limit, loops read skipping at each level after an exit, a
    // continue or in a for that starts past its end: the deepest call that fits and the first
    // that does not, the limit met inside the skipped loops
    runTwoRunCases({
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n < 1 then\r\nreturn 0\r\nend\r\nexit\r\ndo while -n\r\ny = (((((1)))))\r\nloop while (1)\r\nexit\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(195)",
         "195|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n < 1 then\r\nreturn 0\r\nend\r\nexit\r\ndo while -n\r\ny = (((((1)))))\r\nloop while (1)\r\nexit\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(196)",
         "", "8行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n < 1 then\r\nreturn 0\r\nend\r\nif i = 1 then continue\r\nfor j = 2 to 2\r\nfor j = 7 to 'ab' step 7\r\nfor k = -3 to -n step 2\r\ny = ((((-3))))\r\ny = ((((f2(1, 2)))))\r\nnext\r\nnext\r\nfor j = 7 to 7\r\n// c\r\nnext\r\nnext\r\nwhile 7\r\nwend\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(194)",
         "194|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n < 1 then\r\nreturn 0\r\nend\r\nif i = 1 then continue\r\nfor j = 2 to 2\r\nfor j = 7 to 'ab' step 7\r\nfor k = -3 to -n step 2\r\ny = ((((-3))))\r\ny = ((((f2(1, 2)))))\r\nnext\r\nnext\r\nfor j = 7 to 7\r\n// c\r\nnext\r\nnext\r\nwhile 7\r\nwend\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(195)",
         "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 1\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nfor k0 = 1 to 0\r\ndo\r\nexit\r\nexit\r\nloop until 1\r\nwhile (1)\r\nwhile 0\r\n2\r\nwhile 7\r\nwend\r\nwend\r\nwend\r\nreturn ((2))\r\nnext\r\nend\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(196)",
         "196|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 1\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nfor k0 = 1 to 0\r\ndo\r\nexit\r\nexit\r\nloop until 1\r\nwhile (1)\r\nwhile 0\r\n2\r\nwhile 7\r\nwend\r\nwend\r\nwend\r\nreturn ((2))\r\nnext\r\nend\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(197)",
         "", "11行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n < 1 then\r\nreturn 0\r\nend\r\nexit\r\nfor j = 1 to 7 step -n\r\ndo until 'ab'\r\ny = -0\r\nloop until ((2))\r\nnext\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(196)",
         "196|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 250, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n < 1 then\r\nreturn 0\r\nend\r\nexit\r\nfor j = 1 to 7 step -n\r\ndo until 'ab'\r\ny = -0\r\nloop until ((2))\r\nnext\r\nnext\r\nreturn f(n - 1) + 1\r\nend sub\r\nsub f2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nf(197)",
         "", "10行目 : エラー：式の入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(SkippedLoops, EveryStepLimitAroundSkippedLoops)
{
    // a pass left by an exit reads the rest skipping, its loops too, before a comment ending the
    // text (which counts no step); a Sub returning from a pass, the rest read skipping
    const char* sub = "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i > n then\r\nreturn i\r\nend\r\nfor j = 1 to "
                      "0\r\ndo\r\ny = i\r\nloop until i\r\nnext\r\nnext\r\nend sub\r\nf(1) + f(2)";
    const char* lines = "13 2 2 2 3 4 4 6 6 6 7 8 11 3 4 4 6 6 6 7 8 2 2 2 3 4 4 6 6 6 7 8 11 3 4 4 6 6 6 7 8 11 3 4 4 6 6 "
                        "6 7 8";
    for (const StepSweep& s : std::vector<StepSweep>{
             {false,
              "x = 0\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\ny = i\r\nfor j = i to 0 step -1\r\nwhile "
              "0\r\nwend\r\ndo until 1\r\ny = -j\r\nloop while 0\r\nnext\r\nnext\r\n// end",
              "2 2 2 3 3 4 5 5 5 5 6 8 9 11 6 8 9 11 6 8 9 12 3 3 4 5 5 5 5 6 8 9", "0|integer", "", "0|integer", ""},
             {false, sub, lines, "5|double", "", "5|double", ""},
             {true, sub, lines, "5|double", "", "", "1行目 : Sub：f は定義済です "},
         })
        runStepSweep(s);
}

TEST(SkippedLoops, CommentEndingTheText)
{
    // at exactly its step limit a script whose text ends in a comment, after a loop too, still
    // ends well: the comment is no statement, unless a line end follows it
    runTwoRunCases({
        {false, 64, 1,
         "a = 1\r\n// end",
         "1|integer", "", "1|integer", ""},
        {false, 64, 6,
         "a = 1\r\nfor i = 1 to 2\r\nnext\r\n// end",
         "2|integer", "", "2|integer", ""},
        {false, 64, 2,
         "a = 1\r\nwhile 0\r\nwend\r\n// end",
         "0|integer", "", "0|integer", ""},
        {false, 64, 2,
         "a = 1\r\ndo\r\nloop until 1\r\n// end",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1,
         "a = 1\r\n// end\r\n",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

TEST(SkippedLoops, CommentEndingTheTextInAnOpenLoop)
{
    // a loop without its closing word whose body ends the text in a comment: the passes end
    // there without a statement for the comment, under every step limit; with a line end after
    // it the comment is one
    for (const StepSweep& s : std::vector<StepSweep>{
             {false, "x = 1\r\ndo\r\nx = 2\r\n// c", "2 3", "2|integer", "", "2|integer", ""},
             {false, "x = 1\r\nwhile x < 5\r\nx = x + 1\r\n// c", "2 3 4 3 4 3 4 3 4 3", "0|double", "", "0|double",
              ""},
             {false, "x = 1\r\nfor i = 1 to 2\r\nx = i\r\n// c", "2 2 2 3", "", "4行目 : for文にnextがありません", "",
              "4行目 : for文にnextがありません"},
             {false, "x = 1\r\ndo\r\nx = x + 1\r\n// c\r\n", "2 3 4", "2|double", "", "2|double", ""},
             {false, "x = 1\r\ndo until x > 2\r\nx = x + 1\r\n// c\r\n", "2 3 4", "2|double", "", "2|double", ""},
         })
        runStepSweep(s);
}
