// "return m / (v - 2) + bump", a range first on a later line: groups among the operands read
// before a Sub or built-in named bare last are computed with them, a division by zero failing on
// the return's line, a name found nowhere after them (or first in a group) failing there; else
// the name fails at the range. Values, errors and their lines, every step limit, run twice with
// local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

struct Row {
    const char* value; // the return's, in f(m) after v = 2, "$[1, 2]" on the next line
    const char* error; // the first run's, local and global alike
};

TEST(ReturnedGroupedDivisions, GroupsBeforeABareName)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    const Row rows[] = {
        {"m \\ v & v / (v - 2) - nope & bump", zero},
        {"(m + v) / 0 + bump", zero},
        {"m / (v - 2) + bump", zero},
        {"-(m) & v mod (v - 2) or bump", zero},
        {"m * (v - 2) & (v / 1) - nope & bump", "8行目 : エラー：nope は未定義です"},
        {"m & (v / 2) - w & LEN", "8行目 : エラー：w は未定義です"},
        {"(m) / (v) + bump", "9行目 : bump：関数呼び出しに'('がありません"},
        // a name found nowhere first in groups: what stands before the groups is computed first
        {"m / (nope - 2) + bump", "8行目 : エラー：nope は未定義です"},
        {"m * v / -((nope)) & LEN", "8行目 : エラー：nope は未定義です"},
        {"m / 0 + (nope) + bump", zero},
        {"v \\ 0.4 - (-(nope - 1)) or bump", zero},
        {"m + (v / 0 - nope) + bump", zero},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        const std::string script =
            std::string(BUMP "sub f(m As Variant)\r\nv = 2\r\nreturn ") + r.value + "\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt";
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "1行目 : Sub：bump は定義済です "},
        });
        runStepSweep({false, script.c_str(), "5 6 11 7 8 8", "", r.error, "", r.error});
    }
}

// groups however deep: computed as the reader computes them, no nesting error
TEST(ReturnedGroupedDivisions, DeepGroups)
{
    for (int k : {1, 60, 300}) {
        const std::string open(std::size_t(k), '('), close(std::size_t(k), ')');
        const std::string script = std::string(BUMP "sub f(m As Variant)\r\nv = 2\r\nreturn m & ") + open + "v / 0" + close
                                   + " - nope & bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt";
        SCOPED_TRACE(k);
        runTwoRunCases({{false, 64, 100000, script.c_str(), "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"}});
    }
}

#undef BUMP

} // namespace
