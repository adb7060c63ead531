// A value whose list (a text's index, a Sub's arguments) goes on over line ends, a name found
// nowhere read before anything that may fail: among the operands before the list on the
// statement's line, as the list's own name there, or among a Sub's arguments on any of their
// lines. The reader fails at that name as it reads it, on its line, after the statement's steps.
#include "TwoRunCases.h"

namespace {

TEST(ListsNamingNowhere, OperandsBeforeTheList)
{
    const char* joined = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\ny = k & nope & t(n,\r\n1)\r\ny";
    const char* signed_ = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\ny = k + nope * t(n,\r\n1)\r\ny";
    const char* callAlone = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nk & nope(1,\r\n2)\r\nk";
    const char* belowIt = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\ny = k &\r\nnope & t(n,\r\n1)\r\ny";
    const char* builtinTarget = "t = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\nLEN = k & nope & t(n,\r\n1)\r\ny";
    const char* found = "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nt = 'abcdef'\r\nn = 2\r\nk = 1\r\ns = 'q'\r\ny = k & s & g(n,\r\n1)\r\ny";
    runTwoRunCases({
        {false, 64, 100000, joined, "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {true, 64, 100000, joined, "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 4, joined, "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, joined, "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, signed_, "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, callAlone, "", "5行目 : エラー：nope は未定義です", "", "5行目 : エラー：nope は未定義です"},
        // the name on a later line, the target the reader's: left as the reader reads them
        {false, 64, 100000, belowIt, "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        {false, 64, 100000, builtinTarget, "", "5行目 : LEN：関数呼び出しに'('がありません", "", "5行目 : LEN：関数呼び出しに'('がありません"},
        // found as a Sub, the call runs
        {false, 64, 100000, found, "1q21|string", "", "1q21|string", ""},
        {true, 64, 100000, found, "1q21|string", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 4, found, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, found, "", "8行目 : エラー：実行ステップ数の上限を超えました", "", "8行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// returned in a loop in a Sub: the return's two steps, then the name
TEST(ListsNamingNowhere, ReturnedListInALoop)
{
    const char* inSub = "sub f(n As Variant)\r\nt = 'abc'\r\nk = 1\r\nfor i = 1 to 2\r\nk = k + i\r\nreturn k & zz(i,\r\n\r\nn)\r\nnext\r\nend sub\r\nf(2)";
    runTwoRunCases({
        {false, 64, 100000, inSub, "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
        {true, 64, 100000, inSub, "", "6行目 : エラー：zz は未定義です", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 7, inSub, "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, inSub, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, inSub, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, inSub, "", "6行目 : エラー：zz は未定義です", "", "6行目 : エラー：zz は未定義です"},
    });
}

// a Sub's arguments: the first failure read wins, the Sub not run
TEST(ListsNamingNowhere, AmongASubsArguments)
{
    const char* firstArg = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(nope / 0 +\r\n1, 2)\r\ny & k";
    const char* belowArg = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n,\r\n\r\nzz + 1)\r\ny & k";
    const char* afterZero = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n / 0,\r\nzz)\r\ny & k";
    const char* alone = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ng(n,\r\nnope)\r\nk";
    const char* returned = "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nreturn g(i,\r\n\r\nnope)\r\nnext\r\nend sub\r\nf(3)";
    const char* commented = "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nreturn g(i,\r\n// c\r\nnope)\r\nnext\r\nend sub\r\nf(3)";
    runTwoRunCases({
        {false, 64, 100000, firstArg, "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 100000, firstArg, "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 3, firstArg, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, firstArg, "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 100000, belowArg, "", "9行目 : エラー：zz は未定義です", "", "9行目 : エラー：zz は未定義です"},
        {false, 64, 100000, afterZero, "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
        {false, 64, 100000, alone, "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {false, 64, 100000, returned, "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        {true, 64, 100000, returned, "", "8行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 6, returned, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, returned, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, returned, "", "8行目 : エラー：nope は未定義です", "", "8行目 : エラー：nope は未定義です"},
        // a comment among them is read as an operand of its own: the reader's
        {false, 64, 100000, commented, "", "8行目 : g：関数呼び出しに')'がありません", "", "8行目 : g：関数呼び出しに')'がありません"},
    });
}

// the same where a division by a literal zero among them leaves the statement to the reader's
// statement: the first of the name and the division read fails
TEST(ListsNamingNowhere, BesideAZeroDivisor)
{
    const char* secondArg = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ny = g(n, zz / 0 +\r\n1)\r\ny & k";
    const char* beforeZero = "sub g(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nsub f(n As Variant)\r\nfor i = 1 to 2\r\nreturn g(i,\r\nnope / 0)\r\nnext\r\nend sub\r\nf(3)";
    const char* zeroFirst = "sub g(a As Variant, b As Variant)\r\nk = k + 1\r\nreturn a & b\r\nend sub\r\nk = 0\r\nn = 2\r\ng(1 / 0,\r\nnope)\r\nk";
    runTwoRunCases({
        {false, 64, 100000, secondArg, "", "7行目 : エラー：zz は未定義です", "", "7行目 : エラー：zz は未定義です"},
        {true, 64, 100000, secondArg, "", "7行目 : エラー：zz は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 3, secondArg, "", "7行目 : エラー：実行ステップ数の上限を超えました", "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, secondArg, "", "7行目 : エラー：zz は未定義です", "", "7行目 : エラー：zz は未定義です"},
        {false, 64, 100000, beforeZero, "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {true, 64, 100000, beforeZero, "", "7行目 : エラー：nope は未定義です", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 6, beforeZero, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, beforeZero, "", "6行目 : エラー：実行ステップ数の上限を超えました", "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, beforeZero, "", "7行目 : エラー：nope は未定義です", "", "7行目 : エラー：nope は未定義です"},
        {false, 64, 100000, zeroFirst, "", "7行目 : ゼロ除算エラー", "", "7行目 : ゼロ除算エラー"},
    });
}


// a Sub taking none is called by its bare name: a return ends there, its list never read,
// whatever the list holds on its later lines
TEST(ListsNamingNowhere, ReturnedSubTakingNone)
{
    runLocalAndGlobal({{"sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nif 1 then\r\nreturn k(nope - # 3 and n\r\n)\r\nend\r\nreturn 0\r\nend sub\r\nf(3) & f(0)",
                        "kk|string", ""},
                       {"sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(1 / 0 +\r\n1)\r\nend sub\r\nf(3)",
                        "k|string", ""},
                       {"sub k()\r\nreturn 'k'\r\nend sub\r\nsub f(n As Variant)\r\nreturn k(n,\r\nnope)\r\nend sub\r\nf(3)",
                        "k|string", ""}},
                      "k");
}

} // namespace
