// One-line ifs whose then- or else-part returns: a returned value going on over line ends, a
// bare return before the if's else, and "then return value else …" whose else is misplaced
// after the value; run, skipped, read skipping after exit or continue and in loops never run;
// values held after them, the line each error names, step limits and the nesting limit.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// the value continued on later lines: returned, or read as a statement of its own when the
// return is skipped (a misplaced else on its last line then); an undefined name on a later
// line, a while's pass ended by a continue before it is read, a do's read on; the value held
// at the script's end; recursion and deep groups in it
TEST(ElseReturns, ReturnedValuesOverLineEnds)
{
    runTwoRunCases({
        {false, 64, 1000000, "sub f(n As Variant)\r\nif n > 1 then return n\r\n* 10\r\n+ 1\r\nreturn 'no'\r\nend sub\r\nf(0) & '/' & f(2)",
         "no/21|string", "", "no/21|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\nif n > 1 then return n\r\n* 10\r\n+ 1\r\nreturn 'no'\r\nend sub\r\nf(0) & '/' & f(2)",
         "no/21|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "sub f(n As Variant)\r\ns = 'e'\r\nif n > 1 then s = 'big' else return n\r\n& 'x'\r\n& s\r\nreturn s\r\nend sub\r\nf(0) & '/' & f(2)",
         "0xe/big|string", "", "0xe/big|string", ""},
        {true, 64, 1000000, "sub f(n As Variant)\r\ns = 'e'\r\nif n > 1 then s = 'big' else return n\r\n& 'x'\r\n& s\r\nreturn s\r\nend sub\r\nf(0) & '/' & f(2)",
         "0xe/big|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1000000, "x = 0\r\nif x then y = 1 else return 5\r\n+ nope",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 1\r\nif x then y = 1 else return 5\r\n+ nope",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 1\r\nif x then y = 1 else return 5\r\n+ 1\r\nz = nope",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 0\r\nif x then return 5\r\n+ 1\r\nz = nope",
         "", "4行目 : エラー：nope は未定義です", "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 1000000, "x = 1\r\nif x then return x\r\n+ 1 else y = 2",
         "2|double", "", "2|double", ""},
        {false, 64, 1000000, "x = 0\r\nif x then return x\r\n+ 1 else y = 2",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "s = 'a'\r\nif 1 then s = s & 'b' else return s\r\n& 'c'",
         "abc|string", "", "abc|string", ""},
        {false, 64, 1000000, "sub g(k As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i <> k then continue else return i\r\n* 7\r\nwend\r\nreturn 0 - i\r\nend sub\r\ng(2) & ' ' & g(5)",
         "14 -3|string", "", "14 -3|string", ""},
        {false, 64, 1000000, "sub g(k As Variant)\r\ni = 0\r\ndo while i < 3\r\ni = i + 1\r\nif i <> k then continue else return i\r\n* 7\r\nloop\r\nreturn 0 - i\r\nend sub\r\ng(2) & ' ' & g(5)",
         "14 -3|string", "", "14 -3|string", ""},
        {false, 64, 1000000, "x = 0\r\nfor i = 1 to 3\r\nif i = 2 then exit\r\nif i > 5 then x = 1 else return -i\r\n* 2\r\nnext",
         "-2|double", "", "-2|double", ""},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k then\r\ny = 1\r\nelse\r\nif k then y = 2 else return 'k'\r\n& k\r\n& 'z'\r\nend\r\nreturn y\r\nend sub\r\nf(0) & '/' & f(1)",
         "k0z/1|string", "", "k0z/1|string", ""},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k then return f(k - 1)\r\n+ k else return 0\r\nend sub\r\nf(3)",
         "", "2行目 : エラー：f は未定義です", "", "2行目 : エラー：f は未定義です"},
        {false, 64, 1000000, "sub f(k As Variant)\r\nif k then x = 1 else return ((((k))))\r\n- (((1)))\r\nreturn x\r\nend sub\r\nf(0) & f(1)",
         "-11|string", "", "-11|string", ""},
    });
}

