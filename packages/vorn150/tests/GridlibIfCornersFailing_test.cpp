// An if whose condition's range corners go on over line ends, its then on the line of the last
// "]": a division fails where the reader computes it (a corner's own line, the "]"'s line for the
// last corner's operations waiting for it, the then's line after the range), a count or a type
// on the line its "]" stands on. Read skipping, nothing is computed but the counts still fail.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

TEST(IfCornersFailing, DivisionsAndCounts)
{
    const char* zero2 = "2行目 : ゼロ除算エラー";
    const char* zero3 = "3行目 : ゼロ除算エラー";
    const char* zero4 = "4行目 : ゼロ除算エラー";
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"x = 1\r\nif $[1,\r\n1 / 0] = x then y = 1 else y = 2\r\ny", "", zero3},
        {"x = 1\r\nif $[1 / 0,\r\n1] = x then y = 1 else y = 2\r\ny", "", zero2},
        {"x = 1\r\nif $[1,\r\n2 mod (x - 1)\r\n] = x then y = 1 else y = 2\r\ny", "", zero4},
        {"x = 1\r\nif $[1,\r\n\r\n2] \\ 0 then y = 1 else y = 2\r\ny", "", zero4},
        {"x = 0\r\nif 1 / x < $[1,\r\n2] then y = 1 else y = 2\r\ny", "", zero2},
        {"x = 0\r\nif 2 / $[1,\r\n2] then y = 1 else y = 2\r\ny", "", zero3},
        {"x = 4\r\nif $[x / 2,\r\n8 / x] = 0 then y = 1 else y = 2\r\ny", "1|integer", ""},
        {"x = 1\r\nif $[1,\r\n1, 2] = x then y = 1 else y = 2\r\ny", "", "3行目 : エラー：引数の個数が合いません"},
        {"x = 1\r\nif $[1,\r\n2,\r\n3] then\r\ny = 1\r\nend", "", "4行目 : エラー：引数の個数が合いません"},
        {"x = 1\r\nif $[1,\r\n2] & $[x] then\r\ny = 1\r\nend", "", "3行目 : エラー：引数の個数が合いません"},
        {"x = 1\r\nif $[1,\r\n2] & $[] then\r\ny = 1\r\nend", "", "3行目 : エラー：型が合いません"},
        {"for i = 1 to 3\r\nif $[i,\r\n1 / (i - 2)] then\r\ny = i\r\nend\r\nnext", "", zero3},
        // read skipping
        {"if 0 then\r\nif $[1,\r\n1 / 0] then y = 1\r\nend\r\n'e'", "e|string", ""},
        {"x = 0\r\nfor i = 1 to 2\r\nexit\r\nif $[1,\r\n1 / x] \\ x then\r\ny = 1\r\nend\r\nnext\r\ni", "1|integer", ""},
        {"x = 2\r\ni = 1\r\nif 0 then\r\nif x & $[i, (x / 1),\r\ni - 1] then\r\ny = 1\r\nelse\r\ny = 2\r\nend\r\nend\r\ny", "",
         "5行目 : エラー：引数の個数が合いません"},
        {"x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nif $[x - 1,\r\n\r\nx,\r\n1 + 2.5,\r\n2.5\r\n] / $[(2.5 / i - 1)] then y = 1 "
         "else y = 2\r\nnext\r\nx",
         "", "9行目 : エラー：引数の個数が合いません"},
    };
    runAlikeBothWays(rows);
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nif $[m,\r\n1 / m] = 0 then\r\nm = 5\r\nend\r\nreturn m\r\nend sub\r\nf(2) & f(0)", "", zero3},
    },
                      "f");
    runStepSweep({false, "for i = 1 to 3\r\nif $[i,\r\n1 / (i - 2)] then\r\ny = i\r\nend\r\nnext", "1 1 2 4 6 2", "", zero3,
                  "", zero3});
    runStepSweep({false, "x = 4\r\nif $[x / 2,\r\n8 / x] = 0 then y = 1 else y = 2\r\ny", "2 3 3 4", "1|integer", "",
                  "1|integer", ""});
}
