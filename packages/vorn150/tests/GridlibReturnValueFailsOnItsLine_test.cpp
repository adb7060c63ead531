// A return's value on its line failing where the reader reads it: a Sub or a built-in named
// bare after plain variables (a range first on a later line), a not standing as an operand;
// read skipping, its value an assignment; values, errors and their lines, every step limit,
// run twice with local and global Subs.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define BUMP "sub bump(n As Variant)\r\ncnt = cnt + n\r\nreturn cnt\r\nend sub\r\ncnt = 0\r\n"
#define F "sub f(m As Variant)\r\n"

// "return a + g + b" with a range first on a later line, g a Sub or a built-in named bare
// after plain variables: it fails for want of its "(" at the symbol after it, on the return's
// line; named last, that symbol is the range below, read with its corners
TEST(ReturnValueFailsOnItsLine, ANameWantingItsListBeforeARange)
{
    const char* const scripts[] = {
        BUMP F "v = 2\r\nreturn m * 2 + LEN + 1\r\n$[bump(1), 2]\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nif m then return v - bump < 3\r\n$[1, 2]\r\nreturn 9\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn 'a' & m & bump & nope\r\n// c\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn nope + bump + m\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn m / 0 + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt",
        BUMP "m = 4\r\nv = 2\r\nreturn v + LEFT & m\r\n$[1, 2]\r\nm & cnt",
        BUMP F "v = 2\r\nreturn m + bump\r\n$[1, 2]\r\nend sub\r\nf(4) & cnt",
    };
    struct Expect {
        const char *error, *lines;
    };
    const Expect expects[] = {
        {"8行目 : LEN：関数呼び出しに'('がありません", "5 6 11 7 8 8"},
        {"8行目 : bump：関数呼び出しに'('がありません", "5 6 12 7 8 8 8"},
        {"8行目 : bump：関数呼び出しに'('がありません", "5 6 12 7 8 8"},
        {"8行目 : エラー：nope は未定義です", "5 6 11 7 8 8"},
        {"8行目 : ゼロ除算エラー", "5 6 11 7 8 8"},
        {"8行目 : LEFT：関数呼び出しに'('がありません", "5 6 7 8 8"},
        {"9行目 : bump：関数呼び出しに'('がありません", "5 6 11 7 8 8"},
    };
    std::vector<LocalGlobalRow> cases;
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        cases.push_back({scripts[i], "", expects[i].error});
    runLocalAndGlobal(cases, "bump");
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        runStepSweep({false, scripts[i], expects[i].lines, "", expects[i].error, "", expects[i].error}, "bump");
}

// "return m & not 0": a not standing as an operand after an operator fails on the return's
// line once what stands before it is computed (a call made, a name or a division failing
// first), read skipping too; after "=" it is the comparison's operand
TEST(ReturnValueFailsOnItsLine, ANotStandingAsAnOperand)
{
    const char* const scripts[] = {
        BUMP F "v = 2\r\nreturn bump(1) + not 0\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn v & nope & not 1\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn (1 / 0) * not v\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn not m & not 0 // c\r\n$[m, 2]\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn m = not 1\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nif 0 then\r\nreturn m < not bump(1)\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nreturn i ^ not i\r\nnext\r\nreturn 'n'\r\nend sub\r\nf(4) & cnt",
        BUMP "m = 4\r\nreturn m mod not 1\r\nm & cnt",
    };
    struct Expect {
        const char *value, *error, *globalError, *lines;
    };
    const Expect expects[] = {
        {"", "2行目 : エラー：cnt は未定義です", "8行目 : 式の構文エラー", "5 6 10 7 8 8 2"},
        {"", "8行目 : エラー：nope は未定義です", "8行目 : エラー：nope は未定義です", "5 6 10 7 8 8"},
        {"", "8行目 : ゼロ除算エラー", "8行目 : ゼロ除算エラー", "5 6 10 7 8 8"},
        {"", "8行目 : 式の構文エラー", "8行目 : 式の構文エラー", "5 6 11 7 8 8"},
        {"00|string", "", "", "5 6 10 7 8 8"},
        {"", "9行目 : 式の構文エラー", "9行目 : 式の構文エラー", "5 6 13 7 8 9 9"},
        {"", "10行目 : 式の構文エラー", "10行目 : 式の構文エラー", "5 6 14 7 8 8 8 9 9 10 10"},
        {"", "7行目 : 式の構文エラー", "7行目 : 式の構文エラー", "5 6 7 7"},
    };
    const std::string defined = "1行目 : Sub：bump は定義済です ";
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < std::size(scripts); ++i) {
        const Expect& e = expects[i];
        cases.push_back({false, 64, 100000, scripts[i], e.value, e.error, e.value, e.error});
        cases.push_back({true, 64, 100000, scripts[i], e.value, e.globalError, "", defined.c_str()});
    }
    runTwoRunCases(cases);
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        runStepSweep({false, scripts[i], expects[i].lines, expects[i].value, expects[i].error, expects[i].value,
                      expects[i].error},
                     "bump");
}

