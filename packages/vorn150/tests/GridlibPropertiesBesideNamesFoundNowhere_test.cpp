// Returned values and values standing as statements over line ends, a grid's property among
// their names and a name found nowhere: nothing else read can fail, so the first such name fails
// on its own line, on the last line or an earlier one; a division, a comment or a built-in
// named bare beside them is read as the reader reads it.
#include "TwoRunCases.h"

namespace {

TEST(PropertiesBesideNamesFoundNowhere, TheFirstNameFoundNowhereFails)
{
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ nope\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT +\r\nnope\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn n\r\n+ ROWCOUNT\r\n+ nope\r\nend sub\r\nf(1)", "", "4行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ nope\r\n+ 1\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ nope + zz\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn nope\r\n+ ROWCOUNT\r\nend sub\r\nf(1)", "", "2行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nROWCOUNT\r\n+ nope\r\nreturn 1\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nif n then\r\nreturn ROWCOUNT\r\n+ NOPE\r\nend\r\nreturn 0\r\nend sub\r\nf(1) & f(0)", "",
         "4行目 : エラー：NOPE は未定義です"},
        {"sub f(n As Variant)\r\nreturn -ROWCOUNT\r\n+ (not nope)\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT and\r\nnope\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        // the reader's own: a division first, a comment, a built-in wanting its list
        {"sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ 1 / 0 + nope\r\nend sub\r\nf(1)", "", "3行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT\r\n// c\r\n+ nope\r\nend sub\r\nf(1)", "9|integer", ""},
        {"sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ LEN + nope\r\nend sub\r\nf(1)", "",
         "3行目 : LEN：関数呼び出しに'('がありません"},
    },
                      "f");
    runTwoRunCases({
        {false, 64, 100000, "return ROWCOUNT\r\n+ nope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "ROWCOUNT\r\n+ nope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nx\r\n+ ROWCOUNT\r\n- nope", "", "4行目 : エラー：nope は未定義です", "",
         "4行目 : エラー：nope は未定義です"},
    });
}

TEST(PropertiesBesideNamesFoundNowhere, EveryStepLimitAroundThem)
{
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nreturn ROWCOUNT *\r\ni & COLCOUNT\r\n- nope\r\nnext\r\nend sub\r\nf(1)",
                  "9 2 2 2 3 3 4 4", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"});
}

} // namespace
