// A goto out of a loop's pass in a Sub's body leaves the loop pending; a return, exit or
// continue there reads the rest of the body skipping. The body's statements may end at the
// loop's own closing word, the reader reading on past it, or at "end sub", which the pending
// loop reads as two statements of its own: the second fails for want of a name. Each script
// runs twice in one interpreter.
#include "TwoRunCases.h"

namespace {

// for, while and do pending at the body's end; a label, a continued loop and a second pending
// level in the rest; local and global Subs
TEST(FlowMore, PendingAtTheSubsEnd)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\nlabel after\r\nnext\r\ns = 'late'\r\nend sub\r\nf(2) & '/' & f(3)",
         "", "16行目 : 構文エラー",
         "", "16行目 : 構文エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\nlabel after\r\nnext\r\ns = 'late'\r\nend sub\r\nf(2) & '/' & f(3)",
         "", "4行目 : label：top は定義済です ",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\n  w = w + 1\r\n  s = s & w\r\n  if c < n then goto top\r\nwend\r\ns = s & '/'\r\nif c = n then exit\r\ns = s & 'x'\r\nwend\r\nreturn s & c\r\nend sub\r\nf(2)",
         "112/2|string", "",
         "112/2|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then continue\r\ns = s & 'x'\r\nnext\r\nreturn s & c\r\nend sub\r\nf(2)",
         "", "11行目 : continueがループの中にない",
         "", "11行目 : continueがループの中にない"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then exit\r\nlabel m\r\ns = s & 'x'\r\nend sub\r\nf(2)",
         "", "14行目 : 構文エラー",
         "", "14行目 : 構文エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo\r\n  s = s & c\r\n  if c < n then goto top\r\nloop until c > 0\r\nif c = n then return s\r\ns = s & 'x'\r\nEnd\tSub\r\nf(3)",
         "", "12行目 : 構文エラー",
         "", "12行目 : 構文エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c = n then return s\r\nend sub\r\nf(2)",
         "", "11行目 : 構文エラー",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "12行目 : 構文エラー",
         "", "12行目 : 構文エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(1) & f(2)",
         "1123|string", "",
         "1123|string", ""},
    });
}

// the step limit met before the rest, inside it, at "end" and "sub", and after them
TEST(FlowMore, StepLimitsAtTheSubsEnd)
{
    runTwoRunCases({
        {false, 64, 31, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then exit\r\nlabel m\r\ns = s & 'x'\r\nend sub\r\nf(2)",
         "", "13行目 : エラー：実行ステップ数の上限を超えました",
         "", "13行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 32, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then exit\r\nlabel m\r\ns = s & 'x'\r\nend sub\r\nf(2)",
         "", "14行目 : エラー：実行ステップ数の上限を超えました",
         "", "14行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 33, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then exit\r\nlabel m\r\ns = s & 'x'\r\nend sub\r\nf(2)",
         "", "14行目 : エラー：実行ステップ数の上限を超えました",
         "", "14行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 34, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then exit\r\nlabel m\r\ns = s & 'x'\r\nend sub\r\nf(2)",
         "", "14行目 : 構文エラー",
         "", "14行目 : 構文エラー"},
        {false, 64, 70, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\nlabel after\r\nnext\r\ns = 'late'\r\nend sub\r\nf(2) & '/' & f(3)",
         "", "13行目 : エラー：実行ステップ数の上限を超えました",
         "", "13行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 71, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\nlabel after\r\nnext\r\ns = 'late'\r\nend sub\r\nf(2) & '/' & f(3)",
         "", "15行目 : エラー：実行ステップ数の上限を超えました",
         "", "15行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 72, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\nlabel after\r\nnext\r\ns = 'late'\r\nend sub\r\nf(2) & '/' & f(3)",
         "", "16行目 : エラー：実行ステップ数の上限を超えました",
         "", "16行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 73, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\nlabel after\r\nnext\r\ns = 'late'\r\nend sub\r\nf(2) & '/' & f(3)",
         "", "16行目 : エラー：実行ステップ数の上限を超えました",
         "", "16行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 74, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\nlabel after\r\nnext\r\ns = 'late'\r\nend sub\r\nf(2) & '/' & f(3)",
         "", "16行目 : 構文エラー",
         "", "16行目 : 構文エラー"},
        {false, 64, 38, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 39, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 40, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 41, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 42, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 43, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "12行目 : 構文エラー",
         "", "12行目 : 構文エラー"},
    });
}

