// Statements led by a word or an operator no statement starts with: each is read as a value,
// which fails at once where no operand starts with it (an operator other than a sign), run or
// read skipping; a not, a then or a break leads a value as a sign does. Each script runs twice
// in one interpreter; every variable's bits are compared after each run.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

namespace {
class StatementLeads : public ObservedRuns {};
} // namespace

TEST_F(StatementLeads, OperatorsOtherThanSignsFailWhereTheyStand)
{
    runCases({
        // after the statements before it ran
        {true, 64, 1000000, "x = 1\r\ny = LEN('abc')\r\ndiv 2",
         "!3行目 : 式の構文エラー// {x 4000002 1000004 3ff0000000000000 ''} {y 4000002 1000004 4008000000000000 ''}",
         "!3行目 : 式の構文エラー// {x 4000002 1000004 3ff0000000000000 ''} {y 4000002 1000004 4008000000000000 ''}"},
        {true, 64, 1000000, "^ 2",
         "!1行目 : 式の構文エラー//",
         "!1行目 : 式の構文エラー//"},
        // after a block's end
        {true, 64, 1000000, "s = 'a'\r\nif s = 'a' then\r\nt = s & 'b'\r\nend\r\n| t",
         "!5行目 : 式の構文エラー// {s 4000002 1000006 0 'a'} {t 4000002 1000006 0 'ab'}",
         "!5行目 : 式の構文エラー// {s 4000002 1000006 0 'a'} {t 4000002 1000006 0 'ab'}"},
        // in a Sub, read skipping first, then running
        {true, 64, 1000000, "sub f(n As Variant)\r\nx = n\r\nif n then\r\n\\ n\r\nend\r\nreturn n\r\nend sub\r\ny = 1\r\nz = f(0)\r\nf(2)",
         "!4行目 : 式の構文エラー// {f 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''} {x 4000002 1000004 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''} {x 4000002 1000004 0 ''}"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = n\r\nif n then\r\n\\ n\r\nend\r\nreturn n\r\nend sub\r\ny = 1\r\nz = f(0)\r\nf(2)",
         "!4行目 : 式の構文エラー//",
         "!4行目 : 式の構文エラー//"},
        // read skipping: it fails all the same
        {true, 64, 1000000, "x = 0\r\nif x then\r\nmod x\r\nend\r\nx",
         "!3行目 : 式の構文エラー// {x 4000002 1000004 0 ''}",
         "!3行目 : 式の構文エラー// {x 4000002 1000004 0 ''}"},
        // a one-line if's else-part passed over
        {true, 64, 1000000, "x = 0\r\nif x then y = 1 else and 2\r\nx",
         "!2行目 : 式の構文エラー// {x 4000002 1000004 0 ''}",
         "!2行目 : 式の構文エラー// {x 4000002 1000004 0 ''}"},
        // the rest of a pass after an exit
        {true, 64, 1000000, "for i = 1 to 2\r\nx = i\r\nexit\r\n& 2\r\nnext\r\nx",
         "!4行目 : 式の構文エラー// {i 4000002 1000004 3ff0000000000000 ''} {x 4000002 1000004 3ff0000000000000 ''}",
         "!4行目 : 式の構文エラー// {i 4000002 1000004 3ff0000000000000 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        // after a goto loop
        {true, 64, 1000000, "n = 0\r\nlabel top\r\nn = n + 1\r\nif n < 3 then goto top\r\nxor n",
         "!5行目 : 式の構文エラー// {n 4000002 1000004 4008000000000000 ''}",
         "!2行目 : label：top は定義済です // {n 4000002 1000004 0 ''}"},
        // on a later line an operator goes on with the value before it
        {true, 64, 1000000, "x = 1\r\n/ 2\r\nx",
         "0.5|double {x 4000002 1000005 3fe0000000000000 ''}",
         "0.5|double {x 4000002 1000005 3fe0000000000000 ''}"},
    });
}

TEST_F(StatementLeads, NotAndBreakLeadValues)
{
    runCases({
        {true, 64, 1000000, "x = 2\r\nnot x",
         "0|integer {x 4000002 1000004 4000000000000000 ''}",
         "0|integer {x 4000002 1000004 4000000000000000 ''}"},
        // its operand calls
        {true, 64, 1000000, "sub f(n As Variant)\r\nk = k + n\r\nreturn n\r\nend sub\r\nk = 0\r\nnot f(2) * 3\r\nk",
         "2|integer {f 4000001 1000001 0 ''} {k 4000002 1000004 4000000000000000 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {k 4000002 1000004 4000000000000000 ''}"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nk = k + n\r\nreturn n\r\nend sub\r\nk = 0\r\nnot f(2) * 3\r\nk",
         "2|integer",
         "2|integer"},
        // a not cannot be the operand of a not
        {true, 64, 1000000, "x = 3\r\nnot not x",
         "!2行目 : 式の構文エラー// {x 4000002 1000004 4008000000000000 ''}",
         "!2行目 : 式の構文エラー// {x 4000002 1000004 4008000000000000 ''}"},
        // a one-line if's part
        {true, 64, 1000000, "x = 1\r\nif x then not x",
         "0|integer {x 4000002 1000004 3ff0000000000000 ''}",
         "0|integer {x 4000002 1000004 3ff0000000000000 ''}"},
        // its operand on the next line
        {true, 64, 1000000, "x = 1\r\nnot\r\nx",
         "0|integer {x 4000002 1000004 3ff0000000000000 ''}",
         "0|integer {x 4000002 1000004 3ff0000000000000 ''}"},
        // read skipping, its name found nowhere
        {true, 64, 1000000, "x = 0\r\nif x then\r\nnot f\r\nend\r\nx",
         "0|integer {x 4000002 1000004 0 ''}",
         "0|integer {x 4000002 1000004 0 ''}"},
        {true, 64, 1000000, "x = 'a'\r\nif 1 then break\r\nx",
         "a|string {x 4000002 1000006 0 'a'}",
         "a|string {x 4000002 1000006 0 'a'}"},
        // the value after it is the statement's
        {true, 64, 1000000, "x = 7\r\nbreak 5",
         "5|integer {x 4000002 1000004 401c000000000000 ''}",
         "5|integer {x 4000002 1000004 401c000000000000 ''}"},
        {true, 64, 1000000, "for i = 1 to 2\r\nbreak\r\nnext\r\ni",
         "3|integer {i 4000002 1000004 4008000000000000 ''}",
         "3|integer {i 4000002 1000004 4008000000000000 ''}"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nbreak\r\nreturn not n\r\nend sub\r\nf(0) & f(3)",
         "10|string {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nbreak\r\nreturn not n\r\nend sub\r\nf(0) & f(3)",
         "10|string",
         "10|string"},
    });
}

// Each statement's step at every step limit, then the run's end
TEST_F(StatementLeads, StepsAtEveryLimit)
{
    runStepSweep({false,
                  "sub f(n As Variant)\r\nbreak\r\nif n then\r\nmod n\r\nend\r\nreturn not n\r\nend sub\r\nx = 1\r\n"
                  "not x\r\nif x then break\r\ny = f(0) & not x + 2\r\nz = 3\r\ndiv z",
                  "8 9 10 10 11 2 3 4", "", "4行目 : 式の構文エラー", "", "4行目 : 式の構文エラー"});
    runStepSweep({false,
                  "x = 1\r\nnot x\r\nif x then break\r\ny = not x + 2\r\nbreak\r\nfor i = 1 to 2\r\nnot i\r\nnext\r\ny & i",
                  "2 3 3 4 5 6 6 6 7 8 7 8 7 9", "03|string", "", "03|string", ""});
}

// "for 1 = …": the for fails at the symbol after its word, run or read skipping
TEST_F(StatementLeads, ForWithoutItsName)
{
    runCases({
        // a number, an operator, a keyword after the word
        {true, 64, 1000000, "x = 1\r\ny = LEN('abc')\r\nfor 1 = 2 to 3\r\nnext",
         "!3行目 : エラー：for文の変数がありません// {x 4000002 1000004 3ff0000000000000 ''} {y 4000002 1000004 4008000000000000 ''}",
         "!3行目 : エラー：for文の変数がありません// {x 4000002 1000004 3ff0000000000000 ''} {y 4000002 1000004 4008000000000000 ''}"},
        {true, 64, 1000000, "for * = 1 to 2\r\nnext",
         "!1行目 : エラー：for文の変数がありません//",
         "!1行目 : エラー：for文の変数がありません//"},
        {true, 64, 1000000, "for if = 1 to 2\r\nnext",
         "!1行目 : エラー：for文の変数がありません//",
         "!1行目 : エラー：for文の変数がありません//"},
        // read skipping
        {true, 64, 1000000, "x = 0\r\nif x then\r\nfor 2 = 1 to 3\r\nnext\r\nend\r\nx",
         "!3行目 : エラー：for文の変数がありません// {x 4000002 1000004 0 ''}",
         "!3行目 : エラー：for文の変数がありません// {x 4000002 1000004 0 ''}"},
        // in a Sub, read skipping first, then running
        {true, 64, 1000000, "sub f(n As Variant)\r\nx = n\r\nif n then\r\nfor ( = 1 to n\r\nnext\r\nend\r\nreturn n\r\nend sub\r\ny = 1\r\nz = f(0)\r\nf(2)",
         "!4行目 : エラー：for文の変数がありません// {f 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''} {x 4000002 1000004 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {y 4000002 1000004 3ff0000000000000 ''} {x 4000002 1000004 0 ''}"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = n\r\nif n then\r\nfor ( = 1 to n\r\nnext\r\nend\r\nreturn n\r\nend sub\r\ny = 1\r\nz = f(0)\r\nf(2)",
         "!4行目 : エラー：for文の変数がありません//",
         "!4行目 : エラー：for文の変数がありません//"},
        // a one-line if's part
        {true, 64, 1000000, "x = 1\r\nif x then for 1 = 2 to 3",
         "!2行目 : エラー：for文の変数がありません// {x 4000002 1000004 3ff0000000000000 ''}",
         "!2行目 : エラー：for文の変数がありません// {x 4000002 1000004 3ff0000000000000 ''}"},
        // the name on the next line is the for's
        {true, 64, 1000000, "for\r\ni = 1 to 2\r\nnext\r\ni",
         "3|integer {i 4000002 1000004 4008000000000000 ''}",
         "3|integer {i 4000002 1000004 4008000000000000 ''}"},
        // inside a running loop
        {true, 64, 1000000, "for i = 1 to 2\r\nfor , = 1 to 2\r\nnext\r\nnext",
         "!2行目 : エラー：for文の変数がありません// {i 4000002 1000004 3ff0000000000000 ''}",
         "!2行目 : エラー：for文の変数がありません// {i 4000002 1000004 3ff0000000000000 ''}"},
    });
    runStepSweep({false,
                  "sub f(n As Variant)\r\nif n then\r\nfor 1 = 2 to n\r\nnext\r\nend\r\nreturn n\r\nend sub\r\nx = f(0)\r\n"
                  "for i = 1 to 2\r\nx = x + f(0)\r\nnext\r\nfor 3 = x to 2\r\nnext",
                  "8 2 3", "", "3行目 : エラー：for文の変数がありません", "", "3行目 : エラー：for文の変数がありません"});
}

// Such a statement in a part read skipping, a stray closing word after it: it fails where it
// stands, the word after it never read
TEST_F(StatementLeads, FailingLeadBeforeAStrayWordReadSkipping)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 0\r\nif x then\r\nfor 2 = 1 to 3\r\nnext\r\nend\r\nx",
         "", "3行目 : エラー：for文の変数がありません", "", "3行目 : エラー：for文の変数がありません"},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nmod x\r\nnext\r\nend\r\nx",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 1000000, "x = 1\r\nif x then\r\nx = 2\r\nelse\r\nfor * = 1 to 2\r\nloop\r\nend\r\nx",
         "", "5行目 : エラー：for文の変数がありません", "", "5行目 : エラー：for文の変数がありません"},
        {false, 64, 1000000, "x = 0\r\nwhile x\r\nfor 1 = 2 to 3\r\nnext\r\nwend\r\nx",
         "", "3行目 : エラー：for文の変数がありません", "", "3行目 : エラー：for文の変数がありません"},
        {false, 64, 1000000, "for i = 1 to 2\r\nif i = 9 then\r\nfor ( = 1 to 2\r\nnext\r\nend\r\nnext\r\ni",
         "", "3行目 : エラー：for文の変数がありません", "", "3行目 : エラー：for文の変数がありません"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nx = n\r\nif n then\r\nfor ( = 1 to n\r\nnext\r\nend\r\nreturn n\r\nend sub\r\ny = 1\r\nz = f(0)\r\nf(2)",
         "", "4行目 : エラー：for文の変数がありません", "", "1行目 : Sub：f は定義済です "},
        // after a return the rest of the Sub is never read
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\nfor 1 = 2 to n\r\nwend\r\nend sub\r\nf(3)",
         "3|integer", "", "3|integer", ""},
    });
    runStepSweep({false, "x = 0\r\ny = 2\r\nif x then\r\ny = 3\r\nfor 2 = 1 to 3\r\nnext\r\nend\r\nx",
                  "2 3 4 5", "", "5行目 : エラー：for文の変数がありません", "", "5行目 : エラー：for文の変数がありません"});
}

