// A do read skipping whose body opens with a statement led by a range on the line below its
// header: a bare do reads that range as the symbol after its word, a do with a condition at
// its top as the symbol ending the condition. And a loop holding ranges read skipping with the
// step limit met at its step, in its header or in its body.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DoLoopsLedByRangeSkipped, PassedOver)
{
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"c = 1\r\nif 0 then\r\ndo\r\n$[c, 2] + c\r\nc = c + 1\r\nloop until c > 2\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\ndo while c < 3\r\n$[c, 2] & c\r\nc = 5\r\nloop\r\nelse\r\nc = 4\r\nend\r\nc", "4|integer",
         ""},
        // names found nowhere: nothing computed, at the top or after the loop
        {"c = 1\r\nif 0 then\r\ndo until zz\r\n$[zz, 2] + zz\r\nloop while zz\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\ndo until c\r\n$[c, 2] + (((1)))\r\nif c then\r\n$[c, 1] + c\r\nend\r\nloop until "
         "c\r\nend\r\nc",
         "1|integer", ""},
        // corners over line ends: the lines after it counted past them
        {"c = 1\r\nif 0 then\r\ndo\r\n$[c,\r\n\r\n2] & c\r\nloop\r\nend\r\ny = 1 / 0", "", "9行目 : ゼロ除算エラー"},
        // a wrong count fails read skipping, on the line its range closes on
        {"c = 1\r\nif 0 then\r\ndo\r\n$[1, 2, 3] + c\r\nloop\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません"},
        {"c = 1\r\nif 0 then\r\ndo while c\r\n$[c,\r\n2, 3] + c\r\nloop\r\nend\r\nc", "",
         "5行目 : エラー：引数の個数が合いません"},
        // inside a while read skipping, in a loop's last pass
        {"c = 1\r\nfor k = 1 to 2\r\nif k = 2 then\r\nwhile 0\r\ndo\r\n$[k, 2] & c\r\nc = 5\r\nloop\r\nwend\r\nend\r\nc = c + "
         "k\r\nnext\r\nc",
         "4|integer", ""},
        {"c = 1\r\nwhile 0\r\ndo while c\r\n$[c, 2] + c\r\nfor i = 1 to 2\r\n$[i, 1]\r\nnext\r\nloop\r\nwend\r\nc",
         "1|integer", ""},
    };
    runAlikeBothWays(rows);
}

TEST(DoLoopsLedByRangeSkipped, AfterASubsReturn)
{
    runLocalAndGlobal({{"sub f(m As Variant)\r\nif m then return m\r\ndo\r\n$[m,\r\n2] & m\r\nm = m - 1\r\nloop until m "
                        "< 0\r\nreturn 7\r\nend sub\r\nf(1) & f(0)",
                        "17|string", ""},
                       {"sub f(m As Variant)\r\nif m then return m\r\ndo until m > 2\r\n$[m, 2] & m\r\nm = m + "
                        "1\r\nloop\r\nreturn 7\r\nend sub\r\nf(1) & f(0)",
                        "17|string", ""}},
                      "f");
}

