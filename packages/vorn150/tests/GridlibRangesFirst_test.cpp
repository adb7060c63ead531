// Scripts whose statements start with a range: what they leave, with its type, errors and
// their lines, under the step limit, and a second run in the same interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// A range whose corners span lines, after another statement: once the range is read, the
// reader stands on its "]", where no statement of the script starts. Disabled until compiled
// running refuses to take up there (it now runs a "]" statement and leaves an empty value).
TEST(RangesFirst, DISABLED_ARangeOverLinesAfterAStatementKeepsItsValue)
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
