// Scripts whose statements start with a range: what they leave, with its type, errors and
// their lines, under the step limit, and a second run in the same interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// A range whose corners span lines, after another statement: once the range is read, the
// reader stands on its "]", where no statement of the script starts, and compiled running
// must not take up there.
TEST(RangesFirst, ARangeOverLinesAfterAStatementKeepsItsValue)
{
    runTwoRunCases({
        {false, 64, 100000, "2.5\r\n$[3,\r\n3]",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {false, 64, 100000, "2.5\r\n$[3,\r\n3]\r\n",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {false, 64, 100000, "2.5\r\n$[1,\r\n2,3,\r\n4]",
         "1 2 3 4|range", "",
         "1 2 3 4|range", ""},
        {false, 64, 100000, "2.5\r\n$[1,2,\r\n3,4]",
         "1 2 3 4|range", "",
         "1 2 3 4|range", ""},
        {false, 64, 100000, "a = 2\r\nb = a * 2\r\n$[a,\r\nb]",
         "", "4行目 : エラー：b は未定義です",
         "", "4行目 : エラー：b は未定義です"},
        {false, 64, 100000, "2.5\r\n$[3,\r\nnope]",
         "", "3行目 : エラー：nope は未定義です",
         "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "2.5\r\n$[3,\r\n3]\r\n4",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "2.5\r\n$[3,\r\n3] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "a = 1\r\nif a then\r\n2.5\r\n$[3,\r\n3]\r\nend",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {false, 64, 100000, "for i = 1 to 3\r\n2.5\r\n$[i,\r\n3]\r\nnext",
         "0 3 0 3|range", "",
         "0 3 0 3|range", ""},
        {false, 64, 100000, "sub f\r\nx = 2.5\r\nreturn $[3,\r\n3]\r\nend sub\r\nf",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {true, 64, 100000, "sub f\r\n2.5\r\n$[3,\r\n3]\r\nend sub\r\n1\r\n$[f,\r\n2]",
         "0 2 0 2|range", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1, "2.5\r\n$[3,\r\n3]",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "2.5\r\n$[3,\r\n3]",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {false, 64, 3, "2.5\r\n$[3,\r\n3]",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {false, 64, 4, "2.5\r\n$[3,\r\n3]",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {false, 64, 5, "2.5\r\n$[3,\r\n3]",
         "3 3 3 3|range", "",
         "3 3 3 3|range", ""},
        {false, 64, 100000, "2.5\r\n$[3,\r\n3]\r\n$[4,\r\n4]",
         "4 4 4 4|range", "",
         "4 4 4 4|range", ""},
    });
}

// A statement led by a range goes on compiled from the range the reader has read: operators
// after it, names and nested ranges in its corners, errors and their lines, what it leaves
// for the next statement, in ifs, loops and Subs, and under the step and depth limits.
TEST(RangesFirst, AStatementLedByARangeGoesOnFromTheRangeRead)
{
    runTwoRunCases({
        {false, 64, 100000, "1\r\n$[2, 3, 4, 5]",
         "2 3 4 5|range", "",
         "2 3 4 5|range", ""},
        {false, 64, 100000, "a = 4\r\n1\r\n$[2, 3, a, 5]",
         "2 3 4 5|range", "",
         "2 3 4 5|range", ""},
        {false, 64, 100000, "$[1, 2] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "2.5\r\n$[1, 2] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "a = 3\r\n$[a, 2, a, 4] & 'x'",
         "", "2行目 : エラー：a は未定義です",
         "", "2行目 : エラー：a は未定義です"},
        {false, 64, 100000, "a = 3\r\n1\r\n$[a, 2, a, 4] & 'x'",
         "x|string", "",
         "x|string", ""},
        {false, 64, 100000, "a = 3\r\nb = 1\r\n1\r\n$[a, b] - a = b",
         "0|double", "",
         "0|double", ""},
        {false, 64, 100000, "r = $[1, 2]\r\n1\r\n$[1, 2] = r",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "r = $[1, 2, 3, 4]\r\n1\r\n$[1, 2, 3, 4] <> r",
         "0|double", "",
         "0|double", ""},
        {false, 64, 100000, "a = 2\r\nb = 5\r\n1\r\n$[a, b] * 2 - b",
         "-5|double", "",
         "-5|double", ""},
        {false, 64, 100000, "1\r\n$[$[1, 2], 3] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "1\r\n$[2, 3, 4, 5]\r\nx = 1",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "1\r\n$[2, 3] + nope",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "1\r\n$[2, nope] + 1",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "t = 'abc'\r\n1\r\n$[2, 3] / t",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "1\r\n$[2, 3] / 0",
         "", "2行目 : ゼロ除算エラー",
         "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "1\r\n$[2, 3] and 1 or 0",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "1\r\n$[2, 3] x",
         "", "2行目 : エラー：x は未定義です",
         "", "2行目 : エラー：x は未定義です"},
        {false, 64, 100000, "1\r\n$[2, 3] +",
         "0|double", "",
         "0|double", ""},
        {false, 64, 100000, "1\r\n$[2, 3](1)",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "1\r\n$[2, 3].LEFT",
         "", "2行目 : '.' は数値ではありません",
         "", "2行目 : '.' は数値ではありません"},
        {false, 64, 100000, "1\r\n$[2, 3] $[4, 5]",
         "4 5 4 5|range", "",
         "4 5 4 5|range", ""},
        {false, 64, 100000, "a = 1\r\nif a then\r\n2\r\n$[a, 3] + a\r\nend",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "a = 0\r\nif a then\r\n2\r\n$[a, nope] + a\r\nend\r\na",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "for i = 1 to 3\r\n2\r\n$[i, 3] + i\r\nnext\r\ni",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\n2\r\n$[n, 3] + n\r\nend sub\r\nf(4)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\n2\r\n$[n, 3] + n\r\nreturn\r\nend sub\r\nf(4)",
         "|variant", "",
         "|variant", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\n$[n, 3] & n\r\nend sub\r\n1\r\n$[2, 3] & f(4)",
         "|string", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub g\r\nreturn 7\r\nend sub\r\n1\r\n$[2, 3] + g",
         "7|double", "",
         "7|double", ""},
        {false, 64, 100000, "1\r\n$[2, 3] + 1 ' note",
         "", "2行目 : 構文エラー",
         "", "2行目 : 構文エラー"},
        {false, 64, 100000, "1\r\n$[2, 3] + 1 // note\r\n5",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 2, "1\r\n$[2, 3] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 3, "1\r\n$[2, 3] + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 3, "1\r\n$[2, 3] + 1\r\n4",
         "4|integer", "",
         "4|integer", ""},
        {false, 64, 4, "1\r\n$[2, 3] + 1\r\n4",
         "4|integer", "",
         "4|integer", ""},
        {false, 1, 100000, "sub f(n As Variant)\r\n2\r\n$[n, 3] + n\r\nend sub\r\nf(4)",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "5行目 : エラー：呼び出しの入れ子が深すぎます"},
        {false, 64, 100000, "x = 5\r\n1\r\n$[2, 3] + x\r\nx",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "1\r\n$[2, 3] + ((((((((1))))))))",
         "1|double", "",
         "1|double", ""},
    });
}

// Read skipping, a statement led by a range holds the range, then each literal its rest reads
// (signed as read); names and calls in the rest are passed over. What it holds last is the
// run's value after exit or a skipped pass; in an untaken block the if puts back its own.
TEST(RangesFirst, ARangeFirstReadSkippingHoldsWhatItsRestReads)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2]", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] - -5", "-5|integer", "", "-5|integer", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[x, 2] & nope & 'a'", "a|string", "", "a|string", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & x", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] +\r\n-(7)", "-7|integer", "", "-7|integer", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] + (1", "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] &\r\n(1", "", "6行目 : ')'がありません", "", "6行目 : ')'がありません"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & SUM($[1,1])", "1 1 1 1|range", "", "1 1 1 1|range", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nif i then\r\ncontinue\r\nend\r\n$[i, 1] & 5\r\nnext", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nif i then\r\ncontinue\r\nend\r\n$[i, 1]\r\nnext", "0 1 0 1|range", "", "0 1 0 1|range", ""},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\n$[1, 2] & 3\r\nend", "1|integer", "", "1|integer", ""},
        // another range on the line after a value ends the rest: it is read as the symbol after
        // it, corners and all, and leads the next statement; after an operator it is its operand
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & 3 $[2, 2] & 4", "4|integer", "", "4|integer", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] - 3 $[2, 2]", "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & $[2, 2]", "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & not $[2, 2] & 5", "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] $[2, 2, 3]", "", "5行目 : エラー：引数の個数が合いません", "", "5行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & (3) $[2,\r\n2] & nope", "2 2 2 2|range", "", "2 2 2 2|range", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & 3 $[2, 2] + (1", "", "5行目 : ')'がありません", "", "5行目 : ')'がありません"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] & 3 $[2, 2", "", "5行目 : エラー：']'がありません", "", "5行目 : エラー：']'がありません"},
        // a one-line if's return not taken leaves its range to lead the statement after it
        {false, 64, 100000,
         "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = m then return $[i, 2] & i\r\nnext\r\nreturn 0\r\nend sub\r\nf(2) & f(5)",
         "20|string", "", "20|string", ""},
        {true, 64, 100000,
         "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = m then return $[i, 2] & i\r\nnext\r\nreturn 0\r\nend sub\r\nf(2) & f(5)",
         "20|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(m As Variant)\r\nif m then return $[m, 2] -\r\nm + 4\r\nreturn m\r\nend sub\r\nf(0) & f(1)",
         "03|string", "", "03|string", ""},
    });
    runStepSweep({false, "for i = 1 to 2\r\nif i then\r\ncontinue\r\nend\r\n$[i, 1] & 5\r\nnext", "1 1 2 3 5 6 2 3 5 6 2 3 5",
                  "5|integer", "", "5|integer", ""});
    runStepSweep({false, "for i = 1 to 2\r\nif i then\r\ncontinue\r\nend\r\n$[i, 1] & 5 $[i,\r\n2] & 6\r\nnext",
                  "1 1 2 3 5 6 7 2 3 5 6 7 2 3 5 6", "6|integer", "", "6|integer", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nif m then return $[m, 2] -\r\nm + 4\r\nreturn m\r\nend sub\r\nf(0) & f(1)",
                  "6 2 2 2 4 4 2 2 2", "03|string", "", "03|string", ""});
    runDepthForms({
        {"x = 1\r\nif x then\r\nexit\r\nend\r\n$[1, 2] + ", "", 398, "1|integer", "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nif m then return $[m, 2] & ", "\r\nreturn m\r\nend sub\r\nf(0)", 397, "0|integer",
         "2行目 : エラー：式の入れ子が深すぎます"},
    });
}

// The symbol after exit, continue or end is read before the word takes effect: a range there
// has its corners read skipping when the word is skipped, and read (its errors raised) when it
// runs, whatever level the word stands at.
TEST(RangesFirst, ARangeAfterAFlowWordIsReadAsTheWordStands)
{
    runTwoRunCases({
    {false, 64, 50000000, "s = 'a'\r\nif 0 then exit\r\n$[1, c]\r\ns & 'b'",
     "ab|string", "", "ab|string", ""},
    {false, 64, 50000000, "s = 'a'\r\nif 0 then end\r\n$[1, c]\r\ns & 'b'",
     "ab|string", "", "ab|string", ""},
    {false, 64, 50000000, "s = 'a'\r\nfor i = 1 to 2\r\nif 0 then continue\r\n$[1, c]\r\ns = s & i\r\nnext\r\ns",
     "a12|string", "", "a12|string", ""},
    {false, 64, 50000000, "s = 'a'\r\nfor i = 1 to 2\r\nif 0 then exit\r\n$[1, c]\r\ns = s & i\r\nnext\r\ns",
     "a12|string", "", "a12|string", ""},
    {false, 64, 50000000, "sub f(n As Variant)\r\nif n then exit sub\r\n$[1, c]\r\nreturn 'f'\r\nend sub\r\ns = 'a'\r\nf(0) & s",
     "fa|string", "", "fa|string", ""},
    {false, 64, 50000000, "sub f(n As Variant)\r\nif n then exit\r\n$[1, c]\r\nreturn 'f'\r\nend sub\r\nf(0)",
     "f|string", "", "f|string", ""},
    {false, 64, 50000000, "s = 'a'\r\nif 1 then exit\r\n$[1, c]\r\ns & 'b'",
     "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
    {false, 64, 50000000, "s = 'a'\r\nif 1 then end\r\n$[1, c]\r\ns & 'b'",
     "a|string", "", "a|string", ""},
    {false, 64, 50000000, "s = 'a'\r\nfor i = 1 to 2\r\nif 1 then continue\r\n$[1, c]\r\ns = s & i\r\nnext\r\ns",
     "a|string", "", "a|string", ""},
    {false, 64, 50000000, "s = 'a'\r\nfor i = 1 to 2\r\nif 1 then exit\r\n$[1, c]\r\ns = s & i\r\nnext\r\ns",
     "", "4行目 : エラー：c は未定義です", "", "4行目 : エラー：c は未定義です"},
    {false, 64, 50000000, "sub f(n As Variant)\r\nif n then exit sub\r\n$[1, c]\r\nreturn 'f'\r\nend sub\r\ns = 'a'\r\nf(1) & s",
     "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
    {false, 64, 50000000, "sub f(n As Variant)\r\nif n then exit\r\n$[1, c]\r\nreturn 'f'\r\nend sub\r\nf(1)",
     "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
    {false, 64, 50000000, "if 0 then exit\r\n$[1, 2, 1, 2] & 'k'",
     "k|string", "", "k|string", ""},
    {false, 64, 50000000, "if 0 then exit\r\n\r\n$[1, 2]",
     "1 2 1 2|range", "", "1 2 1 2|range", ""},
    {false, 64, 50000000, "x = 1\r\nif x then exit\r\n$[2, x]\r\n'no'",
     "no|string", "", "no|string", ""},
    {false, 64, 50000000, "if 0 then exit else y = 2\r\n$[1, c]\r\n'e'\r\n",
     "", "2行目 : エラー：c は未定義です", "", "2行目 : エラー：c は未定義です"},
    });
}

// A statement led by a range with another range after it, on its line or a later one: the
// second is read as the symbol after the first, which clears the value held, and leads the
// next statement. Returned, in ifs, loops and conditions.
TEST(RangesFirst, ARangeFollowedByARange)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(m As Variant)\r\nreturn $[1, 2] $[3, 4]\r\nend sub\r\nf(2)",
         "|variant", "", "|variant", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nreturn $[1, 2] $[3, 4]\r\nend sub\r\nf(2)",
         "|variant", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "1\r\n$[1, 2] $[3, 4]",
         "3 4 3 4|range", "", "3 4 3 4|range", ""},
        {true, 64, 100000, "1\r\n$[1, 2] $[3, 4]",
         "3 4 3 4|range", "", "3 4 3 4|range", ""},
        {false, 64, 100000, "1\r\n$[2, 3] $[4, 5] & 'x'",
         "x|string", "", "x|string", ""},
        {true, 64, 100000, "1\r\n$[2, 3] $[4, 5] & 'x'",
         "x|string", "", "x|string", ""},
        {false, 64, 100000, "1\r\n$[1, 2]\r\n\r\n$[3, nope]",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "1\r\n$[1, 2]\r\n\r\n$[3, nope]",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "a = 1\r\nif a then\r\n1\r\n$[a, 2] $[a, 3, 4]\r\nend",
         "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "a = 1\r\nif a then\r\n1\r\n$[a, 2] $[a, 3, 4]\r\nend",
         "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 2\r\n1\r\n$[i, 2] $[i,\r\n3] + i\r\nnext\r\ni",
         "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "for i = 1 to 2\r\n1\r\n$[i, 2] $[i,\r\n3] + i\r\nnext\r\ni",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "if $[1, 1] $[2, 2] then\r\ny = 1\r\nend\r\ny",
         "", "1行目 : エラー：'then'がありません", "", "1行目 : エラー：'then'がありません"},
        {true, 64, 100000, "if $[1, 1] $[2, 2] then\r\ny = 1\r\nend\r\ny",
         "", "1行目 : エラー：'then'がありません", "", "1行目 : エラー：'then'がありません"},
        {false, 64, 100000, "while $[0, 1] $[1, 1]\r\nwend",
         "|error", "", "|error", ""},
        {true, 64, 100000, "while $[0, 1] $[1, 1]\r\nwend",
         "|error", "", "|error", ""},
    });
    runStepSweep({false, "for i = 1 to 2\r\n1\r\n$[i, 2] $[i,\r\n3] + i\r\nnext\r\ni", "1 1 2 3 4 5 2 3 4 5 2 3 4 6", "3|integer",
                  "", "3|integer", ""});
    // the second range's corners one deeper than the statement's expression
    runDepthForms({
        {"1\r\n$[1, 2] $[", ", 2]\r\n'e'", 397, "e|string", "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nreturn $[1, 2] $[", ", 2]\r\nend sub\r\nf(1)", 395, "|variant",
         "2行目 : エラー：式の入れ子が深すぎます"},
    });
}

