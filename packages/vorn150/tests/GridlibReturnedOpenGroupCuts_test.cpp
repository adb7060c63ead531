// "return m + (v / 0 - nope) + bump", a range first on a later line: a name found nowhere inside
// groups among a return's operands, a Sub named bare last. What the reader has read before the
// name, the groups it stands in included, is computed first (a division by zero there failing on
// the return's line), then the name fails; a group a division takes as its divisor is not computed
// before the name fails. Values, errors and their lines, every step limit, run twice with local
// and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

std::string inF(const std::string& value)
{
    return BUMP "sub f(m As Variant)\r\nv = 2\r\nz = 0\r\ns = 'a'\r\nreturn " + value + "\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt";
}

struct Row {
    const char* value; // the return's, in f(m) after v = 2, z = 0, s = 'a'
    const char* error; // the first run's, local and global alike
};

TEST(ReturnedOpenGroupCuts, NameFoundNowhereInAGroup)
{
    const char* const zero = "10行目 : ゼロ除算エラー";
    const char* const nope = "10行目 : エラー：nope は未定義です";
    const Row rows[] = {
        {"m + (v / 0 - nope) + bump", zero},
        {"m + (v / 1 - nope) + bump", nope},
        {"m * (v / 0 - nope) + bump", zero},
        {"m + ((v / 0 - nope)) + bump", zero},
        {"(m + (v / 0 - nope)) + bump", zero},
        {"m + -(v / 0 - nope) + bump", zero},
        {"m - -(v / 0 - nope) + bump", zero},
        {"m + (v / 0 * -nope) + bump", zero},
        {"m + (v \\ 0 & nope) + bump", zero},
        {"m + (v mod z - nope) + bump", zero},
        {"m & (v / 0 - (nope)) + bump", zero},
        {"m + (z / v - nope) & LEN", nope},
        {"m + (z / v and nope) or bump", nope},
        {"m / 0 + (v - nope) + bump", zero},
        {"m + (v / 0 - nope) - nope + bump", zero},
        {"m / (v - 2) + (v / 0 - nope) + bump", zero},
        {"m / (z) + (v - nope) + bump", zero},
        {"m + (v / z - w) + bump", zero},
        {"m + ('a' / 0 - nope) + bump", zero},
        {"s + (v / 0 - nope) + bump", zero},
        {"s + (v / 1 - nope) + bump", nope},
        // the group a divisor (signs before it its own): the division is not computed when the name fails
        {"m / (z - nope) + bump", nope},
        {"m \\ (z * 1 - nope) + bump", nope},
        {"m mod (z - nope) + bump", nope},
        {"m ^ (z - nope) + bump", nope},
        {"m / -(z - nope) + bump", nope},
        {"m / +(z - nope) + bump", nope},
        {"m / -(-(z - nope)) + bump", nope},
        {"m / (-(z - nope)) + bump", nope},
        {"m + -(z) / -(z - nope) + bump", nope},
        {"m + (v / (z - nope)) + bump", nope},
        {"m + (v) / (v / 0 - nope) + bump", zero},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        const std::string script = inF(r.value);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "1行目 : Sub：bump は定義済です "},
        });
        runStepSweep({false, script.c_str(), "5 6 13 7 8 9 10 10", "", r.error, "", r.error});
    }
}

// groups however deep, at any nesting limit: computed as the reader computes them
TEST(ReturnedOpenGroupCuts, DeepGroups)
{
    for (int k : {1, 2, 60, 300}) {
        const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
        const std::string script = inF("m + " + open + "v / 0 - nope" + close + " + bump");
        SCOPED_TRACE(k);
        for (int depth : {2, 3, 64})
            runTwoRunCases({{false, depth, 100000, script.c_str(), "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー"}});
    }
}

#undef BUMP

} // namespace
