// A Sub definition whose name or header fails, inside an if's part beside ranges: nothing after
// it is ever read, run or read skipping, so it fails at its own line (or the step limit first),
// whatever follows it in the part.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(FailingSubsInIfs, FailAtTheirLine)
{
    runTwoRunCases({
        // read skipping, statements (and an "end") after it in the part
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3] & a\r\nsub 1()\r\nx = 1\r\nend\r\n'e'",
         "", "4行目 : 構文エラー",
         "", "4行目 : 構文エラー"},
        {true, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3] & a\r\nsub 1()\r\nend\r\nend\r\n'e'",
         "", "4行目 : 構文エラー",
         "", "4行目 : 構文エラー"},
        // in the else part, a body and "end sub" after its header
        {false, 64, 100000, "a = 1\r\nif a then\r\nx = 2\r\nelse\r\n$[a, 3] & a\r\nsub g(b As Foo)\r\nx = 3\r\nend sub\r\nend\r\nx",
         "", "6行目 : 型が指定されていません",
         "", "6行目 : 型が指定されていません"},
        {false, 64, 100000, "a = 0\r\nif a then\r\n$[a, 3] & a\r\nsub g(b As Foo)\r\nx = 1\r\nend sub\r\nelse\r\na = 2\r\nend\r\na",
         "", "4行目 : 型が指定されていません",
         "", "4行目 : 型が指定されていません"},
        // run, the condition true
        {false, 64, 100000, "a = 1\r\nif a then\r\nx = $[a, 3]\r\nsub 1()\r\nend\r\nx",
         "", "4行目 : 構文エラー",
         "", "4行目 : 構文エラー"},
        // an exit before it: the rest of the loop's body read skipping reaches it
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 2\r\nif i then\r\ns = s & i\r\nexit\r\n$[i, 1] & s\r\nsub 1()\r\nend\r\nnext\r\ns",
         "", "7行目 : 構文エラー",
         "", "7行目 : 構文エラー"},
        // a label after it is never made
        {false, 64, 100000, "if 1 then\r\ngoto L\r\n$[1, 2] + 1\r\nsub 1()\r\nend\r\nlabel L\r\n'ok'",
         "", "2行目 : 未定義のラベル",
         "", "2行目 : 未定義のラベル"},
        // nested ifs, a one-line if's part
        {false, 64, 100000, "a = 0\r\nif 0 then\r\nif a then\r\n$[1, 2] + a\r\nend\r\nsub if()\r\nend\r\n'e'",
         "", "6行目 : 構文エラー",
         "", "6行目 : 構文エラー"},
        {false, 64, 100000, "a = 0\r\nif 0 then\r\n$[1, 2] + a\r\nif a then sub 1()\r\nend\r\n'e'",
         "", "4行目 : 構文エラー",
         "", "4行目 : 構文エラー"},
        // in a Sub's body, local and global
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then\r\n$[n, 2] & n\r\nsub 1()\r\nend\r\nreturn n\r\nend sub\r\ng(0)",
         "", "4行目 : 構文エラー",
         "", "4行目 : 構文エラー"},
        {true, 64, 100000, "sub g(n As Variant)\r\nif n then\r\n$[n, 2] & n\r\nsub 1()\r\nend\r\nreturn n\r\nend sub\r\ng(0)",
         "", "4行目 : 構文エラー",
         "", "1行目 : Sub：g は定義済です "},
        // read skipping its header fails first; run, a name already defined does
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then\r\n$[n, 2] & n\r\nsub g(b As Foo)\r\nend\r\nreturn n\r\nend sub\r\ng(0)",
         "", "4行目 : 型が指定されていません",
         "", "4行目 : 型が指定されていません"},
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then\r\n$[n, 2] & n\r\nelse\r\n'e'\r\n$[n, 1]\r\nsub g(b As Foo)\r\nend\r\nreturn n\r\nend sub\r\ng(0)",
         "", "7行目 : Sub：g は定義済です ",
         "", "7行目 : Sub：g は定義済です "},
    });
}

// The step limit met before the definition names the line of the statement it is met at.
TEST(FailingSubsInIfs, StepLimits)
{
    runStepSweep({false, "k = 0\r\nif k then\r\n$[1, 2] + k\r\nk = 1\r\nsub 1()\r\nend\r\nk",
                  "2 3 4 5", "", "5行目 : 構文エラー", "", "5行目 : 構文エラー"});
    runStepSweep({false, "s = ''\r\nfor i = 1 to 2\r\nif i then\r\ns = s & i\r\nexit\r\n$[i, 1] & s\r\nsub 1()\r\nend\r\nnext\r\ns",
                  "2 2 2 3 4 5 6 7", "", "7行目 : 構文エラー", "", "7行目 : 構文エラー"});
    runStepSweep({false, "sub g(n As Variant)\r\nif n then\r\n$[n, 2] & n\r\nelse\r\n'e'\r\n$[n, 1]\r\nsub h(b As Foo)\r\nend\r\nreturn n\r\nend sub\r\ng(0)",
                  "11 2 3 5 6 7", "", "7行目 : 型が指定されていません", "", "7行目 : 型が指定されていません"});
}
