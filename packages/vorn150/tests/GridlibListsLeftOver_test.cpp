// A ")" left after a call's list with the expression going on after it (") * i"), read
// skipping: in parts not taken and loops' last passes, in Sub bodies and at the top. One step;
// its literals and signs leave the value held, its names nothing resolved; it fails only at the
// nesting limit. Calls and ranges in it are read as the reader reads them. Run, a name found
// nowhere in it fails where it is read.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// loops' last passes in Sub bodies, local and global Subs
const std::vector<TwoRunCase> kLoopsInSubs = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) + 7\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) * -2\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = 3\r\nfor i = 1 to n\r\nz = g()) - -i\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) & 'k' & i\r\nnext\r\nend sub\r\nm(1) & '|' & m(0)",
         "||string", "", "||string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\ns = g()) * i\r\nwend\r\nreturn s & '|' & i\r\nend sub\r\nm(3)",
         "5|3|string", "", "5|3|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ni = 0\r\ndo\r\ni = i + 1\r\ns = g()) + i\r\nloop while i < n\r\nreturn s & '|' & i\r\nend sub\r\nm(3)",
         "5|3|string", "", "5|3|string", ""},
        {true, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) + 7\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) + 7\r\nnext\r\nreturn\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
};

// parts not taken, a return taken before the rest
const std::vector<TwoRunCase> kPartsInSubs = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nz = 1\r\nif n > 1 then\r\nz = g()) * (n + 1)\r\nelse\r\nz = g(n)) + n\r\nend\r\nreturn z\r\nend sub\r\nm(1) & '|' & m(2)",
         "5|5|string", "", "5|5|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif n then\r\nreturn n\r\n) * (nope + 1) mod 0\r\nend\r\nreturn 0\r\nend sub\r\nm(4) & '|' & m(0)",
         "4|0|string", "", "4|0|string", ""},
};

// the rest going on over line ends
const std::vector<TwoRunCase> kOverLines = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g())\r\n* 2 + i\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) +\r\n\r\ni\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
};

// calls and ranges in the rest: read skipping as the reader reads them
const std::vector<TwoRunCase> kReadersOwn = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) + g(nope)\r\nnext\r\nreturn z\r\nend sub\r\nm(2)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif 0 then\r\nz = g()) + $[1, 1]\r\nend\r\nreturn n\r\nend sub\r\nm(2)",
         "2|integer", "", "2|integer", ""},
};

// the script's own level: the value held after a loop's last pass is the script's value
const std::vector<TwoRunCase> kTopLevel = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = 1\r\nif 0 then\r\nz = g()) * 2 + nope\r\n) - 1\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nz = g()) + 7\r\nnext\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = g()) * -i\r\nwend\r\nz",
         "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = 1\r\nif 0 then\r\n) +\r\n2\r\n) - (1)\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nz = g()) + 7\r\nnext",
         "7|integer", "", "7|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nz = g()) * -2\r\nnext",
         "-2|integer", "", "-2|integer", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = 3\r\nfor i = 1 to 2\r\nz = g()) - -i\r\nnext",
         "-7|double", "", "-7|double", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = 3\r\nfor i = 1 to 2\r\nz = g()) - -'4'\r\nnext",
         "4|string", "", "4|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nfor i = 1 to 2\r\nz = g())\r\n& 'k'\r\nnext",
         "k|string", "", "k|string", ""},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = g()) & 'k'\r\nwend",
         "0|double", "", "0|double", ""},
};

// a loop whose body the reader reads: its last pass read skipping by the reader's statement,
// each ")" there read compiled, what it leaves held the script's value
const std::vector<TwoRunCase> kReaderLoops = {
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = 3\r\nfor i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\nz = g()) - -i\r\nnext",
         "-3|integer", "", "-3|integer", ""},
        {false, 64, 20000,
         "z = 3\r\nfor i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\n) * -2\r\nnext",
         "-2|integer", "", "-2|integer", ""},
        {false, 64, 20000,
         "z = 3\r\nfor i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\n) + 4\r\nnext",
         "4|integer", "", "4|integer", ""},
        {false, 64, 20000,
         "z = 3\r\nfor i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\n)\r\nnext",
         "3|integer", "", "3|integer", ""},
};

// run: a name found nowhere in what goes on after a ")" (or "())") fails where it is read,
// after what is read before it, on its line; one on an earlier line than the rest's last
const std::vector<TwoRunCase> kNamesFoundNowhere = {
        {false, 64, 20000,
         "a = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nz = g()) / a + nope",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) + 1 & nope * 2",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ 1\r\n+ nope",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g())\r\n+ nope\r\n+ 1",
         "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\na = 0\r\nz = g())\r\n/ a\r\n+ nope",
         "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nz = g()) * (1 + nope)",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\ny = (g() + (nope))",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(p As Variant)\r\nif p then nope = 1\r\nz = g()) + nope\r\nreturn z\r\nend sub\r\nm(1) & m(0)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(p As Variant)\r\nfor i = 1 to 2\r\nz = g()) - p & nix\r\nnext\r\nreturn z\r\nend sub\r\nm(1)",
         "", "6行目 : エラー：nix は未定義です", "", "6行目 : エラー：nix は未定義です"},
        {false, 64, 20000,
         "sub g()\r\nreturn 5\r\nend sub\r\nnope = 2\r\nz = g()) + nope",
         "7|double", "", "7|double", ""},
};

