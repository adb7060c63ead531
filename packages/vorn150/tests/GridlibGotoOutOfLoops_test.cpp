// A goto out of a loop's pass to a statement of the body's own list: the loop stays pending
// there, so the statements after the landing are read as the loop's own until its closing word
// (next, wend, loop), where it takes its pass step; one level deeper on each goto back.
#include "TwoRunCases.h"

namespace {

// back landings, the closing word met later in the list, the list's end, the limits, exit,
// continue, return and end while pending, a label made again, calls, nested ifs and loops
TEST(GotoOutOfLoops, ForAtTheScriptsOwnLevel)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\ne = e + 1\r\ns = s & '/'\r\nif e = 3 then return s\r\nnext",
         "1112///|string", "",
         "1112///|string", ""},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\ne = e + 1\r\ns = s & '/'\r\nif e = 2 then return s",
         "", "12行目 : for文にnextがありません",
         "", "12行目 : for文にnextがありません"},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\ne = e + 1\r\ns = s & '/'\r\nif e = 2 then exit\r\nif i = 2 then continue\r\ns = s & 'x'\r\nnext\r\nc & e & s",
         "3211123/x/|string", "",
         "3211123/x/|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 1000 then goto top\r\nnext\r\nc",
         "", "5行目 : エラー：式の入れ子が深すぎます",
         "", "5行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 300, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 1000 then goto top\r\nnext\r\nc",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nlabel again\r\nfor i = 1 to 2\r\n  if c < 3 then goto top\r\nnext\r\nc",
         "", "6行目 : label：again は定義済です ",
         "", "6行目 : label：again は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nc = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nz = f(c)\r\nfor i = 1 to 2\r\n  s = s & z\r\n  if c < 3 then goto top\r\nnext\r\ne = e + f(1)\r\nif e = 6 then return s\r\nnext",
         "2466|string", "",
         "2466|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nreturn s\r\nend sub\r\nc = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & f(c)\r\n  if c < 2 then goto top\r\nnext\r\ne = e + 1\r\nif e = 2 then return s\r\nnext",
         "", "11行目 : 構文エラー",
         "", "11行目 : 構文エラー"},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 3 then\r\n    s = s & c\r\n    goto top\r\n  end\r\n  s = s & 'i'\r\nnext\r\ne = e + 1\r\nif e = 3 then return s\r\nnext",
         "", "15行目 : nextの位置が誤っている",
         "", "15行目 : nextの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < 3 then goto top\r\n  next\r\n  s = s & 'i'\r\nnext\r\ne = e + 1\r\nif e = 5 then return s\r\nnext",
         "", "15行目 : nextの位置が誤っている",
         "", "15行目 : nextの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nfor k = 1 to 2\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < 3 then goto inner\r\n  next\r\n  s = s & 'k'\r\nnext\r\nc & s",
         "", "5行目 : label：inner は定義済です ",
         "", "5行目 : label：inner は定義済です "},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nlabel mid\r\ns = s & c\r\nfor i = 1 to 2\r\n  if c < 3 then goto top\r\n  if c < 5 then\r\n    c = c + 1\r\n    goto mid\r\n  end\r\nnext\r\ne = e + 1\r\nif e = 5 then return s\r\nnext",
         "", "6行目 : label：mid は定義済です ",
         "", "6行目 : label：mid は定義済です "},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\ne = e + 1\r\nif e = 2 then end\r\nnext\r\ns",
         "2|double", "",
         "2|double", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\nif c = 3 then\r\n  s = s & 'a'\r\nelse\r\n  s = s & 'b'\r\nnext",
         "", "13行目 : nextの位置が誤っている",
         "", "13行目 : nextの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\ngoto nowhere",
         "", "9行目 : 未定義のラベル",
         "", "9行目 : 未定義のラベル"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\nelse\r\nnext",
         "", "9行目 : elseの位置が誤っている",
         "", "9行目 : elseの位置が誤っている"},
    });
}

