// Assignments of a value without calls that the plain compiled form leaves alone: a name alone
// or in parentheses passes its whole entry, as it does read from the text.
#include "TwoRunCases.h"

namespace {

TEST(NamesAssigned, AsTheTextReads)
{
    runTwoRunCases({
        {false, 64, 100000, "a = 1\r\nb = 2.5\r\na = b\r\na",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "a = 'x'\r\nb = 2\r\nb = a",
         "", "3行目 : b integer に stringは 代入できません",
         "", "3行目 : b integer に stringは 代入できません"},
        {false, 64, 100000, "a = 'x'\r\nb = 2\r\na = b",
         "", "3行目 : a string に integerは 代入できません",
         "", "3行目 : a string に integerは 代入できません"},
        {false, 64, 100000, "a = 1\r\nb = 2\r\na = (b)\r\na = ((b))\r\na",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "a = 1\r\na = nope",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "a = 1\r\nr = $[1, 2, 3, 4]\r\na = r",
         "", "3行目 : a integer に rangeは 代入できません",
         "", "3行目 : a integer に rangeは 代入できません"},
        {false, 64, 100000, "r = $[1, 2, 3, 4]\r\nq = $[5, 6]\r\nr = q\r\nr",
         "5 6 5 6|range", "",
         "5 6 5 6|range", ""},
        {false, 64, 100000, "sub g\r\nreturn 7\r\nend sub\r\na = 1\r\na = g",
         "7|integer", "",
         "7|integer", ""},
        {false, 64, 100000, "a = 1\r\nlabel L1\r\na = L1",
         "", "3行目 : 式の構文エラー",
         "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "sub f(n As Integer)\r\nm = 'z'\r\nn = m\r\nreturn n\r\nend sub\r\nf(3)",
         "", "4行目 : n integer に stringは 代入できません",
         "", "4行目 : n integer に stringは 代入できません"},
        {false, 64, 100000, "sub f(n As String, m As Variant)\r\nm = n\r\nreturn m & n\r\nend sub\r\nf('p', 2)",
         "", "3行目 : m integer に stringは 代入できません",
         "", "3行目 : m integer に stringは 代入できません"},
        {false, 64, 100000, "a = 1\r\nfor i = 1 to 3\r\na = i\r\nnext\r\na",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "a = 1\r\nb = 2\r\na = b // c\r\na",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "a = 1\r\nb = 2\r\na = b ' c\r\na",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 5, "a = 1\r\nb = 2\r\na = b\r\na = b\r\na = b\r\na = b",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "a = TRUE\r\nb = 'q'\r\nb = a\r\nb",
         "", "4行目 : b string に integerは 代入できません",
         "", "4行目 : b string に integerは 代入できません"},
        {false, 64, 100000, "s = 'x'\r\nt = 'y'\r\ns = t\r\ns & s",
         "yy|string", "",
         "yy|string", ""},
        {false, 64, 100000, "a = 1\r\nb = 2\r\na = -b\r\na",
         "-2|integer", "",
         "-2|integer", ""},
        {true, 64, 100000, "sub f(n As Double)\r\nm = n\r\nreturn m\r\nend sub\r\nf(2) & m",
         "22|string", "",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// A quote left open at its line's end reads as an empty operand, a statement of its own: the
// value held stays, each such line a step; an operator or a range after it goes on with it.
TEST(NamesAssigned, QuoteLeftOpen)
{
    runTwoRunCases({
        {false, 64, 100000, "7\r\n' c\r\n",
         "7|integer", "",
         "7|integer", ""},
        {false, 64, 2, "a = 1\r\n' c\r\n' c\r\na",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "a = 1\r\n' c\r\n' c\r\na",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "a = 1\r\n' c\r\n' c\r\na",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "x = 2 ' c\r\n- 3\r\n",
         "-1|double", "",
         "-1|double", ""},
        {false, 64, 100000, "a = 4\r\n' c\r\n$[1, 2]\r\n",
         "1 2 1 2|range", "",
         "1 2 1 2|range", ""},
        {false, 64, 100000, "sub f()\r\ns = 'end sub'\r\n' end sub\r\nreturn s\r\nEND SUB\r\nf",
         "end sub|string", "",
         "end sub|string", ""},
    });
}

// An open quote with an operator on the next line: the value held goes on with it there, each
// such statement a step; a range on a later line is read as the symbol after it
TEST(NamesAssigned, QuoteLeftOpenBeforeAnOperator)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 2 ' c\r\n- 3\r\n* 2\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "x = 'a' ' c\r\n& 3\r\n",
         "a3|string", "", "a3|string", ""},
        {false, 64, 100000, "x = 2 ' c\r\n\r\n$[1, 2]",
         "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 100000, "x = 2 ' c\r\n$[1,\r\n",
         "", "3行目 : エラー：']'がありません", "", "3行目 : エラー：']'がありません"},
        {false, 64, 100000, "x = 2 ' c\r\n)\r\n",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "x = 2 ' c\r\n- 1 / 0\r\n",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 2 ' c\r\n- nope\r\n",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "y = 0\r\n' c\r\n+ 1 +\r\n2",
         "3|double", "", "3|double", ""},
        {false, 64, 100000, "' c\r\n- 3",
         "-3|double", "", "-3|double", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nx = k ' c\r\n- 3\r\nreturn x\r\nend sub\r\nf(2)",
         "2|integer", "", "2|integer", ""},
        {false, 64, 2, "a = 1\r\n' c\r\n- 3\r\n' c\r\n+ 1\r\na",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "a = 1\r\n' c\r\n- 3\r\n' c\r\n+ 1\r\na",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "a = 1\r\n' c\r\n- 3\r\n' c\r\n+ 1\r\na",
         "1|integer", "", "1|integer", ""},
    });
}

} // namespace
