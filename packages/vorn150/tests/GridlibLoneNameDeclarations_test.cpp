// A variable declared by its first assignment: its name alone is the declaration, read without
// the header reader. Names of every spelling (letters past ASCII, underscores, digits, words the
// headers use), a Sub's own declared anew on every call and in its recursion, failing after
// their declaration, clashing with a Sub's name, and the step limit striking in the calls.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

const char* const kDefined = "1行目 : Sub：f は定義済です ";

TEST(LoneNameDeclarations, NamesOfEverySpelling)
{
    const char* const words = "sub f(k As Variant)\r\n値 = k\r\n_u = 値 & '_'\r\nAs = _u & k\r\nvar = As\r\n"
                              "return var\r\nend sub\r\nf(1) & f(2)";
    const char* const top = "x値1 = 2\r\na_b = x値1 * 3\r\nVariant = a_b\r\nVariant";
    runTwoRunCases({
        {false, 64, 100000, words, "1_12_2|string", "", "1_12_2|string", ""},
        {true, 64, 100000, words, "1_12_2|string", "", "", kDefined},
        {false, 64, 100000, top, "6|double", "", "6|double", ""},
        {true, 64, 100000, top, "6|double", "", "6|double", ""},
    });
}

TEST(LoneNameDeclarations, DeclaredOnEveryCall)
{
    const char* const recursive = "sub f(k As Integer)\r\nq = k * 2\r\nif k > 0 then\r\nq = q + f(k - 1)\r\nend\r\n"
                                  "return q\r\nend sub\r\nf(4)";
    // the type the first value gives holds for the rest of the call
    const char* const typed = "sub f(k As Variant)\r\nt = k\r\nt = t & 'a'\r\nt = t + 1\r\nreturn t\r\nend sub\r\nf(1)";
    const char* const failing = "sub f(k As Variant)\r\nk2 = k\r\nk2 = k2 / 0\r\nreturn k2\r\nend sub\r\nf(1)";
    const char* const clash = "q = 1\r\nsub q\r\nreturn 2\r\nend sub\r\nq";
    const char* const typeError = "4行目 : t integer に stringは 代入できません";
    const char* const clashError = "2行目 : Sub：q は定義済です ";
    runTwoRunCases({
        {false, 64, 100000, recursive, "", "4行目 : エラー：f は未定義です", "", "4行目 : エラー：f は未定義です"},
        {true, 64, 100000, recursive, "20|double", "", "", kDefined},
        {false, 64, 100000, typed, "", typeError, "", typeError},
        {true, 64, 100000, typed, "", typeError, "", kDefined},
        {false, 64, 100000, failing, "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, failing, "", "4行目 : ゼロ除算エラー", "", kDefined},
        {false, 64, 100000, clash, "", clashError, "", clashError},
        {true, 64, 100000, clash, "", clashError, "", clashError},
    });
}

TEST(LoneNameDeclarations, StepLimitInTheCalls)
{
    runStepSweep({false,
                  "sub f(k As Integer)\r\ns = k\r\nreturn s + 1\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\n"
                  "x = x + f(i)\r\nnext\r\nx",
                  "5 6 6 6 7 2 3 3 8 7 2 3 3 8 7 2 3 3 8 7 9", "9|integer", "", "9|integer", ""});
    runStepSweep({false,
                  "sub f(k As Variant)\r\n値 = k\r\n_u = 値 & '_'\r\nAs = _u & k\r\nvar = As\r\nreturn var\r\n"
                  "end sub\r\nf(1) & f(2)",
                  "8 2 3 4 5 6 6 2 3 4 5 6 6", "1_12_2|string", "", "1_12_2|string", ""});
}

} // namespace