// a while's pass ends at a continue met while pending; a do reads the condition after the
// "loop" it comes to, whichever that is; a stray wend takes the pass step up to the pass limit
TEST(GotoOutOfLoops, WhileAndDoAtTheScriptsOwnLevel)
{
    // A pending while whose condition fails at the later wend goes on after its own wend, so the
    // first case gets three slashes as the for does. A pending do goes on after the loop word it
    // came to: in 'cacaaab5', c is 5 at 'loop while c < 3', so the do ends there and a single 'b'
    // is added. Where 'loop while e < 5' holds, the body is repeated, which adds '3/' twice. A
    // while or do still pending at the text's end is no error, though a for is. A continue placed
    // after the loop is refused here, while a for takes one.
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\n  w = w + 1\r\n  s = s & w\r\n  if c < 3 then goto top\r\nwend\r\ne = e + 1\r\ns = s & '/'\r\nif e = 3 then return s\r\nwend",
         "1112///|string", "",
         "1112///|string", ""},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 3\r\n  w = w + 1\r\n  s = s & w\r\n  if c < 3 then goto top\r\nwend\r\nif w = 1 then continue\r\ns = s & 'x'\r\nif c < 9 then exit\r\nwend\r\nc & s",
         "", "12行目 : continueがループの中にない",
         "", "12行目 : continueがループの中にない"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\n  w = w + 1\r\n  if c < 3 then goto top\r\nwend\r\ns",
         "|string", "",
         "|string", ""},
        {false, 64, 100000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo\r\n  s = s & c\r\n  if c < 3 then goto top\r\nloop until c > 0\r\ne = e + 1\r\ns = s & '/'\r\nif e = 3 then return s\r\nloop while e < 5",
         "123/3/3/|string", "",
         "123/3/3/|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel out\r\ns = s & 'c'\r\ndo\r\n  c = c + 1\r\n  if c = 2 then goto out\r\n  s = s & 'a'\r\nloop while c < 5\r\ns = s & 'b'\r\nloop while c < 3\r\ns & c",
         "cacaaab5|string", "",
         "cacaaab5|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel out\r\ns = s & 'c'\r\ndo\r\n  c = c + 1\r\n  if c = 2 then goto out\r\n  s = s & 'a'\r\nloop until c > 4\r\ns = s & 'b'\r\nloop\r\ns & c",
         "", "11行目 : loopの位置が誤っている",
         "", "11行目 : loopの位置が誤っている"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo\r\n  if c < 3 then goto top\r\n  s = s & c\r\nloop until c > 0\r\ns",
         "3|string", "",
         "3|string", ""},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo while c < 9\r\n  s = s & c\r\n  if c < 3 then goto top\r\n  exit\r\nloop\r\nif c = 3 then continue\r\ns = s & 'x'\r\nloop\r\nc & s",
         "", "10行目 : continueがループの中にない",
         "", "10行目 : continueがループの中にない"},
        {false, 64, 10000000, "c = 0\r\nlabel out\r\nc = c + 1\r\nwend\r\nwhile 1\r\n  goto out\r\nwend\r\nc",
         "", "4行目 : エラー：ループ回数上限を超えました",
         "", "4行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 10000000, "c = 0\r\nlabel out\r\nc = c + 1\r\nwend\r\nwhile c < 50\r\n  goto out\r\nwend\r\nc",
         "50|integer", "",
         "50|integer", ""},
        {false, 64, 10000000, "c = 0\r\nlabel out\r\nc = c + 1\r\nif c > 3 then continue\r\nwend\r\nwhile c < 50\r\n  goto out\r\nwend\r\nc",
         "", "4行目 : continueがループの中にない",
         "", "4行目 : continueがループの中にない"},
    });
}

// "end sub" met while pending, return and continue while pending, global Subs, the depth,
// step and nesting limits
TEST(GotoOutOfLoops, InSubBodies)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ne = e + 1\r\nif e = n then return s\r\nnext\r\nend sub\r\nf(3) & '/' & f(1)",
         "1112/12|string", "",
         "1112/12|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nreturn s\r\nend sub\r\nf(3)",
         "", "11行目 : 構文エラー",
         "", "11行目 : 構文エラー"},
        {true, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\n  w = w + 1\r\n  s = s & w\r\n  if c < n then goto top\r\nwend\r\nreturn s\r\nwend\r\nend sub\r\nf(2) & f(2)",
         "", "4行目 : label：top は定義済です ",
         "", "1行目 : Sub：f は定義済です "},
        {false, 5, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\ndo\r\n  s = s & c\r\n  if c < n then goto top\r\nloop until c > 0\r\nif n > 0 then s = s & f(0)\r\nreturn s\r\nloop\r\nend sub\r\nf(3)",
         "", "13行目 : 構文エラー",
         "", "13行目 : 構文エラー"},
        {false, 64, 120, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nreturn c\r\nend sub\r\nf(500)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < n then goto top\r\nnext\r\nreturn c\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：式の入れ子が深すぎます",
         "", "5行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\nif i = 1 then continue\r\nif c > 1 then return s\r\nnext\r\nend sub\r\nf(3)",
         "", "13行目 : 構文エラー",
         "", "13行目 : 構文エラー"},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nlabel again\r\nfor i = 1 to 3\r\n  if c < n then goto top\r\nnext\r\nreturn c\r\nend sub\r\nf(3)",
         "", "6行目 : label：again は定義済です ",
         "", "6行目 : label：again は定義済です "},
    });
}

