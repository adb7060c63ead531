// "if n > 5 then return (1 / 0) + (cnt": a one-line if whose then-part returns a value led by a
// group the reader finds never closed. Taken, the value fails as a return's does; not taken,
// the return's word alone is skipped and the value is read after the if, run, so what fails
// first in it fails even then. Read skipped whole, the value fails at its missing ")". Values,
// errors and their lines, every step limit, run twice with local and global Subs.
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

TEST(ThenReturnedOpenGroups, TakenOrNot)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    const char* const close = "9行目 : ')'がありません";
    runRows({
        {inF("if n < 5 then return (n / v) + (cnt"), "", zero, "5 6 11 7 8 8 8"},
        {inF("if n < 5 then return - (n) + (cnt"), "", close, "5 6 11 7 8 8 8"},
        // not taken: the value still runs, after the if
        {inF("if n > 5 then return (1 / 0) + (cnt"), "", zero, "5 6 11 7 8 8 8"},
        {inF("if n > 5 then return 1 / 0 + (cnt"), "", zero, "5 6 11 7 8 8 8"},
        {inF("if n > 5 then return (nope) + (1 / 0"), "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8 8"},
        {inF("if n > 5 then return (n) + (cnt"), "", close, "5 6 11 7 8 8 8"},
        {inF("if n > 5 then return (1 + * 2"), "", "8行目 : 式の構文エラー", "5 6 11 7 8 8 8"},
        // an else after the value is the value's close, not the if's
        {inF("if n > 5 then return (1 / 0) + (cnt else v = 2"), "", zero, "5 6 11 7 8 8 8"},
        // the statements after it are never reached
        {inF("if n > 5 then return (n / 1) + (cnt\r\nv = 4\r\nreturn v"), "", close, "5 6 13 7 8 8 8"},
        // in a Sub never called, nothing of it is read
        {inF("if n > 5 then return (n / 0) + (cnt", "cnt"), "0|integer", "", "5 6 11"},
        {BUMP "if cnt > 5 then return (cnt / 0) + (cnt", "", "6行目 : ゼロ除算エラー", "5 6 6 6"},
    });
}

TEST(ThenReturnedOpenGroups, InBlocksAndLoops)
{
    runRows({
        // read skipped whole: the value fails at the symbol standing in its close's place
        {inF("if n > 5 then\r\nif n < 5 then return (1 / 0) + (cnt\r\nend"), "", "10行目 : ')'がありません", "5 6 13 7 8 9 9 9"},
        {BUMP "if 0 then\r\nif cnt then return (cnt / 0) + (cnt\r\nend\r\ncnt", "", "8行目 : ')'がありません", "5 6 7 7 7"},
        // an else-part run, the then-part not taken there
        {inF("if n > 5 then\r\nv = 1\r\nelse\r\nif n > 5 then return (n / 0) + (cnt\r\nend"), "", "11行目 : ゼロ除算エラー",
         "5 6 15 7 8 9 11 11 11"},
        // the first pass fails, its then-part not taken
        {inF("for i = 1 to 3\r\nif i > 2 then return (i / 0) + (cnt\r\nnext"), "", "9行目 : ゼロ除算エラー",
         "5 6 13 7 8 8 8 9 9 9"},
        // passes ended by a continue before the one reaching it
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nif i > 5 then return (n) + (cnt\r\nnext"), "", "11行目 : ')'がありません",
         "5 6 14 7 8 8 8 9 9 10 10 10"},
    });
}

#undef BUMP

} // namespace
