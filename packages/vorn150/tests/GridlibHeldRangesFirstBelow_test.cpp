// A for whose body opens with a range on a line of its own, the header's last part cleared by
// it, and the value held going on below after an operator to a line led by a later range: each
// later pass reads on from the range's "]" over those line ends, the last one skipping, so the
// next statement, the errors below and the step limit stand on the lines the reader gives.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(HeldRangesFirstBelow, Values)
{
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nnext\r\nc & m", "64|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] &\r\n$[1, m]\r\nc = c + m\r\nnext\r\nc & m", "64|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] &\r\n$[1, m]\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2] & c\r\nnext", "2 2 2 2|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2] &\r\nc\r\nc = c + m\r\nnext\r\nc & m", "64|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n\r\n$[m, m]\r\nnext", "0 0 0 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] and $[1, m] or\r\n$[2, 2]\r\nnext", "2 2 2 2|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[$[1, 1], 2]\r\nnext", "0 2 0 2|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2,\r\n2]\r\nnext\r\nc & m", "04|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nif m > 1 then c = c + 1\r\nnext\r\nc & m", "24|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\ncontinue\r\nnext\r\nc & m", "04|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nexit\r\nnext\r\nc & m", "01|string", ""},
        // the whole last part cleared: no pass runs
        {"c = 0\r\nfor m = 1 to c + 2\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nnext\r\nc & m", "01|string", ""},
        {"c = 0\r\nfor m = 1 to 3\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nnext\r\nc & m", "01|string", ""},
    });
}

TEST(HeldRangesFirstBelow, Failing)
{
    // the later range's own failures on its line, a division over it on the line after it
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[zz, 2]\r\nnext", "", "4行目 : エラー：zz は未定義です"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2, 3]\r\nnext", "", "4行目 : エラー：引数の個数が合いません"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[m / 0, 2]\r\nnext", "", "4行目 : ゼロ除算エラー"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[]\r\nnext", "", "4行目 : エラー：型が合いません"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2] / 0\r\nnext", "", "5行目 : ゼロ除算エラー"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] + $[1, m] /\r\n$[2, 2]\r\nnext", "", "5行目 : ゼロ除算エラー"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2] & zz\r\nnext", "", "4行目 : エラー：zz は未定義です"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = zz + 1\r\nnext", "", "5行目 : エラー：zz は未定義です"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nnext\r\nzz", "", "6行目 : エラー：zz は未定義です"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nc & m", "", "6行目 : for文にnextがありません"},
    });
}

TEST(HeldRangesFirstBelow, InBlocksLoopsAndSubs)
{
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"c = 0\r\nif 0 then\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nnext\r\nend\r\nc", "0|integer", ""},
        {"c = 0\r\nif c then\r\nelse\r\nfor m = 1 to 3 + 1\r\n$[m, 1] &\r\n$[1, m]\r\nc = c + m\r\nnext\r\nend\r\nc & m", "64|string", ""},
        {"c = 0\r\nfor i = 1 to 2\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nnext\r\nnext\r\nc & m & i", "1243|string", ""},
        {"c = 0\r\nwhile c < 20\r\nfor m = 1 to 3 + 1\r\n$[m, 1] &\r\n$[1, m]\r\nc = c + m\r\nnext\r\nwend\r\nc & m", "244|string", ""},
    });
    runLocalAndGlobal(
        {
            {"sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] &\r\n$[1, m]\r\nc = c + m\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)", "2253|string", ""},
            {"sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)", "1223|string", ""},
            {"sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] &\r\n$[c, zz]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)", "", "4行目 : エラー：zz は未定義です"},
            {"sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nnext\r\nreturn c & m\r\nend sub\r\nc = 0\r\nc", "0|integer", ""},
        },
        "f");
}

TEST(HeldRangesFirstBelow, NestingLimit)
{
    // the later range's corners deep in groups: the deepest that reads, then one deeper
    std::vector<std::string> texts;
    for (bool lead : {false, true})
        for (int k : {396, 397}) {
            const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
            texts.push_back(lead ? "c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] &\r\n$[" + open + "1" + close + ", m]\r\nnext\r\nc & m"
                                 : "c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, " + open + "m" + close + "]\r\nnext\r\nc & m");
        }
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool fails = i % 2 == 1;
        const char* v = fails ? "" : "02|string";
        const char* e = fails ? "4行目 : エラー：式の入れ子が深すぎます" : "";
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, texts[i].c_str(), v, e, v, e});
    }
    runTwoRunCases(cases);
}

TEST(HeldRangesFirstBelow, StepLimits)
{
    // each later pass starts on the line of the range's "]", the statement after it on the line
    // after the later range
    runStepSweep({false, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nc = c + m\r\nnext\r\nc & m",
                  "2 2 2 3 5 6 3 5 6 3 5 7", "33|string", "", "33|string", ""});
    runStepSweep({false, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2] &\r\nc\r\nc = c + m\r\nnext\r\nc & m",
                  "2 2 2 3 6 7 3 6 7 3 6 7 3 6 8", "64|string", "", "64|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] &\r\n$[1, m]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)",
                  "8 2 2 2 3 5 3 6 6 2 2 2 3 5 3 5 3 6 6", "1223|string", "", "1223|string", ""});
}
