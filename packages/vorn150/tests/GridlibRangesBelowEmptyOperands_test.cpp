// An empty operand (")", "())" or "() …)") whose rest goes on over line ends to a range first on a
// later line: the line ends before the range's "$[" are crossed as it is read, so a failure in
// the range names the range's own line and what follows goes on from the rest's last line, as in
// a rest led by any other operand.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

using Row = LocalGlobalRow;

} // namespace

TEST(RangesBelowEmptyOperands, LaterStatementsGoOnFromTheRestsLastLine)
{
    // a division fails on the line of the symbol after its divisor; "(1)" the same as "())"
    const Row rows[] = {
        {"x = 3\r\nn = 1\r\n()) / 2 +\r\n$[n, 1] / 0\r\nx", "", "5行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) / 2 +\r\n$[n, 1]\r\ny = 1 / 0\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n(1) / 2 +\r\n$[n, 1]\r\ny = 1 / 0\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n()) &\r\n\r\n$[n, 1]\r\ny = 1 / 0\r\nx", "", "7行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n())\r\n& $[n, 1]\r\ny = 1 / 0\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n) &\r\n$[n, 1]\r\ny = 1 / 0\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 1\r\n() &\r\n$[n, 1]) & n\r\ny = 1 / 0\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"x = 'a'\r\nn = 1\r\n()) &\r\n$[n, 1]\r\nx = x & n\r\nx", "a1|string", ""},
        {"x = 3\r\nn = 1\r\n()) &\r\n$[n, 1] &", "11|string", ""},
    };
    runAlikeBothWays(rows);
}

TEST(RangesBelowEmptyOperands, FailuresInTheRangeNameItsLine)
{
    const Row rows[] = {
        {"x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[n, nope]\r\nnext\r\nx", "", "4行目 : エラー：nope は未定義です"},
        {"x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[n, 1, 2]\r\nnext\r\nx", "", "4行目 : エラー：引数の個数が合いません"},
        {"x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[]\r\nnext\r\nx", "", "4行目 : エラー：型が合いません"},
        {"x = 3\r\nfor n = 1 to 2\r\n()) +\r\n\r\n$[n, 1, 2] & n\r\nnext\r\nx", "", "5行目 : エラー：引数の個数が合いません"},
        {"x = 3\r\nn = 2\r\n()) &\r\n$[n / 0, 1]\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = 3\r\nn = 2\r\n()) & n &\r\n$[n, 1, 2]\r\nx", "", "4行目 : エラー：引数の個数が合いません"},
        {"x = 3\r\nn = 1\r\n) &\r\n$[n, nope]\r\nx", "", "4行目 : エラー：nope は未定義です"},
        {"x = 3\r\nn = 1\r\n() &\r\n$[n, 1, 2])\r\nx", "", "4行目 : エラー：引数の個数が合いません"},
        {"x = 3\r\nn = 1\r\n()) &\r\n$[n, 1, 2] &", "", "4行目 : エラー：引数の個数が合いません"},
        // the rest crossing a line end after the failing range: still the range's line
        {"x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[n, 1, 2] &\r\nn\r\nnext\r\nx", "", "4行目 : エラー：引数の個数が合いません"},
        {"x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[n, 1] &\r\n$[n, 1, 2]\r\nnext\r\nx", "", "5行目 : エラー：引数の個数が合いません"},
        {"x = 3\r\nfor n = 1 to 2\r\n()) & $[n, 1, 2] &\r\n$[n, 1]\r\nnext\r\nx", "", "3行目 : エラー：引数の個数が合いません"},
    };
    runAlikeBothWays(rows);
}

TEST(RangesBelowEmptyOperands, InSubBodies)
{
    runLocalAndGlobal({
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1, 2]\r\nreturn x\r\nend sub\r\nm(1)", "", "4行目 : エラー：引数の個数が合いません"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[]\r\nreturn x\r\nend sub\r\nm(1)", "", "4行目 : エラー：型が合いません"},
        {"sub m(n As Variant)\r\nx = n\r\nwhile x < 3\r\n()) &\r\n$[n, 1]\r\nx = x + 1\r\nwend\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "9行目 : ゼロ除算エラー"},
        {"sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) &\r\n$[n, 1]\r\nend\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "8行目 : ゼロ除算エラー"},
        {"sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) &\r\n$[n, 1, 2]\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "", "5行目 : エラー：引数の個数が合いません"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1]\r\nreturn\r\nend sub\r\nm(1) & '|' & m(2)\r\ny = 1 / 0", "", "8行目 : ゼロ除算エラー"},
    }, "m");
}

TEST(RangesBelowEmptyOperands, StepLimits)
{
    runStepSweep({false, "x = 3\r\nn = 1\r\n()) / 2 +\r\n$[n, 1]\r\ny = 1 / 0\r\nx", "2 3 5", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"});
    runStepSweep({false, "x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[n, 1, 2]\r\nnext\r\nx", "2 2 2 3", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\nwhile x < 3\r\n()) &\r\n$[n, 1]\r\nx = x + 1\r\nwend\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "10 2 3 4 6 7 4 6 7 4 6 8 8", "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"}, "m");
}
