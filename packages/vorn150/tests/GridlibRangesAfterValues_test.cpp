// A value ended by a range read as the symbol after its last operand, the range first on a
// later line: reading it, corners and all, clears that operand. A return dividing before a name
// last on its line computes what is left over the cleared operand where that name is a variable,
// and fails at the name where it is found nowhere, the range never read; so does an assignment's
// value, the range on its line or below. A group opened as a statement whose ")" is its empty
// operand reads its rest on over line ends, ranges in it.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(RangesAfterValues, ReturnsOverTheClearedOperand)
{
    // divisions computed as the return reaches them, on its line; the range's corners and count
    // read on its own lines; a variable holding a range named last stays as it was
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k mod 3 & c\r\n$[3, 4]", "1|string", "", "1|string", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k mod 3 & c\r\n$[3, 4]", "1|string", "", "1|string", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / c + c\r\n\r\n$[3, 4]", "1.33333333333333|double", "", "1.33333333333333|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / c + c\r\n\r\n$[3, 4]", "1.33333333333333|double", "", "1.33333333333333|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k \\ 3 * c\r\n$[3, 4]", "0|double", "", "0|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k \\ 3 * c\r\n$[3, 4]", "0|double", "", "0|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn 1 / k - c\r\n$[3,\r\n4]", "0.25|double", "", "0.25|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn 1 / k - c\r\n$[3,\r\n4]", "0.25|double", "", "0.25|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 2 + c\r\n$[zz, 4]", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 2 + c\r\n$[zz, 4]", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 2 + c\r\n$[3, 4, 5]", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 2 + c\r\n$[3, 4, 5]", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 2 + c\r\n$[c / 0, 4]", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 2 + c\r\n$[c / 0, 4]", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[3, 4]", "2|double", "", "2|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nr = $[1, 2]\r\nreturn k / 2 + r\r\n$[3, 4]", "2|double", "", "2|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nfor j = 1 to 2\r\nreturn k / j + c\r\n$[j, 1]\r\nnext\r\nreturn 7", "4|double", "", "4|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nfor j = 1 to 2\r\nreturn k / j + c\r\n$[j, 1]\r\nnext\r\nreturn 7", "4|double", "", "4|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nfor j = 0 to 2\r\nif j > 0 then\r\nreturn k / j + c\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "4|double", "", "4|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nfor j = 0 to 2\r\nif j > 0 then\r\nreturn k / j + c\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "4|double", "", "4|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nj = 0\r\ndo\r\nj = j + 1\r\nreturn k / j * c\r\n$[j, 1]\r\nloop until j > 1\r\nreturn 7", "0|double", "", "0|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nj = 0\r\ndo\r\nj = j + 1\r\nreturn k / j * c\r\n$[j, 1]\r\nloop until j > 1\r\nreturn 7", "0|double", "", "0|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nif k = 1 then\r\ny = 1\r\nelse\r\nreturn k / 0 - c\r\n$[3, 4]\r\nend\r\nreturn 7", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nif k = 1 then\r\ny = 1\r\nelse\r\nreturn k / 0 - c\r\n$[3, 4]\r\nend\r\nreturn 7", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / 0 + c\r\n$[3, 4]\r\nend\r\nreturn 7", "7|integer", "", "7|integer", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nif 0 then\r\nreturn k / 0 + c\r\n$[3, 4]\r\nend\r\nreturn 7", "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nif k then x = 1\r\nreturn k / 2 + c\r\n$[3, 4]", "2|double", "", "2|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nif k then x = 1\r\nreturn k / 2 + c\r\n$[3, 4]", "2|double", "", "2|double", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nc = m\r\nreturn 1 / m + c\r\n$[m, 1]\r\nend sub\r\nf(2) & f(4)", "0.50.25|string", "", "0.50.25|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nc = m\r\nreturn 1 / m + c\r\n$[m, 1]\r\nend sub\r\nf(2) & f(4)", "0.50.25|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nc = m\r\nreturn m / (m - 1) + c\r\n$[m, 1]\r\nend sub\r\nf(2) & f(1)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nc = m\r\nreturn m / (m - 1) + c\r\n$[m, 1]\r\nend sub\r\nf(2) & f(1)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nc = m\r\nreturn m / 0 + c\r\n$[m, 1]\r\nend sub\r\nk = 5\r\nk", "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nc = m\r\nreturn m / 0 + c\r\n$[m, 1]\r\nend sub\r\nk = 5\r\nk", "5|integer", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangesAfterValues, ReturnsFailingAtANameFoundNowhere)
{
    // what stands before the name is computed first (only its operands where an operator
    // binding tighter waits for the name), then the name fails on the return's line
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nreturn k / 2 + zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn k / 2 + zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn k / 0 + zz\r\n$[yy, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 0 + zz\r\n$[yy, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn 'a' - k * zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn 'a' - k * zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn 'a' * k - zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn 'a' * k - zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nfor j = 0 to 2\r\nif j > 1 then\r\nreturn k / j + zz\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nfor j = 0 to 2\r\nif j > 1 then\r\nreturn k / j + zz\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m / (m - 1) + zz\r\n$[m, 1]\r\nend sub\r\nf(2)", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m / (m - 1) + zz\r\n$[m, 1]\r\nend sub\r\nf(2)", "", "2行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m / (m - 1) + zz\r\n$[m, 1]\r\nend sub\r\nf(1)", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m / (m - 1) + zz\r\n$[m, 1]\r\nend sub\r\nf(1)", "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangesAfterValues, ReturnsWithTheRangeOnTheirLine)
{
    // the range on the return's line, or after a name not last on it: a division read before
    // the name found nowhere fails first; a not in the value stays as it was
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nreturn k / 0 + zz $[yy, 0]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 0 + zz $[yy, 0]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k / 2 + zz * 2 $[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn k / 2 + zz * 2 $[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn k / 0 + zz * 2\r\n$[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 0 + zz * 2\r\n$[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn 'a' - k * zz / 0 $[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn 'a' - k * zz / 0 $[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn k \\ 0 = zz $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k \\ 0 = zz $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn -k / 0 + zz $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn -k / 0 + zz $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn not k / 0 + zz $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn not k / 0 + zz $[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 0 to 2\r\nreturn k / j + zz $[0, 0]\r\nnext\r\nreturn 7", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 0 to 2\r\nreturn k / j + zz $[0, 0]\r\nnext\r\nreturn 7", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif k = 1 then\r\ny = 1\r\nelse\r\nreturn k / 2 - zz $[0, 0]\r\nend\r\nreturn 7", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nif k = 1 then\r\ny = 1\r\nelse\r\nreturn k / 2 - zz $[0, 0]\r\nend\r\nreturn 7", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nif 0 then\r\nreturn k / 0 + zz $[0, 0]\r\nend\r\nreturn 7", "7|integer", "", "7|integer", ""},
        {true, 64, 100000, "k = 4\r\nif 0 then\r\nreturn k / 0 + zz $[0, 0]\r\nend\r\nreturn 7", "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn 1 / k + zz $[yy, 0]\r\nend sub\r\nf(0)", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(k As Variant)\r\nreturn 1 / k + zz $[yy, 0]\r\nend sub\r\nf(0)", "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(k As Variant)\r\nreturn 1 / k + zz $[yy, 0]\r\nend sub\r\nf(2)", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f(k As Variant)\r\nreturn 1 / k + zz $[yy, 0]\r\nend sub\r\nf(2)", "", "2行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangesAfterValues, EmptyGroupRestsOverLines)
{
    // the statement after the rest runs from the rest's last line, each failure naming the line
    // the reader names; taken, passed over, in loops, ifs and Sub bodies
    runTwoRunCases({
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1] & n\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1] & n\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n\r\n$[n, 1]\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n\r\n$[n, 1]\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) & $[n,\r\n1]\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) & $[n,\r\n1]\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1] +\r\n$[1, 2]\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1] +\r\n$[1, 2]\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) & n &\r\nn\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) & n &\r\nn\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1]\r\nx = x + n\r\nwend\r\nx", "6|integer", "", "6|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1]\r\nx = x + n\r\nwend\r\nx", "6|integer", "", "6|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1]\r\ny = 1 / (n - 2)\r\nnext\r\nx", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1]\r\ny = 1 / (n - 2)\r\nnext\r\nx", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[n, nope]\r\nnext\r\nx", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) +\r\n$[n, nope]\r\nnext\r\nx", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 3\r\nn = 0\r\ndo\r\nn = n + 1\r\n()) &\r\n$[n, 1, 2]\r\nloop until n > 1\r\nx", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 3\r\nn = 0\r\ndo\r\nn = n + 1\r\n()) &\r\n$[n, 1, 2]\r\nloop until n > 1\r\nx", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) / 0 +\r\n$[n, 1]\r\nnext\r\nx", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) / 0 +\r\n$[n, 1]\r\nnext\r\nx", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1] / 0\r\nnext\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n()) &\r\n$[n, 1] / 0\r\nnext\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif n = 1 then\r\ny = 1\r\nelse\r\n()) &\r\n$[n, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif n = 1 then\r\ny = 1\r\nelse\r\n()) &\r\n$[n, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[n, 1, 2]\r\nend\r\nx", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[n, 1, 2]\r\nend\r\nx", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[n, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[n, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) &\r\n$[n, 1]\r\nx = x + 1\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|3|string", "", "1|3|string", ""},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) &\r\n$[n, 1]\r\nx = x + 1\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|3|string", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1, 2]\r\nreturn x\r\nend sub\r\nm(1)", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1, 2]\r\nreturn x\r\nend sub\r\nm(1)", "", "4行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "sub m(n As Variant)\r\n()) &\r\n$[n, 1]\r\nreturn n\r\nend sub\r\nx = 4\r\nx", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "sub m(n As Variant)\r\n()) &\r\n$[n, 1]\r\nreturn n\r\nend sub\r\nx = 4\r\nx", "4|integer", "", "", "1行目 : Sub：m は定義済です "},
    });
}

