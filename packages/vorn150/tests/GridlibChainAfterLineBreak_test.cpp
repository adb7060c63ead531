// A member chain that starts on the line after an operator: the error names the line the
// reader stands on once it has read the chain and the symbol after it.
#include "TwoRunCases.h"

TEST(ChainAfterLineBreak, ErrorsNameTheLineAfterTheChain)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 'a'\r\nx = 1 +\r\nSELF.ROWCOUNT\r\ny = 2",
         "", "4行目 : x string に doubleは 代入できません",
         "", "4行目 : x string に doubleは 代入できません"},
        {false, 64, 100000, "SELF.NAME = 1 +\r\nSELF.ROWCOUNT\r\ny = 2",
         "", "3行目 : NAME string に doubleは 代入できません",
         "", "3行目 : NAME string に doubleは 代入できません"},
        {false, 64, 100000, "x = 'a'\r\nx = 1 +\r\n\r\nSELF.ROWCOUNT\r\ny = 2",
         "", "5行目 : x string に doubleは 代入できません",
         "", "5行目 : x string に doubleは 代入できません"},
        {false, 64, 100000, "x = 1 +\r\nSELF.ROWCOUNT\r\nx & y",
         "", "3行目 : エラー：y は未定義です",
         "", "3行目 : エラー：y は未定義です"},
        {false, 64, 100000, "x = 1 +\r\nSELF.ROWCOUNT\r\nx",
         "10|double", "",
         "10|double", ""},
        {false, 64, 100000, "sub f(n As Integer) As Integer\r\nreturn n +\r\nSELF.ROWCOUNT\r\nend sub\r\nx = 'a'\r\nx = f(2)\r\nx",
         "", "7行目 : x string に doubleは 代入できません",
         "", "7行目 : x string に doubleは 代入できません"},
        {false, 64, 100000, "x = 'a'\r\nif 1 then\r\nx = 2 *\r\nSELF.COLCOUNT\r\nend\r\nx",
         "", "5行目 : x string に doubleは 代入できません",
         "", "5行目 : x string に doubleは 代入できません"},
        {true, 64, 100000, "x = 'a'\r\nfor i = 1 to 2\r\nx = i -\r\nSELF.ROWCOUNT\r\nnext\r\nx",
         "", "5行目 : x string に doubleは 代入できません",
         "", "5行目 : x string に doubleは 代入できません"},
    });
}
