// A ")" ending its line (alone, or the close a call's list leaves: "z = g())") read skipping,
// its rest going on below with ranges in it: each range's corners read where they stand, on a
// loop's last pass, in a part not taken and in Sub bodies; a count failing there (or "$[]")
// fails on the line of its "]".
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
const std::string kG = "sub g()\r\nreturn 5\r\nend sub\r\n";

TEST(CloseRestRangesBelow, ReadSkipping)
{
    const struct {
        std::string script;
        const char *value, *error;
    } rows[] = {
        {kG + "for i = 1 to 2\r\nz = g())\r\n+ $[i, 2] + i\r\nnext\r\nz", "5|integer", ""},
        {kG + "x = 'ab'\r\nfor i = 1 to 2\r\n)\r\n& $[i,\r\n2] & x\r\nnext\r\nx", "ab|string", ""},
        {kG + "i = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = g())\r\n\r\n* ($[i, 1]) - $[$[1, 2], nope]\r\nwend\r\nz", "",
         "9行目 : エラー：nope は未定義です"},
        // skipped, nothing in the corners is looked up or computed
        {kG + "x = 3\r\nif 0 then\r\n)\r\n+ $[nope, 2] / 0\r\nend\r\nx", "3|integer", ""},
        // counts failing on a later line
        {kG + "x = 3\r\nif 0 then\r\n)\r\n+ $[1,\r\n2, 3]\r\nend\r\nx", "", "8行目 : エラー：引数の個数が合いません"},
        {kG + "x = 3\r\nif 0 then\r\nz = g())\r\n+ $[1, 2]\r\n\r\n- $[]\r\nend\r\nx", "", "9行目 : エラー：型が合いません"},
        {kG + "x = 3\r\nif 0 then\r\n)\r\n+ $[1, 2] + $[1]\r\nend\r\nx", "", "7行目 : エラー：引数の個数が合いません"},
    };
    std::vector<LocalGlobalRow> cases;
    for (const auto& r : rows)
        cases.push_back({r.script.c_str(), r.value, r.error});
    runLocalAndGlobal(cases, "g");
}

TEST(CloseRestRangesBelow, InSubBodies)
{
    const std::string fails = kG + "sub m(n As Variant)\r\nif n > 1 then\r\nz = g())\r\n+ $[n,\r\n2, 3]\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)";
    const std::string loop = kG + "sub m(n As Variant)\r\nfor i = 1 to n\r\n)\r\n- $[i, n] + i\r\nnext\r\nreturn i\r\nend sub\r\nm(1) & '|' & m(2)";
    runLocalAndGlobal({{fails.c_str(), "", "8行目 : エラー：引数の個数が合いません"}, {loop.c_str(), "2|3|string", ""}}, "g");
}

TEST(CloseRestRangesBelow, NearTheStepLimit)
{
    const std::string top = kG + "for i = 1 to 2\r\nz = g())\r\n+ $[i, 2] + i\r\nnext\r\nz";
    const std::string sub = kG + "sub m(n As Variant)\r\nfor i = 1 to n\r\n)\r\n- $[i, n] + i\r\nnext\r\nreturn i\r\nend sub\r\nm(1) & '|' & m(2)";
    runStepSweep({false, top.c_str(), "4 4 4 5 2 2 5 7 5 2 2 5 7 5 5 8", "5|integer", "", "5|integer", ""}, "g");
    runStepSweep({false, sub.c_str(), "4 11 5 5 5 6 8 6 9 9 5 5 5 6 8 6 8 6 9 9", "2|3|string", "", "2|3|string", ""},
                 "g");
}
} // namespace
