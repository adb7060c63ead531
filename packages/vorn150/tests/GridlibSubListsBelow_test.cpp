// A Sub taking parameters named at a line's end in a value over line ends, its list first on
// a later line ("return n &\r\nh\r\n(n)"): called with that list as a built-in is, its
// arguments read and failing there, what follows computed on the lines the reader computes it
// on. A Sub taking none, a variable of that name or a name not yet defined, and a one-line if's
// part, read as before. Every step limit, local and global Subs, two runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

const std::string kSubs = "sub g\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\n"
                          "end sub\r\nsub h2(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nc = 0\r\n";

struct Row {
    std::string script;
    const char *value, *error; // local and global Subs alike, the first run
    const char* lines;         // local Subs: the line each step limit from 1 on fails at
};

// kSubs defines g globally too: a second run with global Subs fails there
void runRows(const Row* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.script);
        const bool defines = r.script.rfind(kSubs, 0) == 0;
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.value, r.error, defines ? "" : r.value,
             defines ? "1行目 : Sub：g は定義済です " : r.error},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, "g");
    }
}

TEST(SubListsBelow, CalledWithTheList)
{
    const Row rows[] = {
        {kSubs + "sub f(n As Variant)\r\nreturn n &\r\nh\r\n(n) & '.'\r\nend sub\r\nf(2) & '/' & f(5)",
         "24./510.|string", "", "5 8 11 12 17 13 13 6 6 13 13 6 6"},
        // a blank line before the list, two arguments
        {kSubs + "sub f(n As Variant)\r\nreturn 'a' &\r\nh2\r\n\r\n(n, 'b') & c\r\nend sub\r\nf(2)",
         "a2b0|string", "", "5 8 11 12 18 13 13 9 9"},
        // run on the last pass, read skipping on the passes before
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn i &\r\nh\r\n(i) & '.'\r\n"
                 "next\r\nreturn 'e'\r\nend sub\r\nf(2) & '/' & f(5)",
         "24./e|string", "",
         "5 8 11 12 21 13 13 13 14 14 15 15 17 18 14 14 15 15 6 6 13 13 13 14 14 15 15 17 18 14 14 15 15 17 "
         "18 14 14 15 15 17 18 14 14 15 15 17 19 19"},
        // the script's own return, a Sub called bare before it
        {kSubs + "n = 3\r\nreturn - g *\r\nh\r\n(n) + c", "-29|double", "", "5 8 11 12 13 13 2 3 3 6 6"},
        // a call in the list, a built-in's list below after it
        {kSubs + "n = 3\r\nreturn n &\r\nh\r\n(h(n)) &\r\nLEN\r\n('ab')", "3122|string", "", "5 8 11 12 13 13 6 6 6 6"},
        // assigned
        {kSubs + "sub f(n As Variant)\r\ny = n +\r\nh\r\n(2)\r\nreturn y & c\r\nend sub\r\nf(1) & f(3)",
         "5070|string", "", "5 8 11 12 18 13 6 6 16 16 13 6 6 16 16"},
    };
    runRows(rows, std::size(rows));
}

TEST(SubListsBelow, FailuresNameTheirLines)
{
    const Row rows[] = {
        // failing in the list, on the list's line
        {kSubs + "sub f(n As Variant)\r\nreturn 1 +\r\nh\r\n\r\n(n / 0)\r\nend sub\r\nf(2)",
         "", "16行目 : ゼロ除算エラー", "5 8 11 12 18 13 13"},
        {kSubs + "sub f(n As Variant)\r\nreturn 1 +\r\nh\r\n(q)\r\nend sub\r\nf(2)",
         "", "15行目 : エラー：q は未定義です", "5 8 11 12 17 13 13"},
        // in the Sub called
        {kSubs + "sub z(m As Variant)\r\nreturn m / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn n &\r\nz\r\n(n)\r\n"
                 "end sub\r\nf(2)",
         "", "14行目 : ゼロ除算エラー", "5 8 11 12 15 20 16 16 13 13"},
        // a division after the call fails on the line the reader computes it on
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) / 0\r\nend sub\r\nf(2)",
         "", "16行目 : ゼロ除算エラー", "5 8 11 12 17 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nreturn n &\r\nh\r\n(n) + h\r\n(1) \\ 0\r\nend sub\r\nf(2)",
         "", "17行目 : ゼロ除算エラー", "5 8 11 12 18 13 13 6 6 6 6"},
        // too few arguments
        {kSubs + "n = 3\r\nreturn 'a' &\r\nh2\r\n(n)", "a3|string", "", "5 8 11 12 13 13 9 9"},
    };
    runRows(rows, std::size(rows));
}

TEST(SubListsBelow, OthersReadAsBefore)
{
    const Row rows[] = {
        // a Sub taking none, a variable of that name, a Sub not defined yet: as the reader reads each
        {kSubs + "n = 3\r\nreturn 'a' &\r\ng\r\n(n)", "a5|string", "", "5 8 11 12 13 13 2 3 3"},
        {std::string("h = 'abc'\r\nn = 1\r\nreturn n &\r\nh\r\n(2)"), "1abc|string", "", "2 3 3"},
        {std::string("n = 1\r\nreturn n &\r\nh\r\n(n)\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub"),
         "", "3行目 : エラー：h は未定義です", "2 2"},
        // a one-line if's part: the list's line is a statement of its own when the part is skipped
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return n &\r\nh\r\n(n)\r\nreturn 'e'\r\nend sub\r\nf(1) & f(2)",
         "e24|string", "", "5 8 11 12 18 13 13 13 6 6 16 16 13 13 13 6 6"},
        // an else part
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then\r\nreturn 'a'\r\nelse\r\nreturn n &\r\nh\r\n(n)\r\nend\r\n"
                 "return 'e'\r\nend sub\r\nf(1) & f(2)",
         "12a|string", "", "5 8 11 12 22 13 14 14 16 16 6 6 13 14 14 16 16 18"},
        // in a do loop, the part skipped on the passes before
        {kSubs + "sub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n > 3 then return n &\r\nh\r\n(n)\r\nloop\r\nend sub\r\n"
                 "f(1)",
         "48|string", "", "5 8 11 12 20 13 14 15 15 15 6 6 19 14 15 15 15 6 6 19 14 15 15 15 6 6"},
    };
    runRows(rows, std::size(rows));
}

// calling itself: found nowhere where Subs are local, else as deep as the call depth lets it
TEST(SubListsBelow, CallingItself)
{
    const char* own =
        "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn n +\r\nf\r\n(n - 1)\r\nend sub\r\nf(30)";
    runTwoRunCases({
        {false, 64, 100000, own, "", "6行目 : エラー：f は未定義です", "", "6行目 : エラー：f は未定義です"},
        {true, 64, 100000, own, "465|double", "", "", "1行目 : Sub：f は定義済です "},
        {true, 5, 100000, own, "", "7行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
    });
}

} // namespace
