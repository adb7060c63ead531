// Plain assignments ("s = s - 1", "w = k & i") in a Sub's body run on every pass of its loops
// and in every call: values and types, a typed target refusing a value, names declared from
// their values in each call, errors and their lines, recursion, a script run inside, every step
// limit; and mod over whole and fractional numbers, signs, and dividends past 2^53. Run twice
// with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// The first flag of a case chooses global Subs when true, and the last four strings are the first
// run's value and error, then the second run's. A local Sub is gone after its run, so both runs
// expect the same. A global Sub stays, so the second run stops at the Sub line with "already
// defined" and gives no value, even when the first run failed inside the call. A case therefore
// comes as a pair: one script, with only the flag and the second run's expectations differing.
TEST(PlainAssignmentsEveryPass, ValuesErrorsAndLines)
{
    // In the first script f(1) to f(5) give 2, 5, 11, 18 and 28, which add up to 64; x and s were
    // declared from 0 and stay integer. A name declared from an arithmetic result is a double
    // instead: w = k * i ends as 6 and 9, giving 15|double. The line in an error depends on its
    // kind. A refused value and a division by zero at the end of a line are reported one line
    // below the assignment, but an undefined name, a missing file and an unseen Sub on the
    // assignment's own line. A missing file for RUN leaves both an error and a value.
    runTwoRunCases({
            // sums over the passes, an if's block assigning on some of them, the Sub called again and again
            {false, 64, 100000, "sub f(k As Integer)\r\ns = 0\r\nfor i = 1 to k\r\ns = s + i * 2\r\nif i mod 2 = 0 then\r\ns = s - 1\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nx = 0\r\nfor j = 1 to 5\r\nx = x + f(j)\r\nnext\r\nx", "64|integer", "", "64|integer", ""},
            {true, 64, 100000, "sub f(k As Integer)\r\ns = 0\r\nfor i = 1 to k\r\ns = s + i * 2\r\nif i mod 2 = 0 then\r\ns = s - 1\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nx = 0\r\nfor j = 1 to 5\r\nx = x + f(j)\r\nnext\r\nx", "64|integer", "", "", "1行目 : Sub：f は定義済です "},
            // a parameter As Integer given a text on the second pass fails there
            {false, 64, 100000, "sub f(k As Integer)\r\nt = 'a'\r\nfor i = 1 to 3\r\nif i = 2 then\r\nk = t & i\r\nend\r\nnext\r\nreturn k\r\nend sub\r\nf(1)", "", "6行目 : k integer に stringは 代入できません", "", "6行目 : k integer に stringは 代入できません"},
            {true, 64, 100000, "sub f(k As Integer)\r\nt = 'a'\r\nfor i = 1 to 3\r\nif i = 2 then\r\nk = t & i\r\nend\r\nnext\r\nreturn k\r\nend sub\r\nf(1)", "", "6行目 : k integer に stringは 代入できません", "", "1行目 : Sub：f は定義済です "},
            // a name declared from its value on a later pass, in each call anew
            {false, 64, 100000, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then\r\nw = k & i\r\nend\r\nnext\r\nreturn w\r\nend sub\r\nf(1) & f(2)", "1222|string", "", "1222|string", ""},
            {true, 64, 100000, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then\r\nw = k & i\r\nend\r\nnext\r\nreturn w\r\nend sub\r\nf(1) & f(2)", "1222|string", "", "", "1行目 : Sub：f は定義済です "},
            // the same with a number
            {false, 64, 100000, "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i > 1 then\r\nw = k * i\r\nend\r\nnext\r\nreturn w\r\nend sub\r\nf(2) + f(3)", "15|double", "", "15|double", ""},
            {true, 64, 100000, "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i > 1 then\r\nw = k * i\r\nend\r\nnext\r\nreturn w\r\nend sub\r\nf(2) + f(3)", "15|double", "", "", "1行目 : Sub：f は定義済です "},
            // the division by zero on the third pass of the second call
            {false, 64, 100000, "sub f(k As Variant)\r\nu = 0\r\nfor i = 1 to 3\r\nif i = 3 then\r\nu = k / (k - 3)\r\nend\r\nnext\r\nreturn u\r\nend sub\r\nf(2) + f(3)", "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
            {true, 64, 100000, "sub f(k As Variant)\r\nu = 0\r\nfor i = 1 to 3\r\nif i = 3 then\r\nu = k / (k - 3)\r\nend\r\nnext\r\nreturn u\r\nend sub\r\nf(2) + f(3)", "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
            // a name found nowhere in the value once the target is there
            {false, 64, 100000, "sub f(k As Variant)\r\ns = k\r\nfor i = 1 to 2\r\nif i = 2 then\r\ns = s + nope\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(1)", "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
            {true, 64, 100000, "sub f(k As Variant)\r\ns = k\r\nfor i = 1 to 2\r\nif i = 2 then\r\ns = s + nope\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(1)", "", "5行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
            // recursion through the same statements (with global Subs the Sub sees itself)
            {false, 64, 100000, "sub f(k As Integer)\r\ns = k\r\nif k > 0 then\r\ns = s * 2\r\ns = s + f(k - 1)\r\nend\r\nreturn s\r\nend sub\r\nf(4)", "", "5行目 : エラー：f は未定義です", "", "5行目 : エラー：f は未定義です"},
            {true, 64, 100000, "sub f(k As Integer)\r\ns = k\r\nif k > 0 then\r\ns = s * 2\r\ns = s + f(k - 1)\r\nend\r\nreturn s\r\nend sub\r\nf(4)", "20|integer", "", "", "1行目 : Sub：f は定義済です "},
            // a script file run inside the call between them
            {false, 64, 100000, "sub f(k As Variant)\r\ns = k\r\nfor i = 1 to 2\r\nif i = 2 then\r\na = RUN('nofile.txt')\r\ns = s + 1\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(5)", "6|integer", "5行目 : ファイルが開けません nofile.txt", "6|integer", "5行目 : ファイルが開けません nofile.txt"},
            {true, 64, 100000, "sub f(k As Variant)\r\ns = k\r\nfor i = 1 to 2\r\nif i = 2 then\r\na = RUN('nofile.txt')\r\ns = s + 1\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(5)", "6|integer", "5行目 : ファイルが開けません nofile.txt", "", "1行目 : Sub：f は定義済です "},
            // a text, then a double onto it: refused
            {false, 64, 100000, "sub f(k As Variant)\r\ns = 'a'\r\nfor i = 1 to 3\r\nif i > 1 then\r\ns = s & i\r\ns = 1.5\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(0) & f(1)", "", "7行目 : s string に doubleは 代入できません", "", "7行目 : s string に doubleは 代入できません"},
            {true, 64, 100000, "sub f(k As Variant)\r\ns = 'a'\r\nfor i = 1 to 3\r\nif i > 1 then\r\ns = s & i\r\ns = 1.5\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(0) & f(1)", "", "7行目 : s string に doubleは 代入できません", "", "1行目 : Sub：f は定義済です "},
    });
}

// The script assigns on the second pass only, so the sweep covers a pass that skips the if's block
// and one that runs it, in two calls of the same Sub. Here s is declared from k and then takes s *
// 3, so the calls give 3 and 6 and their sum is 9|double.
TEST(PlainAssignmentsEveryPass, EveryStepLimit)
{
    runStepSweep({false, "sub f(k As Variant)\r\ns = k\r\nfor i = 1 to 2\r\nif i = 2 then\r\ns = s * 3\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nf(1) + f(2)", "10 2 3 3 3 4 5 7 4 5 7 4 5 8 8 2 3 3 3 4 5 7 4 5 7 4 5 8 8", "9|double", "", "9|double", ""});
}

// the remainder of the dividend cut to a whole number by the rounded divisor, with the dividend's
// sign; a divisor rounding to zero fails
TEST(PlainAssignmentsEveryPass, ModOfEveryKindOfNumber)
{
    // The same operands are tried twice: first held in variables outside a Sub, then passed as
    // Variant parameters, where a global Sub makes the second run fail. The dividend is cut but
    // the divisor rounded: 7.9 mod 2 is 7 mod 2 = 1, while 5 mod 2.6 is 5 mod 3 = 2 (a cut divisor
    // would give 1), and 0.4 rounds to 0 and fails. -6 mod 3 must show as 0, not as a negative
    // zero. 9007199254740993 has no exact double and becomes ...992, hence 2 and not 3. The text
    // '17' gives 0, where the number 17 would give 2.
    runTwoRunCases({
            {false, 64, 100000, "a = 7\r\nb = 3\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {true, 64, 100000, "a = 7\r\nb = 3\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {false, 64, 100000, "a = -7\r\nb = 3\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "a = -7\r\nb = 3\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {false, 64, 100000, "a = 7\r\nb = -3\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {true, 64, 100000, "a = 7\r\nb = -3\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {false, 64, 100000, "a = -7\r\nb = -3\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "a = -7\r\nb = -3\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {false, 64, 100000, "a = -6\r\nb = 3\r\nx = a mod b\r\nx", "0|double", "", "0|double", ""},
            {true, 64, 100000, "a = -6\r\nb = 3\r\nx = a mod b\r\nx", "0|double", "", "0|double", ""},
            {false, 64, 100000, "a = 0\r\nb = 5\r\nx = a mod b\r\nx", "0|double", "", "0|double", ""},
            {true, 64, 100000, "a = 0\r\nb = 5\r\nx = a mod b\r\nx", "0|double", "", "0|double", ""},
            {false, 64, 100000, "a = 7.9\r\nb = 2\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {true, 64, 100000, "a = 7.9\r\nb = 2\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {false, 64, 100000, "a = -7.9\r\nb = 2\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "a = -7.9\r\nb = 2\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {false, 64, 100000, "a = 5\r\nb = 2.6\r\nx = a mod b\r\nx", "2|double", "", "2|double", ""},
            {true, 64, 100000, "a = 5\r\nb = 2.6\r\nx = a mod b\r\nx", "2|double", "", "2|double", ""},
            {false, 64, 100000, "a = -123456789012345\r\nb = 97\r\nx = a mod b\r\nx", "-12|double", "", "-12|double", ""},
            {true, 64, 100000, "a = -123456789012345\r\nb = 97\r\nx = a mod b\r\nx", "-12|double", "", "-12|double", ""},
            {false, 64, 100000, "a = 9007199254740991\r\nb = 10\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {true, 64, 100000, "a = 9007199254740991\r\nb = 10\r\nx = a mod b\r\nx", "1|double", "", "1|double", ""},
            {false, 64, 100000, "a = 9007199254740993\r\nb = 10\r\nx = a mod b\r\nx", "2|double", "", "2|double", ""},
            {true, 64, 100000, "a = 9007199254740993\r\nb = 10\r\nx = a mod b\r\nx", "2|double", "", "2|double", ""},
            {false, 64, 100000, "a = -18014398509481984\r\nb = 7\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "a = -18014398509481984\r\nb = 7\r\nx = a mod b\r\nx", "-1|double", "", "-1|double", ""},
            {false, 64, 100000, "a = '17'\r\nb = 5\r\nx = a mod b\r\nx", "0|double", "", "0|double", ""},
            {true, 64, 100000, "a = '17'\r\nb = 5\r\nx = a mod b\r\nx", "0|double", "", "0|double", ""},
            {false, 64, 100000, "a = 5\r\nb = 0\r\nx = a mod b\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
            {true, 64, 100000, "a = 5\r\nb = 0\r\nx = a mod b\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
            {false, 64, 100000, "a = 5\r\nb = 0.4\r\nx = a mod b\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
            {true, 64, 100000, "a = 5\r\nb = 0.4\r\nx = a mod b\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(7, 3)", "1|double", "", "1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(7, 3)", "1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-7, 3)", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-7, 3)", "-1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(7, -3)", "1|double", "", "1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(7, -3)", "1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-7, -3)", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-7, -3)", "-1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-6, 3)", "0|double", "", "0|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-6, 3)", "0|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(0, 5)", "0|double", "", "0|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(0, 5)", "0|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(7.9, 2)", "1|double", "", "1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(7.9, 2)", "1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-7.9, 2)", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-7.9, 2)", "-1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(5, 2.6)", "2|double", "", "2|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(5, 2.6)", "2|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-123456789012345, 97)", "-12|double", "", "-12|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-123456789012345, 97)", "-12|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(9007199254740991, 10)", "1|double", "", "1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(9007199254740991, 10)", "1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(9007199254740993, 10)", "2|double", "", "2|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(9007199254740993, 10)", "2|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-18014398509481984, 7)", "-1|double", "", "-1|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(-18014398509481984, 7)", "-1|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf('17', 5)", "0|double", "", "0|double", ""},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf('17', 5)", "0|double", "", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(5, 0)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(5, 0)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
            {false, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(5, 0.4)", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
            {true, 64, 100000, "sub f(k As Variant, d As Variant)\r\nr = k mod d\r\nreturn r\r\nend sub\r\nf(5, 0.4)", "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
    });
}

} // namespace
