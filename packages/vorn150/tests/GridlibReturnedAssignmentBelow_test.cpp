// "return n =\r\nnope": the value read as a statement is an assignment whose value stands first
// on a later line. Run, the assignment is read there and returned; read skipped, the word alone
// is read and the assignment then as the next statement. Values, errors and their lines, every
// step limit, run twice with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"

struct Row {
    std::string script;
    const char *value, *error;             // local Subs, both runs
    const char *globalValue, *globalError; // global Subs, the first run
    const char* lines;                     // local Subs: the line each step limit from 1 on fails at
};

// f(2): the body of f
std::string inF(const std::string& body)
{
    return BUMP "sub f(n As Variant)\r\n" + body + "\r\nreturn 'e'\r\nend sub\r\nf(2) & cnt";
}

TEST(ReturnedAssignmentBelow, RunAndReadSkipped)
{
    const Row rows[] = {
        {inF("return n =\r\nnope"), "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です", "5 6 11 7 7"},
        {inF("return n =\r\n\r\n1 / 0"), "", "10行目 : ゼロ除算エラー", "", "10行目 : ゼロ除算エラー", "5 6 12 7 7"},
        {inF("return n = \r\nn * 3"), "60|string", "", "60|string", "", "5 6 11 7 7"},
        // a Sub called in the value: its variable is the script's only with global Subs
        {inF("return x =\r\nbump(n)\r\nreturn x"), "", "2行目 : エラー：cnt は未定義です", "22|string", "", "5 6 12 7 7 2"},
        {BUMP "n = 1\r\nreturn n =\r\n\r\nn + 4", "5|double", "", "5|double", "", "5 6 7 7"},
        // read skipped
        {inF("if n > 5 then\r\nreturn n =\r\nnope\r\nend if"), "e0|string", "", "e0|string", "", "5 6 13 7 8 8 10 11 11"},
        {inF("if n < 5 then\r\ncnt = 1\r\nelse\r\nreturn n =\r\n1 / 0\r\nend if"), "e1|string", "", "e1|string", "",
         "5 6 15 7 8 10 10 12 13 13"},
        {inF("exit sub\r\nreturn n =\r\nnope"), "0|string", "", "0|string", "", "5 6 12 7 8 8 10 10"},
        // skipped on the passes before the last, run on it
        {inF("for i = 1 to 3\r\nif i < 3 then continue\r\nreturn i =\r\ni * 2\r\nnext"), "60|string", "", "60|string", "",
         "5 6 14 7 7 7 8 8 9 9 11 8 8 9 9 11 8 8 9 9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script.c_str(), r.globalValue, r.globalError, "", "1行目 : Sub：bump は定義済です "},
        });
        runStepSweep({false, r.script.c_str(), r.lines, r.value, r.error, r.value, r.error}, "bump");
    }
}

#undef BUMP

} // namespace
