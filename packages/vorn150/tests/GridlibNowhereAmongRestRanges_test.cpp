// A ")" whose rest goes on over line ends, ranges of literal corners around a name found nowhere
// on the close's line: it fails as it is read, whatever the held value, a range's count before
// it failing first. Defined, or read skipping, nothing fails.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

using Row = LocalGlobalRow;

} // namespace

TEST(NowhereAmongRestRanges, FailingAtTheName)
{
    const Row rows[] = {
        {"x = 'ab'\r\nn = 1\r\n) & $[1, nope]\r\n& 1\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = 2.5\r\nn = 1\r\n) * nope & $[1, 2]\r\n- 1\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = 5\r\nn = 1\r\n) & 'a' & nope & $[1, 2]\r\n& 1\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = 5\r\nn = 1\r\n) + $[1, 2] + nope\r\n$[1, 2]\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = 5\r\nn = 1\r\n) & $[1, 2, 3, 4] & nope\r\n& 1\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = 2.5\r\nn = 1\r\n) + $[1, 2] * nope\r\n+\r\n$[1]\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = 2.5\r\nfor n = 1 to 2\r\n) * nope & $[1, 2]\r\n- 1\r\nnext", "", "3行目 : エラー：nope は未定義です"},
        {"x = $[1, 2]\r\nn = 1\r\n) & $[1, nope]\r\n& 1", "", "3行目 : エラー：nope は未定義です"},
        {"x = $[1, 2]\r\n) + nope + $[1]\r\n+ 1", "", "2行目 : エラー：nope は未定義です"},
        // a count failing before the name fails first
        {"x = 5\r\nn = 1\r\n) - $[1, 2, 3] + nope\r\n+ 1\r\nx", "", "3行目 : エラー：引数の個数が合いません"},
    };
    runAlikeBothWays(rows);
}

TEST(NowhereAmongRestRanges, DefinedOrSkipped)
{
    const Row rows[] = {
        {"nope = 2\r\nx = 2.5\r\nn = 1\r\n) * nope & $[1, 2]\r\n- 1\r\nx", "2.5|double", ""},
        {"x = 2.5\r\nn = 1\r\nif 0 then\r\n) * nope & $[1, 2]\r\n- 1\r\nend\r\nx", "2.5|double", ""},
    };
    runAlikeBothWays(rows);
}

TEST(NowhereAmongRestRanges, InSubBodies)
{
    runLocalAndGlobal({{"sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n) & $[1, nope]\r\n& 1\r\nend\r\nreturn n\r\nend sub\r\n"
                        "m(1) & m(2)",
                        "", "4行目 : エラー：nope は未定義です"}},
                      "m");
}

TEST(NowhereAmongRestRanges, StepLimits)
{
    runStepSweep({false, "x = 2.5\r\nfor n = 1 to 2\r\n) * nope & $[1, 2]\r\n- 1\r\nnext", "2 2 2 3", "",
                  "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"});
    runStepSweep({false,
                  "sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n) & $[1, nope]\r\n& 1\r\nend\r\nreturn n\r\nend sub\r\n"
                  "m(1) & m(2)",
                  "9 2 3 4 7 7 2 3 4", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
                 "m");
}
