// Values standing as statements or returned that go on over line ends, the later lines led by
// an operator or following one, and values led by "#" before a number, in Sub bodies and at
// the script's own level: values, types, errors with their lines, read skipping after exit,
// step limits, deep groups and second runs; comparisons chained, and comments read as an empty
// operand before a line led by an operator.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

namespace {

// a block if's return, a value held by a block, a return after a comment line, values skipped
// after exit; an undefined name, a division by zero and a text on a later line; a Sub named bare
// and a grid's name among them; recursion through one; "#" in a for's parts and as a value
TEST(ValuesMore, ValuesOverLineEnds)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i = 2 then\r\nreturn -i\r\n* 3\r\n+ n\r\nend\r\nwend\r\nreturn -n\r\nend sub\r\nf(1) & '/' & f(4)",
         "-1/-2|string", "", "-1/-2|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i = 2 then\r\nreturn -i\r\n* 3\r\n+ n\r\nend\r\nwend\r\nreturn -n\r\nend sub\r\nf(1) & '/' & f(4)",
         "-1/-2|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "x = 4\r\nif x then\r\n-x\r\n* 2\r\nend",
         "-8|double", "", "-8|double", ""},
        {true, 64, 1000000, "x = 4\r\nif x then\r\n-x\r\n* 2\r\nend",
         "-8|double", "", "-8|double", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = 'a'\r\nif n then\r\ns = s\r\n& n\r\n& 'b'\r\nend\r\nreturn s\r\n& '!'\r\nend sub\r\nf(0) & f(7)",
         "a!a7b!|string", "", "a!a7b!|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ns = 'a'\r\nif n then\r\ns = s\r\n& n\r\n& 'b'\r\nend\r\nreturn s\r\n& '!'\r\nend sub\r\nf(0) & f(7)",
         "a!a7b!|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\n-i\r\n* 2\r\nreturn -i\r\n- 10\r\nnext\r\nreturn +n\r\n// on\r\n- 1\r\nend sub\r\nf(2) & '/' & f(9)",
         "-11/-11|string", "", "-11/-11|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\n-i\r\n* 2\r\nreturn -i\r\n- 10\r\nnext\r\nreturn +n\r\n// on\r\n- 1\r\nend sub\r\nf(2) & '/' & f(9)",
         "-11/-11|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = 5\r\nif n then\r\nexit\r\n-x\r\n- 1\r\nend\r\nreturn x\r\nend sub\r\nf(1)",
         "|variant", "", "|variant", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nx = 5\r\nif n then\r\nexit\r\n-x\r\n- 1\r\nend\r\nreturn x\r\nend sub\r\nf(1)",
         "|variant", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+ q\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+ q\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+\r\nn / 0\r\nend sub\r\nf(1)",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+\r\nn / 0\r\nend sub\r\nf(1)",
         "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 'a'\r\n* n\r\nend sub\r\nf(2)",
         "0|double", "", "0|double", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn 'a'\r\n* n\r\nend sub\r\nf(2)",
         "0|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ g\r\nend sub\r\nf(1)",
         "6|double", "", "6|double", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ g\r\nend sub\r\nf(1)",
         "6|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+ ROWCOUNT\r\nend sub\r\nf(1)",
         "10|double", "", "10|double", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+ ROWCOUNT\r\nend sub\r\nf(1)",
         "10|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn -f(n - 1)\r\n- n\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：f は未定義です", "", "5行目 : エラー：f は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn -f(n - 1)\r\n- n\r\nend sub\r\nf(3)",
         "-2|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = ''\r\nfor i = n to # 3\r\ns = s & i\r\nnext\r\nfor i = # 1 to n step # 2\r\ns = s & '.' & i\r\nnext\r\nreturn s\r\nend sub\r\nf(1) & '/' & f(5)",
         "123.1/.1.3.5|string", "", "123.1/.1.3.5|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ns = ''\r\nfor i = n to # 3\r\ns = s & i\r\nnext\r\nfor i = # 1 to n step # 2\r\ns = s & '.' & i\r\nnext\r\nreturn s\r\nend sub\r\nf(1) & '/' & f(5)",
         "123.1/.1.3.5|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\n# 3\r\nend sub\r\nf(1) & '/' & # 2.5",
         "/2.5|string", "", "/2.5|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\n# 3\r\nend sub\r\nf(1) & '/' & # 2.5",
         "/2.5|string", "", "", "1行目 : Sub：f は定義済です "},
    });
}

