// A return whose value is an assignment ("return m = m + 1"), the value read as a statement of
// its own; a return's not after an operator once the operands before it fail at a name found
// nowhere; a Sub named bare last in a return's value (divisions before it), a range first on a
// later line. Values, errors and their lines, every step limit, run twice with local and
// global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"
#define F "sub f(m As Variant)\r\n"

struct Row {
    const char* script;
    const char *value, *error;             // local Subs
    const char *globalValue, *globalError; // global Subs, the first run
    const char* lines;                     // local Subs: the line each step limit from 1 on fails at
};

void runRows(const std::vector<Row>& rows)
{
    const std::string defined = "1行目 : Sub：bump は定義済です ";
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows) {
        cases.push_back({false, 64, 100000, r.script, r.value, r.error, r.value, r.error});
        cases.push_back({true, 64, 100000, r.script, r.globalValue, r.globalError, "", defined.c_str()});
    }
    runTwoRunCases(cases);
    for (const Row& r : rows)
        runStepSweep({false, r.script, r.lines, r.value, r.error, r.value, r.error}, "bump");
}

// the assignment sets its target (declaring it where it is found nowhere) and the call returns
// its value; its failures are the assignment's, on its line or the one after
TEST(ReturnedAssignment, TheValueAssigns)
{
    runRows({
        {BUMP F "return x = m * 2\r\nreturn 0\r\nend sub\r\nf(4) & cnt", "80|string", "", "80|string", "",
         "5 6 10 7 7"},
        {BUMP F "if m then\r\nreturn m = m - 1\r\nend\r\nreturn 'z'\r\nend sub\r\nf(4) & f(0)", "3z|string", "",
         "3z|string", "", "5 6 12 7 8 8 7 8 8 10 10"},
        {BUMP F "for i = 1 to 3\r\nif i = 2 then\r\nreturn m = m * i\r\nend\r\nnext\r\nend sub\r\nf(4) & cnt",
         "80|string", "", "80|string", "", "5 6 13 7 7 7 8 9 9 11 8 9 9"},
        {BUMP F "return m = bump(m) + 1\r\nend sub\r\nf(4) & cnt", "", "2行目 : エラー：cnt は未定義です", "54|string",
         "", "5 6 9 7 7 2"},
        {BUMP F "return m = nope + 1\r\nend sub\r\nf(4)", "", "7行目 : エラー：nope は未定義です", "",
         "7行目 : エラー：nope は未定義です", "5 6 9 7 7"},
        {BUMP F "return m = 'a' & bump(2)\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "", "2行目 : エラー：cnt は未定義です",
         "", "8行目 : m integer に stringは 代入できません", "5 6 10 7 7 2"},
        {BUMP "m = 4\r\nreturn m = m + 1\r\nm = 9", "5|double", "", "5|double", "", "5 6 7 7"},
        {BUMP "m = 4\r\nreturn m = 'a'\r\nm", "", "8行目 : m integer に stringは 代入できません", "",
         "8行目 : m integer に stringは 代入できません", "5 6 7 7"},
        // read skipped after an exit: the word alone, then the assignment as a statement
        {BUMP "m = 3\r\nfor i = 1 to 2\r\nif i = 1 then exit\r\nreturn m = 'q'\r\nnext", "q|string", "", "q|string",
         "", "5 6 7 7 7 8 8 9 9"},
    });
}

// "return a & nope & not 1": plain variables before a name found nowhere fail at that name;
// a Sub named bare or a division before it fails first
TEST(ReturnedAssignment, ANotAfterANameFoundNowhere)
{
    runRows({
        {BUMP F "return nope + not 1\r\nend sub\r\nf(4)", "", "7行目 : エラー：nope は未定義です", "",
         "7行目 : エラー：nope は未定義です", "5 6 9 7 7"},
        {BUMP F "v = 2\r\nreturn -m < nope * 2 or not m\r\nend sub\r\nf(4)", "", "8行目 : エラー：nope は未定義です", "",
         "8行目 : エラー：nope は未定義です", "5 6 10 7 8 8"},
        {BUMP F "return m & w & nope & not 0\r\nend sub\r\nf(4)", "", "7行目 : エラー：w は未定義です", "",
         "7行目 : エラー：w は未定義です", "5 6 9 7 7"},
        {BUMP F "return m & bump & nope & not 1\r\nend sub\r\nf(4)", "", "7行目 : bump：関数呼び出しに'('がありません", "",
         "7行目 : bump：関数呼び出しに'('がありません", "5 6 9 7 7"},
        {BUMP F "return m / 0 & nope & not 1\r\nend sub\r\nf(4)", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー",
         "5 6 9 7 7"},
        {BUMP F "if m then\r\nreturn m & nope & not 1\r\nend\r\nreturn 2\r\nend sub\r\nf(4) & f(0)", "",
         "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です", "5 6 12 7 8 8"},
        {BUMP "m = 4\r\nreturn m + nope - not 1\r\nm", "", "7行目 : エラー：nope は未定義です", "",
         "7行目 : エラー：nope は未定義です", "5 6 7 7"},
    });
}

