// A built-in or a Sub taking parameters named bare in a value over line ends, after plain
// variables: the call looks for its "(" in the symbol after its name, past the line ends, and
// fails for want of its list on that symbol's line; a name found nowhere or a division before
// it fails first, on its own line.
#include "TwoRunCases.h"

namespace {

TEST(ListWantedOverLines, FailsOnTheLineOfTheSymbolAfterIt)
{
    struct Row {
        const char* script;
        const char* error;
        const char* sub = nullptr; // the first Sub defined: with global Subs a second run fails there
    };
    const Row rows[] = {
        {"sub f(n As Variant)\r\nreturn n\r\n& LEN\r\nend sub\r\nf(3)", "4行目 : LEN：関数呼び出しに'('がありません", "f"},
        {"sub f(n As Variant)\r\nreturn n +\r\nLEN\r\nend sub\r\nf(1)", "4行目 : LEN：関数呼び出しに'('がありません", "f"},
        {"sub f(n As Variant)\r\nreturn n &\r\nLEN\r\n\r\n* 2\r\nend sub\r\nf(2)", "5行目 : LEN：関数呼び出しに'('がありません", "f"},
        {"sub f(n As Variant)\r\nreturn not n * LEN\r\n/ 2 or zz\r\nend sub\r\nf(1)", "3行目 : LEN：関数呼び出しに'('がありません", "f"},
        {"n = 2\r\nreturn n *\r\n(n +\r\nLEFT) & 1", "4行目 : LEFT：関数呼び出しに'('がありません"},
        {"n = 1\r\nn\r\n+ LEN\r\nx = 1", "4行目 : LEN：関数呼び出しに'('がありません"},
        {"sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ h\r\nend sub\r\nf(3)",
         "7行目 : h：関数呼び出しに'('がありません", "h"},
        {"sub h(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn n +\r\nh\r\n+ nope\r\nend sub\r\nf(2)",
         "7行目 : h：関数呼び出しに'('がありません", "h"},
        // assigned, to a variable or a name found nowhere
        {"sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\ny = n\r\n+ h\r\nreturn y\r\nend sub\r\nf(3)",
         "7行目 : h：関数呼び出しに'('がありません", "h"},
        {"n = 2\r\ny = n &\r\nLEN\r\n\r\n* 2\r\ny", "5行目 : LEN：関数呼び出しに'('がありません"},
        {"n = 2\r\nn = not n\r\n- MID\r\nn", "4行目 : MID：関数呼び出しに'('がありません"},
        {"n = 2\r\ns = 'a'\r\ns = s\r\n& n & LEFT\r\ns", "5行目 : LEFT：関数呼び出しに'('がありません"},
        // the range after it is the symbol read; a name found nowhere or a division first
        {"sub f(n As Variant)\r\nreturn n +\r\nLEN\r\n$[1, 2]\r\nend sub\r\nf(1)", "4行目 : LEN：関数呼び出しに'('がありません", "f"},
        {"n = 2\r\nreturn nope +\r\nLEN", "2行目 : エラー：nope は未定義です"},
        {"n = 0\r\nreturn 1 / n +\r\nLEN", "2行目 : ゼロ除算エラー"},
    };
    for (const Row& r : rows) {
        const std::string defined = r.sub ? std::string("1行目 : Sub：") + r.sub + " は定義済です " : r.error;
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.error, "", r.error},
            {true, 64, 100000, r.script, "", r.error, "", defined.c_str()},
        });
    }
}

TEST(ListWantedOverLines, EveryStepLimitBeforeIt)
{
    const StepSweep sweeps[] = {
        {false, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nreturn n &\r\nLEN\r\nnext\r\nend sub\r\nf(1)",
         "8 2 2 2 3 3 4 4", "", "6行目 : LEN：関数呼び出しに'('がありません", "", "6行目 : LEN：関数呼び出しに'('がありません"},
        {false, "n = 1\r\nfor i = 1 to 3\r\nif i = 3 then exit\r\nn\r\n+ LEN\r\nnext", "2 2 2 3 3 4", "",
         "6行目 : LEN：関数呼び出しに'('がありません", "", "6行目 : LEN：関数呼び出しに'('がありません"},
        {false, "n = 2\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\ny = n\r\n* LEN\r\nnext", "2 2 2 3 3 4", "",
         "6行目 : LEN：関数呼び出しに'('がありません", "", "6行目 : LEN：関数呼び出しに'('がありません"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
