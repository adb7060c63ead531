// Values continued on later lines: an operator ending its line (or one leading the next) makes
// the reader read on across the line ends, counting each. Values, types, the line an error
// names and where the next statement is read from, running and read skipping, at the top level,
// in loops and in Subs, each run twice in one interpreter; and "#" before a number in loop
// headers.
#include "TwoRunCases.h"

TEST(ContinuedValues, ValuesAndWhereTheNextStatementStarts)
{
    // numbers, texts and comparisons over several lines, blank lines among them, an operator
    // leading the next line, parentheses open over a line end; in Subs and loop passes
    runTwoRunCases({
        {false, 64, 1000000, "x = 1 +\r\n2\r\nx",
         "3|double", "", "3|double", ""},
        {false, 64, 1000000, "s = 'a' &\r\n\r\n'b' &\r\n3\r\ns & ',' & LEN(s)",
         "ab3,3|string", "", "ab3,3|string", ""},
        {false, 64, 1000000, "x = 2 ^\r\n3 mod\r\n5 -\r\n-1\r\nx",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "y = 1 <\r\n2 and\r\n3 >\r\n1\r\ny",
         "1|double", "", "1|double", ""},
        {false, 64, 1000000, "x = 1\r\n+ 2\r\n- 4\r\nx",
         "-1|double", "", "-1|double", ""},
        {false, 64, 1000000, "a = 3\r\nx = (a +\r\n1) * a\r\nx & ',' & a",
         "12,3|string", "", "12,3|string", ""},
        {false, 64, 1000000, "x = 'a' +\r\n1\r\nx",
         "a1|string", "", "a1|string", ""},
        {false, 64, 1000000, "x = 1 +\r\n2\r\ny = x *\r\n2\r\nx & y",
         "36|string", "", "36|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = n *\r\n3 -\r\n1\r\nreturn x\r\nend sub\r\nf(2) & ',' & f(5)",
         "5,14|string", "", "5,14|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nt = n +\r\n1\r\nreturn t\r\nend sub\r\nx = f(1) +\r\nf(2)\r\nx & ',' & t",
         "5,3|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "x = 0\r\nfor i = 1 to 3\r\nx = x + i +\r\n1\r\nnext\r\nx & ',' & i",
         "9,4|string", "", "9,4|string", ""},
        {false, 64, 1000000, "k = 0\r\nx = ''\r\ndo\r\nk = k +\r\n1\r\nx = x &\r\nk\r\nloop until k > 3\r\nx",
         "1234|string", "", "1234|string", ""},
        {false, 64, 1000000, "x = 1 +\r\n2",
         "3|double", "", "3|double", ""},
    });
}

