// A for whose body opens with a range on a later line, more ranges after that range in its
// statement: every later pass goes on from the range's "]" over the ranges after it, their
// corners read again on each pass. Values and odd corners, failures on a later pass, bodies
// read skipping, global Subs, steps, and the nesting limit inside a later range's corner.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(RangesAfterAHeldRangesClose, Values)
{
    // corners off the sheet or not numbers read as empty cells; "=" compares with the value held
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] & $[m, m]\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[0, m] & $[-1, m] & $[\"a\", m]\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, 100000]\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] = $[1, m]\r\nc = c + 1\r\nnext\r\nc & m", "34|string", "", "34|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, $[m, 1] + 1]\r\nc = c + 1\r\nnext\r\nc & m", "34|string", "", "34|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[c, m] & $[m, c]\r\nc = c + 1\r\nnext\r\nc & m", "34|string", "", "34|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m,\r\n1] & $[1, m] & $[m, m]\r\nc = c + m\r\nnext\r\nc & m", "64|string", "", "64|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[m - 3, 1]\r\nnext\r\nc & m", "04|string", "", "04|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m, 1, m]\r\nnext\r\nc & m", "04|string", "", "04|string", ""},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] ^ 2\r\nnext\r\nc & m", "04|string", "", "04|string", ""},
        {false, 64, 100000, "c = 1\r\nif c = 0 then\r\n5\r\nelse\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] & $[m, m]\r\nc = c + m\r\nnext\r\nend\r\nc & m", "74|string", "", "74|string", ""},
    });
}

TEST(RangesAfterAHeldRangesClose, FailuresAndSkipped)
{
    // a corner fails on its own line; an operator after the ranges computes once the line after
    // is read. Read skipping, nothing in the ranges fails.
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1 / (m - 2), m]\r\nnext\r\nc & m", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] \\ (m - 2)\r\nnext\r\nc & m", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] mod (m - 2)\r\nnext\r\nc & m", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, m] & 1 / 0\r\nnext\r\nc & m", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "c = 0\r\nfor m = 1 to 1\r\n$[m, 1] & $[1, m] & zz\r\nnext\r\nc & m", "01|string", "", "01|string", ""},
        {false, 64, 100000, "c = 0\r\nif c then\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, 1 / 0] & zz\r\nnext\r\nend\r\nc", "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub f(c As Variant)\r\nfor m = 1 to 3 + 1\r\n$[m, 1] & $[1, 1 / 0] & zz\r\nnext\r\nreturn c & m\r\nend sub\r\n5", "5|integer", "", "5|integer", ""},
        {true, 64, 100000, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] & $[m, c]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)", "1223|string", "", "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, 1 / (m - 2)]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(1) & f(2)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(RangesAfterAHeldRangesClose, StepLimits)
{
    runStepSweep({false, "c = 0\r\nfor m = 1 to 2 + 1\r\n$[m, 1] & $[1, m] & $[m, m]\r\nc = c + m\r\nnext\r\nc & m", "2 2 2 3 4 5 3 4 5 3 4 6", "33|string", "", "33|string", ""});
    runStepSweep({true, "sub f(c As Variant)\r\nfor m = 1 to c + 1\r\n$[m, 1] & $[1, m] & $[m, c]\r\nnext\r\nreturn c & m\r\nend sub\r\nf(2)", "7 2 2 2 3 4 3 4 3 5 5", "23|string", "", "", "1行目 : Sub：f は定義済です "});
}

TEST(RangesAfterAHeldRangesClose, DeepCorner)
{
    // run, the corner reads 396 groups deep and fails one deeper; read skipping, one less
    const auto form = [](int k, bool skipped) {
        const std::string b = "$[m, 1] & $[1, " + std::string(std::size_t(k), '(') + "m" + std::string(std::size_t(k), ')') + "]";
        return skipped ? "c = 0\r\nif c then\r\nfor m = 1 to 3 + 1\r\n" + b + "\r\nnext\r\nend\r\nc"
                       : "c = 0\r\nfor m = 1 to 3 + 1\r\n" + b + "\r\nnext\r\nc & m";
    };
    const std::string run396 = form(396, false), run397 = form(397, false), skip395 = form(395, true), skip396 = form(396, true);
    const char* deep = "行目 : エラー：式の入れ子が深すぎます";
    const std::string at3 = std::string("3") + deep, at4 = std::string("4") + deep;
    runTwoRunCases({
        {false, 64, 100000, run396.c_str(), "04|string", "", "04|string", ""},
        {false, 64, 100000, run397.c_str(), "", at3.c_str(), "", at3.c_str()},
        {false, 64, 100000, skip395.c_str(), "0|integer", "", "0|integer", ""},
        {false, 64, 100000, skip396.c_str(), "", at4.c_str(), "", at4.c_str()},
        {true, 64, 100000, run397.c_str(), "", at3.c_str(), "", at3.c_str()},
    });
}
