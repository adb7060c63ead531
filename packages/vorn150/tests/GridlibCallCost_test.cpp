// Calls from compiled code that put the reader's state aside only as far as the body changes
// it: the value held across an if, a body that hands over to the reader, errors and their
// lines inside calls, labels and gotos in called bodies, the depth and step limits, Subs
// running other texts, and assignments whose target each scope finds anew. Each script runs
// twice in one interpreter; every variable's bits are compared after each run.
#include "ObservedRuns.h"

namespace {

// Runs small scripts that call Subs through the ObservedRuns fixture and compares the outcome of
// each run with a fixed string. SetUp writes the texts that RUN reads by name, and the tests hand
// tables of rows to runCases. A row gives whether names go into the global table, the call depth
// limit, the step limit, the script, and the outcomes of the first and second run. Both runs share
// one interpreter, so a Sub made global by the first is still there in the second, which then
// stops at its declaration; local rows expect the same outcome twice.
class CallCost : public ObservedRuns {
protected:
    // gtest builds a new fixture for each TEST_F, so the texts are written again before each test,
    // and a test may add more of its own, as the one on labels does.
    void SetUp() override
    {
        // This override takes the place of the base SetUp, which gtest would then not call by
        // itself; it has to run here, ahead of the first write.
        ObservedRuns::SetUp();
        // The text ends with 6, yet the rows expect none of it in the caller: RUN('ret.txt') + 1
        // comes out as 1. What can be seen from outside is its assignment to x.
        write("ret.txt", "x = 5\r\nreturn x + 1");
        // Declares a Sub of its own, so running it twice with global names meets h already defined
        // on the second RUN. Its own result would be 12.
        write("sub.txt", "sub h(a As Variant)\r\nreturn a * 3\r\nend sub\r\nreturn h(4)");
        // A loop made by a backward goto: c goes 1, 2, 3 and the text ends with 30. The label is
        // named a because scripts below make a label a themselves.
        write("loop.txt", "c = 0\r\nlabel a\r\nc = c + 1\r\nif c < 3 then goto a\r\nreturn c * 10");
    }
};

} // namespace

// The value an if leaves held, with a condition over numbers or with calls, true or false, and
// bodies the reader takes over from (a range first in a statement).
TEST_F(CallCost, ValueHeldAcrossIfsAndBodiesTheReaderTakesOver)
{
    // An outcome is written as value|type, an error starts with an exclamation mark, and global
    // rows add the variables left behind in braces. The first two rows show the held value: with 1
    // < 2 the body's 5 is the result, with 3 < 2 the 'ab' assigned before the if still stands. A
    // Sub that ends without a return gives its caller nothing, whatever its if left held, hence
    // the lone slash. A variable also keeps the type of its first value, so s = 1 after s = 'h3'
    // is refused.
    runCases({
        {false, 64, 1000000,
         "s = 'ab'\r\nif 1 < 2 then\r\nt = 5\r\nend",
         "5|integer",
         "5|integer"},
        {false, 64, 1000000,
         "s = 'ab'\r\nif 3 < 2 then\r\nt = 5\r\nend",
         "ab|string",
         "ab|string"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ns = 'q' & n\r\nif n < 2 then\r\nt = 1\r\nend\r\nend sub\r\nf(1) & '/' & f(5)",
         "/|string",
         "/|string"},
        {true, 64, 1000000,
         "sub f(n As String)\r\nif n = 'a' then\r\nn = n & 'b'\r\nelse\r\nn = n & 'c'\r\nend\r\nreturn n\r\nend sub\r\nf('a') & f('z')",
         "abzc|string {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\n'x' & n\r\nif n < 2 then n = 9\r\nend sub\r\nf(1) & f(3)",
         "|string",
         "|string"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\n$[1, 2]\r\nreturn n + 1\r\nend sub\r\nf(3) + f(4)",
         "9|double",
         "9|double"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nif n > 1 then\r\n$[1, 2]\r\nend\r\nreturn n * 2\r\nend sub\r\nf(1) + f(3)",
         "8|double {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {false, 64, 1000000,
         "s = 'ab'\r\nif LEN(s) > 5 then\r\nt = 5\r\nend",
         "ab|string",
         "ab|string"},
        {false, 64, 1000000,
         "s = 'ab'\r\nif s = 'ab' then\r\nt = 5\r\nelse\r\nt = 6\r\nend",
         "ab|string",
         "ab|string"},
        {true, 64, 1000000,
         "sub g(n As Variant)\r\nreturn n > 1\r\nend sub\r\nsub f(n As Variant)\r\ns = 'h' & n\r\nif g(n) then\r\ns = 1\r\nend\r\nreturn s\r\nend sub\r\nf(0) & '/' & f(3)",
         "!8行目 : s string に integerは 代入できません// {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {s 4000002 1000006 0 'h3'}",
         "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {s 4000002 1000006 0 'h3'}"},
        {false, 64, 1000000,
         "s = 'ab'\r\nif LEN(s) > 1 then\r\nend",
         "ab|string",
         "ab|string"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\ns = 'h' & n\r\nif LEN(s) > 1 then\r\nend\r\nend sub\r\nq = f(12)\r\ns = 'ab'\r\nif s = 'ab' then\r\nend\r\nq & s",
         "ab|string",
         "ab|string"},
    });
}

