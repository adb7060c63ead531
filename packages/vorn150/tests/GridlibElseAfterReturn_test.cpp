// A block if whose then-part ends the call (a return, an exit sub) with an else-part after it:
// the else-part is read skipping, its steps counted, as the text reads it.
#include "TwoRunCases.h"

namespace {

// Two things can go wrong when the then-part has already returned: the else-part may be dropped
// with its steps uncounted, or it may be run for real. The values guard against the second, the
// rows with small limits against the first.
TEST(ElseAfterAReturn, ReadSkippingAsTheTextReads)
{
    runTwoRunCases({
        {true, 64, 100000, "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nelse\r\nreturn fib(n - 1) + fib(n - 2)\r\nend\r\nend sub\r\nfib(12)",
         "144|double", "",
         "", "1行目 : Sub：fib は定義済です "},
        {true, 64, 60, "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nelse\r\nreturn fib(n - 1) + fib(n - 2)\r\nend\r\nend sub\r\nfib(12)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：fib は定義済です "},
        {false, 64, 100000, "q = 0\r\nsub f(n As Variant)\r\nif n > 1 then\r\nq = q + 1\r\nreturn n * 2\r\nelse\r\nq = 5\r\nx = 7\r\nend\r\nreturn -1\r\nend sub\r\nf(3) & ' ' & f(0) & ' ' & q",
         "6 -1 5|string", "",
         "6 -1 5|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to 3\r\nif i = n then\r\nreturn i * 10\r\nelse\r\nz = i\r\nend\r\nnext\r\nreturn 0\r\nend sub\r\nf(2) & ' ' & f(7)",
         "20 0|string", "",
         "20 0|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nif n > 2 then\r\nreturn 'a'\r\nelse\r\nreturn 'b'\r\nend\r\nelse\r\nreturn 'c'\r\nend\r\nend sub\r\nf(3) & f(1) & f(0)",
         "abc|string", "",
         "abc|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse\r\nfor k = 1 to 2\r\nz = k\r\nnext\r\nend\r\nreturn 2\r\nend sub\r\nf(1) & f(0)",
         "12|string", "",
         "12|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse\r\nlabel L\r\nz = 1\r\nend\r\nreturn 2\r\nend sub\r\nf(1) & f(0)",
         "12|string", "",
         "12|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nexit sub\r\nelse\r\nz = 1\r\nend\r\nreturn 2\r\nend sub\r\nf(1) & '/' & f(0)",
         "/2|string", "",
         "/2|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse\r\nz = g1 + 1\r\nreturn z\r\nend\r\nend sub\r\nf(1) & f(1)",
         "11|string", "",
         "11|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return 2\r\nend\r\nend sub\r\nf(1) & f(0)",
         "12|string", "",
         "12|string", ""},
        {false, 64, 19, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse\r\na = 1\r\nb = 2\r\nc = 3\r\nend\r\nend sub\r\nf(1) & f(1) & f(1) & f(1)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nreturn 'top'\r\nelse\r\ny = 2\r\nend\r\ny",
         "top|string", "",
         "top|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nw = 4\r\nif n then\r\nx = 5\r\nreturn\r\nelse\r\ny = 1\r\nend\r\nend sub\r\nf(1) & '/' & f(0)",
         "/|string", "",
         "/|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\n'v'\r\nfor j = 1 to 2\r\nif n then\r\nx = n\r\nreturn\r\nelse\r\nreturn 7\r\nend\r\nnext\r\nend sub\r\nf(6) + 1",
         "3|double", "",
         "3|double", ""},
    });
}

} // namespace