// a for with no next after it: its passes end at the text's end or at "end sub", a goto out of
// one leaves it pending there too
TEST(GotoOutOfLoops, AForWithoutNext)
{
    // At the script's own level the missing next is an error on the text's last line, and it is
    // one even for '4 to 3', which has no pass to make. Inside a Sub the same loop is no error:
    // 'end sub' closes it, and the call gives an empty variant, also where a pass holds 'return
    // s', exit or end. Joining two such results with & gives an empty string. The last two cases
    // jump back up to 1000 times and differ in the third field alone: 100000 lets the nesting
    // limit come first, 300 the step limit.
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\ns = ''\r\nfor i = 1 to 3\r\n  s = s & i",
         "", "4行目 : for文にnextがありません",
         "", "4行目 : for文にnextがありません"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < 3 then goto top",
         "", "7行目 : for文にnextがありません",
         "", "7行目 : for文にnextがありません"},
        {false, 64, 100000, "c = 0\r\ns = ''\r\nfor i = 4 to 3\r\n  s = s & i",
         "", "4行目 : for文にnextがありません",
         "", "4行目 : for文にnextがありません"},
        {false, 64, 100000, "sub f(n As Variant)\r\ns = ''\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if i = n then return s\r\nend sub\r\nf(2)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\ns = ''\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\n  if i = 2 then exit\r\nend sub\r\nf(3)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\ns = ''\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\n  if i = 2 then return s\r\nend sub\r\nf(3) & f(1)",
         "|string", "",
         "|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\ns = ''\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  s = s & i\r\n  if c < n then goto top\r\n  end\r\nend sub\r\nf(3)",
         "|variant", "",
         "|variant", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  if c < n then goto top\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：式の入れ子が深すぎます",
         "", "5行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 300, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\n  if c < n then goto top\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// the nesting gives out inside a Sub called from the statements a goto left pending, the
// reader reading them where the landing is inside an if's part: the next run of the text
// starts afresh and stops where the first did
TEST(GotoOutOfLoops, ARunAfterTheNestingGaveOutStartsAfresh)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\na = 1\r\nc = 0\r\nlabel L1\r\nb = g(c)\r\nfor i = 1 to 4\r\nc = c + 1\r\nif c mod 2 = 0 then goto L1\r\nnext\r\nc",
         "", "2行目 : エラー：式の入れ子が深すぎます",
         "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\na = 1\r\nc = 0\r\nif 1 then\r\nlabel L1\r\nb = g(c)\r\nfor i = 1 to 4\r\nc = c + 1\r\nif c mod 2 = 0 then goto L1\r\nnext\r\nend\r\nc",
         "", "2行目 : エラー：式の入れ子が深すぎます",
         "", "2行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 1000000, "sub g(n As Variant)\r\nx = n + 1\r\nreturn x\r\nend sub\r\na = 1\r\nc = 0\r\nif 1 then\r\nlabel L1\r\nb = g(c)\r\nfor i = 1 to 4\r\nc = c + 1\r\nif c mod 2 = 0 then goto L1\r\nnext\r\nend\r\nc",
         "", "3行目 : エラー：式の入れ子が深すぎます",
         "", "3行目 : エラー：式の入れ子が深すぎます"},
    });
}

// a close request ends the loop at a goto, on the line the goto leaves the reader at
TEST(GotoOutOfLoops, ACloseRequestStopsTheLoop)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  if c < 100 then goto top\r\nnext\r\nc",
         "", "3行目 : エラー：スクリプトが中断されました",
         "", "3行目 : エラー：スクリプトが中断されました"},
        {false, 64, 50000000, "sub f(n As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 1\r\n  w = w + 1\r\n  if c < n then goto top\r\nwend\r\nreturn c\r\nend sub\r\nf(100)",
         "", "4行目 : エラー：スクリプトが中断されました",
         "", "4行目 : エラー：スクリプトが中断されました"},
        {false, 64, 50000000, "c = 0\r\nlabel top\r\nc = c + 1\r\ndo\r\n  if c < 100 then\r\n    goto top\r\n  end\r\nloop until c > 0\r\nc",
         "", "3行目 : エラー：スクリプトが中断されました",
         "", "3行目 : エラー：スクリプトが中断されました"},
    };
    // Nothing in the cases themselves asks for the stop, so they go through this call instead of
    // runTwoRunCases, which the other tests use.
    expectStoppedFromTheStart(cases);
}

} // namespace
