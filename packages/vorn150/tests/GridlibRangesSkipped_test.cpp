// Lists read skipping that hold ranges, beside words that fail wherever they are read, returns
// led by a range and loops with a range after their closing word. Values and types, errors and
// their lines, second runs and the step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// A continue outside any loop and a Sub definition whose name or header fails fail read
// skipping too: the statements before them are read, the limit met at the word's own step
// comes first.
TEST(RangesSkipped, WordsThatFailAmongRanges)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 0\r\nif k then\r\n$[1, 2] + k\r\ncontinue\r\nk = 2\r\nend\r\nk",
         "", "4行目 : continueがループの中にない",
         "", "4行目 : continueがループの中にない"},
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then\r\nreturn $[n, 1] & 'a'\r\ncontinue\r\nend\r\nreturn n\r\nend sub\r\ng(0) & g(1)",
         "", "4行目 : continueがループの中にない",
         "", "4行目 : continueがループの中にない"},
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3] & a\r\nsub 1()\r\nend\r\n'e'",
         "", "4行目 : 構文エラー",
         "", "4行目 : 構文エラー"},
        {false, 64, 100000, "a = 0\r\nif a then\r\nx = $[a, 3]\r\nsub 1()\r\nend\r\n'e'",
         "", "4行目 : 構文エラー",
         "", "4行目 : 構文エラー"},
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3] & a\r\nsub g(b As Foo)\r\nend\r\n'e'",
         "", "4行目 : 型が指定されていません",
         "", "4行目 : 型が指定されていません"},
        {false, 64, 100000, "sub g(n As Variant)\r\nfor j = 1 to 2\r\nexit\r\n$[n, j] & 'x'\r\nnext\r\nif n then\r\nreturn $[n, 2] & n\r\nsub 1()\r\nend\r\nreturn n\r\nend sub\r\ng(0) & g(1)",
         "", "8行目 : 構文エラー",
         "", "8行目 : 構文エラー"},
        // inside a loop the continue read skipping is no error
        {false, 64, 100000, "for i = 1 to 2\r\nexit\r\n$[i, 1] & 'a'\r\ncontinue\r\nx = i\r\nnext\r\ni",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 3, "k = 0\r\nif k then\r\n$[1, 2] + k\r\nk = 1\r\ncontinue\r\nend\r\nk",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "k = 0\r\nif k then\r\n$[1, 2] + k\r\nk = 1\r\ncontinue\r\nend\r\nk",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "k = 0\r\nif k then\r\n$[1, 2] + k\r\nk = 1\r\ncontinue\r\nend\r\nk",
         "", "5行目 : continueがループの中にない",
         "", "5行目 : continueがループの中にない"},
    });
}