TEST(DoLoopsLedByRangeSkipped, StepLimits)
{
    runStepSweep({false, "c = 1\r\nif 0 then\r\ndo\r\n$[c, 2] + c\r\nc = c + 1\r\nloop until c > 2\r\nend\r\nc",
                  "2 3 4 5 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false,
                  "sub f(m As Variant)\r\nif m then return m\r\ndo until m > 2\r\n$[m, 2] & m\r\nm = m + "
                  "1\r\nloop\r\nreturn 7\r\nend sub\r\nf(1) & f(0)",
                  "9 2 2 2 2 2 2 3 4 5 7 4 5 7 7", "17|string", "", "17|string", ""});
    // met in a while's or do's body, in an if there, or in one inside a for
    runStepSweep({false, "c = 1\r\nif 0 then\r\nwhile c < 3\r\n$[c, 2] & c\r\nc = c + 1\r\nwend\r\nend\r\nc",
                  "2 3 4 5 8", "1|integer", "", "1|integer", ""});
    runStepSweep({false,
                  "c = 1\r\nif 0 then\r\ndo while c < 3\r\nc = c + 1\r\nif c then\r\n$[c, 2] + c\r\nc = "
                  "3\r\nend\r\nloop\r\nend\r\nc",
                  "2 3 4 5 6 7 11", "1|integer", "", "1|integer", ""});
    runStepSweep({false,
                  "c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\ndo until c\r\n$[j, 2] & c\r\nc = c + 1\r\nloop\r\nc = "
                  "2\r\nnext\r\nend\r\nc",
                  "2 3 3 3 4 5 6 8 11", "1|integer", "", "1|integer", ""});
    // a for whose header's last part the range clears, met in its header or its body
    runStepSweep({false,
                  "c = 1\r\nif 0 then\r\nfor j = 1 to 3 step 2\r\n$[zz, j] + zz\r\nc = 5\r\nnext\r\nelse\r\nc = "
                  "4\r\nend\r\nc",
                  "2 3 3 3 3 4 5 8 10", "4|integer", "", "4|integer", ""});
    runStepSweep({false,
                  "c = 1\r\nif 0 then\r\nwhile c\r\nfor j = 1 to 2\r\n$[j, 2] & c\r\nif c then\r\n$[c, "
                  "1]\r\nend\r\nnext\r\nwend\r\nend\r\nc",
                  "2 3 4 4 4 5 6 7 12", "1|integer", "", "1|integer", ""});
}

