// Calls whose callee is kept with the call from one call to the next: the same place called
// with another entry behind its name (a Sub of the same text declared elsewhere, a Sub shadowed
// by a variable of a caller's scope, a label made under the name), bodies rebuilt while they
// run, and other texts run from inside calls. Each script runs twice in one interpreter; every
// variable's bits are compared after each run.
#include "ObservedRuns.h"

namespace {

class CallCost2 : public ObservedRuns {
protected:
    void SetUp() override
    {
        ObservedRuns::SetUp();
        write("ret.txt", "x = 5\r\nreturn x + 1");
        // a Sub of the same text as the script's own, declared by the file
        write("same.txt", "sub f(n As Variant)\r\nif n > 0 then\r\nreturn f(g(n - 1)) + 1\r\nend\r\nreturn 0\r\nend sub\r\nreturn f(2) * 10");
    }
};

} // namespace

// The same call found as another entry: a Sub of the same text from another file, a Sub named
// like a variable of a caller's scope, in a loop that alternates the two.
TEST_F(CallCost2, CalleeFoundAnewWhenAnotherEntryHoldsTheName)
{
    runCases({
        {true, 64, 1000000,
         "sub g(n As Variant)\r\nif n = 1 then\r\nreturn RUN('same.txt') + n\r\nend\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nif n > 0 then\r\nreturn f(g(n - 1)) + 1\r\nend\r\nreturn 0\r\nend sub\r\nf(3)",
         "!\t0行目 : Sub：f は定義済です // {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}",
         "!1行目 : Sub：g は定義済です // {g 4000001 1000001 0 ''} {f 4000001 1000001 0 ''}"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) & '.'\r\nend sub\r\nsub g(f As Variant)\r\nreturn h(2)\r\nend sub\r\nh(1) & '/' & g('abc') & '/' & h(3)",
         "2./b/6.|string",
         "2./b/6.|string"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) & '.'\r\nend sub\r\nsub g(f As Variant)\r\nreturn h(2)\r\nend sub\r\nh(1) & '/' & g('abc') & '/' & h(3)",
         "2./b/6.|string {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) + f(n + 1)\r\nend sub\r\nsub g(f As Variant)\r\nreturn h(1)\r\nend sub\r\nh(1) & '/' & g(5) & '/' & h(3)",
         "!5行目 : 配列ではありません//",
         "!5行目 : 配列ではありません//"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) & '.'\r\nend sub\r\nsub g(f As Variant)\r\nreturn h(2) & h(3)\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & h(i) & g('abc') & h(i) & ','\r\nnext\r\ns",
         "2.c2.,4.c4.,6.c6.,|string",
         "2.c2.,4.c4.,6.c6.,|string"},
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) + f(n + 1)\r\nend sub\r\nsub g(n As Variant)\r\nf = 'abcdef'\r\nreturn h(n)\r\nend sub\r\nh(1) & '/' & g(2)",
         "!8行目 : f：関数呼び出しに'('がありません//",
         "!8行目 : f：関数呼び出しに'('がありません//"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) + 1\r\nend sub\r\nsub g(f As Variant)\r\nreturn h(f)\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & h(i) & g('xyz') & ','\r\nnext\r\ns",
         "!5行目 : インデックスが範囲外// {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {s 4000002 1000006 0 ''} {i 4000002 1000004 3ff0000000000000 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''} {s 4000002 1000006 0 ''} {i 4000002 1000004 3ff0000000000000 ''}"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) + 1\r\nend sub\r\nsub g(f As Variant)\r\nreturn h(2)\r\nend sub\r\nh(1) & '/' & g(7) & '/' & h(1)",
         "!5行目 : 配列ではありません// {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {g 4000001 1000001 0 ''}"},
    });
}