// a group before the not as deep as still reads fails at the not; one deeper, at the group
TEST(ReturnValueFailsOnItsLine, ANotAfterAGroupAtTheNestingLimit)
{
    struct Form {
        const char *before, *after;
        int fits;
        const char *notError, *deepError;
    };
    const Form forms[] = {
        {F "return ", " & not 0\r\nend sub\r\nf(4)", 396, "2行目 : 式の構文エラー",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {F "if 0 then\r\nreturn m & ", " - not 0\r\nend\r\nreturn 2\r\nend sub\r\nf(4)", 396,
         "3行目 : 式の構文エラー", "3行目 : エラー：式の入れ子が深すぎます"},
        {"m = 1\r\nreturn m + ", " < not m\r\nm", 397, "2行目 : 式の構文エラー",
         "2行目 : エラー：式の入れ子が深すぎます"},
    };
    auto deep = [](int k) { return std::string(std::size_t(k), '(') + "1" + std::string(std::size_t(k), ')'); };
    std::vector<std::string> scripts;
    for (const Form& f : forms)
        for (int k : {f.fits, f.fits + 1})
            scripts.push_back(f.before + deep(k) + f.after);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const char* error = i % 2 == 0 ? forms[i / 2].notError : forms[i / 2].deepError;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", error, "", error});
    }
    runTwoRunCases(cases);
}

// Read skipping, "return m = not v" passes over its word and reads "m = not v" as an
// assignment: the not leads that value, and only a not after an operator in it fails
TEST(ReturnValueFailsOnItsLine, ReadSkippingAnAssignmentAsItsValue)
{
    const char* const scripts[] = {
        BUMP "m = 0\r\nv = 2\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nreturn m = not v\r\n$[m, 2]\r\nnext\r\nm & cnt",
        BUMP "m = 0\r\nv = 2\r\nif 0 then\r\nreturn m = not bump(1)\r\nend\r\nm & cnt",
        BUMP F "v = 2\r\nif 0 then\r\nreturn x = not v & not m\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nif m then\r\nx = 1\r\nelse\r\nreturn v = m & not 1\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nif 0 then\r\nreturn nope = - -1\r\nend\r\nreturn 'r'\r\nend sub\r\nf(4) & cnt",
        BUMP F "v = 2\r\nreturn m = not v\r\nend sub\r\nf(4) & cnt",
    };
    struct Expect {
        const char *value, *error, *lines;
    };
    const Expect expects[] = {
        {"00|string", "", "5 6 7 8 8 8 9 9 10 10 11 13"},
        {"00|string", "", "5 6 7 8 9 9 11"},
        {"", "9行目 : 式の構文エラー", "5 6 13 7 8 9 9"},
        {"", "11行目 : 式の構文エラー", "5 6 15 7 8 9 11 11"},
        {"", "9行目 : 式の構文エラー", "5 6 13 7 8 9 9"},
        {"00|string", "", "5 6 10 7 8 8"},
    };
    std::vector<LocalGlobalRow> cases;
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        cases.push_back({scripts[i], expects[i].value, expects[i].error});
    runLocalAndGlobal(cases, "bump");
    for (std::size_t i = 0; i < std::size(scripts); ++i)
        runStepSweep({false, scripts[i], expects[i].lines, expects[i].value, expects[i].error, expects[i].value,
                      expects[i].error},
                     "bump");
}

#undef F
#undef BUMP

} // namespace
