// "return m / (z - nope) + bump", a range first on a later line: a name found nowhere inside a
// group a division (/, \, mod or ^) takes as its divisor. The reader has not computed that
// division when the name fails, however the group is signed or nested; what it has computed
// before it (a division to its left, one inside the group ahead of the name) still fails first,
// on the return's line. Values, errors and their lines, every step limit, run twice with local
// and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

const char* const kZero = "10行目 : ゼロ除算エラー";
const char* const kNope = "10行目 : エラー：nope は未定義です";
const char* const kDefined = "1行目 : Sub：bump は定義済です ";

std::string inF(const std::string& value)
{
    return BUMP "sub f(m As Variant)\r\nv = 2\r\nz = 0\r\ns = 'a'\r\nreturn " + value + "\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt";
}

struct Row {
    const char* value; // the return's, in f(m) after v = 2, z = 0, s = 'a'
    const char* error; // the first run's, local and global alike
};

TEST(ReturnedDivisorGroupCuts, NameFoundNowhereInADivisor)
{
    const Row rows[] = {
        // the division the group is taken by is never computed, its divisor 0 or not
        {"m / (z - nope) + bump", kNope},
        {"m \\ (z * 1 - nope) + bump", kNope},
        {"m MOD (z - nope) + bump", kNope},
        {"m ^ (z - nope) + bump", kNope},
        {"m/(z-nope)+bump", kNope},
        {"m  mod\t(z - nope) + bump", kNope},
        {"m \\ (0.4 - nope) + bump", kNope},
        {"s / (z - nope) + bump", kNope},
        {"s mod (s - nope) + bump", kNope},
        {"m / ((z - nope)) + bump", kNope},
        {"m / (v + (z - nope)) + bump", kNope},
        {"m / (v / (z - nope)) + bump", kNope},
        {"m \\ (v mod (z - nope)) + bump", kNope},
        {"m / v ^ (z - nope) + bump", kNope},
        {"m / (z - nope) / 0 + bump", kNope},
        {"m / (z / v / nope) + bump", kNope},
        {"m / (v - z / nope) + bump", kNope},
        {"m / (z and nope) or bump", kNope},
        {"m / (z - w) + bump", "10行目 : エラー：w は未定義です"},
        // two signs before a group: the reader fails on the second
        {"m / - -(z - nope) + bump", "10行目 : 式の構文エラー"},
        // what is computed before the name, inside the divisor or to its left, fails first
        {"m / (v + (z / 0 - nope)) + bump", kZero},
        {"m / ('a' / 0 - nope) + bump", kZero},
        {"m + (v / 0) / (z - nope) + bump", kZero},
        {"m / 0 / (z - nope) + bump", kZero},
        {"m / z ^ (z - nope) + bump", kZero},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        const std::string script = inF(r.value);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", kDefined},
        });
        runStepSweep({false, script.c_str(), "5 6 13 7 8 9 10 10", "", r.error, "", r.error});
    }
}

// the return read skipping in one call and run in the next, in the same Sub
TEST(ReturnedDivisorGroupCuts, SkippedThenRun)
{
    const std::string head = BUMP "sub f(m As Variant)\r\nv = 2\r\nz = 0\r\nif m = 0 then\r\nreturn ";
    const std::string tail = "\r\n$[1, 2]\r\nend\r\nreturn m\r\nend sub\r\n";
    const std::string zero = head + "m / (v + (z / 0 - nope)) + bump" + tail + "f(4) & f(0)";
    const std::string nope = head + "m / (z - nope) + bump" + tail + "f(4) & f(0)";
    const std::string skipped = head + "m / (v + (z / 0 - nope)) + bump" + tail + "f(4) & f(5)";
    runTwoRunCases({
        {false, 64, 100000, zero.c_str(), "", kZero, "", kZero},
        {true, 64, 100000, zero.c_str(), "", kZero, "", kDefined},
        {false, 64, 100000, nope.c_str(), "", kNope, "", kNope},
        {true, 64, 100000, nope.c_str(), "", kNope, "", kDefined},
        {false, 64, 100000, skipped.c_str(), "45|string", "", "45|string", ""},
        {true, 64, 100000, skipped.c_str(), "45|string", "", "", kDefined},
    });
}

// divisor groups however deep, signed or not
TEST(ReturnedDivisorGroupCuts, DeepGroups)
{
    for (int k : {1, 2, 60}) {
        const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
        const std::string zero = inF("m / " + open + "v / 0 - nope" + close + " + bump");
        const std::string nope = inF("m mod -" + open + "z - nope" + close + " + bump");
        SCOPED_TRACE(k);
        runTwoRunCases({
            {false, 64, 100000, zero.c_str(), "", kZero, "", kZero},
            {false, 64, 100000, nope.c_str(), "", kNope, "", kNope},
        });
    }
}

#undef BUMP

} // namespace
