// "#" before a symbol other than a number passes over it and reads the one after it as it
// stands: "true" and "false" as their numbers, a name as the name read (a variable's entry, a
// Sub called by it, an element or member after it, one found nowhere failing). In values,
// conditions, loop headers and Subs, read skipping and at the step limit, each run twice.
#include "TwoRunCases.h"

TEST(HashesBeforeNames, TheSymbolAfterThePassedOverOne)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 2\r\ny = # true x\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "g = SELF\r\ny = # 'a' g\r\ny.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "x = 'q'\r\ny = 1 & # - x & # x x\r\ny",
         "1qq|string", "", "1qq|string", ""},
        {false, 64, 100000, "x = 2\r\ny = 3 * # false x + 1\r\ny",
         "7|double", "", "7|double", ""},
        {false, 64, 100000, "y = # 'a' true + # x FALSE\r\ny",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "x = 3\r\nif # true x then\r\ny = 1\r\nelse\r\ny = 2\r\nend\r\ny",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 3\r\ny = ''\r\nfor i = 1 to # true x\r\ny = y & i\r\nnext\r\ny",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "y = # true nope\r\ny",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 2\r\ny = x + # true nope * 2\r\ny",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f()\r\nreturn 5\r\nend sub\r\ny = # true f\r\ny",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "s = 'abc'\r\ny = # true s(2)\r\ny",
         "b|string", "", "b|string", ""},
        {false, 64, 100000, "g = SELF\r\ny = # true g.ROWCOUNT\r\ny",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "y = # true ROWCOUNT\r\ny",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "x = 'a'\r\ny = 1\r\ny = # true x\r\ny",
         "", "4行目 : y integer に stringは 代入できません", "", "4行目 : y integer に stringは 代入できません"},
        {false, 64, 100000, "x = 0\r\ny = 4\r\nif x then\r\ny = # true x\r\nend\r\ny",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "sub f(x As Variant)\r\nreturn # true x & # 'a' true\r\nend sub\r\nf(7)",
         "71|string", "", "71|string", ""},
        {true, 64, 100000, "sub f(x As Variant)\r\ny = # true x\r\nreturn y\r\nend sub\r\nf(7) & y",
         "77|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 6, "x = 1\r\nn = 0\r\nwhile n < 5\r\nn = n + # true x\r\nwend\r\nn",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// each part of a loop's header, the loop run compiled: its passes, a name found nowhere and the
// step limit met over the passes
TEST(HashesBeforeNames, LoopHeaders)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 3\r\nk = 2\r\nz = ''\r\nfor i = # true k to # 'a' x step # - k\r\nz = z & i\r\nnext\r\nz & i",
         "24|string", "", "24|string", ""},
        {false, 64, 100000, "x = 3\r\nz = ''\r\nn = 0\r\nwhile n < # ( x\r\nn = n + 1\r\nz = z & n\r\nwend\r\nz",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "z = ''\r\nn = 0\r\ndo\r\nn = n + 1\r\nz = z & n\r\nloop until n > # 'a' true\r\nz",
         "12|string", "", "12|string", ""},
        {false, 64, 100000, "z = ''\r\nfor i = 1 to # true nope\r\nz = z & i\r\nnext\r\nz",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 7, "x = 3\r\nk = 1\r\nz = ''\r\nfor i = # true k to # 'a' x\r\nz = z & i\r\nnext\r\nz",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 100000, "sub h(x As Variant)\r\nz = ''\r\nfor i = # FALSE x to # - x + 1\r\nz = z & i\r\nnext\r\nreturn z\r\nend sub\r\nh(2) & z",
         "2323|string", "", "", "1行目 : Sub：h は定義済です "},
    });
}

// the symbol "#" passes over is never read, a name there neither: a name found nowhere later in
// a value over line ends fails on the line it is read on
TEST(HashesBeforeNames, ANamePassedOverIsNoneRead)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 2.5\r\nz = # x 3 +\r\nx\r\n\r\nz",
         "", "3行目 : エラー：x は未定義です", "", "3行目 : エラー：x は未定義です"},
        {false, 64, 100000, "k = 2.5\r\nz = # x 3 and // c\r\n& x\r\n\r\nz",
         "", "3行目 : エラー：x は未定義です", "", "3行目 : エラー：x は未定義です"},
        {false, 64, 100000, "k = 2\r\nsub f(n As Variant)\r\nreturn # x 3 +\r\n\r\nnope * x\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 2\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\nz = # nope 2.5 *\r\nnope\r\nwend\r\nz",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 2\r\nx = 5\r\nz = # x 3 +\r\nx\r\nz",
         "8|double", "", "8|double", ""},
        // a name passed over before the name read, true or false
        {false, 64, 100000, "k = 2\r\nz = # nope k +\r\nnope\r\nz",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 2\r\nif # x true and // c\r\n& x then\r\nz = 1\r\nend\r\nz",
         "", "3行目 : エラー：x は未定義です", "", "3行目 : エラー：x は未定義です"},
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = # x k to # nope 3\r\nz = z & i\r\nnext\r\nz",
         "23|string", "", "23|string", ""},
        // an if's and a while's condition going on to a later line, in a Sub too
        {false, 64, 100000, "k = 2\r\nif # x 3 +\r\nx then\r\nz = 1\r\nend\r\nz",
         "", "3行目 : エラー：x は未定義です", "", "3行目 : エラー：x は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif # x 3 +\r\nx then\r\nz = 1\r\nend\r\nreturn z\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：x は未定義です", "", "3行目 : エラー：x は未定義です"},
        {false, 64, 100000, "k = 2\r\nwhile # nope 2.5 &\r\nnope\r\nwend",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
    });
}
