// A statement whose value ends at a range read as the symbol after its last operand, that
// operand the divisor of the operation over it: reading the range, corners and all, clears it,
// so the division fails on the range's last line once the corners are read. Run as a loop's,
// an if's or a Sub body's statement, each pass failing where the reader fails.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(DivisionsClearedByARange, StatementsInLoops)
{
    // each operator dividing by the cleared operand, the statement led by a name or a literal,
    // the range first on the next line or its corners going over one
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk mod j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk mod j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\n1 + k \\ j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\n1 + k \\ j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\n'a' / j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\n'a' / j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j\r\n$[j, 1]\r\nnext\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j\r\n$[j, 1]\r\nnext\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j,\r\n1]\r\nnext\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j,\r\n1]\r\nnext\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nj = 1\r\nwhile j < 3\r\nk / j $[j, 1]\r\nj = j + 1\r\nwend\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nj = 1\r\nwhile j < 3\r\nk / j $[j, 1]\r\nj = j + 1\r\nwend\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nj = 0\r\ndo\r\nj = j + 1\r\nk / j $[j, 1]\r\nloop until j > 1\r\nreturn k", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nj = 0\r\ndo\r\nj = j + 1\r\nk / j $[j, 1]\r\nloop until j > 1\r\nreturn k", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
    });
}

TEST(DivisionsClearedByARange, StatementsInIfsAndSubs)
{
    // run on a pass or a call that takes the part, passed over on the others
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nif j > 1 then\r\nk / j $[j, 1]\r\nend\r\nk = k + 1\r\nnext\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nif j > 1 then\r\nk / j $[j, 1]\r\nend\r\nk = k + 1\r\nnext\r\nreturn k", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif k then\r\nk / 2 $[3, 4]\r\nend\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nif k then\r\nk / 2 $[3, 4]\r\nend\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif k = 1 then\r\ny = 1\r\nelse\r\n2 * k / 2 $[3, 4]\r\nend\r\nreturn k", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nif k = 1 then\r\ny = 1\r\nelse\r\n2 * k / 2 $[3, 4]\r\nend\r\nreturn k", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif 0 then\r\nk / 2 $[3, 4]\r\nend\r\nreturn k", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "k = 4\r\nif 0 then\r\nk / 2 $[3, 4]\r\nend\r\nreturn k", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nk = m + 3\r\nk / m $[m, 1]\r\nreturn k\r\nend sub\r\nf(1)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nk = m + 3\r\nk / m $[m, 1]\r\nreturn k\r\nend sub\r\nf(1)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor j = 1 to m\r\n1 + m / j $[j, 1]\r\nnext\r\nreturn m\r\nend sub\r\nf(2)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nfor j = 1 to m\r\n1 + m / j $[j, 1]\r\nnext\r\nreturn m\r\nend sub\r\nf(2)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m > 1 then\r\nm / 2 $[m, 1]\r\nend\r\nreturn m\r\nend sub\r\nf(1) & f(2)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m > 1 then\r\nm / 2 $[m, 1]\r\nend\r\nreturn m\r\nend sub\r\nf(1) & f(2)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nm / 2 $[m, 1]\r\nreturn m\r\nend sub\r\nk = 5\r\nk", "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nm / 2 $[m, 1]\r\nreturn m\r\nend sub\r\nk = 5\r\nk", "5|integer", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// Each row sets two possible outcomes against each other, and the expected message tells which is
// met first. An undefined zz as a corner or a third corner wins over the cleared divisor, so those
// rows name zz or the argument count instead of a division by zero. The last pair guards the
// opposite outcome: with the power's exponent cleared, both passes complete, and k is still the
// integer 4 because a statement's value is not stored anywhere. Keep the two flags of a pair in
// step when editing, since a script without a Sub gives the same result on both runs.
TEST(DivisionsClearedByARange, WhatFailsFirst)
{
    // the corners and their count are read before the division over the cleared operand; a
    // name found nowhere, or a division computed before the range, fails first; a power over
    // the cleared operand is the divisor, and nothing fails
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[zz, 1]\r\nnext\r\nreturn k", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[zz, 1]\r\nnext\r\nreturn k", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j, 1, 2]\r\nnext\r\nreturn k", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j, 1, 2]\r\nnext\r\nreturn k", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / zz $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / zz $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / 0 + k / j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / 0 + k / j $[j, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j / 0, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j / 0, 1]\r\nnext\r\nreturn k", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j ^ 2 $[j, 1]\r\nnext\r\nreturn k", "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nk / j ^ 2 $[j, 1]\r\nnext\r\nreturn k", "4|integer", "", "4|integer", ""},
    });
}