TEST(RangesAfterValues, EmptyGroupRestsOverLinesPassedOver)
{
    // read skipping, each range's corners are still read and its count checked, a count failing
    // on the line of its "]"; what follows runs from the rest's last line
    runTwoRunCases({
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n\r\n$[n,\r\n1, 2]\r\nend\r\nx", "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n\r\n$[n,\r\n1, 2]\r\nend\r\nx", "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[1, 2] + $[n,\r\n1, 2, 3]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[1, 2] + $[n,\r\n1, 2, 3]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[]\r\nend\r\nx", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[]\r\nend\r\nx", "", "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[nope, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[nope, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) + n &\r\n$[n, 1]\r\ny = 1 / 0\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) + n &\r\n$[n, 1]\r\ny = 1 / 0\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 0\r\n()) &\r\n$[1, 2, 3]\r\nnext\r\nx", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 0\r\n()) &\r\n$[1, 2, 3]\r\nnext\r\nx", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) &\r\n$[n, 1, 2]\r\nend\r\nreturn x\r\nend sub\r\nm(1)", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) &\r\n$[n, 1, 2]\r\nend\r\nreturn x\r\nend sub\r\nm(1)", "", "5行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1] + 'a' &\r\n$[1, 2]\r\nwend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1] + 'a' &\r\n$[1, 2]\r\nwend\r\nx", "3|integer", "", "3|integer", ""},
    });
}