// A while whose condition is a range alone with another range after it on its line: that range
// is read as the symbol after the condition, corners computed, and clears the value, so no pass
// runs; the statement it leads and the rest of the body are read skipping to the wend.
TEST(RangesFirst, AWhileWhoseConditionIsFollowedByARange)
{
    runTwoRunCases({
        {false, 64, 100000, "w = 0\r\nwhile $[w, 1] $[1, 1] & w\r\nw = w + 1\r\nwend\r\nw",
         "0|integer", "", "0|integer", ""},
        {false, 64, 100000, "sub f(m As Variant)\r\nwhile $[m, 1] $[m, nope]\r\nx = 1\r\nwend\r\nreturn m\r\nend sub\r\nf(2)",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "while $[0, 1] $[1, 1, 3]\r\nwend",
         "", "1行目 : エラー：引数の個数が合いません", "", "1行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "while $[0, 1] $[1, 1] / 0\r\nx = 1 / 0\r\nwend\r\n'e'",
         "e|string", "", "e|string", ""},
        {false, 64, 100000, "x = 5\r\nwhile $[1, 1 / 0] $[1, 1]\r\nwend\r\nx",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\nwhile $[1, 2, 3, 4] $[x, 1 / 0]\r\nwend\r\nx",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 5\r\nwhile $[x, 2] $[x, 1] & x\r\nx = 1\r\nwend $[x, 1]\r\nx",
         "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "for i = 1 to 3\r\nwhile $[i, 1] $[i, 2] & i\r\ni = 5\r\nwend\r\nnext\r\ni",
         "4|integer", "", "4|integer", ""},
        {true, 64, 100000, "sub f(m As Variant)\r\nwhile $[m, 1] $[m, 2] & m\r\nm = 7\r\nwend\r\nreturn m\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "w = 0\r\nsub f(m As Variant)\r\nwhile $[m, 1] $[m, 2] & m\r\nx = 1\r\nwend\r\nreturn m\r\nend sub\r\nf(1) & f(2)",
                  "2 8 3 3 4 6 6 3 3 4 6 6", "12|string", "", "12|string", ""});
    // the second range's corners read one deeper than the while
    runDepthForms({
        {"while $[1, 2] $[", ", 2]\r\nwend\r\n'e'", 397, "e|string", "1行目 : エラー：式の入れ子が深すぎます"},
        {"while $[", ", 2] $[1, 2]\r\nwend\r\n'e'", 398, "e|string", "1行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(m As Variant)\r\nwhile $[m, 2] $[m, 1] & ", "\r\nwend\r\nreturn m\r\nend sub\r\nf(1)", 396, "1|integer",
         "2行目 : エラー：式の入れ子が深すぎます"},
    });
}

// An if whose condition is a range alone with another range after it on its line: that range
// is read as the symbol ending the condition, corners computed one deeper than the if, and
// stands where the "then" should, which fails there (read skipping too).
TEST(RangesFirst, AnIfWhoseConditionIsFollowedByARange)
{
    runTwoRunCases({
        {false, 64, 100000, "if $[1, 1] $[2, nope] then y = 1",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(m As Variant)\r\nif $[m, 1] $[2, m, 3]\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 2\r\nif $[i, 1] $[i, 1 / 0] then\r\nend\r\nnext",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if 0 then\r\nif $[1, 1] $[2, 2] then y = 1\r\nend\r\n5",
         "", "2行目 : エラー：'then'がありません", "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 1\r\nif $[x, 1] $[2, x] & x then x = 2 else x = 3\r\nx",
         "", "2行目 : エラー：'then'がありません", "", "2行目 : エラー：'then'がありません"},
        {true, 64, 100000, "sub f(m As Variant)\r\nif $[m, 1] $[2, m] then\r\nreturn 1\r\nend\r\nreturn m\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：'then'がありません", "", "1行目 : Sub：f は定義済です "},
    });
    // the second range's corners at the deepest that still reads, and one deeper
    const struct {
        const char *before, *after;
        int fits;
        const char* line;
    } deep[] = {
        {"if $[1, 2] $[", ", 2] then\r\ny = 1\r\nend\r\n'e'", 397, "1"},
        {"sub f(m As Variant)\r\nif $[m, 2] $[", ", 2] then\r\ny = 1\r\nend\r\nreturn m\r\nend sub\r\nf(1)", 396, "2"},
    };
    for (const auto& d : deep) {
        const std::string missing = std::string(d.line) + "行目 : エラー：'then'がありません";
        const std::string tooDeep = std::string(d.line) + "行目 : エラー：式の入れ子が深すぎます";
        const std::string fits = d.before + nestedText("[[1]]", d.fits) + d.after;
        const std::string over = d.before + nestedText("[[1]]", d.fits + 1) + d.after;
        runTwoRunCases({
            {false, 64, 100000, fits.c_str(), "", missing.c_str(), "", missing.c_str()},
            {false, 64, 100000, over.c_str(), "", tooDeep.c_str(), "", tooDeep.c_str()},
        });
    }
}
