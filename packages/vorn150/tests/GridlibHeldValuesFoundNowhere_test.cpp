// Assignments whose value goes on over line ends after and, or or xor (keeping the entry of the
// name ending it) reading a name found nowhere: the value fails at that name, on its own line,
// whether it stands on the last line or an earlier one; the target read first is no value's
// name; a target the reader takes itself fails as the reader fails.
#include "TwoRunCases.h"

namespace {

TEST(HeldValuesFoundNowhere, FailOnTheNamesLine)
{
    runTwoRunCases({
        // on the last line, after blank lines, in a loop's pass, the target itself found nowhere
        {false, 64, 100000, "x = 1\r\nz = x and\r\nnope\r\nz", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 0\r\nz = x or\r\n\r\nnope\r\nz", "", "4行目 : エラー：nope は未定義です", "",
         "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = i xor\r\nnope\r\nwend\r\nz", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "nope = 1 and\r\nnope\r\nnope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        // before the last line: the first found nowhere, nothing after it read
        {false, 64, 100000, "x = 1\r\nz = x and\r\nnope and\r\n1\r\nz", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nz = x and\r\ny and\r\nnope\r\nz", "", "3行目 : エラー：y は未定義です", "",
         "3行目 : エラー：y は未定義です"},
        {true, 64, 100000, "nope = 1 and\r\nnope and\r\n2\r\nnope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nz = x and\r\ny\r\n/ 0\r\nz", "", "3行目 : エラー：y は未定義です", "",
         "3行目 : エラー：y は未定義です"},
        {false, 64, 100000, "x = 1\r\nz = x and\r\nx and nope\r\nz", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nz = x and\r\nnope\r\n// c\r\nz", "", "3行目 : エラー：nope は未定義です", "",
         "3行目 : エラー：nope は未定義です"},
        // a Sub named bare before it runs first
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 1\r\nz = x and\r\ng and\r\nnope\r\nz", "",
         "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 1\r\nz = x and\r\ng and\r\nnope\r\nz", "",
         "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        // in a Sub's body
        {false, 64, 100000, "sub f(n As Variant)\r\nz = n or\r\nnope\r\nor\r\nn\r\nreturn z\r\nend sub\r\nf(1)", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub f(n As Variant)\r\nz = n or\r\nnope\r\nor\r\nn\r\nreturn z\r\nend sub\r\nf(1)", "",
         "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        // a built-in as the target fails first, wanting its list
        {false, 64, 100000, "x = 1\r\nLEN = x and\r\nnope and\r\n1\r\nz", "", "2行目 : LEN：関数呼び出しに'('がありません", "",
         "2行目 : LEN：関数呼び出しに'('がありません"},
    });
}

TEST(HeldValuesFoundNowhere, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = i xor\r\nnope\r\nwend\r\nz", "2 3 4", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nz = n and\r\ni and\r\nnope\r\nnext\r\nreturn z\r\nend sub\r\nf(1)",
         "10 2 2 2 3 3 4", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
