// A Sub definition with no "end sub" after it fails once its header is read, run or read
// skipping, on the line the text ends on: in one-line and block parts of ifs, in loops, in Sub
// bodies; a name defined already fails first where the definition runs. Each script under
// every step limit up to the one it finishes within, run twice.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(SubsWithoutTheirEnd, UnderEachStepLimit)
{
    runStepSweep({false, "x = 0\r\nif x then sub g()\r\nreturn 1\r\n",
                  "2 2", "", "4行目 : SubのEndがありません", "", "4行目 : SubのEndがありません"});
    runStepSweep({false, "x = 1\r\nif x then x = 2 else sub h()\r\nx",
                  "2 2 2", "", "3行目 : SubのEndがありません", "", "3行目 : SubのEndがありません"});
    runStepSweep({false, "x = 0\r\nif x then\r\nx = 2\r\nsub h()\r\nx = 3\r\nelse\r\nx = 4\r\nend\r\nx",
                  "2 3 4", "", "9行目 : SubのEndがありません", "", "9行目 : SubのEndがありません"});
    runStepSweep({false, "x = 1\r\nif x then\r\nx = 2\r\nelse\r\nsub h(a\r\n As Integer)\r\nx = 3\r\nend\r\nx",
                  "2 3 5", "", "9行目 : SubのEndがありません", "", "9行目 : SubのEndがありません"});
    runStepSweep({false, "sub f(n As Variant)\r\nif n then\r\nsub g()\r\nend\r\nreturn 1\r\nend sub\r\nf(0)",
                  "7 2 3", "", "6行目 : if文のElse又はEndがありません", "", "6行目 : if文のElse又はEndがありません"});
    runStepSweep({false, "for i = 1 to 2\r\nif i = 3 then\r\nsub h()\r\nnext\r\nend",
                  "1 1 2 3", "", "5行目 : SubのEndがありません", "", "5行目 : SubのEndがありません"});
    runStepSweep({false, "x = 1\r\nexit\r\nsub h()\r\nx",
                  "2 3 4", "1|integer", "", "1|integer", ""});
}

TEST(SubsWithoutTheirEnd, NamesDefinedAlready)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g()\r\nreturn 1\r\nend sub\r\nx = 1\r\nif x then sub g()\r\nreturn 1\r\n",
         "", "5行目 : Sub：g は定義済です ", "", "5行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g()\r\nreturn 1\r\nend sub\r\nx = 1\r\nif x then sub g()\r\nreturn 1\r\n",
         "", "5行目 : Sub：g は定義済です ", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g()\r\nreturn 1\r\nend sub\r\nx = 0\r\nif x then sub g()\r\nreturn 1\r\n",
         "", "7行目 : SubのEndがありません", "", "7行目 : SubのEndがありません"},
        {true, 64, 100000, "sub g()\r\nreturn 1\r\nend sub\r\nx = 0\r\nif x then sub g()\r\nreturn 1\r\n",
         "", "7行目 : SubのEndがありません", "", "1行目 : Sub：g は定義済です "},
    });
}
