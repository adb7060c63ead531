// Loop passes that meet exit, continue, exit sub, end, return or rem: computed numerically up to a
// one-line if whose then-part leaves the pass, the rest of the pass read skipping in compiled
// form, the loop left or continued as reading it does; loops whose condition stands on the line
// after their word. Each script runs twice in one interpreter; the expected values, errors and
// lines are those of reading the text.
#include "TwoRunCases.h"


#include <gtest/gtest.h>

TEST(LoopExits, ThePassesOfTheScriptsOwnLoops)
{
    // for, while and do with "then continue" / "then exit" first, in the middle or last; the
    // text's value left by a loop whose last pass exits; loops inside loops; a string condition;
    // an else on the if's line; a loop in the rest passed over; exit sub, end and return at
    // the script's level; a block if around the exit; the pass limit with a continue on every
    // pass; the step limit met in the rest and at the if; a do loop's condition on the line
    // after "loop"; an undefined name in the condition; a continue outside a loop
    runTwoRunCases({
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 20\r\nif i mod 3 = 0 then continue\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "147,21|string", "", "147,21|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 1000\r\nif i > 50 then exit\r\ns = s + 1\r\nnext\r\ns & ',' & i",
         "50,51|string", "", "50,51|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i = 4 then exit\r\ns = s * 2\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000000,
         "s = 0\r\ni = 0\r\nwhile i < 100\r\ni = i + 1\r\nif i mod 5 = 0 then continue\r\ns = s + i\r\nwend\r\ns & ',' & i",
         "4000,100|string", "", "4000,100|string", ""},
        {false, 64, 100000000,
         "s = 0\r\ni = 0\r\nwhile i < 100\r\ni = i + 1\r\nif i >= 7 then exit\r\ns = s + i\r\nwend\r\ns & ',' & i",
         "21,7|string", "", "21,7|string", ""},
        {false, 64, 100000000,
         "s = 0\r\ni = 0\r\ndo\r\ni = i + 1\r\nif i mod 4 = 0 then continue\r\ns = s + i\r\nif s > 40 then exit\r\nloop until i >= 30\r\ns & ',' & i",
         "43,10|string", "", "43,10|string", ""},
        {false, 64, 100000000,
         "s = 0\r\ni = 0\r\ndo while i < 30\r\ni = i + 1\r\nif i mod 4 = 0 then continue\r\ns = s + i\r\nloop\r\ns & ',' & i",
         "353,30|string", "", "353,30|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nk = 0\r\nwhile k < 4\r\nk = k + 1\r\nfor i = 1 to 10\r\nif i mod 2 = 0 then continue\r\nif i > 7 then exit\r\ns = s + i\r\nnext\r\nif k = 3 then continue\r\ns = s + 100\r\nwend\r\ns & ',' & i & ',' & k",
         "364,9,4|string", "", "364,9,4|string", ""},
        {false, 64, 100000000,
         "t = 'x'\r\na = 0\r\nfor i = 1 to 5\r\na = a + 1\r\nif t = 'xx' then exit\r\nt = t & 'x'\r\nnext\r\na & t & i",
         "2xx2|string", "", "2xx2|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i > 3 then exit else s = s + 100\r\nnext\r\ns & ',' & i",
         "310,4|string", "", "310,4|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\nif i > 3 then exit\r\ns = s + i\r\nfor j = 1 to 2\r\ns = s + j\r\nnext\r\nnext\r\ns & ',' & i & ',' & j",
         "15,4,3|string", "", "15,4,3|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\nif i > 3 then exit sub\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "6,4|string", "", "6,4|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i = 6 then end\r\nnext\r\ns",
         "21|double", "", "21|double", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i = 6 then return s * 10\r\ns = s + 1\r\nnext\r\ns",
         "260|double", "", "260|double", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i = 6 then\r\nreturn s * 10\r\nend\r\ns = s + 1\r\nnext\r\ns",
         "260|double", "", "260|double", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i > 2 then\r\nexit\r\nend\r\ns = s + 1\r\nnext\r\ns & ',' & i",
         "8,3|string", "", "8,3|string", ""},
        {false, 64, 100000000,
         "i = 0\r\nwhile i < 80000\r\ni = i + 1\r\nif i > 0 then continue\r\nwend\r\ni",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 80000 step 0\r\nif s >= 0 then continue\r\nnext\r\ns",
         "", "4行目 : エラー：ループ回数上限を超えました", "", "4行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 200,
         "s = 0\r\nfor i = 1 to 100\r\nif i mod 2 = 0 then continue\r\ns = s + i\r\ns = s - 1\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 60,
         "s = 0\r\nfor i = 1 to 100\r\ns = s + i\r\nif i > 10 then exit\r\ns = s + 1\r\ns = s + 2\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "j = 0\r\ndo\r\nj = j + 1\r\nloop\r\nwhile j < 2\r\nj",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000000,
         "j = 0\r\ndo\r\nj = j + 1\r\nif j > 5 then exit\r\nloop\r\nuntil j >= 3\r\nj",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 5\r\nif q > 2 then exit\r\ns = s + i\r\nnext\r\ns",
         "", "3行目 : エラー：q は未定義です", "", "3行目 : エラー：q は未定義です"},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 5\r\nif i > 2 then continue\r\ns = s + i\r\nnext\r\ncontinue",
         "", "6行目 : continueがループの中にない", "", "6行目 : continueがループの中にない"},
    });
}

