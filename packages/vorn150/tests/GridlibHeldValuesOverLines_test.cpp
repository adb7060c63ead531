// Values over line ends after and, or, xor, not or a sign that stay the entry of the name
// ending them: a variable's (its text kept, the number alone changed) or a Sub's called by its
// bare name, run on its name's line; names found nowhere and divisions fail on the lines the
// reader names.
#include "TwoRunCases.h"

namespace {

TEST(HeldValuesOverLines, TheLastNamesEntryIsKept)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\ny = 0\r\nz = x and\r\ny\r\nz",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "x = 1\r\ny = 0\r\nz = x and\r\ny\r\nz",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "x = 0\r\ny = 2\r\nz = x or\r\n\r\ny\r\nz",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "x = 0\r\ny = 2\r\nz = x or\r\n\r\ny\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 3\r\ns = 'abc'\r\nz = x xor\r\ns\r\nz",
         "abc|string", "", "abc|string", ""},
        {true, 64, 100000, "x = 3\r\ns = 'abc'\r\nz = x xor\r\ns\r\nz",
         "abc|string", "", "abc|string", ""},
        {false, 64, 100000, "x = 1\r\ns = 'abc'\r\nz = x and\r\ns\r\nz & '|' & (z + 1)",
         "abc|abc1|string", "", "abc|abc1|string", ""},
        {true, 64, 100000, "x = 1\r\ns = 'abc'\r\nz = x and\r\ns\r\nz & '|' & (z + 1)",
         "abc|abc1|string", "", "abc|abc1|string", ""},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = 0\r\nx = x or\r\nk\r\nx",
         "", "7行目 : x integer に stringは 代入できません", "", "7行目 : x integer に stringは 代入できません"},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = 0\r\nx = x or\r\nk\r\nx",
         "", "7行目 : x integer に stringは 代入できません", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nz = h and\r\nh\r\nz & c",
         "12|string", "", "12|string", ""},
        {true, 64, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nz = h and\r\nh\r\nz & c",
         "12|string", "", "", "1行目 : Sub：h は定義済です "},
    });
}

