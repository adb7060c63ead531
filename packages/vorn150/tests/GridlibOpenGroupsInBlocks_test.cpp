// Statements led by a group the reader finds never closed, inside blocks, loops and one-line
// ifs: "x = (1 / 0) + (cnt" in a for's body, "if n > 5 then x = (n) + (cnt", "x =\r\n(n) + (cnt",
// "if (i / 0) + (cnt then v = 1" in a loop, "if (n) + (cnt then" opening a block. Run, what
// fails first on its line fails; read skipped, nothing is looked up and the missing ")" fails
// at the symbol standing in its place. The blocks around it find their ends as before. Values,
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
    const char* error; // local and global Subs alike, the first run
    const char* lines; // local Subs: the line each step limit from 1 on fails at
};

void runRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, r.script.c_str(), "", r.error, "", kDefined},
        });
        runStepSweep({false, r.script.c_str(), r.lines, "", r.error, "", r.error}, "bump");
    }
}

// f(2): the body between "v = 0" and the return after it
std::string inF(const std::string& body)
{
    return BUMP "sub f(n As Variant)\r\nv = 0\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

// assignments in loops' bodies and in block ifs' parts, run, read skipped (a for with no pass,
// the part not taken, a pass ended by a continue) and with targets found as Subs
TEST(OpenGroupsInBlocks, AssignmentsInBlocks)
{
    runRows({
        {inF("for i = 1 to 3\r\nx = (i / 0) + (cnt\r\nnext"), "9行目 : ゼロ除算エラー", "5 6 13 7 8 8 8 9"},
        {inF("for i = 5 to 3\r\nx = (nope) + (1 / 0\r\nnext"), "10行目 : ')'がありません", "5 6 13 7 8 8 8 9"},
        {inF("while v < 2\r\nv = v + 1\r\nx = (n) * (cnt // x\r\nwend"), "10行目 : ')'がありません", "5 6 14 7 8 9 10"},
        {inF("do\r\nn = (n, 2\r\nloop until 1"), "9行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nx = (1 / 0) + (cnt\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nv = 1\r\nelse\r\nnope = (1 + * 2\r\nend"), "11行目 : 式の構文エラー", "5 6 15 7 8 9 11"},
        {inF("if n < 5 then\r\nv = 1\r\nelse\r\nx = - (1 / 0) + (cnt\r\nend"), "12行目 : ')'がありません", "5 6 15 7 8 9 11"},
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nx = (n / v) + (cnt\r\nnext"), "11行目 : ')'がありません", "5 6 14 7 8 8 8 9 9 10"},
        {inF("if n > 5 then\r\nbump = (1 / 0) + (cnt\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nLEN = (n) + (cnt\r\nend"), "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("for i = 1 to 2\r\nx = 1 / 0 + (cnt\r\nnext"), "9行目 : ゼロ除算エラー", "5 6 13 7 8 8 8 9"},
        {inF("for i = 1 to 2\r\nx = 'a' & (i / v\r\nnext"), "10行目 : ゼロ除算エラー", "5 6 13 7 8 8 8 9"},
    });
}

// a one-line if's then- or else-part: the if ends with its line
TEST(OpenGroupsInBlocks, OneLineParts)
{
    runRows({
        {inF("if n < 5 then x = (1 / 0) + (cnt"), "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {inF("if n > 5 then x = (n) + (cnt"), "9行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("if n > 5 then x = (1 / 0) + (cnt else v = 2"), "8行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("if n < 5 then v = 1 else nope = (n / 1) + (cnt"), "9行目 : ')'がありません", "5 6 11 7 8 8 8"},
        {inF("if n < 5 then x = (nope) + (cnt ' note"), "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {inF("for i = 1 to 2\r\nif i > 1 then x = (i / 0) + (cnt\r\nnext"), "10行目 : ')'がありません", "5 6 13 7 8 8 8 9 9"},
    });
}

// the value on a line below the "=": the line ends before it counted
TEST(OpenGroupsInBlocks, ValuesBelowTheEquals)
{
    runRows({
        {inF("x =\r\n(1 / 0) + (cnt"), "9行目 : ゼロ除算エラー", "5 6 12 7 8"},
        {inF("x =\r\n\r\n- (n) + (cnt"), "11行目 : ')'がありません", "5 6 13 7 8"},
        {inF("for i = 1 to 2\r\nnope =\r\n(i mod 0) + (cnt\r\nnext"), "10行目 : ゼロ除算エラー", "5 6 14 7 8 8 8 9"},
        {inF("if n > 5 then\r\nx =\r\n(1 / 0) + (cnt\r\nend"), "11行目 : ')'がありません", "5 6 14 7 8 9"},
    });
}

// one-line ifs whose condition is led by such a group, in loops and blocks
TEST(OpenGroupsInBlocks, ConditionsInBlocks)
{
    runRows({
        {inF("for i = 1 to 3\r\nif (i / 0) + (cnt then v = 1\r\nnext"), "9行目 : ゼロ除算エラー", "5 6 13 7 8 8 8 9"},
        {inF("while v < 1\r\nv = v + 1\r\nif (nope) + (1 / 0 then v = 1 else v = 2\r\nwend"), "10行目 : エラー：nope は未定義です", "5 6 14 7 8 9 10"},
        {inF("if n < 5 then\r\nif - (n) + (cnt then return 3\r\nend"), "9行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nif (1 + * 2 then v = 1\r\nnext"), "10行目 : 式の構文エラー", "5 6 14 7 8 8 8 9 9 10"},
    });
}

// a block if whose condition is led by such a group: it fails at the condition, its block
// never read, and the blocks around it end after its end
TEST(OpenGroupsInBlocks, BlockIfs)
{
    runRows({
        {inF("if (1 / 0) + (cnt then\r\nv = 1\r\nend"), "8行目 : ゼロ除算エラー", "5 6 13 7 8"},
        {inF("if n > 5 then\r\nif (n) + (cnt then\r\nv = 1\r\nelse\r\nv = 2\r\nend\r\nend"), "9行目 : ')'がありません", "5 6 17 7 8 9"},
        {inF("for i = 1 to 3\r\nif (nope) + (1 / 0 then\r\nfor j = 1 to 2\r\nv = j\r\nnext\r\nend\r\nnext"), "9行目 : エラー：nope は未定義です", "5 6 17 7 8 8 8 9"},
        {inF("while v < 1\r\nv = v + 1\r\nif - (n / v) + (cnt then\r\nif n then v = 1 else v = 2\r\nend\r\nwend"), "10行目 : ')'がありません", "5 6 16 7 8 9 10"},
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nif (1 + * 2 then\r\nv = 1\r\nend\r\nnext"), "10行目 : 式の構文エラー", "5 6 16 7 8 8 8 9 9 10"},
    });
}

// such an if as a one-line if's then-part
TEST(OpenGroupsInBlocks, IfsAsOneLineParts)
{
    runRows({
        {inF("if n > 5 then if (1 / 0) + (cnt then v = 1"), "8行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("if n < 5 then if (1 / 0) + (cnt then v = 1 else v = 2"), "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {inF("for i = 1 to 2\r\nif i > 1 then if (n, 2 then return 3\r\nnext"), "9行目 : ')'がありません", "5 6 13 7 8 8 8 9 9"},
    });
}

// a literal ending its line, the operator and the group after it on a later line: the value
// goes on over the line ends, led by the literal
TEST(OpenGroupsInBlocks, LiteralBeforeALineEnd)
{
    runRows({
        {inF("for i = 1 to 2\r\nv = 'a'\r\n& (n / v\r\nnext"), "11行目 : ゼロ除算エラー", "5 6 14 7 8 8 8 9"},
        {inF("if n > 5 then\r\nx = 2\r\n/ 0 + (cnt\r\nend"), "11行目 : ')'がありません", "5 6 14 7 8 9"},
        {inF("x = 2\r\n\r\n/ 0 + (cnt"), "10行目 : ゼロ除算エラー", "5 6 13 7 8"},
        {inF("while v < 1\r\n0\r\n- (n) * (cnt\r\nwend"), "11行目 : ')'がありません", "5 6 14 7 8 9"},
        {inF("return 1.5\r\n+ (nope) + (1"), "9行目 : エラー：nope は未定義です", "5 6 12 7 8 8"},
        {inF("if n > 5 then\r\nreturn 1.5\r\n+ (nope) + (1\r\nend"), "11行目 : ')'がありません", "5 6 14 7 8 9 9"},
        {inF("if 2\r\n* (1 + * 2 then v = 1"), "9行目 : 式の構文エラー", "5 6 12 7 8"},
    });
}

// f called inside k groups: the deepest its block's statement still reads, and one deeper
TEST(OpenGroupsInBlocks, CalledNearTheNestingLimit)
{
    const struct {
        const char* body;
        int depth;
        const char* error;
    } rows[] = {
        {"for i = 1 to 2\r\nx = (n / 0) + (cnt\r\nnext", 394, "9行目 : ゼロ除算エラー"},
        {"for i = 1 to 2\r\nx = (n / 0) + (cnt\r\nnext", 395, "9行目 : エラー：式の入れ子が深すぎます"},
        {"if n > 5 then\r\nx = (n) + (cnt\r\nend", 394, "10行目 : ')'がありません"},
        {"if n > 5 then\r\nx = (n) + (cnt\r\nend", 395, "9行目 : エラー：式の入れ子が深すぎます"},
        {"if n > 5 then\r\nif (n) + (cnt then v = 1\r\nend", 394, "9行目 : ')'がありません"},
        {"if n > 5 then\r\nif (n) + (cnt then v = 1\r\nend", 395, "9行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const auto& r : rows) {
        const std::size_t k = std::size_t(r.depth);
        const std::string script = BUMP "sub f(n As Variant)\r\nv = 0\r\n" + std::string(r.body)
            + "\r\nreturn 'e'\r\nend sub\r\nx = " + std::string(k, '(') + "f(2)" + std::string(k, ')');
        SCOPED_TRACE(r.depth);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", kDefined},
        });
    }
}

#undef BUMP

} // namespace
