// A ")" standing as a statement with the expression going on after it holding ranges
// (") + $[i, 7] + i"): the ")" an empty operand, the rest going on from the value held with
// each range made once its corners are read; read skipping, the corners are read all the same.
// The text ending with an operator after it (") +"): the reader's empty operand at its end.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// at the top: the value held of each type, ranges as operands, inside groups and ranges, the
// rest going on over the line end; then the errors of its corners and of what follows them
const std::vector<TwoRunCase> kAtTheTop = {
        {false, 64, 20000,
         "x = 5\r\n) + $[3, 7]",
         "5|double", "", "5|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) + $[x, 7] + x",
         "10|double", "", "10|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) * $[3, 7] & 'k'",
         "0k|string", "", "0k|string", ""},
        {false, 64, 20000,
         "x = 'ab'\r\n) & $[1, 2] & x",
         "abab|string", "", "abab|string", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) & $[3, 4]",
         "|string", "", "|string", ""},
        {false, 64, 20000,
         "x = 2.5\r\n) + 1 + $[1, 2, 3, 4]",
         "3.5|double", "", "3.5|double", ""},
        {false, 64, 20000,
         ") & $[3, 4]",
         "|string", "", "|string", ""},
        {false, 64, 20000,
         "x = SELF\r\n) & $[1, 1]",
         "|string", "", "|string", ""},
        {false, 64, 20000,
         "x = 5\r\n) + $[$[1, 2], 3]",
         "5|double", "", "5|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) + ($[3, 7]) // c\r\nx",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "x = 5\r\n) + $[3, 7]\r\n- 1",
         "4|double", "", "4|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) + $[3]",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 20000,
         "x = 5\r\n) + $[1, 2, 3]",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 20000,
         "x = 5\r\n) + $[nope, 3]",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "x = 5\r\nz = 0\r\n) + $[2, 1 / z]",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "x = 5\r\n) + $[1, 2] + nope",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "x = 5\r\n) / $[1, 2]",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
};

// in loops, ifs and Sub bodies, local and global Subs: run on each pass, read skipping on a
// loop's last, failing on the pass that reads it
const std::vector<TwoRunCase> kInBodies = {
        {false, 64, 20000,
         "for i = 1 to 2\r\n) + $[i, 7] + i\r\nnext",
         "0 7 0 7|range", "", "0 7 0 7|range", ""},
        {false, 64, 20000,
         "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\n) & $[i, 2]\r\nnext\r\ns",
         "123|string", "", "123|string", ""},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nx = n\r\n) + $[n, 2] + n\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
         "1|2|string", "", "1|2|string", ""},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nif i > 1 then\r\n) + $[i, nope]\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\n) + $[n]\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 20000,
         "i = 0\r\nwhile i < 2\r\ni = i + 1\r\n) & $[i, 1]\r\nwend\r\ni",
         "2|integer", "", "2|integer", ""},
        {true, 64, 20000,
         "for i = 1 to 2\r\n) + $[i, 7] + i\r\nnext",
         "0 7 0 7|range", "", "0 7 0 7|range", ""},
        {true, 64, 20000,
         "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\n) & $[i, 2]\r\nnext\r\ns",
         "123|string", "", "123|string", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nx = n\r\n) + $[n, 2] + n\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
         "1|2|string", "", "", "1行目 : Sub：m は定義済です "},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nif i > 1 then\r\n) + $[i, nope]\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：m は定義済です "},
        {true, 64, 20000,
         "sub m(n As Variant)\r\nif n > 1 then\r\n) + $[n]\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "3行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：m は定義済です "},
        {true, 64, 20000,
         "i = 0\r\nwhile i < 2\r\ni = i + 1\r\n) & $[i, 1]\r\nwend\r\ni",
         "2|integer", "", "2|integer", ""},
};

// the same after "())" and inside "() …)" (the group's close going on, or left open), and
// after the list left by a call to a Sub taking none ("z = g()) + $[1, 2]"), on its line or the next
const std::vector<TwoRunCase> kAfterGroupsAndCalls = {
        {false, 64, 20000,
         "x = 5\r\n()) + $[1, 2]",
         "5|double", "", "5|double", ""},
        {false, 64, 20000,
         "x = 5\r\n() + $[1, 2])",
         "5|double", "", "5|double", ""},
        {false, 64, 20000,
         "x = 5\r\n() + 1 & $[1, 2]) & 'k'",
         "6k|string", "", "6k|string", ""},
        {false, 64, 20000,
         "x = 5\r\n() + $[3])",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 20000,
         "x = 5\r\n() + $[1, 2]\r\nx",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) + $[1, 2]\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ $[1, 2]\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) & $[nope, 2]",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g(1)) * $[1, 2] - 1",
         "-1|double", "", "-1|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & g()) & $[i, 1] & i\r\nnext\r\nreturn s\r\nend sub\r\nm(2) & '|' & m(3)",
         "55|555|string", "", "55|555|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\nif n > 1 then\r\n()) & $[n, 1, 2]\r\nend\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & g()) & $[i, 1] & i\r\nnext\r\nreturn s\r\nend sub\r\nm(2) & '|' & m(3)",
         "55|555|string", "", "", "1行目 : Sub：g は定義済です "},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = n\r\nif n > 1 then\r\n()) & $[n, 1, 2]\r\nend\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "7行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：g は定義済です "},
};

