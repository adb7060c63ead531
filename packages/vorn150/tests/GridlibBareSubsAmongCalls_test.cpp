// Values over line ends holding both Subs called by their bare names and calls with lists:
// each bare Sub runs on its name's line, each call on its own, the value computed on its last
// line. g counts its calls in c, which a local Sub in f does not see. The steps at each limit,
// local and global Subs, two runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSubs = "sub g\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nc = 0\r\n";

struct Row {
    std::string script;
    const char *local, *localError;   // both runs alike
    const char *global, *globalError; // the first run; the second fails at the first Sub's definition
    const char* lines;                // local Subs: the line each step limit from 1 on fails at
    const char* sub = "g";            // the first Sub defined
};

void runRows(const Row* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.script);
        const std::string defined = std::string("1行目 : Sub：") + r.sub + " は定義済です ";
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.local, r.localError, r.local, r.localError},
            {true, 64, 100000, r.script.c_str(), r.global, r.globalError, "", defined.c_str()},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.local, r.localError, r.local, r.localError}, r.sub);
    }
}

TEST(BareSubsAmongCalls, EachOnItsLine)
{
    const char* const cNowhere = "2行目 : エラー：c は未定義です";
    const Row rows[] = {
        {kSubs + "return g\r\n+ g + LEN(1)", "11|double", "", "11|double", "", "5 8 9 9 2 3 3 2 3 3"},
        {kSubs + "return g +\r\nh(c) & c", "71|string", "", "71|string", "", "5 8 9 9 2 3 3 6 6"},
        // a lone value, its calls' effects seen after it
        {kSubs + "n = 3\r\nn\r\n- h(n) * g\r\nreturn c", "1|integer", "", "1|integer", "", "5 8 9 10 6 6 2 3 3 12 12"},
        {kSubs + "sub f(n As Variant)\r\nreturn g\r\n* h(n) +\r\n\r\ng\r\nend sub\r\nf(2) & '/' & f(3)", "", cNowhere,
         "25/35|string", "", "5 8 9 15 10 10 2"},
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\nreturn h(i) &\r\ng\r\nnext\r\nreturn i\r\n"
                 "end sub\r\nf(1) & '/' & f(2)",
         "", cNowhere, "1/25|string", "", "5 8 9 17 10 10 10 11 11 12 12 15 15 10 10 10 11 11 12 12 6 6 2"},
        // a Sub setting a variable read after it on a later line
        {"sub s\r\nm = 7\r\nreturn 2\r\nend sub\r\nm = 1\r\nreturn s +\r\nm * LEN('ab')", "16|double", "", "16|double", "",
         "5 6 6 2 3 3", "s"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

// assigned: the target found before the value, a Sub's change to it seen by the assignment
TEST(BareSubsAmongCalls, Assigned)
{
    const Row rows[] = {
        {kSubs + "m = 1\r\nx = g\r\n& h(m) -\r\ng\r\nx & c", "-52|string", "", "-52|string", "",
         "5 8 9 10 2 3 3 6 6 2 3 3 13"},
        {kSubs + "x = g +\r\nLEN\r\n('ab')\r\nx & c", "71|string", "", "71|string", "", "5 8 9 2 3 3 12"},
        {kSubs + "c = g +\r\nh(c)\r\nc", "7|integer", "", "7|integer", "", "5 8 9 2 3 3 6 6 11"},
        // g's count a number, the value a text
        {kSubs + "sub f(n As Variant)\r\nc = 1\r\nc = h(c) &\r\ng\r\nreturn c\r\nend sub\r\nf(1) & '/' & c", "",
         "2行目 : エラー：c は未定義です", "", "13行目 : c integer に stringは 代入できません", "5 8 9 15 10 11 6 6 2"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

TEST(BareSubsAmongCalls, FailuresOnTheirLines)
{
    const Row rows[] = {
        {kSubs + "return h(1) +\r\ng + z", "", "10行目 : エラー：z は未定義です", "", "10行目 : エラー：z は未定義です",
         "5 8 9 9 6 6 2 3 3"},
        {kSubs + "return h(1) / 0 +\r\ng", "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー", "5 8 9 9 6 6"},
        {"sub z\r\nreturn 1 / 0\r\nend sub\r\nreturn LEN('ab') &\r\nz", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー", "4 4 2 2", "z"},
        {"sub p(a As Variant)\r\nreturn a\r\nend sub\r\nreturn LEN('ab') &\r\np", "",
         "5行目 : p：関数呼び出しに'('がありません", "", "5行目 : p：関数呼び出しに'('がありません", "4 4", "p"},
        // a built-in named bare fails on the line of the symbol after its name
        {kSubs + "x = 1 +\r\nTRIM\r\n+ LEN\r\n('ab')\r\nx", "", "11行目 : TRIM：関数呼び出しに'('がありません", "",
         "11行目 : TRIM：関数呼び出しに'('がありません", "5 8 9"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

// assigned, a bare Sub before a call going too deep: the bare Sub's call fails first, on its
// line. Depth 5, h not seen by a local f.
TEST(BareSubsAmongCalls, AssignedCallTooDeep)
{
    const std::string head = "sub h\r\nreturn 'h'\r\nend sub\r\nsub f(n As Variant)\r\ny = 1\r\n";
    const std::string tail = "\r\nreturn y\r\nend sub\r\nf(3)";
    const char* const defined = "1行目 : Sub：h は定義済です ";
    struct Row {
        std::string body;                      // between head and tail
        const char *localError, *globalError; // the first run
    };
    const Row rows[] = {
        {"& h\r\n& 2 and f(n - 1)", "6行目 : エラー：h は未定義です", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
        {"& f(n - 1)\r\n& 2 and h", "6行目 : エラー：f は未定義です", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
    };
    for (const Row& r : rows) {
        const std::string script = head + r.body + tail;
        SCOPED_TRACE(script);
        runTwoRunCases({
            {false, 5, 100000, script.c_str(), "", r.localError, "", r.localError},
            {true, 5, 100000, script.c_str(), "", r.globalError, "", defined},
        });
    }
}

} // namespace
