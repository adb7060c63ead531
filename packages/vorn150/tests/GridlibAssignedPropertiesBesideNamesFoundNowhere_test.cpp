// Assignments whose value goes on over line ends reading a grid's property beside variables and
// a name found nowhere: with a plain variable or a new name as the target nothing else read can
// fail, so the first such name fails on its own line; a division, a built-in named bare or a
// target the reader takes itself fails as the reader fails.
#include "TwoRunCases.h"

namespace {

TEST(AssignedPropertiesBesideNamesFoundNowhere, TheFirstNameFoundNowhereFails)
{
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nx = ROWCOUNT\r\n+ nope\r\nreturn x\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nx = ROWCOUNT *\r\ni & COLCOUNT\r\n- nope\r\nnext\r\nreturn x\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です"},
    },
                      "f");
    runTwoRunCases({
        // new and existing targets, the target itself found nowhere, the first of two
        {false, 64, 100000, "x = ROWCOUNT\r\n+ nope\r\nx", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 1\r\nx = ROWCOUNT +\r\nnope\r\nx", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 's'\r\nx = x\r\n+ ROWCOUNT\r\n- nope\r\nx", "", "4行目 : エラー：nope は未定義です", "",
         "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "nope = ROWCOUNT\r\n+ nope\r\nnope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = ROWCOUNT\r\n+ zz\r\n+ nope\r\nx", "", "2行目 : エラー：zz は未定義です", "",
         "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "x = COLCOUNT and\r\n\r\nnope\r\nx", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = -ROWCOUNT\r\n+ (not nope)\r\nx", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        // skipped, nothing fails
        {false, 64, 100000, "k = 0\r\nif k then\r\nx = ROWCOUNT\r\n+ nope\r\nend\r\nk", "0|integer", "", "0|integer", ""},
        // the reader's own: a division first, a comment, a built-in wanting its list, the targets it takes
        {false, 64, 100000, "x = ROWCOUNT\r\n+ 1 / 0 + nope\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = ROWCOUNT\r\n// c\r\n+ nope\r\nx", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = ROWCOUNT\r\n+ LEN + nope\r\nx", "", "2行目 : LEN：関数呼び出しに'('がありません", "",
         "2行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 100000, "ROWCOUNT = ROWCOUNT\r\n+ nope\r\nROWCOUNT", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ng = ROWCOUNT\r\n+ nope\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ng = ROWCOUNT\r\n+ nope\r\nreturn 1\r\nend sub\r\nf(1)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "LEN = ROWCOUNT\r\n+ nope\r\nx", "", "1行目 : LEN：関数呼び出しに'('がありません", "",
         "1行目 : LEN：関数呼び出しに'('がありません"},
    });
}

TEST(AssignedPropertiesBesideNamesFoundNowhere, EveryStepLimitAroundThem)
{
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nx = ROWCOUNT *\r\ni & COLCOUNT\r\n- nope\r\nnext\r\nreturn x\r\nend sub\r\nf(1)",
                  "10 2 2 2 3 3 4", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"});
    runStepSweep({false, "k = 1\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = k\r\n+ ROWCOUNT\r\n- nope\r\nwend\r\nx", "2 3 4 5",
                  "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"});
}

} // namespace
