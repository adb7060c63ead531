// A statement led by a range whose corners go on over a line end, run before a goto back to a
// label: reading the range leaves the script's text as it was, so the label is found again.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct GotoRow {
    const char* script;
    const char* value;
    const char* error;
    const char* globalSecondError; // a global run's second pass meets its label or Sub again
};

void runGotoRows(const std::vector<GotoRow>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const GotoRow& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, global ? "" : r.value,
                             global ? r.globalSecondError : r.error});
    runTwoRunCases(cases);
}

const char* const kStepLimit = "エラー：実行ステップ数の上限を超えました";

std::string at(int line, const char* what)
{
    return std::to_string(line) + "行目 : " + what;
}

} // namespace

TEST(RangesOverLinesBeforeGotos, TheLabelIsFoundAfterTheRange)
{
    const std::string limit6 = at(6, kStepLimit), limit4 = at(4, kStepLimit), limit7 = at(7, kStepLimit);
    const std::string nested = at(5, "エラー：式の入れ子が深すぎます");
    runGotoRows({
        {"c = 0\r\ny = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] & y\r\nif c < 2 then goto L1\r\nc", "", limit6.c_str(),
         "3行目 : label：L1 は定義済です "},
        {"c = 0\r\ny = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1]\r\nif c < 2 then goto L1\r\nc", "", limit6.c_str(),
         "3行目 : label：L1 は定義済です "},
        {"c = 0\r\ny = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] & y\r\nif c < 2 then\r\ngoto L1\r\nend\r\nc", "",
         nested.c_str(), "3行目 : label：L1 は定義済です "},
        {"c = 0\r\nlabel L1\r\nc = c + 1\r\n$[2,\r\n1] +\r\nc\r\nif c < 3 then goto L1\r\nc", "", limit7.c_str(),
         "2行目 : label：L1 は定義済です "},
        {"c = 0\r\nlabel L1\r\nc = c + 1\r\nif 1 then\r\n$[2,\r\n1]\r\nend\r\nif c < 3 then goto L1\r\nc", "3|integer",
         "", "2行目 : label：L1 は定義済です "},
        // in a Sub's body
        {"sub f(m As Variant)\r\nc = 0\r\nlabel L1\r\nc = c + 1\r\n$[m,\r\n1] & c\r\nif c < 2 then goto L1\r\nreturn "
         "c\r\nend sub\r\nf(2)",
         "", limit4.c_str(), "1行目 : Sub：f は定義済です "},
        {"sub f(m As Variant)\r\nc = 0\r\nlabel L1\r\nc = c + 1\r\n$[m,\r\n1]\r\nif c < 3 then goto L1\r\nreturn "
         "c\r\nend sub\r\nf(2)",
         "", limit4.c_str(), "1行目 : Sub：f は定義済です "},
        // a range over lines as an assignment's value was never affected
        {"c = 0\r\nlabel L1\r\nc = c + 1\r\nx = $[2,\r\nc]\r\nif c < 3 then goto L1\r\nc & x", "3|string", "",
         "2行目 : label：L1 は定義済です "},
    });
}
