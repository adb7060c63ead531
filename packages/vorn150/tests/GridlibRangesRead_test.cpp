// Lists read skipping that hold ranges read as symbols: a value ended by a range and a
// statement led by one, after a flow word, in loop passes and in the parts of an if not taken.
// Each range is read by the statement before it (skipping, its corner count still checked);
// the statement it leads leaves the range's value or what the rest of its expression reads.
// Values and types, errors and their lines, second runs, the step and nesting limits.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// After continue or exit the rest of the body is read skipping: the statement led by the range
// the word read, ranges after it read by it, each leaving its value held; calls in skipped
// corners and rests are not made; a comment may end the statement. In for, while and do
// passes, at the top and in Subs.
TEST(RangesRead, StatementsLedByARangeAfterAFlowWord)
{
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1] & -2\r\nnext",
         "-2|integer", "",
         "-2|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1]\r\nnext",
         "0 1 0 1|range", "",
         "0 1 0 1|range", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1] + (i)\r\nnext",
         "0 1 0 1|range", "",
         "0 1 0 1|range", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[1, 2]\r\n$[3, 4] + 'z'\r\nnext",
         "z|string", "",
         "z|string", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[1, 2] $[3]\r\nnext",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[1, 2]\r\n$[3, 4, 5]\r\nnext",
         "", "4行目 : エラー：引数の個数が合いません",
         "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\n$[i, 1] & -i\r\ns = s & i\r\nnext\r\ns",
         "13|string", "",
         "13|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor j = 1 to 2\r\ncontinue\r\n$[k, j] & 'x'\r\nnext\r\nreturn k\r\nend sub\r\ng(3) & g(4)",
         "34|string", "",
         "34|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor j = 1 to 2\r\ncontinue\r\n$[k, j] & 'x'\r\nnext\r\nend sub\r\ng(3)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\ncontinue\r\n$[w, 1] - 1\r\nwend\r\nw",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "w = 0\r\ndo\r\nw = w + 1\r\ncontinue\r\n$[w, 1] + f(w)\r\nloop while w < 3\r\nw",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\ncontinue\r\n$[f(1), 2] + f(2)\r\n$[f(3), 4] & f(4)\r\nnext\r\nn",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[1,\r\n2] + 'z'\r\nnext",
         "z|string", "",
         "z|string", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[1, 2] & 'a' // c\r\nnext",
         "a|string", "",
         "a|string", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1] - -3\r\nx = 5\r\nnext\r\nx",
         "", "6行目 : エラー：x は未定義です",
         "", "6行目 : エラー：x は未定義です"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n'v' $[i, 2] & -i\r\nnext",
         "0 2 0 2|range", "",
         "0 2 0 2|range", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor j = 1 to 2\r\ncontinue\r\n-k $[k, j]\r\nnext\r\nend sub\r\ng(2)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "w = 0\r\nwhile w < 2\r\nw = w + 1\r\nexit\r\nw  $[w, 1] & 'a'\r\n$[2, w]\r\nwend\r\nw\r\n",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1] & 'a' // c\r\nnext",
         "a|string", "",
         "a|string", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1] & 'a' // c\r\n$[1, 2] + 1 // d\r\nnext",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\nx = 1\r\n'v' $[1, 2] // c\r\nelse\r\nx = 2\r\nend\r\nx",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor j = 1 to 2\r\nexit\r\n$[j, k] - k // c\r\n// more\r\nnext\r\nreturn k\r\nend sub\r\ng(3)",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\n$[i, 1] & 'a' //\r\nnext\r\n",
         "a|string", "",
         "a|string", ""},
    });
}

