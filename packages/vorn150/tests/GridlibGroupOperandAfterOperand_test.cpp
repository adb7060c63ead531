// A text's index going on over line ends whose group holds an operand straight after an
// operand: the reader's group ends there, its ")" wanted on that operand's line, the operand
// never read; a name found nowhere before it fails first, a "(" after a name opens its list.
#include "TwoRunCases.h"

namespace {

constexpr const char* kHead = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\n";

TEST(GroupOperandAfterOperand, GroupsCloseWanted)
{
    const struct {
        const char* body;
        const char* error;
    } forms[] = {
        {"y = t(((n\r\n'a')),\r\n1)\r\ny", "6行目 : ')'がありません"},
        {"y = t(n + (k 1),\r\n2)\r\ny", "5行目 : ')'がありません"},
        {"y = t((n 1)\r\n)\r\ny", "5行目 : ')'がありません"},
        {"y = t((n nope),\r\n1)\r\ny", "5行目 : ')'がありません"},
        {"y = t((nope 1),\r\n1)\r\ny", "5行目 : エラー：nope は未定義です"},
        {"y = t((n (1)),\r\n1)\r\ny", "5行目 : 配列ではありません"},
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

TEST(GroupOperandAfterOperand, InSubs)
{
    const char* inLoop = "sub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to 2\r\ny = t((i\r\n\r\n2),\r\n1)\r\nnext\r\nreturn y\r\nend sub\r\nf(3)";
    const char* returned = "sub f(n As Variant)\r\nt = 'abc'\r\nreturn t((n 1),\r\n1)\r\nend sub\r\nf(3)";
    const char* defined = "1行目 : Sub：f は定義済です ";
    runTwoRunCases({
        {false, 64, 100000, inLoop, "", "6行目 : ')'がありません", "", "6行目 : ')'がありません"},
        {true, 64, 100000, inLoop, "", "6行目 : ')'がありません", "", defined},
        {false, 64, 100000, returned, "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {true, 64, 100000, returned, "", "3行目 : ')'がありません", "", defined},
    });
    runStepSweep({false, inLoop, "11 2 3 3 3 4", "", "6行目 : ')'がありません", "", "6行目 : ')'がありません"});
}

} // namespace
