// Values over line ends where a name found nowhere or a division is read before a built-in or
// a Sub named bare, wanting its list: read after plain variables alone, the name fails on its
// own line and the call is never looked at; a division fails on the line the reader computes
// it on, else the call fails for want of its list; Subs called by their bare names before it
// run first, each on its name's line.
#include "TwoRunCases.h"

namespace {

TEST(NowhereBeforeAListWanted, TheNameFailsOnItsLine)
{
    struct Row {
        const char* script;
        const char* error;
        const char* sub = nullptr; // the first Sub defined: with global Subs a second run fails there
    };
    const Row rows[] = {
        {"n = 2\r\nreturn nope +\r\nLEN", "2行目 : エラー：nope は未定義です"},
        {"n = 1\r\nreturn nope +\r\nLEN(n)", "2行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nm = 1\r\nreturn n * m +\r\n\r\nzz\r\n& LEFT\r\nend sub\r\nf(2)",
         "5行目 : エラー：zz は未定義です", "f"},
        {"n = 1\r\nx = n +\r\nNope\r\n& LEFT\r\nx", "3行目 : エラー：Nope は未定義です"},
        {"n = 1\r\nn\r\n+ nope + LEN", "3行目 : エラー：nope は未定義です"},
        // a group, a Sub wanting its list after it, one that would declare the name
        {"sub h(a As Variant)\r\nreturn a\r\nend sub\r\nn = 1\r\nn +\r\n(nope\r\n* h)", "6行目 : エラー：nope は未定義です",
         "h"},
        {"sub g\r\nnope = 2\r\nreturn 1\r\nend sub\r\nn = 1\r\nreturn n +\r\nnope + g + LEN",
         "7行目 : エラー：nope は未定義です", "g"},
        // a list on the line after it
        {"n = 1\r\nreturn n +\r\nnope\r\n(1) + LEN", "3行目 : エラー：nope は未定義です"},
    };
    for (const Row& r : rows) {
        const std::string defined = r.sub ? std::string("1行目 : Sub：") + r.sub + " は定義済です " : r.error;
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.error, "", r.error},
            {true, 64, 100000, r.script, "", r.error, "", defined.c_str()},
        });
    }
}

TEST(NowhereBeforeAListWanted, EveryStepLimitBeforeIt)
{
    const StepSweep sweeps[] = {
        {false, "n = 1\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nreturn n *\r\n\r\nnope & LEN\r\nnext", "2 2 2 3 3 4 4",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, "sub f(n As Variant)\r\nm = 1\r\ny = m +\r\nzz\r\n* LEFT\r\nreturn y\r\nend sub\r\nf(2)", "8 2 3", "",
         "4行目 : エラー：zz は未定義です", "", "4行目 : エラー：zz は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

TEST(PropertiesBeforeAListWanted, TheCallFailsForWantOfIt)
{
    // a grid's property read before it is read as its chain, which cannot fail
    struct Row {
        const char* script;
        const char* error;
        const char* sub = nullptr;
    };
    const Row rows[] = {
        {"sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ LEN + nope\r\nend sub\r\nf(1)", "3行目 : LEN：関数呼び出しに'('がありません",
         "f"},
        {"return ROWCOUNT\r\n+ LEN + nope", "2行目 : LEN：関数呼び出しに'('がありません"},
        {"n = 1\r\nreturn ROWCOUNT +\r\nn * LEFT", "3行目 : LEFT：関数呼び出しに'('がありません"},
        {"x = COLCOUNT &\r\nLEN\r\nx", "3行目 : LEN：関数呼び出しに'('がありません"},
        {"return ROWCOUNT +\r\nnope + LEN", "2行目 : エラー：nope は未定義です"},
    };
    for (const Row& r : rows) {
        const std::string defined = r.sub ? std::string("1行目 : Sub：") + r.sub + " は定義済です " : r.error;
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.error, "", r.error},
            {true, 64, 100000, r.script, "", r.error, "", defined.c_str()},
        });
    }
    runStepSweep({false, "n = 1\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nreturn ROWCOUNT *\r\n\r\ni & LEFT\r\nnext",
                  "2 2 2 3 3 4 4", "", "7行目 : LEFT：関数呼び出しに'('がありません", "",
                  "7行目 : LEFT：関数呼び出しに'('がありません"});
}

