// A one-line if's part whose openings go on over line ends before a sign after a sign
// ("if 1 then (\r\n- -1)"): the reader reads on inside them and fails at the second sign on
// that later line, run or read skipping, before any call in the lists is made.
#include "TwoRunCases.h"

// Feeds whole scripts to the shared runners, each with the value and error expected of a first run
// and then of a second. The expected values are empty because reading stops at the bad sign, so a
// closing c or m(0) & m(1) gives no result. The scripts here stand in pairs that differ only in
// the leading flag and the second error. The other test takes one loop and pins down the steps
// counted before the same failure.
TEST(SignPartsOverLines, FailsOnTheSignsLine)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then (\r\n- -1)",
         "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then (\r\n- -1)",
         "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 0 then (\r\n- -1)\r\nc",
         "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 0 then (\r\n- -1)\r\nc",
         "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then w(\r\n- -1)\r\nc",
         "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then w(\r\n- -1)\r\nc",
         "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then c = 2 else ((\r\n\r\n+ -1))\r\nc",
         "", "12行目 : 式の構文エラー", "", "12行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then c = 2 else ((\r\n\r\n+ -1))\r\nc",
         "", "12行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nfor i = 1 to 2\r\nif i = 2 then (\r\n- +i)\r\nnext",
         "", "12行目 : 式の構文エラー", "", "12行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nfor i = 1 to 2\r\nif i = 2 then (\r\n- +i)\r\nnext",
         "", "12行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub m(i As Variant)\r\nif i then w((\r\n- -i))\r\nreturn i\r\nend sub\r\nm(0) & m(1)",
         "", "12行目 : 式の構文エラー", "", "12行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub m(i As Variant)\r\nif i then w((\r\n- -i))\r\nreturn i\r\nend sub\r\nm(0) & m(1)",
         "", "12行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
    });
}

TEST(SignPartsOverLines, StepLimits)
{
    const StepSweep sweeps[] = {
        {false, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k = 3 then w(\r\n\r\n- -k)\r\nwend",
         "2 6 7 8 9 9", "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}
