// "not" whose operand no operand starts with ("not not x", "not * 2"): the value fails where
// that symbol stands, run or read skipping. Returns of values led by "not" are computed as the
// reader computes them, failing on the lines it names.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Row {
    const char* script;
    const char* value;
    const char* error;
    bool defines = false; // global Subs: the second run fails at the definition
};

void runRows(const std::vector<Row>& rows)
{
    std::vector<TwoRunCase> cases;
    for (const Row& r : rows)
        for (bool global : {false, true}) {
            const bool again = global && r.defines;
            cases.push_back({global, 64, 100000, r.script, r.value, r.error, again ? "" : r.value,
                             again ? "1行目 : Sub：f は定義済です " : r.error});
        }
    runTwoRunCases(cases);
}
} // namespace

TEST(NotOperands, OperandsNoneStartsWithFail)
{
    runRows({
        {"x = 3\r\nnot not x", "", "2行目 : 式の構文エラー"},
        {"x = 1\r\nnot * 2", "", "2行目 : 式の構文エラー"},
        {"x = 1\r\nnot mod x", "", "2行目 : 式の構文エラー"},
        {"x = 1\r\ny = 2\r\nif x then not not y", "", "3行目 : 式の構文エラー"},
        // read skipping it fails all the same
        {"x = 0\r\nif x then\r\nnot and 1\r\nend\r\nx", "", "3行目 : 式の構文エラー"},
        {"sub f(n As Variant)\r\nk = n\r\nnot not n\r\nend sub\r\nk = 0\r\nf(4)", "", "3行目 : 式の構文エラー", true},
    });
    // the statements before it counted, the failing one too
    runStepSweep({false, "x = 1\r\nfor i = 1 to 2\r\nx = x + i\r\nnext\r\nnot not x", "2 2 2 3 4 3 4 3 5", "",
                  "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"});
}

TEST(NotOperands, ReturnsLedByNot)
{
    runRows({
        {"sub f(n As Variant)\r\nreturn not n\r\nend sub\r\nf(0) & f(3)", "10|string", "", true},
        {"sub f(n As Variant)\r\nreturn not n + 1\r\nend sub\r\nf(-1) & f(3)", "10|string", "", true},
        // the word changes the number alone: a text stays a text
        {"sub f(n As Variant)\r\nreturn not 'abc'\r\nend sub\r\nf(0)", "abc|string", "", true},
        {"sub f(n As Variant)\r\nreturn not nope\r\nend sub\r\nf(0)", "", "2行目 : エラー：nope は未定義です", true},
        // the division is made as the symbol after it is read, on the next line
        {"sub f(n As Variant)\r\nreturn not 2 / n\r\nend sub\r\nf(0)", "", "3行目 : ゼロ除算エラー", true},
        {"sub f(n As Variant)\r\nif n then\r\nreturn not nope\r\nend\r\nreturn not n = 0\r\nend sub\r\nf(0) & f(1)", "",
         "3行目 : エラー：nope は未定義です", true},
        {"sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then return not i - n\r\nnext\r\nreturn 9\r\nend sub\r\nf(2) & f(5)",
         "19|string", "", true},
    });
    runStepSweep({false, "sub f(n As Variant)\r\nif n then\r\nreturn not nope\r\nend\r\nreturn not n\r\nend sub\r\nx = f(0)",
                  "7 2 3 3 5 5", "1|integer", "", "1|integer", ""});
}

