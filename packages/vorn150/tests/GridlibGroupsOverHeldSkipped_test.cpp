// Statements led by "())", "(…)" with a comment for its last operand, and ")" with a comment
// for its last operand: read skipping (an if's part not taken, a loop's last reading) they
// leave the value held as the reader's skipped reading leaves it, and the loops, ifs and Subs
// around them run as they do when each statement is read from the text.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kSkipped = {
        {false, 64, 20000,
         "x = 5\r\nif 0 then\r\n(2) or // c\r\nend",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "x = 5\r\nif 0 then\r\n()) xor // c\r\nend",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "x = 'a'\r\nif 0 then\r\n) and -3 // c\r\nend",
         "a|string", "", "a|string", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\nif 0 then\r\n()) + 7\r\nend",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = 1\r\nif x > 1 then\r\nx = 2\r\nelse\r\n()) and // c\r\nend",
         "1|integer", "", "1|integer", ""},
        {false, 64, 20000,
         "x = 1\r\nif x then\r\n(nope) or // c\r\nelse\r\n(-4) xor // c\r\nend",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "x = SELF\r\nif 0 then\r\n())\r\ny = 2\r\nend",
         "|grid", "", "|grid", ""},
};

const std::vector<TwoRunCase> kInLoops = {
        {false, 64, 20000,
         "for i = 1 to 2\r\nx = $[i, 3]\r\n()) and // c\r\nnext",
         "0 3 0 3|range", "", "0 3 0 3|range", ""},
        {false, 64, 20000,
         "for i = 1 to 3\r\nx = i\r\n()) + i\r\nnext\r\nx",
         "3|integer", "", "3|integer", ""},
        {false, 64, 20000,
         "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nx = $[i, i]\r\n()) xor // c\r\nwend\r\nx",
         "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, 64, 20000,
         "i = 0\r\nwhile i < 3\r\ni = i + 1\r\n(i) or // c\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 20000,
         "i = 0\r\ndo\r\ni = i + 1\r\n()) * 2\r\nloop until i > 1",
         "1|double", "", "1|double", ""},
        {false, 64, 20000,
         "for i = 1 to 2\r\nfor j = 1 to 2\r\nx = $[i, j]\r\n()) and // c\r\n(j) xor // c\r\nnext\r\nnext\r\nx",
         "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, 64, 20000,
         "x = 0\r\nfor i = 1 to 2\r\nif i > 1 then\r\n()) + 1\r\nend\r\nx = x + i\r\nnext\r\nx",
         "3|integer", "", "3|integer", ""},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nx = $[i, n]\r\n()) or // c\r\nnext\r\nreturn x\r\nend sub\r\nm(2)",
         "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nx = $[i, n]\r\n()) or // c\r\nnext\r\nreturn x\r\nend sub\r\nm(2)",
         "2 2 2 2|range", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\n(n) and // c\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "1|2|string", "", "1|2|string", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\n(n) and // c\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "1|2|string", "", "", "1行目 : Sub：m は定義済です "},
};

const std::vector<TwoRunCase> kErrors = {
        {false, 64, 20000,
         "for i = 1 to 2\r\n()) + nope\r\nnext",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "for i = 1 to 2\r\n()) / 0\r\nnext",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "for i = 1 to 2\r\n(nope) and // c\r\nnext",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "x = 1\r\nfor i = 1 to 2\r\n()) + (\r\nnext",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\n()) * nix\r\nwend\r\nend sub\r\nm(2)",
         "", "4行目 : エラー：nix は未定義です", "", "4行目 : エラー：nix は未定義です"},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nwhile n > 0\r\nn = n - 1\r\n()) * nix\r\nwend\r\nend sub\r\nm(2)",
         "", "4行目 : エラー：nix は未定義です", "", "1行目 : Sub：m は定義済です "},
};
// "()" with a word after it: the word fails as the group's close, on the word's line
const std::vector<TwoRunCase> kEmptyGroupUnclosed = {
        {false, 64, 20000, "if 0 then\r\n()\r\nend",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 20000, "if 0 then\r\n()\r\n\r\nx = 1\r\nend",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 20000, "for i = 1 to 2\r\nif i > 1 then\r\n() x\r\nend\r\nnext",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        // an operator after it goes on with the empty operand's expression
        {false, 64, 20000, "x = 1\r\nif 1 then\r\nx = 2\r\nelse\r\n()\r\nand 1)\r\nend\r\nx",
         "2|integer", "", "2|integer", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nif n > 0 then\r\nm(n - 1)\r\nend\r\nif 0 then\r\n()\r\nend\r\nreturn n\r\nend sub\r\nm(3)",
         "", "7行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
};

const std::vector<StepSweep> kStepLimits = {
        {false, "x = 1\r\nfor i = 1 to 2\r\nif i > 1 then\r\n()\r\nend\r\nx = x + 1\r\nnext",
         "2 2 2 3 4", "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {true, "sub f(n As Variant)\r\nif n > 0 then\r\nf(n - 1)\r\nend\r\nif 0 then\r\n()\r\nend\r\nreturn n\r\nend sub\r\nf(2)",
         "10 2 3 2 3 2 3 5 6", "", "7行目 : ')'がありません", "", "1行目 : Sub：f は定義済です "},
        {false, "x = SELF\r\nfor i = 1 to 2\r\n()) and // c\r\ny = $[i, 3]\r\n(i) xor // c\r\nnext\r\n()) + 1",
         "2 2 2 3 4 5 6 3 4 5 6 3 4 5 7", "1|double", "", "1|double", ""},
        {false, "sub m(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nx = $[i, n]\r\n()) or // c\r\nwend\r\nif 0 then\r\n(2) and // c\r\nend\r\nreturn x\r\nend sub\r\nm(2)",
         "13 2 3 4 5 6 7 4 5 6 7 4 5 6 8 9 11 11", "2 2 2 2|range", "", "2 2 2 2|range", ""},
};

} // namespace

TEST(GroupsOverHeldSkipped, ValueHeldAfterTheSkippedReading)
{
    runTwoRunCases(kSkipped);
}

TEST(GroupsOverHeldSkipped, InLoopsIfsAndSubs)
{
    runTwoRunCases(kInLoops);
}

TEST(GroupsOverHeldSkipped, ErrorsInTheRest)
{
    runTwoRunCases(kErrors);
}

TEST(GroupsOverHeldSkipped, EmptyGroupUnclosed)
{
    runTwoRunCases(kEmptyGroupUnclosed);
}

TEST(GroupsOverHeldSkipped, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
