// Two readings the computed forms must leave as the reader has them.
// In a call's list, a "," where an operand is wanted is read as an empty operand, and a "," inside
// a group ends the group's expression: the reader fails there, wanting a ")", before anything
// after it is read ("ABS((, nope)", "h(1 + , nope)"); a ")" where an operand is wanted leaves the
// group open ("ABS((), nope)"). An index of a text reads the "," after an operator the same way,
// and a bad number after an empty first argument fails as it is read.
// A Sub or built-in named bare with a range after it looks for its "(" in that range: the
// corners are read as any expression is, calls and all, before the call fails for want of it.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#define H                                                                                                             \
    "sub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nsub h(a As Variant, b As Variant)\r\nreturn a & b\r\n" \
    "end sub\r\nc = 0\r\nx = 1\r\ny = 2\r\ns = 'abc'\r\n"

TEST(EmptyOperandsInLists, TheReaderFailsBeforeWhatFollows)
{
    runHeadedForms(H,
                   {
                       // a "," or a ")" inside a group of an argument
                       {"x = ABS((,i)", "", "12行目 : ')'がありません"},
                       {"x = ABS((), i)", "", "12行目 : ')'がありません"},
                       {"x = ABS((1, i))", "", "12行目 : ')'がありません"},
                       {"x = ABS((x, nope), 1)", "", "12行目 : ')'がありません"},
                       {"x = ABS((, 1 / 0)", "", "12行目 : ')'がありません"},
                       {"x = LEN(('a', nope))", "", "12行目 : ')'がありません"},
                       {"x = w((,i)", "", "12行目 : ')'がありません"},
                       {"z = 2 & h((1, nope), 2)", "", "12行目 : ')'がありません"},
                       {"return w((), nope)", "", "12行目 : ')'がありません"},
                       {"if ABS((,i) then\r\nz = 1\r\nend\r\nz", "", "12行目 : ')'がありません"},
                       {"ABS((, i)", "", "12行目 : ')'がありません"},
                       {"x = ABS((w(1), w(2)))", "", "12行目 : ')'がありません"},
                       // a "," first in an argument or after an operator: the list's ")" is wanted
                       // at the symbol after it
                       {"x = ABS(1 + , i)", "", "12行目 : ABS：関数呼び出しに')'がありません"},
                       {"x = ABS(, i)", "", "12行目 : ABS：関数呼び出しに')'がありません"},
                       {"x = ABS(- ,\r\nnope)", "", "13行目 : ABS：関数呼び出しに')'がありません"},
                       {"x = ABS(1 + , 1 / 0)", "", "12行目 : ABS：関数呼び出しに')'がありません"},
                       {"x = w(1 + ,i)", "", "12行目 : w：関数呼び出しに')'がありません"},
                       {"z = h(1, - , nope)", "", "12行目 : h：関数呼び出しに')'がありません"},
                       {"return LEN(1 + ,\r\nnope)", "", "13行目 : LEN：関数呼び出しに')'がありません"},
                       {"x = MID('abc', 1 + , i)", "", "12行目 : MID：関数呼び出しに')'がありません"},
                       {"x = MID('abc', (1, i), 2)", "", "12行目 : ')'がありません"},
                       {"x = MID(s, 1, - ,\r\nnope)", "", "13行目 : MID：関数呼び出しに')'がありません"},
                       // a built-in taking none reads no list: what follows its name is read otherwise
                       {"x = GetCurrentDir(1 + , i)", "", "12行目 : x integer に stringは 代入できません"},
                       {"x = GetCurrentDir((1, i))", "", "12行目 : x integer に stringは 代入できません"},
                       {"z = GetCurrentDir((1 / 0 , 1 / 0) (1)", "", "12行目 : ゼロ除算エラー"},
                       // a bad number after an empty first argument fails as it is read
                       {"z = h(, 1.2.3))", "", "12行目 : '1.2.3' は数値ではありません"},
                       {"return x + w(,\r\n1.2.3", "", "13行目 : '1.2.3' は数値ではありません"},
                       {"for i = 1 to 2\r\ny = w(,\r\n1.2.3\r\nnext", "", "14行目 : '1.2.3' は数値ではありません"},
                       {"z = h(, 1.5)", "", "12行目 : h：関数呼び出しに')'がありません"},
                       // a plain list still fails at the name
                       {"x = ABS(1, nope)", "", "12行目 : エラー：nope は未定義です"},
                       // a text's index: the ")" wanted at the symbol after the ",", on its line
                       {"z = s(1 + ,\r\nnope)", "", "13行目 : )がありません"},
                       {"z = s(- ,\r\n\r\n1)", "", "14行目 : )がありません"},
                       {"return 2 & s(x * ,\r\nx mod 0 + 1)", "", "13行目 : )がありません"},
                       {"z = x + s(1 + ,\r\nx mod 0", "", "13行目 : )がありません"},
                       {"sub f(n As Variant)\r\nreturn ABS((, n)\r\nend sub\r\nf(1)", "", "13行目 : ')'がありません"},
                       {"for i = 1 to 2\r\nz = w(i) & ABS((i, nope))\r\nnext", "", "13行目 : ')'がありません"},
                       {"k = 0\r\ndo\r\nk = k + 1\r\ny = 2 & s(x * ,\r\nx mod 0 + 1)\r\nloop until k > 1\r\nc", "",
                        "16行目 : )がありません"},
                   },
                   "w");
}

