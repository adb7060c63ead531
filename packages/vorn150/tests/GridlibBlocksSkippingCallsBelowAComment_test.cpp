// Blocks and loops holding a comment standing as a statement with an operator below whose rest
// holds calls: read skipped, the calls' arguments are read and the calls never made, their
// literals and signs leaving their mark on the value held (each "," clearing it); run, the calls
// are made. Each run under every step limit, local and global Subs, and near the nesting limit.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// "q = + // c" after the block signs what it leaves held; c counts the calls made
TEST(BlocksSkippingCallsBelowAComment, LeaveWhatTheArgumentsLeave)
{
    runSweptValueRows({
            // the last statement read leaves its mark, a "," clearing what the one before left
            {"for i = 1 to 0\r\n// q\r\n- w(-1)\r\nz = 2 // p\r\n* w(y, 'a')\r\nnext\r\nq = + // c\r\nq & c",
             "2 6 6 6 7 9 9 12 13", "a0|string", "", "a0|string", ""},
            {"y = 4\r\nwhile 0\r\nz = w(2)\r\n// q\r\n\r\n- w(y) * -w(-5)\r\nwend\r\nq = + // c\r\nq & c",
             "2 6 7 8 9 13 14", "00|string", "", "00|string", ""},
            {"y = 3\r\nif 1 then\r\nc = 1\r\nelse\r\n// q\r\n& w('a', -2.5)\r\nend\r\nq = - // c\r\nq & c",
             "2 6 7 8 10 13 14", "-31|string", "", "-31|string", ""},
            {"y = 3\r\nif 1 then\r\nif 0 then\r\n// q\r\n+ w(w(-2))\r\nend\r\nend\r\nq = + // c\r\nq & y & c",
             "2 6 7 8 9 13 14", "330|string", "", "330|string", ""},
            {"sub t()\r\n// q\r\n+ w(-2.5)\r\nreturn 5\r\nend sub\r\nq = + // c\r\nq & c",
             "2 6 11 12", "00|string", "", "00|string", ""},
            // a value after the list, a comment after it and an operator below that one
            {"y = 3\r\nif 0 then\r\n// q\r\n+ w(1) 2\r\nend\r\nq = + // c\r\nq & c",
             "2 6 7 8 9 11 12", "30|string", "", "30|string", ""},
            {"y = 3\r\nif 0 then\r\n// q\r\n+ w(1) // r\r\n* 4\r\nend\r\nq = + // c\r\nq & c",
             "2 6 7 8 9 12 13", "30|string", "", "30|string", ""},
    });
}

// skipped in some passes and run in others, each pass on its own lines
TEST(BlocksSkippingCallsBelowAComment, RunInSomePasses)
{
    runSweptValueRows({
            {"for i = 1 to 3\r\nif i <> 2 then\r\n// q\r\n+ w(i)\r\nend\r\nnext\r\nq = + // c\r\nq & c",
             "2 6 6 6 7 8 3 4 4 11 7 8 11 7 8 3 4 4 11 7 8 12 13", "72|string", "", "72|string", ""},
            {"while c < 3\r\nc = c + 1\r\nif c = 2 then continue\r\n// q\r\n- w(c)\r\nwend\r\nq = + // c\r\nq & c",
             "2 6 7 8 8 9 3 4 4 11 7 8 8 9 3 4 4 11 7 8 8 9 12 13", "04|string", "", "04|string", ""},
            {"do\r\nc = c + 1\r\nif c > 2 then exit\r\n// q\r\n+ w(c)\r\nloop\r\nq = - // c\r\nq & c",
             "2 6 7 8 8 9 3 4 4 12 7 8 8 9 12 13", "-33|string", "", "-33|string", ""},
            // local Subs: w called from s finds no c
            {"sub s(n As Variant)\r\nif n > 1 then\r\n// q\r\n* w(n)\r\nend\r\nreturn n\r\nend sub\r\nx = s(1) & s(2) & s(3)\r\nx & c",
             "2 6 13 7 8 11 11 7 8 3", "", "3行目 : エラー：c は未定義です", "1232|string", ""},
    });
}

// read skipped nothing in the rest fails, and the lines below it are counted; run, the call fails
TEST(BlocksSkippingCallsBelowAComment, FailOnlyWhereRun)
{
    runSweptValueRows({
            {"if 0 then\r\n// q\r\n\r\n+ w(1)\r\nend\r\nz = 1 / 0",
             "2 6 7 11", "", "11行目 : ゼロ除算エラー", "", "11行目 : ゼロ除算エラー"},
            {"if 0 then\r\n// q\r\n+ zz(1, nope)\r\nend\r\nz = zz",
             "2 6 7 10", "", "10行目 : エラー：zz は未定義です", "", "10行目 : エラー：zz は未定義です"},
            {"if 1 then\r\n// q\r\n+ w(1, 2)\r\nend",
             "2 6 7", "", "8行目 : 引数の数が間違っています w(a As Variant)", "",
             "8行目 : 引数の数が間違っています w(a As Variant)"},
            {"for i = 1 to 2\r\nif i = 2 then\r\n// q\r\n+ w(nope)\r\nend\r\nnext",
             "2 6 6 6 7 8 11 7 8", "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
    });
}

// a group inside the list well inside the limit, at the deepest that still reads and one deeper,
// in a loop and in a Sub's loop
TEST(BlocksSkippingCallsBelowAComment, GroupInAListNearTheLimit)
{
    struct Form {
        const char* text;
        int roomy, fits;
        const char* value;
    };
    const char* const error = "9行目 : エラー：式の入れ子が深すぎます";
    for (const Form& f : std::vector<Form>{
                 {"for j = 1 to 2\r\nif 0 then\r\n// q\r\n* w([[1]])\r\nend\r\nnext\r\nq = + // c\r\nq & c", 390, 395,
                  "20|string"},
                 {"sub s(n As Variant)\r\nfor i = 1 to 0\r\n// q\r\n- w([[n]], 1)\r\nnext\r\nreturn n\r\nend sub\r\n"
                  "x = s(1) & s(2)\r\nq = + // c\r\nq & x & c",
                  389, 394, "12120|string"},
         }) {
        const std::string roomy = kCountingHead + nestedText(f.text, f.roomy);
        const std::string fits = kCountingHead + nestedText(f.text, f.fits);
        const std::string past = kCountingHead + nestedText(f.text, f.fits + 1);
        SCOPED_TRACE(f.text);
        runTwoRunCases({
                {false, 64, 100000, roomy.c_str(), f.value, "", f.value, ""},
                {true, 64, 100000, roomy.c_str(), f.value, "", "", kSubAgain},
                {false, 64, 100000, fits.c_str(), f.value, "", f.value, ""},
                {true, 64, 100000, fits.c_str(), f.value, "", "", kSubAgain},
                {false, 64, 100000, past.c_str(), "", error, "", error},
                {true, 64, 100000, past.c_str(), "", error, "", kSubAgain},
        });
    }
}
