// Groups opened past the nesting limit with a line end after the last: the reader reads the
// symbol after that group before the nested expression fails, so the error names that
// symbol's line (a comment's own line when one follows the group). Run and read skipped, on
// an assignment, a bare value, an if and a return; both runs, local and global Subs, the step
// sweep where steps come before the failure.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kPast(399, '('); // one past what a statement's value may open
const std::string kIfPast(398, '('); // an if's condition stands one deeper
const std::string kReturnPast(397, '('); // a return's value deeper still

std::string deepError(int line)
{
    return std::to_string(line) + "行目 : エラー：式の入れ子が深すぎます";
}

struct Row {
    std::string script;
    int line; // where the nesting error is named
    const char* steps; // local Subs: the line each step limit from 1 on fails at
    const char* sub; // the global Sub defined, or null
};

TEST(DeepGroupLines, ErrorNamesTheSymbolAfterTheGroup)
{
    const std::vector<Row> rows = {
        {"x = " + kPast + "\r\n1", 2, "", nullptr},
        {"x = " + kPast + "\r\n", 2, "", nullptr},
        {"x = -" + kPast + "\r\n1", 2, "", nullptr},
        {"- " + kPast + "\r\n\r\n1", 3, "", nullptr},
        {kPast + "\r\n1", 2, "", nullptr},
        // the comment is read as the symbol after the group, on the group's line
        {"x = " + kPast + " // c\r\n1", 1, "", nullptr},
        // all on one line
        {"x = " + kPast, 1, "", nullptr},
        {"sub f()\r\nreturn " + kReturnPast + "\r\n1\r\nend sub\r\nf()", 3, "5 2 2", "f"},
        {"if 0 then\r\nx = not " + kIfPast + "\r\n1\r\nend\r\n2", 3, "2", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        const std::string e = deepError(r.line);
        const std::string defined = std::string("1行目 : Sub：") + (r.sub ? r.sub : "") + " は定義済です ";
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", e.c_str(), "", e.c_str()},
            {true, 64, 100000, r.script.c_str(), "", e.c_str(), "", r.sub ? defined.c_str() : e.c_str()},
        });
        if (*r.steps)
            runStepSweep({false, r.script.c_str(), r.steps, "", e.c_str(), "", e.c_str()}, r.sub ? r.sub : "f");
    }
}

TEST(DeepGroupLines, SkippedIfInALoopReachingTheLimit)
{
    // the jumps back deepen the nesting until the skipped "y =" gives out, named on the line of
    // the sign it reads next
    const std::string s = "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\n"
                          "if 0 then\r\ny =\r\n- // x\r\nend\r\nnext\r\nc";
    const std::string e = deepError(8);
    runTwoRunCases({
        {false, 64, 100000, s.c_str(), "", e.c_str(), "", e.c_str()},
        {true, 64, 100000, s.c_str(), "", e.c_str(), "", "2行目 : label：top は定義済です "},
    });
}

} // namespace
