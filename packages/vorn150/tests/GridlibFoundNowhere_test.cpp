// Assignments whose value reads a name found nowhere: said to be undefined where the name is
// read, after what is read before it, with the target left as it was (a new one undeclared),
// on the line the reader names; what the name is found as otherwise is read as it is. Each
// script runs twice in one interpreter, observed whole.
#include "ObservedRuns.h"

#include <gtest/gtest.h>

class FoundNowhere : public ObservedRuns {};

TEST_F(FoundNowhere, SaidWhereTheNameIsRead)
{
    runCases({
        // a new target, one of another type, one read in its own value; in Subs
        {false, 64, 100000, "a = 2\r\nnn = a * 3 + zz\r\nnn",
         "!2行目 : エラー：zz は未定義です//",
         "!2行目 : エラー：zz は未定義です//"},
        {false, 64, 100000, "s = 'x'\r\ns = s & q\r\ns",
         "!2行目 : エラー：q は未定義です//",
         "!2行目 : エラー：q は未定義です//"},
        {false, 64, 100000, "a = 1\r\nc = c + 1",
         "!2行目 : エラー：c は未定義です//",
         "!2行目 : エラー：c は未定義です//"},
        {false, 64, 100000, "sub g(n As Variant)\r\nc = c + 1\r\nreturn c\r\nend sub\r\na = g(1)",
         "!2行目 : エラー：c は未定義です//",
         "!2行目 : エラー：c は未定義です//"},
        {true, 64, 100000, "sub g(n As Variant)\r\nc = n + q\r\nreturn c\r\nend sub\r\na = g(1)",
         "!2行目 : エラー：q は未定義です// {g 4000001 1000001 0 ''}",
         "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''}"},
        // what is read first fails first
        {false, 64, 100000, "a = 0\r\nb = 1 / a + q",
         "!2行目 : ゼロ除算エラー//",
         "!2行目 : ゼロ除算エラー//"},
        {false, 64, 100000, "a = 0\r\nb = q + 1 / a",
         "!2行目 : エラー：q は未定義です//",
         "!2行目 : エラー：q は未定義です//"},
        {false, 64, 100000, "a = 1\r\nb = -(a + (not q))\r\nb",
         "!2行目 : エラー：q は未定義です//",
         "!2行目 : エラー：q は未定義です//"},
        // over line ends, a list on the next line, a label's word, a Sub named bare
        {false, 64, 100000, "a = 1\r\nb = a +\r\n\r\nq\r\nb",
         "!4行目 : エラー：q は未定義です//",
         "!4行目 : エラー：q は未定義です//"},
        {false, 64, 100000, "a = 1\r\nb = a + q\r\n(1)\r\nb",
         "!2行目 : エラー：q は未定義です//",
         "!2行目 : エラー：q は未定義です//"},
        {false, 64, 100000, "a = 1\r\nlabel lab\r\nb = a + lab\r\nb",
         "!3行目 : 式の構文エラー//",
         "!3行目 : 式の構文エラー//"},
        {false, 64, 100000, "sub h()\r\nreturn 5\r\nend sub\r\nb = h + q",
         "!4行目 : エラー：q は未定義です//",
         "!4行目 : エラー：q は未定義です//"},
    });
}

TEST_F(FoundNowhere, AtEveryStepLimit)
{
    // the step the assignment takes is counted before its value is read
    runCases({
        {false, 64, 2, "a = 1\r\nb = 2\r\nc = a + q\r\nc",
         "!3行目 : エラー：実行ステップ数の上限を超えました//",
         "!3行目 : エラー：実行ステップ数の上限を超えました//"},
        {false, 64, 3, "a = 1\r\nb = 2\r\nc = a + q\r\nc",
         "!3行目 : エラー：q は未定義です//",
         "!3行目 : エラー：q は未定義です//"},
    });
}
