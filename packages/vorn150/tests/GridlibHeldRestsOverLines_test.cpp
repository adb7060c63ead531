// A ")" going on from the value held with an operator last and only line ends after it to the
// text's end: the reader crosses them to read its empty operand there, which stands for the left
// operand's value; what is computed with it fails on the last line, what is computed before it on
// the ")"'s own line. And "()" whose close stands lines below, the operand after the close
// failing at once ("not", a "(" ending the text): on the close's line. A rest going on over line
// ends with a name found nowhere above its last line fails on that name's line; with ranges in it,
// those of two or four corners fail nowhere, the rest are the reader's.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kRestsEndingTheText = {
        {false, 64, 100000, "x = 5\r\n) +\r\n",
         "10|double", "", "10|double", ""},
        {false, 64, 100000, "x = 5\r\n) + 1 +\r\n\r\n",
         "12|double", "", "12|double", ""},
        {false, 64, 100000, "x = 'a'\r\n) & 'b' &\r\n",
         "abab|string", "", "abab|string", ""},
        {false, 64, 100000, "x = 5\r\n) * 2 -\r\n  \r\n",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "x = 5\r\n) and\r\n",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 5\r\n) < 9 =\r\n",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 5\r\n()) ^\r\n",
         "3125|double", "", "3125|double", ""},
        {false, 64, 100000, "x = $[1, 2]\r\n) +\r\n",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "x = SELF\r\n) &\r\n",
         "|string", "", "|string", ""},
        {false, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) -\r\n",
         "0|double", "", "0|double", ""},
        {true, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) -\r\n",
         "0|double", "", "", "1行目 : Sub：v は定義済です "},
        {false, 64, 100000, "x = 0\r\n) /\r\n",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 0\r\n) + 1 mod\r\n\r\n",
         "0|double", "", "0|double", ""},
        {false, 64, 100000, "x = 5\r\n) / 0 +\r\n",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\n) + nope +\r\n",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2] +\r\n",
         "10|double", "", "10|double", ""},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2, 3, 4] &\r\n\r\n",
         "55|string", "", "55|string", ""},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2, 3] +\r\n",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2] * $[3, 4] -\r\n",
         "0|double", "", "0|double", ""},
};

const std::vector<TwoRunCase> kClosesBelow = {
        {false, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) + not 0",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {true, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) + not 0",
         "", "4行目 : 式の構文エラー", "", "1行目 : Sub：v は定義済です "},
        {false, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n\r\n) * (",
         "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {true, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n\r\n) * (",
         "", "5行目 : ')'がありません", "", "1行目 : Sub：v は定義済です "},
        {false, 64, 100000, "x = 2\r\n()\r\n  \r\n) - not 1",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {false, 64, 100000, "sub g()\r\nreturn 4\r\nend sub\r\nx = g()\r\n) & not x",
         "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {true, 64, 100000, "sub g()\r\nreturn 4\r\nend sub\r\nx = g()\r\n) & not x",
         "", "5行目 : 式の構文エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub v()\r\nend sub\r\nsub m()\r\nv()\r\n) + not 0\r\nend sub\r\nm()",
         "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {true, 64, 100000, "sub v()\r\nend sub\r\nsub m()\r\nv()\r\n) + not 0\r\nend sub\r\nm()",
         "", "5行目 : 式の構文エラー", "", "1行目 : Sub：v は定義済です "},
        {false, 64, 100000, "sub v()\r\nend sub\r\nsub m()\r\nv()\r\n\r\n) < (\r\nend sub\r\nm()",
         "", "7行目 : ')'がありません", "", "7行目 : ')'がありません"},
        {true, 64, 100000, "sub v()\r\nend sub\r\nsub m()\r\nv()\r\n\r\n) < (\r\nend sub\r\nm()",
         "", "7行目 : ')'がありません", "", "1行目 : Sub：v は定義済です "},
        {false, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) and not 0",
         "0|integer", "", "0|integer", ""},
        {true, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) and not 0",
         "0|integer", "", "", "1行目 : Sub：v は定義済です "},
        {false, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) + (1)",
         "1|double", "", "1|double", ""},
        {true, 64, 100000, "sub v()\r\nend sub\r\nv()\r\n) + (1)",
         "1|double", "", "", "1行目 : Sub：v は定義済です "},
};