// "return m + bump" with a range first on a later line: the symbol after the name is that range,
// read with its corners, on whose line the call fails for want of its "(" (or its corners do)
TEST(ReturnedAssignment, ABareNameLastBeforeARange)
{
    runRows({
        {BUMP F "v = 2\r\nreturn -m & bump\r\n$[v, 2]\r\nend sub\r\nf(4) & cnt", "",
         "9行目 : bump：関数呼び出しに'('がありません", "", "9行目 : bump：関数呼び出しに'('がありません", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m + v & LEN\r\n\r\n$[m, 'a']\r\nend sub\r\nf(4) & cnt", "",
         "10行目 : LEN：関数呼び出しに'('がありません", "", "10行目 : LEN：関数呼び出しに'('がありません", "5 6 12 7 8 8"},
        {BUMP F "v = 2\r\nreturn m + bump\r\n$[nope, 2]\r\nend sub\r\nf(4) & cnt", "", "9行目 : エラー：nope は未定義です",
         "", "9行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m + bump\r\n$[1, 2, 3]\r\nend sub\r\nf(4) & cnt", "",
         "9行目 : エラー：引数の個数が合いません", "", "9行目 : エラー：引数の個数が合いません", "5 6 11 7 8 8"},
        // a call in the corners is made first
        {BUMP F "v = 2\r\nreturn m + bump\r\n$[bump(1), 2]\r\nend sub\r\nf(4) & cnt", "",
         "2行目 : エラー：cnt は未定義です", "", "9行目 : bump：関数呼び出しに'('がありません", "5 6 11 7 8 8 2"},
        {BUMP F "v = 2\r\nif m then\r\nreturn m + bump\r\n$[1, 2]\r\nend\r\nreturn 3\r\nend sub\r\nf(4) & cnt", "",
         "10行目 : bump：関数呼び出しに'('がありません", "", "10行目 : bump：関数呼び出しに'('がありません", "5 6 14 7 8 9 9"},
        {BUMP "m = 4\r\nreturn m + bump\r\n$[1, 2]\r\nm", "", "8行目 : bump：関数呼び出しに'('がありません", "",
         "8行目 : bump：関数呼び出しに'('がありません", "5 6 7 7"},
    });
}

// "return m / 0 + bump" so: the divisions before the name are computed as it is read, one by
// zero failing on the return's line (a string divisor counts as zero, "\\" rounds it); else
// the name fails at the range; a name found nowhere among the operands fails first
TEST(ReturnedAssignment, ADivisionBeforeABareNameBeforeARange)
{
    runRows({
        {BUMP F "v = 2\r\nreturn m / 0 + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "", "8行目 : ゼロ除算エラー", "",
         "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m / v + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "",
         "9行目 : bump：関数呼び出しに'('がありません", "", "9行目 : bump：関数呼び出しに'('がありません", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m mod v * 0 - bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "",
         "9行目 : bump：関数呼び出しに'('がありません", "", "9行目 : bump：関数呼び出しに'('がありません", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m / 'a' & LEN\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "", "8行目 : ゼロ除算エラー", "",
         "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m \\ 0.4 & LEN\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "", "8行目 : ゼロ除算エラー", "",
         "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m / nope + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "",
         "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m / 0 + nope + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "", "8行目 : ゼロ除算エラー", "",
         "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn nope / 0 + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "",
         "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m / -nope + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "",
         "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m \\ v & v / (v - 2) - nope & bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "",
         "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nreturn m mod v * 0 & nope * 2 / 0 or bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt", "",
         "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {BUMP "m = 4\r\nreturn m / nope + bump\r\n$[1, 2]\r\nm", "", "7行目 : エラー：nope は未定義です", "",
         "7行目 : エラー：nope は未定義です", "5 6 7 7"},
        // failing first, no call in the corners is made
        {BUMP F "v = 2\r\nreturn m / 0 + bump\r\n$[bump(1), 2]\r\nend sub\r\nf(4) & cnt", "", "8行目 : ゼロ除算エラー", "",
         "8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {BUMP F "v = 2\r\nif m then\r\nreturn v / m < bump\r\n$[1, 2]\r\nend\r\nreturn 3\r\nend sub\r\nf(4) & f(0)", "",
         "10行目 : bump：関数呼び出しに'('がありません", "", "10行目 : bump：関数呼び出しに'('がありません", "5 6 14 7 8 9 9"},
        {BUMP "m = 4\r\nreturn m / 0 + bump\r\n$[1, 2]\r\nm", "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー",
         "5 6 7 7"},
    });
}

#undef F
#undef BUMP

} // namespace