// "if … then return else …": skipped, the else-part runs; run, the return reads the else as its
// value's statement and fails; read skipped, after exit and in a while never run, it passes
TEST(ElseReturns, ABareReturnBeforeTheElse)
{
    runTwoRunCases({
        {false, 64, 1000000, "x = 0\r\nif x then return else y = 3\r\ny",
         "3|integer", "", "3|integer", ""},
        {false, 64, 1000000, "x = 2\r\nif x then return else y = 3\r\ny",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "sub g(x As Variant)\r\nif x then return else return x - 1\r\nend sub\r\ng(0) & g(1)",
         "", "2行目 : elseの位置が誤っている", "", "2行目 : elseの位置が誤っている"},
        {true, 64, 1000000, "sub g(x As Variant)\r\nif x then return else return x - 1\r\nend sub\r\ng(0)",
         "-1|double", "", "", "1行目 : Sub：g は定義済です "},
        {false, 64, 1000000, "s = ''\r\nfor i = 1 to 3\r\nif i = 3 then return else s = s & i\r\nnext",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "for i = 1 to 2\r\nif i = 1 then exit\r\nif i then return else y = 3\r\nnext\r\n'k' & i",
         "k1|string", "", "k1|string", ""},
        {false, 64, 1000000, "i = 5\r\nwhile i < 3\r\nif i then return else y = 3\r\nwend\r\n'w'",
         "w|string", "", "w|string", ""},
    });
}

// "if … then return value else …" read skipped: the if, the return's word, its value, then the
// else read as a statement of the list, which fails; no call is made in the skipped value
TEST(ElseReturns, AReturnedValueBeforeAMisplacedElseReadSkipped)
{
    runTwoRunCases({
        {false, 64, 1000000, "y = 0\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nif i > 5 then return i * 2 else y = 3\r\nnext\r\ny",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "y = 0\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nif i > 5 then return f(i) + nope else y = 3\r\nnext\r\ny",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "i = 5\r\nwhile i < 3\r\nif i then return -i else y = 3\r\nwend\r\n'w'",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, 64, 1000000, "sub g(k As Variant)\r\ndo while k < 3\r\nk = k + 1\r\nif k = 2 then exit\r\nloop\r\nif k then\r\nexit\r\nelse\r\nif k then return k else y = 3\r\nend\r\nreturn 'r'\r\nend sub\r\ng(0)",
         "", "9行目 : elseの位置が誤っている", "", "9行目 : elseの位置が誤っている"},
    });
}

