// A for whose body opens with a range on a later line, later ranges in that statement's value,
// the header's last part cleared by the range: its last pass is read skipping from the range's
// "]", each later range's corners read and the range then the operand, so that what the loop
// leaves held is that range (or the literal after it). Signs and literals after the ranges,
// ranges in corners, bodies going on, Subs, the nesting limit and the step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RangeLedLastPasses, WhatTheLoopLeavesHeld)
{
    // each script's value is what the skipped last pass leaves: the last range read skipping
    // has its corners' literals, a name among them leaving 0
    const LocalGlobalRow rows[] = {
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m]\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, m] & \"s\"\r\nnext", "s|string", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, m] & -5\r\nnext", "-5|integer", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & -$[1, m]\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, m] & m\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[$[1, m], 1]\r\nnext", "0 1 0 1|range", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, 2, 3, 4]\r\nnext", "1 2 3 4|range", ""},
        {"c = 0\r\nif c = 0 then\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, m] & 7\r\nnext\r\nend", "7|integer", ""},
    };
    runAlikeBothWays(rows);
}

TEST(RangeLedLastPasses, BodiesAndSubs)
{
    // "step -1 + 1" is "step -1" once the range clears its "1"
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"c = 0\r\nfor m = 3 to 1 step -1 + 1\r\n$[m,\r\n1] & $[1, m] & $[m, m]\r\nc = c + m\r\nnext\r\nc & m", "60|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] & $[m, m]\r\nc = c + m\r\nnext\r\nc & m", "64|string", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, m]\r\nif m = 2 then\r\nexit\r\nend\r\nnext\r\nc & m", "02|string", ""},
        {"c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[1, m] & zz\r\nnext\r\nc & m", "", "3行目 : エラー：zz は未定義です"},
    });
    runLocalAndGlobal({{"sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] & $[m, c]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)",
                        "1223|string", ""}},
                      "f");
}

TEST(RangeLedLastPasses, NestingLimit)
{
    // the later ranges' corners deep in groups: the deepest that reads, then one deeper
    const std::string head = "c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[", tail = "]\r\nnext\r\nc & m";
    std::vector<std::string> texts;
    for (bool inner : {false, true})
        for (int k : {370, 396, 397}) {
            const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
            texts.push_back(head + (inner ? open + "$[1, m]" + close + ", m" : "1, " + open + "m" + close) + tail);
        }
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool fails = i % 3 == 2;
        const char* v = fails ? "" : "02|string";
        const char* e = fails ? "3行目 : エラー：式の入れ子が深すぎます" : "";
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, texts[i].c_str(), v, e, v, e});
    }
    runTwoRunCases(cases);

    // a global Sub calling itself: the last pass read deeper each call, then the limit met in
    // the body's range, then at the call
    const std::string sub = "sub f(n As Variant)\r\nif n > 0 then\r\nreturn f(n - 1)\r\nend\r\nfor m = 1 to 1 + 1\r\n"
                            "$[m, 1] & $[1, m] & $[$[1, m], m]\r\nnext\r\nreturn m\r\nend sub\r\n";
    const std::string at130 = sub + "f(130)", at131 = sub + "f(131)", at132 = sub + "f(132)", at133 = sub + "f(133)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    runTwoRunCases({
        {true, 1000, 100000, at130.c_str(), "2|integer", "", "", defined},
        {true, 1000, 100000, at131.c_str(), "2|integer", "", "", defined},
        {true, 1000, 100000, at132.c_str(), "", "6行目 : エラー：式の入れ子が深すぎます", "", defined},
        {true, 1000, 100000, at133.c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "", defined},
    });
}

TEST(RangeLedLastPasses, StepLimits)
{
    // the skipped last pass is one step, on the line of the range's "]"
    runStepSweep({false, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & $[1, m] & $[m, m]\r\nc = c + m\r\nnext\r\nc & m",
                  "2 2 2 3 4 5 3 4 5 3 4 6", "33|string", "", "33|string", ""});
    runStepSweep({false, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] & 5\r\nnext\r\nreturn c & m\r\nend sub\r\nf(2)",
                  "7 2 2 2 3 4 3 4 3 5 5", "23|string", "", "23|string", ""});
}
