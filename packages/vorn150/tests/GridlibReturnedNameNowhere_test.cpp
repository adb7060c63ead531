// "return name" and "if … then return name" with a list first on a later line, the name found
// nowhere: the value's statement fails on the name's line, after the return's step and its
// own (the name's alone where it is read after a skipped if), the list never read. Run twice,
// local and global Subs, every step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

TEST(ReturnedNameNowhere, FailsOnTheNamesLine)
{
    runLocalAndGlobal({
        {"sub g(n As Variant)\r\nreturn nope\r\n\r\n(n)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nreturn NoPe\r\n(n)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：NoPe は未定義です"},
        {"sub g(n As Variant)\r\nif n then return nope\r\n(2)\r\nreturn 0\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nif n then return nope\r\n\r\n(n) * 2\r\nreturn 'r'\r\nend sub\r\ng(0) & g(2)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nif 1 then if n then return nope\r\n(n)\r\nreturn 0\r\nend sub\r\ng(0)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then return nope\r\n(i)\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(5) & g(2)",
         "", "3行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nreturn 3\r\nreturn nope\r\n(n)\r\nend sub\r\ng(3)",
         "3|integer", ""},
    },
                      "g");
    runTwoRunCases({
        {false, 64, 100000, "v = 1\r\nn = 0\r\nif n then return nope\r\n(1 / 0)\r\ny", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "v = 1\r\nn = 0\r\nif n then return nope\r\n(1 / 0)\r\ny", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "return nope\r\n(1)", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "return nope\r\n(1)", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
    });
}

TEST(ReturnedNameNowhere, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, "sub g(n As Variant)\r\nreturn nope\r\n\r\n(n)\r\nend sub\r\ng(3)",
         "6 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nreturn NoPe\r\n(n)\r\nend sub\r\ng(3)",
         "5 2 2", "", "2行目 : エラー：NoPe は未定義です", "", "2行目 : エラー：NoPe は未定義です"},
        {false, "sub g(n As Variant)\r\nif n then return nope\r\n(2)\r\nreturn 0\r\nend sub\r\ng(3)",
         "6 2 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nif n then return nope\r\n\r\n(n) * 2\r\nreturn 'r'\r\nend sub\r\ng(0) & g(2)",
         "7 2 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nif 1 then if n then return nope\r\n(n)\r\nreturn 0\r\nend sub\r\ng(0)",
         "6 2 2 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nfor i = 1 to 2\r\nif i = n then return nope\r\n(i)\r\nnext\r\nreturn 'r'\r\nend sub\r\ng(5) & g(2)",
         "8 2 2 2 3 3 3", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nreturn 3\r\nreturn nope\r\n(n)\r\nend sub\r\ng(3)",
         "6 2 2", "3|integer", "", "3|integer", ""},
        {false, "v = 1\r\nn = 0\r\nif n then return nope\r\n(1 / 0)\r\ny",
         "2 3 3 3", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, "return nope\r\n(1)",
         "1", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// the list below one the value's parse does not take (empty, its "(" alone on its line), and a
// statement led by the name: the same failure, at the same step
TEST(ReturnedNameNowhere, ListsNotParsedAndStatementsLedByIt)
{
    runLocalAndGlobal({
        {"sub g(n As Variant)\r\nreturn nope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nreturn nope\r\n()\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nnope\r\n()\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nnope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nif 0 then return nope\r\n()\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nif 0 then return nope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
        {"sub g(n As Variant)\r\nif n then return nope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "", "2行目 : エラー：nope は未定義です"},
    },
                      "g");
    const StepSweep sweeps[] = {
        {false, "sub g(n As Variant)\r\nreturn nope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "6 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nreturn nope\r\n()\r\nend sub\r\ng(3)",
         "5 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nnope\r\n()\r\nend sub\r\ng(3)",
         "5 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nnope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "6 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nif 0 then return nope\r\n()\r\nend sub\r\ng(3)",
         "5 2 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nif 0 then return nope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "6 2 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, "sub g(n As Variant)\r\nif n then return nope\r\n(\r\nn)\r\nend sub\r\ng(3)",
         "6 2 2 2", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}


} // namespace
