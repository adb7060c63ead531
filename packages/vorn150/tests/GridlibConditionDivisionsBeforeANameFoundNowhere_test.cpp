// An if's condition over line ends with divisions read before a name found nowhere: each
// division is computed on the line the reader computes it on, once the symbol after its divisor
// is read, and fails there; none failing, the name fails on its own line.
#include "TwoRunCases.h"

namespace {

TEST(ConditionDivisionsBeforeANameFoundNowhere, TheDivisionOrTheName)
{
    struct Row {
        const char* script;
        const char* error;
        const char* sub = nullptr;
    };
    const Row rows[] = {
        {"x = 0\r\ny = 0\r\nif 1 mod\r\nx mod nope then y = 2\r\ny", "4行目 : ゼロ除算エラー"},
        {"x = 2\r\ny = 0\r\nif 1 mod\r\nx mod nope then y = 2\r\ny", "4行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nx = 0\r\nif -n /\r\nx >= -nope then return 1\r\nreturn 2\r\nend sub\r\nf(1)",
         "4行目 : ゼロ除算エラー", "f"},
        // then on a later line; a block if
        {"x = 0\r\ny = 0\r\nif 4 \\ x >\r\n\r\nnope\r\nthen y = 2\r\ny", "3行目 : ゼロ除算エラー"},
        {"x = 2\r\ny = 0\r\nif 4 / x >\r\n1 and\r\nnope then\r\ny = 3\r\nend\r\ny", "5行目 : エラー：nope は未定義です"},
        {"x = 0\r\ny = 0\r\nif 4 / x >\r\n1 and\r\nnope then\r\ny = 3\r\nend\r\ny", "3行目 : ゼロ除算エラー"},
    };
    for (const Row& r : rows) {
        const std::string defined = r.sub ? std::string("1行目 : Sub：") + r.sub + " は定義済です " : r.error;
        runTwoRunCases({
            {false, 64, 100000, r.script, "", r.error, "", r.error},
            {true, 64, 100000, r.script, "", r.error, "", defined.c_str()},
        });
    }
}

TEST(ConditionDivisionsBeforeANameFoundNowhere, EveryStepLimitBeforeIt)
{
    const StepSweep sweeps[] = {
        {false, "x = 2\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif 4 / (x - i) >\r\n0 or\r\nnope then x = 1\r\nnext",
         "2 2 2 3 3 4", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, "x = 1\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif 4 / (x - i) >\r\n0 or\r\nnope then x = 1\r\nnext",
         "2 2 2 3 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
