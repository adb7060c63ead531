// Values over line ends where a built-in or a Sub named at a line's end takes its list from a
// later line ("return 1 +\r\nLEN\r\n(1)"): the call made with that list, its arguments read
// there, a division or a name found nowhere failing on the list's line. The steps at each
// limit, local and global Subs, two runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSubs = "sub g\r\nc = c + 1\r\nreturn 5\r\nend sub\r\nsub h(a As Variant)\r\nreturn a * 2\r\nend sub\r\nc = 0\r\n";

TEST(ListsBelowInValues, CalledWithTheList)
{
    struct Row {
        std::string script;
        const char *value, *error; // local and global Subs alike, the first run
        const char* lines;         // local Subs: the line each step limit from 1 on fails at
    };
    const Row rows[] = {
        {kSubs + "sub f(n As Variant)\r\nreturn n +\r\nLEN\r\n(n)\r\nend sub\r\nf(2) & '/' & f(123)", "3/126|string", "",
         "5 8 9 14 10 10 10 10"},
        {kSubs + "return 'a' &\r\nLEFT\r\n('xyz', 2) &\r\nMID\r\n('abc', 2, 1)", "axyb|string", "", "5 8 9 9"},
        // a Sub called bare before it, on its own line
        {kSubs + "n = 3\r\nreturn - g *\r\nh\r\n(n) + c", "-29|double", "", "5 8 9 10 10 2 3 3 6 6"},
        {kSubs + "n = 2\r\nn\r\n+ LEN\r\n('ab')\r\nreturn n", "2|integer", "", "5 8 9 10 13 13"},
        // run on the last pass, read skipping on the first
        {kSubs + "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn i &\r\nh\r\n(i) & '.'\r\nnext\r\n"
                 "return 'e'\r\nend sub\r\nf(2) & '/' & f(5)",
         "24./e|string", "",
         "5 8 9 18 10 10 10 11 11 12 12 14 15 11 11 12 12 6 6 10 10 10 11 11 12 12 14 15 11 11 12 12 14 15 11 11 12 12 14 15 "
         "11 11 12 12 14 16 16"},
        // failures on the list's line
        {kSubs + "sub f(n As Variant)\r\nreturn 1 +\r\nh\r\n\r\n(n / 0)\r\nend sub\r\nf(2)", "", "13行目 : ゼロ除算エラー",
         "5 8 9 15 10 10"},
        {kSubs + "sub f(n As Variant)\r\nreturn 1 +\r\nh\r\n(q)\r\nend sub\r\nf(2)", "", "12行目 : エラー：q は未定義です",
         "5 8 9 14 10 10"},
        // a built-in named bare before it fails on the line of the symbol after its name,
        // before the list below is read
        {kSubs + "n = 2\r\nreturn (n\r\n+ 1) \\ 2 or\r\nTRIM\r\nand LEN\r\n('ab')\r\nn", "",
         "13行目 : TRIM：関数呼び出しに'('がありません", "5 8 9 10 10"},
        {kSubs + "return 1 +\r\nTRIM\r\n\r\n+ LEN\r\n('ab')", "", "12行目 : TRIM：関数呼び出しに'('がありません", "5 8 9 9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.value, r.error, "", "1行目 : Sub：g は定義済です "},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, "g");
    }
}

} // namespace