// A return's value holding a division, the range first on a later line: the range is read as
// the symbol after the value's last operand and clears it, what is left computed over the empty
// operand; a division wholly before that operand fails on the return's line.
TEST(DivisionsClearedByARange, ReturnsWithTheRangeBelow)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[3, 4]", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[3, 4]", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nreturn k mod 3\r\n\r\n$[3, 4]", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k mod 3\r\n\r\n$[3, 4]", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 0 + c\r\n$[0, 0]", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / 0 + c\r\n$[0, 0]", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn 1 / k - c\r\n\r\n$[0, 0]", "0.25|double", "", "0.25|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn 1 / k - c\r\n\r\n$[0, 0]", "0.25|double", "", "0.25|double", ""},
        {false, 64, 100000, "k = 4\r\nreturn k / 2 ^ 3\r\n$[3, 4]", "1|double", "", "1|double", ""},
        {true, 64, 100000, "k = 4\r\nreturn k / 2 ^ 3\r\n$[3, 4]", "1|double", "", "1|double", ""},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / c & 'x'\r\n$[3, 4]", "1.333|string", "", "1.333|string", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nreturn k / c & 'x'\r\n$[3, 4]", "1.333|string", "", "1.333|string", ""},
        {false, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[zz, 4]", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[zz, 4]", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[3, 4, 5]", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[3, 4, 5]", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[3,\r\n4]", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 2\r\n$[3,\r\n4]", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    });
}