// Read as script lines, the numbers in the third field follow the run step by step. In the first
// script 14 is the call m(2), each "7 2 2 7" is the assignment going into g and back, and "9 9" is
// the statement in the part not taken and its rest. The last pass shows "7 7 8 9 9" with no 2 in
// it, as g is not called there. The value is 10 because s takes 0 + 5 and then 5 + 5: "* i" works
// on the value held after the assignment and leaves s alone.
const std::vector<StepSweep> kStepLimits = {
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + g()) * i\r\nif 0 then\r\ns = g()) - 1\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nm(2)",
         "4 14 5 6 6 6 7 2 2 7 8 9 9 11 7 2 2 7 8 9 9 11 7 7 8 9 9 12 12", "10|integer", "", "10|integer", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\ns = 0\r\nfor i = 1 to 2\r\ns = s + g()) * i\r\nnext\r\nif 0 then\r\n) + 1\r\nend\r\ns",
         "4 5 5 5 6 2 2 6 7 6 2 2 6 7 6 6 8 9 11", "10|integer", "", "10|integer", ""},
};

// the rest's groups k deep, read skipping: the deepest that reads, and one deeper
struct DeepRest {
    // Script text put straight before the opening parentheses. It ends where an operand or a group
    // may start, and its line ends fix the line number that the error below must name.
    const char* head;
    // Script text put straight after the closing parentheses. It closes whatever head left open
    // (an if, a loop, a Sub) and in most rows ends with the statement whose value is compared.
    const char* tail;
    // The greatest number of "(" around the literal 2 that still reads in this place; one more has
    // to fail. It depends on what encloses the group, so a row moved into a Sub, a loop or an if
    // needs its count found anew.
    int fits;
    // Result expected with exactly fits parentheses, written as the value's text, a "|" and the
    // name of its type: "30|string" is the text 30 held as a string.
    const char* value;
    // Message expected with fits + 1 parentheses. It starts with the script's line number, counted
    // from 1, so adding a line to head changes it.
    const char* error;
};

// The place decides the count: 397 at the script's own level in an if, 396 in a Sub's loop, 395 in
// a Sub's if after a return. The values come from outside the groups, as the rests are not
// assigned to anything: z stays 1, m(3) & m(0) joins 3 and 0 to "30", and i stands at 3 after a
// loop from 1 to 2. One parenthesis more and the same script fails on the line of the group,
// although that part is not taken.
const std::vector<DeepRest> kDeepRests = {
        {"sub g()\r\nreturn 5\r\nend sub\r\nz = 1\r\nif 0 then\r\nz = g()) * ", " + 1\r\nend\r\nz", 397,
         "1|integer", "6行目 : エラー：式の入れ子が深すぎます"},
        {"sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif n then\r\nreturn n\r\n) - ",
         "\r\nend\r\nreturn 0\r\nend sub\r\nm(3) & m(0)", 395, "30|string", "7行目 : エラー：式の入れ子が深すぎます"},
        {"sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nfor i = 1 to n\r\nz = g()) + ",
         "\r\nnext\r\nreturn i\r\nend sub\r\nm(2)", 396, "3|integer", "6行目 : エラー：式の入れ子が深すぎます"},
};

// The rest going on from the value held, run: its groups as deep as the reader's, which fails
// one past the limit on the line the deepest stands on
const std::vector<DeepRest> kDeepHeldRests = {
        {"x = 3\r\n) + ", "\r\nx", 398, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n()) * ", "\r\nx", 398, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n() & ", ")\r\nx", 397, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
        {"x = 3\r\n// note\r\n- ", "\r\nx", 398, "3|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"// note\r\n\r\n= ", " + 1\r\n'k'", 398, "k|string", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nfor i = 1 to n\r\n) + ", "\r\nnext\r\nreturn i\r\nend sub\r\nm(2)", 396, "3|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\n() + 1 + ", ")\r\nreturn n\r\nend sub\r\nm(4)", 396, "4|integer",
         "2行目 : エラー：式の入れ子が深すぎます"},
};

// A name taking no arguments after an operator, its lists followed by another one ("s + g() +
// (1))"): the reader calls it by its name and the "(" ends the expression; a value of a class
// (cs) has its class member read the lists and the rest is read at the name's own level, so an
// operator binding tighter after the lists takes the value alone. c counts g's calls.
const std::vector<TwoRunCase> kNameNotFirst = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + g() + (i)) // c\r\nnext\r\ns & '|' & c",
         "6|3|string", "", "6|3|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + g() + (i)) // c\r\nnext\r\ns & '|' & c",
         "6|3|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = ''\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\ns = s & cs() & (i)) // d\r\nwend\r\ns & '|' & c",
         "010203|0|string", "", "010203|0|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = ''\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\ns = s & cs() & (i)) // d\r\nwend\r\ns & '|' & c",
         "010203|0|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 2 + cs() * (3)) // x\r\ny = 2 * cs() + (3))\r\nw = 1 - g() - (5))\r\nx & '|' & y & '|' & w & '|' & c",
         "2|3|0|1|string", "", "2|3|0|1|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 < cs() < (2))\r\nx & '|' & c",
         "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = not cs() and (1))\r\ny = -cs() - (1))\r\nz = 1 and cs() or (1))\r\nx & '|' & y & '|' & z",
         "1|-1|1|string", "", "1|-1|1|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 4 / cs() + (1))\r\nx",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 + g() + (nope))\r\nx",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 + cs() + (nope))\r\nx",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = n & cs() & (n)) // x\r\n1 + g() + (n)) // c\r\nn + g() * (2))\r\nreturn x & '|' & c\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "3行目 : エラー：c は未定義です", "", "3行目 : エラー：c は未定義です"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = n & cs() & (n)) // x\r\n1 + g() + (n)) // c\r\nn + g() * (2))\r\nreturn x & '|' & c\r\nend sub\r\nm(1) & '|' & m(2)",
         "101|2|202|4|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 5\r\nif 0 then\r\ns = s + g() + (1)) // c\r\ns = s & cs() & (1)) // d\r\nend\r\ns & '|' & c",
         "5|0|string", "", "5|0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1\r\nx = x + g()\r\n* (2))\r\nx & '|' & c\r\n",
         "2|1|string", "", "2|1|string", ""},
};

