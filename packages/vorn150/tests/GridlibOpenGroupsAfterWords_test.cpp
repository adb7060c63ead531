// "v = 2 mod (cnt", "return 'a' xor (n / 0) + (cnt": a literal, then an operator word and a group
// the reader finds never closed, the word on the literal's line or a later one. Run, what fails
// first fails on its line (a division by zero, a name found nowhere), else the missing ")" at the
// symbol standing in its place; read skipped, nothing is computed and the close fails. Values,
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

TEST(OpenGroupsAfterWords, Run)
{
    const char* const zero = "8行目 : ゼロ除算エラー";
    runRows({
        {inF("v = 2 mod (cnt"), "", "9行目 : ')'がありません", "5 6 11 7 8"},
        {inF("v = 0 mod 0 + (cnt"), "", zero, "5 6 11 7 8"},
        {inF("2 and (nope) + (1"), "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8"},
        {inF("return 'a' xor (n / 0) + (cnt"), "", zero, "5 6 11 7 8 8"},
        {inF("return 1 or (n) * (cnt // x"), "", "8行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("if 2 Or (1 + * 2 then v = 1"), "", "8行目 : 式の構文エラー", "5 6 11 7 8"},
        {inF("if n < 5 then v = 2 mod (n / v) + (cnt"), "", zero, "5 6 11 7 8 8"},
        {BUMP "v = 2 and (cnt\r\ncnt", "", "7行目 : ')'がありません", "5 6"},
        // the word, or the group after it, on a later line: the value goes on over the line ends
        {inF("v = 2\r\nmod (cnt"), "", "10行目 : ')'がありません", "5 6 12 7 8"},
        {inF("x =\r\n0 and\r\n(n / v) & (cnt"), "", "10行目 : ゼロ除算エラー", "5 6 13 7 8"},
        // a division's divisor the last symbol: it divides once the next line's symbol is read
        {inF("for i = 1 to 2\r\nreturn 0 xor (i / 0\r\nnext"), "", "10行目 : ゼロ除算エラー", "5 6 13 7 8 8 8 9 9"},
    });
}

TEST(OpenGroupsAfterWords, ReadSkipped)
{
    runRows({
        {inF("if n > 5 then\r\nv = 2 mod (n / 0) + (cnt\r\nend"), "", "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\n'a' xor (cnt\r\nend"), "", "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nreturn 2 MOD (n\r\nend"), "", "10行目 : ')'がありません", "5 6 13 7 8 9 9"},
        {inF("if n > 5 then\r\nif 2 and (1 / 0) + (cnt then v = 1\r\nend"), "", "9行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then v = 2 mod (n / v) + (cnt"), "", "9行目 : ')'がありません", "5 6 11 7 8 8"},
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nnope = 0 And (i / 0) + (cnt\r\nnext"), "", "11行目 : ')'がありません",
         "5 6 14 7 8 8 8 9 9 10"},
        {BUMP "if 0 then\r\ncnt = 'a' or (cnt / 0\r\nend\r\ncnt", "", "8行目 : ')'がありません", "5 6 7"},
        {inF("v = 2 mod (n / 0) + (cnt", "cnt"), "0|integer", "", "5 6 11"},
    });
}

// the deepest group the nesting leaves room for, and one deeper
TEST(OpenGroupsAfterWords, NearTheNestingLimit)
{
    const auto open = [](int k) { return std::string(std::size_t(k), '('); };
    const char* const deep = "8行目 : エラー：式の入れ子が深すぎます";
    runRows({
        {inF("v = 2 mod " + open(397) + "cnt"), "", "9行目 : ')'がありません", "5 6 11 7 8"},
        {inF("v = 2 mod " + open(398) + "cnt"), "", deep, "5 6 11 7 8"},
        {inF("return 1 or " + open(396) + "n / 0"), "", "9行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {inF("return 1 or " + open(397) + "n / 0"), "", deep, "5 6 11 7 8 8"},
        {inF("if n > 5 then\r\n2 and " + open(396) + "n / 0\r\nend"), "", "10行目 : ')'がありません", "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\n2 and " + open(397) + "n / 0\r\nend"), "", "9行目 : エラー：式の入れ子が深すぎます", "5 6 13 7 8 9"},
    });
}

#undef BUMP

} // namespace
