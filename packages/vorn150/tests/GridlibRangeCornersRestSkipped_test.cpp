// A statement led by a range on its line whose rest holds ranges with corners over line ends,
// "$[a, 2] & $[m,\r\n2]", read skipping (a part not taken, a loop's last pass, after exit or
// continue, after a return) and run: values, errors and their lines, every step limit, the
// nesting limit in the rest's corners, run twice with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// bump counts its calls in cnt, which corners read skipping never make
#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"
#define F "sub f(m As Variant)\r\n"

// Read skipping, the corners are read but not computed (no call, no failing name or
// division); a count other than two or four fails all the same, on the line of its "]".
TEST(RangeCornersRestSkipped, ReadSkipping)
{
    const char* const scripts[] = {
        BUMP F "if 0 then\r\nif m then return m\r\n$[bump(1), 2] & $[m,\r\n2]\r\nend\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
        BUMP F "for i = 1 to 3\r\nif i = 1 then exit\r\nreturn i\r\n$[i, 2] + $[nope,\r\n1 / 0]\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(4) & cnt",
        BUMP F "while m > 5\r\nx = 1\r\n$[m, 2] / $[bump(1),\r\n\r\n2] & $[1,\r\n2, 3,\r\n4]\r\nwend\r\nreturn 'w'\r\nend sub\r\nf(4) & cnt",
        BUMP F "if 0 then\r\nreturn m\r\n$[m, 2] & ($[m,\r\n2])\r\nx = 1 / 0\r\nend\r\nreturn 'p'\r\nend sub\r\nf(4) & cnt",
        BUMP F "if 0 then\r\nreturn m\r\n$[m, 2] & $[m,\r\n2, 3]\r\nend\r\nreturn 'h'\r\nend sub\r\nf(4) & cnt",
        BUMP F "if m then\r\nx = 1\r\nelse\r\n// c\r\n$[m, 2] = $[m, 2,\r\n3, 4]\r\nend\r\nreturn 'k'\r\nend sub\r\nf(4) & cnt",
        BUMP F "do\r\nif 1 then exit\r\nreturn m\r\n$[m, 2] & $[nope,\r\n2] + 1\r\nloop until 1\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
        BUMP "m = 4\r\nif 0 then\r\nreturn m\r\n$[m, 2] & $[m,\r\n2]\r\nend\r\nm & cnt",
    };
    struct Expect {
        const char *value, *error, *lines;
    };
    const Expect expects[] = {
        {"00|string", "", "5 6 14 7 8 8 8 9 12 12"},
        {"n0|string", "", "5 6 15 7 7 7 8 8 9 9 10 13 13"},
        {"w0|string", "", "5 6 17 7 8 9 15 15"},
        {"p0|string", "", "5 6 15 7 8 8 9 11 13 13"},
        {"", "10行目 : エラー：引数の個数が合いません", "5 6 14 7 8 8 9"},
        {"k0|string", "", "5 6 16 7 8 10 11 14 14"},
        {"00|string", "", "5 6 15 7 8 8 9 9 10 13 13"},
        {"40|string", "", "5 6 7 8 8 9 12"},
    };
    std::vector<LocalGlobalRow> cases;
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        cases.push_back({scripts[i], expects[i].value, expects[i].error});
    runLocalAndGlobal(cases, "bump");
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        runStepSweep({false, scripts[i], expects[i].lines, expects[i].value, expects[i].error, expects[i].value,
                      expects[i].error},
                     "bump");
}

// Run: after a return nothing of it is read; after an assignment the range first on the line
// below goes with the assigned value, which fails
TEST(RangeCornersRestSkipped, Run)
{
    const char* const scripts[] = {
        BUMP F "return m + 1\r\n$[m, 2] & $[bump(1),\r\n2]\r\nend sub\r\nf(4) & cnt",
        BUMP F "x = 3\r\n$[1, 2] & $[bump(1),\r\n2]\r\nreturn cnt\r\nend sub\r\nf(4) & cnt",
    };
    struct Expect {
        const char *value, *error, *lines;
    };
    const Expect expects[] = {
        {"40|string", "", "5 6 11 7 7"},
        {"", "8行目 : x error に errorは 代入できません", "5 6 12 7"},
    };
    std::vector<LocalGlobalRow> cases;
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        cases.push_back({scripts[i], expects[i].value, expects[i].error});
    runLocalAndGlobal(cases, "bump");
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        runStepSweep({false, scripts[i], expects[i].lines, expects[i].value, expects[i].error, expects[i].value,
                      expects[i].error},
                     "bump");
}

// a group too deep in the rest's corners fails on its own line, read skipping
TEST(RangeCornersRestSkipped, TheCornersAtTheNestingLimit)
{
    runDepthForms({
        {F "if 0 then\r\nreturn m\r\n$[m, 2] & $[", ",\r\n2]\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4)", 395, "r|string",
         "4行目 : エラー：式の入れ子が深すぎます"},
        {F "while m > 5\r\nif m then return m\r\n$[1, 2] + $[m,\r\n", "]\r\nwend\r\nreturn 'w'\r\nend sub\r\nf(4)", 395,
         "w|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {F "for i = 1 to 2\r\nif i = 1 then exit\r\nx = 1\r\n$[", ", 2] & $[i,\r\n2]\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(4)",
         395, "n|string", "5行目 : エラー：式の入れ子が深すぎます"},
        {"m = 4\r\nif 0 then\r\nreturn m\r\n$[m, 2] & $[m,\r\n", "]\r\nend\r\nm", 396, "4|integer",
         "5行目 : エラー：式の入れ子が深すぎます"},
    });
}

#undef F
#undef BUMP

} // namespace
