// A for read skipping whose body holds ranges read as symbols, a range after its next: the
// step limit met at its own step, at a part of its header (on the for's line) or inside its
// body, where the reader meets it; past the limit the body's statements are read one deeper.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(ForsWithRangesAtTheLimit, MetAtTheHeaderAndInTheBody)
{
    // a step part in the header, an assignment before the inner loop
    runStepSweep({false,
                  "a = 0\r\nif a then\r\nfor j = 1 to 2 step 1\r\nx = j\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1] & a\r\nnext\r\n$[j, 1] & "
                  "a\r\nend\r\na",
                  "2 3 3 3 3 4 5 5 5 7 9 11", "0|integer", "", "0|integer", ""});
    // skipped by a continue, the inner loop holding a statement
    runStepSweep({false,
                  "a = 0\r\nfor i = 1 to 2\r\ncontinue\r\nfor j = 1 to 3\r\nfor k = 1 to 2\r\ny = k\r\nnext\r\n$[k, 1]\r\nnext\r\n$[j, "
                  "1] & a\r\nnext\r\ni",
                  "2 2 2 3 4 4 4 5 5 5 6 8 10 12", "1|integer", "", "1|integer", ""});
    // in a Sub's body
    runStepSweep({false,
                  "sub g(a As Variant)\r\nif a then\r\nfor j = 1 to a\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1] - 1\r\nnext\r\n$[j, 1] & "
                  "a\r\nend\r\nreturn a\r\nend sub\r\ng(0)",
                  "12 2 3 3 3 4 4 4 6 8 10 10", "0|integer", "", "0|integer", ""},
                 "g");
    // a range of a wrong count in the body fails once the limit lets it be read
    runStepSweep({false,
                  "a = 0\r\nif a then\r\nfor j = 1 to 2\r\nfor k = 1 to 2\r\nnext\r\n$[k, 1, 2]\r\nnext\r\n$[j, 1] & a\r\nend\r\na",
                  "2 3 3 3 4 4 4", "", "6行目 : エラー：引数の個数が合いません", "", "6行目 : エラー：引数の個数が合いません"});
}
