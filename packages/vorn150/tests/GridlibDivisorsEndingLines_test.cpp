// A division by a literal ending a line of a text's index or of a Sub's arguments going on over
// line ends: the reader divides once it holds the next token, so a zero divisor fails on that
// token's line, past blank lines; another divisor lets the list read on.
#include "TwoRunCases.h"

namespace {

TEST(DivisorsEndingLines, TextIndexes)
{
    const char* nextLine = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0\r\n+ 1)\r\ny";
    const char* blankLine = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0\r\n\r\n)\r\ny";
    // The index is the right operand of "&" here, and a comma is the token held.
    const char* joined = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = s & t(n / 0\r\n, 1)\r\ny";
    const char* commentLine = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 0\r\n// c\r\n+ 1)\r\ny";
    // Same comma as in the joined script, but 2 / 2 succeeds, so the comma itself fails where the
    // index wants its ")".
    const char* byTwo = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 2\r\n, 1)\r\ny";
    const char* byTwoNowhere = "t = 'abcdef'\r\nn = 2\r\ns = 'q'\r\ny = t(n / 2\r\n+ nope)\r\ny";
    runTwoRunCases({
        {false, 64, 100000, nextLine, "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, nextLine, "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 3, nextLine, "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, nextLine, "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, blankLine, "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, joined, "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        // a comment line after the divisor is the token held
        {false, 64, 100000, commentLine, "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, byTwo, "", "5行目 : )がありません", "", "5行目 : )がありません"},
        {false, 64, 100000, byTwoNowhere, "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
    });
}

TEST(DivisorsEndingLines, SubArguments)
{
    const char* argLast = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n,\r\nn / 0\r\n)\r\ny & k";
    const char* argBlank = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 0\r\n\r\n, 1)\r\ny & k";
    const char* argByTwo = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 2\r\n, nope)\r\ny & k";
    const char* argReturned = "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nwhile n < 5\r\nn = n + 1\r\nreturn g(n / 0\r\n, n)\r\nwend\r\nend sub\r\nf(3)";
    runTwoRunCases({
        {false, 64, 100000, argLast, "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {true, 64, 100000, argLast, "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 3, argLast, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, argLast, "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, argBlank, "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, argByTwo, "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {false, 64, 100000, argReturned, "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 100000, argReturned, "", "8行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 5, argReturned, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, argReturned, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, argReturned, "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
    });
}

} // namespace
