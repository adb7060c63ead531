// A value of bare names whose last operand is a comment, a name in it found nowhere or a Sub
// taking parameters named bare: it fails as that name is read, after the Subs called before it.
#include "TwoRunCases.h"

namespace {

constexpr const char* kW = "sub w()\r\nreturn 'w'\r\nend sub\r\n";

TEST(CommentLastFailingBare, FailsAtTheNameRead)
{
    const std::string nowhereAfterCall = std::string(kW) + "s = w & nope & // c\r\ns";
    const std::string nowhereFirst = std::string(kW) + "s = nope & w & // c\r\ns";
    const std::string takingOne = "sub p(a As Variant)\r\nreturn a\r\nend sub\r\ns = p & // c\r\ns";
    const std::string inLoop = std::string(kW) + "sub p2(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nk = 1\r\n"
                               "for i = 1 to 2\r\ns = w & k & p2 + // c\r\nnext\r\ns";
    const struct {
        const std::string& script;
        const char* error;
        const char* sub;
    } rows[] = {
        {nowhereAfterCall, "4行目 : エラー：nope は未定義です", "w"},
        {nowhereFirst, "4行目 : エラー：nope は未定義です", "w"},
        {takingOne, "4行目 : p：関数呼び出しに'('がありません", "p"},
        {inLoop, "9行目 : p2：関数呼び出しに'('がありません", "w"},
    };
    std::vector<std::string> defined;
    for (const auto& r : rows)
        defined.push_back(std::string("1行目 : Sub：") + r.sub + " は定義済です ");
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        cases.push_back({false, 64, 100000, rows[i].script.c_str(), "", rows[i].error, "", rows[i].error});
        cases.push_back({true, 64, 100000, rows[i].script.c_str(), "", rows[i].error, "", defined[i].c_str()});
    }
    runTwoRunCases(cases);
    runStepSweep({false, inLoop.c_str(), "4 7 8 8 8 9 2 2", "", rows[3].error, "", rows[3].error}, "w");
}

} // namespace
