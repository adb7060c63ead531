// Assignments whose value is led by one "not", a range after it read as the symbol after its
// last operand, and a name found nowhere in the rest: the not is applied only once the rest is
// computed, so the rest fails as it does without it, on the value's line (a division read
// before the name first). A second not, a not inside the rest and values with nothing found
// nowhere go on as before.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(NotLedValuesBeforeARange, TheRestFailsFirst)
{
    const std::string head = "c = 0\r\nk = 4\r\n";
    runHeadedForms(head, {
        {"x = not c / 0 + zz $[2, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = not k / 2 + zz $[2, 1]\r\nx", "", "3行目 : エラー：zz は未定義です"},
        {"x = NOT c + zz $[c, 1, 3]\r\nx", "", "3行目 : エラー：zz は未定義です"},
        // the name read before the division: it fails first
        {"x = not zz / 0 $[2, 1]\r\nx", "", "3行目 : エラー：zz は未定義です"},
        {"x = not k mod c = zz $[2, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"c = not k \\ 2 & zz $[2, 1] + 3\r\nc", "", "3行目 : エラー：zz は未定義です"},
        // a range below, or one with no corners, is never reached
        {"x = not k / 0 + zz\r\n$[2, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = not k / c + zz $[]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = not c / 0 + f $[2, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"for j = 0 to 2\r\nx = not k / j + zz $[2, 1]\r\nnext\r\nx", "", "4行目 : ゼロ除算エラー"},
    });
}

TEST(NotLedValuesBeforeARange, InSubs)
{
    const char* zero = "sub g(c As Variant)\r\nk = 4\r\nif c > 0 then\r\nx = not k / (c - 1) + zz $[2, 1]\r\nend\r\n"
                       "return 7\r\nend sub\r\ng(0) & g(1)";
    const char* nowhere = "sub g(c As Variant)\r\nk = 4\r\nif c > 0 then\r\nx = not k / (c - 1) + zz $[2, 1]\r\nend\r\n"
                          "return 7\r\nend sub\r\ng(0) & g(2)";
    runLocalAndGlobal({
        {zero, "", "4行目 : ゼロ除算エラー"},
        {nowhere, "", "4行目 : エラー：zz は未定義です"},
        // never called
        {"sub g()\r\nx = not c / 0 + zz $[2, 1]\r\nend sub\r\nreturn 3", "3|integer", ""},
    }, "g");
}

TEST(NotLedValuesBeforeARange, LeftAsTheyWere)
{
    runHeadedForms("c = 0\r\nk = 4\r\n", {
        // a not after the not is no operand
        {"x = not not c / 0 + zz $[2, 1]\r\nx", "", "3行目 : 式の構文エラー"},
        // the not over the division alone
        {"x = not c / 0 and zz $[2, 1]\r\nx", "", "3行目 : ゼロ除算エラー"},
        // nothing found nowhere: computed over the operand the range clears
        {"x = not k / 2 + c $[2, 1]\r\nx", "0|double", ""},
        {"x = not c /\r\n0 + zz $[2, 1]\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"if 0 then\r\nx = not c / 0 + zz $[2, 1]\r\nend\r\nreturn 7", "7|integer", ""},
    });
    runLocalAndGlobal({
        {"sub f()\r\nreturn 5\r\nend sub\r\nc = 0\r\nk = 4\r\nx = not k / 2 + f $[2, 1]\r\nx", "0|double", ""},
    }, "f");
}

TEST(NotLedValuesBeforeARange, StepLimits)
{
    const char* sub = "sub g(c As Variant)\r\nk = 4\r\nif c > 0 then\r\nx = not k / (c - 1) + zz $[2, 1]\r\nend\r\n"
                      "return 7\r\nend sub\r\ng(0) & g(1)";
    for (const StepSweep& s : {
             StepSweep{false, "c = 0\r\nk = 4\r\nx = not c / 0 + zz $[2, 1]\r\nx", "2 3", "", "3行目 : ゼロ除算エラー", "",
                       "3行目 : ゼロ除算エラー"},
             StepSweep{false, "c = 0\r\nk = 4\r\nfor j = 0 to 2\r\nx = not k / j + zz $[2, 1]\r\nnext\r\nx", "2 3 3 3 4",
                       "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
             StepSweep{false, sub, "8 2 3 4 4 6 6 2 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
         })
        runStepSweep(s, "g");
}