TEST(LoopExits, ThePassesOfLoopsInSubBodies)
{
    // a Sub's while loop with continue and its for loop with exit, called from a loop; exit sub
    // in a global Sub; a return mid-pass; a do loop with both; recursion under a depth limit;
    // the step limit inside a called Sub; headers the reader reads (a call without arguments)
    // around a compiled body; a block if returning from inside a pass
    runTwoRunCases({
        {false, 64, 100000000,
         "sub scan(n As Variant)\r\ns = 0\r\ni = 0\r\nwhile i < n\r\ni = i + 1\r\nif i mod 5 = 0 then continue\r\ns = s + i\r\nwend\r\nfor j = 1 to n\r\nif j > 50 then exit\r\ns = s + 1\r\nnext\r\nreturn s\r\nend sub\r\nx = 0\r\nfor k = 1 to 20\r\nx = x + scan(100)\r\nnext\r\nx",
         "81000|integer", "", "81000|integer", ""},
        {true, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\nif i > 4 then exit sub\r\ns = s + i\r\nnext\r\nreturn s\r\nend sub\r\na = f(10) & ',' & f(3)\r\na",
         "10,6|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + i\r\nif i = 3 then return s * 10\r\ns = s + 1\r\nnext\r\nreturn s\r\nend sub\r\nf(2) & ',' & f(5)",
         "5,80|string", "", "5,80|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nk = 0\r\ndo\r\nk = k + 1\r\nif k mod 3 = 0 then continue\r\ns = s + k\r\nif s > n then exit\r\nloop until k > 100\r\nreturn s & ':' & k\r\nend sub\r\nf(10) & ',' & f(1000)",
         "12:5,1027:55|string", "", "12:5,1027:55|string", ""},
        {false, 5, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 10\r\nif i > n then exit\r\ns = s + f(n - 1)\r\ns = s + 1\r\nnext\r\nreturn s\r\nend sub\r\nf(3)",
         "", "5行目 : エラー：f は未定義です", "", "5行目 : エラー：f は未定義です"},
        {false, 64, 300,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 1000\r\nif i mod 2 = 0 then continue\r\ns = s + i\r\nnext\r\nreturn s\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "sub n()\r\nreturn 6\r\nend sub\r\ns = 0\r\nfor i = 1 to n()\r\nif i mod 2 = 0 then continue\r\ns = s + i\r\nif i > 3 then exit\r\ns = s + 100\r\nnext\r\ns & ',' & i",
         "", "6行目 : ')'がありません", "", "6行目 : ')'がありません"},
        {false, 64, 100000000,
         "sub n()\r\nreturn 6\r\nend sub\r\ns = 0\r\ni = 0\r\nwhile i < n()\r\ni = i + 1\r\nif i mod 2 = 0 then continue\r\ns = s + i\r\nwend\r\ns & ',' & i",
         "", "7行目 : ')'がありません", "", "7行目 : ')'がありません"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\nif i > 3 then\r\nreturn s\r\nend\r\ns = s + i\r\nnext\r\nreturn -1\r\nend sub\r\nf(10) & ',' & f(2)",
         "6,-1|string", "", "6,-1|string", ""},
    });
}