// Errors inside calls name their own line; labels and gotos inside called bodies; recursion at
// the depth limit and past the step limit.
TEST_F(CallCost, ErrorsLabelsAndLimitsInsideCalls)
{
    runCases({
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nx = 1\r\nreturn n / zz\r\nend sub\r\ny = 2\r\nf(3)",
         "!3行目 : エラー：zz は未定義です//",
         "!3行目 : エラー：zz は未定義です//"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn 10 / n\r\nend sub\r\ns = 0\r\nfor i = 2 to 0 step -1\r\ns = s + f(i)\r\nnext\r\ns",
         "!3行目 : ゼロ除算エラー//",
         "!3行目 : ゼロ除算エラー//"},
        {true, 64, 1000000,
         "sub r(n As Variant)\r\nif n = 0 then\r\nreturn 1 / n\r\nend\r\nreturn r(n - 1)\r\nend sub\r\nr(3)",
         "!4行目 : ゼロ除算エラー// {r 4000001 1000001 0 ''}",
         "!1行目 : Sub：r は定義済です // {r 4000001 1000001 0 ''}"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nk = 0\r\nlabel a\r\nk = k + 1\r\nif k < n then goto a\r\nreturn k\r\nend sub\r\nf(4) + f(2)",
         "6|double",
         "6|double"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nif n > 0 then\r\ngoto b\r\nend\r\nreturn 1\r\nlabel b\r\nreturn 2\r\nend sub\r\nf(1) & f(0)",
         "!3行目 : 未定義のラベル// {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''}"},
        {true, 5, 1000000,
         "sub r(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) + r(4)",
         "!5行目 : エラー：呼び出しの入れ子が深すぎます// {r 4000001 1000001 0 ''}",
         "!1行目 : Sub：r は定義済です // {r 4000001 1000001 0 ''}"},
        {true, 5, 1000000,
         "sub r(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nx = 1\r\nr(5)",
         "!5行目 : エラー：呼び出しの入れ子が深すぎます// {r 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}",
         "!1行目 : Sub：r は定義済です // {r 4000001 1000001 0 ''} {x 4000002 1000004 3ff0000000000000 ''}"},
        {true, 64, 200,
         "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nend\r\nreturn fib(n - 1) + fib(n - 2)\r\nend sub\r\nfib(10)",
         "!2行目 : エラー：実行ステップ数の上限を超えました// {fib 4000001 1000004 0 ''}",
         "!1行目 : Sub：fib は定義済です // {fib 4000001 1000004 0 ''}"},
        {true, 64, 1000000,
         "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nend\r\nreturn fib(n - 1) + fib(n - 2)\r\nend sub\r\nfib(10)",
         "55|double {fib 4000001 1000004 0 ''}",
         "!1行目 : Sub：fib は定義済です // {fib 4000001 1000004 0 ''}"},
    });
}

