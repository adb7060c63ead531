// A statement led by a range read skipping, its rest holding a range of a wrong count (on its
// line or with its corners over line ends): it fails once its corners are read, on the line its
// "]" stands on, inside the loops and ifs around it; a right count reads on.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RestCountsSkipped, FailWhereTheRangeCloses)
{
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[1, 2] & $[1, 2, 3]\r\nwend\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません"},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nc = 2\r\n$[j, 2] & $[1,\r\n2, 3]\r\nnext\r\nend\r\nc", "",
         "6行目 : エラー：引数の個数が合いません"},
        {"c = 1\r\nwhile 0\r\ndo\r\n$[c, 1]\r\nwhile c\r\n$[1, 2] & $[]\r\nwend\r\nloop\r\nwend\r\nc", "",
         "6行目 : エラー：型が合いません"},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nif c then\r\n$[j, 2] & $[1, 2] & $[1]\r\nend\r\nnext\r\nelse\r\nc = "
         "4\r\nend\r\nc",
         "", "5行目 : エラー：引数の個数が合いません"},
        // in an if's part, the corners over line ends
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nif c then\r\nc = 2\r\n$[j, 2] & $[1,\r\n\r\n2, 3]\r\nend\r\nnext\r\nend\r\nc",
         "", "8行目 : エラー：引数の個数が合いません"},
        {"c = 1\r\nwhile 0\r\nif c then\r\nwhile c\r\nc = 2\r\n$[c, 2] & $[1,\r\n2,\r\n3]\r\nwend\r\nend\r\nwend\r\nc", "",
         "8行目 : エラー：引数の個数が合いません"},
        // the count right: nothing fails
        {"c = 1\r\nif 0 then\r\nwhile c\r\nc = 2\r\n$[1, 2] & $[1,\r\n2]\r\nwend\r\nend\r\nc", "1|integer", ""},
        // run, and read skipping in a loop's last pass
        {"c = 1\r\nfor j = 1 to 2\r\n$[j, 2] & $[1,\r\n\r\n2, 3]\r\nnext\r\nc", "", "5行目 : エラー：引数の個数が合いません"},
        {"c = 1\r\nfor j = 1 to 2\r\nif j = 2 then\r\nwhile 0\r\n$[j, 2] & $[1,\r\n2, 3]\r\nwend\r\nend\r\nc = c + "
         "j\r\nnext\r\nc",
         "", "6行目 : エラー：引数の個数が合いません"},
    };
    runAlikeBothWays(rows);
    runLocalAndGlobal({{"sub f(m As Variant)\r\nif m then return m\r\nwhile m\r\nm = 2\r\n$[m, 2] & $[m,\r\n\r\n2,\r\n3]\r\nwend\r\nreturn "
                        "7\r\nend sub\r\nf(1) & f(0)",
                        "", "8行目 : エラー：引数の個数が合いません"}},
                      "f");
}

TEST(RestCountsSkipped, StepLimits)
{
    runStepSweep({false, "c = 1\r\nif 0 then\r\nwhile c\r\n$[1, 2] & $[1, 2, 3]\r\nwend\r\nend\r\nc", "2 3 4", "",
                  "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nc = 2\r\n$[j, 2] & $[1,\r\n2, 3]\r\nnext\r\nend\r\nc",
                  "2 3 3 3 4 5", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"});
    runStepSweep({false,
                  "sub f(m As Variant)\r\nif m then return m\r\nwhile m\r\nm = 2\r\n$[m, 2] & $[m,\r\n\r\n2,\r\n3]\r\nwend\r\nreturn "
                  "7\r\nend sub\r\nf(1) & f(0)",
                  "12 2 2 2 2 2 2 3 4 5", "", "8行目 : エラー：引数の個数が合いません", "",
                  "8行目 : エラー：引数の個数が合いません"});
}
