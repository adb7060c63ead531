// A Sub taking no arguments called as the first operand of a statement, its lists followed by
// an operator ("g() + (1))"): the reader calls it by its name and its "(" ends the statement,
// the group after it read as a statement of its own; a value of a class has its class member
// read the lists and the expression goes on. c counts g's calls; cs returns a list of texts.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// at the script's own level: values, the lists' shapes, a value of a class (its expression
// going on over line ends too), errors and their lines, a one-line if, a comment or a
// statement after the group on its line
const std::vector<TwoRunCase> kAtTheTop = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ng() + (1)) // c\r\nx = g() * (c)) y = 4\r\nx & '|' & y & '|' & c",
         "2|4|2|string", "", "2|4|2|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = g ( ) - (1))\r\nx & '|' & c",
         "1|1|string", "", "1|1|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = g()() & (2))\r\nc",
         "", "12行目 : ')'がありません", "", "12行目 : ')'がありません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = k() & (c)) + 1\r\nx & '|' & c",
         "q|0|string", "", "q|0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = g() mod (2)) // x\r\ng() + c\r\nx & '|' & c",
         "", "14行目 : ')'がありません", "", "14行目 : ')'がありません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = cs() & 'a'\r\ncs() + 1\r\ny = cs()() & (2))\r\nx & '|' & y & '|' & c",
         "0a|0|0|string", "", "0a|0|0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = cs() + (1)) // c\r\nx & '|' & c",
         "1|0|string", "", "1|0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = g() + (1)\r\nc",
         "", "13行目 : ')'がありません", "", "13行目 : ')'がありません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ng() / (0))\r\nc",
         "", "12行目 : ゼロ除算エラー", "", "12行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = g() + (nope))\r\nc",
         "", "12行目 : エラー：nope は未定義です", "", "12行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nif 1 then g() + (1)) else y = 2\r\nc",
         "", "12行目 : elseの位置が誤っている", "", "12行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nif 1 then x = g() + (1)) // c\r\nx & '|' & c",
         "1|1|string", "", "1|1|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = g() + (1)) x = x & 'z'\r\nx & '|' & c",
         "", "13行目 : x integer に stringは 代入できません", "", "13行目 : x integer に stringは 代入できません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = cs()\r\n& 'k' & c\r\ncs()\r\n\r\n+ 1\r\nx",
         "0k0|string", "", "0k0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = cs()\r\n\r\n/ 0\r\nx",
         "", "15行目 : ゼロ除算エラー", "", "15行目 : ゼロ除算エラー"},
};

// in loops and Subs, local and global
const std::vector<TwoRunCase> kInLoopsAndSubs = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nx = g() * (i)) // x\r\ns = s & x & ','\r\nnext\r\ns & '|' & c",
         "1,2,3,|3|string", "", "1,2,3,|3|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\nx = g() * (i)) // x\r\ns = s & x & ','\r\nnext\r\ns & '|' & c",
         "1,2,3,|3|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = ''\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\ng() & (i)) // c\r\ns = s & cs() & (i)) // d\r\nwend\r\ns & '|' & c",
         "010203|3|string", "", "010203|3|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = ''\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\ng() & (i)) // c\r\ns = s & cs() & (i)) // d\r\nwend\r\ns & '|' & c",
         "010203|3|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 0\r\ndo\r\ns = s + g() + (1)) // c\r\nx = g() + (2)) y = c\r\nloop while c < 6\r\ns & '|' & y & '|' & c",
         "9|6|6|string", "", "9|6|6|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 0\r\ndo\r\ns = s + g() + (1)) // c\r\nx = g() + (2)) y = c\r\nloop while c < 6\r\ns & '|' & y & '|' & c",
         "9|6|6|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nx = g() + (i)) // x\r\ns = s & x\r\nnext\r\nreturn s\r\nend sub\r\nm(2) & '|' & m(3) & '|' & c",
         "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nx = g() + (i)) // x\r\ns = s & x\r\nnext\r\nreturn s\r\nend sub\r\nm(2) & '|' & m(3) & '|' & c",
         "12|345|5|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = g() & (n)) // x\r\nreturn x & c\r\nend sub\r\nm(2) & '|' & m(3)",
         "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = g() & (n)) // x\r\nreturn x & c\r\nend sub\r\nm(2) & '|' & m(3)",
         "11|22|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 2\r\nx = g() + (i)\r\nnext\r\nc",
         "", "14行目 : ')'がありません", "", "14行目 : ')'がありません"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 2\r\nx = g() + (i)\r\nnext\r\nc",
         "", "14行目 : ')'がありません", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 3\r\nx = g() / (2 - i)) // x\r\nnext\r\nc",
         "", "13行目 : ゼロ除算エラー", "", "13行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 3\r\nx = g() / (2 - i)) // x\r\nnext\r\nc",
         "", "13行目 : ゼロ除算エラー", "", "2行目 : Sub：g は定義済です "},
};

TEST(GridlibCallsThenLists, AtTheTop)
{
    runTwoRunCases(kAtTheTop);
}

// Repeated passes tell g's own value from a computed one. With x = g() * (i)) over i = 1 to 3 the
// texts are 1,2,3, which is c after each call, where products would give 1,4,9. In the do loop s
// takes only the first call of each pass, 1 + 3 + 5 = 9, with none of the (1) groups added, while
// the second call brings c to 6 and ends the loop. In the while loop cs() & (i)) does join its
// group, giving 01, 02 and 03.
TEST(GridlibCallsThenLists, InLoopsAndSubs)
{
    runTwoRunCases(kInLoopsAndSubs);
}

// a call before its group and a value of a class going on, each with a comment after it, in
// a loop's passes
TEST(GridlibCallsThenLists, EveryStepLimit)
{
    runStepSweep({false,
                  "sub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub k()\r\nreturn 'q'\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nc = 0\r\nfor i = 1 to 2\r\ng() + (i)) // c\r\nx = cs() & (c)) // x\r\nnext\r\nx & '|' & c",
                  "5 8 11 12 12 12 13 2 3 3 13 13 14 9 9 14 14 15 13 2 3 3 13 13 14 9 9 14 14 15 13 13 13 14 14 14 16",
                  "02|2|string", "", "02|2|string", ""},
                 "g");
}

} // namespace
