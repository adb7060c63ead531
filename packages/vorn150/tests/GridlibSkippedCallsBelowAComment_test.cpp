// A comment standing as a statement read skipping, an operator below it whose rest holds calls:
// the calls' arguments are read, never the calls, their literals and signs leaving their mark on
// the value held (each "," clearing it). Each run under every step limit, local and global Subs,
// and near the nesting limit.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// a loop with no pass shows what the reading leaves: "+ // c" signs it after the loop
TEST(SkippedCallsBelowAComment, LeaveWhatTheirArgumentsRead)
{
    runSweptValueRows({
            {"for i = 1 to 0\r\n// q\r\n- w(-1)\r\nnext\r\nq = + // c\r\nq & c",
             "2 6 6 6 7 10 11", "-10|string", "", "-10|string", ""},
            {"y = 'ab'\r\nfor i = 1 to 0\r\n// q\r\n* w(2, 'a')\r\nnext\r\nq = - // c\r\nq & c",
             "2 6 7 7 7 8 11 12", "a0|string", "", "a0|string", ""},
            {"for i = 1 to 0\r\nw(1) // q\r\n+ w(y, 4) * -w(5)\r\nnext\r\nq = + // c\r\nq & c",
             "2 6 6 6 7 7 10 11", "-50|string", "", "-50|string", ""},
            // blank lines before the operator, calls inside a list, a text after it
            {"y = 3\r\nfor i = 1 to 0\r\n// q\r\n\r\n& w(w(2.5)) & 'e'\r\nnext\r\nq = + // c\r\nq & c",
             "2 6 7 7 7 8 12 13", "e0|string", "", "e0|string", ""},
            // a value after the list ends the expression; a comment after it
            {"for i = 1 to 0\r\n// q\r\n+ w(1) 2\r\nnext\r\nq = + // c\r\nq & c",
             "2 6 6 6 7 8 10 11", "20|string", "", "20|string", ""},
            {"for i = 1 to 0\r\n// q\r\n+ w(-4) // r\r\nnext\r\nq = + // c\r\nq & c",
             "2 6 6 6 7 8 10 11", "-40|string", "", "-40|string", ""},
    });
}

// past a continue, an else not taken, a Sub never called, names found nowhere and a Sub taking
// none in the lists; a call run after it makes its own calls and fails on its own line
TEST(SkippedCallsBelowAComment, ReadWhereverSkipped)
{
    runSweptValueRows({
            {"y = 3\r\nwhile c < 2\r\nc = c + 1\r\nif c = 2 then continue\r\n// q\r\n+ w(2)\r\nwend\r\ny & c",
             "2 6 7 8 9 9 10 3 4 4 12 8 9 9 10 13", "32|string", "", "32|string", ""},
            {"y = 3\r\nif 1 then\r\nc = 1\r\nelse\r\nw(1) // q\r\n+ w(y, 4) * -w(5)\r\nend\r\nq = + // c\r\nq & c",
             "2 6 7 8 10 10 13 14", "31|string", "", "31|string", ""},
            {"y = 3\r\nsub t()\r\n// q\r\n+ w(-2.5)\r\nreturn 5\r\nend sub\r\nq = + // c\r\nq & c",
             "2 6 7 12 13", "30|string", "", "30|string", ""},
            {"y = 3\r\nif 0 then\r\n// q\r\n+ zz(1, nope)\r\nend\r\nq = + // c\r\nq & c",
             "2 6 7 8 11 12", "30|string", "", "30|string", ""},
            {"y = 3\r\nif 0 then\r\n// q\r\n+ w(1) mod w(0)\r\nend\r\nq = + // c\r\nq & c",
             "2 6 7 8 11 12", "30|string", "", "30|string", ""},
            {"y = 3\r\nif 0 then\r\n// q\r\n+ w(1)\r\nend\r\nc = w(c) // q\r\n- w(c, 2)",
             "2 6 7 8 11 3 4 4 11", "", "12行目 : 引数の数が間違っています w(a As Variant)", "",
             "12行目 : 引数の数が間違っています w(a As Variant)"},
    });
}

// a group inside the list at the deepest that still reads and one deeper
TEST(SkippedCallsBelowAComment, GroupInAListNearTheLimit)
{
    const std::string text = "y = 3\r\nif 0 then\r\n// q\r\n* w([[1]])\r\nend\r\nq = + // c\r\nq & y";
    const std::string fits = kCountingHead + nestedText(text, 396), past = kCountingHead + nestedText(text, 397);
    const std::string roomy = kCountingHead + nestedText(text, 391);
    const char* const error = "9行目 : エラー：式の入れ子が深すぎます";
    runTwoRunCases({
            {false, 64, 100000, roomy.c_str(), "33|string", "", "33|string", ""},
            {false, 64, 100000, fits.c_str(), "33|string", "", "33|string", ""},
            {true, 64, 100000, fits.c_str(), "33|string", "", "", kSubAgain},
            {false, 64, 100000, past.c_str(), "", error, "", error},
            {true, 64, 100000, past.c_str(), "", error, "", kSubAgain},
    });
}
