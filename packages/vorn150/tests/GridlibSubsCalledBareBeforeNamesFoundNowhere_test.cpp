// Values over line ends naming Subs called by their bare names and, on the last line alone,
// names found nowhere: each Sub runs on its own name's line, then the first name found nowhere
// fails on the last; a name a global Sub declares meanwhile is found. Before the last line
// such a name, or a built-in wanting its list, is the reader's.
#include "TwoRunCases.h"

namespace {

TEST(SubsCalledBareBeforeNamesFoundNowhere, TheSubsRunFirst)
{
    struct Row {
        const char* rest; // after "sub g()\r\nreturn 5\r\nend sub\r\n"
        const char* error;
    };
    const Row rows[] = {
        {"x = 1\r\nz = x and\r\ng and\r\nnope\r\nz", "7行目 : エラー：nope は未定義です"},
        {"x = 1\r\nz = x or\r\ng or\r\n\r\nnope\r\nz", "8行目 : エラー：nope は未定義です"},
        {"x = 1\r\nz = g and\r\nnope\r\nz", "6行目 : エラー：nope は未定義です"},
        {"x = 1\r\ng and\r\nx and nope\r\nx", "6行目 : エラー：nope は未定義です"},
        {"x = 1\r\nz = nope and\r\ng\r\nz", "5行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nz = n and\r\ng or\r\nnope\r\nreturn z\r\nend sub\r\nf(1)", "7行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn n and\r\ng or\r\nNOPE\r\nend sub\r\nf(1)", "7行目 : エラー：NOPE は未定義です"},
        {"x = 1\r\nz = x and\r\ng and LEN and\r\nnope\r\nz", "6行目 : LEN：関数呼び出しに'('がありません"},
    };
    for (const Row& r : rows) {
        const std::string s = std::string("sub g()\r\nreturn 5\r\nend sub\r\n") + r.rest;
        runTwoRunCases({
            {false, 64, 100000, s.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, s.c_str(), "", r.error, "", "1行目 : Sub：g は定義済です "},
        });
    }
    runTwoRunCases({
        // the Sub's own failure comes first
        {false, 64, 100000, "sub g()\r\nreturn nope\r\nend sub\r\nx = 1\r\nz = x and\r\ng and\r\nnope\r\nz", "",
         "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        // a global Sub declaring the name
        {false, 64, 100000, "sub g()\r\nnope = 3\r\nreturn 5\r\nend sub\r\nx = 1\r\nz = x and\r\ng and\r\nnope\r\nz", "",
         "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "sub g()\r\nnope = 3\r\nreturn 5\r\nend sub\r\nx = 1\r\nz = x and\r\ng and\r\nnope\r\nz", "1|integer",
         "", "", "1行目 : Sub：g は定義済です "},
        // skipped
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 0\r\nif x then\r\nz = x and\r\ng and\r\nnope\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        // too deep to call the Sub
        {false, 1, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 1\r\nz = x and\r\ng and\r\nnope\r\nz", "",
         "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
    });
}

TEST(SubsCalledBareBeforeNamesFoundNowhere, EveryStepLimitAroundThem)
{
    runStepSweep({false,
                  "sub g()\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nz = n and\r\ng or\r\nnope\r\nnext\r\nreturn z\r\nend sub\r\nf(1)",
                  "4 13 5 5 5 6 6 7 2 2", "", "9行目 : エラー：nope は未定義です", "", "9行目 : エラー：nope は未定義です"},
                 "g");
}

} // namespace
