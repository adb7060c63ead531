// "return g" with a range first on a later line, g a Sub or a built-in taking parameters: the
// call looks for its "(" in the symbol after the name, past the line end, so the range is read
// there, corners and all, and the call fails for want of its list on the line the range ends.
// A one-line if's return skipped leaves the name read after the if, failing the same way.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define G "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\n"

TEST(BareNameBeforeRange, TheListLookedForPastTheLineEnd)
{
    runLocalAndGlobal({
        {G "sub f(m As Variant)\r\nreturn g\r\n$[1,\r\n2]\r\nend sub\r\nf(4)", "",
         "7行目 : g：関数呼び出しに'('がありません"},
        {G "sub f(m As Variant)\r\nreturn g\r\n\r\n$[nope, 2]\r\nend sub\r\nf(4)", "", "7行目 : エラー：nope は未定義です"},
        // a comment is the symbol after the name: the range is never read
        {G "sub f(m As Variant)\r\nreturn g\r\n// c\r\n$[m, 1 / 0]\r\nend sub\r\nf(4)", "",
         "6行目 : g：関数呼び出しに'('がありません"},
        {G "sub f(m As Variant)\r\nreturn g\r\n$[1, 2, 3]\r\nend sub\r\nf(4)", "", "6行目 : エラー：引数の個数が合いません"},
        {G "sub f(m As Variant)\r\nreturn g\r\n$[]\r\nend sub\r\nf(4)", "", "6行目 : エラー：型が合いません"},
        {G "sub f(m As Variant)\r\nif m then return g\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(0)", "",
         "6行目 : g：関数呼び出しに'('がありません"},
        {G "sub f(m As Variant)\r\nif m then x = 1 else return g\r\n$[m,\r\n2]\r\nreturn 9\r\nend sub\r\nf(4)", "",
         "7行目 : g：関数呼び出しに'('がありません"},
        {G "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then return g\r\n$[i, 2]\r\nnext\r\nend sub\r\nf(4)", "",
         "7行目 : g：関数呼び出しに'('がありません"},
        {G "sub f(m As Variant)\r\nif m then\r\nreturn g\r\n$[m, g(m)]\r\nend\r\nreturn 9\r\nend sub\r\nf(0) & f(4)", "",
         "7行目 : g：関数呼び出しに'('がありません"},
    },
                      "g");
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nreturn LEN\r\n$[nope,\r\n2]\r\nend sub\r\nf(4)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(m As Variant)\r\nif m then return LEN\r\n$[1, 2, 3]\r\nreturn 9\r\nend sub\r\nf(0)", "",
         "3行目 : エラー：引数の個数が合いません"},
        {"sub f(m As Variant)\r\nif m then return MID\r\n$[m,\r\n2]\r\nreturn 9\r\nend sub\r\nf(4)", "",
         "4行目 : MID：関数呼び出しに'('がありません"},
    },
                      "f");
    runTwoRunCases({
        {false, 64, 100000, "return LEN\r\n$[1,\r\n2]", "", "3行目 : LEN：関数呼び出しに'('がありません", "",
         "3行目 : LEN：関数呼び出しに'('がありません"},
        {true, 64, 100000, "m = 0\r\nif m then return LEN\r\n$[m, 1 / m]", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
    });
}

TEST(BareNameBeforeRange, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, G "sub f(m As Variant)\r\nreturn g\r\n$[1,\r\n2]\r\nend sub\r\nf(4)", "4 9 5 5", "",
         "7行目 : g：関数呼び出しに'('がありません", "", "7行目 : g：関数呼び出しに'('がありません"},
        {false, G "sub f(m As Variant)\r\nif m then return g\r\n$[m, 2]\r\nreturn 9\r\nend sub\r\nf(0)", "4 9 5 5 5", "",
         "6行目 : g：関数呼び出しに'('がありません", "", "6行目 : g：関数呼び出しに'('がありません"},
        {false, G "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then return g\r\n$[i, 2]\r\nnext\r\nend sub\r\nf(4)",
         "4 10 5 5 5 6 6 6", "", "7行目 : g：関数呼び出しに'('がありません", "", "7行目 : g：関数呼び出しに'('がありません"},
        // the corner's call steps inside g
        {false, G "sub f(m As Variant)\r\nif m then\r\nreturn g\r\n$[m, g(m)]\r\nend\r\nreturn 9\r\nend sub\r\nf(0) & f(4)",
         "4 11 5 6 6 7 9 9 5 6 6 2 2", "", "7行目 : g：関数呼び出しに'('がありません", "",
         "7行目 : g：関数呼び出しに'('がありません"},
        {false, "sub f(m As Variant)\r\nif m then return LEN\r\n$[1, 2, 3]\r\nreturn 9\r\nend sub\r\nf(0)", "6 2 2 2", "",
         "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, "return LEN\r\n$[1,\r\n2]", "1", "", "3行目 : LEN：関数呼び出しに'('がありません", "",
         "3行目 : LEN：関数呼び出しに'('がありません"},
        {false, "m = 0\r\nif m then return LEN\r\n$[m, 1 / m]", "2 2 2", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, s.script[4] == 'g' ? "g" : "f");
}

// the corners are read as deep as the call looking for its list: one less than after a
// variable's return, a skipped return's name a statement's depth
TEST(BareNameBeforeRange, TheCornersAtTheNestingLimit)
{
    struct Form {
        std::string before, after;
        int fits;
        const char* wanted; // the call failing for want of its list, the corners read
        const char* deep;
    };
    const Form forms[] = {
        {G "sub f(m As Variant)\r\nreturn g\r\n$[", ", 2]\r\nend sub\r\nf(4)", 396,
         "6行目 : g：関数呼び出しに'('がありません", "6行目 : エラー：式の入れ子が深すぎます"},
        {G "sub f(m As Variant)\r\nif m then return g\r\n$[", ", 2]\r\nreturn 9\r\nend sub\r\nf(0)", 397,
         "6行目 : g：関数呼び出しに'('がありません", "6行目 : エラー：式の入れ子が深すぎます"},
        {"return LEN\r\n$[", ", 2]", 397, "2行目 : LEN：関数呼び出しに'('がありません",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"m = 0\r\nif m then return LEN\r\n$[", ", 2]", 398, "3行目 : LEN：関数呼び出しに'('がありません",
         "3行目 : エラー：式の入れ子が深すぎます"},
    };
    auto deep = [](int k) { return std::string(std::size_t(k), '(') + "1" + std::string(std::size_t(k), ')'); };
    std::vector<std::string> scripts;
    for (const Form& f : forms)
        for (int k : {f.fits, f.fits + 1})
            scripts.push_back(f.before + deep(k) + f.after);
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const char* e = i % 2 == 0 ? forms[i / 2].wanted : forms[i / 2].deep;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", e, "", e});
    }
    runTwoRunCases(cases);
}

#undef G

} // namespace
