// A ")" standing as a statement in a loop's body, an if's part or a Sub's body, a literal and a
// second operator after it and then a not (or a not after and, or or xor and then another not):
// it fails on its line at once, run or read skipping. A division by zero run fails first.
#include "TwoRunCases.h"

TEST(CloseOperandNotInBodies, FailsRunOrSkipped)
{
    runTwoRunCases({
        {false, 64, 100000, "for i = 1 to 2\r\n) * 2 - not\r\nnext", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "for i = 1 to 0\r\n) * 2 - not\r\nnext\r\ni", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\n) / 2 + not 1\r\nend\r\nx", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\n) / 0 + not\r\nend\r\nx", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif 1 then\r\n) / 0 + not\r\nend\r\nx", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "for i = 1 to 2\r\n) and 'a' & not\r\nnext", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif 0 then\r\n) or not not\r\nend\r\nx", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "sub m(n As Variant)\r\nif n > 1 then\r\n) - 1 ^ not\r\nend\r\nreturn n\r\nend sub\r\nm(1) & m(2)",
         "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 5\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i > 2 then\r\n) + 2 = not\r\nend\r\nwend\r\ni",
         "", "6行目 : 式の構文エラー", "", "6行目 : 式の構文エラー"},
        {false, 64, 100000, "x = 1\r\nif 1 then\r\n) mod 0.5 * not\r\nend\r\nx", "", "3行目 : 式の構文エラー", "", "3行目 : 式の構文エラー"},
    });
}

TEST(CloseOperandNotInBodies, StepLimits)
{
    // the part passed over in the first pass fails there
    const StepSweep sweeps[] = {
        {false, "k = 0\r\ndo\r\nk = k + 1\r\nif k > 2 then\r\n) * 2 - not\r\nend\r\nloop until k > 3", "2 3 4 5", "",
         "5行目 : 式の構文エラー", "", "5行目 : 式の構文エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}
