// "#" passing over a symbol, then an operator word or a signed number read as it stands: "and",
// "or", "xor", "mod" or "div" is no operand ("x = # 'a' mod 2" fails as "x = # 'a' * 2" does),
// while a sign before a number is read with it, the value going on from there ("x = #\r\n- 2 ^ 2").
// The line end "#" passes over is read raw: the lines the errors name do not count it.
#include "TwoRunCases.h"

#include <vector>

namespace {

const char* const kSyntax2 = "2行目 : 式の構文エラー";

struct Row {
    const char* script;
    const char* value;
    const char* error;
};

// each row run twice with local Subs and twice with global ones, every run alike
void runAlike(const std::vector<Row>& rows)
{
    runAlikeBothWays(rows);
}

TEST(HashesBeforeOperatorWords, FailAsTheOperand)
{
    runAlike({
        {"x = 5\r\nx = # 'a' mod 2\r\nx", "", kSyntax2},
        {"x = 5\r\nx =\r\n# x and 2\r\nx", "", "3行目 : 式の構文エラー"},
        {"x = 5\r\nx = # \r\n or 2\r\nx", "", kSyntax2},
        {"x = 5\r\nx = # ) XOR\r\n2\r\nx", "", kSyntax2},
        {"x = 5\r\nx = # true div 2\r\nx", "", kSyntax2},
        // nothing after the word is read: the name found nowhere is never looked up
        {"x = 5\r\nx = # nope mod nope\r\nx", "", kSyntax2},
        {"x = 5\r\nw = # 'a' Mod 2\r\nw", "", kSyntax2},
        // read skipping it fails all the same
        {"x = 5\r\nif 0 then\r\nx = # 'a' xor 2\r\nend\r\nx", "", "3行目 : 式の構文エラー"},
        {"x = 5\r\nif x then\r\nx = 1\r\nelse\r\nx = # - and 2\r\nend\r\nx", "", "5行目 : 式の構文エラー"},
        // "not" is read before an operand: it takes the one after it
        {"x = 5\r\nx = # x not 2\r\nx", "0|integer", ""},
        {"x = 5\r\nx = # x not 0\r\nx", "1|integer", ""},
    });
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nn = # 'a' mod 2\r\nreturn n\r\nend sub\r\nf(1)", "", kSyntax2},
        {"sub f(n As Variant)\r\nreturn n\r\nn = # 'a' mod 2\r\nend sub\r\nf(1)", "1|integer", ""},
        {"sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nend\r\nr = # \r\n and 2\r\nreturn r\r\nend sub\r\nf(1) & f(0)", "",
         "5行目 : 式の構文エラー"},
    }, "f");
}

TEST(HashesBeforeOperatorWords, AtEveryStepLimit)
{
    runStepSweep({false, "x = 5\r\nif x then\r\nx = 1\r\nelse\r\nx = # - and 2\r\nend\r\nx", "2 3 5", "",
                  "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"});
    for (bool global : {false, true})
        runStepSweep({global,
                      "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nend\r\nr = # \r\n and 2\r\nreturn r\r\nend sub\r\nf(1) & f(0)",
                      "9 2 3 3 2 3 3 5", "", "5行目 : 式の構文エラー", "",
                      global ? "1行目 : Sub：f は定義済です " : "5行目 : 式の構文エラー"});
}

TEST(HashesBeforeSignedNumbers, ValueGoesOnFromTheSignedNumber)
{
    runAlike({
        {"x = 5\r\nx = # \r\n + 2\r\nx", "2|integer", ""},
        {"x = 5\r\nx = # \r\n - 2\r\nx", "-2|integer", ""},
        {"x = 5\r\nx = # \r\n - 0\r\nx", "0|integer", ""},
        {"x = 5\r\nw = # \r\n - 2.5\r\nw", "-2.5|double", ""},
        // the sign is the operand's alone: what follows goes on from the signed number
        {"x = 5\r\nx = # \r\n - 2 ^ 2\r\nx", "4|integer", ""},
        {"x = 5\r\nw = # \r\n - 2.5 * 2\r\nw", "-5|double", ""},
        {"x = 5\r\nx = # \r\n - 2\r\n+ 1\r\nx", "-1|integer", ""},
        // over a symbol on the line
        {"x = 5\r\nx = # 'a' - 2 * 3\r\nx", "-6|integer", ""},
        // the lines the errors name: the line end passed over uncounted
        {"x = 5\r\nx = # \r\n - 2 + nope\r\nx", "", "2行目 : エラー：nope は未定義です"},
        {"x = 5\r\nx = # \r\n - 2 +\r\n\r\nnope\r\nx", "", "4行目 : エラー：nope は未定義です"},
        {"x = 5\r\nx = # \r\n - 2 / 0\r\nx", "", "3行目 : ゼロ除算エラー"},
        {"x = 's'\r\nx = # \r\n - 2\r\nx", "", "3行目 : x string に integerは 代入できません"},
        {"x = 5\r\nx = # \r\n - 2 & 'b'\r\nx", "", "3行目 : x integer に stringは 代入できません"},
        // a line end between the sign and its number
        {"x = 5\r\nx = # \r\n -\r\n2\r\nx", "-2|integer", ""},
    });
}

TEST(HashesBeforeSignedNumbers, InBlocksSubsAndReadSkipping)
{
    runAlike({
        {"x = 5\r\nif 0 then\r\nx = # \r\n - 2\r\nend\r\nx", "5|integer", ""},
        {"x = 5\r\nif 0 then\r\nx = # \r\n - 2 * 3\r\nend\r\nx", "5|integer", ""},
        {"x = 5\r\nif 0 then\r\nx = # \r\n - 2 +\r\nnope\r\nend\r\nx", "5|integer", ""},
        {"s = ''\r\nx = 1\r\nfor i = 1 to 3\r\nx = # \r\n - 2 * i\r\ns = s & x & ','\r\nnext\r\ns", "-2,-4,-6,|string", ""},
    });
    runLocalAndGlobal({
        {"sub f(n As Variant)\r\nn = # \r\n - 2 * n\r\nreturn n\r\nend sub\r\nf(1) & f(2)", "-2-4|string", ""},
        {"sub f(n As Variant)\r\nr = # \r\n - 2 +\r\nnope\r\nreturn r\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
    }, "f");
}

TEST(HashesBeforeSignedNumbers, AtEveryStepLimit)
{
    runStepSweep({false, "x = 5\r\nx = # \r\n - 2\r\n+ 1\r\nx", "2 4", "-1|integer", "", "-1|integer", ""});
    runStepSweep({false, "x = 5\r\nif 0 then\r\nx = # \r\n - 2\r\nend\r\nx", "2 3 5", "5|integer", "", "5|integer", ""});
    runStepSweep({false, "s = ''\r\nx = 1\r\nfor i = 1 to 3\r\nx = # \r\n - 2 * i\r\ns = s & x & ','\r\nnext\r\ns",
                  "2 3 3 3 4 5 6 4 5 6 4 5 6 4 5 7", "-2,-4,-6,|string", "", "-2,-4,-6,|string", ""});
    for (bool global : {false, true})
        runStepSweep({global,
                      "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nend\r\nr = # \r\n - 2\r\n+ 9\r\nreturn r\r\nend sub\r\nf(1) & f(0)",
                      "10 2 3 3 2 3 3 5 7 7", "17|string", "", global ? "" : "17|string",
                      global ? "1行目 : Sub：f は定義済です " : ""});
}

} // namespace
