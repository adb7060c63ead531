// A text's index going on over line ends whose reading ends inside a group (a "not" after an
// operand, a second comparison of the group's own), comparisons joined by "and", "or" and "xor"
// each read whole, and a "(" after a variable holding no text nor array on its line.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kHead = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\n";

TEST(IndexGroupsEnding, TopLevelForms)
{
    const struct {
        const char* body;
        const char* error;
    } forms[] = {
        // the group's own expression ends: its ")" wanted, what follows never read
        {"y = t((n not 1) + 1,\r\n1)\r\ny", "5行目 : ')'がありません"},
        {"y = t(((n not 1)),\r\n1)\r\ny", "5行目 : ')'がありません"},
        {"y = t((not n < 1 < nope),\r\n1)\r\ny", "5行目 : ')'がありません"},
        {"y = t((n < 1 < nope),\r\n1)\r\ny", "5行目 : ')'がありません"},
        {"y = t((n < nope < 2),\r\n1)\r\ny", "5行目 : エラー：nope は未定義です"},
        {"y = t((n\r\n< 1\r\n< 2),\r\n1)\r\ny", "7行目 : ')'がありません"},
        {"y = t(k + (n / 0 < 1 < 2),\r\n1)\r\ny", "5行目 : ゼロ除算エラー"},
        // a logic word between comparisons: each side holds one
        {"y = t((n < 1 and 2 < 3),\r\n1)\r\ny", "5行目 : )がありません"},
        {"y = t((n < 1 and 2 < 3 < nope),\r\n1)\r\ny", "5行目 : ')'がありません"},
        {"y = t(n < 1 and 2 < nope,\r\n1)\r\ny", "5行目 : エラー：nope は未定義です"},
        {"y = t(n < 1 xor\r\n2 < nope,\r\n1)\r\ny", "6行目 : エラー：nope は未定義です"},
        {"y = t(n < 1 or 2 < 3 < nope,\r\n1)\r\ny", "5行目 : )がありません"},
        // "(" after a name on its line: its index, which a number takes none of
        {"y = t(n (1),\r\n1)\r\ny", "5行目 : 配列ではありません"},
        {"y = t(k + n\t(1),\r\n1)\r\ny", "5行目 : 配列ではありません"},
        {"y = t(not n (1),\r\n1)\r\ny", "5行目 : 配列ではありません"},
        {"y = t((n (nope)),\r\n1)\r\ny", "5行目 : 配列ではありません"},
        {"y = t(nope (1),\r\n1)\r\ny", "5行目 : エラー：nope は未定義です"},
        {"y = t(s (1),\r\n1)\r\ny", "5行目 : )がありません"},
        {"y = t(n\r\n(1),\r\n1)\r\ny", "6行目 : )がありません"},
    };
    std::vector<std::string> scripts;
    for (const auto& f : forms)
        scripts.push_back(std::string(kHead) + f.body);
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true})
        for (std::size_t i = 0; i < std::size(forms); ++i)
            rows.push_back({global, 64, 100000, scripts[i].c_str(), "", forms[i].error, "", forms[i].error});
    runTwoRunCases(rows);
}

TEST(IndexGroupsEnding, InSubsAtEveryLimit)
{
    const char* inLoop = "sub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to 2\r\ny = t((i < n\r\n< 2),\r\n1)\r\nnext\r\nreturn y\r\nend sub\r\nf(3)";
    const char* returned = "sub f(n As Variant)\r\nt = 'abc'\r\nreturn t(1 + i (1),\r\n1)\r\nend sub\r\ni = 1\r\nf(3)";
    const char* condition = "sub f(n As Variant)\r\nt = 'abc'\r\nc = 0\r\nwhile c < 3\r\nc = c + 1\r\nif t((n not 1),\r\n1) = 'a' then\r\nreturn 1\r\nend\r\nwend\r\nreturn 0\r\nend sub\r\nf(2)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    for (bool global : {false, true}) {
        const char* second = "5行目 : ')'がありません";
        runStepSweep({global, inLoop, "10 2 3 3 3 4", "", "5行目 : ')'がありません", "", global ? defined : second});
        runStepSweep({global, returned, "6 7 2 3 3", "", "3行目 : 配列ではありません", "",
                      global ? defined : "3行目 : 配列ではありません"});
        runStepSweep({global, condition, "13 2 3 4 5 6", "", "6行目 : ')'がありません", "",
                      global ? defined : "6行目 : ')'がありません"});
    }
}

} // namespace
