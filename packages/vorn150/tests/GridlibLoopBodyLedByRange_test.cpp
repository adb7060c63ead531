// A for, while or do whose body opens with a statement led by a range on a later line: the
// header's last part reads that range, corners and all, as the symbol after its last operand,
// which clears the operand before the operators over it compute. The passes then start from
// the range held.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    const char *script, *value, *error;
};

void runBothScopes(const std::vector<Row>& rows)
{
    runAlikeBothWays(rows);
}

} // namespace

TEST(LoopBodyLedByRange, HeaderValuesCleared)
{
    runBothScopes({
        // the end's last operand cleared: m + 0, so one pass
        {"m = 1\r\nfor j = 1 to m + 2\r\n$[j, 2] & m\r\nm = m + 1\r\nnext\r\nm & j", "22|string", ""},
        {"m = 1\r\nfor j = -2 to 5 - 3\r\n$[j, 2] & m\r\nm = m + 1\r\nnext\r\nm & j", "96|string", ""},
        {"c = 1\r\nfor j = 1 to 0\r\n$[j, 2] + c\r\nc = c + 1\r\nnext\r\nc", "1|integer", ""},
        // a step last on the line is what the range clears: a step of 0, or 1 + 0
        {"c = 1\r\nfor j = 1 to 3 step 1\r\n$[j, 2] & c\r\nc = c + 1\r\nif c > 4 then exit\r\nnext\r\nc & j", "51|string",
         ""},
        {"c = 1\r\nfor j = 1 to 3 step 1 + 1\r\n$[j, 2] & c\r\nc = c + 1\r\nnext\r\nc & j", "44|string", ""},
        // 1 + 2 * 0 holds; a not over the cleared operand holds too
        {"c = 1\r\nwhile 1 + 2 * 3\r\n$[c, 2] & c\r\nc = c + 1\r\nif c > 4 then exit\r\nwend\r\nc", "5|integer", ""},
        {"c = 1\r\nwhile not c\r\n\r\n$[c, 2] & c\r\nc = c + 2\r\nif c > 4 then exit\r\nwend\r\nc", "5|integer", ""},
        {"c = 1\r\nwhile c\r\n$[c, 2] & c\r\nc = 5\r\nwend\r\nc", "1|integer", ""},
        {"c = 1\r\ndo until c\r\n$[c, 2] & c\r\nc = c + 1\r\nif c > 3 then exit\r\nloop\r\nc", "4|integer", ""},
        {"c = 1\r\ndo while c = 1\r\n$[c, 2] & c\r\nc = 7\r\nloop\r\nc", "1|integer", ""},
        {"c = 1\r\ndo\r\n$[c, 2] & c\r\nc = c + 1\r\nloop until c > 3\r\nc", "4|integer", ""},
        {"c = 1\r\nwhile c\r\n$[c, 2] & c\r\nwend\r\n$[1, 2] & c", "1|string", ""},
        // read as a statement, the end part assigns
        {"m = 1\r\nfor j = 1 to g = 3\r\n$[j, 2] & m\r\nnext\r\nm & g", "", "3行目 : g error に errorは 代入できません"},
    });
}

