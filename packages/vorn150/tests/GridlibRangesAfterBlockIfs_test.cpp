// A block if with a range first after its "end": the if's end reads the range, corners and all,
// skipping where its part was passed over or left by an exit, continue or return, and computing
// the corners where the part ran on; the range then leads the statement after the if.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(RangesAfterBlockIfs, TheIfsEndReadsTheRangeAsItsPartLeavesIt)
{
    runTwoRunCases({
        // the part ran on: the corners are computed, their errors raised on the range's lines
        {false, 64, 100000, "x = 1\r\nif x then\r\ny = 2\r\nend\r\n$[y, 3] + y", "2|double", "", "2|double", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\ny = 2\r\nend\r\n$[y, nope] & 1",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nif x then\r\ny = 1\r\nend\r\n$[x,\r\nnope]",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nif x then\r\ny = 1\r\nend\r\n$[1, 1 / 0] & 'a'",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nend\r\n$[1, 2]", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        // passed over or left: the corners are read skipping, nothing computed or looked up
        {false, 64, 100000, "x = 0\r\nif x then\r\nexit\r\nend\r\n$[x, nope] & 1", "1|string", "", "1|string", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, nope] & 1", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\ny = 1\r\nend\r\n$[x,\r\nnope] & 'a'", "a|string", "", "a|string", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\nexit\r\nend\r\n$[1, 1 / 0] & 'a'", "a|string", "", "a|string", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nif x then\r\nexit\r\nend\r\n$[1, nope]\r\nend\r\n$[2, 2] & 3",
         "3|integer", "", "3|integer", ""},
        // read skipping, a range with no "]" or of three corners fails all the same
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2",
         "", "5行目 : エラー：']'がありません", "", "5行目 : エラー：']'がありません"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nexit\r\nend\r\n$[1, 2, 3] & 'a'",
         "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        // a call in the corners is made only where they are computed
        {false, 64, 100000,
         "sub f(n As Variant)\r\nc = c + 1\r\nreturn n\r\nend sub\r\nc = 0\r\nx = 0\r\nif x then\r\nexit\r\nend\r\n$[f(1), 2]\r\nc",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000,
         "sub f(n As Variant)\r\nc = c + 1\r\nreturn n\r\nend sub\r\nc = 0\r\nx = 1\r\nif x then\r\ny = 1\r\nend\r\n$[f(1), 2]\r\nc",
         "1|integer", "", "1|integer", ""},
        // a return in the part: the range read skipping before the Sub ends
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn 5\r\nend\r\n$[m, nope] & m\r\nreturn 0\r\nend sub\r\nf(1)",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn 5\r\nend\r\n$[m, 2] & m\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "50|string", "", "50|string", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nreturn 5\r\nend\r\n$[m, 2] & m\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
         "50|string", "", "", "1行目 : Sub：f は定義済です "},
        // in loops: a continue or exit in some passes only
        {false, 64, 100000,
         "i = 0\r\ns = ''\r\nwhile i < 3\r\ni = i + 1\r\nif i = 2 then\r\ncontinue\r\nend\r\n$[i, 1] & 5\r\ns = s & i\r\nwend\r\ns",
         "13|string", "", "13|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ncontinue\r\nend\r\n$[i, nope] & 5\r\ns = s & i\r\nnext\r\ns",
         "13|string", "", "13|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\nexit\r\nend\r\n$[i, 1] $[i,\r\n2] & i\r\ns = s & i\r\nnext\r\ns & i",
         "12|string", "", "12|string", ""},
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ns = s & 'x'\r\nend\r\n$[i, 1] & 5 $[i,\r\n2] & 6\r\ns = s & i\r\nnext\r\ns",
         "1x23|string", "", "1x23|string", ""},
    });
    runStepSweep({false, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ncontinue\r\nend\r\n$[i, 1] & 5\r\ns = s & i\r\nnext\r\ns",
                  "2 2 2 3 4 6 7 8 3 4 6 7 8 3 4 6 7 8 3 4 6 7 9", "13|string", "", "13|string", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nif m then\r\nreturn 5\r\nend\r\n$[m, 2] & m\r\nreturn 0\r\nend sub\r\nf(1) & f(0)",
                  "8 2 3 3 2 3 3 5 6 6", "50|string", "", "50|string", ""});
    runStepSweep({false, "x = 1\r\nif x then\r\ny = 1\r\nend\r\n$[x, x + 1] & 5\r\nx", "2 3 5 6", "1|integer", "", "1|integer", ""});
    // the corners read one deeper than the if's own statement, run or skipping
    runDepthForms({
        {"x = 1\r\nif x then\r\ny = 1\r\nend\r\n$[", ", 2]\r\n'e'", 398, "e|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {"x = 1\r\nif x then\r\nexit\r\nend\r\n$[", ", 2]\r\n'e'", 398, "e|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nfor i = 1 to 2\r\nif m then\r\ncontinue\r\nend\r\n$[", ", 2]\r\nnext\r\nreturn m\r\nend sub\r\nf(1)",
         396, "1|integer", "6行目 : エラー：式の入れ子が深すぎます"},
    });
}