TEST(ContinuedValues, ErrorsNameTheLineTheReaderStandsOn)
{
    // an error after the value names the line after its last operand; a division read before a
    // line end fails on its own line, one read after on the line after the divisor; a name not
    // made, a comment line read as an empty operand, a second comparison left as a statement
    runTwoRunCases({
        {false, 64, 1000000, "x = 'a'\r\nx = 1 +\r\n2\r\ny = 2",
         "", "4行目 : x string に doubleは 代入できません", "", "4行目 : x string に doubleは 代入できません"},
        {false, 64, 1000000, "x = 'a'\r\nx = 1 +\r\n\r\n2",
         "", "4行目 : x string に doubleは 代入できません", "", "4行目 : x string に doubleは 代入できません"},
        {false, 64, 1000000, "x = 1 +\r\n\r\n2 / 0\r\ny = 1",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 4 /\r\n0\r\ny = 1",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1 / 0 +\r\n2\r\ny = 1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1 \\ 0\r\n+ 2",
         "", "2行目 : ゼロ除算エラー", "", "2行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 1 +\r\nq\r\ny = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = q +\r\n1",
         "", "1行目 : エラー：q は未定義です", "", "1行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1 +\r\n// an operand follows\r\n2\r\nx",
         "2|double", "", "2|double", ""},
        {false, 64, 1000000, "y = 1 <\r\n2 = 1\r\ny",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = 'a'\r\nx = n +\r\n1\r\nreturn x\r\nend sub\r\ny = f(1)",
         "", "5行目 : x string に doubleは 代入できません", "", "5行目 : x string に doubleは 代入できません"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = n mod\r\n(n - 2)\r\nreturn x\r\nend sub\r\ny = f(3) + f(2)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
    });
}

TEST(ContinuedValues, ReadSkipping)
{
    // skipped then- and else-parts, a sign on a line of its own, the rest of a pass after an
    // exit, a skipped value left as the one held, a Sub's skipped part before a failing one
    runTwoRunCases({
        {false, 64, 1000000, "if 0 then\r\nx = 1 +\r\n2\r\nend\r\nx",
         "", "5行目 : エラー：x は未定義です", "", "5行目 : エラー：x は未定義です"},
        {false, 64, 1000000, "x = 5\r\nif x > 9 then\r\nx = 'a' &\r\n1\r\nelse\r\nx = x -\r\n1\r\nend\r\nx",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "x = 0\r\nif 0 then\r\nx = 1 +\r\n-\r\n2\r\nend",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "x = 0\r\nfor i = 1 to 4\r\nif i = 2 then exit\r\nx = x +\r\ni\r\nnext\r\nx & ',' & i",
         "1,2|string", "", "1,2|string", ""},
        {false, 64, 1000000, "if 0 then\r\nx = 1 +\r\n'a'\r\nend",
         "|error", "", "|error", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nend\r\nx = n +\r\nq\r\nreturn x\r\nend sub\r\nf(4) & f(0)",
         "", "6行目 : エラー：q は未定義です", "", "6行目 : エラー：q は未定義です"},
    });
}

TEST(ContinuedValues, StepLimitsInPasses)
{
    runTwoRunCases({
        {false, 64, 200, "k = 0\r\nwhile k < 300\r\nk = k +\r\n1\r\nwend\r\nk",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200, "x = 0\r\nfor i = 1 to 300\r\nx = x +\r\ni\r\nnext\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "k = 0\r\nwhile k < 300\r\nk = k +\r\n1\r\nwend\r\nk",
         "300|integer", "", "300|integer", ""},
    });
}

TEST(ContinuedValues, InBlocksAndHeads)
{
    // the statements after one in a Sub or a block go on from the line after its value; a
    // one-line if's then-part and a for's first part continued; divisions by literals that
    // cannot fail before a line end, and one that does
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nt = n +\r\n1\r\nif t > 2 then\r\nu = t *\r\n2\r\nelse\r\nu = 0\r\nend\r\nreturn t & ',' & u\r\nend sub\r\nf(1) & ' ' & f(5)",
         "2,0 6,12|string", "", "2,0 6,12|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nt = n +\r\n\r\n1\r\nt = t / (n - 1)\r\nreturn t\r\nend sub\r\nf(3) & f(1)",
         "", "6行目 : ゼロ除算エラー", "", "6行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "if 1 then x = 1 +\r\n2\r\nx",
         "3|double", "", "3|double", ""},
        {false, 64, 1000000, "if 0 then x = 1 +\r\n2 else x = 5\r\nx",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "for i = 1 +\r\n1 to 3\r\nx = i\r\nnext\r\nx & ',' & i",
         "3,4|string", "", "3,4|string", ""},
        {false, 64, 1000000, "x = 7 mod\r\n3 +\r\n1 \\\r\n2 +\r\n1\r\nx",
         "2|double", "", "2|double", ""},
        {false, 64, 1000000, "x = 7 mod 0.4 +\r\n1",
         "", "1行目 : ゼロ除算エラー", "", "1行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 'a'\r\nif 1 then\r\nx = 1 +\r\n2\r\nend",
         "", "5行目 : x string に doubleは 代入できません", "", "5行目 : x string に doubleは 代入できません"},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then\r\ns = s &\r\n'-'\r\nelse\r\ns = s & i &\r\n','\r\nend\r\nnext\r\ns",
         "1,-3,|string", "", "1,-3,|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n > 1 then\r\nt = n -\r\n1\r\nelse\r\nt = n +\r\nq\r\nend\r\nreturn t\r\nend sub\r\nf(3) & f(1)",
         "", "7行目 : エラー：q は未定義です", "", "7行目 : エラー：q は未定義です"},
    });
}

