// A ")" whose rest goes on over line ends, a name found nowhere on the close's line where an
// operand or a range's corner stands: it fails as it is read, nothing before it able to fail; a
// range's count before it fails first, and a built-in named bare wants its list.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// The order of reading along the close's line decides the error. In ") + nope + $[1]" the name
// comes before the range with too few corners, so the name is reported; in ") + $[1, 2, 3] + nope"
// the count comes first and wins. Corners are read before they are counted, so "$[nope, 1, 2]"
// reports nope although three corners are wrong as well.
TEST(HeldRestNamesNowhere, OnTheClosesLine)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 5\r\n) + nope + $[1]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 5\r\n) + nope + $[1]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n) + $[nope]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 5\r\n) + $[nope]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 'ab'\r\n) & $[1, nope]\r\n& 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 'ab'\r\n) & $[1, nope]\r\n& 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 2.5\r\n) * nope & $[1, 2]\r\n- 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 2.5\r\n) * nope & $[1, 2]\r\n- 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2, 3] + nope\r\n+ 1", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 5\r\n) + $[1, 2, 3] + nope\r\n+ 1", "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 5\r\n) + nope(1) + $[1]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 5\r\n) + nope(1) + $[1]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = $[1, 2]\r\n) + nope + $[1]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = $[1, 2]\r\n) + nope + $[1]\r\n+ 1", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n) + LEN + $[1]\r\n+ 1", "", "2行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : LEN：関数呼び出しに'('がありません"},
        {true, 64, 100000, "x = 5\r\n) + LEN + $[1]\r\n+ 1", "", "2行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 100000, "for i = 1 to 2\r\nx = i\r\n) - $[nope, 1, 2]\r\n* 1\r\nnext", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "for i = 1 to 2\r\nx = i\r\n) - $[nope, 1, 2]\r\n* 1\r\nnext", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) + nope + $[n]\r\n+ 1\r\nreturn n\r\nend sub\r\nm(1)", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) + nope + $[n]\r\n+ 1\r\nreturn n\r\nend sub\r\nm(1)", "", "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：m は定義済です "},
    });
}

// These sweeps check that stopping early is reported on the right line, and that the name's error
// appears once the limit no longer cuts the script short.
TEST(HeldRestNamesNowhere, StepLimits)
{
    // The list gives the lines where the step limit falls, in step order. It holds no second pass,
    // since nope ends the script during the first.
    runStepSweep({false, "for i = 1 to 2\r\nx = i\r\n) - $[nope, 1, 2]\r\n* 1\r\nnext", "1 1 2 3", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"});
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n) + nope + $[n]\r\n+ 1\r\nreturn n\r\nend sub\r\nm(1)", "7 2 3", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"});
}
