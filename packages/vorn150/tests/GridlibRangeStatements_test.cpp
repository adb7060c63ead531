// Statements a range stands at: a value read as a statement with a range after it, statements
// led by a range whose corners span lines or that end at another range, and exit or continue
// with a range after them. What each leaves, with its type, errors and their lines, calls in
// the corners made once, under the step and nesting limits, and a second run in the same
// interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The reader reads the range as the symbol ending the value's expression, corners and all,
// then runs the statement the range leads: a value, a name, a call or a Sub named bare before
// it, on the line before or the same line; a value with an operator after its operand reads
// the range before computing the operator.
TEST(RangeStatements, ValuesReadAsStatementsBeforeARange)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 4\r\nx\r\n$[x, 2] & x",
         "4|string", "",
         "4|string", ""},
        {false, 64, 100000, "x = 4\r\nx $[x, 2] & x",
         "4|string", "",
         "4|string", ""},
        {false, 64, 100000, "x = 4\r\nx\r\n\r\n$[x, 2] + 1\r\nx",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "'s'\r\n$[1, 2] & 'e'",
         "e|string", "",
         "e|string", ""},
        {false, 64, 100000, "2.5\r\n$[3, 4] + 2.5",
         "2.5|double", "",
         "2.5|double", ""},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nf(1)\r\n$[f(2), f(3)] + n\r\nn",
         "3|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nf(1)\r\n$[f(2), f(3)] + n",
         "3|double", "",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub g\r\nn = n + 10\r\nreturn 7\r\nend sub\r\ng\r\n$[g, 1] + n",
         "20|double", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "x = 1\r\nx\r\n$[1,\r\nnope]",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nnope\r\n$[1, 2]",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nx\r\n$[1, 2, 3]",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nx = 1\r\nx / 0\r\n$[f(1), 2]",
         "", "8行目 : ゼロ除算エラー",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nx = 1\r\nx - f(0)\r\n$[f(1), 2]\r\nn",
         "2|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub g(k As Variant)\r\nk\r\n$[k, k] & k\r\nend sub\r\ng(5)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nk\r\n$[k, k] & k\r\nreturn k\r\nend sub\r\ng(5) & g(6)",
         "56|string", "",
         "56|string", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\ni\r\n$[i, 1] & i\r\ns = s & i\r\nnext\r\ns",
         "123|string", "",
         "123|string", ""},
        {false, 64, 100000, "i = 0\r\ns = ''\r\nwhile i < 3\r\ni = i + 1\r\n(i)\r\n$[i, 1] & i\r\ns = s & i\r\nwend\r\ns",
         "123|string", "",
         "123|string", ""},
        {false, 64, 100000, "a = 1\r\nif a then a\r\n$[a, 2] & 'r'",
         "r|string", "",
         "r|string", ""},
        {false, 64, 100000, "a = 0\r\nif a then a\r\n$[nope, 2] & 'r'",
         "r|string", "",
         "r|string", ""},
        {false, 64, 100000, "a = 1\r\nif a then\r\na\r\n$[a, 2] & 'r'\r\nend",
         "r|string", "",
         "r|string", ""},
        {false, 64, 2, "x = 1\r\nx\r\n$[x, 2] + 1",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "x = 1\r\nx\r\n$[x, 2] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 3, "x = 1\r\nx\r\n$[x, 2] + 1\r\n4",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 1, 100000, "sub g(k As Variant)\r\nk\r\n$[k, 2] + k\r\nend sub\r\ng(1)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
    });
}

