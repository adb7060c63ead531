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

// "true" and "false" passed over as any other name: the number after them read, in values, a
// loop's header and a Sub; a name after them read instead; a bad number after one, skipped
TEST(HashesPastASymbol, TrueAndFalsePassedOver)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = # false 3 + 1\r\nx",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "x = 1 - # TRUE 2 * 3\r\nx",
         "-5|double", "", "-5|double", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = # true 1 to # False 3\r\ns = s & i\r\nnext\r\ns",
         "123|string", "", "123|string", ""},
        {false, 64, 1000000, "x = 2\r\ny = # true x\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n & # true 7\r\nend sub\r\nf(1)",
         "17|string", "", "17|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n & # true 7\r\nend sub\r\nf(1)",
         "17|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "x = 0\r\nif x then\r\ny = # true 1 / 0\r\nend\r\ny = # false 4.5.6",
         "", "5行目 : '4.5.6' は数値ではありません", "", "5行目 : '4.5.6' は数値ではありません"},
    });
}

// "true" or "false" passed over in each part of a loop's header, the loop run compiled: its
// passes, an exit, a header failing and the step limit met over the passes
TEST(HashesPastASymbol, TrueAndFalsePassedOverInLoopHeaders)
{
    runTwoRunCases({
        {false, 64, 100000, "s = ''\r\nfor i = # true 1 to # False 3\r\ns = s & i\r\nnext\r\ns",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = # TRUE 2 to 3 step # false 2\r\ns = s & i\r\nnext\r\ns",
         "2|string", "", "2|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = # true 2.5 to 4\r\ns = s & i\r\nnext\r\ns",
         "2.53.5|string", "", "2.53.5|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\ns = ''\r\nfor i = # false 1 to n\r\nif i = 2 then\r\nexit\r\nend\r\ns = s & i\r\nnext\r\nreturn s\r\nend sub\r\nf(5)",
         "1|string", "", "1|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = # true 1 to # false 0\r\ns = s & i\r\nnext\r\ns & i",
         "1|string", "", "1|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = # true 1 to # false 3 / 0\r\ns = s & i\r\nnext\r\ns",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 3, "s = ''\r\nfor i = # true 1 to # False 3\r\ns = s & i\r\nnext\r\ns",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "s = ''\r\nfor i = # true 1 to # False 3\r\ns = s & i\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "s = ''\r\nfor i = # true 1 to # False 3\r\ns = s & i\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "s = ''\r\nfor i = # true 1 to # False 3\r\ns = s & i\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}
