// Loops nested in a part passed over, their bodies holding ranges and one statement as deep as
// the nesting allows: each loop one level deeper, the statement reads at the deepest that fits
// and fails one deeper, on its own line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(SkippedLoopsNearLimit, DeepStatementsInNestedBodies)
{
    runDepthForms({
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nwhile c\r\ndo until c\r\nc = 2\r\n$[j, 2] & ",
         "\r\nloop\r\nwend\r\nnext\r\nend\r\nc", 394, "1|integer", "7行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nwhile 0\r\ndo\r\n$[c, 1]\r\nfor j = 1 to 2\r\nif c = 1 then continue\r\n$[1, 2] + ",
         "\r\nnext\r\nloop\r\nwend\r\nc", 395, "1|integer", "7行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return m\r\nwhile m\r\nm = 2\r\ndo\r\n$[m, 2] + ",
         "\r\nloop while m\r\nwend\r\nreturn 0\r\nend sub\r\nf(1) & f(0)", 394, "10|string",
         "6行目 : エラー：式の入れ子が深すぎます"},
        // the rest over a line end, after a range read as the loop's condition's last symbol
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[c, 2] & c\r\nc = 2\r\n$[1, 2] + 1 +\r\n", "\r\nwend\r\nelse\r\nc = 4\r\nend\r\nc",
         396, "4|integer", "7行目 : エラー：式の入れ子が深すぎます"},
        // after an if in the body, the range's corners over a line end
        {"c = 1\r\nif 0 then\r\ndo while c < 3\r\nif c then\r\n$[c, 2] + c\r\nend\r\n$[c,\r\n2] & ", "\r\nloop\r\nend\r\nc",
         396, "1|integer", "8行目 : エラー：式の入れ子が深すぎます"},
    });
}
