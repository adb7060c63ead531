// Run in a block, the return of a Sub's call whose list holds a comment after an operand, or a
// text left open at its line's end ("return k(n - # 3 and n // c\r\n)"): the reader ends the
// argument there and wants the list's ")" on that line, after the return's two steps, the
// operands before it read first. Divisions, too many arguments and a text taken for the close
// as before. Read skipping, the same with calls inside the list; run, after plain operands
// before the call. Every step limit, local and global Subs, two runs.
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

// read skipping, calls inside the list are read as the leading one: the ")" is wanted at the
// comment or the open text after an operand however deep, after the return's two steps
TEST(OperandCommentsInLists, SkippedWithCallsInside)
{
    struct Row {
        const char* value; // the if's block, skipped: the return
        const char* result;
        const char* error; // local and global Subs alike, the first run
        const char* lines; // local Subs: the line each step limit from 1 on fails at
    };
    const Row rows[] = {
        // a text left open in the inner list
        {"return bump(n, k(n 'a\r\n\r\n))", "", "15行目 : )がありません", "5 8 11 12 21 13 14 15 15"},
        // a comparison before the inner list and one in it
        {"return bump(n < k(n = 2 // c\r\n))", "", "15行目 : )がありません", "5 8 11 12 20 13 14 15 15"},
        // lists inside lists
        {"return bump(k(k(k(n 'a\r\n))))", "", "15行目 : )がありません", "5 8 11 12 20 13 14 15 15"},
        // the inner list closed before the comment
        {"return bump(k(n) // c\r\n)", "", "15行目 : )がありません", "5 8 11 12 20 13 14 15 15"},
        // what the names are found as is never asked
        {"return bump(nope(t\r\n// c\r\n))", "", "16行目 : )がありません", "5 8 11 12 21 13 14 15 15"},
    };
    for (const Row& r : rows)
        runScript(std::string(SUBS "sub f(n As Variant)\r\nt = 'abc'\r\nif n > 5 then\r\n") + r.value
                      + "\r\nend if\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt",
                  r.result, r.error, r.lines);
}

// the same at the nesting limit, the Sub calling itself: one level more fails as too deep
TEST(OperandCommentsInLists, SkippedAtTheNestingLimit)
{
    const std::string script = SUBS "sub f(n As Variant)\r\nif n > 0 then\r\nreturn f(n - 1)\r\nend if\r\nif 0 then\r\n"
                                    "return bump(k(k(k(n 'a\r\n))))\r\nend if\r\nreturn 'e'\r\nend sub\r\nf(";
    const std::string fits = script + "131)", deeper = script + "132)";
    const char* defined = "1行目 : Sub：bump は定義済です ";
    runTwoRunCases({
        {true, 1000, 100000, fits.c_str(), "", "17行目 : )がありません", "", defined},
        {true, 1000, 100000, deeper.c_str(), "", "17行目 : エラー：式の入れ子が深すぎます", "", defined},
    });
}

// the same where plain operands joined by "&" (or one alone) stand before the Sub's call, a
// comment first in an argument too: the operands read first, then the list as where it leads
TEST(OperandCommentsInLists, AfterOperandsBeforeTheCall)
{
    const char* subs = "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub k(a As Variant)\r\nreturn a\r\nend sub\r\n";
    struct Row {
        const char* rest; // after the Subs
        const char* value;
        const char* error; // local and global Subs alike, the first run
        const char* lines; // local Subs: the line each step limit from 1 on fails at
    };
    const Row rows[] = {
        // a comment first in an argument, a name after it
        {"x = 2\r\ny = 1 & g(x,\r\n// c\r\nx * 3) & 4\r\ny", "", "10行目 : g：関数呼び出しに')'がありません", "4 7 8"},
        // a text left open after an operand
        {"x = 2\r\ny = x & 'a' & k(x 'a\r\n)\r\ny", "", "8行目 : k：関数呼び出しに')'がありません", "4 7 8"},
        {"x = 2\r\nreturn x + g(x, // c\r\n1)", "", "9行目 : g：関数呼び出しに')'がありません", "4 7 8 8"},
        // a name after the comment is never looked up; one before the call fails first
        {"x = 2\r\ny = 1 & g(x,\r\n// c\r\nnope) & 4\r\ny", "", "10行目 : g：関数呼び出しに')'がありません", "4 7 8"},
        {"x = 2\r\ny = nope & g(x, // c\r\n1)\r\ny", "", "8行目 : エラー：nope は未定義です", "4 7 8"},
        // an operator after the comment goes on with the argument
        {"x = 2\r\ny = 1 & g(x,\r\n// c\r\n+ 3) & 4\r\ny", "1234|string", "", "4 7 8 2 2 11"},
        // a division before the call
        {"x = 2\r\ny = x / 0 & g(x, // c\r\n1)\r\ny", "", "8行目 : ゼロ除算エラー", "4 7 8"},
    };
    for (const Row& r : rows) {
        const std::string script = std::string(subs) + r.rest;
        SCOPED_TRACE(script);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, script.c_str(), r.value, r.error, "", "1行目 : Sub：g は定義済です "},
        });
        runStepSweep({false, script.c_str(), r.lines, r.value, r.error, r.value, r.error}, "g");
    }
}

#undef SUBS

} // namespace
