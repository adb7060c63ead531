// Values over line ends with divisions read before a Sub called by its bare name: each such
// division is computed on the line the symbol after its divisor stands on, before the Sub runs,
// so a zero divisor fails there whether the value is returned, stands alone or is assigned;
// where none fails the Sub runs and the value is the reader's.
#include "TwoRunCases.h"

namespace {

const char* const kG = "sub g\r\nreturn 5\r\nend sub\r\n";

std::string withG(const char* rest)
{
    return std::string(kG) + rest;
}

TEST(DivisionsBeforeASubCalledBare, TheDivisionFailsFirst)
{
    struct Row {
        const char* rest;
        const char* value;
        const char* error;
    };
    const Row rows[] = {
        {"n = 0\r\nreturn 1 / n\r\n+ g", "", "6行目 : ゼロ除算エラー"},
        {"n = 2\r\nreturn 1 / n\r\n+ g", "5.5|double", ""},
        {"n = 0\r\nx = 1 /\r\nn + g\r\nx", "", "6行目 : ゼロ除算エラー"},
        {"n = 0\r\nx = 1 +\r\n2 / n\r\n* g\r\nx", "", "7行目 : ゼロ除算エラー"},
        {"n = 0\r\ns = 'a'\r\nx = s & 1 / n\r\n& g\r\nx", "", "7行目 : ゼロ除算エラー"},
        {"n = 0\r\nx = 1 / n // c\r\n+ g\r\nx", "", "5行目 : ゼロ除算エラー"},
        {"k = 0\r\nif k then\r\ny = 1 / k\r\n+ g\r\nend\r\nk", "0|integer", ""},
        {"sub f(n As Variant)\r\nn / 0\r\n+ g\r\nreturn n\r\nend sub\r\nf(3)", "", "6行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\ny = n / 0\r\n+ g\r\nreturn y\r\nend sub\r\nf(3)", "", "6行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nreturn n mod 0\r\n- g\r\nend sub\r\nf(3)", "", "6行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nz = 0\r\ny = n \\ z\r\n& g\r\nreturn y\r\nend sub\r\nf(3)", "", "7行目 : ゼロ除算エラー"},
        // a Sub as the target is the reader's; a division after the Sub or by it runs the Sub first
        {"sub f(n As Variant)\r\ng = n / 0\r\n+ g\r\nreturn 1\r\nend sub\r\nf(3)", "", "6行目 : ゼロ除算エラー"},
        {"sub h\r\nreturn nope\r\nend sub\r\nsub f(n As Variant)\r\nreturn h\r\n+ n / 0 + g\r\nend sub\r\nf(3)", "",
         "5行目 : エラー：nope は未定義です"},
        {"sub h\r\nreturn 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn n /\r\nh\r\nend sub\r\nf(3)", "",
         "10行目 : ゼロ除算エラー"},
    };
    for (const Row& r : rows) {
        const std::string s = withG(r.rest);
        runTwoRunCases({
            {false, 64, 100000, s.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, s.c_str(), r.value, r.error, "", "1行目 : Sub：g は定義済です "},
        });
    }
}

TEST(DivisionsBeforeASubCalledBare, CallDepth)
{
    // failing first, no call is made; else the Sub's call is too deep
    runTwoRunCases({
        {false, 1, 100000, "sub g\r\nreturn 5\r\nend sub\r\nn = 0\r\nreturn 1 / n\r\n+ g", "", "6行目 : ゼロ除算エラー", "",
         "6行目 : ゼロ除算エラー"},
        {false, 1, 100000, "sub g\r\nreturn 5\r\nend sub\r\nn = 2\r\nreturn 1 / n\r\n+ g", "",
         "6行目 : エラー：呼び出しの入れ子が深すぎます", "", "6行目 : エラー：呼び出しの入れ子が深すぎます"},
    });
}

TEST(DivisionsBeforeASubCalledBare, EveryStepLimitAroundThem)
{
    runStepSweep({false,
                  "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\ny = n / (i - 1)\r\n- g\r\nnext\r\nreturn y\r\nend sub\r\nf(3)",
                  "4 12 5 5 5 6 6 7", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
                 "g");
    runStepSweep({false,
                  "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 0 to 2\r\nif i = 2 then exit\r\nreturn n / i\r\n- g\r\nnext\r\nreturn 0\r\nend sub\r\nf(3)",
                  "4 12 5 5 5 6 6 7 7", "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
                 "g");
    runStepSweep({false, "sub g\r\nreturn 5\r\nend sub\r\nn = 0\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nn / (i - 1)\r\n* g\r\nwend\r\nn",
                  "4 5 6 7 8", "", "9行目 : ゼロ除算エラー", "", "9行目 : ゼロ除算エラー"},
                 "g");
}

} // namespace
