// After an exit, continue or return in the statements a goto out of a pass left a loop pending
// at, the rest of them is read skipping up to the loop's closing word (steps counted, labels
// made), and the loop ends there as the reader ends it. Each script runs twice in one
// interpreter, with local and with global Subs.
#include "TwoRunCases.h"

namespace {

// for, while and do at the script's own level: a skipped if, loop and label among the rest
TEST(PendingRest, ExitContinueAndReturnInLoopsPending)
{
    runTwoRunCases({
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 9\r\n  s = s & c\r\n  c = c + 1\r\n  if c < 4 then goto top\r\nwend\r\ns = s & '/'\r\nif c > 4 then exit\r\nif c = 2 then\r\n  s = s & 'i'\r\nend\r\ns = s & 'x'\r\nwend\r\nc & s",
         "91345678/|string", "",
         "91345678/|string", ""},
        {true, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 9\r\n  s = s & c\r\n  c = c + 1\r\n  if c < 4 then goto top\r\nwend\r\ns = s & '/'\r\nif c > 4 then exit\r\nif c = 2 then\r\n  s = s & 'i'\r\nend\r\ns = s & 'x'\r\nwend\r\nc & s",
         "91345678/|string", "",
         "", "3行目 : label：top は定義済です "},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo\r\n  s = s & c\r\n  if c < 3 then goto top\r\n  exit\r\nloop\r\ns = s & '/'\r\nif c = 3 then continue\r\ns = s & 'x'\r\nloop until c > 2\r\nc & s",
         "3123/|string", "",
         "3123/|string", ""},
        {true, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo\r\n  s = s & c\r\n  if c < 3 then goto top\r\n  exit\r\nloop\r\ns = s & '/'\r\nif c = 3 then continue\r\ns = s & 'x'\r\nloop until c > 2\r\nc & s",
         "3123/|string", "",
         "", "3行目 : label：top は定義済です "},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo while c < 5\r\n  s = s & c\r\n  if c < 3 then goto top\r\n  c = c + 1\r\nloop\r\ns = s & '/'\r\nif c > 3 then return s\r\ns = s & 'x'\r\nloop\r\nc & s",
         "1234/|string", "",
         "1234/|string", ""},
        {true, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo while c < 5\r\n  s = s & c\r\n  if c < 3 then goto top\r\n  c = c + 1\r\nloop\r\ns = s & '/'\r\nif c > 3 then return s\r\ns = s & 'x'\r\nloop\r\nc & s",
         "1234/|string", "",
         "", "3行目 : label：top は定義済です "},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 5\r\n  s = s & c\r\n  if c < 3 then goto top\r\n  c = c + 1\r\nwend\r\ns = s & '/'\r\nif c > 3 then exit\r\nfor j = 1 to 2\r\n  s = s & j\r\nnext\r\nlabel m\r\nwend\r\nc & s",
         "", "15行目 : label：m は定義済です ",
         "", "15行目 : label：m は定義済です "},
        {true, 64, 1000000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 5\r\n  s = s & c\r\n  if c < 3 then goto top\r\n  c = c + 1\r\nwend\r\ns = s & '/'\r\nif c > 3 then exit\r\nfor j = 1 to 2\r\n  s = s & j\r\nnext\r\nlabel m\r\nwend\r\nc & s",
         "", "15行目 : label：m は定義済です ",
         "", "3行目 : label：top は定義済です "},
    });
}

// in a Sub the reader reads on past the closing word after a return or an exit, up to where
// it fails
TEST(PendingRest, InSubs)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nlabel after\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "17行目 : 構文エラー",
         "", "17行目 : 構文エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nlabel after\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "4行目 : label：top は定義済です ",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "16行目 : 構文エラー",
         "", "16行目 : 構文エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "4行目 : label：top は定義済です ",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then exit\r\ns = s & 'x'\r\nif n then\r\n  s = s & 'y'\r\nend\r\nnext\r\nreturn s & c\r\nend sub\r\nf(2) & f(3)",
         "", "18行目 : 構文エラー",
         "", "18行目 : 構文エラー"},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then exit\r\ns = s & 'x'\r\nif n then\r\n  s = s & 'y'\r\nend\r\nnext\r\nreturn s & c\r\nend sub\r\nf(2) & f(3)",
         "", "4行目 : label：top は定義済です ",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// the step limit met before, inside and after the rest read skipping
TEST(PendingRest, StepLimitsAroundTheRest)
{
    runTwoRunCases({
        {false, 64, 48, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 9\r\n  s = s & c\r\n  c = c + 1\r\n  if c < 4 then goto top\r\nwend\r\ns = s & '/'\r\nif c > 4 then exit\r\nif c = 2 then\r\n  s = s & 'i'\r\nend\r\ns = s & 'x'\r\nwend\r\nc & s",
         "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 49, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 9\r\n  s = s & c\r\n  c = c + 1\r\n  if c < 4 then goto top\r\nwend\r\ns = s & '/'\r\nif c > 4 then exit\r\nif c = 2 then\r\n  s = s & 'i'\r\nend\r\ns = s & 'x'\r\nwend\r\nc & s",
         "", "13行目 : エラー：実行ステップ数の上限を超えました",
         "", "13行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 50, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 9\r\n  s = s & c\r\n  c = c + 1\r\n  if c < 4 then goto top\r\nwend\r\ns = s & '/'\r\nif c > 4 then exit\r\nif c = 2 then\r\n  s = s & 'i'\r\nend\r\ns = s & 'x'\r\nwend\r\nc & s",
         "", "15行目 : エラー：実行ステップ数の上限を超えました",
         "", "15行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 51, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nwhile c < 9\r\n  s = s & c\r\n  c = c + 1\r\n  if c < 4 then goto top\r\nwend\r\ns = s & '/'\r\nif c > 4 then exit\r\nif c = 2 then\r\n  s = s & 'i'\r\nend\r\ns = s & 'x'\r\nwend\r\nc & s",
         "", "17行目 : エラー：実行ステップ数の上限を超えました",
         "", "17行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 69, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nlabel after\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 70, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nlabel after\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "14行目 : エラー：実行ステップ数の上限を超えました",
         "", "14行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 71, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nlabel after\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "16行目 : エラー：実行ステップ数の上限を超えました",
         "", "16行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 73, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ns = s & '/'\r\nif c = n then return s & c\r\ns = s & 'x'\r\n-5\r\nlabel after\r\nnext\r\nreturn 'end'\r\nend sub\r\nf(2) & f(3)",
         "", "17行目 : エラー：実行ステップ数の上限を超えました",
         "", "17行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

} // namespace