// A statement led by a range whose corners span lines goes on from the range on the line of
// its "]"; one ended by another range leaves that range to lead the next statement.
TEST(RangeStatements, RangesOverLinesAndRangesAfterRanges)
{
    runTwoRunCases({
        {false, 64, 100000, "1\r\n$[1,\r\n2] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "1\r\n$[1,\r\n2] + nope",
         "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "1\r\n$[1,\r\n2] / 0",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\n1\r\n$[f(1),\r\nf(2),\r\n3,\r\n4] + n\r\nn",
         "2|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\n1\r\n$[f(1),\r\nf(2)] + f(3)\r\nn",
         "3|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {false, 64, 100000, "1\r\n$[1, 2]\r\n$[3, 4] & 'x'",
         "x|string", "",
         "x|string", ""},
        {false, 64, 100000, "1\r\n$[1, 2] $[3, 4]",
         "3 4 3 4|range", "",
         "3 4 3 4|range", ""},
        {false, 64, 100000, "1\r\n$[1, 2] + 1\r\n$[3, 4]",
         "3 4 3 4|range", "",
         "3 4 3 4|range", ""},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\n1\r\n$[f(1), 2]\r\n$[f(2), 3]\r\nn",
         "2|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\n1\r\n$[f(1), 2]\r\n$[f(2),\r\n3] + n",
         "2|double", "",
         "", "2行目 : Sub：f は定義済です "},
        {false, 64, 100000, "1\r\n$[1, 2]\r\n$[3,\r\nnope]",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "for i = 1 to 3\r\n2.5\r\n$[i,\r\n3] + i\r\nnext\r\ni",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\n1\r\n$[k,\r\nk] + k\r\nreturn k\r\nend sub\r\ng(2) & g(3)",
         "23|string", "",
         "23|string", ""},
        {false, 64, 100000, "$[1,\r\n2] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\n$[k,\r\n2] & k\r\nend sub\r\ng(3)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\n$[k, 2] & k\r\nreturn k\r\nend sub\r\ng(3)",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n1\r\n$[a,\r\nnope] + a\r\nend\r\na",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 1, "1\r\n$[1,\r\n2] + 1",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "1\r\n$[1,\r\n2] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 2, "1\r\n$[1,\r\n2] + 1\r\n3",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// exit reads the range after it before it takes effect (its corners computed, their errors
// raised); continue reads it skipping, a corner count still checked; a running end reads none.
TEST(RangeStatements, RangesAfterExitAndContinue)
{
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 3\r\nexit\r\n$[i, nope]\r\nnext",
         "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "for i = 1 to 3\r\ncontinue\r\n$[i, nope]\r\nnext\r\ni",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i]\r\nnext\r\ni",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 2\r\nexit\r\n$[i]\r\nnext\r\ni",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub g(k As Variant)\r\nexit sub\r\n$[k, nope]\r\nend sub\r\ng(1)",
         "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g(k As Variant)\r\nexit\r\n$[k, 2] & k\r\nreturn k\r\nend sub\r\ng(1)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\ncontinue\r\n$[w, nope]\r\nwend\r\nw",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\ncontinue\r\n$[w]\r\nwend\r\nw",
         "", "5行目 : エラー：引数の個数が合いません",
         "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "w = 0\r\ndo\r\nw = w + 1\r\nif w = 2 then exit\r\n$[w, 1]\r\nloop while w < 5\r\nw",
         "2|integer", "",
         "2|integer", ""},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\n$[f(i), 1]\r\nnext\r\nn",
         "1|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\n$[f(i), 1]\r\nnext\r\nn",
         "0|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\nexit\r\n$[f(i),\r\n1]\r\nnext\r\nn",
         "1|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {false, 64, 100000, "for i = 1 to 2\r\nexit\r\n$[i,\r\nnope]\r\nnext",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nend\r\n$[x, nope]",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nexit $[i, 1]\r\nnext\r\ni",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 2, "for i = 1 to 2\r\nexit\r\n$[i, 1]\r\nnext\r\ni",
         "", "1行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "for i = 1 to 2\r\nexit\r\n$[i, 1]\r\nnext\r\ni",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// A one-line if's part not taken, an end or a value, with a range first on the next line: the
// part read skipping reads the range (its corners skipping) as the symbol after it, and the
// statement led by the range runs after the if from there.
TEST(RangeStatements, RangesAfterAPartNotTaken)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then end\r\n$[m, 1] & m\r\nend sub\r\nf(0) & f(1)",
         "|string", "", "|string", ""},
        {false, 64, 100000, "x = 0\r\nif x then x = 1 else end\r\n$[1, 2]\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then end\r\n$[m, 1, 2] & m\r\nend sub\r\nf(0)",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "a = 0\r\nif a then a + 1\r\n$[a, 2] & 9",
         "9|string", "", "9|string", ""},
        {false, 64, 100000, "a = 0\r\nif a then a\r\n\r\n$[a, 2] & 9",
         "9|string", "", "9|string", ""},
        {false, 64, 100000, "a = 1\r\nif a then x = 1 else a\r\n$[a, nope] & 9",
         "9|string", "", "9|string", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i < m then i & nope\r\n$[i, m] & i\r\nnext\r\nreturn i\r\nend sub\r\nf(2)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
    });
    runStepSweep({false, "sub f(m As Variant)\r\nif m then end\r\n$[m, 1] & m\r\nreturn m\r\nend sub\r\nf(0) & f(2)",
                  "6 2 2 3 4 4 2 2", "0|string", "", "0|string", ""});
    runStepSweep({false, "a = 0\r\nif a then a + 1\r\n$[a, 2] & 9", "2 2 3", "9|string", "", "9|string", ""});
}

