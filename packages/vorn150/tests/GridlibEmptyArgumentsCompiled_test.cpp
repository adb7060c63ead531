// A comment first in a call's argument after a comma: the reader reads it as an empty operand,
// its value cleared for that argument, and an operator leading the next line goes on from it.
#include "TwoRunCases.h"

namespace {

constexpr const char* kH = "sub h(a As Variant, b As Variant)\r\nreturn a & '|' & b\r\nend sub\r\n";
constexpr const char* kG = "sub g(a As Variant, b As Variant, c As Variant)\r\nreturn a & '|' & b & '|' & c\r\nend sub\r\n";

std::string withH(const char* rest)
{
    return std::string(kH) + rest;
}

TEST(EmptyArgumentsCompiled, OperatorGoesOnFromTheComment)
{
    const struct {
        std::string script;
        const char* value;
        const char* error;
        const char* defined;
    } rows[] = {
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n+ 1)\r\nend sub\r\nf(3)"), "3|1|string", "", "h"},
        {withH("k = 4\r\ny = h(3, // c\r\n- k) & 'e'\r\ny"), "3|-4e|string", "", "h"},
        // a call going on from a comment of its own, as the operand after it
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n+ h(1, // d\r\n+ 2))\r\nend sub\r\nf(3)"), "3|1|string", "", "h"},
        // each argument after a comma starts cleared
        {std::string(kG) + "sub f(n As Variant)\r\nreturn g(n, // c\r\n+ 1, // d\r\n& 'x')\r\nend sub\r\nf(3)", "3|1|x|string",
         "", "g"},
        {withH("sub f(n As Variant)\r\nif h(n, // c\r\n< 1) = '3|1' then\r\nreturn 'y'\r\nend\r\nreturn 'n'\r\nend sub\r\nf(3)"),
         "y|string", "", "h"},
        // nothing but the close after it: the argument is empty
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n)\r\nend sub\r\nf(3)"), "3||string", "", "h"},
        // failing on the operator's line
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n/ 0)\r\nend sub\r\nf(3)"), "", "6行目 : ゼロ除算エラー", "h"},
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n+ nope)\r\nend sub\r\nf(3)"), "", "6行目 : エラー：nope は未定義です", "h"},
        // a second comment leading the next line is no operator: the close is wanted there
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n\r\n// d\r\n= 0)\r\nend sub\r\nf(3)"), "",
         "7行目 : h：関数呼び出しに')'がありません", "h"},
        // the assignment's own error names the line after the list
        {std::string(kG) + "k = 1\r\nfor i = 1 to 2\r\nk = g(k, // c\r\n+ i, // d\r\n\r\n* 3)\r\nnext\r\nk", "",
         "10行目 : k integer に stringは 代入できません", "g"},
    };
    std::vector<std::string> defined;
    for (const auto& r : rows)
        defined.push_back(std::string("1行目 : Sub：") + r.defined + " は定義済です ");
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        cases.push_back({false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error});
        cases.push_back({true, 64, 100000, r.script.c_str(), r.value, r.error, "", defined[i].c_str()});
    }
    runTwoRunCases(cases);
}

TEST(EmptyArgumentsCompiled, StepsInLoops)
{
    const std::string inWhile =
        withH("sub f(n As Variant)\r\ny = ''\r\nwhile n < 5\r\nn = n + 1\r\ny = y & h(n, // c\r\n+ n)\r\nwend\r\nreturn y\r\nend sub\r\nf(3)");
    runStepSweep({false, inWhile.c_str(), "4 13 5 6 7 8 2 2 10 7 8 2 2 10 7 8 11 11", "4|45|5|string", "", "4|45|5|string", ""},
                 "h");
    const std::string inFor = std::string(kG) + "k = 1\r\nfor i = 1 to 2\r\nk = g(k, // c\r\n+ i, // d\r\n\r\n* 3)\r\nnext\r\nk";
    const char* typeError = "10行目 : k integer に stringは 代入できません";
    runStepSweep({false, inFor.c_str(), "4 5 5 5 6 2 2", "", typeError, "", typeError}, "g");
}

// read skipping the comment loads nothing (the comma has cleared the value); the blocks around
// it go on as run
TEST(EmptyArgumentsCompiled, ReadSkippingInBlocks)
{
    const std::string afterContinue =
        withH("sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i, // c\r\n+ n)\r\nnext\r\nend sub\r\nf(3)");
    const std::string thenSkipped = withH("sub f(n As Variant)\r\nif n > 5 then\r\nreturn h(n, // c\r\n\r\n* 2)\r\nelse\r\nn = n + 1\r\nend\r\n"
                                          "return n\r\nend sub\r\nf(3)");
    const std::string nowhereSkipped =
        withH("sub f(n As Variant)\r\nif n > 5 then\r\ny = h(n, // c\r\n& nope)\r\nend\r\nreturn n\r\nend sub\r\nf(3)");
    const std::string topWhile =
        withH("k = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k < 3 then\r\ncontinue\r\nend\r\ny = h(k, // c\r\n- 1)\r\nwend\r\ny");
    const char* defined = "1行目 : Sub：h は定義済です ";
    std::vector<TwoRunCase> cases;
    for (const auto& [script, value] : {std::pair{&afterContinue, "3|3|string"}, {&thenSkipped, "4|integer"},
                                        {&nowhereSkipped, "3|integer"}, {&topWhile, "3|-1|string"}}) {
        cases.push_back({false, 64, 100000, script->c_str(), value, "", value, ""});
        cases.push_back({true, 64, 100000, script->c_str(), value, "", "", defined});
    }
    runTwoRunCases(cases);
    runStepSweep({false, afterContinue.c_str(), "4 11 5 5 5 6 6 7 7 9 6 6 7 7 9 6 6 7 7 2 2", "3|3|string", "", "3|3|string", ""},
                 "h");
    runStepSweep({false, topWhile.c_str(), "4 5 6 7 8 10 6 7 8 10 6 7 8 10 2 2 12 6 7 8 10 13", "3|-1|string", "", "3|-1|string", ""},
                 "h");
}

} // namespace