TEST(RangeAfterBareSub, TheCornersReadBeforeTheListIsWanted)
{
    runHeadedForms(H,
                   {
                       {"w$[1, 1]", "", "12行目 : w：関数呼び出しに'('がありません"},
                       {"w$[(1)mod", "", "12行目 : エラー：引数の個数が合いません"},
                       {"w$[(0)mod", "", "12行目 : ゼロ除算エラー"},
                       {"w $[(y=1)mod", "", "12行目 : ゼロ除算エラー"},
                       {"w$[(y=1) +", "", "12行目 : エラー：引数の個数が合いません"},
                       {"w$[1, 2, 3]", "", "12行目 : エラー：引数の個数が合いません"},
                       {"w$[w(1), w(2)]", "", "12行目 : w：関数呼び出しに'('がありません"},
                       {"w$[(w(1) - 1) mod", "", "12行目 : ゼロ除算エラー"},
                       // the name read after a comment standing for a divisor
                       {"z = 10 \\ // c\r\nw$[(y=1)mod", "", "13行目 : ゼロ除算エラー"},
                       {"z = 10 / // c\r\nw$[1, 1]", "", "13行目 : w：関数呼び出しに'('がありません"},
                       {"z = 10 \\ // c\r\n0 xor \"s\" - w\r\n$[(-y = -1) - $[-1 * t mod (SELF), 2] >= 1, 1]", "",
                        "14行目 : エラー：t は未定義です"},
                       {"z = x & w $[x, nope]", "", "12行目 : エラー：nope は未定義です"},
                       {"z = 1 + h$[1,\r\n2]", "", "13行目 : h：関数呼び出しに'('がありません"},
                       {"z = ABS $[1, 1]", "", "12行目 : ABS：関数呼び出しに'('がありません"},
                       {"return x & w $[(0) mod", "", "12行目 : ゼロ除算エラー"},
                       {"for i = 1 to 2\r\nw$[i, 1]\r\nnext", "", "13行目 : w：関数呼び出しに'('がありません"},
                       {"sub f(n As Variant)\r\nLEN$[n, 1]\r\nreturn n\r\nend sub\r\nf(2)", "",
                        "13行目 : LEN：関数呼び出しに'('がありません"},
                       {"sub f(n As Variant)\r\nLEN$[(n - 2)mod\r\nreturn n\r\nend sub\r\nf(2)", "", "14行目 : ゼロ除算エラー"},
                       {"sub f(n As Variant)\r\nz = 10 \\ // c\r\nLEN$[n, 1]\r\nreturn z\r\nend sub\r\nf(2)", "",
                        "14行目 : LEN：関数呼び出しに'('がありません"},
                   },
                   "w");
}

// the calls made before the failure count their steps
TEST(EmptyOperandsInLists, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, H "z = w(1)\r\nx = ABS((, nope)", "5 8 9 10 11 12 2 3 3 13", "", "13行目 : ')'がありません", "",
         "13行目 : ')'がありません"},
        {true, H "for i = 1 to 2\r\nz = w(i)\r\nx = h(1 + , nope)\r\nnext", "5 8 9 10 11 12 12 12 13 2 3 3 14", "",
         "14行目 : h：関数呼び出しに')'がありません", "", "1行目 : Sub：w は定義済です "},
        {false, H "k = 0\r\ndo\r\nk = k + 1\r\nz = w(k)\r\nreturn s(k * ,\r\nnope)\r\nloop until k > 1",
         "5 8 9 10 11 12 13 14 15 2 3 3 16 16", "", "17行目 : )がありません", "", "17行目 : )がありません"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}

// the corners' calls count theirs before the list is wanted
TEST(RangeAfterBareSub, EveryStepLimit)
{
    const StepSweep sweeps[] = {
        {false, H "w$[w(1), w(0) mod w(0)]", "5 8 9 10 11 12 2 3 3 2 3 3 2 3 3", "", "12行目 : ゼロ除算エラー", "",
         "12行目 : ゼロ除算エラー"},
        {true, H "z = w(1)\r\nw $[(y=1)mod", "5 8 9 10 11 12 2 3 3 13", "", "13行目 : ゼロ除算エラー", "",
         "1行目 : Sub：w は定義済です "},
        {false, H "k = 0\r\ndo\r\nk = k + 1\r\nz = 10 \\ // c\r\nh$[w(k), 1]\r\nloop until k > 1",
         "5 8 9 10 11 12 13 14 15 16 2 3 3", "", "16行目 : h：関数呼び出しに'('がありません", "",
         "16行目 : h：関数呼び出しに'('がありません"},
        {false, H "z = 10 \\ // c\r\nw$[(-y = -1) - $[-1 * w(1) mod (SELF), 2], 1]", "5 8 9 10 11 12 13 2 3 3", "",
         "13行目 : ゼロ除算エラー", "", "13行目 : ゼロ除算エラー"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s, "w");
}

#undef H

} // namespace
