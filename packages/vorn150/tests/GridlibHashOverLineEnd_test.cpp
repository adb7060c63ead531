// An assignment whose "#" passes over the line end right after it ("x = #\r\n(k + 1) * 2"): the
// line end is read raw, never counted, and the value is the expression after it; read skipping,
// its literals and signs leave their mark on the value held, as a sign before a number there
// does ("x = #\r\n- 2").
#include "StepLimitRows.h"

#include <string>
#include <vector>

namespace {

const std::string kHead = "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\n";

// each row after kHead
void runAlike(const std::vector<AlikeRow>& rows)
{
    runAlikeRows(kHead, rows);
}

TEST(HashOverLineEnd, ValueAfterTheLineEnd)
{
    runAlike({
        {"x = #\r\n( 2 ) + 1\r\nx", "3|integer", ""},
        {"x = #\r\n(k + 1) * 2\r\nx", "2|integer", ""},
        {"x = #\r\nx + 1\r\nx", "6|integer", ""},
        {"x = #\r\n( 1 / z ) + x\r\nx", "5|integer", ""},
        {"s = #\r\n'a' & s\r\ns", "qq|string", ""},
        // a new target takes the value's own type; a typed one refuses another
        {"w = #\r\n( 2 ) + 1\r\nw", "3|double", ""},
        {"w = #\r\nx\r\nw", "5|integer", ""},
        {"s = #\r\n( 2 ) + 1\r\ns", "", "6行目 : s string に doubleは 代入できません"},
        {"x = #\r\n'a' & x\r\nx", "", "6行目 : x integer に stringは 代入できません"},
    });
}

TEST(HashOverLineEnd, LineEndLeftUncounted)
{
    runAlike({
        // what fails inside the value fails on the "#"'s line, and every line after stands one
        // higher; the line ends before the "#" are counted
        {"x = #\r\n( 1 / k )\r\nx", "", "5行目 : ゼロ除算エラー"},
        {"x = #\r\nx / k + nope\r\nx", "", "5行目 : ゼロ除算エラー"},
        {"x = #\r\n( nope )\r\nx", "", "5行目 : エラー：nope は未定義です"},
        {"x = #\r\n2 + ( nope )\r\nx", "", "5行目 : エラー：nope は未定義です"},
        {"x = #\r\n( 2 )\r\ny = nope\r\nx", "", "6行目 : エラー：nope は未定義です"},
        {"x =\r\n#\r\n( 2 ) * x\r\ny = nope\r\nx", "", "7行目 : エラー：nope は未定義です"},
    });
}

TEST(HashOverLineEnd, InBlocksAndReadSkipping)
{
    runAlike({
        {"if 0 then\r\nx = #\r\n( 2 ) + 1\r\nend\r\ny = nope\r\nx", "", "8行目 : エラー：nope は未定義です"},
        {"if x = 0 then\r\nk = 1\r\nelse\r\nx = #\r\n( 2 ) + 1\r\nend\r\nx", "3|integer", ""},
        {"if x then\r\nx = #\r\n( 2 ) + 1\r\nelse\r\nx = #\r\n( nope )\r\nend\r\nx", "3|integer", ""},
        {"for i = 1 to 3\r\nx = #\r\nx + i\r\nnext\r\nx", "11|integer", ""},
        // past the exit the body is read skipping, and the last mark left is the script's value
        {"do\r\nexit do\r\nx = #\r\n( 2 ) + 1\r\nloop\r\nx", "1|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n- ( 2 ) - 'a'\r\nloop\r\nx", "a|string", ""},
        {"do\r\nexit do\r\nx = #\r\n- 2\r\nloop\r\nx", "-2|integer", ""},
        {"do\r\nexit do\r\nx = #\r\n+ 2.5\r\nloop\r\nx", "2.5|double", ""},
        {"do\r\nexit do\r\nx = #\r\n2\r\nloop\r\nx", "2|integer", ""},
    });
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nk = 0\r\nn = #\r\n( n ) * 3\r\nreturn n\r\nend sub\r\nf(4)", "12|integer", ""},
        {"sub f(n As Variant)\r\nk = 0\r\nn = #\r\n( n ) / k\r\nreturn n\r\nend sub\r\nf(4)", "", "4行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\nk = 0\r\nn = #\r\n( n ) * 3\r\nm = nope\r\nreturn n\r\nend sub\r\nf(4)", "",
         "4行目 : エラー：nope は未定義です"},
        {"sub f(n As Variant)\r\nreturn n\r\nn = #\r\n( nope )\r\nend sub\r\nf(4)", "4|integer", ""},
        {"sub f(n As Variant)\r\nn = #\r\n( 2 ) * 3\r\nreturn n\r\nend sub\r\nf(4) & f('a')", "",
         "3行目 : n string に doubleは 代入できません"},
    }, "f");
}

TEST(HashOverLineEnd, AtEveryStepLimit)
{
    runStepSweep({false, "x = 5\r\nk = 0\r\nz = 2\r\ns = 'q'\r\nx = #\r\n( 2 ) + 1\r\ny = x\r\ny", "2 3 4 5 6 7",
                  "3|integer", "", "3|integer", ""});
    runStepSweep({false, "s = 0\r\nfor i = 1 to 2\r\ns = #\r\n( s ) + i\r\nnext\r\ns", "2 2 2 3 4 3 4 3 5", "3|integer",
                  "", "3|integer", ""});
    runStepSweep({false, "x = 5\r\nif x = 0 then\r\nx = 1\r\nelse\r\nx = #\r\n( x ) * 2\r\nend\r\nx", "2 3 5 7",
                  "10|integer", "", "10|integer", ""});
    for (bool global : {false, true})
        runStepSweep({global,
                      "sub f(n As Variant)\r\nr = 1\r\nif n then\r\nr = #\r\n( n ) + 5\r\nend if\r\nreturn r\r\nend sub\r\nf(4) & f(0)",
                      "9 2 3 4 5 6 6 2 3 4 5 6 6", "91|string", "", global ? "" : "91|string",
                      global ? "1行目 : Sub：f は定義済です " : ""});
}

} // namespace
