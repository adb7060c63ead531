// "v = 2 mod (n / v) + (cnt": a group the reader finds never closed, after a division whose
// divisor is itself a group. What the divisor group reads first is looked up and divided where
// the reader does, so a name found nowhere or a division by zero in it fails on its line; where
// none of it fails the group's value divides, as the reader computes it, before the missing ")"
// fails. Values, errors and their lines, every step limit, run twice with local and global Subs.
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

const char* const kDefined = "1行目 : Sub：bump は定義済です ";

struct Row {
    std::string script;
    const char* error; // every run alike, but the second with global Subs
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

// f(2): the body between "v = 0" and the return after it
std::string inF(const std::string& body)
{
    return BUMP "sub f(n As Variant)\r\nv = 0\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

} // namespace

TEST(OpenGroupsAfterGroupDivisors, FailFirstWhereTheReaderDoes)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    const std::vector<Row> rows = {
        {inF("v = 2 mod (n / v) + (cnt"), zero, "5 6 11 7 8"},
        {inF("if n < 5 then v = 2 mod (n / v) + (cnt"), zero, "5 6 11 7 8 8"},
        {inF("if 2 / (n / v) + (cnt then v = 1"), zero, "5 6 11 7 8"},
        {inF("v = (n / v) mod (v / n) + (cnt"), zero, "5 6 11 7 8"},
        {inF("v = 2 mod (n / v) + (cnt // c"), zero, "5 6 11 7 8"},
        {inF("v = 2 / (nope) + (cnt"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8"},
        // the line ends inside the value are counted as they are read
        {inF("v = 2 mod (n\r\n/ v) + (cnt"), "9行目 : ゼロ除算エラー", "5 6 12 7 8"},
        {inF("v = 2 mod\r\n(n / v) + (cnt"), "9行目 : ゼロ除算エラー", "5 6 12 7 8"},
        {BUMP "n = 2\r\nv = 0\r\nw = 2 mod (n / v) + (cnt\r\nw", zero, "5 6 7 8"},
        // nothing fails inside the divisor: it divides, then the close is missing
        {inF("v = 2 mod (n / 1) + (cnt"), "9行目 : ')'がありません", "5 6 11 7 8"},
        {inF("v = 2 / (v) + (1 / 0"), zero, "5 6 11 7 8"},
        {inF("return 2 \\ (v * 1) + (n / v) + (cnt"), zero, "5 6 11 7 8 8"},
        // read skipping, nothing is computed
        {inF("if 0 then\r\nv = 2 mod (n / v) + (cnt\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, r.script.c_str(), "", r.error, "", kDefined},
        });
        runStepSweep({false, r.script.c_str(), r.lines, "", r.error, "", r.error}, "bump");
    }
}