TEST(BareSubsBeforeAListWanted, TheSubsRunThenTheCallFails)
{
    struct Row {
        const char* script;
        const char* value;
        const char* error;
    };
    // a global Sub setting a variable read after it is left to the reader: the same results
    const Row rows[] = {
        {"sub g\r\nreturn 5\r\nend sub\r\nn = 1\r\nreturn g +\r\nn * LEN", "", "6行目 : LEN：関数呼び出しに'('がありません"},
        {"sub g\r\nreturn 5\r\nend sub\r\nsub p(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nx = not g or\r\n\r\np\r\nx",
         "", "10行目 : p：関数呼び出しに'('がありません"},
        {"sub g\r\nreturn 1 / 0\r\nend sub\r\nreturn 2 &\r\ng + LEFT", "", "3行目 : ゼロ除算エラー"},
        {"sub g\r\nm = 5\r\nreturn 1\r\nend sub\r\nm = 1\r\nreturn g +\r\nm * LEN", "",
         "7行目 : LEN：関数呼び出しに'('がありません"},
        // its list on a later line: called
        {"sub g\r\nreturn 5\r\nend sub\r\nreturn g\r\n+ g +\r\nLEN\r\n(1)", "11|double", ""},
    };
    for (const Row& r : rows)
        runTwoRunCases({
            {false, 64, 100000, r.script, r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script, r.value, r.error, "", "1行目 : Sub：g は定義済です "},
        });
    runStepSweep({false, "sub g\r\nk = 1\r\nreturn 5\r\nend sub\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nreturn g *\r\n\r\nMID\r\nnext",
                  "5 5 5 6 6 7 7 2 3 3", "", "10行目 : MID：関数呼び出しに'('がありません", "",
                  "10行目 : MID：関数呼び出しに'('がありません"},
                 "g");
}

TEST(DivisionsBeforeAListWanted, TheDivisionFailsFirst)
{
    struct Row {
        const char* script;
        const char* error;
        const char* sub = nullptr;
    };
    const Row rows[] = {
        {"n = 0\r\nreturn 1 / n +\r\nLEN", "2行目 : ゼロ除算エラー"},
        {"n = 1\r\nreturn 1 / n +\r\nLEN", "3行目 : LEN：関数呼び出しに'('がありません"},
        {"n = 0\r\ny = 2 / n +\r\nLEFT\r\ny", "2行目 : ゼロ除算エラー"},
        {"n = 2\r\nreturn 4 \\ n * 1 / (n - 2) +\r\n\r\nMID", "2行目 : ゼロ除算エラー"},
        {"n = 2\r\nm = 0\r\nx = n mod m -\r\nTRIM\r\nx", "3行目 : ゼロ除算エラー"},
        // the divisor on the next line: computed where the term ends
        {"sub f(n As Variant)\r\nreturn n /\r\n(n - 1) &\r\nLEFT\r\nend sub\r\nf(1)", "3行目 : ゼロ除算エラー", "f"},
    };
    for (const Row& r : rows) {
        const std::string defined = r.sub ? std::string("1行目 : Sub：") + r.sub + " は定義済です " : r.error;
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.error, "", r.error},
            {true, 64, 100000, r.script, "", r.error, "", defined.c_str()},
        });
    }
    // its list on a later line: called
    runTwoRunCases({{false, 64, 100000, "n = 1\r\nreturn 1 / n +\r\nLEN\r\n('ab')", "3|double", "", "3|double", ""}});
}

TEST(DivisionsBeforeAListWanted, EveryStepLimitBeforeIt)
{
    const StepSweep sweeps[] = {
        {false, "n = 1\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\ny = 4 / n +\r\n\r\nLEN\r\nnext", "2 2 2 3 3 4", "",
         "7行目 : LEN：関数呼び出しに'('がありません", "", "7行目 : LEN：関数呼び出しに'('がありません"},
        {false, "n = 0\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nreturn 4 / n +\r\n\r\nLEN\r\nnext", "2 2 2 3 3 4 4", "",
         "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
