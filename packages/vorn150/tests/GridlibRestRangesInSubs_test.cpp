// A Sub body's group opened as a statement whose ")" is its empty operand, its rest going on over
// line ends with a range first on a later line: run, every line end the rest crosses is counted,
// those before a range's "$[" too, so what follows runs from the rest's last line, each failure
// naming the line the reader names; a Sub calling itself so passes the nesting limit where the
// reader's does.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(RestRangesInSubs, StatementsAfterTheRest)
{
    runLocalAndGlobal({
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1]\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|2|string", ""},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1]\r\nx = x + 1\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "2|3|string", ""},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1] & n\r\nreturn x + n\r\nend sub\r\nm(1) & '|' & m(2)", "2|4|string", ""},
        {"sub m(n As Variant)\r\nx = n\r\n()) & n &\r\n$[n, 1]\r\nif n > 1 then return 9\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|9|string", ""},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1] +\r\n$[1, 2]\r\nfor k = 1 to 2\r\nx = x + k\r\nnext\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "4|5|string", ""},
        {"sub m(n As Variant)\r\nx = n\r\n()) +\r\n$[1, 2]\r\nexit\r\nend sub\r\nm(1) & '|' & m(2)", "||string", ""},
    }, "m");
}

TEST(RestRangesInSubs, FailuresAfterTheRestNameTheReadersLine)
{
    // a line end before a "$[" is counted as one before any other symbol or inside the corners
    // is; a division fails on the line of the symbol after its divisor
    runLocalAndGlobal({
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1]\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "6行目 : ゼロ除算エラー"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n\r\n$[n, 1]\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : ゼロ除算エラー"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1] +\r\n$[1, 2]\r\nreturn nope\r\nend sub\r\nm(1) & '|' & m(2)", "", "6行目 : エラー：nope は未定義です"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\nn &\r\n$[n, 1]\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : ゼロ除算エラー"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1] &\r\nn\r\nx = x & 'a'\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : x integer に stringは 代入できません"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n,\r\n1]\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : ゼロ除算エラー"},
        {"sub m(n As Variant)\r\nx = n\r\n()) & $[n, 1] &\r\n$[1, 2]\r\nx = 1\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : ゼロ除算エラー"},
        {"sub m(n As Variant)\r\nx = n\r\n()) &\r\n\r\nn\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : ゼロ除算エラー"},
    }, "m");
}

TEST(RestRangesInSubs, SubsNamedInTheRest)
{
    // a Sub named in the rest: the reader reads the rest itself, every line end in it counted
    runLocalAndGlobal({
        {"sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nx = n\r\n()) &\r\n$[g, 1]\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "9行目 : ゼロ除算エラー"},
        {"sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nx = n\r\n()) &\r\ng &\r\n$[n, 1]\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "", "10行目 : ゼロ除算エラー"},
        {"sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nx = n\r\n()) &\r\n$[g, 1]\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|2|string", ""},
    }, "g");
}

TEST(RestRangesInSubs, CallingItselfNearTheNestingLimit)
{
    struct Deep {
        const char* rest;
        int below;
        const char* value;
        const char* error;
    };
    const Deep rows[] = {
        {"()) &\r\n\r\n$[c, 1] & c\r\nreturn c + 1", 133, "134|double", ""},
        {"()) &\r\n\r\n$[c, 1] & c\r\nreturn c + 1", 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {"()) & c &\r\n$[c, 1]\r\nz = c\r\nreturn z / 1", 133, "133|double", ""},
        {"()) & c &\r\n$[c, 1]\r\nz = c\r\nreturn z / 1", 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
        // the return's groups fail on the line the reader stands on after the rest
        {"()) &\r\n$[c, 1] +\r\n$[1, 2]\r\nreturn (((c)))", 132, "132|integer", ""},
        {"()) &\r\n$[c, 1] +\r\n$[1, 2]\r\nreturn (((c)))", 133, "", "9行目 : エラー：式の入れ子が深すぎます"},
        {"()) &\r\n$[c, 1] +\r\n$[1, 2]\r\nreturn (((c)))", 134, "", "4行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : rows) {
        const std::string script = "c = 0\r\nz = 0\r\nsub w()\r\nc = c + 1\r\nif c < " + std::to_string(d.below)
            + " then z = w\r\n" + d.rest + "\r\nend sub\r\nw";
        runTwoRunCases({{true, 1000, 1000000, script.c_str(), d.value, d.error, "", "3行目 : Sub：w は定義済です "}});
    }
}

TEST(RestRangesInSubs, StepLimits)
{
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1]\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "7 2 3 5 5 2 3 5 5", "1|2|string", "", "1|2|string", ""}, "m");
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n()) &\r\n$[n, 1] +\r\n$[1, 2]\r\nfor k = 1 to 2\r\nx = x + k\r\nnext\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "11 2 3 6 6 6 7 8 7 8 7 9 9 2 3 6 6 6 7 8 7 8 7 9 9", "4|5|string", "", "4|5|string", ""}, "m");
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n()) &\r\n\r\n$[n, 1]\r\nreturn x / 0\r\nend sub\r\nm(1) & '|' & m(2)", "8 2 3 6 6", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"}, "m");
}
