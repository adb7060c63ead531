// "())" with names after it between operators, in an if or a loop read skipping as a whole (a
// loop's last reading, an if's part not taken around it): one step, the value held kept, and
// the blocks around it run as when each statement is read from the text.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kInSkippedBlocks = {
        {false, 64, 20000,
         "x = 0\r\nfor i = 1 to 2\r\nif i > 1 then\r\n()) + i\r\nend\r\nx = x + i\r\nnext\r\nx",
         "3|integer", "", "3|integer", ""},
        // a literal after it leaves its own value: the same outcome either way
        {false, 64, 20000,
         "x = 0\r\nfor i = 1 to 2\r\nif i > 1 then\r\n()) + 1\r\nend\r\nx = x + i\r\nnext\r\nx",
         "3|integer", "", "3|integer", ""},
        {false, 64, 20000,
         "x = 'a'\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i > 5 then\r\n()) and // c\r\nelse\r\nx = x & i\r\nend\r\nwend\r\nx",
         "a12|string", "", "a12|string", ""},
        {false, 64, 20000, "x = 5\r\nif 0 then\r\nif x then\r\n())\r\nend\r\nend\r\nx",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000, "for i = 1 to 2\r\nif 0 then\r\n()) / i\r\nend\r\ny = $[i, 2]\r\nnext",
         "0 2 0 2|range", "", "0 2 0 2|range", ""},
        {false, 64, 20000, "x = 'q'\r\nif 0 then\r\nfor j = 1 to 2\r\n()) + j\r\nnext\r\nend\r\nx",
         "q|string", "", "q|string", ""},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nif i > n then\r\n()) * i - n\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "3|integer", "", "3|integer", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nif i > n then\r\n()) * i - n\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "3|integer", "", "", "1行目 : Sub：m は定義済です "},
        {true, 64, 20000,
         "sub f(n As Variant)\r\nif n > 0 then\r\nf(n - 1)\r\nend\r\nfor i = 1 to 1\r\nif i > 1 then\r\n()) + n\r\nend\r\nnext\r\n"
         "return n\r\nend sub\r\nf(2)",
         "2|integer", "", "", "1行目 : Sub：f は定義済です "},
};

// a name found nowhere after it fails only where it runs, on its own line
const std::vector<TwoRunCase> kNamesFoundNowhere = {
        {false, 64, 20000,
         "x = 0\r\nfor i = 1 to 2\r\nif i > 1 then\r\n()) + nope\r\nend\r\nx = x + i\r\nnext\r\nx",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 0\r\nfor i = 1 to 2\r\nif i < 2 then\r\n()) + nope\r\nend\r\nnext\r\nx",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 1\r\nfor i = 1 to 0\r\nif i then\r\n()) xor nope\r\nend\r\nnext\r\nx",
         "1|integer", "", "1|integer", ""},
};

// the line after it led by a group: a statement of its own
const std::vector<TwoRunCase> kGroupOnTheNextLine = {
        {false, 64, 20000,
         "for i = 1 to 2\r\nfor j = 1 to 2\r\nx = $[i, j]\r\n()) and // c\r\n(j) xor // c\r\nnext\r\nnext\r\nx",
         "2 2 2 2|range", "", "2 2 2 2|range", ""},
        // read skipping the loop's last time, the literal after the group is left held
        {false, 64, 20000, "for i = 1 to 2\r\nx = 5\r\n()) + i\r\n(i) + 1\r\nnext",
         "1|integer", "", "1|integer", ""},
        {false, 64, 20000, "x = 0\r\nfor i = 1 to 2\r\nx = x + i\r\n()) * i\r\n(nope)\r\nnext\r\nx",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
};

const std::vector<StepSweep> kStepLimits = {
        {false, "for i = 1 to 2\r\nx = 5\r\n()) + i\r\n(i) + 1\r\nnext", "1 1 2 3 4 5 2 3 4 5 2 3 4",
         "1|integer", "", "1|integer", ""},
        {false, "x = 0\r\nfor i = 1 to 2\r\nx = x + i\r\n()) * i\r\n(nope)\r\nnext\r\nx", "2 2 2 3 4 5", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, "x = 0\r\nfor i = 1 to 2\r\nif i > 1 then\r\n()) + i\r\nend\r\nx = x + i\r\nnext\r\nx",
         "2 2 2 3 4 6 7 3 4 6 7 3 4 6 8", "3|integer", "", "3|integer", ""},
        {false,
         "x = 'a'\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nif i > 5 then\r\n()) and // c\r\nelse\r\nx = x & i\r\nend\r\nwend\r\nx",
         "2 3 4 5 6 8 10 4 5 6 8 10 4 5 6 8 11", "a12|string", "", "a12|string", ""},
        {false, "x = 5\r\nif 0 then\r\nif x then\r\n())\r\nend\r\nend\r\nx", "2 3 4 7", "5|integer", "",
         "5|integer", ""},
        {false, "x = 0\r\nfor i = 1 to 2\r\nif i > 1 then\r\n()) + nope\r\nend\r\nx = x + i\r\nnext\r\nx",
         "2 2 2 3 4 6 7 3 4", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
};

} // namespace

TEST(EmptyGroupsInSkippedBlocks, ValuesAndBlocksAround)
{
    runTwoRunCases(kInSkippedBlocks);
}

TEST(EmptyGroupsInSkippedBlocks, NamesFoundNowhere)
{
    runTwoRunCases(kNamesFoundNowhere);
}

TEST(EmptyGroupsInSkippedBlocks, GroupOnTheNextLine)
{
    runTwoRunCases(kGroupOnTheNextLine);
}

TEST(EmptyGroupsInSkippedBlocks, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