// The part of an if not taken: a value the range ends, the statement the range leads and the
// statements around them; corner counts, a missing "]", corners over lines and values read
// skipping, in block ifs, else-parts, loop passes and Subs. A continue there with a range after
// it still fails outside a loop.
TEST(RangesRead, RangesInPartsNotTaken)
{
    runTwoRunCases({
        {false, 64, 100000, "a = 0\r\nif a then\r\na\r\n$[2, nope] & a\r\nend\r\n'after'",
         "after|string", "",
         "after|string", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n1\r\n$[2, 3]\r\n$[4] + 1\r\nend",
         "", "5行目 : エラー：引数の個数が合いません",
         "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "a = 0\r\nif a then\r\nx = 1\r\n'v'\r\n$[2, 3] + -1\r\nx = 2\r\nelse\r\nx = 3\r\nend\r\nx",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n'v'\r\n$[2, 3] + -1\r\nend",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n1\r\n$[1, 2\r\nend\r\n'e'",
         "", "5行目 : エラー：']'がありません",
         "", "5行目 : エラー：']'がありません"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\na = 0\r\nif a then\r\nf(1) $[f(2), 3] + f(4)\r\nend\r\nn",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "a = 1\r\nif a then\r\nx = 1\r\nelse\r\n(a)\r\n$[a, nope]\r\n$[1, 2] & a\r\nend\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nk\r\n$[k, 1] & k\r\nelse\r\n-k\r\n$[k, 2] + k\r\nend\r\nreturn k\r\nend sub\r\ng(0) & g(1)",
         "01|string", "",
         "01|string", ""},
        {false, 64, 100000, "for i = 1 to 3\r\nif i = 2 then\r\ni\r\n$[i, 1]\r\nelse\r\ns = s & i\r\nend\r\nnext\r\ns",
         "", "6行目 : エラー：s は未定義です",
         "", "6行目 : エラー：s は未定義です"},
        {false, 64, 100000, "a = 0\r\nif a then\r\n2.5\r\n$[1,\r\n2] + 1\r\nend\r\n'e'",
         "e|string", "",
         "e|string", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n(a) $[1, 2] + 2.5\r\nend",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "k = 0\r\nif k then\r\ncontinue\r\n$[1, 2] - k\r\nelse\r\nk = 1\r\nend\r\nk",
         "", "3行目 : continueがループの中にない",
         "", "3行目 : continueがループの中にない"},
        {false, 64, 100000, "k = 0\r\nif k then\r\nexit\r\n$[1, 2] - k\r\nend\r\n'e'",
         "e|string", "",
         "e|string", ""},
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then\r\nexit\r\n$[n, 2]\r\nelse\r\ncontinue\r\n$[n, 3] & n\r\nend\r\nreturn n\r\nend sub\r\ng(0) & g(1)\r\n",
         "", "6行目 : continueがループの中にない",
         "", "6行目 : continueがループの中にない"},
        // a continue outside any loop and a failing Sub definition fail read skipping, wherever
        // they stand among the ranges
        {false, 64, 100000, "a = 1\r\nif a then\r\nexit\r\ncontinue\r\na\r\n$[a, 3] * -a\r\nend\r\ncontinue\r\n'e'",
         "", "4行目 : continueがループの中にない",
         "", "4行目 : continueがループの中にない"},
        {false, 64, 100000, "a = 0\r\nif a then\r\na\r\n$[a, 3] + 1\r\ncontinue\r\nend\r\n'e'",
         "", "5行目 : continueがループの中にない",
         "", "5行目 : continueがループの中にない"},
        {false, 64, 100000, "a = 0\r\nif a then\r\n2\r\n$[1, 2] & a\r\nsub 1()\r\nend sub\r\nend\r\n'e'",
         "", "5行目 : 構文エラー",
         "", "5行目 : 構文エラー"},
        {false, 64, 100000, "a = 0\r\nif a then\r\nsub g(a As Foo)\r\nend sub\r\n-a $[1, 2]\r\nend\r\n'e'",
         "", "3行目 : 型が指定されていません",
         "", "3行目 : 型が指定されていません"},
    });
}

