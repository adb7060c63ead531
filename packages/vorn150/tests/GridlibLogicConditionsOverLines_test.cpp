// An if's condition going on over line ends after an and, or or xor whose right operand is a
// variable: the operator keeps the variable's entry, and only the condition's truth is read. A
// name found nowhere fails on its own line; a Sub named bare there is read where it runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<TwoRunCase> kValues = {
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif x > 1 and\r\ny then\r\ny = 3\r\nend\r\ny", "0|integer", "",
         "0|integer", ""},
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif x > 1 or\r\ny then\r\ny = 3\r\nend\r\ny", "3|integer", "",
         "3|integer", ""},
        {false, 64, 20000, "x = 2\r\ny = 5\r\nif x >\r\n1 and y then y = 3\r\ny", "3|integer", "", "3|integer", ""},
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif x >\r\n1 xor\r\ny then\r\ny = 3\r\nelse\r\ny = 4\r\nend\r\ny",
         "3|integer", "", "3|integer", ""},
        {false, 64, 20000, "x = 0\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = 2 and\r\nnot x then x = i\r\nwend\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 20000,
         "sub m(n As Variant)\r\ny = 0\r\nfor i = 1 to n\r\nif i > 1 or\r\ny then\r\ny = y + i\r\nend\r\nnext\r\n"
         "return y\r\nend sub\r\nm(3)",
         "5|integer", "", "5|integer", ""},
        {true, 64, 20000,
         "sub m(n As Variant)\r\ny = 0\r\nfor i = 1 to n\r\nif i > 1 or\r\ny then\r\ny = y + i\r\nend\r\nnext\r\n"
         "return y\r\nend sub\r\nm(3)",
         "5|integer", "", "", "1行目 : Sub：m は定義済です "},
};

const std::vector<TwoRunCase> kNamesFoundNowhereOrSubs = {
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif x >\r\n1 and\r\nnope then\r\ny = 3\r\nend\r\ny", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif x > 1 and\r\nnope then y = 3\r\ny", "",
         "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif nope or\r\nx then y = 3\r\ny", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "sub g(n As Variant)\r\nreturn 1\r\nend sub\r\nx = 2\r\ny = 0\r\nif x > 1 and\r\ng then y = 3\r\ny",
         "", "7行目 : g：関数呼び出しに'('がありません", "", "7行目 : g：関数呼び出しに'('がありません"},
        {true, 64, 20000, "sub g(n As Variant)\r\nreturn 1\r\nend sub\r\nx = 2\r\ny = 0\r\nif x > 1 and\r\ng then y = 3\r\ny",
         "", "7行目 : g：関数呼び出しに'('がありません", "", "1行目 : Sub：g は定義済です "},
};

// with divisions: which fails first, the division or the name, and on which line
const std::vector<TwoRunCase> kDivisionsAndNames = {
        {false, 64, 20000, "x = 0\r\ny = 0\r\nif 4 / x >\r\n1 and\r\nnope then\r\ny = 3\r\nend\r\ny", "",
         "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif 4 / x >\r\n1 and\r\nnope then\r\ny = 3\r\nend\r\ny", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 2\r\ny = 0\r\nif 4 / x >\r\n1 and\r\ny then\r\ny = 3\r\nend\r\ny", "0|integer", "",
         "0|integer", ""},
        {false, 64, 20000, "x = 0\r\ny = 0\r\nif 4 / x > 1 and\r\nnope then\r\ny = 3\r\nend\r\ny", "",
         "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 20000, "x = 2\r\ny = 1\r\nif y or\r\n4 mod x then y = 5\r\ny", "5|integer", "", "5|integer", ""},
        // a divisor holding an and
        {false, 64, 20000, "x = 1\r\ny = 1\r\nif 4 / (x and y) >\r\n1 or\r\nnope then y = 5\r\ny", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 0\r\ny = 1\r\nif 4 / (x and y) >\r\n1 or\r\nnope then y = 5\r\ny", "",
         "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        // the name read before the division fails first
        {false, 64, 20000, "x = 0\r\ny = 1\r\nif nope or\r\n4 \\ x then y = 5\r\ny", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub f(n As Variant)\r\nx = 0\r\nif n / x >\r\n1 xor\r\nn then return 1\r\nreturn 2\r\nend sub\r\nf(1)", "",
         "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 20000,
         "sub f(n As Variant)\r\nx = 0\r\nif n / x >\r\n1 xor\r\nn then return 1\r\nreturn 2\r\nend sub\r\nf(1)", "",
         "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
};

const std::vector<StepSweep> kStepLimits = {
        {false, "x = 2\r\ny = 0\r\nif 4 / x >\r\n1 and\r\ny then\r\ny = 3\r\nend\r\ny", "2 3 6 8", "0|integer", "",
         "0|integer", ""},
        {false, "x = 1\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif 4 / (x - i) >\r\n0 or\r\nnope then x = 1\r\nnext",
         "2 2 2 3 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, "x = 2\r\ny = 0\r\nif x >\r\n1 xor\r\ny then\r\ny = 3\r\nelse\r\ny = 4\r\nend\r\ny", "2 3 6 8 10",
         "3|integer", "", "3|integer", ""},
        {false, "x = 0\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = 2 and\r\nnot x then x = i\r\nwend\r\nx",
         "2 3 4 5 6 7 4 5 6 7 4 5 6 7 4 5 6 8", "2|integer", "", "2|integer", ""},
        {false, "x = 2\r\ny = 0\r\nif x >\r\n1 and\r\nnope then\r\ny = 3\r\nend\r\ny", "2 3", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
};

} // namespace

TEST(LogicConditionsOverLines, Values)
{
    runTwoRunCases(kValues);
}

TEST(LogicConditionsOverLines, NamesFoundNowhereOrSubs)
{
    runTwoRunCases(kNamesFoundNowhereOrSubs);
}

TEST(LogicConditionsOverLines, DivisionsAndNames)
{
    runTwoRunCases(kDivisionsAndNames);
}

// Adding or removing a statement in one of these scripts, even in a branch not taken, shifts its
// list of step lines.
TEST(LogicConditionsOverLines, NearTheStepLimit)
{
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}
