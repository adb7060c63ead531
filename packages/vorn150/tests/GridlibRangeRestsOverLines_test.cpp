// Values led by a range whose rest goes on over line ends: the range read as the symbol after
// a return or first in a statement, the rest computed on its last line, errors and their lines,
// the step limit, and a second run in the same interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

// The rest's names are read on their own lines but computed on the last one: a division by
// zero or a name found nowhere fails where the reader stands then, and the corners, read with
// the range, on the range's line. A skipped one-line if's return leaves its value to be read
// as a statement of its own.
TEST(RangeRestsOverLines, AReturnedValueGoesOnFromTheRangeHeld)
{
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nreturn $[m, 2] -\r\nm + 4\r\nend sub\r\nf(1) & f(2)", "32|string", ""},
        {"sub f(m As Variant)\r\nif m then return $[m, 2] -\r\nm + 4\r\nreturn m\r\nend sub\r\nf(0) & f(1)", "03|string",
         ""},
        {"sub f(m As Variant)\r\nreturn $[m, 1] +\r\nm -\r\n1 & 'e'\r\nend sub\r\nf(3)", "2e|string", ""},
        {"sub f(m As Variant)\r\nreturn $[m, 2] -\r\nm / 0\r\nend sub\r\nf(1)", "", "4行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nreturn $[m, 2] -\r\nnope\r\nend sub\r\nf(1)", "", "3行目 : エラー：nope は未定義です"},
        {"sub f(m As Variant)\r\nreturn $[nope, 2] -\r\nm\r\nend sub\r\nf(1)", "", "2行目 : エラー：nope は未定義です"},
        {"sub f(m As Variant)\r\nreturn $[m, 2] -\r\n1 / m\r\nend sub\r\nf(1) & f(0)", "", "4行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nif m then return $[m, 2] -\r\nm / 0\r\nreturn m\r\nend sub\r\nf(0) & f(1)", "",
         "4行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nif m then return $[m, 2] -\r\n1 / m\r\nreturn m\r\nend sub\r\nf(0) & f(1)", "",
         "4行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nif m then return $[m, 2] &\r\n(m\r\nreturn m\r\nend sub\r\nf(1)", "",
         "4行目 : ')'がありません"},
        {"sub f(m As Variant)\r\nx = 1\r\nif x then\r\nreturn $[m, 2] &\r\nm\r\nend\r\nreturn 0\r\nend sub\r\nf(2)",
         "2|string", ""},
        {"sub f(m As Variant)\r\nfor i = 1 to 2\r\nif i = m then return $[i, 2] &\r\ni\r\nnext\r\nreturn 0\r\nend "
         "sub\r\nf(2) & f(5)",
         "20|string", ""},
    },
                      "f");
    // a Sub named bare on the last line is called there: the reader reads the rest
    runLocalAndGlobal({{"sub g\r\nreturn 7\r\nend sub\r\nsub f(m As Variant)\r\nreturn $[m, 2] -\r\ng\r\nend sub\r\nf(1)",
                        "-7|double", ""}},
                      "g");
    runStepSweep({true, "sub f(m As Variant)\r\nreturn $[m, 2] -\r\nm + 4\r\nend sub\r\nf(1) & f(2)", "5 2 2 2 2",
                  "32|string", "", "", "1行目 : Sub：f は定義済です "});
    runStepSweep({false, "sub f(m As Variant)\r\nreturn $[m, 1] +\r\nm -\r\n1 & 'e'\r\nend sub\r\nf(3)", "6 2 2",
                  "2e|string", "", "2e|string", ""});
}

// Led by the range as a statement, the value computed on the rest's last line is what the
// statement leaves; the statement after it goes on from there.
TEST(RangeRestsOverLines, AStatementLedByTheRangeGoesOnOverLineEnds)
{
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\n$[m, 2] &\r\nm\r\nreturn m & 'r'\r\nend sub\r\nf(1)", "1r|string", ""},
        {"sub f(m As Variant)\r\nx = 5\r\n$[1, m] &\r\nx /\r\n0\r\nreturn x\r\nend sub\r\nf(2)", "",
         "3行目 : x error に errorは 代入できません"},
    },
                      "f");
    runStepSweep({false, "sub f(m As Variant)\r\n$[m, 2] &\r\nm\r\nreturn m & 'r'\r\nend sub\r\nf(1)", "6 2 4 4",
                  "1r|string", "", "1r|string", ""});
}