// The value is worked out from the left as far as it can go. In c / 0 ^ zz the division comes
// before the power, and in 'a' - 1 / 0 * zz it comes before the multiplication, so both fail on
// dividing; c / 2 + zz / 0 gets past its first division and stops at zz. Assigning to c itself, or
// leaving out the assignment altogether, changes nothing in the result. The loop fails on its
// first pass, where j - 1 is 0. Dividing the range held in r by 0 gives the same error as dividing
// a number.
TEST(RangesAfterValues, AssignmentsFailingAtANameFoundNowhere)
{
    // a division read before the name fails first, on the value's line, the range never read;
    // a not in the value stays as it was
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nx = c / 0 + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = c / 0 + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = c / 2 + zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nx = c / 2 + zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nx = c / 0 + zz\r\n$[yy, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = c / 0 + zz\r\n$[yy, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = c / 0 ^ zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = c / 0 ^ zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = 'a' - 1 / 0 * zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = 'a' - 1 / 0 * zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = c mod 0 - zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = c mod 0 - zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = c / 2 + zz / 0 $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nx = c / 2 + zz / 0 $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nx = c / 0 + zz $[zz, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = c / 0 + zz $[zz, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nc = c / 0 + zz $[2, 1]\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nc = c / 0 + zz $[2, 1]\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nc / 0 + zz $[2, 1]\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nc / 0 + zz $[2, 1]\r\nc", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nx = c / (j - 1) + zz $[2, 1]\r\nnext\r\nx", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nfor j = 1 to 2\r\nx = c / (j - 1) + zz $[2, 1]\r\nnext\r\nx", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nif c = 1 then\r\ny = 1\r\nelse\r\nx = 1 / c + zz $[2, 1]\r\nend\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nif c = 1 then\r\ny = 1\r\nelse\r\nx = 1 / c + zz $[2, 1]\r\nend\r\nc", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nif 0 then\r\nx = c / 0 + zz $[2, 1]\r\nend\r\nc", "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "c = 0\r\nif 0 then\r\nx = c / 0 + zz $[2, 1]\r\nend\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub g(c As Variant)\r\nx = c / 0 + zz $[2, 1]\r\nreturn x\r\nend sub\r\ng(0)", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub g(c As Variant)\r\nx = c / 0 + zz $[2, 1]\r\nreturn x\r\nend sub\r\ng(0)", "", "2行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "r = $[1, 2]\r\nx = r / 0 + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "r = $[1, 2]\r\nx = r / 0 + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = not c / 0 + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = not c / 0 + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
    });
}

// The rows sit on either side of the limit, at depths one call apart, so a change in how deep a
// range or a return is read shows up as a different line or error. A change to the reader's
// nesting limit, or to the nesting a Sub call uses, moves all these depths together.
TEST(RangesAfterValues, AtTheNestingLimit)
{
    // a Sub calling itself below times: the return's range, read one deeper than its value,
    // fails where the reader's nesting runs out; a name found nowhere fails before it is read
    struct Deep {
        const char* rest;
        // The number of nested calls to w. The first call raises c to 1, and each call makes
        // another while c is less than this number, so the innermost call runs with c equal to it.
        int below;
        // The result and its type, parted by a bar, as in 2|double; empty when the run is expected
        // to fail.
        const char* value;
        // The full message with its line number counted from the top of the whole script; empty
        // when a value is expected.
        const char* error;
    };
    const Deep rows[] = {
        {"k = 4\r\nreturn k / 2 - c\r\n$[0, 0]", 132, "2|double", ""},
        {"k = 4\r\nreturn k / 2 - c\r\n$[0, 0]", 133, "", "8行目 : エラー：式の入れ子が深すぎます"},
        {"k = 4\r\nreturn k / 2 - zz\r\n$[0, 0]", 133, "", "7行目 : エラー：zz は未定義です"},
        {"k = 4\r\nreturn k / 2 - zz\r\n$[0, 0]", 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {"()) &\r\n$[c, 1]\r\nreturn c", 133, "133|integer", ""},
        {"()) &\r\n$[c, 1]\r\nreturn c", 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\n" + d.rest + "\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "3行目 : Sub：w は定義済です "}});
    }
}

// The string of numbers after each script lists the script lines on which its steps are taken, in
// order, with a line repeated when it takes several. A change in where the reader stands when a
// step is counted alters this list even if the result stays the same. All rows have the flag
// false, so scripts that declare a Sub give the same result in both runs.
TEST(RangesAfterValues, StepLimits)
{
    runStepSweep({false, "k = 4\r\nc = 3\r\nfor j = 1 to 2\r\nreturn k / j + c\r\n$[j, 1]\r\nnext\r\nreturn 7", "2 3 3 3 4 4 5", "4|double", "", "4|double", ""});
    runStepSweep({false, "k = 4\r\nfor j = 0 to 2\r\nif j > 1 then\r\nreturn k / j + zz\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "2 2 2 3 4 4 5 7 3 4 4 5 7 3 4 4", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"});
    runStepSweep({false, "sub f(m As Variant)\r\nc = m\r\nreturn 1 / m + c\r\n$[m, 1]\r\nend sub\r\nf(2) & f(4)", "6 2 3 3 2 3 3", "0.50.25|string", "", "0.50.25|string", ""});
    runStepSweep({false, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1]\r\nx = x + n\r\nwend\r\nx", "2 3 4 5 7 8 4 5 7 8 4 5 7 9", "6|integer", "", "6|integer", ""});
    // Both calls give 2 3 4 6 8 8, although m(1) skips the if body and m(2) runs it, so passing
    // over the group and its range costs as many steps as computing them.
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) &\r\n$[n, 1]\r\nx = x + 1\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "10 2 3 4 6 8 8 2 3 4 6 8 8", "1|3|string", "", "1|3|string", ""});
    runStepSweep({false, "c = 0\r\nfor j = 1 to 2\r\nx = c / (j - 1) + zz $[2, 1]\r\nnext\r\nx", "2 2 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "c = 0\r\nx = c / 2 + zz\r\n$[2, 1]\r\nx", "2", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"});
    // The same kind of first-pass failure as in the assignment above, but a return takes one more
    // step on its line before its value fails, so 3 stands twice.
    runStepSweep({false, "k = 4\r\nfor j = 0 to 2\r\nreturn k / j + zz $[0, 0]\r\nnext\r\nreturn 7", "2 2 2 3 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub f(k As Variant)\r\nreturn 1 / k + zz $[yy, 0]\r\nend sub\r\nf(2)", "4 2 2", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"});
    runStepSweep({false, "x = 3\r\nn = 2\r\nif 0 then\r\n()) &\r\n$[1, 2] + $[n,\r\n1, 2, 3]\r\nend\r\nx", "2 3 4 8", "3|integer", "", "3|integer", ""});
}
