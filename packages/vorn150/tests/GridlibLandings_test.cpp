// Gotos out of a loop's pass that leave the loop pending where they land: the statements
// read from the landing, a loop's body among them, and the continues read skipped there, run
// as the reader runs them; Sub definitions failing where they are read. Each script runs twice
// in one interpreter.
#include "TwoRunCases.h"

namespace {

// A continue standing outside the body's loops is read skipped as a step while a goto keeps a
// loop pending; read skipped outside any loop it fails where it stands, after the statements
// read before it (a Sub called from a loop runs outside it).
TEST(Landings, ContinuesOutsideTheLoopsReadSkipped)
{
    runTwoRunCases({
        {false, 64, 1000000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\ne = e + 1\r\nif e = 3 then return s & c\r\nif c > 5 then continue\r\ns = s & '/'\r\nnext",
         "1112//3|string", "", "1112//3|string", ""},
        {false, 64, 1000000, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nw = 0\r\nwhile w < 2\r\n  w = w + 1\r\n  s = s & w\r\n  if c < 3 then goto top\r\nwend\r\ne = e + 1\r\nif e = 3 then return s & c\r\nif c > 5 then\r\n  s = s & 'x'\r\n  continue\r\nend\r\ns = s & '/'\r\nwend",
         "1112//3|string", "", "1112//3|string", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ne = e + 1\r\nif e = n then return s & c\r\nif c > n then continue\r\ns = s & '/'\r\nnext\r\nend sub\r\nf(2) & f(3)\r\n",
         "112/21112//3|string", "", "112/21112//3|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < n then goto top\r\nnext\r\ne = e + 1\r\nif e = n then return s & c\r\nif c > n then continue\r\ns = s & '/'\r\nnext\r\nend sub\r\nf(2) & f(3)\r\n",
         "", "5行目 : label：top は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "x = 1\r\nif x > 5 then continue\r\nx = 2",
         "", "2行目 : continueがループの中にない", "", "2行目 : continueがループの中にない"},
        {false, 64, 1000000, "x = 1\r\nif x > 5 then\r\n  y = 1\r\n  rem r\r\n  continue\r\nend\r\nx = 2",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
        {false, 64, 1000000, "for i = 1 to 2\r\n  x = i\r\nnext\r\nif x > 5 then continue else x = 3\r\nx",
         "", "4行目 : continueがループの中にない", "", "4行目 : continueがループの中にない"},
        {false, 64, 1000000, "sub f()\r\nif 0 then continue\r\nreturn 1\r\nend sub\r\nfor i = 1 to 2\r\n  x = f()\r\nnext\r\nx\r\n",
         "", "2行目 : continueがループの中にない", "", "2行目 : continueがループの中にない"},
        {true, 64, 1000000, "sub f()\r\nif 0 then continue\r\nreturn 1\r\nend sub\r\nfor i = 1 to 2\r\n  x = f()\r\nnext\r\nx\r\n",
         "", "2行目 : continueがループの中にない", "", "1行目 : Sub：f は定義済です "},
    });
}

TEST(Landings, StepLimitsOverContinuesReadSkipped)
{
    const StepSweep sweeps[] = {
        {false, "c = 0\r\ne = 0\r\ns = ''\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 2\r\n  s = s & i\r\n  if c < 3 then goto top\r\nnext\r\ne = e + 1\r\nif e = 3 then return s & c\r\nif c > 5 then continue\r\ns = s & '/'\r\nnext",
         "2 3 4 5 6 6 6 7 8 8 5 6 6 6 7 8 8 5 6 6 6 7 8 8 9 7 8 8 9 7 8 8 10 11 11 11 12 12 13 14 7 8 8 10 11 11 11 12 12 13 14 7 8 8 10 11 11 11",
         "1112//3|string", "", "1112//3|string", ""},
        {false, "x = 1\r\nif x > 5 then\r\n  y = 1\r\n  rem r\r\n  continue\r\nend\r\nx = 2",
         "2 3 4 5",
         "", "5行目 : continueがループの中にない", "", "5行目 : continueがループの中にない"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// The goto lands in the body of a loop not running there: its statements are the pending
// loop's own up to that loop's closing word, which the pending loop reads as a statement of its
// own where it is not its own word; every goto back nests one level deeper, a while pending
// there passes up to the pass limit.
TEST(Landings, GotosLandingInALoopsBody)
{
    runTwoRunCases({
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  s = s & 'k'\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < 3 then goto inner\r\n  next\r\n  s = s & '.'\r\nnext\r\nc & s",
         "", "5行目 : label：inner は定義済です ", "", "5行目 : label：inner は定義済です "},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nk = 0\r\nwhile k < 1\r\n  k = k + 1\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < 3 then goto inner\r\n  next\r\n  s = s & '.'\r\nwend\r\nc & s",
         "", "14行目 : for文にnextがありません", "", "14行目 : for文にnextがありません"},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\ndo\r\n  label inner\r\n  c = c + 1\r\n  w = 0\r\n  while w < 2\r\n    w = w + 1\r\n    s = s & w\r\n    if c < 3 then goto inner\r\n  wend\r\n  s = s & '.'\r\nloop until 1\r\nc & s",
         "", "13行目 : loopの位置が誤っている", "", "13行目 : loopの位置が誤っている"},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  if k then\r\n    label inner\r\n    c = c + 1\r\n  end\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < 3 then goto inner\r\n  next\r\n  s = s & '.'\r\nnext\r\nc & s",
         "2|double", "", "2|double", ""},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  label inner\r\n  c = c + 1\r\n  w = 0\r\n  while w < 2\r\n    w = w + 1\r\n    s = s & w\r\n    if c < 3 then goto inner\r\n  wend\r\n  s = s & '.'\r\nnext\r\nc & s",
         "", "13行目 : nextの位置が誤っている", "", "13行目 : nextの位置が誤っている"},
        {false, 64, 1000000, "c = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c = 2 then exit\r\n    if c < 3 then goto inner\r\n  next\r\n  s = s & '.'\r\nnext\r\nc & s",
         "", "4行目 : label：inner は定義済です ", "", "4行目 : label：inner は定義済です "},
        {false, 64, 1000000, "c = 0\r\nfor k = 1 to 1\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    if c < 1000 then goto inner\r\n  next\r\nnext\r\nc",
         "", "5行目 : エラー：式の入れ子が深すぎます", "", "5行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 1000000, "c = 0\r\nfor k = 1 to 1\r\n  label L\r\n  c = c + 1\r\n  while 1\r\n    if c = 1 then goto L\r\n  wend\r\nnext\r\nc",
         "", "7行目 : エラー：ループ回数上限を超えました", "", "7行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < n then goto inner\r\n  next\r\n  s = s & '.'\r\nnext\r\nreturn c & s\r\nend sub\r\nf(2) & f(3)",
         "", "5行目 : label：inner は定義済です ", "", "5行目 : label：inner は定義済です "},
        {true, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < n then goto inner\r\n  next\r\n  s = s & '.'\r\nnext\r\nreturn c & s\r\nend sub\r\nf(2) & f(3)",
         "", "5行目 : label：inner は定義済です ", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\nc = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < n then goto inner\r\n    if c > 2 then return s\r\n  next\r\n  s = s & '.'\r\nnext\r\nreturn c & s\r\nend sub\r\nf(2) & f(3)\r\n",
         "", "5行目 : label：inner は定義済です ", "", "5行目 : label：inner は定義済です "},
    });
}

