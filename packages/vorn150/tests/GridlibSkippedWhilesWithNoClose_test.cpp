// A while read skipping whose condition ends in a range with no "]": every corner read (none
// computed), then the count, then the "]" fails on the line of the symbol read in its place,
// before the body; the statements after the loop never read.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SkippedWhilesWithNoClose, FailWhereTheSymbolInPlaceStands)
{
    const char* open4 = "4行目 : エラー：']'がありません";
    const struct {
        const char *script, *error;
    } rows[] = {
        {"if 0 then\r\nwhile $[1, 2, 3\r\nwend\r\nend\r\n'e'", "3行目 : エラー：引数の個数が合いません"},
        {"if 0 then\r\nwhile $[1\r\nwend\r\nend\r\n'e'", "3行目 : エラー：引数の個数が合いません"},
        // nothing in the corners computed or looked up, a range closed in them read whole
        {"if 0 then\r\nwhile $[$[1, 2], 1 / 0, nope, 4\r\n\r\nwend\r\nend\r\n'e'", open4},
        {"for i = 1 to 2\r\nexit\r\nwhile $[i, 2\r\nx = 1\r\nwend\r\nnext\r\ni", open4},
        {"for i = 1 to 2\r\nexit\r\nwhile $[i, 2\r\nwend\r\ny = 1 / 0\r\nnext\r\ni", open4},
        {"a = 0\r\nif a then\r\nx = 1\r\nelse\r\ny = 2\r\nend\r\nif a then\r\nwhile $[a, 1\r\nwend\r\nend\r\n'e'",
         "9行目 : エラー：']'がありません"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, "", r.error, "", r.error});
    runTwoRunCases(cases);
    runStepSweep({false, "for i = 1 to 2\r\nexit\r\nwhile $[i, 2\r\nx = 1\r\nwend\r\nnext\r\ni", "1 1 2 3", "", open4, "",
                  open4});
    const char* count3 = "3行目 : エラー：引数の個数が合いません";
    runStepSweep({false, "if 0 then\r\nwhile $[1, 2, 3\r\nwend\r\nend\r\n'e'", "2", "", count3, "", count3});
}

// the corners going on over line ends: each line counted as the reader reads it, read skipping
// or run (a division in the last corner waiting for the symbol in place of the "]")
TEST(SkippedWhilesWithNoClose, CornersOverLineEnds)
{
    const char* open5 = "5行目 : エラー：']'がありません";
    const struct {
        const char *script, *error;
    } rows[] = {
        {"if 0 then\r\nwhile $[1,\r\n\r\n2\r\nwend\r\nend\r\n'e'", open5},
        {"for i = 1 to 2\r\ncontinue\r\nwhile $[i,\r\n2, 3,\r\n\r\n4\r\nwend\r\nnext\r\ni", "7行目 : エラー：']'がありません"},
        {"a = 0\r\nwhile $[a,\r\n1\r\na = 1\r\nwend\r\na", "4行目 : エラー：']'がありません"},
        {"a = 0\r\nwhile $[a,\r\n1, 2\r\n\r\nwend\r\na", "5行目 : エラー：引数の個数が合いません"},
        {"a = 0\r\nwhile $[a,\r\n1 / a\r\nwend\r\na", "4行目 : ゼロ除算エラー"},
    };
    std::vector<TwoRunCase> cases;
    for (const auto& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, "", r.error, "", r.error});
    runTwoRunCases(cases);
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nif m > 5 then\r\nwhile $[m,\r\n1\r\nwend\r\nend\r\nreturn m\r\nend sub\r\nf(2)", "", open5},
    },
                      "f");
}
