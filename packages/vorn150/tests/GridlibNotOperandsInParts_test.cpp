// "not" where an operand stands after an operator, in a one-line if's then- or else-part: the
// part fails there once what stands before the word is computed (a division by zero before it
// fails first), run or read skipping, on the if's line.
#include "TwoRunCases.h"

namespace {

TEST(NotOperandsInParts, ThePartFailsAtTheWord)
{
    // Whether a zero divisor matters depends on the part being taken. In the loop script i = 1
    // makes i = 3 false, so the part is read skipping, 6 / (i - 3) is not computed and the word
    // fails on the first pass, before i reaches 3. With i = 1 and "if i" the part is taken: 6 / (i
    // - 1) fails first, while 6 / i gives 6 and the word fails.
    runTwoRunCases({
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 3 then y = 6 / (i - 3) - not i\r\ns = s & i\r\nnext\r\ns",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {true, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 3 then y = 6 / (i - 3) - not i\r\ns = s & i\r\nnext\r\ns",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "i = 1\r\nif i then y = 6 / (i - 1) - not i\r\ni",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "i = 1\r\nif i then y = 6 / (i - 1) - not i\r\ni",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "i = 1\r\nif i then y = 6 / i & not i\r\ni",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {true, 64, 100000, "i = 1\r\nif i then y = 6 / i & not i\r\ni",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "i = 0\r\nif i then y = 1 else y = i - not 2\r\ny",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {true, 64, 100000, "i = 0\r\nif i then y = 1 else y = i - not 2\r\ny",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 2\r\nif x > 5 then y = 1 else y = 0\r\nif x then y = x * 3 = not x\r\ny",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {true, 64, 100000, "x = 2\r\nif x > 5 then y = 1 else y = 0\r\nif x then y = x * 3 = not x\r\ny",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "sub g(a As Variant)\r\nreturn a + 1\r\nend sub\r\nc = 0\r\nif 1 then y = g(c) + g(1) & not c\r\ny",
         "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {true, 64, 100000, "sub g(a As Variant)\r\nreturn a + 1\r\nend sub\r\nc = 0\r\nif 1 then y = g(c) + g(1) & not c\r\ny",
         "", "5行目 : 式の構文エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(a As Variant)\r\nreturn a + 1\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then y = g(i) / 0 - not i else y = 2\r\nnext\r\nreturn y\r\nend sub\r\nf(5) & f(1)",
         "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {true, 64, 100000, "sub g(a As Variant)\r\nreturn a + 1\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then y = g(i) / 0 - not i else y = 2\r\nnext\r\nreturn y\r\nend sub\r\nf(5) & f(1)",
         "", "6行目 : 式の構文エラー", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(NotOperandsInParts, StepLimits)
{
    runStepSweep({false, "s = ''\r\nfor i = 1 to 3\r\nif i = 3 then y = 6 / (i - 3) - not i\r\ns = s & i\r\nnext\r\ns",
                  "2 2 2 3 3", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"});
    // f(5) runs first and skips the part at i = 1, so g is not called and no line of its body is
    // listed; f(1), which would take the part, is never reached.
    runStepSweep({false, "sub g(a As Variant)\r\nreturn a + 1\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then y = g(i) / 0 - not i else y = 2\r\nnext\r\nreturn y\r\nend sub\r\nf(5) & f(1)",
                  "4 10 5 5 5 6 6", "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"});
}

} // namespace