// Subs running other texts through RUN, from statements and loops; a Sub's assignment whose
// target is another entry in each caller's scope; values made afresh by calls; calls of
// several argument counts one after another, an argument failing among them.
TEST_F(CallCost, OtherTextsAndTargetsFoundPerScope)
{
    // A Sub's assignment looks for its target through the caller's scope. With t = 10, g(0) makes
    // the outer t 11; called from f(100), the same statement finds f's parameter, makes it 101,
    // and f returns 101 + 101 = 202, leaving the outer t at 11. A value joined with '' is a
    // string, so f(2) + 1 gives 21. In the row with 1 / (i - 3) two passes succeed before i = 3
    // divides by zero. An argument left out reads as nothing: f(1) with two parameters gives 1.
    runCases({
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn RUN('ret.txt') + n\r\nend sub\r\ny = f(1)\r\nt = 0\r\nfor i = 1 to 3\r\nt = t + f(i)\r\nnext\r\ny & '/' & t",
         "1/6|string",
         "1/6|string"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn RUN('sub.txt') + n\r\nend sub\r\nf(1) + f(2)",
         "12|string",
         "12|string"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nreturn RUN('sub.txt') + n\r\nend sub\r\nf(1) + f(2)",
         "!\t0行目 : Sub：h は定義済です // {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''}"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nv = RUN('loop.txt')\r\nreturn v + n\r\nend sub\r\nf(1) & '/' & f(2)",
         "1/2|string",
         "1/2|string"},
        {true, 64, 1000000,
         "sub g(d As Variant)\r\nt = t + 1\r\nreturn t\r\nend sub\r\nsub f(t As Variant)\r\nreturn g(0) + t\r\nend sub\r\nt = 10\r\ng(0) & ',' & f(100) & ',' & t",
         "11,202,11|string {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {t 4000002 1000004 4026000000000000 ''}",
         "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {t 4000002 1000004 4026000000000000 ''}"},
        {false, 64, 1000000,
         "sub g(d As Variant)\r\nt = t + 1\r\nreturn t\r\nend sub\r\nsub f(t As Variant)\r\nreturn g(0) + t\r\nend sub\r\nt = 10\r\ng(0) & ',' & f(100) & ',' & t",
         "11,202,11|string",
         "11,202,11|string"},
        {false, 64, 1000000,
         "sub inc(n As Variant)\r\nreturn n + 1\r\nend sub\r\nw = ''\r\nfor i = 1 to 3\r\nz = inc(i)\r\nw = z & w\r\nnext\r\nw",
         "432|string",
         "432|string"},
        {true, 64, 1000000,
         "sub r(n As Variant)\r\nv = n\r\nif n > 0 then\r\nr(n - 1)\r\nend\r\nreturn v\r\nend sub\r\nv = 'g'\r\nr(3) & v",
         "!3行目 : v string に integerは 代入できません// {r 4000001 1000001 0 ''} {v 4000002 1000006 0 'g'}",
         "!1行目 : Sub：r は定義済です // {r 4000001 1000001 0 ''} {v 4000002 1000006 0 'g'}"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n & ''\r\nend sub\r\nx = f(1.5)\r\ny = f('a')\r\nz = f(2) + 1\r\nx & y & z",
         "1.5a21|string",
         "1.5a21|string"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nfor i = 1 to 2\r\nq = f(i)\r\nnext\r\nf = 3\r\nq",
         "!7行目 : f：関数呼び出しに'('がありません//",
         "!7行目 : f：関数呼び出しに'('がありません//"},
        {false, 64, 1000000,
         "sub f(a As Variant, b As Variant, c As Variant, d As Variant, e As String)\r\nreturn a & b & c & d & e\r\nend sub\r\nsub g(a As Variant)\r\nreturn a & '!'\r\nend sub\r\nsub h()\r\nreturn 'h'\r\nend sub\r\nx = f(1, 'b', 2.5, '', 'e') & g('q')\r\ny = LEFT('abc', 2) & f('z', 1, 2, 3, 4)\r\nz = g(f(1, 2, 3, 4, 5)) & h\r\nx & y & z & MID('abcdef', 2, 3) & g(7)",
         "1b2.5eq!abz123412345!hbcd7!|string",
         "1b2.5eq!abz123412345!hbcd7!|string"},
        {false, 64, 1000000,
         "sub f(a As Variant, b As Variant, c As Variant)\r\nreturn a + b + c\r\nend sub\r\ns = 0\r\nfor i = 1 to 4\r\ns = s + f(i, i * 2, 3)\r\ns = s + f(i, 1 / (i - 3), 3)\r\nnext\r\ns",
         "!7行目 : ゼロ除算エラー//",
         "!7行目 : ゼロ除算エラー//"},
        {true, 64, 1000000,
         "sub f(a As Variant, b As Integer, c As String)\r\nreturn a & b & c\r\nend sub\r\ny = f(1, 2, 'c')\r\nz = f('x', 'y', 3)\r\ny & z",
         "!5行目 : 引数の型が間違っています f(a As Variant, b As Integer, c As String)// {f 4000001 1000001 0 ''} {y 4000002 1000006 0 '12c'}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {y 4000002 1000006 0 '12c'}"},
        {false, 64, 1000000,
         "sub f(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nf(1)",
         "1|string",
         "1|string"},
    });
}

