// A for whose body opens with a range on a line of its own, later ranges in its value and the
// value going on below after an operator: its last pass is read skipping from the range's "]",
// each later range's corners read and the range then the operand, over the line ends after the
// operators, so that what the loop leaves held is the last operand read (a name among them
// leaving the last range). Failures, Subs, the nesting limit and the step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(HeldValuesGoingOnBelow, WhatTheLoopLeavesHeld)
{
    const LocalGlobalRow rows[] = {
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n\"s\"\r\nnext", "s|string", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] + $[1, m] *\r\n-2\r\nnext", "-2|integer", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n$[2, 2]\r\nnext", "2 2 2 2|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\n\r\nc\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc &\r\nm\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & c &\r\n$[1, m]\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[$[1, 1], m] &\r\nc\r\nnext", "0 0 0 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc // r\r\nnext", "1 0 1 0|range", ""},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m, 3, 4] &\r\nc\r\nnext\r\nc & m", "04|string", ""},
    };
    runAlikeBothWays(rows);
}

TEST(HeldValuesGoingOnBelow, Failing)
{
    // a name below fails on the first pass, on its own line; after the loop, on the line after "next"
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nzz\r\nnext", "", "4行目 : エラー：zz は未定義です"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = zz + 1\r\nnext\r\nc & m", "", "5行目 : エラー：zz は未定義です"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1] &\r\nc\r\nnext\r\nc & m", "", "3行目 : エラー：引数の個数が合いません"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] + $[1, m] /\r\n0\r\nnext\r\nc & m", "", "5行目 : ゼロ除算エラー"},
        {"c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nnext\r\nzz", "", "6行目 : エラー：zz は未定義です"},
    });
}

TEST(HeldValuesGoingOnBelow, InLoopsAndSubs)
{
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"c = 0\r\nwhile c < 20\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nwend\r\nc & m",
         "244|string", ""},
    });
    runLocalAndGlobal(
        {
            {"sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)",
             "1223|string", ""},
            {"sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nc = c + m\r\nnext\r\nreturn c\r\nend sub\r\nf(2)",
             "5|integer", ""},
        },
        "f");
}

TEST(HeldValuesGoingOnBelow, NestingLimit)
{
    // the later range's corners deep in groups: the deepest that reads, then one deeper
    const std::string head = "c = 0\r\nfor m = 1 to 1 + 1\r\n$[m, 1] & $[", tail = "] &\r\nc\r\nnext\r\nc & m";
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
}

TEST(HeldValuesGoingOnBelow, StepLimits)
{
    // the skipped last pass is one step, on the line of the range's "]"
    runStepSweep({false, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] &\r\nc\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)",
                  "8 2 2 2 3 5 3 6 6 2 2 2 3 5 3 5 3 6 6", "1223|string", "", "1223|string", ""});
}