TEST(LoopExits, RemLinesInPassesComputedNumerically)
{
    // rem lines first, last, on their own and with quotes or a statement after them, in for,
    // while and do loops, beside a continue and an exit; each still a step toward the limit
    // (step limits landing on each line of a pass)
    runTwoRunCases({
        {false, 64, 100,
         "s = 0\r\nfor i = 1 to 100\r\nrem one\r\ns = s + i\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 101,
         "s = 0\r\nfor i = 1 to 100\r\nrem one\r\ns = s + i\r\nnext\r\ns",
         "", "4行目 : エラー：実行ステップ数の上限を超えました", "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 102,
         "s = 0\r\nfor i = 1 to 100\r\nrem one\r\ns = s + i\r\nnext\r\ns",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 103,
         "s = 0\r\nfor i = 1 to 100\r\nrem one\r\ns = s + i\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 2000\r\nrem add it's \"half\r\ns = s + i\r\nREM\r\nnext\r\ns & ',' & i",
         "2001000,2001|string", "", "2001000,2001|string", ""},
        {false, 64, 100000000,
         "s = 0\r\ni = 0\r\nwhile i < 500\r\ni = i + 1\r\nif i mod 7 = 0 then continue\r\nrem not these\r\ns = s + i\r\nwend\r\ns & ',' & i",
         "107358,500|string", "", "107358,500|string", ""},
        {false, 64, 100000000,
         "s = 0\r\ni = 0\r\ndo\r\nrem first\r\ni = i + 1\r\ns = s + i * 2\r\nrem last\r\nloop until i >= 1000\r\ns & ',' & i",
         "1001000,1000|string", "", "1001000,1000|string", ""},
        {false, 64, 120,
         "s = 0\r\nfor i = 1 to 100\r\ns = s + i\r\nrem one\r\nrem two\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nt = 0\r\nfor j = 1 to n\r\nrem count\r\nif j > 40 then exit\r\nt = t + j\r\nnext\r\nreturn t\r\nend sub\r\nf(10) & ',' & f(100)",
         "55,820|string", "", "55,820|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nrem x = 1 : s = 0\r\nnext\r\ns",
         "55|integer", "", "55|integer", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nrem\r\nnext\r\nrem\r\ns",
         "6|integer", "", "6|integer", ""},
    });
}

TEST(LoopExits, HeadersOnTheLineAfterTheirWord)
{
    // a do whose while or until stands on the next line (a blank line between too), a while
    // alone on its line: in Sub bodies and at the script's level, with continue, exit, a
    // call in the body, the statements after the loop, an undefined name in the condition, the
    // step limit (landing on each line of a pass), a while with nothing after it, and a
    // condition after loop as well
    runTwoRunCases({
        {false, 64, 60,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nloop\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 60,
         "sub f(n As Variant)\r\nk = 0\r\nwhile\r\nk < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 61,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nloop\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 61,
         "sub f(n As Variant)\r\nk = 0\r\nwhile\r\nk < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 62,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nloop\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 62,
         "sub f(n As Variant)\r\nk = 0\r\nwhile\r\nk < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 63,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nloop\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 63,
         "sub f(n As Variant)\r\nk = 0\r\nwhile\r\nk < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 64,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nloop\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 64,
         "sub f(n As Variant)\r\nk = 0\r\nwhile\r\nk < n\r\nk = k + 1\r\nif k < 0 then s = 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nk = 0\r\ns = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nif k mod 3 = 0 then continue\r\ns = s + k\r\nloop\r\nreturn s & ',' & k\r\nend sub\r\nf(10) & ';' & f(0)",
         "37,10;0,0|string", "", "37,10;0,0|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\n\r\nuntil k >= n\r\nk = k + 2\r\nloop\r\nt = k * 10\r\nreturn t\r\nend sub\r\nf(7)",
         "80|double", "", "80|double", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nk = 0\r\ns = 0\r\nwhile\r\nk < n\r\nk = k + 1\r\nif k > 5 then exit\r\ns = s + k\r\nwend\r\nreturn s & ',' & k\r\nend sub\r\nf(3) & ';' & f(50)",
         "6,3;15,6|string", "", "6,3;15,6|string", ""},
        {false, 64, 100000000,
         "k = 0\r\ns = 0\r\nwhile\r\n\r\nk < 4\r\nk = k + 1\r\ns = s + LEN('ab' & k)\r\nwend\r\ns & ',' & k",
         "12,4|string", "", "12,4|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nk = 0\r\nwhile\r\nk < n k = k + 1\r\nwend\r\nreturn k\r\nend sub\r\nf(3)",
         "3|integer", "", "3|integer", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\nuntil q > n\r\nk = k + 1\r\nloop\r\nreturn k\r\nend sub\r\nf(3)",
         "", "4行目 : エラー：q は未定義です", "", "4行目 : エラー：q は未定義です"},
        {false, 64, 200,
         "sub f(n As Variant)\r\nk = 0\r\ndo\r\nwhile k < n\r\nk = k + 1\r\nloop\r\nreturn k\r\nend sub\r\nf(1000)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nwhile\r\nend sub\r\nf(3)",
         "", "3行目 : 構文エラー", "", "3行目 : 構文エラー"},
        {false, 64, 100000000,
         "k = 0\r\ndo\r\nwhile k < 3\r\nk = k + 1\r\nloop while k < 2\r\nk",
         "2|integer", "", "2|integer", ""},
    });
}

