// A ")" whose rest goes on over line ends, a name found nowhere on the close's line followed by
// a list or a member's dot: the name fails as it is read, on that line, its list or member never
// read (a division by zero in the list, an open group, a line end inside it). A name holding a
// number, a Sub defined above, a division or a range's count before it keep the reader's.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const kNope2 = "2行目 : エラー：nope は未定義です";

struct Row {
    const char* script;
    const char* value;
    const char* error;
    const char* steps; // the lines the step limits strike on, limit 1 on
};

const Row kRows[] = {
    {"x = 5\r\n) + nope(1)\r\n+ 1", "", kNope2, "2"},
    {"x = 'a'\r\n) & nope(zz)\r\n& 1", "", kNope2, "2"},
    {"x = 5\r\n) + nope(1/0) + $[1]\r\n+ 1", "", kNope2, "2"},
    {"x = 5\r\n) + nope.x\r\n+ 1", "", kNope2, "2"},
    {"x = 5\r\n) + nope.x(1) + $[1]\r\n+ 1", "", kNope2, "2"},
    {"x = 5\r\n) + nope(\r\n1)\r\n+ 1", "", kNope2, "2"},
    {"x = 5\r\n) + nope((\r\n+ 1", "", kNope2, "2"},
    {"x = 5\r\n) + Nope()\r\n+ 1", "", "2行目 : エラー：Nope は未定義です", "2"},
    {"x = $[1, 2]\r\n) + nope(1) + $[1]\r\n+ 1", "", kNope2, "2"},
    {"x = 5\r\n) + $[1, nope(1)]\r\n+ 1", "", kNope2, "2"},
    // a Sub defined only below is not yet known as the rest is read
    {"x = 5\r\n) + nope(1)\r\n+ 1\r\nsub nope(a As Variant)\r\nreturn 7\r\nend sub", "", kNope2, "2"},
    {"x = 5\r\n) + $[1, 2, 3] + nope(1)\r\n+ 1", "", "2行目 : エラー：引数の個数が合いません", "2"},
    // the reader's
    {"x = 5\r\n) / 0 + nope(1)\r\n+ 1", "", "2行目 : ゼロ除算エラー", "2"},
    {"nope = 3\r\nx = 5\r\n) + nope(1)\r\n+ 1", "", "3行目 : 配列ではありません", "2 3"},
    {"if 0 then\r\nx = 5\r\n) + nope(1)\r\n+ 1\r\nend", "|error", "", "2 3"},
    {"x = 5\r\n) + LEN\r\n+ 1", "", "3行目 : LEN：関数呼び出しに'('がありません", "2"},
};

TEST(RestNamesNowhereWithLists, OnTheClosesLine)
{
    std::vector<LocalGlobalRow> rows;
    for (const Row& r : kRows)
        rows.push_back({r.script, r.value, r.error});
    runAlikeBothWays(rows);
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {"for i = 1 to 2\r\nx = i\r\n) - nope.x\r\n* 1\r\nnext", "", "3行目 : エラー：nope は未定義です"},
    });
    runLocalAndGlobal({{"sub m(n As Variant)\r\nx = n\r\n) + nope(n) + $[n]\r\n+ 1\r\nreturn n\r\nend sub\r\nm(1)", "",
                        "3行目 : エラー：nope は未定義です"}},
                      "m");
    runLocalAndGlobal({{"sub nope(a As Variant)\r\nreturn 7\r\nend sub\r\nx = 5\r\n) + nope(1)\r\n+ 1", "13|double", ""}},
                      "nope");
}

TEST(RestNamesNowhereWithLists, StepLimits)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.script);
        runStepSweep({false, r.script, r.steps, r.value, r.error, r.value, r.error});
    }
    runStepSweep({false, "for i = 1 to 2\r\nx = i\r\n) - nope.x\r\n* 1\r\nnext", "1 1 2 3", "", "3行目 : エラー：nope は未定義です",
                  "", "3行目 : エラー：nope は未定義です"});
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n) + nope(n) + $[n]\r\n+ 1\r\nreturn n\r\nend sub\r\nm(1)", "7 2 3", "",
                  "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"});
}

} // namespace