// the first name taking none with a list after it, a later one with its list to the line's end
// ("z = cs(1) & '|' & cs(2)"): the reader calls the first by its name before it comes to the
// later one. c counts g's and cs's calls.
const std::vector<TwoRunCase> kFirstNameThenALaterOne = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = ''\r\nfor i = 1 to 3\r\nz = cs(i) & '|' & cs(2)\r\nnext\r\nz & '|' & c",
         "0|0|6|string", "", "0|0|6|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = ''\r\nfor i = 1 to 3\r\nz = cs(i) & '|' & cs(2)\r\nnext\r\nz & '|' & c",
         "0|0|6|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = g(1) & '|' & g(2)\r\nz & '|' & c",
         "1|2|string", "", "1|2|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs(1) * 2 + cs(1)\r\ny = cs(1) & g(2)\r\nz & '|' & y & '|' & c",
         "0|04|4|string", "", "0|04|4|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\nx = h(n) & '|' & h(1)\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)",
         "0|0|0|0|string", "", "0|0|0|0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nh(1) & '|' & h(2)",
         "0|0|string", "", "0|0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs('x') & cs(1)\r\nz & '|' & c",
         "", "13行目 : 引数の型が間違っています STRINGS(Integer) As Integer", "", "13行目 : 引数の型が間違っています STRINGS(Integer) As Integer"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nc = c + 1\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub h()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs(1) & nope(1)\r\nz & '|' & c",
         "", "13行目 : エラー：nope は未定義です", "", "13行目 : エラー：nope は未定義です"},
};

// statements led by a literal: their lists are the reader's
const std::vector<TwoRunCase> kLedByALiteral = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nk = 2\r\nsub v()\r\nc = c + 1\r\nend sub\r\nsub m(n As Variant)\r\n2 <= k - 0 and v( ) and (0)) // d\r\n1 + g() + (n)) // c\r\nreturn c\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "11行目 : エラー：c は未定義です", "", "11行目 : エラー：c は未定義です"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nk = 2\r\nsub v()\r\nc = c + 1\r\nend sub\r\nsub m(n As Variant)\r\n2 <= k - 0 and v( ) and (0)) // d\r\n1 + g() + (n)) // c\r\nreturn c\r\nend sub\r\nm(1) & '|' & m(2)",
         "2|4|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n1 + g() + (2)) // c\r\n2 <= 1 and g( ) and (0)) // d\r\nc\r\n",
         "2|integer", "", "2|integer", ""},
};

// a comment after the lists: the symbol read after them, it ends the expression
const std::vector<TwoRunCase> kCommentsAfterLists = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs() // note\r\nw = cs(1) // note\r\nz & '|' & w",
         "0|0|string", "", "0|0|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ny = 'a' & cs()() // note\r\ny",
         "", "9行目 : ')'がありません", "", "9行目 : ')'がありません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ncs() // note",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nx = 1 + cs() // note\r\n// z\r\n- 1",
         "0|double", "", "0|double", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = cs() // note\r\n+ 1\r\nz",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & i & cs() // c\r\nnext\r\nreturn s\r\nend sub\r\nm(2) & '|' & m(3)",
         "1020|102030|string", "", "1020|102030|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\ns = s & i & cs() // c\r\nnext\r\nreturn s\r\nend sub\r\nm(2) & '|' & m(3)",
         "1020|102030|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = 2 * g() // note\r\n)\r\nz & '|' & c",
         "", "9行目 : ')'がありません", "", "9行目 : ')'がありません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nz = g(1) // note\r\nz & '|' & c",
         "1|1|string", "", "1|1|string", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nif 0 then\r\nz = cs() // note\r\nend\r\nz = 1\r\nz\r\n",
         "1|integer", "", "1|integer", ""},
};

// Each of the two running passes shows "3 4 4" once, where g runs, and "7 7" twice, where cs runs;
// the last pass, "11 11 11 12 12 12 13 13", shows neither. The results tell the two kinds of name
// apart. s adds g's 1 and 2 to make 3, without the (i) after the call. x in the second pass joins
// i = 2, the 0 that cs() leads to and c = 2 to make "202", so there the list's value does go into
// the assignment. z is the 0 alone, its expression ended by the comment.
const StepSweep kNotFirstSteps = {
        false,
        "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ns = 0\r\nfor i = 1 to 2\r\ns = s + g() + (i)) // c\r\nx = i & cs() & (c)) // x\r\nz = cs() // note\r\nnext\r\nx & '|' & s & '|' & z",
        "2 6 9 10 10 10 11 3 4 4 11 11 12 7 7 12 12 13 7 7 13 14 11 3 4 4 11 11 12 7 7 12 12 13 7 7 13 14 11 11 11 12 12 12 13 13 15",
        "202|3|0|string", "", "202|3|0|string", ""};