TEST(ElseReturns, EveryStepLimitAroundThem)
{
    const StepSweep sweeps[] = {
        {false, "sub f(k As Variant)\r\nfor i = 1 to 3\r\nif i = k then exit\r\nif i > k then return i\r\n* 10\r\nnext\r\nreturn 'n' & i\r\nend sub\r\nf(2) & f(0)",
         "9 2 2 2 3 3 4 4 4 6 3 3 4 4 4 7 7 2 2 2 3 3 4 4 4",
         "n210|string", "", "n210|string", ""},
        {false, "x = 'h'\r\nfor i = 1 to 3\r\nif i > 0 then exit else return -i\r\n* 2\r\nnext",
         "2 2 2 3 3 3 3",
         "2|integer", "", "2|integer", ""},
        {false, "x = 0\r\nfor i = 1 to 3\r\nif i > 0 then exit else return 'v' & i\r\nnext",
         "2 2 2 3 3 3 3",
         "v|string", "", "v|string", ""},
        {false, "s = ''\r\nfor i = 1 to 3\r\nif i = 3 then return else s = s & i\r\nnext",
         "2 2 2 3 3 3 4 3 3 3 4 3 3 3",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
        {false, "y = 0\r\nfor i = 1 to 3\r\nif i = 1 then exit\r\nif i > 5 then return i * 2 else y = 3\r\nnext\r\ny",
         "2 2 2 3 3 4 4 4 4",
         "", "4行目 : elseの位置が誤っている", "", "4行目 : elseの位置が誤っている"},
    };
    for (const StepSweep& s : sweeps)
        runStepSweep(s);
}

// the misplaced else read by a bare return one level deeper than the return, inside block ifs
// k deep; a skipped else-return's value after exit with a group k deep, continued on a later line
TEST(ElseReturns, AtTheNestingLimit)
{
    struct Deep {
        int k;
        const char *x, *value, *error;
    };
    const Deep blocks[] = {
        {397, "0", "3|integer", ""},
        {398, "0", "", "401行目 : エラー：式の入れ子が深すぎます"},
        {397, "1", "", "400行目 : elseの位置が誤っている"},
        {398, "1", "", "401行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : blocks) {
        std::string script = std::string("x = ") + d.x + "\r\ny = 0\r\n";
        for (int i = 0; i < d.k; ++i)
            script += "if 1 then\r\n";
        script += "if x then return else y = 3\r\n";
        for (int i = 0; i < d.k; ++i)
            script += "end\r\n";
        script += "y";
        runTwoRunCases({{false, 64, 100000, script.c_str(), d.value, d.error, d.value, d.error}});
    }
    for (int k : {397, 398}) {
        const std::string script = "x = 0\r\nfor i = 1 to 2\r\nif i = 1 then exit else return -" + std::string(std::size_t(k), '(')
            + "i" + std::string(std::size_t(k), ')') + "\r\n* 2\r\nnext";
        const bool fits = k == 397;
        const char* value = fits ? "2|integer" : "";
        const char* error = fits ? "" : "3行目 : エラー：式の入れ子が深すぎます";
        runTwoRunCases({{false, 64, 100000, script.c_str(), value, error, value, error}});
    }
}

// "else return $[…]" on an if's line, a block's or a one-line if's: the range returned when the
// else-part runs; skipped, the return's word reads the range with its corners unread, and the
// range then leads the statement after the if; after the then-part's return it is the last thing
// read, a miscounted range failing there; the step limit at the return's word and after it
TEST(ElseReturns, ARangeReturnedByTheElse)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\ny = 1\r\nelse return $[1, 2]\r\nend\r\nreturn 7\r\nend sub\r\nf(1) & f(0)",
         "|string", "",
         "|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then y = 1 else return $[1, 2]\r\nreturn 7\r\nend sub\r\nf(0) & f(1)",
         "7|string", "",
         "7|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then y = 1 else return $[n, 2] & 'q'\r\nreturn 7\r\nend sub\r\nf(1) & '/' & f(0)",
         "7/q|string", "",
         "7/q|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then y = 1 else return $[zz, 2]\r\nreturn 7\r\nend sub\r\nf(1) & '/' & f(0)",
         "", "2行目 : エラー：zz は未定義です",
         "", "2行目 : エラー：zz は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then y = 1 else return $[1, 2, 3]\r\nreturn 7\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to 2\r\nif n then exit else return $[1, 2]\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "x = 1\r\nif x then y = 2 else return $[1, 2]\r\nx & y",
         "12|string", "",
         "12|string", ""},
        {false, 64, 7, "sub f(n As Variant)\r\nif n then y = 1 else return $[1, 2]\r\nreturn 7\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "sub f(n As Variant)\r\nif n then y = 1 else return $[1, 2]\r\nreturn 7\r\nend sub\r\nf(1)",
         "7|integer", "",
         "7|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return $[zz, 2]\r\nend\r\nend sub\r\nf(1) & f(1)",
         "11|string", "",
         "11|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return $[1, 2, 3]\r\nend\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：引数の個数が合いません",
         "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 5, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return $[1, 2]\r\nend\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(n As Variant)\r\nif n then\r\nreturn 1\r\nelse return $[1, 2]\r\nend\r\nend sub\r\nf(1)",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "sub f(x As Variant)\r\nif x then return x else return $[zz, 2]\r\nend sub\r\nf(1) & f(2)",
         "12|string", "",
         "12|string", ""},
        {false, 64, 100000, "sub f(x As Variant)\r\nif x then return x else return $[1, 2, 3]\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(x As Variant)\r\nfor i = 1 to 2\r\nif x then return x else return $[1, 2]\r\nnext\r\nend sub\r\nf(1) & f(2)",
         "12|string", "",
         "12|string", ""},
        {false, 64, 5, "sub f(x As Variant)\r\nif x then return x else return $[1, 2]\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "sub f(x As Variant)\r\nif x then return x else return $[1, 2]\r\nend sub\r\nf(1)",
         "1|integer", "",
         "1|integer", ""},
    });
}

