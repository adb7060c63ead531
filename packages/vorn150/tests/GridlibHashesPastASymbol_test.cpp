// "#" before anything but a number: the reader passes over the symbol after it and reads the one
// after that as it stands, so "# -2" is the number 2. Taken where that one is a number on the
// same line; in values, loop headers and Subs, read skipping, each run twice.
#include "TwoRunCases.h"

TEST(HashesPastASymbol, TheNumberAfterTheSymbolPassedOver)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = # -2\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 1 + # 'a' 4\r\nx",
         "5|double", "", "5|double", ""},
        {false, 64, 1000000, "x = # true 7\r\nx",
         "7|integer", "", "7|integer", ""},
        {false, 64, 1000000, "x = # -2.5 * 2\r\nx",
         "5|double", "", "5|double", ""},
        // a number that is none fails as it is read, whatever follows it
        {false, 64, 1000000, "x = # 4.5.6 7\r\nx",
         "", "1行目 : '4.5.6' は数値ではありません", "", "1行目 : '4.5.6' は数値ではありません"},
        {false, 64, 1000000, "x = 'a'\r\nx = # - 2\r\ny = 1",
         "", "3行目 : x string に integerは 代入できません", "", "3行目 : x string に integerは 代入できません"},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nx = # -'a' 2\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
    });
}

TEST(HashesPastASymbol, LoopHeaders)
{
    // the step loses its sign: no pass is made
    runTwoRunCases({
        {false, 64, 1000000, "s = ''\r\nfor i = # 5 to 1 step # -2\r\ns = s & i\r\nnext\r\ns",
         "|string", "", "|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = ''\r\nfor i = n to # 1 step # -1\r\ns = s & i\r\nnext\r\nreturn s\r\nend sub\r\nf(3) & f(1)",
         "1|string", "", "1|string", ""},
    });
}