// A for or while without its closing word whose body ends the text in a comment: each pass
// reads to the comment, where the while reads its condition again and the for fails; the
// passes run compiled. An empty text literal ending the text is its end to a while's pass too.
TEST(FlowMore, OpenLoopsEndingInAComment)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "135|string", "",
         "135|string", ""},
        {true, 64, 100000, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "135|string", "",
         "135|string", ""},
        {false, 64, 100000, "x = 0\r\ns = ''\r\nfor i = 1 to 3\r\nx = x + i\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\nif x > 2 then exit\r\n// c",
         "", "9行目 : for文にnextがありません",
         "", "9行目 : for文にnextがありません"},
        {true, 64, 100000, "x = 0\r\ns = ''\r\nfor i = 1 to 3\r\nx = x + i\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\nif x > 2 then exit\r\n// c",
         "", "9行目 : for文にnextがありません",
         "", "9行目 : for文にnextがありません"},
        {false, 64, 100000, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 0\r\nwhile x < 5\r\nx = g(x)\r\nif x = 3 then\r\ns = x\r\nend\r\n//",
         "0|double", "",
         "0|double", ""},
        {true, 64, 100000, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 0\r\nwhile x < 5\r\nx = g(x)\r\nif x = 3 then\r\ns = x\r\nend\r\n//",
         "0|double", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "x = 0\r\nwhile x < 3\r\nx = x + 1\r\nif x = 2 then end\r\n// c",
         "2|double", "",
         "2|double", ""},
        {true, 64, 100000, "x = 0\r\nwhile x < 3\r\nx = x + 1\r\nif x = 2 then end\r\n// c",
         "2|double", "",
         "2|double", ""},
        {false, 64, 100000, "x = 0\r\nwhile x < 3\r\nx = x + 1\r\ns = x\r\n''",
         "0|double", "",
         "0|double", ""},
        {false, 64, 9, "x = 0\r\nwhile x < 3\r\nx = x + 1\r\ns = x\r\n''",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "x = 0\r\nwhile x < 3\r\nx = x + 1\r\ns = x\r\n''",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "x = 0\r\nwhile x < 3\r\nx = x + 1\r\ns = x\r\n''", "0|double", "", "0|double", ""},
    });
}

// the step limit met in the last passes and at the comment
TEST(FlowMore, StepLimitsInOpenLoops)
{
    runTwoRunCases({
        {false, 64, 25, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 26, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 28, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 29, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 30, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 31, "x = 0\r\ns = ''\r\nwhile x < 6\r\nx = x + 1\r\nif x mod 2 = 0 then continue\r\ns = s & x\r\nif x > 4 then exit\r\n// the end",
         "135|string", "",
         "135|string", ""},
        {false, 64, 12, "x = 0\r\ns = ''\r\nfor i = 1 to 3\r\nx = x + i\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\nif x > 2 then exit\r\n// c",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "x = 0\r\ns = ''\r\nfor i = 1 to 3\r\nx = x + i\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\nif x > 2 then exit\r\n// c",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14, "x = 0\r\ns = ''\r\nfor i = 1 to 3\r\nx = x + i\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\nif x > 2 then exit\r\n// c",
         "", "8行目 : エラー：実行ステップ数の上限を超えました",
         "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 15, "x = 0\r\ns = ''\r\nfor i = 1 to 3\r\nx = x + i\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\nif x > 2 then exit\r\n// c",
         "", "8行目 : エラー：実行ステップ数の上限を超えました",
         "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 16, "x = 0\r\ns = ''\r\nfor i = 1 to 3\r\nx = x + i\r\nfor j = 1 to 2\r\ns = s & j\r\nnext\r\nif x > 2 then exit\r\n// c",
         "", "9行目 : for文にnextがありません",
         "", "9行目 : for文にnextがありません"},
    });
}

