// A comment is read as an empty operand: where the line after it is led by an operator, the
// expression goes on with the value held as the statement starts as its first operand. A
// comparison after the one a value ended with leads a statement of its own, which fails.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// the value held by an assignment, a name, a call, a block or another comment, of any type,
// going on over one line end or more
TEST(CommentsBetween, TheValueHeldGoesOn)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 'ab'\r\n// c\r\n& 1",
         "ab1|string", "", "ab1|string", ""},
        {false, 64, 1000000, "x = 'ab'\r\nx\r\n// c\r\n+ 2",
         "ab2|string", "", "ab2|string", ""},
        {false, 64, 1000000, "x = '5'\r\nx\r\n// c\r\n< 10",
         "1|double", "", "1|double", ""},
        {false, 64, 1000000, "x = 'b'\r\nx\r\n// c\r\n>= 'c'",
         "0|double", "", "0|double", ""},
        {false, 64, 1000000, "3\r\n// c\r\n// d\r\n* 2",
         "6|double", "", "6|double", ""},
        {false, 64, 1000000, "2.5\r\n// c\r\n\\ 1\r\n+ 1",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "7\r\n// c\r\nmod 4\r\n^ 2",
         "9|double", "", "9|double", ""},
        {false, 64, 1000000, "0\r\n// c\r\nor 3",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "x = 2\r\n// c\r\n+ x\r\n* 3",
         "8|double", "", "8|double", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n * 3\r\nend sub\r\nf(2)\r\n// c\r\n- 1",
         "5|double", "", "5|double", ""},
        {false, 64, 1000000, "x = 4\r\nif x then\r\nx\r\nend\r\n// c\r\n+ 1",
         "5|double", "", "5|double", ""},
        {false, 64, 1000000, "x = 1\r\n// c\r\n\r\n+\r\n(x + 1)",
         "3|double", "", "3|double", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 2\r\n// c\r\nmod n - i\r\nnext\r\nreturn i\r\nend sub\r\nf(3)",
         "3|integer", "", "3|integer", ""},
    });
}

// an undefined name or a zero divisor on a later line names the line the reader stands on
// then; a comparison after the one the value ends with leads a statement that fails
TEST(CommentsBetween, FailuresAfterTheComment)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\n// c\r\n+ q",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1\r\n// c\r\n+ q\r\n* 2",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1\r\n// c\r\n* 2\r\n+ q",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1\r\n// c\r\n/ 0",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1\r\n// c\r\n/ 0\r\nx = 5",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 0\r\n// c\r\n\\ x\r\n// d",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nn\r\n// c\r\n+ q\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 2\r\n// c\r\nmod n - i\r\nnext\r\nreturn i\r\nend sub\r\nf(2)",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "x = 2\r\n// c\r\n+ 1 > 2 = 0",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 1000000, "x = 1\r\n// c\r\n< 2\r\n< 3",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
    });
}

// read skipped, the value held is what the statements before it left, its own literals and
// signs reading on from there
TEST(CommentsBetween, ReadSkipped)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 5\r\nfor i = 1 to 0\r\n// c\r\n- 2\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 5\r\nfor i = 1 to 0\r\n// c\r\n- x\r\nnext",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "x = 5\r\n7\r\nfor i = 1 to 2\r\nexit\r\n// c\r\n+ -x\r\nnext",
         "-2|integer", "", "-2|integer", ""},
        {false, 64, 1000000, "x = 'a'\r\nfor i = 1 to 2\r\nexit\r\n// c\r\n+ x\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 5\r\nfor i = 1 to 2\r\nx\r\nexit\r\n// c\r\n& 'z'\r\nnext",
         "z|string", "", "z|string", ""},
        {false, 64, 1000000, "x = 5\r\n'k'\r\nfor i = 1 to 2\r\nexit\r\n// c\r\n* (2)\r\n+ 3\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k < 1\r\nk = k + 1\r\nif k then exit\r\n// c\r\n< -4\r\nwend",
         "-4|integer", "", "-4|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nend\r\n// c\r\n+ q\r\nreturn 0\r\nend sub\r\nf(3)",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "x = 5\r\nfor i = 1 to 0\r\n// c\r\n= 2 = 3\r\nnext",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
    });
}

