// "if n > 5 then if (1 / 0) + (cnt then\r\nv = 1\r\nend": a one-line if whose then-part is an
// if opening a block, its condition led by a group the reader finds never closed. The inner if
// fails at its condition whether the part runs (what fails first fails) or is read skipped (the
// missing ")" at "then"), its block never read. Values, errors and their lines, every step
// limit, run twice with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

const char* const kDefined = "1行目 : Sub：bump は定義済です ";

struct Row {
    std::string script;
    const char* value; // local and global Subs alike, the first run
    const char* error;
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

void runRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.value, r.error, "", kDefined},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, "bump");
    }
}

// f(2): the body between "v = 0" and the return after it
std::string inF(const std::string& body, const std::string& call = "f(2) & cnt")
{
    return BUMP "sub f(n As Variant)\r\nv = 0\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\n" + call;
}

TEST(OpenGroupThenBlocks, TakenOrNot)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    const char* const close = "8行目 : ')'がありません";
    runRows({
        {inF("if n > 5 then if (1 / 0) + (cnt then\r\nv = 1\r\nend"), "", close, "5 6 13 7 8 8"},
        {inF("if n < 5 then if (1 / 0) + (cnt then\r\nv = 1\r\nend"), "", zero, "5 6 13 7 8 8"},
        {inF("if n < 5 then if (nope) + (1 / 0 then\r\nv = 1\r\nelse\r\nv = 2\r\nend"), "", "8行目 : エラー：nope は未定義です",
         "5 6 15 7 8 8"},
        {inF("if n > 5 then if - (n) + (cnt then\r\nfor i = 1 to 2\r\nv = i\r\nnext\r\nend"), "", close, "5 6 15 7 8 8"},
        {inF("if n < 5 then if 2 mod (n / v) & (cnt then\r\nv = 1\r\nend\r\nv = 7\r\nreturn v"), "", zero, "5 6 15 7 8 8"},
        {inF("if n < 5 then if (1 + * 2 then\r\nend"), "", "8行目 : 式の構文エラー", "5 6 12 7 8 8"},
        {inF("if n > 5 then if (n / 0) + (cnt then\r\nv = 1\r\nend", "cnt"), "0|integer", "", "5 6 13"},
        {BUMP "if cnt then if (cnt / 0) + (cnt then\r\ncnt = 1\r\nend\r\ncnt", "", "6行目 : ')'がありません", "5 6 6"},
    });
}

// read skipped whole inside a block, and on a loop's first pass, its then-part not taken
TEST(OpenGroupThenBlocks, InBlocksAndLoops)
{
    runRows({
        {inF("if n > 5 then\r\nif n < 5 then if (n) + (cnt then\r\nv = 1\r\nend\r\nend"), "", "9行目 : ')'がありません",
         "5 6 15 7 8 9 9"},
        {inF("for i = 1 to 2\r\nif i > 1 then if (i / 0) + (cnt then\r\nv = 1\r\nend\r\nnext"), "", "9行目 : ')'がありません",
         "5 6 15 7 8 8 8 9 9"},
    });
}

#undef BUMP

} // namespace