// A delimiter that opens nothing leading a statement is passed over as an empty operand
TEST_F(StatementLeads, DelimitersAreEmptyOperands)
{
    runCases({
        {true, 64, 1000000, "x = 1\r\n: y = 5\r\nx & y",
         "15|string {x 4000002 1000004 3ff0000000000000 ''} {y 4000002 1000004 4014000000000000 ''}",
         "15|string {x 4000002 1000004 3ff0000000000000 ''} {y 4000002 1000004 4014000000000000 ''}"},
        // after a one-line else-part on its line
        {true, 64, 1000000, "x = 0\r\nif x then\r\ny = 1\r\nelse zz = 4 ; y = 5\r\nend\r\ny & zz",
         "5|integer {x 4000002 1000004 0 ''} {zz 4000002 1000004 4010000000000000 ''} {y 4000002 1000004 4014000000000000 ''}",
         "5|integer {x 4000002 1000004 0 ''} {zz 4000002 1000004 4010000000000000 ''} {y 4000002 1000004 4014000000000000 ''}"},
        // the name after it is a statement of its own
        {true, 64, 1000000, "x = 3\r\n, x",
         "3|integer {x 4000002 1000004 4008000000000000 ''}",
         "3|integer {x 4000002 1000004 4008000000000000 ''}"},
        // read skipping
        {true, 64, 1000000, "x = 0\r\nif x then\r\n] y\r\nend\r\nx",
         "0|integer {x 4000002 1000004 0 ''}",
         "0|integer {x 4000002 1000004 0 ''}"},
        // in a Sub
        {true, 64, 1000000, "sub f(n As Variant)\r\n: k = n\r\n} return k * 2\r\nend sub\r\nf(4)",
         "8|double {f 4000001 1000001 0 ''} {k 4000002 1000004 4010000000000000 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {k 4000002 1000004 4010000000000000 ''}"},
        {false, 64, 1000000, "sub f(n As Variant)\r\n: k = n\r\n} return k * 2\r\nend sub\r\nf(4)",
         "8|double",
         "8|double"},
        // an operator after it goes on from the value held
        {true, 64, 1000000, "x = 2\r\n: * x",
         "4|double {x 4000002 1000004 4000000000000000 ''}",
         "4|double {x 4000002 1000004 4000000000000000 ''}"},
    });
}

