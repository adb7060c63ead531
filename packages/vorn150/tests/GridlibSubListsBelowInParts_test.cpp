// A Sub taking parameters named at a line's end, its list first on a later line: a division
// after the call, its divisor ending the value's line, fails on the line of the symbol read
// after it, as the reader computes it there; the then-part of a one-line if holding such a
// list returns it when taken and, skipped, leaves its value to be read after the if, the Sub
// called there too. Every step limit, local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

const std::string kSubs = "sub g\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\n"
                          "end sub\r\nsub h2(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nc = 0\r\n";
const std::string kW = "sub w(m As Variant)\r\nc = c + m\r\nreturn c\r\nend sub\r\n";

using Row = FirstSubRow;

void runRows(const Row* rows, std::size_t count)
{
    runFirstSubRows(rows, count);
}

TEST(SubListsBelowInParts, DivisionsAfterTheCall)
{
    const Row rows[] = {
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) / 2 & c\r\nend sub\r\nf(2) & '/' & f(5)",
         "40/100|string", "", "5 8 11 12 17 13 13 6 6 13 13 6 6"},
        // the divisor ending its line: computed once the symbol after it is read, on that one's line
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) / 0\r\nend sub\r\nf(2)",
         "", "16行目 : ゼロ除算エラー", "5 8 11 12 17 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) / 0\r\n\r\n\r\nend sub\r\nf(2)",
         "", "18行目 : ゼロ除算エラー", "5 8 11 12 19 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) mod 0\r\nend sub\r\nf(2)",
         "", "16行目 : ゼロ除算エラー", "5 8 11 12 17 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nreturn n &\r\nh\r\n(n) + h\r\n(1) \\ 0\r\nend sub\r\nf(2)",
         "", "17行目 : ゼロ除算エラー", "5 8 11 12 18 13 13 6 6 6 6"},
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) / 2 +\r\n1 / 0\r\nend sub\r\nf(2)",
         "", "17行目 : ゼロ除算エラー", "5 8 11 12 18 13 13 6 6"},
        // something after it on its line: on the divisor's own line
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) / 0 + 1\r\nend sub\r\nf(2)",
         "", "15行目 : ゼロ除算エラー", "5 8 11 12 17 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nh\r\n(n) / 0 ' c\r\nend sub\r\nf(2)",
         "", "15行目 : ゼロ除算エラー", "5 8 11 12 17 13 13 6 6"},
        // the divisor read after the call, which changes it
        {kSubs + kW + "n = 2\r\nreturn n +\r\nw\r\n(n) / c",
         "3|double", "", "5 8 11 12 16 17 17 13 14 14"},
        {kSubs + kW + "n = 2\r\nreturn n +\r\nw\r\n(n) / (c - 2)",
         "", "19行目 : ゼロ除算エラー", "5 8 11 12 16 17 17 13 14 14"},
        // the script's own return, and one run on the last pass of a loop
        {kSubs + "n = 3\r\nreturn n +\r\nh\r\n(n) \\ 4",
         "4|double", "", "5 8 11 12 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn i +\r\nh\r\n"
                 "(i) / (i - 2)\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(1) & f(5)",
         "-1e|string", "", "5 8 11 12 21 13 13 13 14 14 15 15 6 6 13 13 13 14 14 15 15 17 18 14 14 15 15 17 18 "
         "14 14 15 15 17 18 14 14 15 15 17 19 19"},
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn i +\r\nh\r\n"
                 "(i) / (i - 2)\r\nnext\r\nreturn 'e'\r\nend sub\r\nf(2)",
         "", "18行目 : ゼロ除算エラー", "5 8 11 12 21 13 13 13 14 14 15 15 17 18 14 14 15 15 6 6"},
    };
    runRows(rows, std::size(rows));
}

