// An if read skipping whose condition holds a range of a wrong count (its corners over line
// ends or on the if's line): the reader reads every corner, computing none, and fails at the
// first such range's "]", whatever divisions stand before it.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(IfCornersSkipped, WrongCountsFailAtTheirClose)
{
    const char* count3 = "3行目 : エラー：引数の個数が合いません";
    const char* count4 = "4行目 : エラー：引数の個数が合いません";
    const struct {
        const char *script, *value, *error;
    } rows[] = {
        {"x = 1\r\nif 0 then\r\nif $[1,\r\n1, 2] = x then y = 1 else y = 2\r\nend\r\n'e'", "", count4},
        {"x = 1\r\nif 0 then\r\nif $[1,\r\n2] & $[] then\r\ny = 1\r\nend\r\nend\r\n'e'", "", "4行目 : エラー：型が合いません"},
        {"x = 0\r\nfor i = 1 to 2\r\nexit\r\nif $[1 / x,\r\n2,\r\n3] then\r\ny = 1\r\nelse\r\ny = 2\r\nend\r\nnext\r\ni", "",
         "6行目 : エラー：引数の個数が合いません"},
        // the first range counted right, the second wrong over a blank line, the third never reached
        {"x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nif $[1 / x,\r\n2] + $[x,\r\n\r\n1,\r\n3] + $[1] then y = 1\r\nnext\r\ni", "",
         "8行目 : エラー：引数の個数が合いません"},
        // the else-part read skipping after the then-part has run
        {"x = 1\r\ni = 1\r\nif x then\r\ny = 3\r\nelse\r\nif $[i,\r\n1 / x, 2] / x then y = 1 else y = 2\r\nend\r\ny", "",
         "7行目 : エラー：引数の個数が合いません"},
        {"x = 0\r\ny = 0\r\nwhile y < 1\r\ny = y + 1\r\nif 0 then\r\nif $[1,\r\n2, 3, 4, 5] < 1 then y = 1\r\nend\r\nwend\r\ny", "",
         "7行目 : エラー：引数の個数が合いません"},
        // counted right, nothing in it computed
        {"x = 0\r\nif 0 then\r\nif $[1 / x,\r\n2] \\ x then y = 1\r\nend\r\n'e'", "e|string", ""},
        // on the if's line
        {"x = 1\r\nif 0 then\r\nif $[2] then\r\ny = 1\r\nend\r\nend\r\n'e'", "", count3},
        {"x = 1\r\nfor i = 1 to 2\r\nexit\r\nif x & $[1, 2, 3] then y = 1 else y = 2\r\nnext\r\ni", "", count4},
        {"x = 1\r\nif 0 then\r\nif $[1, 2] + $[1 / 0] then y = 1\r\nend\r\n'e'", "", count3},
    };
    runAlikeBothWays(rows);
    // read skipping in a Sub's body, and run there
    runLocalAndGlobal({
        {"sub f(m As Variant)\r\nif m then\r\nif $[m,\r\n1, m] then\r\nm = 2\r\nend\r\nend\r\nreturn m\r\nend sub\r\nf(0)", "", count4},
        {"sub f(m As Variant)\r\nif m then\r\nif $[m,\r\n1, m] then\r\nm = 2\r\nend\r\nend\r\nreturn m\r\nend sub\r\nf(1)", "", count4},
    },
                      "f");
    // a Sub named bare beside the range: read skipping, never called
    runLocalAndGlobal({
        {"sub g()\r\nn = n + 1\r\nreturn 3\r\nend sub\r\nn = 0\r\nx = 1\r\nfor i = 1 to 2\r\nexit\r\nif x & g & $[1, 2, 3] then y = 1 "
         "else y = 2\r\nnext\r\nn",
         "", "9行目 : エラー：引数の個数が合いません"},
        {"sub g()\r\nn = n + 1\r\nreturn 3\r\nend sub\r\nn = 0\r\nif 0 then\r\nif g & $[g] then\r\ny = 1\r\nend\r\nend\r\nn", "",
         "7行目 : エラー：引数の個数が合いません"},
    },
                      "g");
    // a limit met before the if, and at its step
    runStepSweep({false, "x = 1\r\ni = 1\r\nif x then\r\ny = 3\r\nelse\r\nif $[i,\r\n1 / x, 2] / x then y = 1 else y = 2\r\nend\r\ny",
                  "2 3 4 6", "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"});
    runStepSweep({false, "x = 0\r\nfor i = 1 to 2\r\ncontinue\r\nif $[1 / x,\r\n2] + $[x,\r\n\r\n1,\r\n3] + $[1] then y = 1\r\nnext\r\ni",
                  "2 2 2 3 4", "", "8行目 : エラー：引数の個数が合いません", "", "8行目 : エラー：引数の個数が合いません"});
}

// A group too deep beside the range: the reader fails at whichever it reads first
TEST(IfCornersSkipped, GroupsTooDeepBesideAWrongCount)
{
    const std::string deep = nestedText("[[1]]", 397), deeper = nestedText("[[1]]", 398);
    const std::string after = "if 0 then\r\nif $[1, 2, 3] & " + deeper + " then y = 1\r\nend\r\n'e'";
    const std::string fits = "if 0 then\r\nif " + deep + " & $[1, 2, 3] then y = 1\r\nend\r\n'e'";
    const std::string before = "if 0 then\r\nif " + deeper + " & $[1, 2, 3] then y = 1\r\nend\r\n'e'";
    const char* count = "2行目 : エラー：引数の個数が合いません";
    const char* nesting = "2行目 : エラー：式の入れ子が深すぎます";
    runTwoRunCases({
        {false, 64, 100000, after.c_str(), "", count, "", count},
        {false, 64, 100000, fits.c_str(), "", count, "", count},
        {false, 64, 100000, before.c_str(), "", nesting, "", nesting},
    });
}
