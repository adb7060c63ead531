// A comment read as the right operand of and, or or xor: the reader's value is still the left
// operand's, and where that came from a variable it is the variable's whole entry, only its
// number changed. A sheet stays a sheet, a text a text, whether the comment ends the operator's
// line or stands on a later one; values, types, the line an error names and the steps counted,
// each run twice.
#include "TwoRunCases.h"

TEST(CommentsKeepingEntries, OnTheOperatorsLine)
{
    runTwoRunCases({
        {false, 64, 100000, "k = SELF\r\nz = k and // c\r\nz.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "k = SELF\r\nz = SELF\r\nz = k or // c\r\nz.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "k = 'abc'\r\nz = 'q'\r\nz = not k xor // c\r\nz",
         "abc|string", "", "abc|string", ""},
        {false, 64, 100000, "k = 2.5\r\nz = (k) and - // c\r\nz",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "k = 3\r\nz = k + 1 and // c\r\nz",
         "1|double", "", "1|double", ""},
        {false, 64, 100000, "k = 'abc'\r\nk = k and // c\r\nk & 1",
         "abc1|string", "", "abc1|string", ""},
        {false, 64, 100000, "k = 'abc'\r\nz = 1\r\nz = k and // c\r\nz",
         "", "4行目 : z integer に stringは 代入できません", "", "4行目 : z integer に stringは 代入できません"},
        {false, 64, 100000, "k = SELF\r\nz = 1\r\nz = k or // c\r\nz",
         "", "4行目 : z integer に gridは 代入できません", "", "4行目 : z integer に gridは 代入できません"},
        {false, 64, 100000, "k = 0\r\nz = 1 / k and // c\r\nz",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "z = nope and // c\r\nz",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 'abc'\r\nn = 0\r\nwhile n < 3\r\nn = n + 1\r\nz = k xor // c\r\nwend\r\nz & n",
         "abc3|string", "", "abc3|string", ""},
        {false, 64, 9, "k = 'abc'\r\nn = 0\r\nwhile n < 3\r\nn = n + 1\r\nz = k xor // c\r\nwend\r\nz & n",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "sub f(k As Variant)\r\nz = k and // c\r\nreturn z\r\nend sub\r\nf(SELF).ROWCOUNT & f('t')",
         "9t|string", "", "9t|string", ""},
        {true, 64, 100000, "sub f(k As Variant)\r\nz = k and // c\r\nreturn z\r\nend sub\r\nf(SELF).ROWCOUNT & f('t')",
         "", "3行目 : z grid に stringは 代入できません", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(CommentsKeepingEntries, OnALaterLine)
{
    runTwoRunCases({
        {false, 64, 100000, "k = SELF\r\nz = k and\r\n// c\r\n\r\nz.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "k = SELF\r\nz = SELF\r\nz = k xor\r\n// c\r\n\r\nz.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "k = SELF\r\nz = - k or not\r\n// c\r\n\r\nz.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "k = SELF\r\nfor i = 1 to 2\r\nz = k or\r\n// c\r\n\r\nnext\r\nz.ROWCOUNT",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nk = SELF\r\nz = k and\r\n// c\r\n\r\nreturn z.ROWCOUNT\r\nend sub\r\nf(1)",
         "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "k = 'abc'\r\nz = 1\r\nz = k and\r\n// c\r\n\r\nz",
         "", "6行目 : z integer に stringは 代入できません", "", "6行目 : z integer に stringは 代入できません"},
        {false, 64, 100000, "k = 4\r\nz = k and\r\n// c\r\n+ 1\r\nz",
         "1|double", "", "1|double", ""},
    });
}
