// A statement the reader runs whose end is known to lie past the line ends after it (a group
// never closed, a "#" passing over what follows it): the statements after it stand on the
// lines they are read on. A one-line if's skipped "return v &\r\nh2\r\n(n, 'b')" leaves its
// value read past the list, and running goes on from the statement after; errors there name
// their own lines. Every step limit, local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

const std::string kSubs = "sub g\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\n"
                          "end sub\r\nsub h2(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nc = 0\r\n";

using Row = FirstSubRow;

void runRows(const Row* rows, std::size_t count)
{
    runFirstSubRows(rows, count);
}

TEST(StatementsPastLineEnds, AfterAValueReadPastItsList)
{
    const Row rows[] = {
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return 'a' &\r\nh2\r\n(n, 'b')\r\nreturn 'e' & c\r\nend sub\r\n"
                 "f(1) & f(2)",
         "e0a2b|string", "", "5 8 11 12 18 13 13 13 9 9 16 16 13 13 13 9 9"},
        // blank lines around the list: the name found nowhere on its own line
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return 'a' &\r\nh2\r\n\r\n(n, 'b')\r\n\r\nreturn nope\r\n"
                 "end sub\r\nf(2) & f(1)",
         "", "18行目 : エラー：nope は未定義です", "5 8 11 12 20 13 13 13 9 9 13 13 13 9 9 18 18"},
        // a comment after the list, a step of its own, then a division by zero
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return 'a' &\r\nh2\r\n(n, 'b') ' c\r\nx = 1 / 0\r\nreturn x\r\n"
                 "end sub\r\nf(1)",
         "", "17行目 : ゼロ除算エラー", "5 8 11 12 19 13 13 13 9 9 15 16"},
        // the list over lines: the group's "," ends its statement on the list's first line
        {kSubs + "sub f(n As Variant)\r\nif n > 1 then return 'a' &\r\nh2\r\n(n,\r\n'b')\r\nx = 1 / 0\r\nreturn x\r\n"
                 "end sub\r\nf(1)",
         "", "18行目 : ゼロ除算エラー", "5 8 11 12 20 13 13 13 9 9 17"},
        // in a loop: the list read as a group of its own once the return is taken
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i > n then return i &\r\nh2\r\n(i, 'b')\r\nc = c + 1\r\n"
                 "next\r\nreturn c\r\nend sub\r\nf(1) & f(5)",
         "", "16行目 : ')'がありません",
         "5 8 11 12 21 13 13 13 14 14 14 9 9 17 18 14 14 14 9 9 17 13 13 13 14 14 14 9 9 17 18 14 14 14 9 9 17 18 "
         "14 14 14 9 9 17 18 14 14 14 16"},
        // the script's own if
        {kSubs + "n = 1\r\nif n > 1 then return 'a' &\r\nh2\r\n(n, 'b')\r\nc = c + 1\r\nc", "1|integer", "",
         "5 8 11 12 13 13 13 9 9 16 17"},
        {kSubs + "n = 1\r\nif n > 1 then return 'a' &\r\nh2\r\n(n, 'b')\r\nc = c + 1\r\nc / 0", "",
         "17行目 : ゼロ除算エラー", "5 8 11 12 13 13 13 9 9 16 17"},
    };
    runRows(rows, std::size(rows));
}

TEST(StatementsPastLineEnds, AfterAHashPassingOverAGroup)
{
    const Row rows[] = {
        // the "(" read past the "#" wants its ")" on the line after
        {"n = 1\r\nx = # 'a' ( 2\r\nn = n + x\r\nn", "", "3行目 : ')'がありません", "2"},
        {"n = 1\r\nx = # 'a' ( 2\r\n\r\nreturn nope", "", "4行目 : ')'がありません", "2"},
        {"sub f(n As Variant)\r\nx = # 'a' ( 2\r\nreturn n / 0\r\nend sub\r\nf(1)", "", "3行目 : ')'がありません", "5 2"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 1 then continue\r\nx = # 'a' ( 2\r\nif n then\r\nn = 1 / 0\r\n"
         "end\r\nn\r\nnext\r\nend sub\r\nf(1)",
         "", "5行目 : ')'がありません", "11 2 2 2 3 3 4"},
        // read skipping
        {"n = 1\r\nif 0 then\r\nx = # 'a' ( 2\r\nend\r\nn = 3\r\nn", "", "4行目 : ')'がありません", "2 3"},
    };
    runRows(rows, std::size(rows));
}

} // namespace
