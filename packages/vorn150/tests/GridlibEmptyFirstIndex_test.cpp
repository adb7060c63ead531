// A text's list whose first index is empty, "t(,": the reader passes the "," and the line ends
// after it and wants the list's ")" at the symbol it finds there, never reading it; a ")" there
// closes an empty index, a sign reads on.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kHead = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nc = 0\r\n";

TEST(EmptyFirstIndex, WantedPastTheLineEnds)
{
    const struct {
        const char* body;
        const char* value;
        const char* error;
    } forms[] = {
        {"y = t(,\r\n\r\n1)\r\ny", "", "8行目 : )がありません"},
        {"return t(,\r\n\r\nnope)", "", "8行目 : )がありません"},
        {"y = k & t(,\r\n// c\r\n1)\r\ny", "", "7行目 : )がありません"},
        {"y = s & t( ,\r\n'a')\r\ny", "", "7行目 : )がありません"},
        {"t(,\r\n(1))\r\nc", "", "7行目 : )がありません"},
        {"if t(,\r\n\r\n1 / 0) then c = 1\r\nc", "", "8行目 : )がありません"},
        {"if t(,\r\n,1) = 'a' then\r\nc = 1\r\nend\r\nc", "", "7行目 : )がありません"},
        {"y = t(,\r\n)\r\ny", "", "7行目 : インデックスが範囲外"},
        {"y = t(,\r\n-1)\r\ny", "abcdef|string", ""},
    };
    std::vector<std::string> scripts;
    for (const auto& f : forms)
        scripts.push_back(std::string(kHead) + f.body);
    std::vector<TwoRunCase> rows;
    for (bool global : {false, true})
        for (std::size_t i = 0; i < std::size(forms); ++i)
            rows.push_back({global, 64, 100000, scripts[i].c_str(), forms[i].value, forms[i].error, forms[i].value,
                            forms[i].error});
    runTwoRunCases(rows);
}

TEST(EmptyFirstIndex, ConditionInASubsLoop)
{
    const char* inLoop = "sub f(n As Variant)\r\nt = 'abc'\r\nc = 0\r\nfor i = 1 to 2\r\nc = c + i\r\nif t(,\r\n\r\nn) = 'a' then return 1\r\nnext\r\nreturn c\r\nend sub\r\nf(2)";
    for (bool global : {false, true})
        runStepSweep({global, inLoop, "12 2 3 4 4 4 5 6", "", "8行目 : )がありません", "",
                      global ? "1行目 : Sub：f は定義済です " : "8行目 : )がありません"});
}

} // namespace
