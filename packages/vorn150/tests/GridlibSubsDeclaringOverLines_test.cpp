// Global Subs called by their bare names in a value over line ends, before a name found nowhere
// above its last line that such a Sub may declare as it runs: each name is looked up as it is
// read, so one declared reads on with its value, one still found nowhere fails on its own line.
#include "TwoRunCases.h"

namespace {

TEST(SubsDeclaringOverLines, ReadOnOrFailWhereRead)
{
    struct Row {
        const char* script;
        const char* value;
        const char* error;
        const char* sub; // the first Sub defined: a second run fails there
    };
    const Row rows[] = {
        // declared on one branch alone
        {"sub g\r\nif x > 1 then q = 2\r\nreturn 1\r\nend sub\r\nx = 1\r\nreturn g +\r\nq\r\n* 2", "",
         "7行目 : エラー：q は未定義です", "g"},
        {"sub g\r\nif x > 1 then q = 2\r\nreturn 1\r\nend sub\r\nx = 2\r\nreturn g +\r\nq\r\n* 2", "5|double", "", "g"},
        // named in a comment only
        {"sub g\r\n// q\r\nreturn 1\r\nend sub\r\nreturn g +\r\nq\r\n* 2", "", "6行目 : エラー：q は未定義です", "g"},
        // a second name further on, declared by nobody or by a later Sub
        {"sub g\r\nq = 3\r\nreturn 1\r\nend sub\r\nreturn g +\r\nq +\r\n\r\nr\r\n* 2", "",
         "8行目 : エラー：r は未定義です", "g"},
        {"sub g\r\nq = 3\r\nreturn 1\r\nend sub\r\nsub h\r\nr = q * 2\r\nreturn 10\r\nend sub\r\nreturn g +\r\nq\r\n+ h\r\n+ r",
         "20|double", "", "g"},
        // an assignment, a value standing alone, a Sub's return
        {"sub g\r\nq = 'b'\r\nreturn 'a'\r\nend sub\r\nt = g &\r\nq\r\n& 'c'\r\nt", "abc|string", "", "g"},
        {"sub g\r\nq = 1\r\nreturn 1\r\nend sub\r\ng +\r\nq\r\n+ 1", "3|double", "", "g"},
        {"sub g\r\nq = 4\r\nreturn 1\r\nend sub\r\nsub f(n As Variant)\r\nreturn n * g +\r\nq\r\n* 2\r\nend sub\r\nf(3)",
         "11|double", "", "g"},
        // the Sub fails after declaring it
        {"sub g\r\nq = 4\r\nreturn 1 / 0\r\nend sub\r\nreturn g +\r\nq\r\n* 2", "", "4行目 : ゼロ除算エラー", "g"},
    };
    for (const Row& r : rows) {
        const std::string defined = std::string("1行目 : Sub：") + r.sub + " は定義済です ";
        runTwoRunCases({{true, 64, 100000, r.script, r.value, r.error, "", defined.c_str()}});
    }
}

TEST(SubsDeclaringOverLines, CallsBeforeIt)
{
    // with local Subs the name stays found nowhere, failing on its line after the calls
    const char* const s = "sub s(m As Variant)\r\nq = m\r\nreturn m\r\nend sub\r\nt = s(2) +\r\nq\r\n* 3\r\nt";
    const char* const gs = "sub g\r\nreturn 'k'\r\nend sub\r\nsub s(m As Variant)\r\nq = 'q'\r\nreturn m\r\nend sub\r\n"
                           "return s(1) &\r\ng &\r\nq";
    runTwoRunCases({
        {true, 64, 100000, s, "8|double", "", "", "1行目 : Sub：s は定義済です "},
        {false, 64, 100000, s, "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
        {true, 64, 100000, gs, "1kq|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, gs, "", "10行目 : エラー：q は未定義です", "", "10行目 : エラー：q は未定義です"},
    });
}

TEST(SubsDeclaringOverLines, EveryStepLimit)
{
    struct Sweep {
        StepSweep s;
        const char* sub;
    };
    const Sweep sweeps[] = {
        {{true,
          "sub g\r\nq = 4\r\nreturn 1\r\nend sub\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nt = g +\r\nq\r\n* i\r\nnext\r\nt",
          "5 5 5 6 6 7 2 3 3 10 6 6 7 11", "5|double", "", "", "1行目 : Sub：g は定義済です "},
         "g"},
        {{true,
          "sub g\r\nq = 3\r\nreturn 1\r\nend sub\r\nsub h\r\nr = q * 2\r\nreturn 10\r\nend sub\r\nreturn g +\r\nq\r\n+ h\r\n+ r",
          "5 9 9 2 3 3 6 7 7", "20|double", "", "", "1行目 : Sub：g は定義済です "},
         "g"},
        {{true, "sub s(m As Variant)\r\nq = m\r\nreturn m\r\nend sub\r\nt = s(2) +\r\nq\r\n* 3\r\nt", "5 2 3 3 8",
          "8|double", "", "", "1行目 : Sub：s は定義済です "},
         "s"},
    };
    for (const Sweep& w : sweeps)
        runStepSweep(w.s, w.sub);
}

} // namespace
