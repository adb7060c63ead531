// A Sub's call whose list goes on over line ends with a comment first in an argument: the
// reader reads the comment as an empty operand, and a name, a number or a text after it ends the
// argument, the list's ")" wanted on that symbol's line. An operator after it goes on with
// the argument instead.
#include "TwoRunCases.h"

namespace {

constexpr const char* kH = "sub h(a As Variant, b As Variant)\r\nreturn a & '|' & b\r\nend sub\r\n";

std::string withH(const char* rest)
{
    return std::string(kH) + rest;
}

TEST(CommentedArguments, CloseWantedAfterTheComment)
{
    const struct {
        std::string script;
        const char* value;
        const char* error;
    } rows[] = {
        {withH("sub f(n As Variant)\r\nfor i = 1 to 2\r\nreturn h(i,\r\n// c\r\nnope)\r\nnext\r\nend sub\r\nf(3)"), "",
         "8行目 : h：関数呼び出しに')'がありません"},
        // the Sub's own name, in its own loop
        {"sub f(n As Variant)\r\nwhile n < 9\r\nn = n + 1\r\nreturn f(n,\r\n// c\r\nn)\r\nwend\r\nend sub\r\nf(3)", "",
         "6行目 : f：関数呼び出しに')'がありません"},
        // standing alone with one argument too many, blank lines before the number
        {withH("sub f(n As Variant)\r\nif n > 1 then\r\nh(n, 'a', // c\r\n\r\n1.5)\r\nend\r\nreturn 0\r\nend sub\r\nf(3)"), "",
         "8行目 : h：関数呼び出しに')'がありません"},
        // first in the list
        {withH("sub f(n As Variant)\r\nreturn h(// c\r\nn, 1)\r\nend sub\r\nf(3)"), "", "6行目 : h：関数呼び出しに')'がありません"},
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n'x')\r\nend sub\r\nf(3)"), "", "6行目 : h：関数呼び出しに')'がありません"},
        // a name found nowhere before it fails first, on its own line
        {withH("sub f(n As Variant)\r\nk = 1\r\nreturn h(k,\r\nnope, // c\r\nn)\r\nend sub\r\nf(3)"), "",
         "7行目 : エラー：nope は未定義です"},
        // an operator after it: the comment the operator's left operand
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n+ 1)\r\nend sub\r\nf(3)"), "3|1|string", ""},
        // a text whose first character is ")" is taken for the close, the argument left empty
        {withH("sub f(n As Variant)\r\nreturn h(n, // c\r\n')x')\r\nend sub\r\nf(3)"), "3||string", ""},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows) {
        const bool own = r.script.rfind("sub f", 0) == 0;
        const char* defined = own ? "1行目 : Sub：f は定義済です " : "1行目 : Sub：h は定義済です ";
        cases.push_back({false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error});
        cases.push_back({true, 64, 100000, r.script.c_str(), r.value, r.error, "", defined});
    }
    runTwoRunCases(cases);
}

TEST(CommentedArguments, StepsInLoops)
{
    const std::string returned = withH("sub f(n As Variant)\r\nfor i = 1 to 2\r\nreturn h(i,\r\n// c\r\nnope)\r\nnext\r\nend sub\r\nf(3)");
    const std::string assigned = withH("sub f(n As Variant)\r\ny = ''\r\nwhile n < 6\r\nn = n + 1\r\ny = h(y,\r\n// c\r\nn)\r\n"
                                       "wend\r\nreturn y\r\nend sub\r\nf(3)");
    const char* atReturn = "8行目 : h：関数呼び出しに')'がありません";
    const char* atAssign = "10行目 : h：関数呼び出しに')'がありません";
    runStepSweep({false, returned.c_str(), "4 11 5 5 5 6 6", "", atReturn, "", atReturn}, "h");
    runStepSweep({false, assigned.c_str(), "4 14 5 6 7 8", "", atAssign, "", atAssign}, "h");
}

// read skipping in a block, the list's ")" is wanted at the symbol after the comment whatever
// the name leading the list is found as (here a Sub, a text, nothing), after the return's steps
TEST(CommentedArguments, ReadSkippingInBlocks)
{
    const std::string afterContinue =
        withH("sub f(n As Variant)\r\nk = 2\r\nfor i = 1 to 3\r\nif i < 3 then continue\r\nreturn h(i,\r\n// c\r\nk) & n\r\nnext\r\nend sub\r\nf(3)");
    const std::string nowhereRun =
        withH("sub f(n As Variant)\r\nwhile n < 5\r\nn = n + 1\r\nif n < 4 then\r\ncontinue\r\nend\r\nreturn h(nope, // c\r\n2)\r\nwend\r\nend sub\r\nf(1)");
    const std::string partSkipped =
        withH("sub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n > 3 then\r\nreturn h(n, // c\r\n2)\r\nend\r\nloop until n > 9\r\nend sub\r\nf(1)");
    const char* afterExit = "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nreturn q(i, // c\r\n1)\r\nnext\r\nreturn 0\r\nend sub\r\nf(3)";
    const char* textThen = "sub f(n As Variant)\r\nt = 'abc'\r\nif n > 5 then\r\nreturn t(// c\r\n\r\n'x')\r\nelse\r\nn = n + 1\r\nend\r\n"
                           "return n\r\nend sub\r\nf(3)";
    const char* textRun = "sub f(n As Variant)\r\nt = 'abc'\r\nif n > 5 then\r\nreturn t(// c\r\n\r\n'x')\r\nelse\r\nn = n + 1\r\nend\r\n"
                          "return n\r\nend sub\r\nf(9)";
    const std::string closeText = withH("sub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to 2\r\nif i < 2 then continue\r\n"
                                        "return h(n, // c\r\n')x')\r\nnext\r\nend sub\r\nf(3)");
    const std::string afterCloseText = "sub f(n As Variant)\r\nt = 'abc'\r\nfor i = 1 to 2\r\nif i < 2 then continue\r\n"
                                       "return t(n, // c\r\n')x')\r\nnext\r\nend sub\r\nf(3)";
    const char* inH = "1行目 : Sub：h は定義済です ";
    const char* inF = "1行目 : Sub：f は定義済です ";
    const struct {
        const char* script;
        const char* error;
        const char* defined;
    } rows[] = {
        {afterContinue.c_str(), "10行目 : )がありません", inH},
        {partSkipped.c_str(), "9行目 : )がありません", inH},
        {afterExit, "5行目 : )がありません", inF},
        {textThen, "6行目 : )がありません", inF},
        {textRun, "6行目 : )がありません", inF},
        // a text first ")" taken for the close: skipping, the reader reads on after it
        {afterCloseText.c_str(), "5行目 : )がありません", inF},
        // skipped twice, then run: the name found nowhere fails first
        {nowhereRun.c_str(), "10行目 : エラー：nope は未定義です", inH},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows) {
        cases.push_back({false, 64, 100000, r.script, "", r.error, "", r.error});
        cases.push_back({true, 64, 100000, r.script, "", r.error, "", r.defined});
    }
    cases.push_back({false, 64, 100000, closeText.c_str(), "3||string", "", "3||string", ""});
    runTwoRunCases(cases);
    runStepSweep({false, afterContinue.c_str(), "4 13 5 6 6 6 7 7 8 8", "", rows[0].error, "", rows[0].error}, "h");
    runStepSweep({false, nowhereRun.c_str(), "4 14 5 6 7 8 10 6 7 8 10 6 7 8 10 10", "", rows[6].error, "", rows[6].error}, "h");
}

} // namespace
