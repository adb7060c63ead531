// An if's condition over a grid's properties and variables holding names found nowhere at all
// ("if ROWCOUNT > nope then"): each such name is said to be undefined on the if's line where the
// condition reads it, after what stands before it (a division by zero first fails first); read
// skipping, nothing is looked up.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

// These scripts stand on conditions read from left to right, where the first failure ends the
// script. "ROWCOUNT + k / 0 > nope" therefore reports the division, and "nope + k / 0" the name.
// Unlike an assignment ending its line, a division by zero in a condition is reported on the if's
// own line.
TEST(PropConditionsNowhere, Forms)
{
    runTwoRunCases({
        {false, 64, 100000, "if nope > ROWCOUNT then x = 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "if nope > ROWCOUNT then x = 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 3\r\nif ROWCOUNT + k / 0 > nope then x = 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "k = 3\r\nif ROWCOUNT + k / 0 > nope then x = 1",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "k = 3\r\nif ROWCOUNT > nope + k / 0 then x = 1",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "k = 3\r\nif ROWCOUNT > nope + k / 0 then x = 1",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 3\r\nif ROWCOUNT = zz or k then\r\nx = 1\r\nend\r\nx",
         "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 3\r\nif ROWCOUNT = zz or k then\r\nx = 1\r\nend\r\nx",
         "", "2行目 : エラー：zz は未定義です", "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 3\r\nif k then\r\nif COLCOUNT & k = zz then x = 1 else x = 2\r\nend\r\nx",
         "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "k = 3\r\nif k then\r\nif COLCOUNT & k = zz then x = 1 else x = 2\r\nend\r\nx",
         "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "k = 3\r\nif 0 then\r\nif ROWCOUNT > nope then x = 1\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "k = 3\r\nif 0 then\r\nif ROWCOUNT > nope then x = 1\r\nend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "k = 3\r\nif k > 5 then\r\nx = 1\r\nelse\r\nif (ROWCOUNT & k) = nope then x = 2\r\nend\r\nk",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "k = 3\r\nif k > 5 then\r\nx = 1\r\nelse\r\nif (ROWCOUNT & k) = nope then x = 2\r\nend\r\nk",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub m(n As Variant)\r\nif ROWCOUNT > n + nope then\r\nreturn 1\r\nend\r\nreturn n\r\nend sub\r\nm(2)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub m(n As Variant)\r\nif ROWCOUNT > n + nope then\r\nreturn 1\r\nend\r\nreturn n\r\nend sub\r\nm(2)",
         "", "2行目 : エラー：nope は未定義です", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "k = 3\r\nsub m(n As Variant)\r\nif ROWCOUNT > k then\r\nreturn 1\r\nend\r\nreturn n\r\nend sub\r\nm(2)",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "k = 3\r\nsub m(n As Variant)\r\nif ROWCOUNT > k then\r\nreturn 1\r\nend\r\nreturn n\r\nend sub\r\nm(2)",
         "1|integer", "", "", "2行目 : Sub：m は定義済です "},
        {false, 64, 100000, "k = 1\r\nif ROWCOUNT > k then x = 1\r\nx",
         "1|integer", "", "1|integer", ""},
        {true, 64, 100000, "k = 1\r\nif ROWCOUNT > k then x = 1\r\nx",
         "1|integer", "", "1|integer", ""},
    });
}

// The name zz is read on the second pass only, so the first pass has to skip the inner condition
// without an error.
TEST(PropConditionsNowhere, Steps)
{
    runStepSweep({false, "k = 3\r\nfor i = 1 to 2\r\nif i = 2 then\r\nif ROWCOUNT > i + zz then x = 1\r\nend\r\nnext",
                  "2 2 2 3 4 4 6 3 4", "", "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"});
}