TEST(LoopExits, ACloseRequestStopsPassesThatContinue)
{
    const TwoRunCase cases[] = {
        {false, 64, 100000000, "s = 0\r\nwhile 1\r\ns = s + 1\r\nif s mod 2 = 0 then continue\r\ns = s + 1\r\nwend", "",
         "6行目 : エラー：スクリプトが中断されました", "", "6行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 100000000\r\nif i mod 3 = 0 then continue\r\ns = s + 1\r\nif s < 0 then exit\r\nnext\r\nreturn s\r\nend sub\r\nf(1)",
         "", "7行目 : エラー：スクリプトが中断されました", "", "7行目 : エラー：スクリプトが中断されました"},
    };
    for (const TwoRunCase& c : cases) {
        TGridCalc calc;
        calc.steplimit = c.steplimit;
        expectStoppedRuns(calc, c);
    }
}

// a while's condition ending short of its line at a name: each pass's first statement starts
// there, on the condition's line (the condition on the word's line or the next one); a pass
// left by continue or exit, a condition calling a Sub, the body skipped when it is false or
// the loop read skipped, the line an error names and the step limit
TEST(LoopExits, ABodyStartingOnItsConditionsLine)
{
    runTwoRunCases({
        {false, 64, 1000000, "k = 0\r\nwhile k < 3 k = k + 1\r\nwend\r\nk",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 1000000, "sub f(n As Variant)\r\nk = 0\r\ns = ''\r\nwhile\r\nk < n k = k + 1\r\nif k = 2 then continue\r\nif k = 4 then exit\r\ns = s & k\r\nwend\r\nreturn s & k\r\nend sub\r\nf(3) & '/' & f(6)",
         "133/134|string", "",
         "133/134|string", ""},
        {false, 64, 1000000, "k = 5\r\nwhile k < 3 k = zz\r\nwend\r\nk",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3 k = zz\r\nwend\r\nk",
         "", "2行目 : エラー：zz は未定義です",
         "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 1000000, "k = 0\r\nif 0 then\r\nwhile k < 3 k = zz\r\nwend\r\nend\r\nk",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 1000000, "sub g(a As Variant)\r\nreturn a + 1\r\nend sub\r\nk = 0\r\nc = 0\r\nwhile k < g(2) k = g(k)\r\nc = c + 1\r\nwend\r\nk & c",
         "33|string", "",
         "33|string", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3 x\r\nk = k + 1\r\nwend\r\nk",
         "", "2行目 : エラー：x は未定義です",
         "", "2行目 : エラー：x は未定義です"},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3 k = k + 1 // c\r\nwend // w\r\nk",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 9, "k = 0\r\nwhile k < 3 k = k + 1\r\nwend\r\nk",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "k = 0\r\nwhile k < 3 k = k + 1\r\nwend\r\nk",
         "3|integer", "",
         "3|integer", ""},
    });
}