// A list after a class member's list ("SELF.ROWSTRINGS(1)(2)(3)"): the value the class member
// leaves has no class, so the chain ends there and the list is read as a statement of its own,
// in values, statements, conditions, arguments, returns and loops.
const std::vector<TwoRunCase> kListsAfterAClassList = {
        {false, 64, 1000000, "b = SELF.ROWSTRINGS(1)(2)(3)",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "b = COLSTRINGS(1)(2)(3) + 1\r\nb",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "sub m(n As Variant)\r\nb = SELF.ROWSTRINGS(1)(n)(n + 1)\r\nreturn b\r\nend sub\r\nm(1) & m(2)",
         "00|string", "", "00|string", ""},
        {true, 64, 1000000, "sub m(n As Variant)\r\nb = SELF.ROWSTRINGS(1)(n)(n + 1)\r\nreturn b\r\nend sub\r\nm(1) & m(2)",
         "00|string", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000, "b = SELF.ROWSTRINGS(1)(2)(nope)",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "b = SELF.ROWSTRINGS(1)(2)(3).x",
         "", "1行目 : '.' は数値ではありません", "", "1行目 : '.' は数値ではありません"},
        {false, 64, 1000000, "z = 0\r\nif SELF.ROWSTRINGS(1)(2)(3) then z = 1\r\nz",
         "", "2行目 : エラー：'then'がありません", "", "2行目 : エラー：'then'がありません"},
        {false, 64, 1000000, "z = LEN(COLSTRINGS(1)(2)(3))",
         "", "1行目 : LEN：関数呼び出しに')'がありません", "", "1行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 1000000, "x = 5\r\nSELF.ROWSTRINGS(1)(2)(3)(4)",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "b = ''\r\nfor i = 1 to 3\r\nb = b & SELF.ROWSTRINGS(1)(i)(i * 2)\r\nnext\r\nb",
         "000|string", "", "000|string", ""},
        {false, 64, 1000000, "b = SELF.ROWSTRINGS(1)(2)(1, 2)",
         "", "1行目 : ')'がありません", "", "1行目 : ')'がありません"},
        {false, 64, 1000000, "sub m()\r\nreturn SELF.ROWSTRINGS(1)(2)(3)\r\nend sub\r\nm()",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {true, 64, 1000000, "sub m()\r\nreturn SELF.ROWSTRINGS(1)(2)(3)\r\nend sub\r\nm()",
         "", "4行目 : ')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000, "b = SELF.ROWSTRINGS(1)(2)('a') & 'z'",
         "az|string", "", "az|string", ""},
        {false, 64, 1000000, "c = SELF\r\nb = c.COLSTRINGS(1)(2)(3)\r\nb",
         "0|integer", "", "0|integer", ""},
};

// groups standing as statements read skipping, in parts not taken and loops' last passes: the
// value they leave held, what goes on after them, and what fails there
const std::vector<TwoRunCase> kGroupsReadSkipping = {
        {false, 64, 1000000, "z = 1\r\nif 0 then\r\n(nope) & 'z'\r\n(2)(3)\r\nend\r\nz",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\n(i) * -2\r\n(2)(3)\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "k = 4\r\nfor i = 1 to 2\r\n(k)(-i) & 'k'\r\nnext",
         "k|string", "", "k|string", ""},
        {false, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\n(-i) & 'k'\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
        {true, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\n(-i) & 'k'\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n('a')(2) * -3\r\nend\r\nreturn 0\r\nend sub\r\nm(5) & m(0)",
         "50|string", "", "50|string", ""},
        {true, 64, 1000000, "sub m(n As Variant)\r\nif n then\r\nreturn n\r\n('a')(2) * -3\r\nend\r\nreturn 0\r\nend sub\r\nm(5) & m(0)",
         "50|string", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000, "for i = 1 to 2\r\n(2)\r\n+ 1\r\nnext",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\n(SELF)(3)\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nb = SELF.ROWSTRINGS(1)(2)(-3)\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 1000000, "z = 1\r\nif 0 then\r\n(1, 2)\r\nend\r\nz",
         "", "3行目 : ')'がありません", "", "3行目 : ')'がありません"},
        {false, 64, 1000000, "z = 1\r\nif 0 then\r\n(2\r\nend\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 1000000, "z = 1\r\nif 0 then\r\n()\r\nend\r\nz",
         "", "4行目 : ')'がありません", "", "4行目 : ')'がありません"},
        {false, 64, 1000000, "z = 1\r\nfor i = 1 to 0\r\n(2).x\r\nnext\r\nz",
         "", "3行目 : '.' は数値ではありません", "", "3行目 : '.' は数値ではありません"},
        {false, 64, 1000000, "for i = 1 to 0\r\n(SELF)(3)\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "for i = 1 to 0\r\n(nope(1))(3)\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "for i = 1 to 0\r\n(- -'4')\r\nnext",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "for i = 1 to 0\r\n((2)) mod 0\r\nnext",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "for i = 1 to 0\r\n(2) // c\r\n(3) z = 4\r\nnext",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "for i = 1 to 0\r\n($[1, 1])\r\nnext",
         "1 1 1 1|range", "", "1 1 1 1|range", ""},
};

// statements led by a literal, a name taking none after an operator with lists after it: the
// reader calls it by its name, as in an assignment's value; c counts g's calls
const std::vector<TwoRunCase> kLedByALiteralThenLists = {
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n'x' & g() & (1)) // c\r\nc",
         "1|integer", "", "1|integer", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n'x' & g() & (1)) // c\r\nc",
         "1|integer", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n2 * g() * (3))\r\nc",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n1 + g() + (nope))\r\nc",
         "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n1 + g() + (nope))\r\nc",
         "", "9行目 : エラー：nope は未定義です", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n1 + cs() + (2))",
         "3|double", "", "3|double", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nfor i = 1 to 3\r\n1 + g() + (i)) // c\r\nnext\r\nc",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n1 + g()(2)\r\nc",
         "", "9行目 : ')'がありません", "", "9行目 : ')'がありません"},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\n'a' & cs() & (n)) // x\r\nreturn c\r\nend sub\r\nm(1) & m(2)",
         "00|string", "", "00|string", ""},
        {true, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\nsub m(n As Variant)\r\n'a' & cs() & (n)) // x\r\nreturn c\r\nend sub\r\nm(1) & m(2)",
         "00|string", "", "", "2行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\n1 < g() < (2))\r\nc",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub cs()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ntrue and g() and (0))\r\nc",
         "1|integer", "", "1|integer", ""},
};