// Read skipping (a block part not taken, the rest of a loop after a return), the range's
// corners and the rest over line ends read without a call or an error, a step each as the
// reader reads them; the limit met inside names the line it stands on.
TEST(RangeRestsOverLines, ARestOverLinesReadSkipping)
{
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nif 0 then\r\nreturn $[m, 2] &\r\nm\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2)", "n|string", ""},
        {"sub f(m As Variant)\r\nif 0 then\r\nreturn $[nope, 2] &\r\nnope\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2)", "n|string",
         ""},
        {"sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i > m then\r\nreturn $[i, 2] -\r\ni + 4\r\nend\r\nnext\r\nreturn "
         "i\r\nend sub\r\nf(1) & f(5)",
         "24|string", ""},
        {"sub f(m As Variant)\r\nreturn m\r\nif 1 then\r\nreturn $[m, 2] -\r\nm\r\nend\r\nend sub\r\nf(4)", "4|integer", ""},
        {"sub f(m As Variant)\r\nif 0 then\r\n$[m, 2] -\r\nm\r\nx = 2\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2)", "n|string", ""},
    },
                      "f");
    runStepSweep({false, "sub f(m As Variant)\r\nif 0 then\r\nreturn $[m, 2] &\r\nm\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2)",
                  "8 2 3 3 6 6", "n|string", "", "n|string", ""});
    runStepSweep({false,
                  "sub f(m As Variant)\r\nfor i = 1 to 3\r\nif i > m then\r\nreturn $[i, 2] -\r\ni + 4\r\nend\r\nnext\r\nreturn "
                  "i\r\nend sub\r\nf(1) & f(5)",
                  "10 2 2 2 3 4 4 7 3 4 4 2 2 2 3 4 4 7 3 4 4 7 3 4 4 7 3 4 4 8 8", "24|string", "", "24|string", ""});
    runStepSweep({false, "sub f(m As Variant)\r\nif 0 then\r\n$[m, 2] -\r\nm\r\nx = 2\r\nend\r\nreturn 'n'\r\nend sub\r\nf(2)",
                  "9 2 3 5 7 7", "n|string", "", "n|string", ""});
    // a group too deep on the rest's later line fails on that line, where the reader reads it
    for (int groups : {396, 397, 400}) {
        const std::string deep = std::string(groups, '(') + "1" + std::string(groups, ')');
        const std::string script =
            "sub f(m As Variant)\r\nif 0 then\r\n$[m, 2] -\r\nm - " + deep + "\r\nend\r\nreturn 9\r\nend sub\r\nf(2)";
        SCOPED_TRACE(groups);
        runLocalAndGlobal({{script.c_str(), groups < 397 ? "9|integer" : "",
                            groups < 397 ? "" : "4行目 : エラー：式の入れ子が深すぎます"}},
                          "f");
    }
}

// An if whose condition's range corners go on over line ends, its then on the line of the
// "]": the corners are read on their lines, the parts run on the then's line. A corner found
// nowhere or failing, or a range of three corners, fails on the line it stands on.
TEST(RangeRestsOverLines, AnIfConditionWithCornersOverLines)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1] = x then y = 1 else y = 2\r\ny", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1] = 0 then y = 1 else y = 2\r\ny", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\nnope] = x then y = 1 else y = 2\r\ny", "",
         "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1 / 0] = x then y = 1 else y = 2\r\ny", "", "3行目 : ゼロ除算エラー", "",
         "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1, 2] = x then y = 1 else y = 2\r\ny", "",
         "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1\r\n] = x then y = 1 / 0 else y = 2\r\ny", "2|integer", "", "2|integer",
         ""},
        {false, 64, 100000, "for i = 1 to 3\r\nif $[i,\r\n1, 2,\r\n3] then y = y & i\r\nnext\r\ny", "",
         "6行目 : エラー：y は未定義です", "", "6行目 : エラー：y は未定義です"},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1] = x then\r\ny = 1\r\nelse\r\ny = 2\r\nend\r\ny", "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "x = 1\r\nif $[1,\r\n1] = x then exit\r\n$[2, 2]", "2 2 2 2|range", "", "2 2 2 2|range", ""},
    });
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nif $[m,\r\n1] & m then return 1 / 0 else return m\r\nend sub\r\nf(0) & f(2)", "",
         "3行目 : ゼロ除算エラー"},
        {"sub f(m As Variant)\r\nif $[m,\r\n1] = 0 then\r\nm = 5\r\nend\r\nreturn m\r\nend sub\r\nf(0) & f(2)", "55|string",
         ""},
    },
                      "f");
    runStepSweep({false, "sub f(m As Variant)\r\nif $[m,\r\n1] = 0 then\r\nm = 5\r\nend\r\nreturn m\r\nend sub\r\nf(0) & f(2)",
                  "8 2 4 6 6 2 4 6 6", "55|string", "", "55|string", ""});
    runStepSweep({false, "x = 1\r\nif $[1,\r\n1] = x then\r\ny = 1\r\nelse\r\ny = 2\r\nend\r\ny", "2 4 6 8", "2|integer", "",
                  "2|integer", ""});
}
