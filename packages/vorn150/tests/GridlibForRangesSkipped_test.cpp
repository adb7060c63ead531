// A for, while or do read skipping (in a part passed over, a loop's last pass, a Sub's rest after
// its return) whose body holds statements led by a range: its header and body read as the
// reader reads them skipping, the corners' counts failing where they close, nothing in them
// computed.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ForRangesSkipped, BodiesPassedOver)
{
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nc = c + 1\r\n$[j, 2] + c\r\nnext\r\nend\r\nc", "1|integer", ""},
        // the body's first range, read as the symbol after the header
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[j, 2] & c\r\nc = 5\r\nnext\r\nend\r\nc", "1|integer", ""},
        // names found nowhere in and after the corners: nothing computed
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[zz, 2] + zz\r\nnext\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nif j = 1 then continue\r\n$[j, 2] + c\r\nnext\r\nend\r\nc", "1|integer",
         ""},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nif c then\r\n$[j, 2] + c\r\nend\r\nnext\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nfor i = 1 to j\r\n$[i, j] + c\r\nnext\r\nc = c + 1\r\nnext\r\nelse\r\nc = "
         "5\r\nend\r\nc",
         "5|integer", ""},
        // the lines after it counted past the corners' line ends
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[j,\r\n2] + c\r\nnext\r\nend\r\ny = 1 / 0", "", "8行目 : ゼロ除算エラー"},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[j,\r\n\r\n2] + c\r\nnext\r\nend\r\nc = 1 / 0", "",
         "9行目 : ゼロ除算エラー"},
        // a wrong count fails read skipping, on the line its range closes on
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nc = 2\r\n$[1, 2, 3] + c\r\nnext\r\nend\r\nc", "",
         "5行目 : エラー：引数の個数が合いません"},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nc = 2\r\n$[1, 2] & $[1,\r\n2, 3]\r\nnext\r\nend\r\nc", "",
         "6行目 : エラー：引数の個数が合いません"},
        // a loop's last pass reads the for inside it skipping
        {"c = 1\r\nfor k = 1 to 2\r\nfor j = 1 to 0\r\n$[j, 2] + c\r\nc = c + 1\r\nnext\r\nnext\r\nc", "1|integer", ""},
    };
    runAlikeBothWays(rows);
}

TEST(ForRangesSkipped, AfterASubsReturn)
{
    runLocalAndGlobal({{"sub f(m As Variant)\r\nif m then return m\r\nfor j = 1 to m + 2\r\n$[j, 2] & m\r\nm = m + "
                        "1\r\nnext\r\nreturn m\r\nend sub\r\nf(1) & f(0)",
                        "10|string", ""}},
                      "f");
}

TEST(ForRangesSkipped, StepLimitsAndNesting)
{
    runStepSweep({false, "c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nc = c + 1\r\n$[j, 2] + c\r\nnext\r\nend\r\nc",
                  "2 3 3 3 4 5 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false,
                  "sub f(m As Variant)\r\nif m then return m\r\nfor j = 1 to m + 2\r\n$[j, 2] & m\r\nm = m + "
                  "1\r\nnext\r\nreturn m\r\nend sub\r\nf(1) & f(0)",
                  "9 2 2 2 2 2 2 3 3 3 4 5 7 7", "10|string", "", "10|string", ""});
    runDepthForms({
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\n$[1, 2] + ", "\r\nnext\r\nend\r\nc", 396, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return m\r\nfor j = 1 to 2\r\n$[m,\r\n2] & ", "\r\nnext\r\nreturn 0\r\nend "
         "sub\r\nf(1) & f(0)",
         395, "10|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\nwhile c < 3\r\n$[1, 2] + ", "\r\nwend\r\nend\r\nc", 396, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return m\r\nwhile m\r\n$[m,\r\n2] & ", "\r\nwend\r\nreturn 0\r\nend "
         "sub\r\nf(1) & f(0)",
         395, "10|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\ndo\r\n$[1, 2] + ", "\r\nloop until c > 2\r\nend\r\nc", 396, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

TEST(ForRangesSkipped, WhileBodiesPassedOver)
{
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"c = 1\r\nif 0 then\r\nwhile c < 3\r\nc = c + 1\r\n$[c, 2] + c\r\nwend\r\nend\r\nc", "1|integer", ""},
        // the body's first range, read as the symbol after the condition
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[c, 2] & c\r\nc = 5\r\nwend\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\nwhile zz\r\n$[zz, 2] + zz\r\nwend\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[c, 2] + (((1)))\r\nwend\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\nwhile c\r\nif c then\r\n$[c, 2] + c\r\nend\r\nfor j = 1 to 2\r\n$[j, "
         "1]\r\nnext\r\nwend\r\nelse\r\nc = 5\r\nend\r\nc",
         "5|integer", ""},
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[c,\r\n\r\n2] + c\r\nwend\r\nend\r\nc = 1 / 0", "", "9行目 : ゼロ除算エラー"},
        {"c = 1\r\nif 0 then\r\nwhile c\r\nc = 2\r\n$[1, 2] & $[1,\r\n2, 3]\r\nwend\r\nend\r\nc", "",
         "6行目 : エラー：引数の個数が合いません"},
    };
    runAlikeBothWays(rows);
    const char* sub = "sub f(m As Variant)\r\nif m then return m\r\nwhile m\r\nm = m - 1\r\n$[m,\r\n2] & "
                      "m\r\nwend\r\nreturn 7\r\nend sub\r\nf(1) & f(0)";
    runLocalAndGlobal({{sub, "17|string", ""}}, "f");
    runStepSweep({false, "c = 1\r\nif 0 then\r\nwhile c < 3\r\nc = c + 1\r\n$[c, 2] + c\r\nwend\r\nend\r\nc",
                  "2 3 4 5 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false, sub, "10 2 2 2 2 2 2 3 4 6 8 8", "17|string", "", "17|string", ""});
}

TEST(ForRangesSkipped, DoBodiesPassedOver)
{
    // conditions at the top, after the loop, both or none
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"c = 1\r\nif 0 then\r\ndo\r\nc = c + 1\r\n$[c, 2] + c\r\nloop until c > 2\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\ndo\r\n$[c, 2] & c\r\nc = 5\r\nloop\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\ndo while zz\r\n$[zz, 2] + zz\r\nloop until zz\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\ndo until c\r\n$[c,\r\n\r\n2] + c\r\nloop\r\nend\r\nc = 1 / 0", "", "9行目 : ゼロ除算エラー"},
        {"c = 1\r\nif 0 then\r\ndo\r\nc = 2\r\n$[1, 2] & $[1,\r\n2, 3]\r\nloop while c\r\nend\r\nc", "",
         "6行目 : エラー：引数の個数が合いません"},
    };
    runAlikeBothWays(rows);
    const char* sub = "sub f(m As Variant)\r\nif m then return m\r\ndo\r\nm = m - 1\r\n$[m,\r\n2] & m\r\nloop while "
                      "m\r\nreturn 7\r\nend sub\r\nf(1) & f(0)";
    runLocalAndGlobal({{sub, "17|string", ""}}, "f");
    runStepSweep({false, "c = 1\r\nif 0 then\r\ndo\r\nc = c + 1\r\n$[c, 2] + c\r\nloop until c > 2\r\nend\r\nc",
                  "2 3 4 5 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false, sub, "10 2 2 2 2 2 2 3 4 6 8 8", "17|string", "", "17|string", ""});
}
