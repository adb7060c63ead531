// A ")" standing as a statement in a loop's body, an if's part or a Sub's body, an operator
// other than and, or and xor after it and then a not: the not stands where the operand should,
// so it fails on its line at once, run or read skipping (a loop never entered, an if's part
// passed over). After an and the not reads its operand past the line end instead.
#include "TwoRunCases.h"

TEST(CloseNotInBodies, FailsRunOrSkipped)
{
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 2\r\n) + not\r\nnext",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "for i = 1 to 0\r\n) / not\r\nnext\r\ni",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\n) < not 1\r\nend\r\nx",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nx = 2\r\nelse\r\n) mod not\r\nend\r\nx",
         "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {false, 64, 100000, "k = 0\r\nwhile k < 3\r\nk = k + 1\r\nif k = 3 then\r\n) & not // c\r\nend\r\nwend",
         "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
        {false, 64, 100000, "sub m(n As Variant)\r\nif n > 1 then\r\n) * not\r\nend\r\nreturn n\r\nend sub\r\nm(1) & '|' & m(2)",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\nx = i\r\n) and not\r\nnext\r\nx",
         "", "5行目 : for文にnextがありません", "", "5行目 : for文にnextがありません"},
        {false, 64, 100000, "for i = 1 to 2\r\n) + not nope\r\nnext",
         "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
    });
}

TEST(CloseNotInBodies, StepLimits)
{
    // the part passed over in the first pass fails there
    const StepSweep sweeps[] = {
        {false, "k = 0\r\ndo\r\nk = k + 1\r\nif k > 2 then\r\n) - not\r\nend\r\nloop until k > 3",
         "2 3 4 5", "", "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}