const std::vector<TwoRunCase> kNowhereAboveTheLastLine = {
        {false, 64, 100000, "k = 3\r\nx = 5\r\n)\r\n+ k\r\n- nope\r\n\r\n* 2",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n()) & nope\r\n& 'a'",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n() +\r\nnope\r\n+ 1)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) + n\r\n- nope\r\n+ 1\r\nreturn n\r\nend sub\r\nm(1)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) + n\r\n- nope\r\n+ 1\r\nreturn n\r\nend sub\r\nm(1)",
         "", "4行目 : エラー：nope は未定義です", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "for i = 1 to 2\r\nx = i\r\n)\r\n+ nix\r\n+ i\r\nnext",
         "", "4行目 : エラー：nix は未定義です", "", "4行目 : エラー：nix は未定義です"},
        {false, 64, 100000, "a = 1\r\nx = 1\r\n) + a\r\n+ nope\r\n+ nix",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 'b'\r\n) < 2\r\nor nope\r\nand 1",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "a = 0\r\nx = 1\r\n) / a\r\n+ nope\r\n+ 1",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\n) // c\r\n+ nope\r\n+ 1",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\n) + $[1, 2]\r\n+ nope\r\n+ 1",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g())\r\n+ nope\r\n+ i\r\nnext\r\nreturn z\r\nend sub\r\nm(2)",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g())\r\n+ nope\r\n+ i\r\nnext\r\nreturn z\r\nend sub\r\nm(2)",
         "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
};

// Blank cells read as 0 in arithmetic and as empty text under "&", so "5 ) + $[3, 7] - 1" gives 4
// and "5 ) & $[1, 2, 3, 4] & 'a'" gives "5a". The operators work on the value held and leave the
// variable alone: in m(3) the rest adds and multiplies, yet "return x" still gives 3. One corner
// fails its count and "$[]" fails its type, both on the range's line, before any later line is
// read.
const std::vector<TwoRunCase> kRangesThenLineEnds = {
        {false, 64, 100000, "x = 5\r\n) + $[3, 7]\r\n- 1",
         "4|double", "", "4|double", ""},
        {false, 64, 100000, "x = 5\r\n) & $[1, 2, 3, 4]\r\n& 'a'",
         "5a|string", "", "5a|string", ""},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2]\r\n/ 0",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\n) + 1\r\n+ $[1, 2]\r\n+ 1",
         "7|double", "", "7|double", ""},
        {false, 64, 100000, "x = 5\r\n()) + $[1, 2]\r\n+ 1",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "x = 5\r\n() + $[1, 2]\r\n+ 1)",
         "6|double", "", "6|double", ""},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) + $[n, 2]\r\n* 2\r\nreturn x\r\nend sub\r\nm(3)",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n) + $[n, 2]\r\n* 2\r\nreturn x\r\nend sub\r\nm(3)",
         "3|integer", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 100000, "x = 5\r\n) + $[1]\r\n- 1",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 5\r\n) + $[1, 2] + $[3]\r\n+ 1",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "k = 2\r\nx = 5\r\n) + $[k, 1]\r\n+ nope\r\n- 1",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 5\r\n) + $[]\r\n+ 1",
         "", "2行目 : エラー：型が合いません", "", "2行目 : エラー：型が合いません"},
};

const std::vector<StepSweep> kSteps = {
        {false, "x = 5\r\nfor i = 1 to 2\r\nx = x + i\r\nnext\r\n) * 2 +\r\n\r\n", "2 2 2 3 4 3 4 3 5", "32|double", "",
         "32|double", ""},
        {false, "sub v()\r\nend sub\r\nsub m()\r\nv()\r\n\r\n) + not 0\r\nend sub\r\nm()", "3 8 4 4", "",
         "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {false, "x = 5\r\nfor i = 1 to 2\r\n) + i\r\n+ 1\r\nnext\r\n)\r\n+ 1\r\n- nope\r\n+ 2", "2 2 2 3 5 3 5 3 6", "",
         "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {false, "sub m(n As Variant)\r\nx = n\r\n) + $[n, 2]\r\n* 2\r\nreturn x\r\nend sub\r\nm(3)", "7 2 3 5 5", "3|integer",
         "", "3|integer", ""},
};

} // namespace

TEST(HeldRestsOverLines, EmptyOperandPastLineEnds)
{
    runTwoRunCases(kRestsEndingTheText);
}

TEST(HeldRestsOverLines, CloseLinesBelowItsGroupFailsOnItsLine)
{
    runTwoRunCases(kClosesBelow);
}

// Ranges, comments and blank lines between the close and the name must not move the reported line.
TEST(HeldRestsOverLines, NameFoundNowhereAboveTheLastLine)
{
    runTwoRunCases(kNowhereAboveTheLastLine);
}

TEST(HeldRestsOverLines, RangesThenLineEnds)
{
    runTwoRunCases(kRangesThenLineEnds);
}

// Loops and Sub calls are included because each repeats or jumps between lines, which is where a
// step charged to the wrong line would show.
TEST(HeldRestsOverLines, StepLimits)
{
    for (const StepSweep& s : kSteps)
        runStepSweep(s, "v");
}
