// Values over line ends whose divisions stand beside Subs called by their bare names, none of
// the divisions before the first Sub failing: the Subs run on their names' lines, each division
// is computed on the line the symbol after its divisor stands on (after a Sub read before it,
// which may have changed its operands), and the value is returned, stands alone or is assigned.
#include "TwoRunCases.h"

namespace {

const char* const kG = "sub g\r\nreturn 5\r\nend sub\r\n";

std::string withG(const char* rest)
{
    return std::string(kG) + rest;
}

struct Row {
    const char* script;
    const char* value;
    const char* error;
};

void runRows(const Row* begin, const Row* end)
{
    for (const Row* r = begin; r != end; ++r)
        runTwoRunCases({
            {false, 64, 100000, r->script, r->value, r->error, r->value, r->error},
            {true, 64, 100000, r->script, r->value, r->error, "", "1行目 : Sub：g は定義済です "},
        });
}

TEST(DivisionsBesideBareSubs, ValuesAndTheLinesTheyFailOn)
{
    const std::string mul = withG("n = 2\r\nreturn n / 4 *\r\n2 + g"), cat = withG("n = 2\r\nreturn 1 / n\r\n& g"),
                      both = withG("sub h\r\nreturn g * 2\r\nend sub\r\nn = 4\r\nreturn n / 2 /\r\nn *\r\nh - g"),
                      alone = withG("sub f(n As Variant)\r\nn / 4\r\n+ g\r\nreturn n\r\nend sub\r\nf(3)");
    const Row rows[] = {
        {mul.c_str(), "6|double", ""},
        {cat.c_str(), "0.55|string", ""},
        {both.c_str(), "0|double", ""},
        {alone.c_str(), "3|integer", ""},
        {"sub g\r\nreturn 'a'\r\nend sub\r\nn = 4\r\nreturn n \\ 3\r\n& g", "1a|string", ""},
        // the Sub clears the divisor of the division read after it
        {"sub g\r\nn = 0\r\nreturn 3\r\nend sub\r\nn = 2\r\nreturn 1 / n\r\n+ g + 1 / n", "", "7行目 : ゼロ除算エラー"},
        {"sub g\r\nn = 0\r\nreturn 3\r\nend sub\r\nn = 2\r\ny = 1 / n -\r\ng / n\r\ny", "", "8行目 : ゼロ除算エラー"},
        // the Sub as the divisor; the Sub failing in its own body
        {"sub g\r\nreturn 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn n /\r\n2 + n / g\r\nend sub\r\nf(3)", "",
         "7行目 : ゼロ除算エラー"},
        {"sub g\r\nreturn 1 / 0\r\nend sub\r\nn = 2\r\nreturn 1 / n\r\n+ g", "", "3行目 : ゼロ除算エラー"},
    };
    runRows(std::begin(rows), std::end(rows));
}

TEST(DivisionsBesideBareSubs, Assigned)
{
    // the target's type is kept: the value fails to fit it on the value's last line
    const std::string fresh = withG("n = 2\r\nx = 1 / n\r\n+ g\r\nx"), kept = withG("n = 2\r\nx = 0\r\nx = 1 / n\r\n+ g\r\nx"),
                      text = withG("n = 2\r\nx = 'a'\r\nx = 1 / n\r\n+\r\n\r\ng\r\nx");
    const Row rows[] = {
        {fresh.c_str(), "5.5|double", ""},
        {kept.c_str(), "5|integer", ""},
        {text.c_str(), "", "10行目 : x string に doubleは 代入できません"},
        {"sub g\r\nk = k + 1\r\nreturn k\r\nend sub\r\nk = 0\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & i / 2\r\n& g & ','\r\nnext\r\ns",
         "0.51,12,1.53,|string", ""},
    };
    runRows(std::begin(rows), std::end(rows));
}

TEST(DivisionsBesideBareSubs, AssignedValuesEndingAtANameAfterALogicalOperator)
{
    // "z = x / y and\r\ny": the value may stay the entry of the name it ends with, a variable's
    // or a Sub's called bare; a division read after the Sub takes what the Sub left
    const Row rows[] = {
        {"sub g()\r\nreturn 5\r\nend sub\r\nx = 2\r\nz = 1 / x and\r\ng\r\nz", "1|integer", ""},
        {"sub g()\r\nreturn 0\r\nend sub\r\nx = 2\r\nz = 1 / x and\r\ng / x\r\nz", "0|double", ""},
        {"sub g()\r\nreturn 5\r\nend sub\r\nx = 2\r\nz = 1 / x xor\r\ng\r\nz & '|' & g", "0|5|string", ""},
        {"sub g\r\ny = 0\r\nreturn 2\r\nend sub\r\nx = 4\r\ny = 2\r\nz = x / y and\r\ng / y\r\nz", "",
         "9行目 : ゼロ除算エラー"},
        {"sub g\r\nreturn 5\r\nend sub\r\nz = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nz = 2 / i or\r\ng\r\nnext\r\nz",
         "1|integer", ""},
    };
    runRows(std::begin(rows), std::end(rows));
    // its names all variables
    const Row plain[] = {
        {"x = 1\r\ny = 2\r\nz = x / y or\r\n\r\nnot y\r\nz", "1|integer", ""},
        {"x = 4\r\ny = 2\r\nz = x / y\r\n+ 1 and\r\ny\r\nz", "1|integer", ""},
        {"x = 1\r\ny = 2\r\nz = 's'\r\nz = x / y and\r\ny\r\nz", "", "6行目 : z string に integerは 代入できません"},
    };
    for (const Row& r : plain)
        runTwoRunCases({
            {false, 64, 100000, r.script, r.value, r.error, r.value, r.error},
            {true, 64, 100000, r.script, r.value, r.error, r.value, r.error},
        });
    runLocalAndGlobal({{"sub f(x As Variant)\r\ny = 3\r\nz = y mod x xor\r\nnot y\r\nreturn z\r\nend sub\r\nf(2) & f(4)",
                        "11|string", ""}},
                      "f");
    runStepSweep({false,
                  "sub g\r\nreturn 5\r\nend sub\r\nz = 0\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nz = 2 / i or\r\ng\r\nnext\r\nz",
                  "4 5 5 5 6 6 7 2 2 9 6 6 7 9 6 6 7 2 2 9 6 6 7 10", "1|integer", "", "1|integer", ""},
                 "g");
}

TEST(DivisionsBesideBareSubs, CallDepth)
{
    // the call too deep fails on the line of the Sub's name, or in the Sub calling it
    const std::string one = withG("n = 2\r\nreturn n / 4 *\r\n2 + g"),
                      two = withG("sub h\r\nreturn g * 2\r\nend sub\r\nn = 4\r\nreturn n / 2 /\r\nn *\r\nh - g");
    const char* const deep = "6行目 : エラー：呼び出しの入れ子が深すぎます";
    const char* const inH = "5行目 : エラー：呼び出しの入れ子が深すぎます";
    runTwoRunCases({
        {false, 1, 100000, one.c_str(), "", deep, "", deep},
        {false, 2, 100000, two.c_str(), "", inH, "", inH},
        {false, 1, 100000, two.c_str(), "", "10行目 : エラー：呼び出しの入れ子が深すぎます", "",
         "10行目 : エラー：呼び出しの入れ子が深すぎます"},
        {false, 3, 100000, two.c_str(), "0|double", "", "0|double", ""},
    });
}

TEST(DivisionsBesideBareSubs, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false,
         "sub g\r\nk = k + 1\r\nreturn k\r\nend sub\r\nk = 0\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & i / 2\r\n& g & ','\r\nnext\r\ns",
         "5 6 7 7 7 8 2 3 3 10 8 2 3 3 10 8 2 3 3 10 8 11", "0.51,12,1.53,|string", "", "0.51,12,1.53,|string", ""},
        {false,
         "sub g\r\nreturn 2\r\nend sub\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k = 2 then continue\r\nt = 6 / k\r\n* g\r\nwend\r\nt",
         "4 5 6 7 7 8 2 2 10 6 7 7 8 6 7 7 8 2 2 10 6 7 7 8 11", "4|double", "", "4|double", ""},
        {false,
         "sub g\r\nreturn 5\r\nend sub\r\nsub f(a As Variant)\r\nfor i = 1 to 3\r\nif i = 3 then exit\r\ny = a mod i\r\n- g\r\nnext\r\nreturn y\r\nend sub\r\nf(7)",
         "4 12 5 5 5 6 6 7 2 2 9 6 6 7 2 2 9 6 6 7 10 10", "-4|double", "", "-4|double", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

} // namespace
