// A for or while read skipping whose body opens with a statement led by a range on the line
// below its header: the header's last part reads that range as the symbol after it, and the
// body's first statement goes on from the range held.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LoopsLedByRangeSkipped, PassedOver)
{
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[j, 2] & c\r\nc = 5\r\nnext\r\nend\r\nc", "1|integer", ""},
        // the step last on the header's line
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 3 step 2\r\n$[zz, j] + zz\r\nc = 5\r\nnext\r\nelse\r\nc = 4\r\nend\r\nc",
         "4|integer", ""},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to m + 2\r\n$[j, 2] + (((1)))\r\nnext\r\nend\r\ny = 1 / 0", "",
         "7行目 : ゼロ除算エラー"},
        {"c = 1\r\nif 0 then\r\nwhile c < 3\r\n$[c, 2] + c\r\nc = c + 1\r\nwend\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer",
         ""},
        // corners over line ends: the lines after it counted past them
        {"c = 1\r\nif 0 then\r\nwhile zz\r\n$[zz,\r\n\r\n2] & zz\r\nwend\r\nend\r\ny = 1 / 0", "", "9行目 : ゼロ除算エラー"},
        // the last pass of the loop around it
        {"c = 1\r\nfor k = 1 to 2\r\nfor j = 1 to 0\r\n$[j, 2] & c\r\nc = c + 1\r\nnext\r\nc = c + k\r\nnext\r\nc", "4|integer",
         ""},
    };
    runAlikeBothWays(rows);
}

TEST(LoopsLedByRangeSkipped, AfterASubsReturnAndStepLimits)
{
    const char* forSub = "sub f(m As Variant)\r\nif m then return m\r\nfor j = 1 to m + 2\r\n$[j, 2] & m\r\nm = m + "
                         "1\r\nnext\r\nreturn m\r\nend sub\r\nf(1) & f(0)";
    const char* whileSub = "sub f(m As Variant)\r\nif m then return m\r\nwhile m < 3\r\n$[m,\r\n2] & m\r\nm = m + "
                           "1\r\nwend\r\nreturn 7\r\nend sub\r\nf(1) & f(0)";
    runLocalAndGlobal({{forSub, "10|string", ""}, {whileSub, "17|string", ""}}, "f");
    runStepSweep({false, "c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[j, 2] & c\r\nc = 5\r\nnext\r\nend\r\nc",
                  "2 3 3 3 4 5 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false, forSub, "9 2 2 2 2 2 2 3 3 3 4 5 7 7", "10|string", "", "10|string", ""});
    runStepSweep({false, whileSub, "10 2 2 2 2 2 2 3 5 6 8 8", "17|string", "", "17|string", ""});
}

TEST(LoopsLedByRangeSkipped, CornersNearTheNestingLimit)
{
    // the corners read where the header's last part stands: a for's part a statement, a
    // while's condition an expression
    runDepthForms({
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[", ", 2] + c\r\nc = 2\r\nnext\r\nend\r\nc", 395, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[", ", 2] + c\r\nc = 2\r\nwend\r\nend\r\nc", 396, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return m\r\nfor j = 1 to m + 2\r\n$[m,\r\n", "] & m\r\nnext\r\nreturn "
         "0\r\nend sub\r\nf(1) & f(0)",
         394, "10|string", "5行目 : エラー：式の入れ子が深すぎます"},
    });
}