TEST(DoLoopsLedByRangeSkipped, CornersNearTheNestingLimit)
{
    // a bare do reads the range as a statement's symbol, one level above a condition's
    runDepthForms({
        {"c = 1\r\nif 0 then\r\ndo\r\n$[", ", 2] + c\r\nc = 2\r\nloop\r\nend\r\nc", 397, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\ndo while c\r\n$[", ", 2] + c\r\nc = 2\r\nloop\r\nend\r\nc", 396, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\ndo\r\n$[c,\r\n", "] & c\r\nloop while c\r\nend\r\nc", 397, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return m\r\ndo\r\n$[m,\r\n2] & ", "\r\nloop until 1\r\nreturn 0\r\nend "
         "sub\r\nf(1) & f(0)",
         395, "10|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return m\r\ndo\r\n$[", ", 2] & m\r\nloop until 1\r\nreturn 0\r\nend "
         "sub\r\nf(1) & f(0)",
         396, "10|string", "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

TEST(DoLoopsLedByRangeSkipped, ContinuesAndLoopsInBodies)
{
    // read skipping inside a loop a continue is no failure, and a loop read forgets a continue
    // met before it: the pass after the continue then ends the loop
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nif j = 1 then continue\r\n$[j, 2] + c\r\nnext\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\ndo\r\n$[c, 2]\r\nif c = 1 then continue\r\n$[c, 1]\r\nloop\r\nend\r\nc", "1|integer", ""},
        {"c = 1\r\nif 0 then\r\nif c = 1 then continue\r\n$[c, 2] + c\r\nend\r\nc", "", "3行目 : continueがループの中にない"},
        {"c = 1\r\nfor k = 1 to 2\r\nif k = 2 then continue\r\nif 0 then\r\nwhile c\r\nif c = 1 then continue\r\n$[c, 2] + "
         "c\r\nwend\r\nend\r\nc = c + k\r\nnext\r\nc",
         "2|integer", ""},
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[c, 2] + c\r\nwhile c\r\nc = c - 1\r\nwend\r\nif c = 1 then continue\r\n$[c, "
         "1]\r\nwend\r\nend\r\nc",
         "1|integer", ""},
        {"c = 1\r\nif 0 then\r\ndo until c\r\n$[c, 2] + c\r\nfor i = 1 to 2\r\nc = i\r\nnext\r\nloop\r\nend\r\nc", "1|integer",
         ""},
        {"c = 1\r\nif 0 then\r\nwhile c\r\n$[c, 2] + c\r\nif c then\r\nwhile 0\r\nwend\r\nend\r\nif c = 1 then "
         "continue\r\n$[c, 1]\r\nwend\r\nend\r\nc",
         "1|integer", ""},
        {"c = 0\r\nfor k = 1 to 3\r\nif 1 then\r\nc = c + 1\r\ncontinue\r\n$[k, 1]\r\nwhile 0\r\nwend\r\nend\r\nc = c + "
         "10\r\nnext\r\nc",
         "1|integer", ""},
        {"c = 0\r\nfor k = 1 to 3\r\nif 1 then\r\nc = c + 1\r\ncontinue\r\n$[k, 1]\r\nc = c + 100\r\nend\r\nc = c + "
         "10\r\nnext\r\nc",
         "3|integer", ""},
        {"c = 0\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nif 1 then\r\nc = c + 1\r\ncontinue\r\n$[k, 1] + c\r\nfor i = 1 to "
         "2\r\nc = i\r\nnext\r\nend\r\nc = c + 10\r\nwend\r\nc",
         "1|integer", ""},
    };
    runAlikeBothWays(rows);
    runLocalAndGlobal({{"sub f(m As Variant)\r\nif m then return m\r\nfor j = 1 to 2\r\n$[j, 2] & m\r\nwhile c\r\nc = c - "
                        "1\r\nwend\r\nnext\r\nreturn 7\r\nend sub\r\nf(1) & f(0)",
                        "17|string", ""}},
                      "f");
    runStepSweep({false,
                  "c = 0\r\nfor k = 1 to 3\r\nif 1 then\r\nc = c + 1\r\ncontinue\r\n$[k, 1]\r\nwhile 0\r\nwend\r\nend\r\nc "
                  "= c + 10\r\nnext\r\nc",
                  "2 2 2 3 4 5 6 7 10 12", "1|integer", "", "1|integer", ""});
}

TEST(DoLoopsLedByRangeSkipped, BodiesTooDeep)
{
    // a statement of a skipped loop's body too deep fails there, once the steps before it are read
    runDepthForms({
        {"c = 1\r\nif 0 then\r\nwhile c\r\nc = 2\r\n$[c, 2] + ", "\r\nc = 3\r\nwend\r\nend\r\nc", 396, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\ndo\r\nif c then\r\n$[1, 2] + ", "\r\nend\r\nloop\r\nend\r\nc", 395, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\nwhile c\r\ndo\r\n$[1, 2] + ", "\r\nloop\r\nwend\r\nend\r\nc", 395, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to 2\r\nwhile c\r\n$[1, 2] + ", "\r\nwend\r\nnext\r\nend\r\nc", 395, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nif 0 then\r\nfor j = 1 to m + 2\r\nc = 2\r\n$[j, 2] + ", "\r\nnext\r\nend\r\nc", 396, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
        // the rest over line ends: on its deep group's own line
        {"c = 1\r\nif 0 then\r\ndo\r\n$[1, 2] + 1 +\r\n", "\r\nloop\r\nend\r\nc", 396, "1|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nwhile 0\r\nwhile c\r\n$[1, 2] + ", "\r\nwend\r\nwend\r\nc", 396, "1|integer",
         "4行目 : エラー：式の入れ子が深すぎます"},
    });
    const std::string tooDeep =
        nestedText("c = 1\r\nif 0 then\r\nwhile c\r\nc = 2\r\n$[c, 2] + [[1]]\r\nc = 3\r\nwend\r\nend\r\nc", 397);
    runStepSweep({false, tooDeep.c_str(), "2 3 4 5", "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"});
}
