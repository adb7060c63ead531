// "return m + bump\r\n$[bump(1), 2]": a Sub or built-in named bare last in a return's value, a
// range first on a later line whose corners hold calls: the corners are read, their calls made,
// then the name fails for want of its "(" on the range's line; a division before the name fails
// first, no call made. A Sub in the corners recursing to the nesting limit meets it where the
// reader does. Local and global Subs, two runs, every step limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"
#define F "sub f(m As Variant)\r\nv = 2\r\n"

struct Row {
    const char* script;
    const char* localError;  // both runs alike (a local bump does not see cnt)
    const char* globalError; // the first run; the second fails at bump's definition
    const char* lines;       // local Subs: the line each step limit from 1 on fails at
};

TEST(ReturnedRangeCalls, CornersCalledBeforeTheNameFails)
{
    const char* const cntNowhere = "2行目 : エラー：cnt は未定義です";
    const Row rows[] = {
        {BUMP F "return m + bump\r\n$[bump(1), 2]\r\nend sub\r\nf(4) & cnt", cntNowhere,
         "9行目 : bump：関数呼び出しに'('がありません", "5 6 11 7 8 8 2"},
        {BUMP F "return m / v & LEN\r\n$[1, (bump(2))]\r\nend sub\r\nf(4) & cnt", cntNowhere,
         "9行目 : LEN：関数呼び出しに'('がありません", "5 6 11 7 8 8 2"},
        {BUMP F "return m / 0 + bump\r\n$[bump(1), 2]\r\nend sub\r\nf(4) & cnt", "8行目 : ゼロ除算エラー",
         "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {BUMP F "if m then\r\nreturn -m & bump\r\n$[nope(1), 2]\r\nend\r\nend sub\r\nf(4) & cnt",
         "10行目 : エラー：nope は未定義です", "10行目 : エラー：nope は未定義です", "5 6 13 7 8 9 9"},
        {BUMP "m = 4\r\nreturn m + bump\r\n$[bump(1), bump(2)]\r\nm", "8行目 : bump：関数呼び出しに'('がありません",
         "8行目 : bump：関数呼び出しに'('がありません", "5 6 7 7 2 3 3 2 3 3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.localError, "", r.localError},
            {true, 64, 100000, r.script, "", r.globalError, "", "1行目 : Sub：bump は定義済です "},
        });
        runStepSweep({false, r.script, r.lines, "", r.localError, "", r.localError}, "bump");
    }
}

// deep recurses until the nesting limit stops it: the line it stops on shows how deep the
// corners were read
TEST(ReturnedRangeCalls, CornersNestAsTheReaderReadsThem)
{
#define DEEP "sub deep(k As Variant)\r\ncnt = cnt + 1\r\nif k < 1000 then return deep(k + 1)\r\nreturn k\r\nend sub\r\n"
    struct Deep {
        const char* script;
        const char* error;
    };
    const Deep rows[] = {
        {BUMP DEEP F "return m + bump\r\n$[deep(0), 2]\r\nend sub\r\nf(4) & cnt", "8行目 : エラー：式の入れ子が深すぎます"},
        {BUMP DEEP F "if m then\r\nreturn m + bump\r\n$[deep(0), 2]\r\nend\r\nend sub\r\nf(4) & cnt",
         "7行目 : エラー：式の入れ子が深すぎます"},
        {BUMP DEEP "m = 4\r\nreturn m + bump\r\n$[deep(0), 2]\r\nm", "8行目 : エラー：式の入れ子が深すぎます"},
        {BUMP DEEP F "return m mod v * 0 - bump\r\n$[1, deep(cnt)]\r\nend sub\r\nf(4) & cnt",
         "8行目 : エラー：式の入れ子が深すぎます"},
        {BUMP DEEP F "if m then\r\nreturn m / v + bump\r\n$[deep(0), 2]\r\nend\r\nend sub\r\nf(4) & cnt",
         "7行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& r : rows) {
        SCOPED_TRACE(r.script);
        runTwoRunCases({{true, 2000, 100000, r.script, "", r.error, "", "1行目 : Sub：bump は定義済です "},
                        {true, 64, 100000, r.script, "", "8行目 : エラー：呼び出しの入れ子が深すぎます", "",
                         "1行目 : Sub：bump は定義済です "}});
    }
#undef DEEP
}

#undef F
#undef BUMP

} // namespace
