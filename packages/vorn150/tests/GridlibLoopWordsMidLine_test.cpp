// A to, a step or an until after another statement on its line is read as an empty operand, as
// a then is; a for's value ending at a ")" the "#" leaves (to # ( 3 )) starts the passes' first
// statement there, on the header's line. Each run twice, with local and global Subs, at the step
// limit and read skipping.
#include "TwoRunCases.h"

// the header's value ends at the ")", so a step after it is a statement of each pass
TEST(LoopWordsMidLine, ForValueEndingAtAClose)
{
    runTwoRunCases({
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = 1 to # ( 3 ) step 2\r\nz = z & i\r\nnext\r\nz",
         "123|string", "", "123|string", ""},
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = 1 to # x (k + 1) ) step - 1\r\nz = z & i\r\nnext\r\nz & i",
         "1234|string", "", "1234|string", ""},
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = 1 to # ( k ) step nope\r\nz = z & i\r\nnext\r\nz",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = 1 to # ( k ) step + 5\r\nz = z & i\r\nnext\r\nz",
         "12|string", "", "12|string", ""},
        {false, 64, 100000, "z = 0\r\nif 0 then\r\nfor i = 1 to # ( 3 ) step 2\r\nz = i\r\nnext\r\nend\r\nz",
         "0|integer", "", "0|integer", ""},
        // the step's value ending so: what follows its ")" is the passes' first statement
        {false, 64, 100000, "k = 2\r\nz = ''\r\nfor i = 1 to 5 step # x (k) ) + 1\r\nz = z & i\r\nnext\r\nz",
         "135|string", "", "135|string", ""},
        {false, 64, 100000, "z = ''\r\nfor i = 1 to 5 step # ( nope )\r\nz = z & i\r\nnext\r\nz",
         "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000,
         "z = ''\r\nfor i = 1 to 3 step # ( 0 ) x = i\r\nz = z & i\r\nif i > 4 then\r\nexit\r\nend\r\nnext\r\nz & x",
         "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        // a step first on the line after the header is the for's own
        {false, 64, 100000, "z = ''\r\nfor i = 1 to 5\r\nstep 2\r\nz = z & i\r\nnext\r\nz",
         "135|string", "", "135|string", ""},
    });
    runLocalAndGlobal({{"sub h(n As Variant)\r\nz = ''\r\nfor i = 1 to # ( n ) step # x (n - 1)\r\nz = z & i\r\nnext\r\n"
                        "return z\r\nend sub\r\nh(2) & h(3)",
                        "12123|string", ""}},
                      "h");
    runStepSweep({false, "k = 2\r\nz = ''\r\nfor i = 1 to 5 step # x (k) ) + 1\r\nz = z & i\r\nnext\r\nz",
                  "2 3 3 3 3 3 4 5 3 4 5 3 4 5 3 4 6", "135|string", "", "135|string", ""});
    runStepSweep({false, "k = 2\r\nz = ''\r\nfor i = # , - k to # ( 3 ) step # x (k - 1)\r\nz = z & i\r\nnext\r\nz",
                  "2 3 3 3 3 3 3 4 5 3 3 3 4 5 3 3 3 4 5 3 3 3 4 5 3 3 3 4 5 3 3 3 4 5 3 3 3 4 6", "-2-10123|string", "",
                  "-2-10123|string", ""});
}

// the word after a value on its line: the value held stays, an operator after it goes on from
// it, a literal or a group after it is the statement after it
TEST(LoopWordsMidLine, WordsAfterAValue)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 5 until 3\r\nx", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "x = 1 step + 1\r\nx", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "x = 2 to # x (4)\r\nx", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "x = 'a'\r\nx = x & 'b' step\r\nx", "ab|string", "", "ab|string", ""},
        {false, 64, 100000, "n = 0\r\ndo\r\nn = n + 1 until n > 5\r\nloop until n > 2\r\nn", "3|integer", "", "3|integer",
         ""},
        {false, 64, 100000, "x = 1\r\nif 1 then x = 2 step 3\r\nx", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "x = 1 step # x nope\r\nx", "", "1行目 : エラー：nope は未定義です", "",
         "1行目 : エラー：nope は未定義です"},
    });
    runStepSweep({false, "x = 1\r\nif 0 then\r\nx = 2 step # ( 3 )\r\nx = 3 until 4\r\nend\r\nx", "2 3 3 3 3 4 4 4 6",
                  "1|integer", "", "1|integer", ""});
}