// In the first script a running pass shows "4 4" for the assignment and the list left after it,
// the last pass "4 4 4", while the part not taken shows "6 6 6" in each pass. In the second
// "(2)(3)" shows "5 5", being two statements, and s ends at 1 + 2 = 3 since "(s) * 2" assigns
// nothing. In the third g's lines "3 4 4" come four times, two calls in each of two passes, which
// is why c ends at 4 and not at 6.
const std::vector<StepSweep> kListsLeftSteps = {
        {false, "sub m(n As Variant)\r\nb = ''\r\nfor i = 1 to n\r\nb = b & SELF.ROWSTRINGS(1)(i)(i + 1)\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\nend\r\nnext\r\nreturn b\r\nend sub\r\nm(2)",
         "11 2 3 3 3 4 4 5 6 6 6 8 4 4 5 6 6 6 8 4 4 4 5 6 6 6 9 9", "00|string", "", "00|string", ""},
        {false, "s = 0\r\nfor i = 1 to 2\r\ns = s + i\r\n(s) * 2\r\n(2)(3)\r\nnext\r\nif 0 then\r\n(1) + 1\r\nend\r\ns",
         "2 2 2 3 4 5 5 6 3 4 5 5 6 3 4 5 5 7 8 10", "3|integer", "", "3|integer", ""},
        {false, "c = 0\r\nsub g()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nfor i = 1 to 2\r\n1 + g() + (i)) // c\r\n'x' & g() & (1))\r\nnext\r\nc",
         "2 6 6 6 7 3 4 4 7 7 8 3 4 4 8 9 7 3 4 4 7 7 8 3 4 4 8 9 7 7 7 8 8 10", "4|integer", "", "4|integer", ""},
};

// groups as statements, read skipping near the nesting limit, and a group after a class
// member's list run there
const std::vector<DeepRest> kDeepGroups = {
        {"z = 1\r\nif 0 then\r\n", ") * 2\r\nend\r\nz", 397, "1|integer", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub m(n As Variant)\r\nfor i = 1 to n\r\n", "(3)\r\nnext\r\nreturn i\r\nend sub\r\nm(2)", 396, "3|integer",
         "3行目 : エラー：式の入れ子が深すぎます"},
        {"for i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(i)", "\r\nnext", 397, "2|integer", "2行目 : エラー：式の入れ子が深すぎます"},
};


// A calculator with no sheet, and a grid with none behind it: a line of cells there has no
// class, so the reader's chain ends before the list after it and what stands around it fails
const std::vector<TwoRunCase> kNoSheet = {
        {false, 64, 1000000, "b = SELF.ROWSTRINGS(1)(2)",
         "", "1行目 : Strings : 代入できません", "", "1行目 : Strings : 代入できません"},
        {false, 64, 1000000, "b = SELF.ROWSTRINGS(1)(2)(3)",
         "", "1行目 : Strings : 代入できません", "", "1行目 : Strings : 代入できません"},
        {false, 64, 1000000, "z = LEN(COLSTRINGS(1)(2))",
         "", "1行目 : LEN：関数呼び出しに')'がありません", "", "1行目 : LEN：関数呼び出しに')'がありません"},
        {false, 64, 1000000, "x = 1\r\nif ROWSTRINGS(1)(2) = 0 then x = 2\r\nx",
         "", "2行目 : エラー：'then'がありません", "", "2行目 : エラー：'then'がありません"},
        {false, 64, 1000000, "c = SELF\r\nb = c.COLSTRINGS(1)(2) & 'z'",
         "", "2行目 : Strings : 代入できません", "", "2行目 : Strings : 代入できません"},
        {false, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nb = LEN(SELF.ROWSTRINGS(1)(i))\r\nnext\r\nreturn b\r\nend sub\r\nm(2)",
         "", "3行目 : LEN：関数呼び出しに')'がありません", "", "3行目 : LEN：関数呼び出しに')'がありません"},
        {true, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nb = LEN(SELF.ROWSTRINGS(1)(i))\r\nnext\r\nreturn b\r\nend sub\r\nm(2)",
         "", "3行目 : LEN：関数呼び出しに')'がありません", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000, "SELF.ROWSTRINGS(1)(2) + 1",
         "3|double", "", "3|double", ""},
};

const std::vector<TwoRunCase> kNoSheetBehindAGrid = {
        {false, 64, 1000000, "c = SHEETS(9)\r\nb = c.ROWSTRINGS(1)(2)\r\nb",
         "", "1行目 : 警告:ページが範囲外です 9\r\n2行目 : Strings : 代入できません",
         "", "1行目 : 警告:ページが範囲外です 9\r\n2行目 : Strings : 代入できません"},
        {false, 64, 1000000, "c = SHEETS(9)\r\nz = LEN(c.COLSTRINGS(1)(2)) + 1",
         "", "1行目 : 警告:ページが範囲外です 9\r\n2行目 : LEN：関数呼び出しに')'がありません",
         "", "1行目 : 警告:ページが範囲外です 9\r\n2行目 : LEN：関数呼び出しに')'がありません"},
};