// A label made under the Sub's name, and labels made while the body runs, so that the body is
// built again for the calls under it.
TEST_F(CallCost2, LabelsMadeWhileBodiesRun)
{
    runCases({
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub k(n As Variant)\r\nif n = 2 then\r\nlabel f\r\nend\r\nreturn f(n) * 2\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & k(i) & ','\r\nnext\r\ns",
         "!8行目 : 式の構文エラー//",
         "!8行目 : 式の構文エラー//"},
        {true, 64, 1000000,
         "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nsub k(n As Variant)\r\nif n = 2 then\r\nlabel f\r\nend\r\nreturn f(n) * 2\r\nend sub\r\ns = ''\r\nfor i = 1 to 3\r\ns = s & k(i) & ','\r\nnext\r\ns",
         "!8行目 : 式の構文エラー// {f 4000001 1000001 0 ''} {k 4000001 1000001 0 ''} {s 4000002 1000006 0 ''} {i 4000002 1000004 3ff0000000000000 ''}",
         "!1行目 : 構文エラー// {f 4000001 1000001 0 ''} {k 4000001 1000001 0 ''} {s 4000002 1000006 0 ''} {i 4000002 1000004 3ff0000000000000 ''}"},
        {true, 64, 1000000,
         "sub r(n As Variant)\r\ns = n\r\nif n = 2 then\r\nlabel q\r\nend\r\nif n > 0 then\r\nt = r(n - 1)\r\nreturn t + s\r\nend\r\nreturn 100\r\nend sub\r\nr(4) & '/' & r(3)",
         "!4行目 : label：q は定義済です // {r 4000001 1000001 0 ''} {s 4000002 1000004 4008000000000000 ''}",
         "!1行目 : Sub：r は定義済です // {r 4000001 1000001 0 ''} {s 4000002 1000004 4008000000000000 ''}"},
        {true, 5, 1000000,
         "sub r(n As Variant)\r\nif n = 2 then\r\nlabel q\r\nend\r\nif n > 0 then\r\nreturn r(n - 1) + n\r\nend\r\nreturn 100\r\nend sub\r\nr(3) + r(9)",
         "!3行目 : label：q は定義済です // {r 4000001 1000001 0 ''}",
         "!1行目 : Sub：r は定義済です // {r 4000001 1000001 0 ''}"},
        {true, 64, 1000000,
         "z = 0\r\nsub r(n As Variant)\r\nif n = 2 then\r\nif z = 0 then\r\nlabel q\r\nend\r\nz = z + 1\r\nend\r\nif n > 0 then\r\nt = r(n - 1)\r\nreturn t + n * 10\r\nend\r\nreturn 100\r\nend sub\r\nr(4) & '/' & r(3) & '/' & z",
         "!5行目 : label：q は定義済です // {z 4000002 1000004 0 ''} {r 4000001 1000001 0 ''}",
         "!2行目 : Sub：r は定義済です // {z 4000002 1000004 0 ''} {r 4000001 1000001 0 ''}"},
        {true, 64, 1000000,
         "z = 0\r\nsub fib(n As Integer) As Integer\r\nif n = 3 then\r\nif z = 0 then\r\nlabel q\r\nend\r\nz = z + 1\r\nend\r\nif n < 2 then\r\nreturn n\r\nend\r\nreturn fib(n - 1) + fib(n - 2)\r\nend sub\r\nfib(9) & '/' & z",
         "!5行目 : label：q は定義済です // {z 4000002 1000004 0 ''} {fib 4000001 1000004 0 ''}",
         "!2行目 : Sub：fib は定義済です // {z 4000002 1000004 0 ''} {fib 4000001 1000004 0 ''}"},
    });
}

// Other texts run from inside calls, nested in arguments, under the step limit.
TEST_F(CallCost2, OtherTextsRunInsideNestedCalls)
{
    runCases({
        {false, 64, 1000000,
         "sub f(n As Variant)\r\nreturn RUN('ret.txt') + n\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) + f(f(n))\r\nend sub\r\nh(1) & '/' & h(2)",
         "11/22|string",
         "11/22|string"},
        {true, 64, 200,
         "sub f(n As Variant)\r\nreturn RUN('ret.txt') + n\r\nend sub\r\nsub h(n As Variant)\r\nreturn f(n) + f(f(n))\r\nend sub\r\nh(1) + h(2) + h(3) + h(4) + h(5) + h(6) + h(7) + h(8)",
         "1122334455667788|string {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {x 4000002 1000004 4014000000000000 ''}",
         "!1行目 : Sub：f は定義済です // {f 4000001 1000001 0 ''} {h 4000001 1000001 0 ''} {x 4000002 1000004 4014000000000000 ''}"},
    });
}