// A not or a minus ending a line takes its operand from below, and the result is still that
// operand's entry: not over 'abc' leaves the text abc, while a minus over 2 gives the integer -2.
TEST(HeldValuesOverLines, UnderNotAndSigns)
{
    // With "1 and", "not" and "x" on three lines the operand is reached over two line ends: not 0
    // is 1, and 1 and 1 is 1. In f the sign works on the parameter, so f(4) & f(-1) joins -4 and 1
    // into -41.
    runTwoRunCases({
        {false, 64, 100000, "s = 'abc'\r\nz = not\r\ns\r\nz & '|' & (z + 1)",
         "abc|abc1|string", "", "abc|abc1|string", ""},
        {true, 64, 100000, "s = 'abc'\r\nz = not\r\ns\r\nz & '|' & (z + 1)",
         "abc|abc1|string", "", "abc|abc1|string", ""},
        {false, 64, 100000, "x = 2\r\nz = -\r\nx\r\nz",
         "-2|integer", "", "-2|integer", ""},
        {true, 64, 100000, "x = 2\r\nz = -\r\nx\r\nz",
         "-2|integer", "", "-2|integer", ""},
        {false, 64, 100000, "x = 0\r\nz = 1 and\r\nnot\r\nx\r\nz",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "x = 0\r\nz = 1 and\r\nnot\r\nx\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nz = not\r\n\r\nk\r\nz",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nz = not\r\n\r\nk\r\nz",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nz = -\r\nn\r\nreturn z\r\nend sub\r\nf(4) & f(-1)",
         "-41|string", "", "-41|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nz = -\r\nn\r\nreturn z\r\nend sub\r\nf(4) & f(-1)",
         "-41|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "x = 2\r\nfor i = 1 to 2\r\nz = not\r\nx\r\nx = x - i\r\nnext\r\nz & x",
                  "2 2 2 3 5 6 3 5 6 3 5 7", "0-1|string", "", "0-1|string", ""});
}

// A name found nowhere fails on the line it stands on, a zero division on the line of the operator
// after its divisor. The later rows pass, with a Sub's parameter and the variables set in its body
// as operands.
TEST(HeldValuesOverLines, FailuresNameTheirLines)
{
    // In 1 - k xor k the last operand is k, so its text comes back whatever number stood before
    // it. For f(1) & f(2), m is 0 and then 1: 1 and 0 is 0, 2 and 1 is 1, giving 01.
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nz = x and\r\nnope\r\nz",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 1\r\nz = x and\r\nnope\r\nz",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\ny = 0\r\nz = x / y and\r\ny\r\nz",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 1\r\ny = 0\r\nz = x / y and\r\ny\r\nz",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\ny = 0\r\nz = x and y / 0 or\r\nx\r\nz",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 1\r\ny = 0\r\nz = x and y / 0 or\r\nx\r\nz",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "k|string", "", "k|string", ""},
        {true, 64, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "k|string", "", "", "1行目 : Sub：k は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nm = n - 1\r\nz = n and\r\nm\r\nreturn z\r\nend sub\r\nf(1) & f(2)",
         "01|string", "", "01|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nm = n - 1\r\nz = n and\r\nm\r\nreturn z\r\nend sub\r\nf(1) & f(2)",
         "01|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\ns = 't'\r\nz = n or\r\ns\r\nreturn z\r\nend sub\r\nf(0)",
         "t|string", "", "t|string", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\ns = 't'\r\nz = n or\r\ns\r\nreturn z\r\nend sub\r\nf(0)",
         "t|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// A value in an if block not taken, or after continue or exit, must leave z alone, and the
// skipping has to cover the operand's line as well, since it is part of the same statement.
TEST(HeldValuesOverLines, ReadSkipping)
{
    // In the continue rows, pass one leaves s as 1, pass two is skipped, and pass three sets z
    // from s while s is still 1, before s becomes 13. So s & z is 131: z holds the text s had when
    // it was read.
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nz = 5\r\nif x then\r\nz = x and\r\nx\r\nend\r\nz",
         "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "x = 0\r\nz = 5\r\nif x then\r\nz = x and\r\nx\r\nend\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nz = i and\r\ns\r\ns = s & i\r\nnext\r\ns & z",
         "131|string", "", "131|string", ""},
        {true, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nz = i and\r\ns\r\ns = s & i\r\nnext\r\ns & z",
         "131|string", "", "131|string", ""},
        {false, 64, 100000, "z = 0\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nz = i xor\r\ni\r\nnext\r\nz & i",
         "02|string", "", "02|string", ""},
        {true, 64, 100000, "z = 0\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nz = i xor\r\ni\r\nnext\r\nz & i",
         "02|string", "", "02|string", ""},
        {false, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = i or\r\nnope\r\nwend\r\nz",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = i or\r\nnope\r\nwend\r\nz",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
    });
}

// A Sub called by its bare name counts against the depth limit, a row's second member. At 1 a call
// from the top level is already too deep, so the first k or h fails, on the line where the
// assignment starts.
TEST(HeldValuesOverLines, CallDepth)
{
    runTwoRunCases({
        {false, 1, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "", "4行目 : エラー：呼び出しの入れ子が深すぎます", "", "4行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 1, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nx = k and\r\nk\r\nx",
         "", "4行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 1, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nz = h and\r\nh\r\nz & c",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 1, 100000, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nz = h and\r\nh\r\nz & c",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：h は定義済です "},
        {false, 1, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：呼び出しの入れ子が深すぎます", "", "9行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 1, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "", "9行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
        {false, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 2, 100000, "sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1 - k xor\r\nk\r\nreturn y\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：k は定義済です "},
    });
}

// The lists give the lines of the steps in order, so a held value that took a step more or less
// would show here even with its result unchanged.
TEST(HeldValuesOverLines, StepLimits)
{
    // Each call of h appears as 2 3 3, one group for the name before the line end and one for the
    // name after it.
    runStepSweep({false, "sub h()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nc = 0\r\nz = h and\r\nh\r\nz & c",
                  "5 6 2 3 3 2 3 3 8", "12|string", "", "12|string", ""});
    runStepSweep({false, "z = 0\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nz = i xor\r\ni\r\nnext\r\nz & i",
                  "2 2 2 3 3 4 6 3 3 4 7", "02|string", "", "02|string", ""});
    runStepSweep({false, "sub f(n As Variant)\r\nm = n - 1\r\nz = n and\r\nm\r\nreturn z\r\nend sub\r\nf(1) & f(2)",
                  "7 2 3 5 5 2 3 5 5", "01|string", "", "01|string", ""});
}

} // namespace