// A class member's list after a member's own in a loop's last pass, read skipping: the lists
// after it are statements of their own, the last leaving the value held (or, leaving none, what
// the statement before them leaves); one led by its chain in an if's part takes the context
// from the value the if found
const std::vector<TwoRunCase> kClassListsInLastPasses = {
        {false, 64, 1000000, "x = 5\r\nfor i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(i)(-i)\r\nif 0 then\r\nz = 1\r\nend\r\nnext",
         "-1|integer", "", "-1|integer", ""},
        {true, 64, 1000000, "x = 5\r\nfor i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(i)(-i)\r\nif 0 then\r\nz = 1\r\nend\r\nnext",
         "-1|integer", "", "-1|integer", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\nend\r\nnext",
         "2|integer", "", "2|integer", ""},
        {true, 64, 1000000, "for i = 1 to 2\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\nend\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nb = SELF.ROWSTRINGS(1)(i)(i + 1)\r\nif 0 then\r\nz = 1\r\nend\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "|variant", ""},
        {true, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nb = SELF.ROWSTRINGS(1)(i)(i + 1)\r\nif 0 then\r\nz = 1\r\nend\r\nnext\r\nend sub\r\nm(2)",
         "|variant", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000, "for i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(i)(-'3')\r\nif 0 then\r\nz = SELF.COLSTRINGS(1)(2)(i)\r\nend\r\nnext",
         "3|string", "", "3|string", ""},
        {true, 64, 1000000, "for i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(i)(-'3')\r\nif 0 then\r\nz = SELF.COLSTRINGS(1)(2)(i)\r\nend\r\nnext",
         "3|string", "", "3|string", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\nif 0 then\r\nz = -SELF.COLSTRINGS(1)(2)\r\nend\r\nnext",
         "2|integer", "", "2|integer", ""},
        {true, 64, 1000000, "for i = 1 to 2\r\nif 0 then\r\nz = -SELF.COLSTRINGS(1)(2)\r\nend\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\nb = 3\r\nif 0 then\r\nz = 4 & SELF.COLSTRINGS(1)(2)\r\nend\r\nnext",
         "3|integer", "", "3|integer", ""},
        {true, 64, 1000000, "for i = 1 to 2\r\nb = 3\r\nif 0 then\r\nz = 4 & SELF.COLSTRINGS(1)(2)\r\nend\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\nb = -3\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(-2)\r\nend\r\nnext",
         "-3|integer", "", "-3|integer", ""},
        {true, 64, 1000000, "for i = 1 to 2\r\nb = -3\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(-2)\r\nend\r\nnext",
         "-3|integer", "", "-3|integer", ""},
        {false, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "3|integer", "", "3|integer", ""},
        {true, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "3|integer", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)\r\nend\r\nnext\r\nreturn b\r\nend sub\r\nm(2)",
         "", "7行目 : エラー：b は未定義です", "", "7行目 : エラー：b は未定義です"},
        {true, 64, 1000000, "sub m(n As Variant)\r\nfor i = 1 to n\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)\r\nend\r\nnext\r\nreturn b\r\nend sub\r\nm(2)",
         "", "7行目 : エラー：b は未定義です", "", "1行目 : Sub：m は定義済です "},
};

// The first script's running passes show "3 3 4 5 7" and its last pass "3 3 3 4 5": one step more
// on the chain's line, and no 7 since the loop ends there. In the second script the chain stands
// in a part not taken, so it is read skipping in all three passes and each shows the same "3 4 4
// 4". Its value 3 is i after a loop from 1 to 2.
const std::vector<StepSweep> kClassListsInLastPassSteps = {
        {false, "x = 5\r\nfor i = 1 to 2\r\nb = SELF.ROWSTRINGS(1)(i)(-i)\r\nif 0 then\r\nz = 1\r\nend\r\nnext",
         "2 2 2 3 3 4 5 7 3 3 4 5 7 3 3 3 4 5", "-1|integer", "", "-1|integer", ""},
        {false, "sub m(n As Variant)\r\nfor i = 1 to n\r\nif 0 then\r\nb = SELF.ROWSTRINGS(1)(2)(3)\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "9 2 2 2 3 4 4 4 6 3 4 4 4 6 3 4 4 4 7 7", "3|integer", "", "3|integer", ""},
};

// Ranges in a group or a ")"'s rest read skipping: their corners are read all the same, names
// in them leaving nothing, and the last range read is the value held (a loop's last pass shows
// it); a count other than two or four fails as the reader's does
const std::vector<TwoRunCase> kRangesReadSkipping = {
        {false, 64, 1000000, "for i = 1 to 2\r\n($[1, 2])\r\nnext", "1 2 1 2|range", "", "1 2 1 2|range", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\n) & $[3, 4]\r\nnext", "3 4 3 4|range", "", "3 4 3 4|range", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\n(- $[3, 4, 5, 6])\r\nnext", "3 4 5 6|range", "", "3 4 5 6|range", ""},
        {false, 64, 1000000, "for i = 1 to 2\r\n) + $[i, 7] + i\r\nnext", "0 7 0 7|range", "", "0 7 0 7|range", ""},
        {false, 64, 1000000, "z = 1\r\nfor i = 1 to 0\r\n($[1, 1])\r\nnext\r\nz", "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "if 0 then\r\n) + $[1]\r\nend",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 1000000, "if 0 then\r\n) + $[1, 2, 3]\r\nend\r\n'k'",
         "", "2行目 : エラー：引数の個数が合いません", "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 1000000, "if 0 then\r\n($[])\r\nend", "", "2行目 : エラー：型が合いません", "", "2行目 : エラー：型が合いません"},
        {true, 64, 1000000,
         "sub m(n As Variant)\r\nfor i = 1 to n\r\nif i > 5 then\r\n(- $['2', 1.5]) & i\r\nend\r\nnext\r\nreturn i\r\nend sub\r\nm(2)",
         "3|integer", "", "", "1行目 : Sub：m は定義済です "},
        {false, 64, 1000000,
         "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nif 0 then\r\nz = g()) + $[1, 1]\r\nend\r\nreturn n\r\nend sub\r\nm(2)",
         "2|integer", "", "2|integer", ""},
};

} // namespace

