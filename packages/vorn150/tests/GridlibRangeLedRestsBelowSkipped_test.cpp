// A statement led by a range on its line whose value goes on below after an operator, with
// later ranges in it, read skipping: in skipped parts of ifs, in the pass a loop's condition
// ends (its body read once more, skipping), in skipped loops and in Sub bodies. A later range
// of a wrong count closed on the first line fails there whatever follows; with every count
// right the reading goes on to the value's last line.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RangeLedRestsBelowSkipped, LaterCountWrongOnTheFirstLine)
{
    // read skipping, nothing before the range is looked up; run, a name found nowhere fails first
    runTwoRunCases({
        {false, 64, 100000, "c = 3\r\nif c then\r\nc = 5\r\nelse\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nc", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\nc = 1\r\n$[2, 1] + $[1] *\r\nc + 1\r\nc = 2\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2, 3, 4, 5] *\r\nc + 1\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[$[1, 2, 3], 1] -\r\nc\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] & $[1, $[2, 3, 4], 3] &\r\nc\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + zz + $[1, 2, 3] -\r\nc\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif c then\r\n$[2, 1] + zz + $[1, 2, 3] -\r\nc\r\nend\r\nc", "", "3行目 : エラー：zz は未定義です", "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1, 2] + $[1, 2, 3] -\r\nc\r\n$[1, 2]\r\nend\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\nif i = 2 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nnext\r\nc", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nnext\r\nc", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 0\r\nwhile c < 2\r\nc = c + 1\r\nif c > 5 then\r\n$[2, 1] - $[1, 2, 3] and\r\nnot c\r\nend\r\nwend\r\nc", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nfor i = 1 to 0\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nnext\r\nc", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(c As Variant)\r\nif 0 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(c As Variant)\r\nif 0 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "", "3行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(c As Variant)\r\nif 0 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nreturn c\r\nend sub\r\n5", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] + $[1,\r\n2, 3] -\r\nc\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\n$[2, 1] &\r\n$[1, 2, 3] & c\r\nend\r\nc", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
    });
}

TEST(RangeLedRestsBelowSkipped, LaterRangesReadInALoopsLastPass)
{
    // the lines the value spans are counted to the statements after the loop; read skipping,
    // a name found nowhere, a division by zero or a count of four fails at nothing
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\nif i = 2 then\r\n$[2, 1] & $[1, 2] &\r\n c\r\nend\r\nnext\r\nc", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\nif i = 2 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nzz", "", "9行目 : エラー：zz は未定義です", "", "9行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2] &\r\n$[2, 2]\r\nend\r\nnext\r\nc & zz", "", "9行目 : エラー：zz は未定義です", "", "9行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[i, 2] & c\r\nend\r\nnext\r\nc & i", "03|string", "", "03|string", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\nzz & $[1, 2]\r\nend\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2, 3, 4] & c\r\nend\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c / 0\r\nend\r\nnext\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "c = 0\r\nfor i = 1 to 2\r\nif i then\r\nc = c + 1\r\nelse\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\nwhile c < 2\r\nc = c + 1\r\nif c > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nwend\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 0\r\ndo\r\nc = c + 1\r\nif c > 5 then\r\n$[2, 1] +\r\n$[1, 2]\r\nend\r\nloop until c > 1\r\nc", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "c = 3\r\nif 0 then\r\nfor i = 1 to 2\r\nif c then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nend\r\nc & zz", "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub f(c As Variant)\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "34|string", "", "34|string", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "34|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangeLedRestsBelowSkipped, NearTheNestingLimit)
{
    // each "{(e)}" is e inside k parentheses: the deepest that still reads, then one deeper,
    // failing on the line of the group too deep, before a wrong count after it
    struct Row {
        const char* script;
        int k;
        const char *value, *error, *secondValue, *secondError;
    };
    const std::vector<Row> rows = {
        {"c = 0\r\nfor i = 1 to 2\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] + $[1, 2, {(3)}] -\r\nc\r\nend\r\nnext\r\nc", 395, "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {"c = 0\r\nfor i = 1 to 2\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] + $[1, 2, {(3)}] -\r\nc\r\nend\r\nnext\r\nc", 396, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {"c = 0\r\nfor i = 1 to 2\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, {(2)}] & c\r\nend\r\nnext\r\nc", 395, "2|integer", "", "2|integer", ""},
        {"c = 0\r\nfor i = 1 to 2\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, {(2)}] & c\r\nend\r\nnext\r\nc", 396, "", "6行目 : エラー：式の入れ子が深すぎます", "", "6行目 : エラー：式の入れ子が深すぎます"},
        {"c = 0\r\nfor i = 1 to 2\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] + {($[1, 2, 3])} -\r\nc\r\nend\r\nnext\r\nc", 396, "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {"c = 0\r\nfor i = 1 to 2\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] + {($[1, 2, 3])} -\r\nc\r\nend\r\nnext\r\nc", 397, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(c As Variant)\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2] & {(c)}\r\nend\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", 394, "34|string", "", "34|string", ""},
        {"sub f(c As Variant)\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2] & {(c)}\r\nend\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", 395, "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::string> scripts;
    scripts.reserve(rows.size());
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows) {
        std::string s = r.script;
        const std::size_t a = s.find("{("), b = s.find(")}");
        s = s.substr(0, a) + std::string(std::size_t(r.k), '(') + s.substr(a + 2, b - a - 2)
            + std::string(std::size_t(r.k), ')') + s.substr(b + 2);
        scripts.push_back(s);
        cases.push_back({false, 64, 100000, scripts.back().c_str(), r.value, r.error, r.secondValue, r.secondError});
    }
    runTwoRunCases(cases);
}

TEST(RangeLedRestsBelowSkipped, StepLimits)
{
    // the skipped statement is one step, on its first line; the last pass's body read skipping
    // counts the steps of its statements
    runStepSweep({false, "c = 3\r\nif 0 then\r\nc = 1\r\n$[2, 1] + $[1] *\r\nc + 1\r\nc = 2\r\nend\r\nc", "2 3 4", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\nif i > 5 then\r\n$[2, 1] + $[1, 2, 3] -\r\nc\r\nend\r\nnext\r\nc", "2 2 2 3 4 5", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "c = 0\r\nfor i = 1 to 3\r\nc = c + 1\r\nif i = 2 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nzz", "2 2 2 3 4 5 8 3 4 5 8 3 4 5 8 3 4 5 9", "", "9行目 : エラー：zz は未定義です", "", "9行目 : エラー：zz は未定義です"});
    runStepSweep({false, "c = 0\r\nwhile c < 2\r\nc = c + 1\r\nif c > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nwend\r\nc", "2 3 4 5 8 3 4 5 8 3 4 5 9", "2|integer", "", "2|integer", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nfor i = 1 to 2\r\nif i > 5 then\r\n$[2, 1] &\r\n$[1, 2] & c\r\nend\r\nnext\r\nreturn c\r\nend sub\r\nf(3) & f(4)", "10 2 2 2 3 4 7 3 4 7 3 4 8 8 2 2 2 3 4 7 3 4 7 3 4 8 8", "34|string", "", "34|string", ""});
}
