// Assignments whose "=" ends its line, the value on a later line ending at a Sub taking none
// named bare, a "(" first on the line after it: the Sub is called by its name on its own line
// and the list is read as a statement of its own, in loops beside a continue, in a Sub's loop,
// failing in the list or at the assignment (on the list's line), each run twice, with local
// and global Subs.
#include "TwoRunCases.h"

TEST(NoneListsBelowHeld, ValuesAndFailures)
{
    runTwoRunCases({
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nn =\r\nn + h\r\n(2)\r\nn",
         "7|integer", "", "7|integer", ""},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nn =\r\nn + h\r\n(2)\r\nn",
         "7|integer", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\n\r\nn + h\r\n(2) * 3\r\nif i = 1 then continue\r\nnext\r\nn",
         "14|integer", "", "14|integer", ""},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\n\r\nn + h\r\n(2) * 3\r\nif i = 1 then continue\r\nnext\r\nn",
         "14|integer", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub z()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k = 2 then continue\r\nn =\r\nk & z\r\n(c)\r\nwend\r\nn & '|' & c",
         "32|2|string", "", "32|2|string", ""},
        {true, 64, 100000, "c = 0\r\nsub z()\r\nc = c + 1\r\nreturn c\r\nend sub\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k = 2 then continue\r\nn =\r\nk & z\r\n(c)\r\nwend\r\nn & '|' & c",
         "32|2|string", "", "", "2行目 : Sub：z は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nsub m(a As Variant)\r\nt = 0\r\nfor i = 1 to a\r\nt =\r\nt + h\r\n\r\n(i)\r\nif i = 1 then continue\r\nnext\r\nreturn t\r\nend sub\r\nm(3) & '|' & m(0)",
         "21|0|string", "", "21|0|string", ""},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nsub m(a As Variant)\r\nt = 0\r\nfor i = 1 to a\r\nt =\r\nt + h\r\n\r\n(i)\r\nif i = 1 then continue\r\nnext\r\nreturn t\r\nend sub\r\nm(3) & '|' & m(0)",
         "21|0|string", "", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\nn + h\r\n(nope)\r\nnext\r\nn",
         "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\nn + h\r\n(nope)\r\nnext\r\nn",
         "", "8行目 : エラー：nope は未定義です", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nif i = 2 then continue\r\nn =\r\nn + h\r\n(1 / 0)\r\nnext\r\nn",
         "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nif i = 2 then continue\r\nn =\r\nn + h\r\n(1 / 0)\r\nnext\r\nn",
         "", "9行目 : ゼロ除算エラー", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nk = 0\r\ndo\r\nk = k + 1\r\nn =\r\n'a' + h\r\n(2)\r\nloop until k > 1\r\nn",
         "", "10行目 : n integer に stringは 代入できません", "", "10行目 : n integer に stringは 代入できません"},
        {true, 64, 100000, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nk = 0\r\ndo\r\nk = k + 1\r\nn =\r\n'a' + h\r\n(2)\r\nloop until k > 1\r\nn",
         "", "10行目 : n integer に stringは 代入できません", "", "1行目 : Sub：h は定義済です "},
    });
}

TEST(NoneListsBelowHeld, StepLimits)
{
    // the value's Sub on its line, then the list's statement its own step
    const StepSweep sweeps[] = {
        {false, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nfor i = 1 to 2\r\nn =\r\nn + h\r\n(2)\r\nif i = 1 then continue\r\nnext\r\nn",
         "4 5 5 5 6 2 2 8 9 9 10 6 2 2 8 9 9 10 6 8 9 9 11", "14|integer", "", "14|integer", ""},
        {false, "sub h()\r\nreturn 7\r\nend sub\r\nn = 0\r\nk = 0\r\nwhile k < 2\r\nk = k + 1\r\nn =\r\n\r\nn + h\r\n(k) + 1\r\nwend\r\nn",
         "4 5 6 7 8 2 2 11 12 7 8 2 2 11 12 7 8 11 13", "14|integer", "", "14|integer", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "h");
}