// "return $[…]" read skipping: the word, its range read as the symbol after it (corners
// counted, nothing computed, no call made), the value after the range as a statement of its
// own; the statements after it read on.
TEST(RangesSkipped, ReturnsLedByARange)
{
    runTwoRunCases({
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\ncontinue\r\nreturn $[f(1), 2] & f(2)\r\nx = 1\r\nnext\r\nn & x",
         "", "11行目 : エラー：x は未定義です",
         "", "11行目 : エラー：x は未定義です"},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\nreturn $[1 / 0, 4]\r\nend\r\nx",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\nreturn $[1, 2, 3]\r\nend\r\nx",
         "", "3行目 : エラー：引数の個数が合いません",
         "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\nreturn $[1,\r\n2] & x\r\nx = 3\r\nend\r\nx",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "x = 5\r\nif 0 then\r\nx\r\nreturn $[1, 2] & 'a'\r\nend",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nreturn $[i, 1] & 'r'\r\ns = s & i\r\nnext\r\ns",
         "r|string", "",
         "r|string", ""},
        {false, 64, 100000, "sub g(m As Variant)\r\nw = 0\r\nwhile w < m\r\nw = w + 1\r\nwend\r\nreturn $[m, 1] & w\r\nend sub\r\ng(2)",
         "2|string", "",
         "2|string", ""},
        // the limit at the return, at the value after its range, at the statement after it
        {false, 64, 6, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nreturn $[i, 1] & 'r'\r\nx = i\r\nnext\r\nx",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nreturn $[i, 1] & 'r'\r\nx = i\r\nnext\r\nx",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nreturn $[i, 1] & 'r'\r\nx = i\r\nnext\r\nx",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// A for or while read skipping with a range after its closing word: its header and body read
// once, the range read as the symbol after the word. The loop forgets a continue met before
// it, so the loop around ends after that pass.
TEST(RangesSkipped, LoopsBeforeARange)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nx = j\r\nnext\r\n$[j, 1] & x\r\nnext\r\ni & x",
         "10|string", "",
         "10|string", ""},
        {false, 64, 100000, "x = 0\r\nfor i = 1 to 3\r\nexit\r\nw = 0\r\nwhile w < 2\r\nw = w + 1\r\nwend\r\n$[w, 1] + nope\r\nx = i\r\nnext\r\ni & x",
         "10|string", "",
         "10|string", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\nfor j = 1 to 2\r\na = j\r\nnext\r\n$[j, 1] & a\r\n$[a, 2]\r\nelse\r\na = 'e'\r\nend\r\na",
         "", "10行目 : a integer に stringは 代入できません",
         "", "10行目 : a integer に stringは 代入できません"},
        {false, 64, 100000, "a = 0\r\nif a then\r\nfor j = 1 to 2\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1]\r\nnext\r\n$[j, 1] & a\r\nend\r\na",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nfor i = 1 to 2\r\nif i = 2 then continue\r\nfor j = 1 to f(2)\r\nnext\r\n$[f(j), 1] - 1\r\nnext\r\nn",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nnext\r\n$[j, 1, 2] & 'a'\r\nnext\r\ni",
         "", "5行目 : エラー：引数の個数が合いません",
         "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nnext\r\n$[1 / 0, 1] & 'a'\r\nnext\r\ni",
         "1|integer", "",
         "1|integer", ""},
        // the limit before the loop, inside it, and just enough
        {false, 64, 6, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nx = j\r\nnext\r\n$[j, 1] & x\r\nnext\r\ni & x",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nx = j\r\nnext\r\n$[j, 1] & x\r\nnext\r\ni & x",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nx = j\r\nnext\r\n$[j, 1] & x\r\nnext\r\ni & x",
         "", "9行目 : エラー：実行ステップ数の上限を超えました",
         "", "9行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nx = j\r\nnext\r\n$[j, 1] & x\r\nnext\r\ni & x",
         "10|string", "",
         "10|string", ""},
    });
}

// A for read skipping whose body holds ranges read as symbols (an inner loop's next before a
// range, a value ended by one), a range after its own next: the body's ranges are read one by
// one, their corners counted and nested where the reader reads them.
TEST(RangesSkipped, ForsHoldingRangesBeforeARange)
{
    runTwoRunCases({
        {false, 64, 100000, "a = 0\r\nif a then\r\nfor j = 1 to 2\r\nx = j\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1, 2]\r\nnext\r\n$[j, 1] & a\r\nend\r\na",
         "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "a = 0\r\nif a then\r\nfor j = 1 to 2 step 1\r\nfor k = 1 to 2\r\nnext\r\n$[k, nope] / 0\r\nnext\r\n$[j, 1] & a\r\nend\r\na",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\ncontinue\r\nfor j = 1 to 2\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1]\r\ncontinue\r\nnext\r\n$[j, 1] & a\r\nnext\r\ni",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then\r\nfor j = 1 to m\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1] & m\r\nnext\r\n$[j, 1] & m\r\nend\r\nreturn m\r\nend sub\r\nf(0)",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\nfor j = 1 to 2\r\nexit\r\n$[j, 1]\r\nnext\r\n$[j, 2, 3] & a\r\nend\r\na",
         "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
    });
    runStepSweep({false, "a = 0\r\nif a then\r\nfor j = 1 to 2\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1]\r\nnext\r\n$[j, 1] & a\r\nend\r\na",
                  "2 3 3 3 4 4 4 6 8 10", "0|integer", "", "0|integer", ""});
    runDepthForms({
        {"a = 0\r\nif a then\r\nfor j = 1 to 2\r\nfor k = 1 to 2\r\nnext\r\n$[k, ", "]\r\nnext\r\n$[j, 1] & a\r\nend\r\na", 396,
         "0|integer", "6行目 : エラー：式の入れ子が深すぎます"},
        {"a = 0\r\nif a then\r\nfor j = 1 to 2\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1]\r\nnext\r\n$[j, ", "] & a\r\nend\r\na", 397,
         "0|integer", "8行目 : エラー：式の入れ子が深すぎます"},
    });
}
