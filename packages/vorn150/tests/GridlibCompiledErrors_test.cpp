// Errors the compiled statements raise themselves, as the reading interpreter raises them: a
// name found nowhere said to be undefined where it is read (after the calls before it, on the
// line the reader names), at the script's own level, in Subs, conditions, loop headers and
// passes; a value its target cannot take; a built-in named without its list. Each script runs
// twice in one interpreter.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

TEST(CompiledErrors, UndefinedNameWhereItIsRead)
{
    runTwoRunCases({
        // the script's own level: an assignment, a statement, conditions
        {false, 64, 100000, "a = 1\r\nb = a + q\r\nb",
         "", "2行目 : エラー：q は未定義です",
         "", "2行目 : エラー：q は未定義です"},
        {false, 64, 100000, "a = 1\r\n\r\nq * 2 + a",
         "", "3行目 : エラー：q は未定義です",
         "", "3行目 : エラー：q は未定義です"},
        {false, 64, 100000, "a = 1\r\nif a < zz then a = 2\r\na",
         "", "2行目 : エラー：zz は未定義です",
         "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "a = 1\r\nif a then\r\nb = -q\r\nend\r\na",
         "", "3行目 : エラー：q は未定義です",
         "", "3行目 : エラー：q は未定義です"},
        {false, 64, 100000, "a = 'x'\r\nb = a & LEN(a) & zz & a",
         "", "2行目 : エラー：zz は未定義です",
         "", "2行目 : エラー：zz は未定義です"},
        // in a Sub: an assignment, a return, a condition; global Subs alike
        {false, 64, 100000, "sub g(n As Variant)\r\nb = n\r\nc = n + q\r\nreturn c\r\nend sub\r\na = g(1)",
         "", "3行目 : エラー：q は未定義です",
         "", "3行目 : エラー：q は未定義です"},
        {true, 64, 100000, "sub g(n As Variant)\r\nb = n\r\nc = n + q\r\nreturn c\r\nend sub\r\na = g(1)",
         "", "3行目 : エラー：q は未定義です",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\n\r\nreturn n * zz\r\nend sub\r\na = 1\r\na = g(2) + 1",
         "", "3行目 : エラー：zz は未定義です",
         "", "3行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub g(n As Variant)\r\nif n > 0 and q then\r\nreturn 1\r\nend\r\nreturn 2\r\nend sub\r\na = g(1)",
         "", "2行目 : エラー：q は未定義です",
         "", "2行目 : エラー：q は未定義です"},
        // a name declared on one path only: found by the first call, nowhere by the second
        {false, 64, 100000, "sub g(n As Variant)\r\nif n then b = 1\r\nreturn b + 1\r\nend sub\r\nx = g(1)\r\nx = x + g(0)",
         "", "3行目 : エラー：b は未定義です",
         "", "3行目 : エラー：b は未定義です"},
    });
}

TEST(CompiledErrors, UndefinedNameInLoops)
{
    runTwoRunCases({
        // the headers: for's parts, while's condition, do's at its top and after its loop
        {false, 64, 100000, "a = 0\r\nfor i = 1 to q\r\na = a + i\r\nnext\r\na",
         "", "2行目 : エラー：q は未定義です",
         "", "2行目 : エラー：q は未定義です"},
        {false, 64, 100000, "a = 0\r\nfor i = zz to 3\r\na = a + i\r\nnext\r\na",
         "", "2行目 : エラー：zz は未定義です",
         "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "a = 0\r\nfor i = 1 to 3 step q\r\na = a + i\r\nnext\r\na",
         "", "2行目 : エラー：q は未定義です",
         "", "2行目 : エラー：q は未定義です"},
        {false, 64, 100000, "sub g(n As Variant)\r\nwhile n < q\r\nn = n + 1\r\nwend\r\nreturn n\r\nend sub\r\na = g(1)",
         "", "2行目 : エラー：q は未定義です",
         "", "2行目 : エラー：q は未定義です"},
        {false, 64, 100000, "a = 0\r\ndo\r\na = a + 1\r\nloop until a > zz\r\na",
         "", "4行目 : エラー：zz は未定義です",
         "", "4行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "a = 0\r\ndo while a < 3 and q\r\na = a + 1\r\nloop\r\na",
         "", "2行目 : エラー：q は未定義です",
         "", "2行目 : エラー：q は未定義です"},
        // a pass that meets it, over numbers alone and over texts
        {false, 64, 100000, "a = 0\r\nfor i = 1 to 3\r\na = a + i\r\nif i = 2 then a = a + q\r\nnext\r\na",
         "", "4行目 : エラー：q は未定義です",
         "", "4行目 : エラー：q は未定義です"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nif i = 3 then\r\ns = s & zz\r\nend\r\nnext\r\ns",
         "", "5行目 : エラー：zz は未定義です",
         "", "5行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "a = 0\r\nwhile a < 5\r\na = a + 1\r\nif a = 4 then b = a * q\r\nwend\r\na",
         "", "4行目 : エラー：q は未定義です",
         "", "4行目 : エラー：q は未定義です"},
    });
}

