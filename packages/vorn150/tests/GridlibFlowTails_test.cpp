// A goto out of a pass or an if's part in a Sub's body leaves the block pending; where the
// body's list ends at a stray closing word, the statements after it are still the body's:
// after a return they are read skipping up to the pending loop's word or "end sub" (whose
// "sub" fails), and with nothing pending they run. Each script runs twice in one interpreter.
#include "TwoRunCases.h"

namespace {

// for, while and do pending over several levels: the rest past each stray word read skipping,
// a loop run inside the pending one, the levels ending at their words or at "end sub"
TEST(FlowTails, LoopsPendingPastStrayClosingWords)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\n  w = w + 1\r\n  s = s & w\r\n  if c < n then goto top\r\nwend\r\nif c = n then return s & c\r\nwend\r\nx = 'q'\r\n'v'\r\nwend\r\ns = 'late'\r\nwend\r\nend sub\r\nf(1) & '/' & f(3) & '/' & f(4)",
         "121/11123/111124|string", "",
         "121/11123/111124|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo\r\n  s = s & c\r\n  if c < n then goto top\r\n  exit\r\nloop\r\ns = s & '/'\r\nif c > 1 then exit\r\nloop\r\ns = s & 'y'\r\nloop\r\nreturn s & c\r\nend sub\r\nf(1) & '/' & f(2) & '/' & f(3)",
         "//|string", "",
         "//|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nfor j = 1 to 2\r\n  if c = n then return s & j\r\nnext\r\nnext\r\ns = s & 'x'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "11231111231|string", "",
         "11231111231|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c = n then return s\r\nnext\r\nif n then\r\n  s = s & 'y'\r\nend\r\nnext\r\nend sub\r\nf(3) & f(2)",
         "1112112|string", "",
         "1112112|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\n  w = w + 1\r\n  s = s & w\r\n  if c < n then goto top\r\nwend\r\nif c = n then return s & c\r\nwend\r\nx = 'q'\r\n'v'\r\nwend\r\ns = 'late'\r\nwend\r\nend sub\r\nf(1) & '/' & f(3) & '/' & f(4)",
         "", "4行目 : label：top は定義済です ",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// ifs pending: each takes a stray "end" as its own, the one outside them reads "sub" of
// "end sub" as a statement; the statements after the ends run where nothing is pending
TEST(FlowTails, IfsPendingUpToEndSub)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\ns = s & c\r\nend\r\ns = s & '/'\r\nreturn s & c\r\nend sub\r\nf(3) & '=' & f(2) & '=' & f(1)",
         "3/3==|string", "",
         "3/3==|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nelse\r\n  c = c * 10\r\nend\r\nreturn c\r\nend sub\r\nf(3)",
         "", "11行目 : 構文エラー",
         "", "11行目 : 構文エラー"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nif c = n then return c\r\nend\r\nx = 5\r\nend\r\nend sub\r\nf(1) & '/' & f(2) & '/' & f(3)",
         "1/2/3|string", "",
         "1/2/3|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nc = c + f(0)\r\nreturn c\r\nend sub\r\nf(2)",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nx = 1\r\nreturn c\r\nend sub\r\nf(3) & f(2)",
         "32|string", "",
         "32|string", ""},
    });
}

// the step limit met in the rest past a stray word, at "end" and "sub", and at the failing "sub"
TEST(FlowTails, StepLimitsPastStrayClosingWords)
{
    runTwoRunCases({
        {false, 64, 37, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "9行目 : エラー：実行ステップ数の上限を超えました",
         "", "9行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 38, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "11行目 : エラー：実行ステップ数の上限を超えました",
         "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 39, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 40, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "14行目 : エラー：実行ステップ数の上限を超えました",
         "", "14行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 41, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "14行目 : エラー：実行ステップ数の上限を超えました",
         "", "14行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 42, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "15行目 : エラー：実行ステップ数の上限を超えました",
         "", "15行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 43, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "15行目 : エラー：実行ステップ数の上限を超えました",
         "", "15行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 44, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nif c = n then return c\r\nx = 1\r\nnext\r\nx = 2\r\n'v'\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(4)",
         "", "15行目 : 構文エラー",
         "", "15行目 : 構文エラー"},
        {false, 64, 17, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nx = 1\r\nreturn c\r\nend sub\r\nf(4)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 18, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nx = 1\r\nreturn c\r\nend sub\r\nf(4)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 19, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nx = 1\r\nreturn c\r\nend sub\r\nf(4)",
         "", "11行目 : エラー：実行ステップ数の上限を超えました",
         "", "11行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 20, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < n then\r\n  goto top\r\nend\r\nend\r\nx = 1\r\nreturn c\r\nend sub\r\nf(4)",
         "", "11行目 : 構文エラー",
         "", "11行目 : 構文エラー"},
    });
}

} // namespace