// A one-line if not taken reads its exit skipping, and the range after it skipping as the
// word's symbol after: the statement the range leads goes on from it, on the line of its "]".
TEST(RangesRead, ARangeAfterTheWordOfAOneLineIfNotTaken)
{
    runTwoRunCases({
        {false, 64, 100000, "s = 'a'\r\nif 0 then exit\r\n$[1,\r\n2] & s",
         "a|string", "",
         "a|string", ""},
        {false, 64, 100000, "if 0 then exit\r\n$[1,\r\n2] + nope",
         "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then exit sub\r\n$[k,\r\n2] & k\r\nreturn k\r\nend sub\r\ng(0) & g(2)",
         "0|string", "",
         "0|string", ""},
        {false, 64, 100000, "x = 1\r\nif x = 2 then exit\r\n$[x, 2] - x",
         "-1|double", "",
         "-1|double", ""},
        {false, 64, 100000, "x = 1\r\nif x = 2 then exit\r\n$[x, nope] - x\r\n",
         "-1|double", "",
         "-1|double", ""},
    });
}

// A while's pass ends at its continue, the range after it read up to its "]": the pass limit
// met then names the line the reader stands at, the range's last.
TEST(RangesRead, AWhilePassEndingAtAContinueBeforeARangeOverLines)
{
    runTwoRunCases({
        {false, 64, 1000000, "k = 0\r\nwhile k < 2\r\nk = k + 1\r\nk = -2\r\ncontinue\r\n$[-1,\r\nk] + 1\r\nwend",
         "", "7行目 : エラー：ループ回数上限を超えました",
         "", "7行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 1000000, "k = 0\r\nwhile k < 2\r\nk = k + 1\r\nk = -2\r\ncontinue\r\n$[-1,\r\nk]\r\nwend",
         "", "7行目 : エラー：ループ回数上限を超えました",
         "", "7行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 1000000, "k = 0\r\nwhile k < 2\r\nk = -2\r\ncontinue\r\n$[-1, k]\r\nwend\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\nk = -2\r\nif 1 then continue\r\n$[-1,\r\nk] + 1\r\nwend",
         "", "5行目 : エラー：ループ回数上限を超えました",
         "", "5行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nk = 0\r\nwhile k < 2\r\nk = -2\r\ncontinue\r\n$[-1,\r\nn,\r\nk, 1] + 1\r\nwend\r\nend sub\r\ng(1)",
         "", "8行目 : エラー：ループ回数上限を超えました",
         "", "8行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3\r\nk = k + 1\r\ncontinue\r\n$[-1,\r\nk]\r\nwend\r\nk\r\n",
         "3|integer", "",
         "3|integer", ""},
    });
}

// Each step limit meets the reader's step where the reader meets it, ranges read skipping among
// the statements.
TEST(RangesRead, StepLimitsAroundRangesReadSkipping)
{
    runStepSweep({false, "s = 0\r\nfor i = 1 to 2\r\ncontinue\r\n'v'\r\n$[i, 1] & i\r\ns = i\r\nnext\r\ns",
                  "2 2 2 3 4 5 6 7 3 4 5 6 7 3 4 5 6 8", "0|integer", "", "0|integer", ""});
    runStepSweep({false, "a = 0\r\nif a then\r\na\r\n$[1, 2] + a\r\nx = 1\r\nend\r\n'e'", "2 3 4 5 7",
                  "e|string", "", "e|string", ""});
    runStepSweep({false,
                  "sub g(k As Variant)\r\nfor j = 1 to k\r\ncontinue\r\n$[j, 1]\r\n$[k, j] + -k\r\nnext\r\nreturn k\r\nend "
                  "sub\r\ng(2)",
                  "9 2 2 2 3 4 5 6 3 4 5 6 3 4 5 7 7", "2|integer", "", "2|integer", ""});
}

// Parentheses in a skipped rest, in the corners of a range read skipping and in the value a
// range ends meet the nesting limit where the reader meets them.
TEST(RangesRead, NestingOfRangesReadSkipping)
{
    const std::vector<DepthForm> forms = {
        {"for i = 1 to 2\r\ncontinue\r\n$[1, 2] + ", "\r\nnext\r\ni", 397, "3|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\n1\r\n$[", ", 2]\r\nend\r\n'e'", 396, "e|string", "4行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\n", "\r\n$[1, 2]\r\nend\r\n'e'", 397, "e|string", "3行目 : エラー：式の入れ子が深すぎます"},
    };
    runDepthForms(forms);
}
