// "return then|break" whose value on the next lines holds a call whose list goes on over a line
// end after an argument: the call made on its ")"'s line, each argument read on its own line
// (a division or a name found nowhere failing there), other calls on their own lines. g counts
// its calls in c, which a local Sub does not see. The steps at each limit, local and global
// Subs, two runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSubs = "c = 0\r\nsub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub w(a As Variant, b As Variant)\r\nreturn a - b\r\nend sub\r\n";

struct Row {
    std::string body;                 // after kSubs
    const char *local, *localError;   // both runs alike
    const char *global, *globalError; // the first run; the second fails at g's definition
    const char* lines;                // local Subs: the line each step limit from 1 on fails at
};

void runRows(const Row* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        const std::string script = kSubs + r.body;
        SCOPED_TRACE(r.body);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), r.local, r.localError, r.local, r.localError},
            {true, 64, 100000, script.c_str(), r.global, r.globalError, "", "2行目 : Sub：g は定義済です "},
        });
        runStepSweep({false, script.c_str(), r.lines, r.local, r.localError, r.local, r.localError});
    }
}

TEST(ReturnOfAWordListsOverLines, CalledOnTheCloseLine)
{
    const std::string head = "sub f(n As Variant)\r\nx = 1\r\nreturn then\r\n";
    const std::string tail = "\r\nend sub\r\nf(2) & '/' & f(3) & '/' & c";
    const char* const cNowhere = "3行目 : エラー：c は未定義です";
    const Row rows[] = {
        {head + "& w(n,\r\nx)" + tail, "1/2/0|string", "", "1/2/0|string", "", "2 6 9 15 10 11 11 7 7 10 11 11 7 7"},
        {head + "& w(n +\r\n1, x)" + tail, "2/3/0|string", "", "2/3/0|string", "", "2 6 9 15 10 11 11 7 7 10 11 11 7 7"},
        // the inner call's list crossing the line end, the outer made on the same line
        {head + "& w(n, w(1,\r\n2))" + tail, "3/4/0|string", "", "3/4/0|string", "",
         "2 6 9 15 10 11 11 7 7 7 7 10 11 11 7 7 7 7"},
        // a call inside the list made on its own line, before the outer one
        {head + "& w(g(n),\r\nx)" + tail, "", cNowhere, "9/14/2|string", "", "2 6 9 15 10 11 11 3"},
        // calls on earlier lines of the value
        {head + "+ g(1)\r\n& w(n,\r\n\r\nx)" + tail, "", cNowhere, "51/52/2|string", "", "2 6 9 17 10 11 11 3"},
        {head + "& w(n,\r\nx) + g(\r\nn)" + tail, "", cNowhere, "110/215/2|string", "", "2 6 9 16 10 11 11 7 7 3"},
        {head + "+ LEN(n)\r\n\r\n- 0" + tail, "1/1/0|string", "", "1/1/0|string", "", "2 6 9 16 10 11 11 10 11 11"},
        // failures named on the line they are read on
        {head + "& w(n / 0,\r\nx)" + tail, "", "12行目 : ゼロ除算エラー", "", "12行目 : ゼロ除算エラー", "2 6 9 15 10 11 11"},
        {head + "& w(q,\r\nx)" + tail, "", "12行目 : エラー：q は未定義です", "", "12行目 : エラー：q は未定義です",
         "2 6 9 15 10 11 11"},
        {head + "& w(n,\r\nq)" + tail, "", "13行目 : エラー：q は未定義です", "", "13行目 : エラー：q は未定義です",
         "2 6 9 15 10 11 11"},
        {head + "& g(2)\r\n+ g(1 / 0)" + tail, "", cNowhere, "", "13行目 : ゼロ除算エラー", "2 6 9 15 10 11 11 3"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

// in loops, run on some passes and read skipping on others
TEST(ReturnOfAWordListsOverLines, InLoops)
{
    const Row rows[] = {
        {"sub f(n As Variant)\r\nx = 1\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn break\r\n& w(i,\r\nx) + g(i)\r\n"
         "next\r\nreturn 0\r\nend sub\r\nf(2) & '/' & f(5) & '/' & c",
         "", "3行目 : エラー：c は未定義です", "110/0/1|string", "",
         "2 6 9 19 10 11 11 11 12 12 13 13 16 12 12 13 13 7 7 3"},
        {"sub f(n As Variant)\r\nx = 1\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = n then exit\r\nreturn then\r\n+ g(i)\r\n"
         "* w(\r\ni, g(\r\nx))\r\nwend\r\nreturn i\r\nend sub\r\nf(1) & '/' & f(2) & '/' & c",
         "", "3行目 : エラー：c は未定義です", "1/-20/2|string", "",
         "2 6 9 23 10 11 12 13 14 14 15 15 21 21 10 11 12 13 14 14 15 15 3"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

// A Sub called bare on an earlier line of the value runs before the calls after it: where
// those calls go too deep, the bare Sub's own call fails first, on its line. Depth 5, h not
// seen by a local f.
TEST(ReturnOfAWordListsOverLines, BareSubBeforeACallTooDeep)
{
    const std::string head = "sub h\r\nreturn 'h'\r\nend sub\r\nsub f(n As Variant)\r\nx = 2\r\n";
    const char* const defined = "1行目 : Sub：h は定義済です ";
    const char* const deep = "エラー：呼び出しの入れ子が深すぎます";
    struct Row {
        std::string body;                      // after head
        const char *localError, *globalError; // the first run
    };
    const Row rows[] = {
        {"while x < 5\r\nx = x + 1\r\nreturn then\r\n& h\r\n\r\n& 2 and f(n - 1) + x\r\nwend\r\nend sub\r\n"
         "f(3) & '/' & f(1)",
         "9行目 : エラー：h は未定義です", "9行目 : "},
        // the call first, h after it
        {"while x < 5\r\nx = x + 1\r\nreturn then\r\n& f(n - 1)\r\n\r\n& 2 and h + x\r\nwend\r\nend sub\r\n"
         "f(3) & '/' & f(1)",
         "9行目 : エラー：f は未定義です", "9行目 : "},
        {"return then\r\n& h\r\n& f(n - 1)\r\nend sub\r\nf(3)", "7行目 : エラー：h は未定義です", "7行目 : "},
        {"return then\r\n& 1\r\n& h & f(n - 1)\r\nend sub\r\nf(3)", "8行目 : エラー：h は未定義です", "8行目 : "},
    };
    for (const Row& r : rows) {
        const std::string script = head + r.body;
        const std::string globalError = std::string(r.globalError) + deep;
        SCOPED_TRACE(script);
        runTwoRunCases({
            {false, 5, 100000, script.c_str(), "", r.localError, "", r.localError},
            {true, 5, 100000, script.c_str(), "", globalError.c_str(), "", defined},
        });
    }
}

} // namespace
