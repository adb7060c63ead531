// An if the reader runs whose condition is led by a text's index or a Sub's call going on over
// line ends: the index fails at a name found nowhere, a "not" after an operand or a "," after
// it, the arguments at a name found nowhere or a zero divisor, each on its line after the if's
// step, as when such a list leads a value.
#include "TwoRunCases.h"

#include <string>

namespace {

TEST(ConditionsLedByLists, FailingInTheList)
{
    const char* textComma = "t = 'abcdef'\r\nn = 2\r\nc = 0\r\nsub g(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nif t(n,\r\n// c\r\n1) = 'a' then\r\nc = 1\r\nend\r\nc";
    const char* textNot = "t = 'abcdef'\r\nn = 2\r\nc = 0\r\nsub g(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nif t(n not 1,\r\n1) then c = 1\r\nc";
    const char* textNowhere = "t = 'abcdef'\r\nn = 2\r\nc = 0\r\nsub g(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nif t(zz +\r\n1) = 'a' then\r\nc = 1\r\nend\r\nc";
    const char* subNowhere = "t = 'abcdef'\r\nn = 2\r\nc = 0\r\nsub g(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nif g(nope,\r\n// c\r\n1) = 'a' then\r\nc = 1\r\nend\r\nc";
    const char* subZero = "t = 'abcdef'\r\nn = 2\r\nc = 0\r\nsub g(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nif g(n / 0\r\n, 1) = 'a' then\r\nc = 1\r\nend\r\nc";
    runTwoRunCases({
        {false, 64, 100000, textComma, "", "8行目 : )がありません", "", "8行目 : )がありません"},
        {true, 64, 100000, textComma, "", "8行目 : )がありません", "", "4行目 : Sub：g は定義済です "},
        {false, 64, 4, textComma, "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, textComma, "", "8行目 : )がありません", "", "8行目 : )がありません"},
        {false, 64, 100000, textNot, "", "8行目 : )がありません", "", "8行目 : )がありません"},
        {false, 64, 100000, textNowhere, "", "8行目 : エラー：zz は未定義です", "", "8行目 : エラー：zz は未定義です"},
        {false, 64, 100000, subNowhere, "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 100000, subNowhere, "", "8行目 : エラー：nope は未定義です", "", "4行目 : Sub：g は定義済です "},
        {false, 64, 100000, subZero, "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
    });
}

// in a loop in a Sub, and skipped under an if not taken
TEST(ConditionsLedByLists, InLoopsAndSkipped)
{
    const char* inLoop = "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to 2\r\nn = n + i\r\nif t(i,\r\n\r\n1) = 'a' then\r\nreturn 1\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(1)";
    const char* skipped = "t = 'abcdef'\r\nn = 2\r\nc = 0\r\nsub g(a As Variant, b As Variant)\r\nc = c + 1\r\nreturn a & b\r\nend sub\r\nif 0 then\r\nif t(n,\r\n1) = 'a' then\r\nc = 1\r\nend\r\nend\r\nc";
    runTwoRunCases({
        {false, 64, 100000, inLoop, "", "8行目 : )がありません", "", "8行目 : )がありません"},
        {true, 64, 100000, inLoop, "", "8行目 : )がありません", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 6, inLoop, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, inLoop, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, inLoop, "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, skipped, "0|integer", "", "0|integer", ""},
    });
}

// the index's groups as deep as the reader reads them, and one deeper
TEST(ConditionsLedByLists, NestingLimit)
{
    const std::string head = "t = 'abcdef'\r\nn = 2\r\nc = 0\r\n";
    const std::string fits = head + nestedText("if t([[n]],\r\n1) = 'a' then\r\nc = 1\r\nend\r\nc", 397);
    const std::string deeper = head + nestedText("if t([[n]],\r\n1) = 'a' then\r\nc = 1\r\nend\r\nc", 398);
    runTwoRunCases({
        {true, 64, 100000, fits.c_str(), "", "4行目 : )がありません", "", "4行目 : )がありません"},
        {true, 64, 100000, deeper.c_str(), "", "4行目 : エラー：式の入れ子が深すぎます", "", "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

} // namespace