TEST(SubListsBelowInParts, OneLineThenParts)
{
    const Row rows[] = {
        // taken, the return leaves; not taken, the value is read after the if, the Sub called there too
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return n &\r\nh\r\n(n) & '.'\r\nreturn 'e'\r\nend sub\r\n"
                 "f(1) & '/' & f(2)",
         "e/24.|string", "", "5 8 11 12 18 13 13 13 6 6 16 16 13 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return 'a' &\r\nh2\r\n\r\n(n, 'b')\r\nreturn 'e'\r\n"
                 "end sub\r\nf(2) & f(1)",
         "a2be|string", "", "5 8 11 12 19 13 13 13 9 9 13 13 13 9 9 17 17"},
        // failing in the list on either path
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return n &\r\nh\r\n(n / 0)\r\nreturn 'e'\r\nend sub\r\nf(2)",
         "", "15行目 : ゼロ除算エラー", "5 8 11 12 18 13 13 13"},
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return n &\r\nh\r\n(n / 0)\r\nreturn 'e'\r\nend sub\r\nf(1)",
         "", "15行目 : ゼロ除算エラー", "5 8 11 12 18 13 13 13"},
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return n &\r\nh\r\n(q)\r\nreturn 'e'\r\nend sub\r\nf(1)",
         "", "15行目 : エラー：q は未定義です", "5 8 11 12 18 13 13 13"},
        // a division after the call
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return n +\r\nh\r\n(n) / 0\r\nreturn 'e'\r\nend sub\r\nf(2)",
         "", "16行目 : ゼロ除算エラー", "5 8 11 12 18 13 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return n +\r\nh\r\n(n) / (n - 1)\r\nreturn 'e'\r\n"
                 "end sub\r\nf(1) & f(2)",
         "", "16行目 : ゼロ除算エラー", "5 8 11 12 18 13 13 13 6 6"},
        // too few arguments
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return 'a' &\r\nh2\r\n(n)\r\nreturn 'e'\r\nend sub\r\n"
                 "f(1) & f(2)",
         "ea2|string", "", "5 8 11 12 18 13 13 13 9 9 16 16 13 13 13 9 9"},
        // inside loops, the part skipped on the passes before
        {kSubs + "sub f(n As Variant)\r\ndo\r\nn = n + 1\r\nif n > 3 then return n &\r\nh\r\n(n)\r\nloop\r\n"
                 "end sub\r\nf(1)",
         "48|string", "", "5 8 11 12 20 13 14 15 15 15 6 6 19 14 15 15 15 6 6 19 14 15 15 15 6 6"},
        {kSubs + "sub f(n As Variant)\r\nwhile n < 5\r\nn = n + 1\r\nif n > 3 then return n &\r\nh\r\n(n)\r\n"
                 "wend\r\nreturn 'e'\r\nend sub\r\nf(1) & '/' & f(7)",
         "48/e|string", "", "5 8 11 12 21 13 14 15 15 15 6 6 18 14 15 15 15 6 6 18 14 15 15 15 6 6 13 14 15 15 "
         "15 17 19 19"},
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i > n then return i &\r\nh\r\n(i)\r\nnext\r\n"
                 "return 'e'\r\nend sub\r\nf(1) & f(5)",
         "24e|string", "", "5 8 11 12 20 13 13 13 14 14 14 6 6 17 14 14 14 6 6 13 13 13 14 14 14 6 6 17 14 14 "
         "14 6 6 17 14 14 14 6 6 17 14 14 14 16 18 18"},
        // the script's own if
        {kSubs + kW + "n = 1\r\nif n > 1 then return n &\r\nw\r\n(n)\r\n'e' & c",
         "e1|string", "", "5 8 11 12 16 17 17 17 13 14 14 20"},
        {kSubs + kW + "n = 2\r\nif n > 1 then return n &\r\nw\r\n(n)\r\n'e' & c",
         "22|string", "", "5 8 11 12 16 17 17 17 13 14 14"},
        // a variable of that name, a Sub taking none: as the reader reads each
        {std::string("h = 'abc'\r\nn = 2\r\nif n > 1 then return n &\r\nh\r\n(2)\r\n'e'"),
         "2abc|string", "", "2 3 3 3"},
        {std::string("sub f(n As Variant)\r\nif n > 1 then return n &\r\nh\r\n(n)\r\nreturn 'e'\r\nend sub\r\n"
                     "sub h\r\nreturn 3\r\nend sub\r\nf(1) & f(2)"),
         "e23|string", "", "7 10 2 2 2 8 8 4 5 5 2 2 2 8 8"},
    };
    runRows(rows, std::size(rows));
}

// the statements after the list's line run on, compiled, after a value read there
TEST(SubListsBelowInParts, GoingOnAfterTheList)
{
    const Row rows[] = {
        // an if inside the part's if, the value read after both
        {kSubs + "sub f(n As Variant)\r\nif n > 0 then if n > 1 then return n &\r\nh\r\n(n) & '.'\r\n"
                 "return 'e'\r\nend sub\r\nf(0) & f(1) & f(2)",
         "ee24.|string", "", "5 8 11 12 18 13 13 13 13 6 6 16 16 13 13 13 13 6 6 16 16 13 13 13 13 6 6"},
        {kSubs + "sub f(n As Variant)\r\nif n > 0 then if n > 1 then return 'a' &\r\nh2\r\n(n, 'b')\r\n"
                 "return 'e'\r\nend sub\r\nf(1) & f(2)",
         "ea2b|string", "", "5 8 11 12 18 13 13 13 13 9 9 16 16 13 13 13 13 9 9"},
        // the statements after it run on from the list's line: a label and a goto back to it
        {kSubs + "sub f(n As Variant)\r\nlabel top\r\nn = n + 1\r\nif n > 3 then return n &\r\nh\r\n(n)\r\n"
                 "goto top\r\nend sub\r\nf(1)",
         "48|string", "", "5 8 11 12 20 13 14 15 15 15 6 6 18 14 15 15 15 6 6 18 14 15 15 15 6 6"},
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 4\r\nif i > n then return i &\r\nh\r\n(i)\r\n"
                 "if i = 3 then exit\r\nnext\r\nreturn 'e' & i\r\nend sub\r\nf(2) & f(5)",
         "36e3|string", "", "5 8 11 12 21 13 13 13 14 14 14 6 6 17 17 18 14 14 14 6 6 17 17 18 14 14 14 6 6 17 "
         "17 13 13 13 14 14 14 6 6 17 17 18 14 14 14 6 6 17 17 18 14 14 14 6 6 17 17 19 19"},
        {kSubs + kW + "for i = 1 to 3\r\nif i > 2 then return i &\r\nw\r\n(i)\r\nc = c * 10\r\nnext\r\nc",
         "3123|string", "", "5 8 11 12 16 16 16 17 17 17 13 14 14 20 21 17 17 17 13 14 14 20 21 17 17 17 13 14 "
         "14 20"},
    };
    runRows(rows, std::size(rows));
}

} // namespace
