// Values over line ends whose calls are made before a Sub wanting its list named bare, near the
// nesting limit: each call nests from the value's own level and its groups, as the reader reads
// it, so a Sub recursing or called deep in groups passes the limit exactly where the reader's
// does; else the missing list fails on its line. Both runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kRecursing = "c = 0\r\nsub g(k As Variant)\r\nif k > 0 then\r\nreturn g(k - 1) + 1\r\nend\r\n"
                               "return 0\r\nend sub\r\nsub p(a As Variant)\r\nreturn a\r\nend sub\r\n";
const std::string kPlain = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                           "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                           "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\n";

std::string grouped(int k, const std::string& v)
{
    return std::string(std::size_t(k), '(') + v + std::string(std::size_t(k), ')');
}

// g recursing 131 and 132 times: the assignment's calls reach the limit one pass later than a
// return's or a statement's led by groups
TEST(CallsBeforeAListNearTheLimit, RecursingSubs)
{
    const char* deep = "4行目 : エラー：式の入れ子が深すぎます";
    const char* defined = "2行目 : Sub：g は定義済です ";
    const std::string a131 = kRecursing + "x = g(131) &\r\np\r\nx";
    const std::string r131 = kRecursing + "return ((g(131) &\r\np))";
    const std::string a132 = kRecursing + "x = g(132) &\r\np\r\nx";
    const std::string g132 = kRecursing + "x = (g(132) &\r\np)\r\nx";
    const std::string r132 = kRecursing + "return ((g(132) &\r\np))";
    const std::string s132 = kRecursing + "((g(132) &\r\np))\r\nc";
    runTwoRunCases({
        {true, 100000, 100000, a131.c_str(), "", "13行目 : p：関数呼び出しに'('がありません", "", defined},
        {true, 100000, 100000, r131.c_str(), "", deep, "", defined},
        {true, 100000, 100000, a132.c_str(), "", deep, "", defined},
        {true, 100000, 100000, g132.c_str(), "", "3行目 : エラー：式の入れ子が深すぎます", "", defined},
        {true, 100000, 100000, r132.c_str(), "", deep, "", defined},
        {true, 100000, 100000, s132.c_str(), "", deep, "", defined},
    });
}

// g called 395 and 396 groups deep: its body passes the limit, a return's a group sooner; local
// Subs and global
TEST(CallsBeforeAListNearTheLimit, CallsDeepInGroups)
{
    const std::string x395 = kPlain + "x = " + grouped(395, "g(1) &\r\np") + "\r\nx";
    const std::string x396 = kPlain + "x = " + grouped(396, "g(1) &\r\np") + "\r\nx";
    const std::string r395 = kPlain + "return " + grouped(395, "g(1) &\r\np");
    const std::string r396 = kPlain + "return " + grouped(396, "g(1) &\r\np");
    const std::string s396 = kPlain + grouped(396, "g(1) &\r\np") + "\r\nc";
    const char* list = "15行目 : p：関数呼び出しに'('がありません";
    const char* defined = "3行目 : Sub：h は定義済です ";
    for (const bool global : {false, true})
        runTwoRunCases({
            {global, 64, 100000, x395.c_str(), "", list, "", global ? defined : list},
            {global, 64, 100000, x396.c_str(), "", "9行目 : エラー：式の入れ子が深すぎます", "",
             global ? defined : "9行目 : エラー：式の入れ子が深すぎます"},
            {global, 64, 100000, r395.c_str(), "", "9行目 : エラー：式の入れ子が深すぎます", "",
             global ? defined : "9行目 : エラー：式の入れ子が深すぎます"},
            {global, 64, 100000, r396.c_str(), "", "8行目 : エラー：式の入れ子が深すぎます", "",
             global ? defined : "8行目 : エラー：式の入れ子が深すぎます"},
            {global, 64, 100000, s396.c_str(), "", "9行目 : エラー：式の入れ子が深すぎます", "",
             global ? defined : "9行目 : エラー：式の入れ子が深すぎます"},
        });
}

} // namespace
