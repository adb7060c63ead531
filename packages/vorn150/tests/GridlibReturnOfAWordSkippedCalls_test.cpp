// "return then|break" whose value on the next lines holds calls, read skipping after an exit or
// a continue: its calls' lists are read, no call made (g counts its calls in c, which a local
// Sub does not see), then the loop goes on; and run with a call's "(" ending a line, its list on
// the value's last line. The steps at each limit, local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kCounted = "c = 0\r\nsub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n";
const std::string kPair = "sub w(a As Variant, b As Variant)\r\nreturn a - b\r\nend sub\r\n";

struct SkipRow {
    const char* body; // after kCounted
    const char *local, *localError;   // both runs alike
    const char *global, *globalError; // the first run; the second fails at g's definition
    const char* lines;                // local Subs: the line each step limit from 1 on fails at
};

// each row run twice with local and global Subs, and under each step limit (local Subs); the
// row's body follows head
template <std::size_t N>
void runRows(const SkipRow (&rows)[N], const std::string& head)
{
    for (const SkipRow& r : rows) {
        const std::string script = head + r.body;
        SCOPED_TRACE(r.body);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), r.local, r.localError, r.local, r.localError},
            {true, 64, 100000, script.c_str(), r.global, r.globalError, "", "2行目 : Sub：g は定義済です "},
        });
        runStepSweep({false, script.c_str(), r.lines, r.local, r.localError, r.local, r.localError});
    }
}

TEST(ReturnOfAWordSkippedCalls, ReadSkippingInLoops)
{
    const SkipRow rows[] = {
        // skipped while i < n, then run: the calls made on the value's line
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn break\r\n- g(i) & g(i + 1)\r\n"
         "next\r\nreturn 0\r\nend sub\r\nf(2) & '/' & c",
         "", "3行目 : エラー：c は未定義です", "-1015/2|string", "", "2 6 14 7 7 7 8 8 9 9 11 8 8 9 9 3"},
        {"sub f(n As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = n then exit\r\nreturn then\r\n+ 2 * g(i)\r\n"
         "wend\r\nreturn i\r\nend sub\r\nf(1) & '/' & c",
         "1/0|string", "", "1/0|string", "", "2 6 16 7 8 9 10 10 11 11 14 14"},
        {"sub f(n As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\nif i >= n then exit\r\nreturn then\r\n\r\n& g(LEN('ab')) - 1\r\n"
         "loop until i > 3\r\nreturn i\r\nend sub\r\nf(1) & '/' & f(2) & '/' & c",
         "", "3行目 : エラー：c は未定義です", "1/-1/1|string", "", "2 6 17 7 8 9 10 10 11 11 15 15 7 8 9 10 10 11 11 3"},
        // skipped, a division by zero in a list and a name found nowhere are not failures
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nexit\r\nreturn then\r\n& g(1 / 0) & q(2)\r\nnext\r\nreturn 'e'\r\n"
         "end sub\r\nf(1) & c",
         "e0|string", "", "e0|string", "", "2 6 14 7 7 7 8 9 9 12 12"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nexit\r\nreturn then\r\n+ 5 & g(1)\r\nnext\r\nend sub\r\nf(1)", "|variant",
         "", "|variant", "", "2 6 13 7 7 7 8 9 9"},
    };
    runRows(rows, kCounted);
    // a call's "(" ending a line, its list on the next
    const std::string listed[] = {
        kPair + "sub f(n As Variant)\r\nx = 1\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i = n then exit\r\n"
                "return break\r\n& w(\r\nn, 'a') + g(1)\r\nwend\r\nreturn i\r\nend sub\r\nf(1) & '/' & f(2) & '/' & c",
        kPair + "sub f(n As Variant)\r\nx = 1\r\nfor i = 1 to 2\r\nexit\r\nreturn then\r\n* g(\r\n\r\nn / 0) & q(1)\r\n"
                "next\r\nreturn x\r\nend sub\r\nf(1) & '/' & c",
    };
    const SkipRow listedRows[] = {
        {listed[0].c_str(), "", "3行目 : エラー：c は未定義です", "1/25/1|string", "",
         "2 6 9 21 10 11 12 13 14 14 15 15 19 19 10 11 12 13 14 14 15 15 7 7 3"},
        {listed[1].c_str(), "1/0|string", "", "1/0|string", "", "2 6 9 20 10 11 11 11 12 13 13 18 18"},
    };
    runRows(listedRows, kCounted);
}

// the list read on the value's last line: the call made there, a failure in it named there
TEST(ReturnOfAWordSkippedCalls, AListOpeningOverALineEnd)
{
    const char* const tail = "\r\nend sub\r\nf(2) & '/' & f(3) & '/' & c";
    const std::string head = kPair + "sub f(n As Variant)\r\nx = 1\r\nreturn then\r\n";
    const std::string texts[] = {
        head + "* g(\r\n\r\nn) & c" + tail, head + "& w(\r\nn, x) + g(1)" + tail, head + "- g(\r\n(n) + 1)" + tail,
        head + "+ 1\r\n& g(\r\nn / 0)" + tail, head + "& g(\r\nq(1))" + tail,
        // a line end after an argument: the reader's
        head + "& w(n,\r\nx)" + tail,
    };
    const char* const cntNowhere = "3行目 : エラー：c は未定義です";
    const SkipRow rows[] = {
        {texts[0].c_str(), "", cntNowhere, "01/02/2|string", "", "2 6 9 16 10 11 11 3"},
        {texts[1].c_str(), "", cntNowhere, "15/25/2|string", "", "2 6 9 15 10 11 11 7 7 3"},
        {texts[2].c_str(), "", cntNowhere, "-15/-20/2|string", "", "2 6 9 15 10 11 11 3"},
        {texts[3].c_str(), "", "14行目 : ゼロ除算エラー", "", "14行目 : ゼロ除算エラー", "2 6 9 16 10 11 11"},
        {texts[4].c_str(), "", "13行目 : エラー：q は未定義です", "", "13行目 : エラー：q は未定義です", "2 6 9 15 10 11 11"},
        {texts[5].c_str(), "1/2/0|string", "", "1/2/0|string", "", "2 6 9 15 10 11 11 7 7 10 11 11 7 7"},
    };
    runRows(rows, kCounted);
}

} // namespace
