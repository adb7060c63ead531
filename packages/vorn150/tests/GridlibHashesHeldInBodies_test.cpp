// "x = # 'a'", "x = #\r\n5" inside loops, blocks and Subs: the statement holds the value as it
// does on the script's own level, and the line end "#" passes over goes uncounted there too, so
// every line named after it in the same body is one short (each pass of a loop from its body's
// first line again). Each script run twice, with local and with global Subs.
#include "TwoRunCases.h"

#include <string>
#include <vector>

namespace {

struct Row {
    const char* script;
    const char* value;
    const char* error;
};

// each row with local and with global Subs; a script defining the Sub f fails at it the second
// time with global Subs
void runRows(const std::vector<Row>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true}) {
            const bool again = global && std::string(r.script).rfind("sub f(", 0) == 0;
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, again ? "" : r.value,
                             again ? "1行目 : Sub：f は定義済です " : r.error});
        }
    runTwoRunCases(cases);
}

TEST(HashesHeldInBodies, InLoops)
{
    runRows({
        {"s = ''\r\nx = 1\r\nfor i = 1 to 3\r\nx = # 'a'\r\ns = s & i\r\nnext\r\ns & x", "1231|string", ""},
        {"s = ''\r\nfor i = 1 to 3\r\nx = # 'a' )\r\ns = s & x\r\nnext\r\ns", "333|string", ""},
        // declared on the first pass from the value before it, kept on the later ones
        {"k = 0\r\nwhile k < 3\r\nk = k + 1\r\nw = # 'a'\r\nwend\r\nw", "1|double", ""},
        {"k = 0\r\ndo\r\nk = k + 1\r\nw = #\r\n5\r\nloop until k > 2\r\nw & k", "53|string", ""},
        {"s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i = 2 then continue\r\ns = # 'a'\r\nnext\r\ns", "6|integer", ""},
        // the line named after it: one short, blank lines after it counted
        {"for i = 1 to 2\r\nx = # 'a'\r\ny = nope\r\nnext", "", "2行目 : エラー：nope は未定義です"},
        {"for i = 1 to 2\r\nx = # 'a'\r\n\r\ny = nope\r\nnext", "", "3行目 : エラー：nope は未定義です"},
        {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\nx = #\r\n5\r\ny = nope\r\nwend", "", "5行目 : エラー：nope は未定義です"},
    });
}

TEST(HashesHeldInBodies, InBlocksRunAndReadSkipping)
{
    runRows({
        {"x = 1\r\nif 0 then\r\nx = # 'a'\r\nend\r\ny = nope", "", "4行目 : エラー：nope は未定義です"},
        {"x = 1\r\nif x then\r\nx = # 'a'\r\nelse\r\nx = # 'b'\r\nend\r\ny = nope", "", "5行目 : エラー：nope は未定義です"},
        {"x = 3\r\nif x = 0 then\r\nk = 1\r\nelse\r\nx = # 'a'\r\nk = x + 2\r\nend\r\nk", "5|double", ""},
        {"x = 3\r\nx = # 'a'\r\ny = x + 1\r\nif y then\r\nz = # 'a' )\r\nend\r\nz & y", "44|string", ""},
        {"x = 0\r\nif x then\r\nx = #\r\n5\r\nend\r\nx", "0|integer", ""},
        {"x = 2\r\nif x then\r\nx = #\r\n5\r\nend\r\nx", "5|integer", ""},
        // the number is a fresh value of its own type; nothing before it, no value to declare from
        {"x = 'a'\r\nif 1 then\r\nx = #\r\n5\r\nend\r\nx", "", "4行目 : x string に integerは 代入できません"},
        {"if 1 then\r\nz = # 'a'\r\nend\r\nz", "", "2行目 : z error に errorは 代入できません"},
    });
}

TEST(HashesHeldInBodies, InSubs)
{
    runRows({
        {"sub f(n As Variant)\r\nn = # 'a'\r\nreturn n\r\nend sub\r\nf(4) + 1", "5|double", ""},
        {"sub f(n As Variant)\r\nif n then\r\nr = # 'a'\r\nend if\r\nreturn r\r\nend sub\r\nf(4) & f(0)", "",
         "3行目 : r error に errorは 代入できません"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nr = # 'a'\r\nnext\r\nreturn r & i\r\nend sub\r\nf(4)", "23|string", ""},
        {"sub f(n As Variant)\r\nr = #\r\n5\r\nreturn r + n\r\nend sub\r\nf(4) + f(1)", "15|double", ""},
    });
    // the value before it is the one the Sub's last statement left: with global Subs the
    // second call's r is the first's
    const char* twice = "sub f(n As Variant)\r\nm = n * 2\r\nr = # 'a'\r\nreturn r\r\nend sub\r\nf(4) & f('a')";
    runTwoRunCases({
        {false, 64, 100000, twice, "80|string", "", "80|string", ""},
        {true, 64, 100000, twice, "88|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// a number that is none, read for the "#" or after the symbol it passes over, fails as it is
// read, run and read skipping, on the line of the "#" (a line end passed over uncounted)
TEST(HashesHeldInBodies, ANumberThatIsNone)
{
    runRows({
        {"x = 1\r\nfor i = 1 to 2\r\nk = # 4.5.6\r\nnext\r\nx", "", "3行目 : '4.5.6' は数値ではありません"},
        {"x = 1\r\nfor i = 1 to 2\r\nx = # ( 4.5.6\r\nnext\r\nx", "", "3行目 : '4.5.6' は数値ではありません"},
        {"x = 1\r\nfor i = 1 to 2\r\nif i = 2 then\r\nk = # - 4.5.6\r\nend\r\nnext\r\nx", "",
         "4行目 : '4.5.6' は数値ではありません"},
        {"x = 1\r\nif x then\r\nk = 2\r\nelse\r\nk =\r\n\r\n# - 4.5.6\r\nend\r\nx", "",
         "7行目 : '4.5.6' は数値ではありません"},
        {"x = 1\r\nif 0 then\r\nk = #\r\n4.5.6\r\nend\r\nx", "", "3行目 : '4.5.6' は数値ではありません"},
        {"x = 1\r\ndo\r\nexit do\r\nk = # false 4.5.6\r\nloop\r\nx", "", "4行目 : '4.5.6' は数値ではありません"},
        {"sub f(n As Variant)\r\nif n then\r\nk = # 'a' 4.5.6\r\nend if\r\nreturn n\r\nend sub\r\nf(0) & f(1)", "",
         "3行目 : '4.5.6' は数値ではありません"},
        // never read
        {"sub f(n As Variant)\r\nreturn n\r\nk = # 4.5.6\r\nend sub\r\nf(1)", "1|integer", ""},
    });
    runStepSweep({false, "x = 1\r\nfor i = 1 to 2\r\nif i = 2 then\r\nk = # - 4.5.6\r\nend\r\nnext\r\nx", "2 2 2 3 4", "",
                  "4行目 : '4.5.6' は数値ではありません", "", "4行目 : '4.5.6' は数値ではありません"});
}

// an operator other than a sign read for the "#" stands where the operand is read: no operand,
// run and read skipping, on the line of the "#"
TEST(HashesHeldInBodies, AnOperatorForTheOperand)
{
    runRows({
        {"x = 5\r\nx = # 'a' * 2\r\nx", "", "2行目 : 式の構文エラー"},
        {"x = 5\r\nx =\r\n\r\n# x / 2\r\nx", "", "4行目 : 式の構文エラー"},
        {"x = 5\r\nx = #\r\n= 2\r\nx", "", "2行目 : 式の構文エラー"},
        {"x = 5\r\nif 0 then\r\nx = # 'a' & 2\r\nend\r\nx", "", "3行目 : 式の構文エラー"},
        {"x = 5\r\nfor i = 1 to 2\r\ny = # ) ^ 2\r\nnext\r\nx", "", "3行目 : 式の構文エラー"},
        {"sub f(n As Variant)\r\nif n then\r\nn = # 'a' <> 2\r\nend if\r\nreturn n\r\nend sub\r\nf(0) & f(1)", "",
         "3行目 : 式の構文エラー"},
        // a sign reads its operand after it
        {"x = 5\r\nx = # 'a' - 2\r\nx", "-2|integer", ""},
    });
    runStepSweep({false, "x = 5\r\nfor i = 1 to 2\r\ny = # ) ^ 2\r\nnext\r\nx", "2 2 2 3", "", "3行目 : 式の構文エラー", "",
                  "3行目 : 式の構文エラー"});
}

// the lines the step limit names, pass by pass
TEST(HashesHeldInBodies, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, "s = ''\r\nx = 1\r\nfor i = 1 to 3\r\nx = # 'a'\r\ns = s & i\r\nnext\r\ns & x",
         "2 3 3 3 4 4 5 4 4 5 4 4 5 4 4 6", "1231|string", "", "1231|string", ""},
        {false, "k = 0\r\nwhile k < 3\r\nk = k + 1\r\nw = # 'a'\r\nwend\r\nw", "2 3 4 4 3 4 4 3 4 4 3 4 5", "1|double", "",
         "1|double", ""},
        {false, "k = 0\r\ndo\r\nk = k + 1\r\nw = #\r\n5\r\nloop until k > 2\r\nw & k", "2 3 4 6 3 4 6 3 4 6", "53|string",
         "", "53|string", ""},
        {false, "x = 1\r\nif x then\r\nx = # 'a'\r\nelse\r\nx = # 'b'\r\nend\r\ny = nope", "2 3 4 5", "",
         "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, "sub f(n As Variant)\r\nm = n * 2\r\nr = # 'a'\r\nreturn r\r\nend sub\r\nf(4) & f('a')", "6 2 3 3 3 2 3 3 3",
         "80|string", "", "80|string", ""},
        {false, "sub f(n As Variant)\r\nr = #\r\n5\r\nreturn r + n\r\nend sub\r\nf(4) + f(1)", "6 2 3 3 2 3 3", "15|double",
         "", "15|double", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
