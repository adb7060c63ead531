// A comment (or a quote left open) read as an empty operand, the value held going on over line
// ends, its names found nowhere all on the last line after a division there: the division is
// computed first, on that line, failing there for a zero divisor; else the name fails there.
#include "TwoRunCases.h"

namespace {

TEST(HeldDivisionsOnTheLastLine, TheDivisionOrTheName)
{
    struct Row {
        const char* script;
        const char* error;
        const char* sub = nullptr; // defined by the script: a second run with global Subs fails there
    };
    const Row rows[] = {
        {"x = 4\r\n// c\r\n/ x + q", "3行目 : エラー：q は未定義です"},
        {"x = 4\r\n// c\r\n\\ 0 + q", "3行目 : ゼロ除算エラー"},
        {"x = 2\r\n// c\r\n* x\r\n/ 0 & zz", "4行目 : ゼロ除算エラー"},
        {"x = 2\r\n// c\r\n* x\r\nmod 3 - zz", "4行目 : エラー：zz は未定義です"},
        {"x = 'a'\r\n' c\r\n& x\r\n/ 2 + zz", "4行目 : エラー：zz は未定義です"},
        {"sub g(n As Variant)\r\nn\r\n// c\r\n- n\r\n/ n < q\r\nend sub\r\ng(1)", "5行目 : エラー：q は未定義です", "g"},
        {"sub g(n As Variant)\r\nn\r\n// c\r\n- n\r\n/ n < q\r\nend sub\r\ng(0)", "5行目 : ゼロ除算エラー", "g"},
    };
    for (const Row& r : rows) {
        const std::string defined = r.sub ? std::string("1行目 : Sub：") + r.sub + " は定義済です " : r.error;
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.error, "", r.error},
            {true, 64, 100000, r.script, "", r.error, "", defined.c_str()},
        });
    }
}

TEST(HeldDivisionsOnTheLastLine, EveryStepLimit)
{
    const StepSweep s = {false, "sub g(n As Variant)\r\nn\r\n// c\r\n- n\r\n/ n < q\r\nend sub\r\ng(1)", "7 2 3", "",
                         "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"};
    runStepSweep(s, "g");
}

} // namespace