// "y = f(0) & not x": what stands before the word is computed (calls made, divisions made), then
// the value fails at the word; nothing is assigned
TEST(NotOperands, AssignedValuesFailAtANotOperand)
{
    runRows({
        {"sub f(n As Variant)\r\nk = k + 1\r\nreturn n\r\nend sub\r\nk = 0\r\ny = f(0) & not x + 2\r\nk", "",
         "6行目 : 式の構文エラー", true},
        {"k = 0\r\ny = 1 / k - not 2", "", "2行目 : ゼロ除算エラー"},
        {"y = nope * not 2", "", "1行目 : エラー：nope は未定義です"},
        {"x = 2\r\ny = x and 3 = not x", "", "2行目 : 式の構文エラー"},
        {"x = 2\r\ny = not x + not x", "", "2行目 : 式の構文エラー"},
        {"x = 0\r\nif x then\r\ny = x & not 2\r\nend\r\nx", "", "3行目 : 式の構文エラー"},
        {"sub f(n As Variant)\r\nk = n\r\ny = n / 2 < not n\r\nreturn 1\r\nend sub\r\nk = 5\r\nf(4) & k", "",
         "3行目 : 式の構文エラー", true},
        {"sub f(n As Variant)\r\nk = n\r\nreturn 1\r\nend sub\r\nk = 5\r\nfor i = 1 to 3\r\nz = f(i) + f(i * 2) * not i\r\nnext\r\nk",
         "", "7行目 : 式の構文エラー", true},
        // read skipping it fails at its step all the same, nothing called
        {"x = 0\r\nif x then\r\ny = f(x) & not 2\r\nend\r\nx", "", "3行目 : 式の構文エラー"},
        {"sub f(n As Variant)\r\nif n then\r\ny = nope(1, (2)) / not 2\r\nend\r\nreturn 3\r\nend sub\r\nf(0)", "",
         "3行目 : 式の構文エラー", true},
        {"x = 0\r\nfor i = 1 to 2\r\nexit\r\ny = x & not 2\r\nnext\r\ni", "", "4行目 : 式の構文エラー"},
        // a division before the not fails first, once the symbol after its divisor is read
        {"x = 1\r\ny = 3 / 0 + not 2\r\ny", "", "2行目 : ゼロ除算エラー"},
        {"x = 1\r\ny = 4 - 3 mod 0 & not\r\n2\r\ny", "", "2行目 : ゼロ除算エラー"},
    });
}

// divisions before the word, on its line: each is made as the symbol after its divisor is read,
// so one by zero fails first (by a call's value too, the call made), otherwise the word fails;
// at each operator level, in a Sub, in a loop's one-line if, and read skipping
TEST(NotOperands, DivisionsBeforeTheWord)
{
    runRows({
        {"k = 2\r\ny = 1 / k - not 2\r\ny", "", "2行目 : 式の構文エラー"},
        {"k = 4\r\ny = 3 + 8 \\ k mod 0 * 2 & not k\r\ny", "", "2行目 : ゼロ除算エラー"},
        {"x = 1\r\ny = 4 / 0 / not 2", "", "2行目 : ゼロ除算エラー"},
        {"y = 2 / not 3", "", "1行目 : 式の構文エラー"},
        {"sub f(n As Variant)\r\ny = n mod 0 & not\r\n2\r\nreturn 1\r\nend sub\r\nf(3)", "", "2行目 : ゼロ除算エラー", true},
        {"sub f(n As Variant)\r\nk = n\r\ny = 6 \\ n * 2 < not n\r\nreturn 1\r\nend sub\r\nk = 5\r\nf(2) & k", "",
         "3行目 : 式の構文エラー", true},
        {"sub f(n As Variant)\r\nk = n\r\ny = 6 \\ n * 2 < not n\r\nreturn 1\r\nend sub\r\nk = 5\r\nf(0) & k", "",
         "3行目 : ゼロ除算エラー", true},
        {"sub f(n As Variant)\r\nc = n\r\nreturn n\r\nend sub\r\nc = 7\r\nx = 4 / f(0) + not 1", "", "6行目 : ゼロ除算エラー", true},
        {"s = ''\r\nfor i = 1 to 3\r\nif i = 3 then y = 6 / (i - 3) - not i\r\ns = s & i\r\nnext\r\ns", "",
         "3行目 : 式の構文エラー"},
        {"x = 0\r\nif x then\r\ny = 1 / 0 - not 2\r\nend\r\nx", "", "3行目 : 式の構文エラー"},
        {"x = 0\r\nfor i = 1 to 2\r\nexit\r\ny = x / 0 & not 2\r\nnext\r\ni", "", "4行目 : 式の構文エラー"},
    });
    runStepSweep({false, "sub f(n As Variant)\r\nk = n\r\ny = 6 \\ n * 2 < not n\r\nreturn 1\r\nend sub\r\nk = 5\r\nf(0) & k",
                  "6 7 2 3", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"});
    runStepSweep({false, "s = ''\r\nfor i = 1 to 3\r\nif i = 3 then y = 6 / (i - 3) - not i\r\ns = s & i\r\nnext\r\ns",
                  "2 2 2 3 3", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"});
}