TEST(DivisionsClearedByARange, ReturnsFailingFirst)
{
    // a name found nowhere fails as it is read, unless a division is computed before it; a Sub
    // called by its bare name is called before the range is read
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nreturn k / zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn k / zz\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn zz / k\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn zz / k\r\n$[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn k / zz $[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 4\r\nreturn k / zz $[3, 4]", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 4\r\nreturn k / 0 + zz\r\n$[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nreturn k / 0 + zz\r\n$[3, 4]", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nk = 4\r\nreturn k / g\r\n$[3, 4]", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nk = 4\r\nreturn k / g\r\n$[3, 4]", "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nk = 4\r\nreturn g / k\r\n$[3, 4]", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nk = 4\r\nreturn g / k\r\n$[3, 4]", "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m / zz\r\n$[m, 1]\r\nend sub\r\nf(1)", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m / zz\r\n$[m, 1]\r\nend sub\r\nf(1)", "", "2行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(DivisionsClearedByARange, ReturnsInLoopsIfsAndSubs)
{
    // After a top-level exit the return is skipped, but the range on the next line still becomes
    // the script's result, given as its two corners, 3 4 3 4, which are the same cell. f(2) & f(4)
    // joins 1 / 2 - 0 and 1 / 4 - 0 with no separator, so 0.50.25 is 0.5 followed by 0.25. The Sub
    // that is never called raises nothing from its body, and the script ends with the integer 5.
    runTwoRunCases({
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nreturn k / j\r\n$[j, 1]\r\nnext\r\nreturn 7", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nreturn k / j\r\n$[j, 1]\r\nnext\r\nreturn 7", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nc = 3\r\nj = 1\r\nwhile j < 3\r\nreturn k / j + c\r\n$[0, 0]\r\nwend\r\nreturn 7", "4|double", "", "4|double", ""},
        {true, 64, 100000, "k = 4\r\nc = 3\r\nj = 1\r\nwhile j < 3\r\nreturn k / j + c\r\n$[0, 0]\r\nwend\r\nreturn 7", "4|double", "", "4|double", ""},
        {false, 64, 100000, "k = 4\r\nif k then\r\nreturn k / 2\r\n$[3, 4]\r\nend\r\nreturn 7", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nif k then\r\nreturn k / 2\r\n$[3, 4]\r\nend\r\nreturn 7", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nif k = 1 then\r\ny = 1\r\nelse\r\nreturn 1 / k - k\r\n$[3, 4]\r\nend\r\nreturn 7", "0.25|double", "", "0.25|double", ""},
        {true, 64, 100000, "k = 4\r\nif k = 1 then\r\ny = 1\r\nelse\r\nreturn 1 / k - k\r\n$[3, 4]\r\nend\r\nreturn 7", "0.25|double", "", "0.25|double", ""},
        {false, 64, 100000, "k = 4\r\nif 0 then\r\nreturn k / 2\r\n$[3, 4]\r\nend\r\nreturn 7", "7|integer", "", "7|integer", ""},
        {true, 64, 100000, "k = 4\r\nif 0 then\r\nreturn k / 2\r\n$[3, 4]\r\nend\r\nreturn 7", "7|integer", "", "7|integer", ""},
        {false, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nif j > 1 then\r\nreturn k / j\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 4\r\nfor j = 1 to 2\r\nif j > 1 then\r\nreturn k / j\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 4\r\nexit\r\nreturn k / 2\r\n$[3, 4]", "3 4 3 4|range", "", "3 4 3 4|range", ""},
        {true, 64, 100000, "k = 4\r\nexit\r\nreturn k / 2\r\n$[3, 4]", "3 4 3 4|range", "", "3 4 3 4|range", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn 1 / m - m\r\n$[m, 1]\r\nend sub\r\nf(2) & f(4)", "0.50.25|string", "", "0.50.25|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn 1 / m - m\r\n$[m, 1]\r\nend sub\r\nf(2) & f(4)", "0.50.25|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m / 2\r\n$[m, 1]\r\nend sub\r\nf(1)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m / 2\r\n$[m, 1]\r\nend sub\r\nf(1)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn m / 2\r\n$[m, 1]\r\nend sub\r\nk = 5\r\nk", "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn m / 2\r\n$[m, 1]\r\nend sub\r\nk = 5\r\nk", "5|integer", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// The list of numbers reads as the script line named by the step limit error as the limit grows,
// one entry per limit; after the list come the value or error of a run that is no longer cut
// short, and then those of the second run. Changing how many steps a statement takes, or the line
// it is counted on, changes these lists even when the final results stay the same.
TEST(DivisionsClearedByARange, StepLimits)
{
    runStepSweep({false, "k = 4\r\nfor j = 1 to 2\r\nk / j $[j, 1]\r\nnext\r\nreturn k", "2 2 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 4\r\nfor j = 1 to 2\r\nif j > 1 then\r\nk / j $[j, 1]\r\nend\r\nk = k + 1\r\nnext\r\nreturn k", "2 2 2 3 4 4 6 7 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 4\r\nfor j = 1 to 2\r\nk / j ^ 2 $[j, 1]\r\nnext\r\nreturn k", "2 2 2 3 3 4 3 3 4 3 3 5 5", "4|integer", "", "4|integer", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nk = m + 3\r\nk / m $[m, 1]\r\nreturn k\r\nend sub\r\nf(1)", "6 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 4\r\nc = 3\r\nreturn k / 0 + c\r\n$[0, 0]", "2 3 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "k = 4\r\nfor j = 1 to 2\r\nif j > 1 then\r\nreturn k / j\r\n$[j, 1]\r\nend\r\nnext\r\nreturn 7", "2 2 2 3 4 4 5 7 3 4 4", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"});
    runStepSweep({false, "sub f(m As Variant)\r\nreturn 1 / m - m\r\n$[m, 1]\r\nend sub\r\nf(2) & f(4)", "5 2 2 2 2", "0.50.25|string", "", "0.50.25|string", ""});
}
