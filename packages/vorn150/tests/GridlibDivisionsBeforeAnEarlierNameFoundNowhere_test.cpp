// Values over line ends with divisions, a name found nowhere on a line before the last: the
// divisions the reader computes before it reads that name fail first, each on the line it is
// computed on (the line of the operator after its divisor); those after the name are never
// computed. Returned, standing as a statement, in Sub bodies and at the script's own level.
#include "TwoRunCases.h"

namespace {

TEST(DivisionsBeforeAnEarlierNameFoundNowhere, TheFirstFailureNamesItsLine)
{
    runTwoRunCases({
        // the division before the name: failing on its line, or passed and the name failing
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope +\r\n1\r\nend sub\r\nf(0)", "",
         "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope +\r\n1\r\nend sub\r\nf(0)", "",
         "2行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn 1 / n +\r\nnope +\r\n1\r\nend sub\r\nf(2)", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn 4 / n / n +\r\nnope +\r\n1\r\nend sub\r\nf(2)", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        // computed where the operator after the divisor is read, on a later line
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn 1 / n\r\n+\r\nnope +\r\n1\r\nend sub\r\nf(0)", "",
         "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn 4 / n / n\r\n+ nope\r\n+ 1\r\nend sub\r\nf(0)", "",
         "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        // the name inside a group: the left operands outside it and inside it come first
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n * (1 / n +\r\nnope) +\r\n1\r\nend sub\r\nf(0)", "",
         "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn 1 / 0 + (2 / n +\r\nnope) +\r\n1\r\nend sub\r\nf(0)", "",
         "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n mod 0 *\r\nnope +\r\n1\r\nend sub\r\nf(0)", "",
         "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        // divisions after the name are never computed
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n +\r\nnope / 0 +\r\n1\r\nend sub\r\nf(0)", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n +\r\nnope +\r\n1 / 0\r\nend sub\r\nf(0)", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        // standing as a statement and assigned at the script's level
        {false, 64, 100000, "x = 0\r\n1 / x +\r\nnope +\r\n1", "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 0\r\ny = 1 / x +\r\nnope +\r\n1\r\ny", "", "2行目 : ゼロ除算エラー", "",
         "2行目 : ゼロ除算エラー"},
    });
}

// assigned at the script's level: the name found nowhere on the last line or an earlier one,
// the target new or itself that name, the name in a group, the value on the "=" line
TEST(DivisionsBeforeAnEarlierNameFoundNowhere, AssignedAtTheScriptsLevel)
{
    struct Row {
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"x = 2\r\ny = 1 / x +\r\nnope +\r\n1\r\ny", "3行目 : エラー：nope は未定義です"},
        {"x = 0\r\ny = 1 / x +\r\nnope\r\ny", "2行目 : ゼロ除算エラー"},
        {"x = 2\r\ny = 1 / x +\r\nnope\r\ny", "3行目 : エラー：nope は未定義です"},
        {"x = 0\r\ny = x +\r\nnope +\r\n1 / x\r\ny", "3行目 : エラー：nope は未定義です"},
        {"x = 0\r\ny = 1 / x\r\n+ nope\r\n+ 1\r\ny", "3行目 : ゼロ除算エラー"},
        {"x = 0\r\ny = 4 / x / x\r\n+\r\nnope\r\ny", "2行目 : ゼロ除算エラー"},
        {"x = 0\r\nnope = 1 / x +\r\nnope +\r\n1", "2行目 : ゼロ除算エラー"},
        {"x = 2\r\nnope = 1 / x +\r\nnope +\r\n1", "3行目 : エラー：nope は未定義です"},
        {"x = 2\r\ny = x * (1 / x +\r\nnope) +\r\n1\r\ny", "3行目 : エラー：nope は未定義です"},
        {"x = 0\r\ny = 1 / 0 + (2 / x +\r\nnope) +\r\n1\r\ny", "2行目 : ゼロ除算エラー"},
        {"x = 0\r\ny = x mod 0 *\r\nnope +\r\n1\r\ny", "2行目 : ゼロ除算エラー"},
        {"x = 0\r\ny = 'a'\r\ny = 1 / x +\r\nnope +\r\n1\r\ny", "3行目 : ゼロ除算エラー"},
        {"x = 1\r\ny = 1 / x +\r\nzz + nope\r\ny", "3行目 : エラー：zz は未定義です"},
        {"x = 0\r\ny = x / 1 and\r\nnope\r\ny", "3行目 : エラー：nope は未定義です"},
        // a grid's property among the names, the value below the "=": read as ever
        {"x = 0\r\ny = ROWCOUNT / x +\r\nnope +\r\n1\r\ny", "2行目 : ゼロ除算エラー"},
        {"x = 0\r\ny =\r\n1 / x +\r\nnope +\r\n1\r\ny", "3行目 : ゼロ除算エラー"},
    };
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true})
            cases.push_back({global, 64, 100000, r.script, "", r.error, "", r.error});
    runTwoRunCases(cases);
    const StepSweep sweeps[] = {
        {false, "x = 0\r\nfor i = 1 to 2\r\ny = i / x +\r\nnope\r\nnext", "2 2 2 3", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
        {false, "x = 1\r\nfor i = 1 to 2\r\ny = i / x +\r\nnope +\r\n1\r\nnext", "2 2 2 3", "",
         "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

TEST(DivisionsBeforeAnEarlierNameFoundNowhere, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false, "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nreturn 1 / n +\r\nnope +\r\n1\r\nnext\r\nend sub\r\nf(0)",
         "9 2 2 2 3 3 4 4", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\nreturn 1 / n +\r\nnope +\r\n1\r\nnext\r\nend sub\r\nf(2)",
         "9 2 2 2 3 3 4 4", "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