// Read skipping (an if around it not taken, a for's body read to its next after the last pass),
// the if's parts and then the range after its end are read skipping, the range failing only where
// it cannot be read at all.
TEST(RangesAfterBlockIfs, ReadSkippingTheRangeAfterTheEndIsReadWithTheIf)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nif 0 then\r\nif x then\r\nexit\r\nend\r\n$[1, nope] & 5\r\nend\r\n'e'",
         "e|string", "", "e|string", ""},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & 5\r\nend", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\nif x then\r\nexit\r\nend\r\n$[1, 2\r\nend\r\n'e'",
         "", "7行目 : エラー：']'がありません", "", "7行目 : エラー：']'がありません"},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\nif x then\r\ny = 1\r\nend\r\n$[1, 2, 3] & 5\r\nend\r\n'e'",
         "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000,
         "sub f(m As Variant)\r\nif 0 then\r\nif m then\r\nreturn 1\r\nend\r\n$[m, 2] & m\r\nend\r\nreturn m\r\nend sub\r\nf(3)",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000,
         "sub f(m As Variant)\r\nif 0 then\r\nif m then\r\nreturn 1\r\nend\r\n$[m, 2] & m\r\nend\r\nreturn m\r\nend sub\r\nf(3)",
         "3|integer", "", "", "1行目 : Sub：f は定義済です "},
        // run in each pass, the corners computed: the first pass fails on the range's line
        {false, 64, 100000,
         "s = ''\r\nfor i = 1 to 2\r\nif i then\r\ny = i\r\nend\r\n$[i, nope] & 5 $[i,\r\n2] & 6\r\ns = s & i\r\nnext\r\ns",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
    });
    runStepSweep({false, "x = 1\r\nif 0 then\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & 5\r\nend", "2 3 4 6", "1|integer", "",
                  "1|integer", ""});
    runStepSweep({false, "s = ''\r\nfor i = 1 to 2\r\nif i then\r\ny = i\r\nend\r\n$[i, 3] & 5\r\ns = s & i\r\nnext\r\ns",
                  "2 2 2 3 4 6 7 8 3 4 6 7 8 3 4 6 7 9", "12|string", "", "12|string", ""});
    runDepthForms({
        {"x = 1\r\nif 0 then\r\nif x then\r\nexit\r\nend\r\n$[", ", 2]\r\nend\r\n'e'", 397, "e|string",
         "6行目 : エラー：式の入れ子が深すぎます"},
    });
}

// Read skipping, a statement led by a range whose rest holds ranges: each range read as an
// operand, its corners read skipping (a range in a corner reads as 0), and held in turn; a call
// around one is not made. A range of three corners still fails.
TEST(RangesAfterBlockIfs, ARangeLedRestHoldingRangesReadSkipping)
{
    const char* left = "x = 1\r\nif x then\r\nexit\r\nend\r\n";
    const struct {
        const char *rest, *value, *error;
    } rows[] = {
        {"$[1, 2] & $[2, x]", "2 0 2 0|range", ""},
        {"$[1, 2] & SUM($[1,1])", "1 1 1 1|range", ""},
        {"$[1, 2] - $[1, $[2, 3]]", "1 0 1 0|range", ""},
        {"$[1, 2] & -$[3, 4] & nope", "3 4 3 4|range", ""},
        {"$[1, 2] & $[1, 2] & 7", "7|integer", ""},
        {"$[1, 2] & ($[2, 1])", "2 1 2 1|range", ""},
        {"$[1, 2] & $[1,\r\n2]", "1 2 1 2|range", ""},
        {"$[1, 2] & $[1, 2, 3]", "", "5行目 : エラー：引数の個数が合いません"},
    };
    std::vector<std::string> scripts;
    for (const auto& r : rows)
        scripts.push_back(std::string(left) + r.rest);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        cases.push_back({false, 64, 100000, scripts[i].c_str(), rows[i].value, rows[i].error, rows[i].value, rows[i].error});
    cases.push_back({false, 64, 100000,
                     "sub f(n As Variant)\r\nc = c + 1\r\nreturn n\r\nend sub\r\nc = 0\r\nx = 1\r\nif x then\r\nexit\r\nend\r\n"
                     "$[1, 2] & f($[c, 2])",
                     "0 2 0 2|range", "", "0 2 0 2|range", ""});
    cases.push_back({false, 64, 100000,
                     "s = ''\r\nfor i = 1 to 3\r\nif i > 1 then\r\ncontinue\r\nend\r\n$[i, 1] & $[2, i] & 'z'\r\ns = s & i\r\nnext\r\ns",
                     "1|string", "", "1|string", ""});
    runTwoRunCases(cases);
}