// After an exit at the top level the rest is read skipping: an assignment whose skipped reading
// is given up at a chain still leaves the literal read before it
TEST_F(StatementLeads, SkippedAssignmentGivenUpAtAChainLeavesItsLiteral)
{
    runCases({
        {false, 64, 1000000, "exit\r\ndo while 0\r\nlabel L2\r\nz = 2 & g.x\r\nloop\r\nz", "2|integer", "2|integer"},
        {true, 64, 1000000, "exit\r\ndo while 0\r\nlabel L2\r\nz = 2 & g.x\r\nloop\r\nz", "2|integer",
         "!3行目 : label：L2 は定義済です //"},
    });
}

// A then, a break or a stray delimiter read as an empty operand with something other than a name
// after it: an operator goes on from the value held (on its line or a later one, failing on the
// line the reader stands on then), a literal or a group is the statement after it; in passes,
// read skipping, in Subs and deep groups
TEST_F(StatementLeads, EmptyOperandsWithAValueAfterThem)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 3\r\nthen + 1\r\nx",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "x = 3\r\nthen\r\n* 2",
         "6|double", "", "6|double", ""},
        {false, 64, 1000000, "x = 2\r\n: * x",
         "4|double", "", "4|double", ""},
        {false, 64, 1000000, "x = 7\r\nbreak 5",
         "5|integer", "", "5|integer", ""},
        {false, 64, 1000000, "x = 7\r\nbreak (x + 1)",
         "8|double", "", "8|double", ""},
        {false, 64, 1000000, "x = 'a'\r\nthen & 'b'",
         "ab|string", "", "ab|string", ""},
        {false, 64, 1000000, "x = 3\r\nthen\r\n/ 0\r\ny = 1",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 3\r\n; mod 0\r\ny = 1",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "x = 2\r\n} ^\r\n3",
         "8|double", "", "8|double", ""},
        {false, 64, 1000000, "x = 1\r\nthen + nope\r\ny = 1",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 1\r\nthen\r\n+\r\nnope",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nthen * 2\r\nnext\r\ns",
         "6|integer", "", "6|integer", ""},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\n, & '-'\r\nnext\r\ns",
         "123|string", "", "123|string", ""},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nthen + 1\r\nbreak 5\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "x = 0\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k = 2 then continue\r\n] + k\r\nwend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nn - 1\r\nbreak\r\n/ (n - 1)\r\nreturn n\r\nend sub\r\nf(3) & f(1)",
         "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nn - 1\r\nbreak\r\n/ (n - 1)\r\nreturn n\r\nend sub\r\nf(3) & f(1)",
         "", "5行目 : ゼロ除算エラー", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nx = n\r\n: * x\r\n; > 5 then return 1\r\nreturn x\r\nend sub\r\nf(3)",
         "1|integer", "", "1|integer", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nx = n\r\n: * x\r\n; > 5 then return 1\r\nreturn x\r\nend sub\r\nf(3)",
         "1|integer", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nend\r\nthen + q\r\nend sub\r\nf(0) & f(2)",
         "", "5行目 : エラー：q は未定義です", "", "5行目 : エラー：q は未定義です"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n then\r\nreturn n\r\nend\r\nthen + q\r\nend sub\r\nf(0) & f(2)",
         "", "5行目 : エラー：q は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "x = 1\r\nthen * ((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))",
         "1|double", "", "1|double", ""},
        {false, 64, 1000000, "x = 1\r\nthen * ((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))",
         "1|double", "", "1|double", ""},
        {false, 64, 1000000, "x = 1\r\nbreak 'a'\r\nx",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "x = 2\r\n: and 0",
         "0|integer", "", "0|integer", ""},
    });
}