// "if … then return value else return $[…]" in a loop's body: the then-part's return taken, the
// else's return read skipping (its word, the range after it, corners and all), the value it
// leads read after the if, then the loop's rest skipping; a wrong count or a group too deep
// failing in what is read skipping, the step limit at each step
TEST(ElseReturns, BothPartsReturningInALoop)
{
    const char* inFor = "sub f(x As Variant)\r\nfor i = 1 to 3\r\nif x then return x else return $[1, 2] & nope\r\nnext\r\nend "
                        "sub\r\nf(1) & f(2)";
    const char* inDo = "sub f(x As Variant)\r\ndo\r\nif x then return x & 'd' else return $[1, 2] & 'e'\r\nloop while 1\r\nend "
                       "sub\r\nf(1) & f(2)";
    const char* inWhile = "sub f(x As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif x then return x * i else return $[1, "
                          "2] $[3, 4] & 'e'\r\nwend\r\nend sub\r\nf(1) & f(2)";
    runTwoRunCases({
        {false, 64, 100000, inFor, "12|string", "", "12|string", ""},
        {true, 64, 100000, inFor, "12|string", "", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, inDo, "1d2d|string", "", "1d2d|string", ""},
        {false, 64, 100000, inWhile, "12|string", "", "12|string", ""},
        {false, 64, 100000, "sub f(x As Variant)\r\nfor i = 1 to 3\r\nif x then return x else return $[i, 1, 2]\r\nnext\r\nend sub\r\nf(1)",
         "", "3行目 : エラー：引数の個数が合いません", "", "3行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(x As Variant)\r\nfor i = 1 to 3\r\nif x then return x else return $[1,\r\n2, 3]\r\nnext\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        // the else's range over lines, or another range after its value: read on those lines
        {false, 64, 100000, "sub f(x As Variant)\r\nfor i = 1 to 3\r\nif x then return x else return $[1,\r\n2] $[3, 4, 5]\r\nnext\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：引数の個数が合いません", "", "4行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "sub f(x As Variant)\r\ndo\r\nif x then return x else return $[1, 2] $[3,\r\n4] & nope\r\nloop while 1\r\nend sub\r\nf(1) & f(2)",
         "12|string", "", "12|string", ""},
        // not taken the then-part's return leaves its value before a misplaced else
        {false, 64, 100000, "sub f(x As Variant)\r\nfor i = 1 to 2\r\nif x then return x else return $[x, 2]\r\nnext\r\nend sub\r\nf(1) & f(0)",
         "", "3行目 : elseの位置が誤っている", "", "3行目 : elseの位置が誤っている"},
    });
    runStepSweep({false, inFor, "6 2 2 2 3 3 3 3 3 2 2 2 3 3 3 3 3", "12|string", "", "12|string", ""});
    runStepSweep({false, inDo, "6 2 3 3 3 3 3 2 3 3 3 3 3", "1d2d|string", "", "1d2d|string", ""});
    runStepSweep({false, inWhile, "8 2 3 4 5 5 5 5 5 5 2 3 4 5 5 5 5 5 5", "12|string", "", "12|string", ""});
    runStepSweep({false, "sub f(x As Variant)\r\nfor i = 1 to 3\r\nif x then return x else return $[1,\r\n2] & i\r\nnext\r\nend sub\r\nf(1) & f(2)",
                  "7 2 2 2 3 3 3 3 4 2 2 2 3 3 3 3 4", "12|string", "", "12|string", ""});
    runDepthForms({
        {"sub f(x As Variant)\r\nfor i = 1 to 3\r\nif x then return x else return $[1, 2] & ", "\r\nnext\r\nend sub\r\nf(1)",
         396, "1|integer", "3行目 : エラー：式の入れ子が深すぎます"},
    });
}

} // namespace
