// Assignments and held returns over line ends where a Sub called by its bare name stands before
// calls with lists: the bare Sub runs on its name's line, before the calls after it, each call
// on its own line, the value computed on its last; and a Sub wanting its list named bare after
// calls. h adds 10 to c, g counts its calls in c;
// a local Sub in f sees neither c. The steps at each limit, local and global Subs, two runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSubs = "c = 0\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n";

struct Row {
    std::string body;                 // after kSubs
    const char *local, *localError;   // both runs alike
    const char *global, *globalError; // the first run; the second fails at h's definition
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
            {true, 64, 100000, script.c_str(), r.global, r.globalError, "", "2行目 : Sub：h は定義済です "},
        });
        runStepSweep({false, script.c_str(), r.lines, r.local, r.localError, r.local, r.localError});
    }
}

const char* const kNoC = "3行目 : エラー：c は未定義です";

TEST(BareSubsBeforeCalls, Assigned)
{
    const Row rows[] = {
        // h's change to c seen by the call after it
        {"x = h\r\n& g(c) -\r\nh\r\nx & c", "021|string", "", "021|string", "", "2 6 10 3 4 4 7 8 8 3 4 4 13"},
        {"x = 1\r\n& h & g(1)\r\n& h\r\nx & c", "1h5h21|string", "", "1h5h21|string", "", "2 6 10 3 4 4 7 8 8 3 4 4 13"},
        // the target read before the value: c a number, the value a text
        {"c = h &\r\ng(c)\r\nc", "", "12行目 : c integer に stringは 代入できません", "",
         "12行目 : c integer に stringは 代入できません", "2 6 10 3 4 4 7 8 8"},
        {"sub f(n As Variant)\r\nx = h\r\n& g(n)\r\nreturn x\r\nend sub\r\nf(2) & '/' & f(3)", "", kNoC,
         "h10/h15|string", "", "2 6 10 15 11 3"},
        {"for i = 1 to 2\r\nx = h &\r\ng(i) & h\r\nnext\r\nx & c", "h10h42|string", "", "h10h42|string", "",
         "2 6 10 10 10 11 3 4 4 7 8 8 3 4 4 13 11 3 4 4 7 8 8 3 4 4 13 11 14"},
        // failures on the line they are read on, after h has run
        {"x = h\r\n& g(1 / 0)", "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー", "2 6 10 3 4 4"},
        {"x = h &\r\n\r\ng(c) + q", "", "12行目 : エラー：q は未定義です", "", "12行目 : エラー：q は未定義です",
         "2 6 10 3 4 4 7 8 8"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

TEST(BareSubsBeforeCalls, HeldReturns)
{
    const Row rows[] = {
        {"sub f(n As Variant)\r\nx = 1\r\nreturn then\r\n& h\r\n& g(n)\r\nend sub\r\nf(2) & '/' & c", "", kNoC,
         "h10/11|string", "", "2 6 10 16 11 12 12 3"},
        // run on some passes, read skipping on others
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn break\r\n& h & g(i)\r\n& h\r\nnext\r\n"
         "return 0\r\nend sub\r\nf(2) & '/' & f(5) & '/' & c",
         "", kNoC, "h10h/0/21|string", "", "2 6 10 19 11 11 11 12 12 13 13 16 12 12 13 13 3"},
        {"sub f(n As Variant)\r\nreturn then\r\n& h\r\n& g(n / 0)\r\nend sub\r\nf(2)", "", kNoC, "",
         "13行目 : ゼロ除算エラー", "2 6 10 15 11 11 3"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

// A Sub taking a parameter (or a built-in) named bare on a later line after calls: the calls
// before it are made on their lines, then it fails for want of its list on the line of the
// symbol after its name
TEST(BareSubsBeforeCalls, ListWantedAfterCalls)
{
    const std::string p = "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\n";
    const std::string t = "sub t()\r\nreturn 4\r\nend sub\r\n";
    const char* const wanted14 = "14行目 : p：関数呼び出しに'('がありません";
    const char* const wanted15 = "15行目 : p：関数呼び出しに'('がありません";
    const char* const wanted16 = "16行目 : p：関数呼び出しに'('がありません";
    const char* const len15 = "15行目 : LEN：関数呼び出しに'('がありません";
    const Row rows[] = {
        {p + "return LEN('ab') &\r\np", "", wanted14, "", wanted14, "2 6 10 13 13"},
        {p + "x = g(2) +\r\ng(1)\r\n- p\r\nx", "", wanted16, "", wanted16, "2 6 10 13 7 8 8 7 8 8"},
        // a bare Sub, then a call, then p past a blank line
        {p + "return h & g(c) &\r\n\r\np", "", wanted15, "", wanted15, "2 6 10 13 13 3 4 4 7 8 8"},
        {p + "g(1) &\r\nLEN\r\nc", "", len15, "", len15, "2 6 10 13 7 8 8"},
        {p + "sub f(n As Variant)\r\nreturn n &\r\nLEN(n) & p\r\nend sub\r\nf(1)", "", wanted16, "", wanted16,
         "2 6 10 13 17 14 14"},
        // a Sub taking none called with "()" is called by its name, the value ending there:
        // the name wanting its list is never read as the value's
        {p + t + "sub f(n As Variant)\r\nreturn then\r\n& t() * LEN\r\nend sub\r\nf(1)", "4|string", "", "4|string", "",
         "2 6 10 13 16 20 17 17 14 14"},
        {p + t + "return g(1) & t() &\r\np", "54|string", "", "54|string", "", "2 6 10 13 16 16 7 8 8 14 14"},
    };
    runRows(rows, sizeof rows / sizeof rows[0]);
}

// The call after the bare Sub goes too deep: at the deepest level the bare Sub's own call fails
// first, on its name's line. Depth 5, h not seen by a local f.
TEST(BareSubsBeforeCalls, CallTooDeep)
{
    const std::string head = "sub h\r\nreturn 'h'\r\nend sub\r\nsub f(n As Variant)\r\nx = 2\r\n";
    const std::string tail = "\r\nend sub\r\nf(3)";
    const char* const defined = "1行目 : Sub：h は定義済です ";
    struct Row {
        std::string body;                      // between head and tail
        const char *localError, *globalError; // the first run
    };
    const Row rows[] = {
        {"y = 1\r\n& h\r\n\r\n& 2 and f(n - 1)\r\nreturn y", "7行目 : エラー：h は未定義です",
         "7行目 : エラー：呼び出しの入れ子が深すぎます"},
        {"y = h\r\n& f(n - 1)\r\nreturn y", "6行目 : エラー：h は未定義です", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
        {"return then\r\n& 1\r\n& h\r\n\r\n& f(n - 1)", "8行目 : エラー：h は未定義です",
         "8行目 : エラー：呼び出しの入れ子が深すぎます"},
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