// The calls before the name run first and keep what they did (the Sub writes a cell, which
// the second run returns); a call whose argument holds the name is never made.
TEST(CompiledErrors, CallsBeforeTheNameRunFirst)
{
    runTwoRunCases({
        {false, 64, 100000, "if SELF.CELLS(3, 2).TEXT <> '' then return SELF.CELLS(3, 2).TEXT\r\nsub f(n As Variant)\r\nSELF.CELLS(3, 2).TEXT = SELF.CELLS(3, 2).TEXT & 'f' & n\r\nreturn n\r\nend sub\r\na = f(1) + q",
         "", "6行目 : エラー：q は未定義です",
         "f1|string", ""},
        {false, 64, 100000, "if SELF.CELLS(3, 2).TEXT <> '' then return SELF.CELLS(3, 2).TEXT\r\nsub f(n As Variant)\r\nSELF.CELLS(3, 2).TEXT = SELF.CELLS(3, 2).TEXT & 'f' & n\r\nreturn n\r\nend sub\r\na = f(1) + f(q) + f(2)",
         "", "6行目 : エラー：q は未定義です",
         "f1|string", ""},
        {false, 64, 100000, "if SELF.CELLS(3, 2).TEXT <> '' then return SELF.CELLS(3, 2).TEXT\r\nsub f(n As Variant)\r\nSELF.CELLS(3, 2).TEXT = SELF.CELLS(3, 2).TEXT & 'f' & n\r\nreturn n\r\nend sub\r\nif f(1) * zz then a = 1",
         "", "6行目 : エラー：zz は未定義です",
         "f1|string", ""},
        {false, 64, 100000, "if SELF.CELLS(3, 2).TEXT <> '' then return SELF.CELLS(3, 2).TEXT\r\nsub f(n As Variant)\r\nSELF.CELLS(3, 2).TEXT = SELF.CELLS(3, 2).TEXT & 'f' & n\r\nreturn n\r\nend sub\r\nfor i = f(1) to f(2) + q\r\nnext",
         "", "6行目 : エラー：q は未定義です",
         "f1f2|string", ""},
        {false, 64, 100000, "if SELF.CELLS(3, 2).TEXT <> '' then return SELF.CELLS(3, 2).TEXT\r\nsub f(n As Variant)\r\nSELF.CELLS(3, 2).TEXT = SELF.CELLS(3, 2).TEXT & 'f' & n\r\nreturn n\r\nend sub\r\nsub g(n As Variant)\r\nreturn f(n) + zz\r\nend sub\r\na = g(5)",
         "", "7行目 : エラー：zz は未定義です",
         "f5|string", ""},
        // a call or an element of a name found nowhere: said before its arguments are read
        {false, 64, 100000, "a = 1\r\nb = a + zf(a)",
         "", "2行目 : エラー：zf は未定義です",
         "", "2行目 : エラー：zf は未定義です"},
        {false, 64, 100000, "if SELF.CELLS(3, 2).TEXT <> '' then return SELF.CELLS(3, 2).TEXT\r\nsub f(n As Variant)\r\nSELF.CELLS(3, 2).TEXT = SELF.CELLS(3, 2).TEXT & 'f' & n\r\nreturn n\r\nend sub\r\nb = f(1) & t(2)",
         "", "6行目 : エラー：t は未定義です",
         "f1|string", ""},
        {false, 64, 100000, "sub g(n As Variant)\r\nreturn n + LEN(s(1))\r\nend sub\r\na = g(1)",
         "", "2行目 : エラー：s は未定義です",
         "", "2行目 : エラー：s は未定義です"},
    });
}

// With global Subs a call may declare the name before it is read: read as it then is.
TEST(CompiledErrors, NameDeclaredByACallBeforeIt)
{
    runTwoRunCases({
        {true, 64, 100000, "sub g(n As Variant)\r\nq = n * 10\r\nreturn n\r\nend sub\r\na = g(2) + q\r\na",
         "22|double", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 100000, "sub g(n As Variant)\r\nq = n * 10\r\nreturn n\r\nend sub\r\na = g(2) + q\r\na",
         "", "5行目 : エラー：q は未定義です",
         "", "5行目 : エラー：q は未定義です"},
        {true, 64, 100000, "sub g(n As Variant)\r\nt = 'abc'\r\nreturn n\r\nend sub\r\na = g(2) & t(2)\r\na",
         "2b|string", "",
         "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(n As Variant)\r\nlabel q\r\nreturn 1\r\nend sub\r\na = g(1) + q\r\na",
         "", "5行目 : 式の構文エラー",
         "", "1行目 : Sub：g は定義済です "},
        {true, 64, 100000, "sub g(n As Variant)\r\nif n then q = 1\r\nreturn n\r\nend sub\r\na = g(0) + q",
         "", "5行目 : エラー：q は未定義です",
         "", "1行目 : Sub：g は定義済です "},
        // what the first run left (the value the target kept, the Sub's global), as the second finds it
        {true, 64, 100000, "k = SELF.CELLS(3, 2).TEXT\r\nif k <> '' then\r\nreturn a & '/' & c & '/' & k\r\nend\r\nsub f(n As Variant)\r\nc = n * 3\r\nSELF.CELLS(3, 2).TEXT = 'f' & n\r\nreturn n\r\nend sub\r\na = 5\r\na = f(2) + q",
         "", "11行目 : エラー：q は未定義です",
         "5/6/f2|string", ""},
        {true, 64, 100000, "k = SELF.CELLS(3, 2).TEXT\r\nif k <> '' then\r\nreturn a & '/' & c & '/' & k\r\nend\r\nsub f(n As Variant)\r\nc = n * 3\r\nSELF.CELLS(3, 2).TEXT = 'f' & n\r\nreturn n\r\nend sub\r\na = 5\r\na = f(2) + c\r\nq",
         "", "12行目 : エラー：q は未定義です",
         "8/6/f2|string", ""},
    });
}