// Labels a text run by RUN makes in its own table go with it: the caller reads its names as
// before, the same name made a label or a variable afterwards; global Subs make them in the
// own table, where they stay.
TEST_F(CallCost, LabelsOfATextRunGoWithIt)
{
    // The label has the name that the first and fourth scripts assign to after the RUN, so a label
    // that outlived its text would turn v = ... into a syntax error.
    write("lab.txt", "label v\r\nreturn 2");
    // Runs another text from inside a text, so two sets of labels have to go, the inner v and the
    // outer a.
    write("two.txt", "label a\r\nreturn RUN('lab.txt') + 1");
    // The label has the name of a Sub in the last script, which calls that Sub after the RUN.
    write("g1.txt", "label g1\r\nreturn 2");
    // Kept apart from the rows because most of these scripts run twice, with local and with global
    // names, and the two rows must differ in nothing but that.
    const char* const scripts[] = {
        "sub f(n As Variant)\r\nw = RUN('lab.txt')\r\nv = w + n\r\nreturn v\r\nend sub\r\nf(1) & '/' & f(2)",
        "sub f(n As Variant)\r\nw = RUN('two.txt')\r\nlabel a\r\nv = w + n\r\nreturn v\r\nend sub\r\nf(1) & '/' & f(2)",
        "sub f(n As Variant)\r\nlabel a\r\nw = RUN('loop.txt')\r\ngoto b\r\nlabel b\r\nreturn w + n\r\nend sub\r\nf(1) & '/' & f(2)",
        "w = RUN('lab.txt')\r\nv = w + 1\r\nfor i = 1 to 2\r\nv = v + RUN('loop.txt')\r\nnext\r\nv",
        "sub g1(n As Variant)\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nw = RUN('g1.txt')\r\nreturn g1(n) + w\r\nend sub\r\nf(1) & f(2)",
    };
    // Local rows go on as if the text had made no label. In global rows the label stays: v can't
    // be assigned, label a is refused as defined, and g1 no longer names the Sub, so the second
    // run already fails at the line that declares it. The third script stops at goto b, whose
    // label comes later. In the last row the step limit is met inside the text, and the outcome
    // holds two messages, the one of the text, led by a tab, and then the caller's.
    runCases({
        {false, 64, 1000000, scripts[0], "1/2|string",
         "1/2|string"},
        {true, 64, 1000000, scripts[0], "!3行目 : 式の構文エラー// {f 4000001 1000001 0 ''} {w 4000002 1000006 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {w 4000002 1000006 0 ''}"},
        {false, 64, 1000000, scripts[1], "1/2|string",
         "1/2|string"},
        {true, 64, 1000000, scripts[1], "!3行目 : label：a は定義済です // {f 4000001 1000001 0 ''} {w 4000002 1000006 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {w 4000002 1000006 0 ''}"},
        {false, 64, 1000000, scripts[2], "!4行目 : 未定義のラベル//",
         "!4行目 : 未定義のラベル//"},
        {false, 64, 1000000, scripts[3], "1|string",
         "1|string"},
        {true, 64, 1000000, scripts[3], "!2行目 : 式の構文エラー// {w 4000002 1000006 0 ''}",
         "!\t0行目 : label：v は定義済です //2行目 : 式の構文エラー// {w 4000002 1000006 0 ''}"},
        {false, 64, 1000000, scripts[4], "12|string",
         "12|string"},
        {true, 64, 1000000, scripts[4], "!6行目 : 式の構文エラー// {g1 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {w 4000002 1000006 0 ''}",
         "!1行目 : 構文エラー// {g1 4000001 1000001 0 ''} {f 4000001 1000001 0 ''} {w 4000002 1000006 0 ''}"},
        {false, 64, 30, "sub f(n As Variant)\r\nv = RUN('loop.txt')\r\nreturn v + n\r\nend sub\r\nf(1) & '/' & f(2)", "!\t4行目 : エラー：実行ステップ数の上限を超えました//3行目 : エラー：実行ステップ数の上限を超えました//",
         "!\t4行目 : エラー：実行ステップ数の上限を超えました//3行目 : エラー：実行ステップ数の上限を超えました//"},
    });
}
