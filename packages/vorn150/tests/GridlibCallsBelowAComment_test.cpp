// A comment (or a quote left open at its line's end) standing as a statement, run, with an
// operator below it whose rest calls Subs: the expression goes on from the value held, each
// call made on its own line. Each run under every step limit, local and global Subs, and
// near the nesting limit, where the called Sub's own statements count the levels open.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CallsBelowAComment, GoOnFromTheValueHeld)
{
    runSweptValueRows({
            // the value held a number, a text, a call's, a block's last
            {"x = 4 // q\r\n+ 1 * w(2) - w(3)",
             "2 6 6 3 4 4 3 4 4", "3|double", "", "3|double", ""},
            {"y = 'ab' // q\r\n& w(5)",
             "2 6 6 3 4 4", "ab5|string", "", "ab5|string", ""},
            {"w(7)\r\n// q\r\n- w(2)",
             "2 6 3 4 4 7 3 4 4", "5|double", "", "5|double", ""},
            {"if 1 then\r\nx = 2\r\nend\r\n// q\r\n^ w(3)",
             "2 6 7 9 3 4 4", "8|double", "", "8|double", ""},
            // names among the calls; a second comment goes on from the first's value
            {"x = 4\r\ny = 2 // q\r\n+ w(x) * y",
             "2 6 7 7 3 4 4", "10|double", "", "10|double", ""},
            {"x = 4 // q\r\n+ w(2) // r\r\n* w(3)",
             "2 6 6 3 4 4 7 3 4 4", "18|double", "", "18|double", ""},
            // a quote, blank lines before the operator
            {"x = 4 ' q\r\n- w(3)",
             "2 6 6 3 4 4", "1|double", "", "1|double", ""},
            {"x = 'a' // q\r\n\r\n\r\n& w(2)",
             "2 6 6 3 4 4", "a2|string", "", "a2|string", ""},
            // over line ends, each call made on its own line, one whose list crosses one on its ")"'s
            {"x = 4 // q\r\n+ w(2)\r\n- w(1) & c",
             "2 6 6 3 4 4 3 4 4", "52|string", "", "52|string", ""},
            {"x = 4 // q\r\n+ w(\r\n2) * w(3)",
             "2 6 6 3 4 4 3 4 4", "10|double", "", "10|double", ""},
    });
}

// a call failing names its own line, a Sub failing its own; a rest going on to a later line
// fails on the line of the symbol after its divisor
TEST(CallsBelowAComment, FailWhereTheReaderDoes)
{
    runSweptValueRows({
            {"x = 4 // q\r\n+ w(1, 2)\r\nc",
             "2 6 6", "", "7行目 : 引数の数が間違っています w(a As Variant)", "", "7行目 : 引数の数が間違っています w(a As Variant)"},
            {"sub e(a As Variant)\r\nc = c + 100\r\nreturn a / 0\r\nend sub\r\nx = 4 // q\r\n+ e(1)\r\nc",
             "2 6 10 10 7 8 8", "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
            {"x = 4 // q\r\n+ w(2)\r\n/ 0",
             "2 6 6 3 4 4", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
            {"x = 4 // q\r\n+ w(2)\r\n- w(1, 2)",
             "2 6 6 3 4 4", "", "8行目 : 引数の数が間違っています w(a As Variant)", "", "8行目 : 引数の数が間違っています w(a As Variant)"},
    });
}

// groups around the call and inside its list: the Sub's statements past the limit fail in it,
// the rest's own groups past it on the rest's line, before anything is called
TEST(CallsBelowAComment, NearTheNestingLimit)
{
    struct Row {
        const char* text;
        int k;
        const char* value;
        const char* error;
    };
    const std::vector<Row> rows = {
            {"x = 1 // q\r\n* [[w(2)]]\r\nx & c", 396, "", "4行目 : エラー：式の入れ子が深すぎます"},
            {"x = 1 // q\r\n* [[w(2)]]\r\nx & c", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
            {"x = 1 // q\r\n* [[w(2)]]\r\nx & c", 398, "", "7行目 : エラー：式の入れ子が深すぎます"},
            {"x = 1 // q\r\n- w([[2]])\r\nx & c", 397, "11|string", ""},
            {"x = 1 // q\r\n- w([[2]])\r\nx & c", 398, "", "7行目 : エラー：式の入れ子が深すぎます"},
            // over a blank line; the groups past the limit fail before the list's count is looked at
            {"x = 1 // q\r\n\r\nmod [[w(2)]]\r\nx & c", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
            {"x = 1 // q\r\n\r\nmod [[w(2)]]\r\nx & c", 398, "", "8行目 : エラー：式の入れ子が深すぎます"},
            {"x = 1 // q\r\n- w(1, [[2]])\r\nx & c", 397, "", "7行目 : 引数の数が間違っています w(a As Variant)"},
            {"x = 1 // q\r\n- w(1, [[2]])\r\nx & c", 398, "", "7行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows) {
        scripts.push_back(kCountingHead + nestedText(r.text, r.k));
        cases.push_back({false, 64, 100000, scripts.back().c_str(), r.value, r.error, r.value, r.error});
    }
    runTwoRunCases(cases);
}
