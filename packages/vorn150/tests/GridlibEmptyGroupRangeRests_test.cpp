// A group opened as a statement whose expression reads its ")" as an empty operand, ranges in
// the rest: "() + $[n, x]) & n", the inner expression going on to the group's close and the
// statement's on from the group; "()) & $[n, 1]", the rest after the group's close. Each range
// is made once its corners are read, on the rest's line; run in loops, ifs and Sub bodies.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(EmptyGroupRangeRests, InsideTheGroup)
{
    // the value held goes on through the group; a count, a name found nowhere or a division
    // after the close fails on the rest's line, or on the next where the symbol after it stands
    runTwoRunCases({
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x]) & n\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x]) & n\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x])\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x])\r\nnext\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 'a'\r\nfor n = 1 to 2\r\n() & $[n, x]) + $[1, 2]\r\nnext\r\nx", "a|string", "", "a|string", ""},
        {true, 64, 100000, "x = 'a'\r\nfor n = 1 to 2\r\n() & $[n, x]) + $[1, 2]\r\nnext\r\nx", "a|string", "", "a|string", ""},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x]) & nope\r\nnext\r\nx", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x]) & nope\r\nnext\r\nx", "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x, 1]) & n\r\nnext\r\nx", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x, 1]) & n\r\nnext\r\nx", "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x]) / 0\r\nnext\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x]) / 0\r\nnext\r\nx", "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\nif n > 1 then\r\n() + $[nope, x]) & n\r\nend\r\nnext\r\nx", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 3\r\nfor n = 1 to 2\r\nif n > 1 then\r\n() + $[nope, x]) & n\r\nend\r\nnext\r\nx", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n() + $[n, x]) & n\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|2|string", "", "1|2|string", ""},
        {true, 64, 100000, "sub m(n As Variant)\r\nx = n\r\n() + $[n, x]) & n\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "1|2|string", "", "", "1行目 : Sub：m は定義済です "},
    });
}

TEST(EmptyGroupRangeRests, AfterTheGroupsClose)
{
    // taken, passed over (its corners and count still read), in an else-part and a Sub's body
    runTwoRunCases({
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif n > 1 then\r\n()) & $[n, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif n > 1 then\r\n()) & $[n, 1]\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif n > 1 then\r\n()) + $[1, 2] + n\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif n > 1 then\r\n()) + $[1, 2] + n\r\nend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif n = 1 then\r\ny = 1\r\nelse\r\n()) & $[nope, 1]\r\nend\r\nx", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif n = 1 then\r\ny = 1\r\nelse\r\n()) & $[nope, 1]\r\nend\r\nx", "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) & $[n, 1, 2]\r\nend\r\nx", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "x = 3\r\nn = 2\r\nif 0 then\r\n()) & $[n, 1, 2]\r\nend\r\nx", "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) / 0 + $[n, 1]\r\nwend\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {true, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) / 0 + $[n, 1]\r\nwend\r\nx", "", "5行目 : ゼロ除算エラー", "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1]\r\nwend\r\nx", "3|integer", "", "3|integer", ""},
        {true, 64, 100000, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1]\r\nwend\r\nx", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) & $[n, 1, 2]\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : エラー：引数の個数が合いません", "", "7行目 : エラー：引数の個数が合いません"},
        {true, 64, 100000, "sub g()\r\nreturn 5\r\nend sub\r\nsub m(n As Variant)\r\nx = n\r\nif n > 1 then\r\n()) & $[n, 1, 2]\r\nend\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "", "7行目 : エラー：引数の個数が合いません", "", "1行目 : Sub：g は定義済です "},
    });
}

TEST(EmptyGroupRangeRests, StepLimits)
{
    runStepSweep({false, "x = 3\r\nfor n = 1 to 2\r\n() + $[n, x]) & n\r\nnext\r\nx", "2 2 2 3 4 3 4 3 5", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "x = 3\r\nfor n = 1 to 2\r\nif n > 1 then\r\n() + $[nope, x]) & n\r\nend\r\nnext\r\nx", "2 2 2 3 4 6 3 4", "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"});
    runStepSweep({false, "x = 3\r\nn = 2\r\nif n > 1 then\r\n()) & $[n, 1]\r\nend\r\nx", "2 3 4 6", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "x = 3\r\nn = 0\r\nwhile n < 2\r\nn = n + 1\r\n()) &\r\n$[n, 1]\r\nwend\r\nx", "2 3 4 5 7 4 5 7 4 5 8", "3|integer", "", "3|integer", ""});
    runStepSweep({false, "sub m(n As Variant)\r\nx = n\r\n() + $[n, x]) & n\r\nreturn x\r\nend sub\r\nm(1) & '|' & m(2)", "6 2 3 4 4 2 3 4 4", "1|2|string", "", "1|2|string", ""});
}
