// A comment standing for the last operand of a value whose names are Subs called by their bare
// names (and variables): the calls run on the statement's line, the comment takes the value of
// its operator's left operand, and the line after it is a statement of its own.
#include "TwoRunCases.h"

namespace {

// Scripts whose Sub counts its own calls show that the comment reuses the value already computed
// and does not call again. With c = 0, h * // c gives 1 * 1 and leaves c at 1, so s & c is "11"; a
// second call would leave c at 2. With c = 5, 2 & h < // c compares "26" with "26", since the left
// operand of < is the whole joined text, and gives 0, then c is 6: "06".
TEST(CommentLastBareCalls, TheCommentTakesTheLeftOperand)
{
    runTwoRunCases({
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & // c\r\ns",
         "ww|string", "", "ww|string", ""},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & // c\r\ns",
         "ww|string", "", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = 1 + w & // c\r\ns",
         "11|string", "", "11|string", ""},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = 1 + w & // c\r\ns",
         "11|string", "", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w + // c\r\ns",
         "ww|string", "", "ww|string", ""},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w + // c\r\ns",
         "ww|string", "", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\ns = h * // c\r\ns & c",
         "11|string", "", "11|string", ""},
        {true, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\ns = h * // c\r\ns & c",
         "11|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 5\r\ns = 2 & h < // c\r\ns & c",
         "06|string", "", "06|string", ""},
        {true, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 5\r\ns = 2 & h < // c\r\ns & c",
         "06|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & // c\r\n3\r\ns",
         "ww|string", "", "ww|string", ""},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & // c\r\n3\r\ns",
         "ww|string", "", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & // c\r\n& 'x'\r\ns",
         "wwx|string", "", "wwx|string", ""},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & // c\r\n& 'x'\r\ns",
         "wwx|string", "", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = w & n & // c\r\nreturn s\r\nend sub\r\nf(1) & f(2)",
         "w1w1w2w2|string", "", "w1w1w2w2|string", ""},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = w & n & // c\r\nreturn s\r\nend sub\r\nf(1) & f(2)",
         "w1w1w2w2|string", "", "", "1行目 : Sub：w は定義済です "},
    });
}

TEST(CommentLastBareCalls, TargetsFailuresAndSkipping)
{
    // In the skipped cases the Sub must not run. The loop passes over i = 2, so h is called for i
    // = 1 and i = 3 only: s ends as "22", c as 2, and s & c is "222". A call made while skipping
    // would raise c and change both.
    runTwoRunCases({
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = 1\r\ns = w & // c\r\ns",
         "", "6行目 : s integer に stringは 代入できません", "", "6行目 : s integer に stringは 代入できません"},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = 1\r\ns = w & // c\r\ns",
         "", "6行目 : s integer に stringは 代入できません", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub p(a As Variant)\r\nreturn a\r\nend sub\r\ns = p & // c\r\ns",
         "", "4行目 : p：関数呼び出しに'('がありません", "", "4行目 : p：関数呼び出しに'('がありません"},
        {true, 64, 100000, "sub p(a As Variant)\r\nreturn a\r\nend sub\r\ns = p & // c\r\ns",
         "", "4行目 : p：関数呼び出しに'('がありません", "", "1行目 : Sub：p は定義済です "},
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & nope & // c\r\ns",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = w & nope & // c\r\ns",
         "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = 'v'\r\nif 0 then\r\ns = w & // c\r\nend\r\ns",
         "v|string", "", "v|string", ""},
        {true, 64, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\ns = 'v'\r\nif 0 then\r\ns = w & // c\r\nend\r\ns",
         "v|string", "", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns = h & // c\r\nnext\r\ns & c",
         "222|string", "", "222|string", ""},
        {true, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\ns = h & // c\r\nnext\r\ns & c",
         "222|string", "", "", "1行目 : Sub：h は定義済です "},
    });
}

TEST(CommentLastBareCalls, LimitsOfDepthAndSteps)
{
    runTwoRunCases({
        {false, 1, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\ns = h * // c\r\ns & c",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 1, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\ns = h * // c\r\ns & c",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：h は定義済です "},
        {false, 1, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = w & n & // c\r\nreturn s\r\nend sub\r\nf(1) & f(2)",
         "", "8行目 : エラー：呼び出しの入れ子が深すぎます", "", "8行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 1, 100000, "sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = w & n & // c\r\nreturn s\r\nend sub\r\nf(1) & f(2)",
         "", "8行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：w は定義済です "},
    });
    runStepSweep({false, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nfor i = 1 to 2\r\ns = h & // c\r\nnext\r\ns & c",
                  "5 6 6 6 7 2 3 3 8 7 2 3 3 8 7 9", "222|string", "", "222|string", ""});
}

} // namespace
