// Global Subs called by their bare names in a value over line ends, then a name found nowhere
// above its last line: where no Sub that may run names it (nor a variable read beside them),
// each Sub runs on its name's line and the name fails on its own; one that declares it as it
// runs, itself or through a Sub it calls, lets the value read on with it.
#include "ScriptFiles.h"
#include "TwoRunCases.h"

#include <QTemporaryDir>

namespace {

TEST(GlobalSubsBeforeANameFoundNowhere, FailsOrReadsOn)
{
    struct Row {
        const char* script;
        const char* value;
        const char* error;
        const char* sub; // the first Sub defined: a second run fails there
    };
    const Row rows[] = {
        {"sub g()\r\nreturn 5\r\nend sub\r\nreturn g +\r\nq *\r\n1", "", "5行目 : エラー：q は未定義です", "g"},
        {"sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n * g &\r\nnope\r\n& g\r\nend sub\r\nf(2)", "",
         "6行目 : エラー：nope は未定義です", "g"},
        {"sub h\r\nreturn 2\r\nend sub\r\nsub g\r\nreturn h + 1\r\nend sub\r\nx = g *\r\nq\r\n+ 1\r\nx", "",
         "8行目 : エラー：q は未定義です", "h"},
        {"sub g\r\nreturn 1 / 0\r\nend sub\r\nreturn g +\r\nq\r\n* 2", "", "3行目 : ゼロ除算エラー", "g"},
        // declared as the Subs run: through another Sub, in another case, as a loop's counter
        {"sub h\r\nq = 1\r\nreturn 2\r\nend sub\r\nsub g\r\nreturn h + 1\r\nend sub\r\nreturn g +\r\nq\r\n* 2", "5|double",
         "", "h"},
        {"sub g\r\nQ = 4\r\nreturn 1\r\nend sub\r\nreturn g +\r\nq\r\n* 2", "9|double", "", "g"},
        {"sub g\r\nfor q = 1 to 2\r\nnext\r\nreturn q\r\nend sub\r\nreturn g +\r\nq\r\n* 2", "9|double", "", "g"},
    };
    for (const Row& r : rows) {
        const std::string defined = std::string("1行目 : Sub：") + r.sub + " は定義済です ";
        runTwoRunCases({{true, 64, 100000, r.script, r.value, r.error, "", defined.c_str()}});
    }
}

TEST(GlobalSubsBeforeANameFoundNowhere, DeclaredByAFileItReads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeScriptFile(dir, "decl.txt", "q = 3\r\n");
    const char* const defined = "1行目 : Sub：g は定義済です ";
    runTwoRunCases(
        {
            {true, 64, 100000, "sub g\r\nx = INPORT('decl.txt')\r\nreturn 5\r\nend sub\r\nreturn g +\r\nq\r\n* 2",
             "11|double", "", "", defined},
            {true, 64, 100000, "sub g\r\nx = RUN('decl.txt')\r\nreturn 5\r\nend sub\r\nreturn g +\r\nq\r\n* 2",
             "11|double", "", "", defined},
        },
        dir.path());
}

TEST(GlobalSubsBeforeANameFoundNowhere, EveryStepLimitBeforeIt)
{
    struct Sweep {
        StepSweep s;
        const char* sub;
    };
    const Sweep sweeps[] = {
        {{true, "sub g\r\nreturn 5\r\nend sub\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nx = g +\r\nq\r\n* 1\r\nnext",
          "4 4 4 5 5 6 2 2", "", "7行目 : エラー：q は未定義です", "", "1行目 : Sub：g は定義済です "},
         "g"},
        {{true, "sub h\r\nreturn 2\r\nend sub\r\nsub g\r\nreturn h + 1\r\nend sub\r\nreturn g *\r\n\r\nq",
          "4 7 7 5 5 2 2", "", "9行目 : エラー：q は未定義です", "", "1行目 : Sub：h は定義済です "},
         "h"},
    };
    for (const Sweep& w : sweeps)
        runStepSweep(w.s, w.sub);
}

} // namespace
