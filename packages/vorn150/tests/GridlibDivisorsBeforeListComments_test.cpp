// A Sub's argument ended by a comment or a text left open at its line's end, a division by a
// literal number in it ("k(n / # 0 // c\r\n)"): a zero divisor fails once the symbol after it
// is read, on that one's line; any other lets the list want its ")" there, as it does with
// more arguments than the Sub takes, the list read whole before the call counts them. Every
// step limit, local and global Subs, two runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

const std::string kSubs = "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\n"
                          "sub k(a As Variant)\r\n"
                          "return a\r\nend sub\r\nsub k2(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n"
                          "cnt = 0\r\n";

struct Row {
    std::string script;
    const char *value, *error; // local and global Subs alike, the first run
    const char* lines;         // local Subs: the line each step limit from 1 on fails at
};

TEST(DivisorsBeforeListComments, FailAtTheListOrTheDivision)
{
    const Row rows[] = {
        // a zero divisor fails once the comment after it is read, on its line
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n / # 0 // c\r\n)\r\nend if\r\nreturn 'e'\r\n"
                 "end sub\r\nf(2) & cnt",
         "", "14行目 : ゼロ除算エラー", "5 8 11 12 19 13 14 14"},
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n \\ 0 // c\r\n)\r\nend if\r\nreturn 'e'\r\n"
                 "end sub\r\nf(2) & cnt",
         "", "14行目 : ゼロ除算エラー", "5 8 11 12 19 13 14 14"},
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n mod 0 // c\r\n)\r\nend if\r\nreturn 'e'\r\n"
                 "end sub\r\nf(2) & cnt",
         "", "14行目 : ゼロ除算エラー", "5 8 11 12 19 13 14 14"},
        // any other: the list wants its ")" at the comment
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n / # 1 // c\r\n)\r\nend if\r\nreturn 'e'\r\n"
                 "end sub\r\nf(2) & cnt",
         "", "14行目 : k：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n / 2.5 + 1 // c\r\n)\r\nend if\r\n"
                 "return 'e'\r\nend sub\r\nf(2) & cnt",
         "", "14行目 : k：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n \\ 3 // c\r\n)\r\nend if\r\nreturn 'e'\r\n"
                 "end sub\r\nf(2) & cnt",
         "", "14行目 : k：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n mod 3\r\n// c\r\n)\r\nend if\r\n"
                 "return 'e'\r\nend sub\r\nf(2) & cnt",
         "", "15行目 : k：関数呼び出しに')'がありません", "5 8 11 12 20 13 14 14"},
        {kSubs + "n = 2\r\ny = bump(n / 1 // c\r\n) + 1\r\ny & cnt",
         "", "13行目 : bump：関数呼び出しに')'がありません", "5 8 11 12 13"},
        // more arguments than the Sub takes: the list is read whole first
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k2(n, 2, 3 // c\r\n)\r\nend if\r\n"
                 "return 'e'\r\nend sub\r\nf(2) & cnt",
         "", "14行目 : k2：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        {kSubs + "sub f(n As Variant)\r\nif n < 5 then\r\nreturn k(n, 2 'c\r\n)\r\nend if\r\nreturn 'e'\r\n"
                 "end sub\r\nf(2) & cnt",
         "", "14行目 : k：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.value, r.error, "", "1行目 : Sub：bump は定義済です "},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, "bump");
    }
}

} // namespace
