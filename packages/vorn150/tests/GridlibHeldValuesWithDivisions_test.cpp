// Assignments whose value goes on over line ends after and, or, xor or not, with divisions: each
// division read before a name found nowhere (or a Sub called by its bare name) is computed on
// the line the symbol after its divisor stands on, and a zero divisor fails there; once they
// pass, the name found nowhere fails on its own line. Its names all variables, any division
// may fail. A divisor holding an and or a not over a line end is the reader's.
#include "TwoRunCases.h"

namespace {

TEST(HeldValuesWithDivisions, TheFirstFailureNamesItsLine)
{
    struct Row {
        const char* script;
        const char* value;
        const char* error;
    };
    const Row rows[] = {
        {"x = 1\r\ny = 0\r\nz = x / y and\r\ny\r\nz", "", "3行目 : ゼロ除算エラー"},
        {"x = 1\r\ny = 2\r\nz = x / y and\r\ny\r\nz", "1|integer", ""},
        {"x = 1\r\ny = 0\r\nz = x and y / 0 or\r\nx\r\nz", "", "3行目 : ゼロ除算エラー"},
        {"x = 1\r\ny = 0\r\nz = not\r\nx / y\r\nz", "", "5行目 : ゼロ除算エラー"},
        {"x = 0\r\nz = 1 / x and\r\nnope\r\nz", "", "2行目 : ゼロ除算エラー"},
        {"x = 1\r\nz = 1 / x and\r\nnope\r\nz", "", "3行目 : エラー：nope は未定義です"},
        {"x = 1\r\nz = 1 / x and\r\nnope // c\r\nz", "", "3行目 : エラー：nope は未定義です"},
        {"x = 6\r\ny = 2\r\nz = x / y\r\n+ 1 and\r\nNope\r\nz", "", "5行目 : エラー：Nope は未定義です"},
        {"x = 6\r\ny = 0\r\nz = x / y\r\n+ 1 and\r\nNope\r\nz", "", "4行目 : ゼロ除算エラー"},
        {"x = 1\r\ny = 0\r\nz = x xor\r\nnope / y\r\nz", "", "4行目 : エラー：nope は未定義です"},
        {"nope = 1 / 2 and\r\nnope\r\nnope", "", "2行目 : エラー：nope は未定義です"},
        {"x = 0\r\nif x then\r\nz = 1 / x and\r\nnope\r\nend\r\nx", "0|integer", ""},
        // the reader's: a divisor holding an and or a not over a line end
        {"x = 0\r\ny = 1\r\nz = 2 / (x and\r\ny) or\r\nnope\r\nz", "", "4行目 : ゼロ除算エラー"},
        {"x = 0\r\ny = 1\r\nz = 2 / (not\r\nx) or\r\nnope\r\nz", "", "5行目 : エラー：nope は未定義です"},
    };
    for (const Row& r : rows)
        runTwoRunCases({
            {false, 64, 100000, r.script, r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script, r.value, r.error, r.value, r.error},
        });
    // in a Sub's body
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nz = n / 0 or\r\nnope\r\nreturn z\r\nend sub\r\nf(1)", "", "2行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nz = 1 / n or\r\n\r\nnope\r\nreturn z\r\nend sub\r\nf(1)", "", "4行目 : エラー：nope は未定義です"},
    },
                      "f");
}

TEST(HeldValuesWithDivisions, BeforeASubCalledBare)
{
    // failing first, the Sub is never called, nor too deep to call
    for (const int depth : {64, 1})
        runTwoRunCases({
            {false, depth, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 0\r\nz = 1 / x and\r\ng\r\nz", "",
             "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
            {true, depth, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 0\r\nz = 1 / x and\r\ng\r\nz", "",
             "5行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        });
    runTwoRunCases({
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nx = 2\r\nz = 1 / x and\r\ng\r\nz", "1|integer", "",
         "1|integer", ""},
    });
}

TEST(HeldValuesWithDivisions, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false,
         "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nz = n / (i - 1) and\r\nnope\r\nnext\r\nreturn z\r\nend sub\r\nf(1)",
         "9 2 2 2 3 3 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, "x = 1\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = x / i or\r\nnope\r\nwend\r\nz", "2 3 4 5", "",
         "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, "y = 0\r\ni = 0\r\nwhile i < 2\r\ni = i + 1\r\nz = i / y xor\r\ni\r\nwend\r\nz", "2 3 4 5", "",
         "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
