// Groups opened past the nesting limit with a line end after the last: the reader reads the
// symbol after that group before the nested expression fails, so the error names that
// symbol's line (a comment's own line when one follows the group). Run and read skipped, on
// an assignment, a bare value, an if and a return; both runs, local and global Subs, the step
// sweep where steps come before the failure.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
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
    // the jumps back deepen the nesting until the skipped assignment gives out: named on the line
    // of the sign it reads next, or, the sign read, at the sign itself, whatever stands below it
    const std::vector<std::pair<const char*, int>> rows = {
        {"y =\r\n- // x", 8},
        {"y = -\r\n// x", 7},
        {"y = -\r\n-1", 7},
    };
    for (const auto& [statement, line] : rows) {
        const std::string s = std::string("c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 398 then goto top\r\n"
                                          "if 0 then\r\n")
            + statement + "\r\nend\r\nnext\r\nc";
        SCOPED_TRACE(s);
        const std::string e = deepError(line);
        runTwoRunCases({
            {false, 64, 100000, s.c_str(), "", e.c_str(), "", e.c_str()},
            {true, 64, 100000, s.c_str(), "", e.c_str(), "", "2行目 : label：top は定義済です "},
        });
    }
}

TEST(DeepGroupLines, LineOfWhateverFollowsTheGroup)
{
    // the symbol read after the group is whatever stands first past the line ends: a literal, a
    // name found nowhere, a ")", a slash or a comment; at the text's end, the line after the last
    struct Context {
        std::string before, after;
        int line;            // the groups' own line
        int callLine;        // the Sub's call where the groups' line is followed at once, or 0
        const char* steps;   // then the lines each step limit fails at
        const char* sub;     // the global Sub defined, or null
        bool textEnd;        // the groups may end the text
    };
    const std::string deeper(398, '('); // in a Sub's body and a skipped block, a level below
    struct Follow {
        const char* text;
        int lines; // line ends before the symbol after the group
    };
    const std::vector<Context> contexts = {
        {"x = -" + kPast, "", 1, 0, "", nullptr, true},
        {kPast, "", 1, 0, "", nullptr, true},
        {"not " + kPast, "", 1, 0, "", nullptr, true},
        {"if " + kPast, " then\r\n1\r\nend", 1, 0, "", nullptr, false},
        {"sub f()\r\nreturn -" + kReturnPast, "\r\nend sub\r\nf()", 2, 4, "2 2", "f", false},
        {"sub f()\r\nx = " + deeper, "\r\nend sub\r\nf()", 2, 4, "2", "f", false},
        // read skipping
        {"if 0 then\r\nreturn " + deeper, "\r\nend\r\n2", 2, 0, "2 2", nullptr, false},
        {"if 0 then\r\n- " + deeper, "\r\nend\r\n2", 2, 0, "2", nullptr, false},
        {"if 0 then\r\nx = " + deeper, "\r\nend\r\n2", 2, 0, "2", nullptr, false},
    };
    const std::vector<Follow> follows = {
        {"\r\n1", 1},
        {"\r\n\r\n1", 2},
        {"\n\n1", 2},
        {"\r\n  \r\n 1", 2},
        {"\r\n// c\r\n1", 1},
        {" // c\r\n1", 0},
        {"\r\n /* c */ 1", 1},
        {" /* c\r\n */ 1", 0},
        {"\r\nnope", 1},
        {"\r\n)", 1},
        {"\r\n/ 2", 1},
        {" / 2", 0},
    };
    const std::vector<Follow> ends = {{"", 0}, {"\r\n", 1}, {"\r\n\r\n", 2}, {"\r\n// c", 1}};
    for (const Context& c : contexts) {
        std::vector<Follow> all = follows;
        if (c.textEnd)
            all.insert(all.end(), ends.begin(), ends.end());
        for (const Follow& f : all) {
            const std::string script = c.before + f.text + c.after;
            SCOPED_TRACE(script);
            const std::string e = deepError(c.line + f.lines);
            const std::string defined = std::string("1行目 : Sub：") + (c.sub ? c.sub : "") + " は定義済です ";
            runTwoRunCases({
                {false, 64, 100000, script.c_str(), "", e.c_str(), "", e.c_str()},
                {true, 64, 100000, script.c_str(), "", e.c_str(), "", c.sub ? defined.c_str() : e.c_str()},
            });
            if (*c.steps) {
                const std::string text = f.text;
                const int below = int(std::count(text.begin(), text.end(), '\n')); // the call moves down
                const std::string steps = c.callLine ? std::to_string(c.callLine + below) + " " + c.steps : c.steps;
                runStepSweep({false, script.c_str(), steps.c_str(), "", e.c_str(), "", e.c_str()}, c.sub ? c.sub : "f");
            }
        }
    }
}