// The value held after a loop does not become a Sub's result. The loop with "+ 7" gives
// "7|integer" at the script's own level (kTopLevel) but "|variant" here, an empty text of type
// variant, also with a bare return. "||string" is likewise the text "|" between two empty results.
// Where s is returned it is g's plain 5, although the rest says "* i" or "+ i" with i at 3.
TEST(ListsLeftOver, RestsReadSkippingInSubLoops)
{
    runTwoRunCases(kLoopsInSubs);
}

// Both parts of the if are taken once and skipped once: m(1) goes through the else and m(2)
// through the first part. Either way z is 5, not 5 + 1 or 5 * 3, since the rest does not reach the
// variable. In the second script m(4) returns 4 before the line with "nope" and "mod 0", and
// neither the unknown name nor the zero makes it fail.
TEST(ListsLeftOver, RestsReadSkippingInSubParts)
{
    // The second script needs both calls: m(4) reads the rest after a return already taken, m(0)
    // reads it in a part not taken at all. Dropping one would leave one of the two ways of
    // skipping untried.
    runTwoRunCases(kPartsInSubs);
}

// A line end does not end the rest. An operator may open the next line ("* 2 + i" after "z =
// g())"), and an operand may follow its operator after an empty line. The Sub returns nothing, so
// what these rows show is that both the running passes and the last pass get through without an
// error.
TEST(ListsLeftOver, RestsReadSkippingOverLineEnds)
{
    runTwoRunCases(kOverLines);
}

TEST(ListsLeftOver, RestsWithCallsOrRangesReadSkipping)
{
    runTwoRunCases(kReadersOwn);
}

// A script that ends with "z" shows the variable, 5; the same loop without that line shows the
// value held, 7. A literal replaces the value held and the operator before it is not worked out:
// after z = 5, "* -2" leaves -2 and not -10. A sign counts for a number but not for a string, so
// "- -'4'" leaves the string 4.
TEST(ListsLeftOver, RestsReadSkippingAtTheTop)
{
    // Rows with and without the closing "z" check different things, the variable and the value
    // held. Adding that line to a row, or taking it away, changes what is tested even if the
    // result happens to agree.
    runTwoRunCases(kTopLevel);
}

// The line with three lists is what sets these loops apart, and the results are not
// interchangeable with those of kTopLevel: "- -i" after z = 3 gives "-3|integer" here and
// "-7|double" there. The last three rows differ only in what follows the ")": "* -2" leaves -2, "+
// 4" leaves 4, and nothing at all leaves the 3 of the list "(3)" read before it.
TEST(ListsLeftOver, RestsReadSkippingInTheReadersLoops)
{
    runTwoRunCases(kReaderLoops);
}

TEST(ListsLeftOver, RestsRunWithANameFoundNowhere)
{
    // The last row is the counterpart to the failures: with nope = 2 assigned beforehand the rest
    // is worked out as 5 + 2 and the script's value is 7, although z itself took only the 5.
    runTwoRunCases(kNamesFoundNowhere);
}

// The limits of 20000 and more in the other tables are far above what their scripts use. Here the
// steps themselves are compared, so a change in how many steps a rest costs shows up even when the
// values stay the same.
TEST(ListsLeftOver, RestsNearTheStepLimit)
{
    // Each sweep carries its script, the list of lines and the expected pairs for both runs. A
    // change that adds or saves a step shifts the rest of that list, so the whole list has to be
    // worked out again and not just one number.
    for (const StepSweep& s : kStepLimits)
        runStepSweep(s);
}

// Each row is tried twice, at its deepest reading count and one past it. Testing both sides pins
// the limit exactly: a reader that stops too early fails the first try, one that goes too deep
// fails the second. The text is put together here because nearly 400 parentheses could not be kept
// right by hand in the tables.
static void runDeepRests(const std::vector<DeepRest>& rests)
{
    // Rows do not depend on each other. Every script is complete, with its own Subs and variables,
    // so rows can be added or moved freely.
    for (const DeepRest& d : rests) {
        // For a row with fits = 397 this tries k = 397, which must give the value, and then k =
        // 398, which must give the error.
        for (const int k : {d.fits, d.fits + 1}) {
            // k opening parentheses, the literal 2 and k closing ones: k = 3 gives "(((2)))". The
            // cast is fine for the positive counts in the tables; a negative fits would turn into
            // a huge length and the string constructor would throw.
            const std::string group = std::string(std::size_t(k), '(') + "2" + std::string(std::size_t(k), ')');
            // head and tail are plain char pointers; it is the std::string between them that makes
            // both "+" join text. The group adds no line end, so the line number in the row's
            // error depends on head alone.
            const std::string script = d.head + group + d.tail;
            // True for the first k only. It picks value or error below, and the field not picked
            // is expected to be empty, so a script that gives its value together with a message
            // does not pass.
            const bool fits = k == d.fits;
            // The same pair is expected twice, as with false the Subs of the first run do not
            // stand in the way of the second. script is a named local, so the text behind c_str()
            // lives until the call has returned. The 64 is the depth limit given to the
            // calculator, yet groups of 395 and more still read under it, so it is not the limit
            // on nested parentheses that these rows look for.
            runTwoRunCases({{false, 64, 20000, script.c_str(), fits ? d.value : "", fits ? "" : d.error,
                             fits ? d.value : "", fits ? "" : d.error}});
        }
    }
}

