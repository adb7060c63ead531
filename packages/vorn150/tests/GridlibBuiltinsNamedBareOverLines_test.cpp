// A built-in taking parameters named bare in a value over line ends, before the value's last
// line: reading it stops for want of its "(", on the line of the symbol after it; it is no name
// found nowhere.
#include "TwoRunCases.h"

namespace {

TEST(BuiltinsNamedBareOverLines, TheListIsWantedOnTheNextSymbolsLine)
{
    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"n = 1\r\nif n then\r\nLEN\r\nor LEN\r\nend", "4行目 : LEN：関数呼び出しに'('がありません"},
        {"sub f(n As Variant)\r\nreturn n &\r\nLEN\r\n\r\n* 2\r\nend sub\r\nf(2)", "5行目 : LEN：関数呼び出しに'('がありません"},
        {"sub f(n As Variant)\r\nreturn not n * LEN\r\n/ 2 or zz\r\nend sub\r\nf(1)", "3行目 : LEN：関数呼び出しに'('がありません"},
        {"n = 1\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nLEN *\r\nLEN and zz\r\nnext", "4行目 : LEN：関数呼び出しに'('がありません"},
        {"sub h(a As Variant, b As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn n +\r\nh\r\n+ nope\r\nend sub\r\nf(2)",
         "7行目 : h：関数呼び出しに'('がありません"},
    };
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        cases.push_back({false, 64, 100000, r.script, "", r.error, "", r.error});
    runTwoRunCases(cases);
}

} // namespace