// The reader has read the symbol after the value when it finds the target cannot take it:
// the line named is that symbol's.
TEST(CompiledErrors, ValueTheTargetCannotTake)
{
    runTwoRunCases({
        {false, 64, 100000, "s = 'x'\r\ns = 1 + 2\r\n\r\n\r\nb = 1",
         "", "5行目 : s string に doubleは 代入できません",
         "", "5行目 : s string に doubleは 代入できません"},
        {false, 64, 100000, "sub g(n As Variant)\r\ns = 'x'\r\ns = n * 2\r\nreturn s\r\nend sub\r\na = g(1)",
         "", "4行目 : s string に doubleは 代入できません",
         "", "4行目 : s string に doubleは 代入できません"},
        {false, 64, 100000, "s = 'x'\r\nfor i = 1 to 2\r\ns = s & i\r\nif i = 2 then s = i * 2\r\nnext\r\ns",
         "", "5行目 : s string に doubleは 代入できません",
         "", "5行目 : s string に doubleは 代入できません"},
    });
}

// A built-in taking parameters named bare: reading it stops at the symbol after its name, on
// that symbol's line; a "(" on a later line is read as its list.
TEST(CompiledErrors, BuiltinNamedWithoutItsList)
{
    runTwoRunCases({
        {false, 64, 100000, "a = 1\r\nb = a + LEFT\r\n\r\n\r\nc = 2",
         "", "5行目 : LEFT：関数呼び出しに'('がありません",
         "", "5行目 : LEFT：関数呼び出しに'('がありません"},
        {false, 64, 100000, "a = 1\r\nb = LEFT\r\n('ab', 1)\r\nb",
         "a|string", "",
         "a|string", ""},
        // in a while's condition, in a pass, in a returned value
        {false, 64, 100000, "sub g(n As Variant)\r\nwhile n < MID\r\nn = n + 1\r\nwend\r\nreturn n\r\nend sub\r\na = g(1)",
         "", "3行目 : MID：関数呼び出しに'('がありません",
         "", "3行目 : MID：関数呼び出しに'('がありません"},
        {false, 64, 100000, "a = 0\r\nfor i = 1 to 3\r\na = a + i\r\nif i = 2 then a = a * LEFT\r\nnext\r\na",
         "", "5行目 : LEFT：関数呼び出しに'('がありません",
         "", "5行目 : LEFT：関数呼び出しに'('がありません"},
        {false, 64, 100000, "sub g(n As Variant)\r\nreturn -RUN\r\nend sub\r\na = 1\r\nb = g(1)",
         "", "3行目 : RUN：関数呼び出しに'('がありません",
         "", "3行目 : RUN：関数呼び出しに'('がありません"},
        // as an assignment's target
        {false, 64, 100000, "a = 1\r\nCELL = a",
         "", "2行目 : CELL：関数呼び出しに'('がありません",
         "", "2行目 : CELL：関数呼び出しに'('がありません"},
        {false, 64, 100000, "sub g(n As Variant)\r\nLEFT = n\r\nreturn n\r\nend sub\r\n\r\na = g(1)",
         "", "2行目 : LEFT：関数呼び出しに'('がありません",
         "", "2行目 : LEFT：関数呼び出しに'('がありません"},
    });
}

// Deep recursions reaching the nesting limit at a statement's first step (a return's statement,
// an if's condition) inside blocks: said there, on that statement's line.
TEST(CompiledErrors, NestingLimitAtAStatement)
{
    runTwoRunCases({
        {true, 64, 100000, "sub f(n As Variant)\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nreturn f(n + 1)\r\nend\r\nend\r\nend\r\nend\r\nend\r\nend\r\n\r\nend sub\r\nf(0)",
         "", "8行目 : エラー：式の入れ子が深すぎます",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nreturn f(n + 1)\r\nend\r\nend\r\nend\r\nend\r\nend\r\nend\r\nend\r\n\r\nend sub\r\nf(0)",
         "", "4行目 : エラー：式の入れ子が深すぎます",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nif 1 then\r\nreturn f(n + 1)\r\nend\r\nend\r\nend\r\nend\r\nend\r\nend\r\nend\r\nend\r\n\r\nend sub\r\nf(0)",
         "", "10行目 : エラー：式の入れ子が深すぎます",
         "", "1行目 : Sub：f は定義済です "},
    });
}