// a do without its "loop" whose body ends the text in an empty literal: the pass ends there as
// at the text's end, the literal no statement; what the body's last statements leave held
// (skipped ones too), under step limits around its end
TEST(FlowMore, OpenDoEndingInAnEmptyLiteral)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\ndo\r\ny = 3\r\n''",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "x = 0\r\ndo until x > 2\r\ny = 6 / (2 - x)\r\nx = x + 1\r\ncontinue\r\ny = 0\r\n''",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "s = 'a'\r\ndo while 0\r\ns = s & 'b'\r\n''",
         "b|string", "",
         "b|string", ""},
        {false, 64, 100000, "x = 1\r\ndo\r\nx = x + 1\r\nif x > 1 then exit\r\nx = 9\r\n''",
         "9|integer", "",
         "9|integer", ""},
        {false, 64, 100000, "x = 0\r\ndo\r\nx = x + 1\r\nif x < 3 then goto more\r\nlabel more\r\ny = x\r\n''",
         "", "4行目 : 未定義のラベル",
         "", "4行目 : 未定義のラベル"},
        {false, 64, 2, "x = 0\r\ndo\r\ny = 3\r\n''",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "x = 0\r\ndo\r\ny = 3\r\n''",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 4, "x = 0\r\ndo until x > 2\r\ny = 6 / (2 - x)\r\nx = x + 1\r\ncontinue\r\ny = 0\r\n''",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 0\r\ndo until x > 2\r\ny = 6 / (2 - x)\r\nx = x + 1\r\ncontinue\r\ny = 0\r\n''",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "x = 0\r\ndo until x > 2\r\ny = 6 / (2 - x)\r\nx = x + 1\r\ncontinue\r\ny = 0\r\n''",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 4, "x = 1\r\ndo\r\nx = x + 1\r\nif x > 1 then exit\r\nx = 9\r\n''",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 1\r\ndo\r\nx = x + 1\r\nif x > 1 then exit\r\nx = 9\r\n''",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "x = 1\r\ndo\r\nx = x + 1\r\nif x > 1 then exit\r\nx = 9\r\n''",
         "9|integer", "",
         "9|integer", ""},
    });
}

} // namespace

// The passes the loop code counts end at an empty literal ending the text too, as the reader's
// passes do: a do headed by a comment, and an open do inside an open while's pass.
TEST(FlowMore, LoopPassesEndingInAnEmptyLiteral)
{
    // Neither loop is closed. The literal ends the do's only pass and, with it, the while's first;
    // x is then 1, so x < 1 read again is false and its 0|double replaces the 3 that y = 3 left. A
    // value of 3|integer here would mean the while did not go back to its condition.
    const char* inWhile = "x = 0\r\nwhile x < 1\r\nx = x + 1\r\ndo\r\ny = 3\r\n''";
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\ndo // c\r\ny = 3\r\n''", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 0\r\ndo // c\r\ny = 3\r\nz = 4\r\n''", "4|integer", "", "4|integer", ""},
        {false, 64, 7, "x = 0\r\ndo // c\r\ny = 3\r\n''", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, inWhile, "0|double", "", "0|double", ""},
        {false, 64, 9, inWhile, "0|double", "", "0|double", ""},
        {false, 64, 8, inWhile, "", "5行目 : エラー：実行ステップ数の上限を超えました", "",
         "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, inWhile, "", "4行目 : エラー：実行ステップ数の上限を超えました", "",
         "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}