// the text ending with an operator after the rest: the operand the reader reads at its end is
// an empty one, the left operand's value (a group left open there fails, as "not" does); after
// "())" and a call's list too
const std::vector<TwoRunCase> kEndingWithAnOperator = {
        {false, 64, 20000,
         "x = 5\r\n) +",
         "10|double", "", "10|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) * 2 +",
         "20|double", "", "20|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) + 1 *",
         "6|double", "", "6|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) & 'a' &",
         "5a5a|string", "", "5a5a|string", ""},
        {false, 64, 20000,
         "x = 5\r\n) + -",
         "0|double", "", "0|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) and",
         "1|integer", "", "1|integer", ""},
        {false, 64, 20000,
         "x = 'b'\r\n) <",
         "0|double", "", "0|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) + $[1, 2] +",
         "10|double", "", "10|double", ""},
        {false, 64, 20000,
         "x = 0\r\n) /",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "x = 5\r\n) +\r\n",
         "10|double", "", "10|double", ""},
        {false, 64, 20000,
         "x = 5\r\n) + (",
         "", "2行目 : ')'がありません", "", "2行目 : ')'がありません"},
        {false, 64, 20000,
         "x = 5\r\n) + not",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) +",
         "10|double", "", "10|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) - 1 *",
         "4|double", "", "4|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\ny = 2 + g()) mod",
         "0|double", "", "0|double", ""},
        {false, 64, 20000,
         ") +",
         "0|double", "", "0|double", ""},
};

// a sheet or a range held, and/or/xor with the text's end or a comment ending it as the right
// operand: the value held itself is left, its corners and all
const std::vector<TwoRunCase> kHeldWholeAtTheEnd = {
        {false, 64, 20000,
         "x = $[1, 2]\r\n) and // c",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n()) xor // c",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) or // c\r\n",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) and",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 20000,
         "x = SELF\r\n) or",
         "|grid", "", "|grid", ""},
        {false, 64, 20000,
         "x = $[1, 2]\r\n) + 1 and // c",
         "1|double", "", "1|double", ""},
};

// each ")" a step of its own, run or read skipping: the line each step limit from 1 on stops at
const std::vector<StepSweep> kStepLimits = {
        {false, "sub m(n As Variant)\r\nx = n\r\nfor i = 1 to n\r\n) + $[i, 7] + i\r\nnext\r\nif 0 then\r\n) & $[1, 2]\r\nend\r\nreturn x\r\nend sub\r\nm(2)",
         "11 2 3 3 3 4 5 4 5 4 6 7 9 9", "2|integer", "", "2|integer", ""},
        {false, "x = 3\r\nfor i = 1 to 2\r\n) * $[i, x] + i\r\nnext\r\nx",
         "2 2 2 3 4 3 4 3 5", "3|integer", "", "3|integer", ""},
        {false, "x = 3\r\nfor i = 1 to 2\r\n() + $[i, x]) & i\r\nnext\r\nx",
         "2 2 2 3 4 3 4 3 5", "3|integer", "", "3|integer", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nz = g()) * $[i, 2] + i\r\nnext\r\nz",
         "4 4 4 5 2 2 5 6 5 2 2 5 6 5 5 7", "5|integer", "", "5|integer", ""},
};

// A Sub calling itself below times, the range's corner k parentheses deep: it fails where the
// reader's nesting runs out, at the statement once its corner takes its share.
struct DeepCorner {
    const char* head;
    const char* tail;
    int groups;
    int below;
    const char* value;
    const char* error;
};

const std::vector<DeepCorner> kDeepCorners = {
        {") + $[", ", 1]", 0, 133, "133|integer", ""},
        {") + $[", ", 1]", 0, 134, "", "7行目 : エラー：式の入れ子が深すぎます"},
        {") + $[", ", 1]", 3, 132, "132|integer", ""},
        {") + $[", ", 1]", 3, 133, "", "9行目 : エラー：式の入れ子が深すぎます"},
        {"() + $[", ", 1])", 2, 132, "132|integer", ""},
        {"() + $[", ", 1])", 2, 133, "", "9行目 : エラー：式の入れ子が深すぎます"},
        {"()) + $[", ", 1]", 0, 133, "133|integer", ""},
        {"()) + $[", ", 1]", 0, 134, "", "7行目 : エラー：式の入れ子が深すぎます"},
};

} // namespace

TEST(CloseRanges, AtTheTop)
{
    runTwoRunCases(kAtTheTop);
}

TEST(CloseRanges, InLoopsIfsAndSubs)
{
    runTwoRunCases(kInBodies);
}

TEST(CloseRanges, AfterGroupsAndCallsLists)
{
    runTwoRunCases(kAfterGroupsAndCalls);
}

TEST(CloseRanges, TextEndingWithAnOperator)
{
    runTwoRunCases(kEndingWithAnOperator);
}

TEST(CloseRanges, SheetsAndRangesHeldWholeAtTheEnd)
{
    runTwoRunCases(kHeldWholeAtTheEnd);
}

TEST(CloseRanges, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}

TEST(CloseRanges, NearTheNestingLimit)
{
    for (const DeepCorner& d : kDeepCorners) {
        const std::string corner = std::string(std::size_t(d.groups), '(') + "c" + std::string(std::size_t(d.groups), ')');
        const std::string script = "c = 0\r\nz = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub w()\r\nc = c + 1\r\nif c < "
            + std::to_string(d.below) + " then z = w\r\n" + d.head + corner + d.tail + "\r\nreturn c\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "3行目 : Sub：g は定義済です "}});
    }
}
