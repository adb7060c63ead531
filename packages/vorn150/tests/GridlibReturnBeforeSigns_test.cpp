// A return whose value is a name and its list holding a sign after a sign ("return hh(- -1)"):
// where the name is a Sub taking none it is called by its name and the return ends at its "(",
// the list never read; any other name reads the list (or fails at the name) as a value does.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kReturns = {
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn hh(- -1)",
         "1|double", "", "1|double", ""},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn hh(- -1)",
         "1|double", "", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn t(+ +1) & c",
         "ab|string", "", "ab|string", ""},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn t(+ +1) & c",
         "ab|string", "", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn hh((- +c)) + 1",
         "1|double", "", "1|double", ""},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn hh((- +c)) + 1",
         "1|double", "", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nsub m(n As Variant)\r\nreturn hh(- -n)\r\nend sub\r\nm(1)",
         "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nsub m(n As Variant)\r\nreturn hh(- -n)\r\nend sub\r\nm(1)",
         "1|double", "", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nsub m(n As Variant)\r\nif n then\r\nreturn t(- -n)\r\nend\r\nreturn n\r\nend sub\r\nm(0) & m(1)",
         "", "17行目 : 式の構文エラー", "", "17行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nsub m(n As Variant)\r\nif n then\r\nreturn t(- -n)\r\nend\r\nreturn n\r\nend sub\r\nm(0) & m(1)",
         "", "17行目 : 式の構文エラー", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nfor i = 1 to 3\r\nc = c + i\r\nif i > 1 then\r\nreturn hh(- -i)\r\nend\r\nnext",
         "", "18行目 : 式の構文エラー", "", "18行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nfor i = 1 to 3\r\nc = c + i\r\nif i > 1 then\r\nreturn hh(- -i)\r\nend\r\nnext",
         "", "18行目 : 式の構文エラー", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn z(- -1)",
         "", "13行目 : エラー：zz は未定義です", "", "13行目 : エラー：zz は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn z(- -1)",
         "", "13行目 : エラー：zz は未定義です", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn c(- -1)",
         "", "15行目 : 配列ではありません", "", "15行目 : 配列ではありません"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn c(- -1)",
         "", "15行目 : 配列ではありません", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn nope(- -1)",
         "", "15行目 : エラー：nope は未定義です", "", "15行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn nope(- -1)",
         "", "15行目 : エラー：nope は未定義です", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn h(- -1, 2)",
         "", "15行目 : 式の構文エラー", "", "15行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn h(- -1, 2)",
         "", "15行目 : 式の構文エラー", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn LEN(- -1)",
         "", "15行目 : 式の構文エラー", "", "15行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn LEN(- -1)",
         "", "15行目 : 式の構文エラー", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nif 0 then\r\nreturn hh(- -1)\r\nend\r\nc",
         "", "16行目 : 式の構文エラー", "", "16行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nif 0 then\r\nreturn hh(- -1)\r\nend\r\nc",
         "", "16行目 : 式の構文エラー", "", "2行目 : Sub：hh は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn hh(\r\n- -1)",
         "1|double", "", "1|double", ""},
        {true, 64, 100000, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nreturn hh(\r\n- -1)",
         "1|double", "", "", "2行目 : Sub：hh は定義済です "},
};

// the steps before the return, the Sub's own after it
const std::vector<StepSweep> kReturnSteps = {
        {false, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nfor i = 1 to 2\r\nc = c + i\r\nnext\r\nreturn hh(- -c)",
         "2 6 9 12 15 15 15 16 17 16 17 16 18 18 3 4 4", "0|double", "", "0|double", ""},
        {false, "c = 0\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub t()\r\nreturn 'ab'\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & '/' & b\r\nend sub\r\nsub z()\r\nreturn zz\r\nend sub\r\nsub m(n As Variant)\r\nc = n\r\nreturn t(- -n) & hh(1)\r\nend sub\r\nx = m(2)\r\nx & c",
         "2 6 9 12 15 19 16 17 17 7 7 20", "ab2|string", "", "ab2|string", ""},
};

} // namespace

TEST(ReturnBeforeSigns, Forms)
{
    runTwoRunCases(kReturns);
}

// Shows by the strikes that the called Sub runs after the return's own steps and that nothing
// behind the "(" runs. In the loop script c becomes 0 + 1 + 2 = 3, the return strikes "18 18",
// then hh strikes "3 4 4", raises c to 4 and gives 4 < 3, "0|double". The strikes before these are
// one for "c = 0", one for each of the four Subs defined, and those of the loop.
TEST(ReturnBeforeSigns, StepLimits)
{
    for (const StepSweep& s : kReturnSteps)
        runStepSweep(s, "hh");
}
