// "return k(nope - # 3 and n // c\r\n)" read skipping in a block: a comment, or a text left open
// at its line's end, after an operand in the list of the call leading the value, the operands
// before it joined by logic words or "mod", or given by "#" passing over to a number. The
// reader wants the list's ")" there, on its line, after the return's two steps. Errors and
// their lines, every step limit, run twice with local and global Subs; run, or "#" before
// anything but a number, as before.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#define SUBS "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\nsub k(a As Variant)\r\nreturn a\r\nend sub\r\ncnt = 0\r\n"

TEST(SkippedReturnListWords, FailsAtTheComment)
{
    struct Row {
        const char* cond; // f(2) runs the if's block where it holds
        const char* value; // the if's block: the return
        const char* error; // local and global Subs alike, the first run
        const char* lines; // local Subs: the line each step limit from 1 on fails at
    };
    const char* const onItsLine = "11行目 : )がありません";
    const char* const below = "12行目 : )がありません";
    const Row rows[] = {
        {"n > 5", "return k(nope - # 3 and n\r\n// x\r\n)", below, "5 8 9 17 10 11 11"},
        {"n > 5", "return k(1 / # 0 or nope // c\r\n)", onItsLine, "5 8 9 16 10 11 11"},
        {"n > 5", "return k(n = # 3 xor 'a' // c\r\n, 2)", onItsLine, "5 8 9 16 10 11 11"},
        {"n > 5", "return k(n mod # 3 < 2 // c\r\n)", onItsLine, "5 8 9 16 10 11 11"},
        // a comparison after each logic word
        {"n > 5", "return k(n < 1 and # 3 = 2 // c\r\n)", onItsLine, "5 8 9 16 10 11 11"},
        {"n > 5", "return k(- # 3 & n\r\n// x\r\n\r\n)", below, "5 8 9 18 10 11 11"},
        {"n > 5", "return bump(n or # 1.5\r\n// x\r\n) + 1", below, "5 8 9 17 10 11 11"},
        // a text left open at the line's end after an operand: the ")" wanted there
        {"n > 5", "return k(nope - # 3 and n ' c\r\n)", onItsLine, "5 8 9 16 10 11 11"},
        {"n > 5", "return k(n ')x\r\n)", onItsLine, "5 8 9 16 10 11 11"},
        {"n > 5", "return k(n mod 2 'a\r\n) + 1\r\ncnt = 3", onItsLine, "5 8 9 17 10 11 11"},
        {"n > 5", "return bump(n, k(n 'a\r\n\r\n))", onItsLine, "5 8 9 17 10 11 11"},
        {"n < 5", "return k(n 'a\r\n)", "11行目 : k：関数呼び出しに')'がありません", "5 8 9 16 10 11 11"},
        // "#" passing over a name, and the return run
        {"n > 5", "return k(nope - # n\r\n// x\r\n)", onItsLine, "5 8 9 17 10 11 11"},
        {"n < 5", "return k(n - # 3 and n\r\n// x\r\n)", "12行目 : k：関数呼び出しに')'がありません", "5 8 9 17 10 11 11"},
    };
    for (const Row& r : rows) {
        const std::string script = std::string(SUBS "sub f(n As Variant)\r\nif ") + r.cond + " then\r\n" + r.value
                                   + "\r\nend if\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
        SCOPED_TRACE(script);
        runTwoRunCases({
            {false, 64, 100000, script.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, script.c_str(), "", r.error, "", "1行目 : Sub：bump は定義済です "},
        });
        runStepSweep({false, script.c_str(), r.lines, "", r.error, "", r.error}, "bump");
    }
}

#undef SUBS

} // namespace
