// An assignment whose value a range ends, read as the symbol after it, with a name found
// nowhere in the value: the name fails as it is read, on the value's line, before the range's
// corners or its count are read, unless something computed before it fails first.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// The rows differ in what follows zz, and the expected error does not. In the third script the
// corner yy is undefined too, $[1, 2, 3] and $[] vary the number of corners, and zz + yy has a
// second unknown name further right, yet zz alone is reported. The message keeps the script's
// spelling, so ZZ is expected as ZZ. With c = 0, 1 / c is computed before zz is reached, so that
// script expects the division error instead.
TEST(NowhereBeforeARange, TheNameFailsFirst)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nc = c + zz\r\n$[2, 1]\r\nc", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nc = c + zz\r\n$[2, 1]\r\nc", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nx = zz + c $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nx = zz + c $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nx = c * 2 + zz $[yy, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nx = c * 2 + zz $[yy, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nx = c + zz $[1, 2, 3]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nx = c + zz $[1, 2, 3]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nx = c + zz + yy\r\n$[1,\r\n2, 3]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nx = c + zz + yy\r\n$[1,\r\n2, 3]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nx = c & ZZ $[]\r\nx", "", "2行目 : エラー：ZZ は未定義です", "", "2行目 : エラー：ZZ は未定義です"},
        {true, 64, 100000, "c = 3\r\nx = c & ZZ $[]\r\nx", "", "2行目 : エラー：ZZ は未定義です", "", "2行目 : エラー：ZZ は未定義です"},
        {false, 64, 100000, "c = 3\r\nx = -zz + c\r\n\r\n$[2, 1] + 1\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nx = -zz + c\r\n\r\n$[2, 1] + 1\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nnw = c = zz $[2, 1]\r\nnw", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nnw = c = zz $[2, 1]\r\nnw", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nx = 1 / c + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = 1 / c + zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 3\r\nx = not zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nx = not zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nc = 3\r\nx = c + f + zz $[2, 1]\r\nx", "", "5行目 : エラー：zz は未定義です", "", "5行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nc = 3\r\nx = c + f + zz $[2, 1]\r\nx", "", "5行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(NowhereBeforeARange, InSubsIfsAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(c As Variant)\r\nx = c + zz $[2, 1]\r\nreturn x\r\nend sub\r\nf(2)", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "sub f(c As Variant)\r\nx = c + zz $[2, 1]\r\nreturn x\r\nend sub\r\nf(2)", "", "2行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "c = 3\r\nif c then x = c + zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 3\r\nif c then x = c + zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\nx = c + zz $[2, 1]\r\nend\r\nx", "", "5行目 : エラー：x は未定義です", "", "5行目 : エラー：x は未定義です"},
        {true, 64, 100000, "c = 3\r\nif 0 then\r\nx = c + zz $[2, 1]\r\nend\r\nx", "", "5行目 : エラー：x は未定義です", "", "5行目 : エラー：x は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + zz\r\n$[2, 1]\r\nnext\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nc = c + zz\r\n$[2, 1]\r\nnext\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
    });
}

// What decides a row is whether the division can be completed before zz is read. In 1 / 0 * zz it
// can, so the zero division wins. In c / zz the divisor is the name itself, and in zz / 0 the name
// is the dividend, so the name wins in both. In c / 2 + zz the zero is the dividend, the division
// succeeds, and zz is the first thing to fail.
TEST(NowhereBeforeARange, DivisionsAroundTheName)
{
    // a division wholly before the name fails first, and so does one over a power of the name,
    // which the range clears
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nx = c / zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nx = c / zz $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nx = c / 0 ^ zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = c / 0 ^ zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = c + zz / 0 $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nx = c + zz / 0 $[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nx = 1 / 0 * zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "c = 0\r\nx = 1 / 0 * zz $[2, 1]\r\nx", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nx = c / 2 + zz\r\n$[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nx = c / 2 + zz\r\n$[2, 1]\r\nx", "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
    });
}
