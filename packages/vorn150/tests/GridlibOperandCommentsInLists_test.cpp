// Run in a block, the return of a Sub's call whose list holds a comment after an operand, or a
// text left open at its line's end ("return k(n - # 3 and n // c\r\n)"): the reader ends the
// argument there and wants the list's ")" on that line, after the return's two steps, the
// operands before it read first. Divisions, too many arguments and a text taken for the close
// as before. Every step limit, local and global Subs, two runs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#define SUBS \
    "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\nsub k(a As Variant)\r\nreturn a\r\n" \
    "end sub\r\nsub k2(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\ncnt = 0\r\n"

void runScript(const std::string& script, const char* value, const char* error, const char* lines)
{
    SCOPED_TRACE(script);
    runTwoRunCases({
        {false, 64, 100000, script.c_str(), value, error, value, error},
        {true, 64, 100000, script.c_str(), value, error, "", "1行目 : Sub：bump は定義済です "},
    });
    runStepSweep({false, script.c_str(), lines, value, error, value, error}, "bump");
}

TEST(OperandCommentsInLists, FailsWhereTheArgumentEnds)
{
    struct Row {
        const char* value; // the if's block: the return
        const char* result;
        const char* error; // local and global Subs alike, the first run
        const char* lines; // local Subs: the line each step limit from 1 on fails at
    };
    const Row rows[] = {
        // a comment on a later line
        {"return k(n - # 3 and n\r\n// x\r\n)", "", "15行目 : k：関数呼び出しに')'がありません", "5 8 11 12 20 13 14 14"},
        // a text left open at the line's end
        {"return k(n 'a\r\n)", "", "14行目 : k：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        // a comparison after each logic word
        {"return k(n < 1 and # 3 = 2 // c\r\n)", "", "14行目 : k：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        // in a later argument
        {"return k2(n, 'b' & n // c\r\n)", "", "14行目 : k2：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        // a Sub that would change what it reads: never called
        {"return bump(- n\r\n\r\n// x\r\n) + 1", "", "16行目 : bump：関数呼び出しに')'がありません", "5 8 11 12 21 13 14 14"},
        // a name found nowhere fails first, on its line
        {"return k(n - nope // c\r\n)", "", "14行目 : エラー：nope は未定義です", "5 8 11 12 19 13 14 14"},
        {"return k(n +\r\nnope // c\r\n)", "", "15行目 : エラー：nope は未定義です", "5 8 11 12 20 13 14 14"},
        // a division, too many arguments, a text taken for the close: the reader's
        {"return k(n / # 0 // c\r\n)", "", "14行目 : ゼロ除算エラー", "5 8 11 12 19 13 14 14"},
        {"return k2(n, 2, 3 // c\r\n)", "", "14行目 : k2：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
        {"return k(n ')x\r\n)", "", "14行目 : k：関数呼び出しに')'がありません", "5 8 11 12 19 13 14 14"},
    };
    for (const Row& r : rows)
        runScript(std::string(SUBS "sub f(n As Variant)\r\nif n < 5 then\r\n") + r.value
                      + "\r\nend if\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt",
                  r.result, r.error, r.lines);
}

// read skipping on the pass before, the reader's ")" is wanted there already; the script's own
// return, its list over line ends
TEST(OperandCommentsInLists, SkippedFirstAndTheScriptsOwn)
{
    runScript(SUBS "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i < n then continue\r\nreturn k(i - # 3 or i 'a\r\n)\r\n"
                   "next\r\nend sub\r\nf(2) & cnt",
              "", "15行目 : )がありません", "5 8 11 12 19 13 13 13 14 14 15 15");
    runScript(SUBS "n = 2\r\nreturn k2(n,\r\nn * 2 // c\r\n)", "", "14行目 : k2：関数呼び出しに')'がありません", "5 8 11 12 13 13");
}

#undef SUBS

} // namespace