// The three scripts also stand in the table above, and here the cost of reading them is pinned as
// well as their result. A value that goes on over line ends costs its steps on the line where it
// begins, and the lines led by an operator add none. A change that charged per line read would
// shift the numbers even though the results stayed right.
TEST(ValuesMore, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false, "sub f(n As Variant)\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i = 2 then\r\nreturn -i\r\n* 3\r\n+ n\r\nend\r\nwend\r\nreturn -n\r\nend sub\r\nf(1) & '/' & f(4)",
         "13 2 3 4 5 6 6 10 4 5 6 6 11 11 2 3 4 5 6 6 10 4 5 6 6",
         "-1/-2|string", "", "-1/-2|string", ""},
        {false, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then exit\r\n-i\r\n* 2\r\nreturn -i\r\n- 10\r\nnext\r\nreturn +n\r\n// on\r\n- 1\r\nend sub\r\nf(2) & '/' & f(9)",
         "13 2 2 2 3 3 4 6 6 2 2 2 3 3 4 6 6",
         "-11/-11|string", "", "-11/-11|string", ""},
        {false, "sub f(n As Variant)\r\ns = ''\r\nfor i = n to # 3\r\ns = s & i\r\nnext\r\nfor i = # 1 to n step # 2\r\ns = s & '.' & i\r\nnext\r\nreturn s\r\nend sub\r\nf(1) & '/' & f(5)",
         "11 2 3 3 3 4 5 4 5 4 5 4 6 6 6 6 7 8 7 9 9 2 3 3 3 4 6 6 6 6 7 8 7 8 7 8 7 9 9",
         "123.1/.1.3.5|string", "", "123.1/.1.3.5|string", ""},
    };
    // In the third script a for line costs three steps, or four when it has a step part, as 3 3 3
    // and 6 6 6 6 show. A body whose loop makes no pass is still read once. For f(5), "5 to 3"
    // gives a single 4 with no 5 after it, while "1 to 5 step 2" gives 7 8 three times for 1, 3
    // and 5, and then a last skipped 7.
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// a one-line if whose else returns a value, the then-part leaving the pass or the loop: read
// skipping, the return's word and its value are counted as the reader counts them
TEST(ValuesMore, EveryStepLimitAroundASkippedElseReturn)
{
    const StepSweep sweeps[] = {
        {false, "sub g(k As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i <> k then continue else return i * 7\r\nwend\r\nreturn 0 - i\r\nend sub\r\ng(2) & ' ' & g(5)",
         "9 2 3 4 5 5 5 5 4 5 5 5 5 2 3 4 5 5 5 5 4 5 5 5 5 4 5 5 5 5 4 5 5 5 5 7 7",
         "14 -3|string", "", "14 -3|string", ""},
        {false, "sub g(k As Variant)\r\ns = 0\r\nfor i = 1 to 4\r\nif i = k then exit\r\nif i > 9 then s = s + i else return -s\r\n- 1\r\nnext\r\nreturn s & '.' & i\r\nend sub\r\ng(1) & ' ' & g(3)",
         "10 2 3 3 3 4 4 5 5 5 5 8 8 2 3 3 3 4 4 5 5 5 5",
         "0.1 -1|string", "", "0.1 -1|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// a one-line else returning a value, passed over after an exit or continue in the then-part:
// at the script's own level with a call and an undefined name in the value, in a do's passes,
// with deep groups in the value; every step limit around each
TEST(ValuesMore, EveryStepLimitAroundAnElseReturnAfterExitOrContinue)
{
    const StepSweep sweeps[] = {
        {false, "x = 0\r\nfor i = 1 to 3\r\nif i > 0 then exit else return f(i) + nope\r\nx = x + i\r\nnext\r\nx & '/' & i",
         "2 2 2 3 3 3 3 4 6",
         "0/1|string", "", "0/1|string", ""},
        {false, "sub f(k As Variant)\r\ns = ''\r\ni = 0\r\ndo while i < 4\r\ni = i + 1\r\nif i mod 2 then continue else return s & i\r\ns = s & 'e' & i\r\nloop\r\nreturn s & '/' & i\r\nend sub\r\nf(0) & ' ' & f(0)",
         "11 2 3 4 5 6 6 6 6 7 9 5 6 6 6 6 7 2 3 4 5 6 6 6 6 7 9 5 6 6 6 6 7",
         "2 2|string", "", "2 2|string", ""},
        {false, "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then exit else return ((((((i))))))\r\nnext\r\nreturn 'n' & i\r\nend sub\r\nf(1) & f(5)",
         "7 2 2 2 3 3 3 3 5 5 2 2 2 3 3 3 3",
         "n11|string", "", "n11|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// the same ifs read skipping whole: a loop's body passed over when its condition fails, the
// rest of a pass after exit, a part after exit; the value held after them, an undefined name
// and a call in the skipped value
TEST(ValuesMore, OneLineIfsReturningInTheElseReadSkipped)
{
    // A skipped part must not leave its value behind. In the while that never runs, i is 5 and the
    // result is the 0 of the failed condition 5 < 3, not -5 from the else. In the block ifs, exit
    // outside a loop ends the Sub with an empty value, so g(1) gives nothing and g(0) gives 1,
    // joined as "|1". The names nope and f behind that exit are never looked up. Scripts without a
    // Sub expect equal second runs even with the flag true.
    runTwoRunCases({
        {false, 64, 1000000, "sub g(k As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i <> k then continue else return i * 7\r\nwend\r\nreturn 0 - i\r\nend sub\r\ng(2) & ' ' & g(5)",
         "14 -3|string", "", "14 -3|string", ""},
        {true, 64, 1000000, "sub g(k As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i <> k then continue else return i * 7\r\nwend\r\nreturn 0 - i\r\nend sub\r\ng(2) & ' ' & g(5)",
         "14 -3|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(k As Variant)\r\ns = 0\r\nfor i = 1 to 4\r\nif i = k then exit\r\nif i > 9 then s = s + i else return -s\r\n- 1\r\nnext\r\nreturn s & '.' & i\r\nend sub\r\ng(1) & ' ' & g(3)",
         "0.1 -1|string", "", "0.1 -1|string", ""},
        {true, 64, 1000000, "sub g(k As Variant)\r\ns = 0\r\nfor i = 1 to 4\r\nif i = k then exit\r\nif i > 9 then s = s + i else return -s\r\n- 1\r\nnext\r\nreturn s & '.' & i\r\nend sub\r\ng(1) & ' ' & g(3)",
         "0.1 -1|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "x = 1\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif 0 then x = 2 else return 'v'\r\nnext",
         "v|string", "", "v|string", ""},
        {true, 64, 1000000, "x = 1\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif 0 then x = 2 else return 'v'\r\nnext",
         "v|string", "", "v|string", ""},
        {false, 64, 1000000, "x = 1\r\ni = 5\r\nwhile i < 3\r\nif i then x = 1 else return -i\r\nwend",
         "0|double", "", "0|double", ""},
        {true, 64, 1000000, "x = 1\r\ni = 5\r\nwhile i < 3\r\nif i then x = 1 else return -i\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nexit\r\nif k then x = 1 else return nope\r\nend\r\nreturn 1\r\nend sub\r\ng(1) & '|' & g(0)",
         "|1|string", "", "|1|string", ""},
        {true, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nexit\r\nif k then x = 1 else return nope\r\nend\r\nreturn 1\r\nend sub\r\ng(1) & '|' & g(0)",
         "|1|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nexit\r\nif k then x = 1 else return f(k)\r\nend\r\nreturn 1\r\nend sub\r\ng(1) & '|' & g(0)",
         "|1|string", "", "|1|string", ""},
        {true, 64, 1000000, "sub g(k As Variant)\r\nif k then\r\nexit\r\nif k then x = 1 else return f(k)\r\nend\r\nreturn 1\r\nend sub\r\ng(1) & '|' & g(0)",
         "|1|string", "", "", "1行目 : Sub：g は定義済です "},
    });
}

// a deep group on the first line of a value going on over the next: the deepest that reads and
// the first that fails, on the group's line
TEST(ValuesMore, DeepGroupsBeforeALineEnd)
{
    // The group goes between the two texts of a row, and the number is the deepest nesting that
    // still reads. One more must fail on the line where the first text ends: 2, 3 and 4 here.
    // Inside a Sub body the depth is 396, one less than the 397 at the script's own level. The
    // results show the group's value is 1: -1 + 1 is 0 and -1 * 2 is -2. In the last row the
    // second pass reads the group skipping after the exit, and i is returned as 2.
    runDepthForms({
        {"sub f(n As Variant)\r\nreturn -", "\r\n+ n\r\nend sub\r\nf(1)", 396, "0|double",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"x = 1\r\nif x then\r\n-", "\r\n* 2\r\nend", 397, "-2|double", "3行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(n As Variant)\r\nfor i = 1 to 2\r\nif i = 2 then exit\r\n-", "\r\n* 2\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         396, "2|integer", "4行目 : エラー：式の入れ子が深すぎます"},
    });
}


// a second comparison after a first: an assignment or a value fails at it, the first computed and
// no operand after it read; read skipped after an exit it fails too, after a return it does not;
// a return's value ends before it; an if's or a while's condition fails there
TEST(ValuesMore, ChainedComparisons)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k < 2 < 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k = 1 = 1\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nk < 2 > 0\r\nreturn k\r\nend sub\r\nf(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nreturn k < 2 < 3\r\nend sub\r\nf(1)",
         "1|double", "", "1|double", ""},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k < 2 < q\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = q < 2 < 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k / 0 < 2 < 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i < 5 < 9\r\nnext\r\ns",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k then\r\nreturn 0\r\nend\r\ny = k < 2 < 3\r\nreturn y\r\nend sub\r\nf(1)",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nexit\r\ny = k < 2 < 3\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k < 2\r\n< 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k <\r\n2 < 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k < 2 < 3 then\r\nk = 5\r\nend\r\nreturn k\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：'then'がありません", "", "2行目 : エラー：'then'がありません"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nwhile k < 2 < 3\r\nk = k + 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = 'a'\r\ny = k < 2 < 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "3行目 : y string に doubleは 代入できません", "", "3行目 : y string に doubleは 代入できません"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k <= 2 >= 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(k As Variant)\r\ny = k < 2 <> 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
    });
}

// a comment read as an empty operand, the line after it led by an operator: the value held goes
// on with it; led by a group, or by an undefined name
TEST(ValuesMore, CommentsLeadingAnOperator)
{
    runTwoRunCases({
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ni * 10\r\n// c\r\n+ 1\r\nnext",
         "1|integer", "", "1|integer", ""},
        {false, 64, 5, "s = 0\r\nfor i = 1 to 3\r\ni * 10\r\n// c\r\n+ 1\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nk * 3\r\n// c\r\n- 1\r\nnext\r\nreturn k\r\nend sub\r\nf(4)",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "sub f(k As Variant)\r\nx = k\r\n// c\r\n* 2\r\nreturn\r\nend sub\r\nf(4)",
         "|variant", "", "|variant", ""},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\n// c\r\n-q\r\ns = s + i\r\nnext\r\ns",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ni\r\n// c\r\n< 3\r\nnext",
         "3|integer", "", "3|integer", ""},
        {false, 64, 5, "s = 0\r\nfor i = 1 to 3\r\ni\r\n// c\r\n< 3\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "s = 'a'\r\nfor i = 1 to 2\r\ns\r\n// c\r\n& i\r\nnext",
         "a2|string", "", "a2|string", ""},
        {false, 64, 5, "s = 'a'\r\nfor i = 1 to 2\r\ns\r\n// c\r\n& i\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 2\r\ni\r\n// c\r\n(2)\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 5, "s = 0\r\nfor i = 1 to 2\r\ni\r\n// c\r\n(2)\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ni\r\n// c\r\nmod 2\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 5, "s = 0\r\nfor i = 1 to 3\r\ni\r\n// c\r\nmod 2\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ni\r\n// c\r\nand 0\r\nnext",
         "0|integer", "", "0|integer", ""},
        {false, 64, 5, "s = 0\r\nfor i = 1 to 3\r\ni\r\n// c\r\nand 0\r\nnext",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\n// c\r\n// d\r\n-1\r\ns = s + i\r\nnext\r\ns",
         "6|integer", "", "6|integer", ""},
        {false, 64, 5, "s = 0\r\nfor i = 1 to 3\r\n// c\r\n// d\r\n-1\r\ns = s + i\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\n// c\r\n-1 +\r\n2\r\ns = s + i\r\nnext\r\ns",
         "6|integer", "", "6|integer", ""},
        {false, 64, 5, "s = 0\r\nfor i = 1 to 3\r\n// c\r\n-1 +\r\n2\r\ns = s + i\r\nnext\r\ns",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k then\r\nreturn k\r\nend\r\n// c\r\n-1\r\nreturn 0\r\nend sub\r\nf(3)",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "sub f(k As Variant)\r\nk\r\n// c\r\n- 1\r\nend sub\r\nf(3)\r\n",
         "|variant", "", "|variant", ""},
    });
}

// Scripts that end in an error are swept too: their lists stop at the step where the error arises,
// and the error itself is the expected outcome once the limit no longer gets in the way. This
// keeps the step limit's error and the syntax error in a fixed order when both fall on the same
// line.
TEST(ValuesMore, EveryStepLimitAroundChainedComparisonsAndCommentsLeadingAnOperator)
{
    const StepSweep sweeps[] = {
        {false, "s = 0\r\nfor i = 1 to 3\r\n// c\r\n-1\r\ns = s + i\r\nnext\r\ns",
         "2 2 2 3 5 6 3 5 6 3 5 6 3 5 7",
         "6|integer", "", "6|integer", ""},
        {false, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nk * 3\r\n// c\r\n- 1\r\nnext\r\nreturn k\r\nend sub\r\nf(4)",
         "9 2 2 2 3 4 6 3 4 6 3 4 7 7",
         "4|integer", "", "4|integer", ""},
        {false, "sub f(k As Variant)\r\nfor i = 1 to 2\r\nexit\r\ny = k < 2 < 3\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         "8 2 2 2 3 4 4",
         "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"},
        {false, "sub f(k As Variant)\r\nif k then\r\nreturn 0\r\nend\r\ny = k < 2 < 3\r\nreturn y\r\nend sub\r\nf(1)",
         "8 2 3 3",
         "0|integer", "", "0|integer", ""},
        {false, "s = 0\r\nfor i = 1 to 3\r\ns = s + i < 5 < 9\r\nnext\r\ns",
         "2 2 2 3 3",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// a Sub called by its bare name on a value's last line, the value going on over line ends in a
// Sub body: returned or standing alone, in a loop's passes and a block if; on an earlier line
// (its call and the nesting it fails at name that line), one taking a parameter, a built-in
// wanting its list, a division failing before the line the call stands on
TEST(ValuesMore, ABareSubOnTheValuesLastLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n*\r\n2 + g\r\nend sub\r\nf(3)",
         "11|double", "", "11|double", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n*\r\n2 + g\r\nend sub\r\nf(3)",
         "11|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+ n\r\nend sub\r\nf(3)",
         "8|double", "", "8|double", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+ n\r\nend sub\r\nf(3)",
         "8|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nn\r\n- g\r\nreturn n\r\n* g\r\nend sub\r\nf(3)",
         "15|double", "", "15|double", ""},
        {true, 64, 1000000, "sub g()\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nn\r\n- g\r\nreturn n\r\n* g\r\nend sub\r\nf(3)",
         "15|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+ TRUE\r\n* g\r\nend sub\r\nsub g\r\nreturn 5\r\nend sub\r\nf(3)",
         "8|double", "", "8|double", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n+ TRUE\r\n* g\r\nend sub\r\nsub g\r\nreturn 5\r\nend sub\r\nf(3)",
         "8|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nreturn n\r\n+ g\r\nend\r\nreturn -n\r\n- g\r\nend sub\r\nf(1) & '/' & f(0)",
         "6/-5|string", "", "6/-5|string", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nreturn n\r\n+ g\r\nend\r\nreturn -n\r\n- g\r\nend sub\r\nf(1) & '/' & f(0)",
         "6/-5|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 'g'\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & i\r\n& g\r\nnext\r\nreturn s\r\n& g\r\nend sub\r\nf(3)",
         "1g3gg|string", "", "1g3gg|string", ""},
        {true, 64, 1000000, "sub g\r\nreturn 'g'\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & i\r\n& g\r\nnext\r\nreturn s\r\n& g\r\nend sub\r\nf(3)",
         "1g3gg|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ g\r\n(2)\r\nend sub\r\nf(3)",
         "8|double", "", "8|double", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ g\r\n(2)\r\nend sub\r\nf(3)",
         "8|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 1\r\n+ g\r\nend sub\r\ng",
         "", "3行目 : エラー：g は未定義です", "", "3行目 : エラー：g は未定義です"},
        {true, 64, 1000000, "sub g\r\nreturn 1\r\n+ g\r\nend sub\r\ng",
         "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn g\r\n+ 1\r\nend sub\r\ng",
         "", "2行目 : エラー：g は未定義です", "", "2行目 : エラー：g は未定義です"},
        {true, 64, 1000000, "sub g\r\nreturn g\r\n+ 1\r\nend sub\r\ng",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ g\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ g\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n / 0\r\n+ g\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n / 0\r\n+ g\r\nend sub\r\nf(3)",
         "", "6行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ h\r\nend sub\r\nf(3)",
         "", "7行目 : h：関数呼び出しに'('がありません", "", "7行目 : h：関数呼び出しに'('がありません"},
        {true, 64, 1000000, "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n+ h\r\nend sub\r\nf(3)",
         "", "7行目 : h：関数呼び出しに'('がありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n& LEN\r\nend sub\r\nf(3)",
         "", "4行目 : LEN：関数呼び出しに'('がありません", "", "4行目 : LEN：関数呼び出しに'('がありません"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\n& LEN\r\nend sub\r\nf(3)",
         "", "4行目 : LEN：関数呼び出しに'('がありません", "", "1行目 : Sub：f は定義済です "},
    });
}

// A bare call has no step of its own; only the statements inside the called Sub are counted, after
// the steps of the value that names it. When the value is read skipping, the Sub must not run, and
// its lines must be missing from the list.
TEST(ValuesMore, EveryStepLimitAroundABareSubOnTheLastLine)
{
    const StepSweep sweeps[] = {
        {false, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn n\r\n*\r\n2 + g\r\nend sub\r\nf(3)",
         "4 9 5 5 2 2",
         "11|double", "", "11|double", ""},
        {false, "sub g()\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nn\r\n- g\r\nreturn n\r\n* g\r\nend sub\r\nf(3)",
         "4 10 5 2 2 7 7 2 2",
         "15|double", "", "15|double", ""},
        {false, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nreturn n\r\n+ g\r\nend\r\nreturn -n\r\n- g\r\nend sub\r\nf(1) & '/' & f(0)",
         "4 12 5 6 6 2 2 5 6 6 9 9 2 2",
         "6/-5|string", "", "6/-5|string", ""},
        {false, "sub g\r\nreturn 'g'\r\nend sub\r\nsub f(n As Variant)\r\ns = ''\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ns = s & i\r\n& g\r\nnext\r\nreturn s\r\n& g\r\nend sub\r\nf(3)",
         "4 14 5 6 6 6 7 7 8 2 2 10 7 7 8 10 7 7 8 2 2 10 7 7 8 11 11 2 2",
         "1g3gg|string", "", "1g3gg|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// assignments whose values go on over line ends with a Sub named bare in them: its call on the
// last line or before it, failing in the Sub, found nowhere by its own recursion, a Sub wanting
// its list, a name found nowhere before it, a new name declared, at the script's level
TEST(ValuesMore, AssignedValuesOverLineEndsCallingBare)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\ny = n\r\n+ g\r\nreturn y\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\ny = n\r\n+ g\r\nreturn y\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\ny = 1\r\n+ g\r\nreturn y\r\nend sub\r\ng",
         "", "3行目 : エラー：g は未定義です", "", "3行目 : エラー：g は未定義です"},
        {true, 64, 1000000, "sub g\r\ny = 1\r\n+ g\r\nreturn y\r\nend sub\r\ng",
         "", "3行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\ny = n\r\n+ h\r\nreturn y\r\nend sub\r\nf(3)",
         "", "7行目 : h：関数呼び出しに'('がありません", "", "7行目 : h：関数呼び出しに'('がありません"},
        {true, 64, 1000000, "sub h(a As Variant)\r\nreturn a\r\nend sub\r\nsub f(n As Variant)\r\ny = n\r\n+ h\r\nreturn y\r\nend sub\r\nf(3)",
         "", "7行目 : h：関数呼び出しに'('がありません", "", "1行目 : Sub：h は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ny = g\r\n+ n\r\nreturn y\r\nend sub\r\nf(3)",
         "8|double", "", "8|double", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ny = g\r\n+ n\r\nreturn y\r\nend sub\r\nf(3)",
         "8|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nn = n\r\n*\r\ng\r\nnew = n\r\n- g\r\nreturn n & '/' & new\r\nend sub\r\nf(3) & new",
         "", "12行目 : エラー：new は未定義です", "", "12行目 : エラー：new は未定義です"},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nn = n\r\n*\r\ng\r\nnew = n\r\n- g\r\nreturn n & '/' & new\r\nend sub\r\nf(3) & new",
         "15/1010|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ny = n\r\n+ nope\r\n+ g\r\nreturn y\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ny = n\r\n+ nope\r\n+ g\r\nreturn y\r\nend sub\r\nf(3)",
         "", "6行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = n\r\n& w\r\n& ROWCOUNT\r\nreturn s\r\nend sub\r\nf(3)",
         "3w9|string", "", "3w9|string", ""},
        {true, 64, 1000000, "sub w()\r\nreturn 'w'\r\nend sub\r\nsub f(n As Variant)\r\ns = n\r\n& w\r\n& ROWCOUNT\r\nreturn s\r\nend sub\r\nf(3)",
         "3w9|string", "", "", "1行目 : Sub：w は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\ny = 1\r\n+ g\r\ny",
         "6|double", "", "6|double", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\ny = 1\r\n+ g\r\ny",
         "6|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ny = 0\r\nfor i = 1 to n\r\nif i = 3 then exit\r\ny = y + i\r\n+ g\r\nnext\r\nreturn y & '/' & i\r\nend sub\r\nf(4)",
         "13/3|string", "", "13/3|string", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ny = 0\r\nfor i = 1 to n\r\nif i = 3 then exit\r\ny = y + i\r\n+ g\r\nnext\r\nreturn y & '/' & i\r\nend sub\r\nf(4)",
         "13/3|string", "", "", "1行目 : Sub：g は定義済です "},
    });
}

