// A one-line if's part led by a name whose list opens onto a sign after a sign ("if 1 then
// w(- -1)"): it fails at the second sign on its line, run or read skipping, before the Sub is
// called (one taking none is called first), before any else is looked at; a name found nowhere
// fails at its list first.
#include "TwoRunCases.h"

TEST(NameLedSignParts, FailsAtTheSign)
{
    // w counts its calls in c, hh too
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then w(- -1)\r\nc",
         "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then w(- -1)\r\nc",
         "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 0 then w(+ -c)\r\nc",
         "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 0 then w(+ -c)\r\nc",
         "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then c = 1 else w(- -1)\r\nc",
         "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then c = 1 else w(- -1)\r\nc",
         "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif c = 0 then w(((- +c))) else c = 3",
         "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif c = 0 then w(((- +c))) else c = 3",
         "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then hh(- -1)\r\nc",
         "", "10行目 : 式の構文エラー", "", "10行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then hh(- -1)\r\nc",
         "", "10行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then nope(- -1)\r\nc",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then nope(- -1)\r\nc",
         "", "10行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then w(nope, - -1)\r\nc",
         "", "10行目 : エラー：nope は未定義です", "", "10行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nif 1 then w(nope, - -1)\r\nc",
         "", "10行目 : エラー：nope は未定義です", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub m(i As Variant)\r\nif i then w(- -i)\r\nreturn i\r\nend sub\r\nm(0) & m(1)",
         "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nsub m(i As Variant)\r\nif i then w(- -i)\r\nreturn i\r\nend sub\r\nm(0) & m(1)",
         "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
        {false, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nfor i = 1 to 2\r\nif i = 2 then w(- -i)\r\nnext",
         "", "11行目 : 式の構文エラー", "", "11行目 : 式の構文エラー"},
        {true, 64, 100000, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub hh()\r\nc = c + 1\r\nreturn c < 3\r\nend sub\r\nfor i = 1 to 2\r\nif i = 2 then w(- -i)\r\nnext",
         "", "11行目 : 式の構文エラー", "", "2行目 : Sub：w は定義済です "},
    });
}

TEST(NameLedSignParts, StepLimits)
{
    // the part read skipping in the first pass fails there too
    const StepSweep sweeps[] = {
        {false, "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nk = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k = 3 then w(- -k) else c = w(c)\r\nwend",
         "2 6 7 8 9 9", "", "9行目 : 式の構文エラー", "", "9行目 : 式の構文エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}