TEST(ContinuedValues, ReturnsConditionsAndValueStatements)
{
    // a return's value going on with a sign on the next line or after an operator; an if's or a
    // while's condition over a line end; a value standing as a statement; errors after each, and a
    // name not made read before a line end
    runTwoRunCases({
        {false, 64, 1000000, "b = 2\r\nreturn (q *\r\nb or 1)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn q *\r\nn\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nn *\r\nq +\r\n1\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "sub f(i As Variant)\r\nreturn i\r\n-8\r\nend sub\r\nf(2)",
         "-6|double", "", "-6|double", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n *\r\n2 +\r\n1\r\nend sub\r\nf(3) & ',' & f(-1)",
         "7,-1|string", "", "7,-1|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 'a' +\r\nn\r\nend sub\r\nx = 1\r\nx = f(2)",
         "", "6行目 : x integer に stringは 代入できません", "", "6行目 : x integer に stringは 代入できません"},
        {false, 64, 1000000, "x = 3\r\nif x >\r\n2 then\r\ny = 'big'\r\nelse\r\ny = 'small'\r\nend\r\ny",
         "big|string", "", "big|string", ""},
        {false, 64, 1000000, "x = 3\r\nif x <\r\n2 then y = 1 else y = 2\r\ny",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k <\r\n4\r\nk = k + 1\r\nwend\r\nk",
         "4|integer", "", "4|integer", ""},
        {false, 64, 1000000, "x = 2\r\nx *\r\n3 +\r\n1",
         "7|double", "", "7|double", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn 1 +\r\nn / 0\r\nend sub\r\ny = 1\r\ny = f(2)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nreturn 1 +\r\n2\r\nend\r\nx +\r\n5",
         "5|double", "", "5|double", ""},
    });
}

TEST(ContinuedValues, ChainsAfterALineEnd)
{
    // a member chain first on the line after an operator, with a list and a member after it; a
    // failure among its arguments, a division after it; a chain before the line end
    runTwoRunCases({
        {false, 64, 1000000, "x = 1 +\r\n\r\nSELF.CELL(2, 1) +\r\n1\r\nx",
         "12|double", "", "12|double", ""},
        {false, 64, 1000000, "x = 1 +\r\nSELF.CELL(2, q)\r\ny = 1",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1 +\r\nSELF.CELL(2, 1) / 0\r\ny = 1",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = SELF.ROWCOUNT +\r\n1\r\nx",
         "10|double", "", "10|double", ""},
        {false, 64, 1000000, "s = 'n:' &\r\nSELF.CELLS(1, 1).TEXT\r\ns",
         "n:|string", "", "n:|string", ""},
    });
}

TEST(ContinuedValues, HashesInLoopHeaders)
{
    // "#" before a number in a for's parts and standing as a value of its own; a sign before
    // it or after it, a number with a fraction, something else after it, a step limit
    runTwoRunCases({
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to # 3\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "6,4|string", "", "6,4|string", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = # 5 to 1 step # -2\r\ns = s & i\r\nnext\r\ns",
         "|string", "", "|string", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = # 5 to 1 step - # 2\r\ns = s & i\r\nnext\r\ns",
         "531|string", "", "531|string", ""},
        {false, 64, 1000000, "x = 1\r\n# 3",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = 0\r\nfor i = n to # 4\r\ns = s + i\r\nnext\r\nreturn s\r\nend sub\r\nf(2) & ',' & f(9)",
         "9,0|string", "", "9,0|string", ""},
        {false, 64, 1000000, "for i = 1 to # 3.5\r\nx = i\r\nnext\r\nx & i",
         "34|string", "", "34|string", ""},
        {false, 64, 200, "for i = 1 to # 300\r\nnext\r\ni",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn # 3 +\r\nn\r\nend sub\r\nf(1)",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "for i = 1 to # 'a'\r\nnext\r\ni",
         "2|integer", "", "2|integer", ""},
    });
}