// The symbol after a for's "next" is read skipping (its loop ends by skipping the body); after
// a while's "wend" it is read as the loop leaves the reader, skipping only after an exit or a
// return; after an end inside the loop it is not read.
TEST(RangeStatements, RangesAfterLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 2\r\nx = i\r\nnext\r\n$[i, nope] & 'r'",
         "r|string", "",
         "r|string", ""},
        {false, 64, 100000, "for i = 1 to 3\r\nif i = 2 then exit\r\nnext\r\n$[i, nope] & i",
         "2|string", "",
         "2|string", ""},
        {false, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nwend\r\n$[i, nope]",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "i = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = 2 then exit\r\nwend\r\n$[i, nope] & 'w'",
         "w|string", "",
         "w|string", ""},
        {false, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nwend\r\n$[i,\r\nnope]",
         "", "6行目 : エラー：nope は未定義です",
         "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nwend $[i, 1] & i",
         "2|string", "",
         "2|string", ""},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\nnext\r\n$[f(1), 2]\r\nn",
         "0|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {true, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nw = 0\r\nwhile w < 1\r\nw = w + 1\r\nwend\r\n$[f(1), 2]\r\nn",
         "1|integer", "",
         "", "2行目 : Sub：f は定義済です "},
        {false, 64, 100000, "for i = 1 to 2\r\nend\r\nnext\r\n$[i]",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor i = 1 to k\r\nnext\r\n$[i, 1] & i\r\nreturn i\r\nend sub\r\ng(2) & g(3)",
         "34|string", "",
         "34|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then return i\r\nnext\r\n$[i, nope]\r\nend sub\r\ng(2)",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "for j = 1 to 2\r\nfor i = 1 to 2\r\nnext\r\n$[i, j]\r\nnext\r\nj",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 7, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nwend\r\n$[i, 1] & i",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nwend\r\n$[i, 1] & i",
         "2|string", "",
         "2|string", ""},
    });
}

// The corners of a range read after a statement are read one deeper than the statement's own
// expression: parentheses in them meet the nesting limit where the reader meets it. A range
// after a rem is read where the rem's statement reads it, at the script's level and in a Sub.
TEST(RangeStatements, CornersAtTheNestingLimit)
{
    const char* tooDeep2 = "2行目 : エラー：式の入れ子が深すぎます";
    const char* tooDeep3 = "3行目 : エラー：式の入れ子が深すぎます";
    const std::vector<DepthForm> forms = {
        {"x = 1\r\nx\r\n$[", ", 2]", 397, "1 2 1 2|range", tooDeep3},
        {"1\r\n$[1, 2]\r\n$[", ", 2]", 397, "1 2 1 2|range", tooDeep3},
        {"for i = 1 to 2\r\nexit\r\n$[", ", 2]\r\nnext\r\ni", 397, "1|integer", tooDeep3},
        {"for i = 1 to 2\r\ncontinue\r\n$[", ", 2]\r\nnext\r\ni", 397, "3|integer", tooDeep3},
        {"rem note\r\n$[", ", 2]", 398, "1 2 1 2|range", tooDeep2},
        {"sub g\r\nrem note\r\n$[", ", 2]\r\nend sub\r\ng", 397, "|variant", tooDeep3},
        // the rest of a range over lines, from the range's last line
        {"1\r\n$[1,\r\n2] + ", "", 398, "1|double", tooDeep3},
    };
    runDepthForms(forms);
}