// Nothing in these groups is assigned, but they are still read to the bottom, so skipping does not
// get round the nesting limit. Each row reaches its group in its own way: an if not taken, the
// text after a return, and a loop in a Sub.
TEST(ListsLeftOver, RestsReadSkippingNearTheNestingLimit)
{
    runDeepRests(kDeepRests);
}

TEST(ListsLeftOver, RestsFromTheValueHeldNearTheNestingLimit)
{
    runDeepRests(kDeepHeldRests);
}

// Two kinds of name behave differently before "+ (i))". With g, s takes 1, 2 and 3 and ends at 6;
// had (i) been added too it would be 12. With cs the lists belong to the class value and the rest
// does go in: "0" and i joined three times make "010203". The mixed row shows both: 2 + cs() * (3)
// is 2 + 0, 2 * cs() + (3) is 0 + 3, and 1 - g() - (5) stops at 1 - 1 = 0.
TEST(ListsLeftOver, ListsAfterANameNotFirstThenAnOperator)
{
    runTwoRunCases(kNameNotFirst);
    // The last row also shows that "and" works out its right side in any case: 2 <= 1 is false,
    // yet g is called there as well, so c goes from 1 to 2.
    runTwoRunCases(kLedByALiteral);
}

// The counter c makes the order and number of calls visible. Three passes with cs twice in each
// give 6, and the last pass adds none. In the row with "y = cs(1) & g(2)" the first line makes two
// calls, cs the third and g the fourth, so g returns 4 and y is "04". g(1) & '|' & g(2) gives
// "1|2" because g returns its count and takes no notice of the argument.
TEST(ListsLeftOver, ListsAfterTheFirstNameAndALaterOne)
{
    runTwoRunCases(kFirstNameThenALaterOne);
}

TEST(ListsLeftOver, CommentsAfterLists)
{
    runTwoRunCases(kCommentsAfterLists);
}

// This script puts the three forms into one loop: a plain name, a name with a class value, and a
// list ended by a comment. A step counted wrongly in one of them shows at its own line, 11, 12 or
// 13.
TEST(ListsLeftOver, ListsAfterANameNotFirstNearTheStepLimit)
{
    // The "g" given here is the name of the Sub the script defines first; the other sweeps give
    // another name or none. Check it again if the script's Subs are renamed.
    runStepSweep(kNotFirstSteps, "g");
}

TEST(ListsLeftOver, ListsAfterAClassMembersList)
{
    runTwoRunCases(kListsAfterAClassList);
}

TEST(ListsLeftOver, GroupsAsStatementsReadSkipping)
{
    runTwoRunCases(kGroupsReadSkipping);
}

// Without an assignment the call still happens exactly once, which the closing "c" shows: 1 for a
// single statement and 3 for a loop of three passes. A class value is worked out in full, 1 + 0 +
// 2 = 3. An operator has to follow the empty list: "1 + g()(2)" fails for want of a ")" where "1 +
// g() + (2))" reads.
TEST(ListsLeftOver, ListsAfterANameNotFirstLedByALiteral)
{
    runTwoRunCases(kLedByALiteralThenLists);
}

// The three scripts cover a chain inside a Sub, groups at the script's own level and statements
// led by a literal. Each has a running pass and a last pass, so the steps of both ways of reading
// are compared side by side.
TEST(ListsLeftOver, ListsLeftNearTheStepLimit)
{
    for (const StepSweep& s : kListsLeftSteps)
        runStepSweep(s);
}

// The three rows put the group before a stray ")", before another list, and after a class member's
// list. In the last one the loop runs, so the group is worked out in two passes and then read
// skipping; the literal 2 inside it is what the last pass leaves, hence "2|integer". The count
// there is 397, and 396 inside the Sub.
TEST(ListsLeftOver, GroupsNearTheNestingLimit)
{
    runDeepRests(kDeepGroups);
}

// "b = SELF.ROWSTRINGS(1)(2)(3)" gives 3 in kListsAfterAClassList and an error here; only the
// calculator differs. That is why the first table cannot go through runTwoRunCases as the others
// do.
TEST(ListsLeftOver, ClassListsWhereNoSheetStandsBehindTheGrid)
{
    // Since this loop sets up the calculator itself, it has to pass on each setting of the row by
    // hand.
    for (const TwoRunCase& c : kNoSheet) {
        // A new calculator for each row: a row with true leaves its Sub m defined, and with a
        // shared one the rows after it could meet that Sub.
        TGridCalc calc; // no sheet
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        calc.steplimit = c.steplimit;
        // Both runs use this same calc, which is what lets something left by the first one show up
        // in the second.
        expectTwoRuns(calc, c);
    }
    // Here the missing sheet comes from the script, which asks for page 9, so the usual calculator
    // will do and the special one above is not needed.
    runTwoRunCases(kNoSheetBehindAGrid);
}

TEST(ListsLeftOver, ClassListsInLoopsLastPasses)
{
    runTwoRunCases(kClassListsInLastPasses);
    // "m" is passed for both sweeps although only the second script defines a Sub of that name.
    for (const StepSweep& s : kClassListsInLastPassSteps)
        runStepSweep(s, "m");
}

// Two corners stand for a single cell and come out doubled, so $[3, 4] is "3 4 3 4"; four are kept
// as they are, and a minus sign before the range changes nothing. A name in a corner counts as 0
// when skipped: $[i, 7] gives "0 7 0 7" although i has a value by then. One or three corners fail
// on their count even in a part not taken, and an empty "$[]" fails on its type instead.
TEST(ListsLeftOver, RangesInARestReadSkipping)
{
    // The row with $['2', 1.5] shows that a string or a fraction as a corner does not fail when
    // read skipping, even with a sign before the range and "& i" after the group.
    runTwoRunCases(kRangesReadSkipping);
}