// A for alone on its line: its name and the rest of its header are read from the next line on,
// whose line the parts' errors name; its first part going on over line ends too; read skipping,
// in a Sub returning from a pass
TEST_F(StatementLeads, ForWithItsNameOnTheNextLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "for\r\ni = 1 to 2\r\nnext\r\ni",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "s = ''\r\nfor\r\n\r\ni = 3 to 1 step -1\r\ns = s & i\r\nnext\r\ns & i",
         "3210|string", "", "3210|string", ""},
        {false, 64, 1000000, "for\r\ni = q to 2\r\nnext\r\ni",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "for\r\ni = 1 to q\r\nnext\r\ni",
         "", "2行目 : エラー：q は未定義です", "", "2行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "s = 0\r\nfor\r\ni = 1 +\r\n2 to 5\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "12,6|string", "", "12,6|string", ""},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nfor\r\ni = 1 to 3\r\nx = i\r\nnext\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nfor\r\ni = 1 to n\r\nif i = 2 then return i * 10\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & f(3)",
         "020|string", "", "020|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nfor\r\ni = 1 to n\r\nif i = 2 then return i * 10\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & f(3)",
         "020|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "for\r\n1 = 2 to 3\r\nnext",
         "", "2行目 : エラー：for文の変数がありません", "", "2行目 : エラー：for文の変数がありません"},
    });
}