// led by a comparison, run or read skipped, after a rem or an exit, in loops and Subs
TEST(CommentsBetween, ComparisonsLeadingAStatement)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1 < 2\r\n< 3",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "x = 1 = 1\r\n= 1\r\nx = 7",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nrem r\r\n> 0\r\nend sub\r\nf(1)",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nrem r\r\n>= i\r\nnext\r\ns",
         "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k then\r\nreturn k\r\nend\r\ny = k < 2\r\n< 3\r\nend sub\r\nf(1)",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "x = 5\r\nfor i = 1 to 0\r\ny = x < 2\r\n< 3\r\nnext",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {false, 64, 1000000, "k = 5\r\nwhile k < 2\r\n< 3\r\nwend",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 1000000, "if 0 then\r\n= 1\r\nend",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
    });
}

// at the nesting limit: the comparison or the comment is read one deeper than its statement
TEST(CommentsBetween, AtTheNestingLimit)
{
    struct Row {
        const char* script; // "[[e]]": e inside k parentheses
        int k;
        const char *value, *error;
    };
    const Row rows[] = {
        {"sub f(n As Variant)\r\nrem r\r\n< 3\r\nend sub\r\nz = [[f(1)]]", 396, "", "3行目 : 式の構文エラー"},
        {"sub f(n As Variant)\r\nrem r\r\n< 3\r\nend sub\r\nz = [[f(1)]]", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nexit\r\n< 3\r\nend sub\r\nz = [[f(1)]]", 396, "", "3行目 : 式の構文エラー"},
        {"sub f(n As Variant)\r\nexit\r\n< 3\r\nend sub\r\nz = [[f(1)]]", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nrem r\r\n// c\r\n* 2\r\nreturn n\r\nend sub\r\nz = [[f(1)]]", 395, "1|integer", ""},
        {"sub f(n As Variant)\r\nrem r\r\n// c\r\n* 2\r\nreturn n\r\nend sub\r\nz = [[f(1)]]", 396, "", "5行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nrem r\r\n// c\r\n* 2\r\nreturn n\r\nend sub\r\nz = [[f(1)]]", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nexit\r\n// c\r\n* 2\r\nend sub\r\nz = [[f(1)]]", 396, "|variant", ""},
        {"sub f(n As Variant)\r\nexit\r\n// c\r\n* 2\r\nend sub\r\nz = [[f(1)]]", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nrem r\r\n// c\r\n* (2)\r\nreturn n\r\nend sub\r\nz = [[f(1)]]", 395, "1|integer", ""},
        {"sub f(n As Variant)\r\nrem r\r\n// c\r\n* (2)\r\nreturn n\r\nend sub\r\nz = [[f(1)]]", 396, "", "4行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nrem r\r\n// c\r\n* (2)\r\nreturn n\r\nend sub\r\nz = [[f(1)]]", 397, "", "3行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Row& r : rows) {
        const std::string s = nestedText(r.script, r.k);
        runTwoRunCases({{false, 64, 1000000, s.c_str(), r.value, r.error, r.value, r.error}});
    }
}

TEST(CommentsBetween, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nk\r\n// c\r\n* 3\r\n- 1\r\nnext\r\nreturn k\r\nend sub\r\nf(4)",
         "10 2 2 2 3 4 7 3 4 7 3 4 8 8",
         "4|integer", "", "4|integer", ""},
        {false, "x = 1\r\nfor i = 1 to 2\r\nexit\r\n// c\r\n+ 2\r\n// d\r\n- 1\r\nnext\r\nx",
         "2 2 2 3 4 6 9",
         "1|integer", "", "1|integer", ""},
        {false, "k = 0\r\nwhile k < 2\r\nk = k + 1\r\n// c\r\n< 1\r\nwend\r\nk",
         "2 3 4 6 3 4 6 3 4 7",
         "2|integer", "", "2|integer", ""},
        {false, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nexit\r\ny = k < 2\r\n< 3\r\nnext\r\nend sub\r\nf(1)",
         "8 2 2 2 3 4 5",
         "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {false, "sub f(k As Variant)\r\nrem r\r\n< 3\r\nend sub\r\nf(1)",
         "5 2 3",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

} // namespace