TEST(LoopBodyLedByRange, FailuresInOrder)
{
    runBothScopes({
        // an operator over the cleared operand computes after the corners, on their line
        {"c = 1\r\nwhile c / 0\r\n$[c, 2] & c\r\nwend\r\nc", "", "3行目 : ゼロ除算エラー"},
        {"c = 1\r\nwhile c + 1 / 0\r\n$[zz, 2] & c\r\nwend\r\nc", "", "3行目 : エラー：zz は未定義です"},
        // one wholly before it computes as it is read, before the corners
        {"c = 1\r\nwhile 1 / 0 + c\r\n$[zz, 2] & c\r\nwend\r\nc", "", "2行目 : ゼロ除算エラー"},
        {"c = 1\r\nwhile zz + 1\r\n$[1 / 0, 2] & c\r\nwend\r\nc", "", "2行目 : エラー：zz は未定義です"},
        {"c = 1\r\nfor j = 1 to c\r\n$[1, 2, 3] & c\r\nnext\r\nc", "", "3行目 : エラー：引数の個数が合いません"},
        // corners over line ends: the later passes start on their last line
        {"c = 0\r\nfor j = 0 to 3\r\n$[1,\r\nj] + c\r\nc = c + 1\r\nnext\r\nc = 1 / 0", "", "7行目 : ゼロ除算エラー"},
        // a while's or a do's passes read the corners anew from their own lines
        {"c = 1\r\nwhile c\r\n$[c,\r\n2] & c\r\nc = 5\r\nwend\r\nc", "1|integer", ""},
        {"c = 1\r\nwhile c\r\n$[c,\r\n\r\n1 / 0] & c\r\nwend\r\nc", "", "5行目 : ゼロ除算エラー"},
        {"c = 1\r\ndo until c\r\n$[c,\r\n2] & c\r\nc = c + 1\r\nif c > 2 then exit\r\nloop\r\ny = 1 / 0", "",
         "8行目 : ゼロ除算エラー"},
        {"c = 1\r\ndo\r\n$[c,\r\n\r\n2] & c\r\nc = c + 1\r\nloop until c > 2\r\nc = c / 0", "", "8行目 : ゼロ除算エラー"},
        // read skipping, a do's word reads the range and its wrong count fails
        {"c = 2\r\nif 0 then\r\ndo\r\n$[1, 1, c] & c\r\nloop while 0\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません"},
    });
}

TEST(LoopBodyLedByRange, InSubs)
{
    runLocalAndGlobal(
        {
            {"sub f(m As Variant)\r\nfor j = 1 to m + 2\r\n$[j, 2] & m\r\nm = m + 1\r\nnext\r\nreturn m\r\nend sub\r\nf(1) & "
             "f(0)",
             "20|string", ""},
            {"sub f(m As Variant)\r\nwhile m - 1\r\n$[m, 2] & m\r\nm = m + 1\r\nif m > 3 then exit\r\nwend\r\nreturn "
             "m\r\nend sub\r\nf(1) & f(0)",
             "40|string", ""},
        },
        "f");
}

TEST(LoopBodyLedByRange, StepLimitsAndNesting)
{
    runStepSweep({false, "c = 1\r\nwhile 1 + 2 * 3\r\n$[c, c + 1] & c\r\nc = c + 1\r\nif c > 2 then exit\r\nwend\r\nc",
                  "2 3 4 5 5 6 3 4 5 5 7", "3|integer", "", "3|integer", ""});
    runStepSweep({false,
                  "sub f(m As Variant)\r\nfor j = 1 to m + 2\r\n$[j, 2] & m\r\nm = m + 1\r\nnext\r\nreturn m\r\nend "
                  "sub\r\nf(1) & f(0)",
                  "8 2 2 2 3 4 5 3 4 6 6 2 2 2 3 4 6 6", "20|string", "", "20|string", ""});
    // a call among the corners, the step cleared: each pass counted as the reader counts it
    const char* called = "sub f(m As Variant)\r\nif m < 1 then return 0\r\nfor j = 1 to 2 step m\r\n$[f(m - 1), 2] & "
                         "m\r\nm = m - 1\r\nif m < 0 then exit\r\nnext\r\nreturn m + 1\r\nend sub\r\nf(3)";
    runTwoRunCases({{true, 64, 37, called, "", "4行目 : エラー：実行ステップ数の上限を超えました", "",
                     "1行目 : Sub：f は定義済です "},
                    {true, 64, 100000, called, "0|double", "", "", "1行目 : Sub：f は定義済です "}});
    // a for's end is read as a statement, one deeper than a while's or a do's condition
    runDepthForms({
        {"c = 1\r\nfor j = 1 to c + 2\r\n$[", ", 2] & c\r\nc = c + 1\r\nnext\r\nc", 396, "2|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\nwhile c\r\n$[", ", 2] & c\r\nc = c + 1\r\nwend\r\nc", 397, "1|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"c = 1\r\ndo until c\r\n$[", ", 2] & c\r\nc = c + 1\r\nif c > 2 then exit\r\nloop\r\nc", 397, "3|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
    });
}