// A not or a group's "(" ending its line: its operand is read from the next line, the value
// staying the variable's own under a not (a text stays a text); errors name the operand's line;
// a Sub's name there is called as the reader calls it; read skipping, in passes, returned
TEST_F(StatementLeads, NotOrGroupEndingItsLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\nnot\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "x = 0\r\nnot\r\n\r\nx",
         "1|integer", "", "1|integer", ""},
        {false, 64, 1000000, "x = 2\r\n(\r\nx)",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 2\r\n(\r\nx) * 3",
         "6|double", "", "6|double", ""},
        {false, 64, 1000000, "x = 'a'\r\nnot\r\nx",
         "a|string", "", "a|string", ""},
        {false, 64, 1000000, "x = 1\r\nnot\r\nq",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 1000000, "x = 1\r\nnot\r\nx / 0",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 1000000, "sub h\r\nreturn 4\r\nend sub\r\nx = 1\r\nnot\r\nh",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "x = 0\r\nif x then\r\nnot\r\nq\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\nnot\r\ni\r\nnext\r\ns & i",
         "04|string", "", "04|string", ""},
    });
}

// a value over line ends calling a Sub by its bare name on its last line: computed there, the
// Sub's own errors naming its lines
TEST_F(StatementLeads, ABareSubOnTheLastLineOfAValue)
{
    runLocalAndGlobal({
        {"sub h\r\nreturn 4\r\nend sub\r\nx = 1\r\nnot\r\nh", "0|integer", ""},
        {"sub h\r\nreturn 4\r\nend sub\r\n1 +\r\nh * h", "17|double", ""},
        {"sub h\r\nreturn SELF\r\nend sub\r\nnot\r\nh", "|grid", ""},
        {"sub h\r\ny = 1 / 0\r\nreturn 4\r\nend sub\r\nx = 1\r\nnot\r\n\r\nh", "", "3行目 : ゼロ除算エラー"},
        {"sub h\r\nreturn 4\r\nend sub\r\nsub g(k As Variant)\r\n-\r\nh\r\nreturn k\r\nend sub\r\ng(1) & g(2)", "12|string", ""},
        // the statement after it on its own line
        {"sub h\r\nreturn 4\r\nend sub\r\nnot\r\nh\r\ny = 1 / 0", "", "6行目 : ゼロ除算エラー"},
        {"sub h\r\nreturn 4\r\nend sub\r\nif 1 then\r\nnot\r\nh\r\ny = 1 / 0\r\nend", "", "8行目 : ゼロ除算エラー"},
    }, "h");
    runTwoRunCases({
        {false, 64, 20, "sub h\r\nreturn 4\r\nend sub\r\nfor i = 1 to 100\r\nnot\r\nh\r\nnext", "",
         "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 21, "sub h\r\nreturn 4\r\nend sub\r\nfor i = 1 to 100\r\nnot\r\nh\r\nnext", "",
         "2行目 : エラー：実行ステップ数の上限を超えました", "", "2行目 : エラー：実行ステップ数の上限を超えました"},
    });
}