TEST(DeepGroupLines, SymbolAfterTheGroupFailingFirst)
{
    // a bad number (after a "#" too) fails as it is read, before the nesting does; a range's
    // "$[" reads the symbol after it, over line ends, before the nesting fails
    struct Failing {
        std::string script;
        std::string error;
        bool sub; // defines the global Sub f
    };
    const std::string deeper(397, '('); // a Sub's return value stands two levels below
    const std::vector<Failing> rows = {
        {kPast + " 1.2.3", "1行目 : '1.2.3' は数値ではありません", false},
        {kPast + "\r\n1.2.3", "2行目 : '1.2.3' は数値ではありません", false},
        {"x = " + kPast + "\r\n.", "2行目 : '.' は数値ではありません", false},
        {kPast + " #.", "1行目 : '.' は数値ではありません", false},
        {"x = -" + kPast + "\r\n#.", "2行目 : '.' は数値ではありません", false},
        {"sub f()\r\nreturn " + deeper + " 0.1.\r\nend sub\r\nf()", "2行目 : '0.1.' は数値ではありません", true},
        {"sub f()\r\nreturn " + deeper + " $[\r\nend sub\r\nf()", deepError(3), true},
        {"sub f()\r\nreturn " + deeper + "\r\n$[\r\nend sub\r\nf()", deepError(4), true},
        {"x = " + kPast + " $[\r\n1, 2]", deepError(2), false},
        {"x = " + kPast + " $[1, 2]", deepError(1), false},
    };
    for (const Failing& r : rows) {
        SCOPED_TRACE(r.script);
        const char* e = r.error.c_str();
        runTwoRunCases({
            {false, 64, 100000, r.script.c_str(), "", e, "", e},
            {true, 64, 100000, r.script.c_str(), "", e, "", r.sub ? "1行目 : Sub：f は定義済です " : e},
        });
    }
}

TEST(DeepGroupLines, SkippedValueReadsTheSymbolAfterTheGroupFirst)
{
    // read skipping, the groups reaching the limit at their level: the symbol after the last "("
    // is read before the nesting fails there, so a bad number fails first, and a range's "$["
    // reads its first corner's symbol (over line ends), an empty range failing on its type
    struct Context {
        std::string before, after;
        int line;          // the groups' last line
        const char* steps; // the lines each step limit fails at, after the call's own where sub
        const char* sub;   // the global Sub defined, or null
    };
    const std::string deeper(398, '('); // a skipped block's statement stands a level below
    const std::string inSub(397, '(');  // a Sub's body another
    const std::string w = "sub w(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\n";
    const std::vector<Context> contexts = {
        {"if 0 then\r\nx = " + deeper, "\r\nend if\r\n2", 2, "2", nullptr},
        {"if 1 then\r\ny = 2\r\nelse\r\nx = " + deeper, "\r\nend if\r\n2", 4, "2 4", nullptr},
        {"for i = 1 to 0\r\nx = " + deeper, "\r\nnext\r\n2", 2, "1 1 2", nullptr},
        {"cnt = 0\r\nif cnt then\r\nx = " + deeper, "\r\nend if\r\n2", 3, "2 3", nullptr},
        {"if 0 then\r\nx = " + deeper, "\r\nelse\r\ny = 3\r\nend if\r\n2", 2, "2", nullptr},
        {"while 0\r\nx = " + std::string(199, '(') + "\r\n" + std::string(199, '('), "\r\nwend\r\n2", 3, "2",
         nullptr},
        {"if 0 then\r\nx = c & " + deeper, "\r\nend if\r\n2", 2, "2", nullptr},
        // a list's arguments a level deeper; a statement's own name's list a level less
        {w + "if 0 then\r\nx = w(1, " + inSub, "\r\nend if\r\n2", 5, "4 5", "w"},
        {w + "if 0 then\r\nw(1, " + deeper, "\r\nend if\r\n2", 5, "4 5", "w"},
        {"sub f()\r\nfor i = 1 to 1\r\nif 0 then\r\nx = " + std::string(396, '('),
         "\r\nend if\r\nnext\r\nreturn 5\r\nend sub\r\nf()", 4, "2 2 2 3 4", "f"},
        {"sub f()\r\nif 0 then\r\nreturn c & " + inSub, "\r\nend if\r\nreturn 5\r\nend sub\r\nf()", 3, "2 3 3",
         "f"},
    };
    struct Follow {
        const char* text;
        int lines;         // line ends before the symbol that fails
        const char* error; // the nesting error where null
    };
    const char* const number = "'1.2.3' は数値ではありません";
    const char* const dot = "'.' は数値ではありません";
    const char* const type = "エラー：型が合いません";
    const std::vector<Follow> follows = {
        {"\r\n1.2.3", 1, number},
        {"\r\n\r\n.", 2, dot},
        {"\r\n#.", 1, dot},
        {"\r\n$[1.2.3, 2]", 1, number},
        {" $[\r\n1, 2]", 1, nullptr},
        {"\r\n$[\r\n\r\n1, 2]", 3, nullptr},
        {" $[$[\r\n1, 2], 2]", 1, nullptr},
        {" $[ // c\r\n1, 2]", 0, nullptr}, // the comment is the corner's first symbol
        {" $[]", 0, type},
        {"\r\n$[\r\n]", 2, type},
        {"\r\n#\r\n1", 1, nullptr}, // the "#" reads its number raw, no line end counted
        {" // c\r\n1.2.3", 0, nullptr},
    };
    for (const Context& c : contexts) {
        for (const Follow& f : follows) {
            const std::string script = c.before + f.text + c.after;
            SCOPED_TRACE(script);
            const int at = c.line + f.lines;
            const std::string e = f.error ? std::to_string(at) + "行目 : " + f.error : deepError(at);
            const std::string defined = std::string("1行目 : Sub：") + (c.sub ? c.sub : "") + " は定義済です ";
            runTwoRunCases({
                {false, 64, 100000, script.c_str(), "", e.c_str(), "", e.c_str()},
                {true, 64, 100000, script.c_str(), "", e.c_str(), "", c.sub ? defined.c_str() : e.c_str()},
            });
            // a Sub's steps start at its call, on the script's last line
            const int last = int(std::count(script.begin(), script.end(), '\n')) + 1;
            const std::string steps = c.sub && *c.sub == 'f' ? std::to_string(last) + " " + c.steps : c.steps;
            runStepSweep({false, script.c_str(), steps.c_str(), "", e.c_str(), "", e.c_str()}, c.sub ? c.sub : "f");
        }
    }
}

} // namespace
