// "return then" (or break) with the value going on from it on the next line, calls in it: the
// word an empty operand, the calls made on that line; values, failures inside and outside the
// called Subs, the call depth, read skipping in a loop, the steps, local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

const char* const kG = "sub g(k As Variant)\r\nreturn k * 5\r\nend sub\r\n";

std::string withG(const char* rest) { return std::string(kG) + rest; }

TEST(ReturnOfAWordWithCalls, ValuesAndFailures)
{
    const std::string plain = withG("sub f(n As Variant)\r\nx = 1\r\nreturn then\r\n+ g(n)\r\nend sub\r\nf(2) & f(3)");
    const std::string two = withG("sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n"
                                  "sub f(n As Variant)\r\nx = 1\r\nreturn break\r\n& w(n, x) & g(g(n))\r\nend sub\r\nf(2)");
    const std::string builtin = withG("sub f(n As Variant)\r\nreturn then\r\n- LEN('abc') * g(n) + n\r\nend sub\r\nf(1)");
    const std::string inCallee = "sub z(k As Variant)\r\nreturn 1 / k\r\nend sub\r\n"
                                 "sub f(n As Variant)\r\nreturn then\r\n+ z(n - 2)\r\nend sub\r\nf(3) & f(2)";
    const std::string inArgument = withG("sub f(n As Variant)\r\nreturn then\r\n+ g(n / 0)\r\nend sub\r\nf(1)");
    const std::string nowhere = withG("sub f(n As Variant)\r\nreturn then\r\n+ g(n) & q(1)\r\nend sub\r\nf(1)");
    const std::string partRun = withG("sub f(n As Variant)\r\nif n > 1 then\r\nreturn break\r\n* g(n)\r\nend\r\n"
                                      "return 'n'\r\nend sub\r\nf(1) & f(2)");
    const std::string top = withG("n = 2\r\nreturn then\r\n+ g(n)\r\n");
    const std::string recursive = "sub d(k As Variant)\r\nif k > 0 then return d(k - 1) + 1\r\nreturn 0\r\nend sub\r\n"
                                  "sub f(n As Variant)\r\nreturn then\r\n+ d(n)\r\nend sub\r\nf(3)";
    const char* gDefined = "1行目 : Sub：g は定義済です ";
    const std::vector<TwoRunCase> cases = {
        {false, 64, 100000, plain.c_str(), "1015|string", "", "1015|string", ""},
        {true, 64, 100000, plain.c_str(), "1015|string", "", "", gDefined},
        {false, 64, 100000, two.c_str(), "2150|string", "", "2150|string", ""},
        {true, 64, 100000, two.c_str(), "2150|string", "", "", gDefined},
        {false, 64, 100000, builtin.c_str(), "-14|double", "", "-14|double", ""},
        {false, 64, 100000, inCallee.c_str(), "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 100000, inCallee.c_str(), "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：z は定義済です "},
        {false, 64, 100000, inArgument.c_str(), "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, nowhere.c_str(), "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
        {true, 64, 100000, nowhere.c_str(), "", "6行目 : エラー：q は未定義です", "", gDefined},
        {false, 64, 100000, partRun.c_str(), "n0|string", "", "n0|string", ""},
        {false, 64, 100000, top.c_str(), "10|double", "", "10|double", ""},
        // a local Sub is not found from its own body; a global one recursing meets the depth limit
        {false, 64, 100000, recursive.c_str(), "", "2行目 : エラー：d は未定義です", "", "2行目 : エラー：d は未定義です"},
        {true, 64, 100000, recursive.c_str(), "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：d は定義済です "},
        {true, 3, 100000, recursive.c_str(), "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：d は定義済です "},
    };
    runTwoRunCases(cases);
}

// the value over line ends, its calls on its last line: blank lines, a comment and a group
// between; a division before the last line end fails as the next line is read, one in a call's
// list on its own line; a list over a line end leaves the call for the reader
TEST(ReturnOfAWordWithCalls, OverLineEnds)
{
    struct Row {
        const char* value;
        const char *result, *error;
    };
    const Row rows[] = {
        {"+ n\r\n\r\n& g(n) + g(1)", "21053155|string", ""},
        {"- x // c\r\n* g(n)", "-1-1|string", ""},
        {"+ (n\r\n& g(n))", "210315|string", ""},
        {"+ n / 0\r\n& g(n)", "", "8行目 : ゼロ除算エラー"},
        {"+ n\r\n& g(n / 0)", "", "8行目 : ゼロ除算エラー"},
        {"* g(\r\nn) & n", "0203|string", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        const std::string script = withG("sub f(n As Variant)\r\nx = 1\r\nreturn then\r\n") + r.value + "\r\nend sub\r\nf(2) & f(3)";
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), r.result, r.error, r.result, r.error},
            {true, 64, 100000, script.c_str(), r.result, r.error, "", "1行目 : Sub：g は定義済です "},
        });
    }
    const std::string lines = withG("sub f(n As Variant)\r\nx = 1\r\nreturn then\r\n+ n\r\n\r\n& g(n) + g(1)\r\nend sub\r\nf(2) & f(3)");
    runStepSweep({false, lines.c_str(), "4 11 5 6 6 2 2 2 2 5 6 6 2 2 2 2", "21053155|string", "", "21053155|string", ""});
}

// each step limit names the line reached: the return, its value's line, the callee's lines;
// in a loop the return taken in one call and read skipping after an exit in the other
TEST(ReturnOfAWordWithCalls, StepLimits)
{
    const std::string plain = withG("sub f(n As Variant)\r\nx = 1\r\nreturn then\r\n+ g(n)\r\nend sub\r\nf(2) & f(3)");
    runStepSweep({false, plain.c_str(), "4 9 5 6 6 2 2 5 6 6 2 2", "1015|string", "", "1015|string", ""});
    const std::string loop = withG("sub f(n As Variant)\r\nx = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif i = n then exit\r\n"
                                   "return then\r\n& g(i)\r\nnext\r\nreturn x\r\nend sub\r\nf(1) & '/' & f(3)");
    runStepSweep({false, loop.c_str(), "4 14 5 6 6 6 7 8 8 9 9 12 12 5 6 6 6 7 8 8 9 9 2 2", "1/5|string", "",
                  "1/5|string", ""});
}

} // namespace