TEST(Landings, StepLimitsOverLandingsInALoopsBody)
{
    const StepSweep sweeps[] = {
        {false, "c = 0\r\ns = ''\r\nfor k = 1 to 1\r\n  if k then\r\n    label inner\r\n    c = c + 1\r\n  end\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < 3 then goto inner\r\n  next\r\n  s = s & '.'\r\nnext\r\nc & s",
         "2 3 3 3 4 5 6 8 8 8 9 10 10 6 7",
         "2|double", "", "2|double", ""},
        {false, "c = 0\r\ns = ''\r\nk = 0\r\nwhile k < 1\r\n  k = k + 1\r\n  label inner\r\n  c = c + 1\r\n  for j = 1 to 2\r\n    s = s & j\r\n    if c < 3 then goto inner\r\n  next\r\n  s = s & '.'\r\nwend\r\nc & s",
         "2 3 4 5 6 7 8 8 8 9 10 10 7 8 8 8 9 10 10 7 8 8 8 9 10 10 11 9 10 10 11 9 10 10 12 13 14",
         "", "14行目 : for文にnextがありません", "", "14行目 : for文にnextがありません"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// A Sub definition whose name is a number or a keyword, or whose header fails, fails where the
// reader reads it, run or read skipped (a part not taken, a for passing none): the statements
// around it are compiled.
TEST(Landings, SubDefinitionsFailingAtTheirNameOrHeader)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 1\r\nif x then\r\ny = 2\r\nsub 1()\r\nend sub\r\nend",
         "", "4行目 : 構文エラー", "", "4行目 : 構文エラー"},
        {false, 64, 1000000, "x = 0\r\nif x then\r\ny = 1\r\nelse\r\nrem r\r\nsub f(a, b As Integer)\r\nreturn 1\r\nend sub\r\nend\r\nx",
         "", "6行目 : 型が指定されていません", "", "6行目 : 型が指定されていません"},
        {false, 64, 1000000, "for i = 1 to 0\r\ny = 1\r\nsub g(a As Foo)\r\nend sub\r\nnext",
         "", "3行目 : 型が指定されていません", "", "3行目 : 型が指定されていません"},
    });
    runStepSweep({false, "x = 0\r\nif x then\r\ny = 1\r\nelse\r\nrem r\r\nsub f(a, b As Integer)\r\nreturn 1\r\nend sub\r\nend\r\nx",
                  "2 3 5 6", "", "6行目 : 型が指定されていません", "", "6行目 : 型が指定されていません"});
}

} // namespace