// A for's first part whose value goes on over line ends: the header goes on from the "to" on its
// last line, the body after that line; the parts' errors name the lines they stand on; read
// skipping, inside another loop, in Subs, with an exit or a return in the passes
TEST(ContinuedValues, ForFirstPartOverLines)
{
    runTwoRunCases({
        {false, 64, 1000000, "s = ''\r\nfor i = 1 +\r\n1 to 4 step 2\r\ns = s & i\r\nnext\r\ns & ',' & i",
         "24,6|string", "", "24,6|string", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = 5 -\r\n\r\n1 to 1 step -1\r\ns = s & i\r\nnext\r\ns & ',' & i",
         "4321,0|string", "", "4321,0|string", ""},
        {false, 64, 1000000, "s = 0\r\nfor i = n +\r\n1 to 3\r\ns = s + i\r\nnext\r\ns",
         "", "2行目 : エラー：n は未定義です", "", "2行目 : エラー：n は未定義です"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 +\r\nnope to 3\r\ns = s + i\r\nnext\r\ns",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "s = 0\r\nfor i = 4 /\r\n0 to 3\r\nnext\r\ns",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 +\r\n2 to q\r\nnext\r\ns",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 +\r\n2 to 3 step 1 / 0\r\nnext\r\ns",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "s = 0\r\nif s then\r\nfor i = 1 +\r\nq to 3\r\ns = s + 1\r\nnext\r\nend\r\ns",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "s = ''\r\nfor j = 1 to 2\r\nfor i = j *\r\n2 to 4\r\ns = s & i\r\nif i = 3 then exit\r\nnext\r\nnext\r\ns & i & j",
         "23453|string", "", "23453|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = ''\r\nfor i = n -\r\n1 to n + 1\r\ns = s & i\r\nnext\r\nreturn s & i\r\nend sub\r\nf(2) & ';' & f(5)",
         "1234;4567|string", "", "1234;4567|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ns = ''\r\nfor i = n -\r\n1 to n + 1\r\ns = s & i\r\nnext\r\nreturn s & i\r\nend sub\r\nf(2) & ';' & f(5)",
         "1234;4567|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 +\r\nn to 3\r\nif i = 3 then return i\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & f(2) & f(5)",
         "330|string", "", "330|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor i = 1 +\r\nn to 3\r\nif i = 3 then return i\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & f(2) & f(5)",
         "330|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 +\r\n1 to 300\r\ns = s + i\r\nnext\r\ns",
         "45149|integer", "", "45149|integer", ""},
        {false, 64, 1000000, "for i = 1 +\r\n1 to 3 x = 1\r\nnext\r\ni",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 &\r\n2 to 20\r\ns = s + 1\r\nnext\r\ns & i",
         "2112|string", "", "2112|string", ""},
    });
}

// A for's last part ending short of its line: the body's first statement starts there, on the
// header's line, and is read on every pass (after a step, after a first part over line ends, in
// a Sub returning from the passes, failing on the header's line)
TEST(ContinuedValues, ForBodyOnTheHeaderLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "for i = 1 to 3 x = i\r\nnext\r\ni & x", "43|string", "", "43|string", ""},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 7 step 2 s = s + i\r\nnext\r\ns & i", "169|string", "", "169|string", ""},
        {false, 64, 1000000, "x = 0\r\nfor i = 1 to 3 x = x + 1 x = x * 2\r\nnext\r\nx & i", "144|string", "", "144|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = 0\r\nfor i = n to 4 s = s + i\r\nif i = 3 then return s\r\nnext\r\nreturn s\r\nend sub\r\nf(1) & f(4)",
         "64|string", "", "64|string", ""},
        {false, 64, 1000000, "for i = 1 to 2 x = nope\r\nnext\r\ni",
         "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "for i = 1 +\r\n2 to 6 step 2 s = s & i\r\nnext\r\ns",
         "", "2行目 : エラー：s は未定義です", "", "2行目 : エラー：s は未定義です"},
        {false, 64, 200, "for i = 1 to 300 x = i\r\nnext\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}
