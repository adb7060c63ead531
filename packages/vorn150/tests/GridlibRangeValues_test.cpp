// Ranges whose corner count is wrong, inside an assignment's, a return's or a condition's value:
// the error comes once every corner is read ("$[]" at once, before anything after it), on the
// line the reader names, at the top and in Subs, in loop passes, with the step limit, run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const kType = "1行目 : エラー：型が合いません";
const char* const kCount = "1行目 : エラー：引数の個数が合いません";
const char* const kZero = "1行目 : ゼロ除算エラー";

} // namespace

TEST(RangeValues, CornerCountsInAnAssignment)
{
    runTwoRunCases({
        {false, 64, 100000, "x = $[]\r\nx", "", kType, "", kType},
        {false, 64, 100000, "x = $[1]", "", kCount, "", kCount},
        {false, 64, 100000, "x = $[1, 2, 3]", "", kCount, "", kCount},
        {false, 64, 100000, "x = $[1, 2, 3, 4, 5]", "", kCount, "", kCount},
        // the corners are read first, "$[]" before anything after it
        {false, 64, 100000, "x = $[1 / 0]", "", kZero, "", kZero},
        {false, 64, 100000, "x = $[1, 2, 1 / 0]", "", kZero, "", kZero},
        {false, 64, 100000, "x = 1 / 0 + $[]", "", kZero, "", kZero},
        {false, 64, 100000, "x = $[] + 1 / 0", "", kType, "", kType},
        {false, 64, 100000, "x = $[q, 1, 2]", "", "1行目 : エラー：q は未定義です", "",
         "1行目 : エラー：q は未定義です"},
        {false, 64, 100000, "x = $[$[], 2]", "", kType, "", kType},
        {false, 64, 100000, "x = $[$[1], 2]", "", kCount, "", kCount},
        {false, 64, 100000, "x = 'a' & $[1, 2, 3] & 'b'", "", kCount, "", kCount},
        {false, 64, 100000, "x = 0 and $[1, 2, 3]", "", kCount, "", kCount},
        {false, 64, 100000, "x = IIF(1, 2, $[1])", "", kCount, "", kCount},
        {false, 64, 100000, "x = LEN($[1, 2, 3])", "", kCount, "", kCount},
        {false, 64, 100000, "SELF.SELECTION = $[1]", "", kCount, "", kCount},
        {false, 64, 100000, "a = 1\r\n\r\nx = 2 + $[a, 2, 3]", "", "3行目 : エラー：引数の個数が合いません", "",
         "3行目 : エラー：引数の個数が合いません"},
    });
}

// Calls among the corners are made before the count is looked at; a Sub's error names the
// line the reader names.
TEST(RangeValues, CallsAmongTheCornersComeFirst)
{
    const char* sub = "sub k\r\nn = n + 1\r\nif n = 3 then x = 1 / 0\r\nreturn 1\r\nend sub\r\nn = 0\r\n";
    const std::string three = std::string(sub) + "x = $[k, k, k]";
    const std::string thenEmpty = std::string(sub) + "x = $[k, k] + $[]";
    const std::string two = std::string(sub) + "x = $[k] + $[k, k, 1]";
    runTwoRunCases({
        {false, 64, 100000, three.c_str(), "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, thenEmpty.c_str(), "", "7行目 : エラー：型が合いません", "",
         "7行目 : エラー：型が合いません"},
        {false, 64, 100000, two.c_str(), "", "7行目 : エラー：引数の個数が合いません", "",
         "7行目 : エラー：引数の個数が合いません"},
    });
}

TEST(RangeValues, ConditionsReturnsAndLoops)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 3\r\nif x > $[1] then\r\nx = 1\r\nend\r\nx", "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 3\r\nif x > $[] then x = 1\r\nx", "", "2行目 : エラー：型が合いません", "",
         "2行目 : エラー：型が合いません"},
        {false, 64, 100000, "x = 5\r\nwhile x > $[1]\r\nx = x - 1\r\nwend", "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "for i = 1 to 3\r\nr = $[i, i * 2, i]\r\nnext", "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nx = $[n]\r\nreturn 1\r\nend sub\r\nx = 0\r\ny = f(2)", "",
         "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn $[n, n + 1, 3]\r\nend sub\r\ny = f(2)", "",
         "2行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nif $[n] = 0 then\r\nreturn 1\r\nend\r\nreturn 2\r\nend sub\r\ny = f(2)",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000,
         "sub f(n As Variant)\r\nfor i = 1 to 2\r\ns = $[i, n, 3]\r\nnext\r\nreturn 1\r\nend sub\r\ny = f(2)", "",
         "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        // an if not taken still counts its corners
        {false, 64, 100000, "if 0 then x = $[1]\r\nx = 2\r\nx", "", kCount, "", kCount},
    });
}

TEST(RangeValues, StepLimitComesBeforeTheCount)
{
    const char* script = "for i = 1 to 20\r\nx = 1\r\nnext\r\nx = $[1]";
    runTwoRunCases({
        {false, 64, 30, script, "", "3行目 : エラー：実行ステップ数の上限を超えました", "",
         "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, script, "", "4行目 : エラー：引数の個数が合いません", "",
         "4行目 : エラー：引数の個数が合いません"},
    });
}

// A Sub's body read skipping reads its ranges' corners all the same: a wrong count fails there,
// in an if not taken, an if inside one, an else not taken and after a continue.
TEST(RangeValues, SkippedReadingInASubCountsCorners)
{
    const char* countAt3 = "3行目 : エラー：引数の個数が合いません";
    runTwoRunCases({
        {false, 64, 100000, "sub f\r\nif 0 then\r\nx = $[1]\r\nend\r\nreturn 1\r\nend sub\r\ny = f", "", countAt3, "",
         countAt3},
        {false, 64, 100000, "sub f\r\nif 0 then\r\nif $[5] & 1 then x = 1\r\nend\r\nreturn 1\r\nend sub\r\ny = f", "",
         countAt3, "", countAt3},
        {false, 64, 100000, "sub f\r\nfor i = 1 to 2\r\nif i = 1 then continue\r\nreturn $[i, 1, 2]\r\nnext\r\nend sub\r\ny = f",
         "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f\r\nif 1 then\r\nreturn 1\r\nelse\r\ny = 2 + $[]\r\nend\r\nend sub\r\ny = f\r\ny", "",
         "5行目 : エラー：型が合いません", "", "5行目 : エラー：型が合いません"},
    });
}