// An assignment costs one step on its first line, and the steps of a Sub named bare further on
// come after it. The sweep therefore also covers limits that run out inside the called Sub, when
// the assignment has been started but not finished.
TEST(ValuesMore, EveryStepLimitAroundAnAssignedValueCallingBare)
{
    const StepSweep sweeps[] = {
        {false, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\ny = 0\r\nfor i = 1 to n\r\nif i = 3 then exit\r\ny = y + i\r\n+ g\r\nnext\r\nreturn y & '/' & i\r\nend sub\r\nf(4)",
         "4 13 5 6 6 6 7 7 8 2 2 10 7 7 8 2 2 10 7 7 8 11 11",
         "13/3|string", "", "13/3|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// Sub body: a Sub named bare ending the value's first line or a middle one, returned, standing
// alone in a loop's passes or assigned: each call runs on its own line before the rest is read
// (its changes seen there), a division or the nesting failing on the line it is read on, one
// failing inside the Sub, skipped after exit
TEST(ValuesMore, ABareSubBeforeTheValuesLastLine)
{
    // Calls must run in reading order, since g can change names that the rest of the value uses.
    // In the first script g sets n to 7 in the calling f, so 5 + 7 = 12, while the script's own n
    // stays 1, giving "121". In the second, g raises c in two of the three passes, then y = 3 * 10
    // + 4 = 34 with c at 4, giving "344". Reading the whole value before calling g would break
    // both results.
    runTwoRunCases({
        {false, 64, 1000000, "sub g\r\nn = 7\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+ n\r\nend sub\r\nn = 1\r\nf(3) & n",
         "121|string", "", "121|string", ""},
        {true, 64, 1000000, "sub g\r\nn = 7\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+ n\r\nend sub\r\nn = 1\r\nf(3) & n",
         "121|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub f(n As Variant)\r\nc = 0\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ng\r\n+ i\r\nnext\r\ny = g\r\n* 10\r\n+ g\r\nreturn y & c\r\nend sub\r\nf(3)",
         "344|string", "", "344|string", ""},
        {true, 64, 1000000, "sub g\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub f(n As Variant)\r\nc = 0\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ng\r\n+ i\r\nnext\r\ny = g\r\n* 10\r\n+ g\r\nreturn y & c\r\nend sub\r\nf(3)",
         "344|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+\r\nn / 0\r\nend sub\r\nf(3)",
         "", "8行目 : ゼロ除算エラー", "", "8行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+\r\nn / 0\r\nend sub\r\nf(3)",
         "", "8行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+ n\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub g\r\nreturn 1 / 0\r\nend sub\r\nsub f(n As Variant)\r\nreturn g\r\n+ n\r\nend sub\r\nf(3)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nexit\r\nreturn g\r\n+ n\r\nend\r\nreturn g\r\n- n\r\n* g\r\nend sub\r\nf(1) & f(0)",
         "5|string", "", "5|string", ""},
        {true, 64, 1000000, "sub g\r\nreturn 5\r\nend sub\r\nsub f(n As Variant)\r\nif n then\r\nexit\r\nreturn g\r\n+ n\r\nend\r\nreturn g\r\n- n\r\n* g\r\nend sub\r\nf(1) & f(0)",
         "5|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\nreturn g\r\n+\r\n1\r\nend sub\r\ng",
         "", "2行目 : エラー：g は未定義です", "", "2行目 : エラー：g は未定義です"},
        {true, 64, 1000000, "sub g\r\nreturn g\r\n+\r\n1\r\nend sub\r\ng",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "sub g\r\ny = g\r\n+ 1\r\nreturn y\r\nend sub\r\ng",
         "", "2行目 : エラー：g は未定義です", "", "2行目 : エラー：g は未定義です"},
        {true, 64, 1000000, "sub g\r\ny = g\r\n+ 1\r\nreturn y\r\nend sub\r\ng",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：g は定義済です "},
    });
}

// The results alone cannot show that a call before the value's last line runs exactly once, for a
// value standing alone is dropped. The counter c and the steps of g's body together pin the number
// of calls and their places.
TEST(ValuesMore, EveryStepLimitAroundABareSubBeforeTheLastLine)
{
    const StepSweep sweeps[] = {
        {false, "sub g\r\nc = c + 1\r\nreturn c\r\nend sub\r\nsub f(n As Variant)\r\nc = 0\r\nfor i = 1 to n\r\nif i = 2 then continue\r\ng\r\n+ i\r\nnext\r\ny = g\r\n* 10\r\n+ g\r\nreturn y & c\r\nend sub\r\nf(3)",
         "5 17 6 7 7 7 8 8 9 2 3 3 11 8 8 9 11 8 8 9 2 3 3 11 8 8 9 12 2 3 3 2 3 3 15 15",
         "344|string", "", "344|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "g");
}

// Sub body: a grid's property on a value's later line or before one, the value led by a name,
// returned, in a loop's passes or after exit; the property assigned first; a division or a
// name found nowhere beside it failing on its own line
TEST(ValuesMore, AGridsPropertyInAValueOverLineEnds)
{
    // The sheet's ROWCOUNT is 9 and its COLCOUNT 4 in these scripts, and subtraction binds before
    // &, so 9 - 1 = 8 joined with 4 gives "84". An assignment to the property is seen by a later
    // line of the same Sub: after ROWCOUNT = 3 the sum is 1 + 3 = 4. In the script with the exit,
    // f(1) is empty and its return is skipped, while f(0) gives -0 + 9 = 9.
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nn\r\n+ ROWCOUNT\r\n* i\r\nnext\r\nreturn ROWCOUNT\r\n-\r\nn & COLCOUNT\r\nend sub\r\nf(1)",
         "84|string", "", "84|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nn\r\n+ ROWCOUNT\r\n* i\r\nnext\r\nreturn ROWCOUNT\r\n-\r\nn & COLCOUNT\r\nend sub\r\nf(1)",
         "84|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nROWCOUNT = 3\r\nreturn n\r\n+ ROWCOUNT\r\nend sub\r\nf(1)",
         "4|double", "", "4|double", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nROWCOUNT = 3\r\nreturn n\r\n+ ROWCOUNT\r\nend sub\r\nf(1)",
         "4|double", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n / 0\r\n+ ROWCOUNT\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn n / 0\r\n+ ROWCOUNT\r\nend sub\r\nf(1)",
         "", "3行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ nope\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nreturn ROWCOUNT\r\n+ nope\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：nope は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nexit\r\nreturn ROWCOUNT\r\n+ n\r\nend\r\nreturn -n\r\n+\r\nROWCOUNT\r\nend sub\r\nf(1) & f(0)",
         "9|string", "", "9|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nexit\r\nreturn ROWCOUNT\r\n+ n\r\nend\r\nreturn -n\r\n+\r\nROWCOUNT\r\nend sub\r\nf(1) & f(0)",
         "9|string", "", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false,
                  "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = 2 then continue\r\nn\r\n+ ROWCOUNT\r\n* i\r\nnext\r\nreturn ROWCOUNT\r\n-\r\nn & COLCOUNT\r\nend sub\r\nf(1)",
                  "12 2 2 2 3 3 4 7 3 3 4 7 3 3 4 7 3 3 4 8 8", "84|string", "", "84|string", ""});
}

} // namespace
