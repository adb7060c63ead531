// Assignments whose "=" ends its line, read skipping: the reader crosses the line ends, counting
// them, reads the value from its first symbol without computing it, and goes on after it. In an
// untaken part, after a return, in loop passes beside continue; the lines errors after it name
// and the steps counted, each run twice.
#include "TwoRunCases.h"

TEST(SkippedValuesAfterEquals, NothingIsComputedAndTheLinesAreCounted)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 0\r\nif x then\r\ny =\r\n1 / 0\r\nend\r\nx",
         "0|integer", "", "0|integer", ""},
        {false, 64, 1000000, "x = 1\r\nif x then\r\nx = 2\r\nelse\r\nx =\r\n-(1 / 0)\r\nend\r\nx",
         "2|integer", "", "2|integer", ""},
        {false, 64, 1000000, "x = 0\r\nif x then\r\ny =\r\n\r\nnope / 0\r\nend\r\nz = 'a' + nope",
         "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "sub f(n As Variant)\r\nreturn n\r\ny =\r\n1 / 0 +\r\n2\r\nend sub\r\nf(4) & y",
         "", "7行目 : エラー：y は未定義です", "", "7行目 : エラー：y は未定義です"},
        {false, 64, 3, "x = 0\r\nif x then\r\ny =\r\n1\r\ny =\r\n\r\n2\r\nend\r\nz = 1",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 0\r\nif x then\r\ny =\r\n1\r\ny =\r\n\r\n2\r\nend\r\nz = 1",
         "", "9行目 : エラー：実行ステップ数の上限を超えました", "", "9行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

TEST(SkippedValuesAfterEquals, InLoopPasses)
{
    // the last pass reads its body skipping; a continue skips the rest of its pass
    runTwoRunCases({
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ns =\r\ns + i\r\nnext\r\ns",
         "6|integer", "", "6|integer", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3\r\nk =\r\nk +\r\n1\r\nwend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "k = 0\r\nwhile k < 3\r\nk =\r\nk + 1\r\nif k = 2 then continue\r\nwend\r\nk",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "s = 0\r\nfor i = 1 to 3\r\ns =\r\n\r\ns + i\r\nif i = 2 then continue\r\ns = s * 2\r\nnext\r\ns",
         "14|integer", "", "14|integer", ""},
        // a Sub named bare in the value: called with a list on the next line, or with none
        {false, 64, 1000000,
         "sub f(m As Variant)\r\nreturn m * 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\ns + f\r\n(i)\r\nnext\r\ns",
         "60|integer", "", "60|integer", ""},
        {false, 64, 1000000, "sub f()\r\nreturn 10\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\ns =\r\ns + f\r\nnext\r\ns",
         "30|integer", "", "30|integer", ""},
    });
}

TEST(SkippedValuesAfterEquals, DeepValueInTheLastPass)
{
    // the last pass reads the body skipping: a value as deep as running takes is read so too,
    // one deeper fails on the value's line
    auto script = [](int depth) {
        const std::string open(std::size_t(depth), '('), close(std::size_t(depth), ')');
        return "k = 0\r\nwhile k < 3\r\nk =\r\n" + open + "k + 1" + close + "\r\nif k = 2 then continue\r\nwend\r\nk";
    };
    const std::string fits = script(397), deep = script(398);
    runTwoRunCases({
        {false, 64, 1000000, fits.c_str(), "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, deep.c_str(), "", "4行目 : エラー：式の入れ子が深すぎます", "",
         "4行目 : エラー：式の入れ子が深すぎます"},
    });
}

TEST(SkippedValuesAfterEquals, PassesGoOnAfterTheValue)
{
    // a value on a later line in a loop's pass: the statements after it name their own lines,
    // at every step limit
    const StepSweep sweeps[] = {
        {false, "k = 0\r\nn = 0\r\nwhile k < 4\r\nk =\r\nk + 1\r\nif k = 2 then continue\r\nn = n + k\r\nwend\r\nn & '|' & k",
         "2 3 4 6 6 7 8 4 6 6 7 4 6 6 7 8 4 6 6 7 8 4 6 6 7 9", "8|4|string", "", "8|4|string", ""},
        {false, "n = 0\r\nfor i = 1 to 3\r\nn =\r\n\r\nn + i\r\nx = nope\r\nnext",
         "2 2 2 3 6", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, "n = 0\r\ni = 0\r\ndo\r\ni = i + 1\r\nn =\r\nn + i\r\nif i > 2 then exit\r\nloop\r\nn & '|' & i",
         "2 3 4 5 7 7 9 4 5 7 7 9 4 5 7 7 9", "6|3|string", "", "6|3|string", ""},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}
