// Conditions and the parts after them that the compiled bodies take over from the reading
// interpreter: each case run twice in one interpreter over the captioned sheet, with the
// values, types, errors and lines the reader gives.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

// "if … then … else return value" on one line, and a block if's "else return value": skipped
// after the then-part, the return passes over the word alone and its value is read after the
// if as a statement of its own (a call made, an undefined name raised, skipping after an exit);
// run, it returns. Every step limit around the skipped return and its value.
TEST(ConditionsRead, AnElseThatReturnsOnTheIfsLine)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nif 1 then x = 1 else return nope\r\nx",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k * 2\r\nend sub\r\nif 1 then x = 1 else return f(5)\r\nn & '/' & x",
         "1/1|string", "",
         "1/1|string", ""},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k * 2\r\nend sub\r\nif 0 then x = 1 else return f(5) + n\r\nn & '/' & x",
         "11|double", "",
         "11|double", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ns = 0\r\nfor i = 1 to 5\r\nif i < k then s = s + i else return s * 10\r\nnext\r\nreturn 0 - s\r\nend sub\r\ng(3) & ' ' & g(9)",
         "30 -15|string", "",
         "30 -15|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k > 1 then\r\ns = k\r\nelse return k + 100\r\nreturn s & 'x'\r\nend sub\r\ng(3) & ' ' & g(0)",
         "3x 100|string", "",
         "3x 100|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ns = ''\r\nfor i = 1 to 3\r\nif i < 9 then exit else return nope\r\ns = s & i\r\nnext\r\nreturn s & '/' & i\r\nend sub\r\ng(2)",
         "/1|string", "",
         "/1|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\ns = 1\r\nelse\r\nif k then x = 1 else return nope\r\ns = 2\r\nend\r\nreturn s\r\nend sub\r\ng(1) & 'x'",
         "1x|string", "",
         "1x|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then x = 1 else return\r\nreturn 'b'\r\nend sub\r\ng(0) & '/' & g(1)",
         "/b|string", "",
         "/b|string", ""},
        {false, 64, 100000, "s = 'a'\r\nif 1 then s = s & 'b' else return s & 'c'",
         "abc|string", "",
         "abc|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ni = 0\r\nwhile i < 3\r\ni = i + 1\r\nif i <> k then continue else return i * 7\r\nwend\r\nreturn 0 - i\r\nend sub\r\ng(2) & ' ' & g(5)",
         "14 -3|string", "",
         "14 -3|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\nc = 0\r\nlabel top\r\nc = c + 1\r\nif c < k then goto top else return c\r\nend sub\r\ng(3)",
         "3|integer", "",
         "3|integer", ""},
        {true, 64, 100000, "sub g(k As Variant)\r\nif k then x = 1 else return k + 5\r\nreturn x\r\nend sub\r\ng(1) & g(0)",
         "15|string", "",
         "", "1行目 : Sub：g は定義済です "},
        {false, 64, 2, "x = 0\r\nif 1 then x = 1 else return x + 5\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "x = 0\r\nif 1 then x = 1 else return x + 5\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 0\r\nif 1 then x = 1 else return x + 5\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 0\r\nif 1 then x = 1 else return x + 5\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "x = 0\r\nif 1 then x = 1 else return x + 5\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 11, "sub g(k As Variant)\r\nif k then x = 1 else return k + 5\r\nreturn x\r\nend sub\r\ng(1) & g(0)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "sub g(k As Variant)\r\nif k then x = 1 else return k + 5\r\nreturn x\r\nend sub\r\ng(1) & g(0)",
         "15|string", "",
         "15|string", ""},
        {true, 3, 100000, "sub g(k As Variant)\r\nif k < 5 then x = 1 else return g(k - 1) & k\r\nreturn x\r\nend sub\r\ng(1) & g(6)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "1行目 : Sub：g は定義済です "},
        {true, 3, 100000, "sub g(k As Variant)\r\nif k < 5 then x = 1 else return g(k - 1) & k\r\nreturn x\r\nend sub\r\ng(1) & g(6)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "1行目 : Sub：g は定義済です "},
    });
}

// A while's or do's condition holding a range, first or later: read pass by pass as the reader
// reads it, a call among the corners made on every pass; its errors with their lines, a range
// over lines, the loop read skipping, continue and exit, step limits and second runs.
TEST(ConditionsRead, LoopConditionsHoldingARange)
{
    runTwoRunCases({
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\ni = 0\r\nwhile $[1, f(1)] + i < 3\r\ni = i + 1\r\nwend\r\nn & '/' & i",
         "4/3|string", "",
         "4/3|string", ""},
        {false, 64, 100000, "i = 0\r\ns = ''\r\ndo while $[2, i + 1] < 40 and i < 9\r\ns = s & $[2, i + 1]\r\ni = i + 1\r\nloop\r\ns",
         "|string", "",
         "|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ni = 0\r\nwhile $[k, 1] + i < 3\r\ni = i + 1\r\nif $[1, i] then return i\r\nwend\r\nreturn 0 - i\r\nend sub\r\ng(1) & g(5)",
         "-3-3|string", "",
         "-3-3|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ns = ''\r\nfor j = 1 to k\r\ni = 0\r\ndo until $[2, j] < i * 10 or i > 5\r\ni = i + 1\r\ns = s & i\r\nloop\r\nnext\r\nreturn s\r\nend sub\r\ng(3)",
         "111|string", "",
         "111|string", ""},
        {false, 64, 100000, "i = 0\r\nwhile $[1, nope] + i < 3\r\ni = i + 1\r\nwend\r\ni",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "i = 0\r\nwhile i < 3 and $[1, 1, 2] = 0\r\ni = i + 1\r\nwend\r\ni",
         "", "2行目 : エラー：引数の個数が合いません",
         "", "2行目 : エラー：引数の個数が合いません"},
        {false, 64, 100000, "i = 0\r\nwhile $[1, 1] / i < 3\r\ni = i + 1\r\nwend\r\ni",
         "", "2行目 : ゼロ除算エラー",
         "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "i = 0\r\ndo while $[1,\r\n1] + i < 3\r\ni = i + 1\r\nloop\r\ni",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\nwhile $[1, nope] + i < 3\r\ni = i + 1\r\nwend\r\nend\r\nx & 'y'",
         "0y|string", "",
         "0y|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ni = 0\r\nwhile $[1, k] + i < 4\r\ni = i + 1\r\nif i = 2 then continue\r\nif i = 3 then exit\r\nwend\r\nreturn i\r\nend sub\r\ng(1) & g(2)",
         "33|string", "",
         "33|string", ""},
        {false, 64, 9, "i = 0\r\nwhile $[1, 1] + i < 3\r\ni = i + 1\r\nwend\r\ni",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "i = 0\r\nwhile $[1, 1] + i < 3\r\ni = i + 1\r\nwend\r\ni",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 11, "i = 0\r\nwhile $[1, 1] + i < 3\r\ni = i + 1\r\nwend\r\ni",
         "3|integer", "",
         "3|integer", ""},
        {true, 64, 100000, "sub g(k As Variant)\r\ni = 0\r\ndo while $[1, k] = 0 and i < 3\r\ni = i + 1\r\nloop\r\nreturn i\r\nend sub\r\ng(1) & g(2)",
         "33|string", "",
         "", "1行目 : Sub：g は定義済です "},
    });
}

// The nesting limit met inside a loop's condition holding a range, at the statement's own
// level and one deeper in a Sub's do loop.
TEST(ConditionsRead, LoopConditionsHoldingARangeAtTheNestingLimit)
{
    struct Deep {
        const char* head; // the loop up to the parentheses, {} where they go
        int within;       // the deepest that reads
        const char* value, *error;
    };
    const Deep deep[] = {
        {"i = 0\r\nwhile {$[1, 1]} + i < 3\r\ni = i + 1\r\nwend\r\ni", 398, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
        {"i = 0\r\nwhile $[{1}, 1] + i < 3\r\ni = i + 1\r\nwend\r\ni", 398, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
        {"i = 0\r\nwhile i < {$[1, 1]} + 3\r\ni = i + 1\r\nwend\r\ni", 398, "3|integer", "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub g(k As Variant)\r\ni = 0\r\ndo while $[1, {k}] = 0 and i < 3\r\ni = i + 1\r\nloop\r\nreturn i\r\nend sub\r\ng(1)",
         397, "3|integer", "3行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : deep) {
        for (int depth : {d.within, d.within + 1}) {
            std::string script = d.head;
            const std::size_t at = script.find("{");
            const std::size_t end = script.find("}");
            const std::string inner = script.substr(at + 1, end - at - 1);
            script = script.substr(0, at) + std::string(std::size_t(depth), '(') + inner + std::string(std::size_t(depth), ')')
                + script.substr(end + 1);
            const bool fits = depth == d.within;
            const TwoRunCase c{false, 64, 100000, script.c_str(), fits ? d.value : "", fits ? "" : d.error,
                               fits ? d.value : "", fits ? "" : d.error};
            runTwoRunCases({c});
        }
    }
}

// One-line ifs nested in each other, the last one's then-statement a return: skipped at any
// level, the return passes over the word alone and its value is read after the outermost if
// (calls in it made once, its errors raised there); an else after the chain is misplaced.
// Step limits around the skipped ifs and the value.
TEST(ConditionsRead, OneLineIfsInsideEachOtherEndingInAReturn)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2\r\ny = 5\r\nreturn y\r\nend sub\r\nf(0) & f(1) & f(2)",
         "554|string", "",
         "554|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then if n > 1 then return nope\r\nreturn 5\r\nend sub\r\nf(1)",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then if n > 1 then return nope\r\nreturn 5\r\nend sub\r\nf(2) & f(0)",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "n = 0\r\nsub g(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nx = 2\r\nif x then if g(x) > 1 then if g(x) > 5 then return g(9) & 'x'\r\nn",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 4\r\nif i > 1 then if i < 4 then if i = 3 then return s & 'r'\r\ns = s & i\r\nnext\r\ns",
         "12r|string", "",
         "12r|string", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then\r\ny = 1\r\nelse\r\nif 1 then if 1 then return nope\r\ny = 2\r\nend\r\nreturn y\r\nend sub\r\nf(1) & f(0)",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\ni = 0\r\nwhile i < 5\r\ni = i + 1\r\nif i > 1 then if i mod 2 then return i * 100\r\nwend\r\nreturn 0\r\nend sub\r\nf(0)",
         "300|double", "",
         "300|double", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2 else y = 3\r\nreturn y\r\nend sub\r\nf(1)",
         "", "2行目 : elseの位置が誤っている",
         "", "2行目 : elseの位置が誤っている"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then if n > 1 then return\r\nreturn 'v'\r\nend sub\r\nf(0) & f(1) & f(2)",
         "vv|string", "",
         "vv|string", ""},
        {false, 64, 3, "x = 1\r\nif x then if x > 1 then return x + 5\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 1\r\nif x then if x > 1 then return x + 5\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 1\r\nif x then if x > 1 then return x + 5\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "x = 1\r\nif x then if x > 1 then return x + 5\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 7, "x = 1\r\nif x then if x > 1 then return x + 5\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 8, "x = 1\r\nif x then if x > 1 then return x + 5\r\nx",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 3, "x = 0\r\nif x then if x > 1 then return x + 5\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 0\r\nif x then if x > 1 then return x + 5\r\nx",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 0\r\nif x then if x > 1 then return x + 5\r\nx",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "x = 0\r\nif x then if x > 1 then return x + 5\r\nx",
         "0|integer", "",
         "0|integer", ""},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then if n > 1 then return n * 2\r\nreturn 7\r\nend sub\r\nf(1) & f(2)",
         "74|string", "",
         "", "1行目 : Sub：f は定義済です "},
    });
}

// The same chains so long that reading them meets the nesting limit, one level either side of it.
TEST(ConditionsRead, OneLineIfsEndingInAReturnAtTheNestingLimit)
{
    struct Deep {
        const char* before; // the script up to the chain
        const char* cond;   // each if's condition
        const char* after;  // the return and what follows the chain
        int within;         // the longest chain that reads
        const char* value, *error;
    };
    const Deep deep[] = {
        {"sub f(c As Variant)\r\n", "1", "return c + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 395, "78|string",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(c As Variant)\r\n", "0", "return c + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 397, "11|string",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"sub f(c As Variant)\r\n", "c", "return c + 7\r\nreturn 1\r\nend sub\r\nf(0) & f(1)", 395, "18|string",
         "2行目 : エラー：式の入れ子が深すぎます"},
        {"c = 0\r\ny = 0\r\n", "0", "return y + 7\r\ny", 399, "0|integer", "3行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const Deep& d : deep) {
        for (int length : {d.within, d.within + 1}) {
            std::string script = d.before;
            for (int i = 0; i < length; ++i)
                script += std::string("if ") + d.cond + " then ";
            script += d.after;
            const bool fits = length == d.within;
            const TwoRunCase c{false, 64, 100000, script.c_str(), fits ? d.value : "", fits ? "" : d.error,
                               fits ? d.value : "", fits ? "" : d.error};
            runTwoRunCases({c});
        }
    }
}

// A block if followed by a comment: the comment read after the if's end passes over its line,
// whichever part ran, after "end else … end" and after an else-statement on the else's line;
// the if read skipping, a value or a return before it, and the step limits around it.
TEST(ConditionsRead, ACommentAfterABlockIf)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nif x then\r\ny = 2\r\nend\r\n// a comment\r\ny",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "x = 0\r\ny = 1\r\nif x then\r\ny = 2\r\nelse\r\ny = 3\r\nend\r\n// a comment\r\n// another\r\ny",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\ns = ''\r\nfor i = 1 to k\r\nif i mod 2 = 1 then\r\ns = s & f2(i)\r\nend\r\nelse\r\ns = s & '-'\r\nend\r\n// after the if\r\nnext\r\nreturn s\r\nend sub\r\nsub f2(k As Variant)\r\nreturn k * 10\r\nend sub\r\nf(4)",
         "10-30-|string", "",
         "10-30-|string", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\ny = 2\r\nelse y = 3\r\n// a comment\r\ny",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\ny = 2\r\nelse y = 3\r\n// a comment\r\ny",
         "3|integer", "",
         "3|integer", ""},
        {false, 64, 100000, "x = 0\r\nif 1 then\r\nif x then\r\ny = nope\r\nend\r\n// skipped\r\nend\r\n'done'",
         "done|string", "",
         "done|string", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\n5\r\nend\r\n// c",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "sub f(k As Variant)\r\nif k then\r\nreturn k * 2\r\nend\r\n// c\r\nreturn 0 - k\r\nend sub\r\nf(0) & f(3)",
         "06|string", "",
         "06|string", ""},
        {false, 64, 100000, "x = 1\r\nif x then\r\ny = 2\r\nend\r\n// c\r\nzz",
         "", "6行目 : エラー：zz は未定義です",
         "", "6行目 : エラー：zz は未定義です"},
        {false, 64, 3, "x = 1\r\nif x then\r\ny = 2\r\nend\r\n// c\r\ny",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 1\r\nif x then\r\ny = 2\r\nend\r\n// c\r\ny",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 1\r\nif x then\r\ny = 2\r\nend\r\n// c\r\ny",
         "2|integer", "",
         "2|integer", ""},
    });
}

// "if … then return value else …" on one line: run, the return leaves and the else is read
// skipping; skipped, the value is read after the if and then the else, which is misplaced (a
// bare return leaves the else misplaced too). Errors in the value first, the if inside a skipped
// block, step limits around the value and the else.
TEST(ConditionsRead, AReturnBeforeAnElseOnTheIfsLine)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(x As Variant)\r\nif x then return x * 2 else y = 3\r\nreturn 'no'\r\nend sub\r\ng(4)",
         "8|double", "",
         "8|double", ""},
        {false, 64, 100000, "sub g(x As Variant)\r\nif x then return x * 2 else y = 3\r\nreturn 'no'\r\nend sub\r\ng(0)",
         "", "2行目 : elseの位置が誤っている",
         "", "2行目 : elseの位置が誤っている"},
        {false, 64, 100000, "sub g(x As Variant)\r\nif x then return nope else y = 3\r\nreturn 'no'\r\nend sub\r\ng(0)",
         "", "2行目 : エラー：nope は未定義です",
         "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "sub g(x As Variant)\r\nif x then return else y = 3\r\nreturn y\r\nend sub\r\ng(0) & '/' & g(1)",
         "", "2行目 : elseの位置が誤っている",
         "", "2行目 : elseの位置が誤っている"},
        {false, 64, 100000, "sub g(x As Variant)\r\nif x then\r\ny = 1\r\nelse\r\nif x then return x * 2 else y = 3\r\nend\r\nreturn 'k'\r\nend sub\r\ng(1)",
         "", "5行目 : elseの位置が誤っている",
         "", "5行目 : elseの位置が誤っている"},
        {false, 64, 100000, "x = 0\r\nif x then return x * 2 else y = 3",
         "", "2行目 : elseの位置が誤っている",
         "", "2行目 : elseの位置が誤っている"},
        {false, 64, 100000, "x = 5\r\nif x then return x * 2 else y = nope",
         "10|double", "",
         "10|double", ""},
        {false, 64, 3, "x = 0\r\nif x then return x * 2 else y = 3",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "x = 0\r\nif x then return x * 2 else y = 3",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "x = 0\r\nif x then return x * 2 else y = 3",
         "", "2行目 : elseの位置が誤っている",
         "", "2行目 : elseの位置が誤っている"},
    });
}

// An if whose condition is followed by something else than "then": the condition computed
// (calls made, its errors first), the symbol after it read, then the error on its line, even
// read skipping; on the line after when the condition ends its line; the step limit at the if.
TEST(ConditionsRead, AConditionWithoutItsThen)
{
    runTwoRunCases({
        {false, 64, 100000, "s = 'abc'\r\nif LEN(s) z = 1",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "if 1 x = 2",
         "", "1行目 : エラー：'then'がありません",
         "", "1行目 : エラー：'then'がありません"},
        {false, 64, 100000, "n = 0\r\nsub f(k As Variant)\r\nn = n + 1\r\nreturn k\r\nend sub\r\nx = 0\r\nif f(1) + f(2) x = 2",
         "", "7行目 : エラー：'then'がありません",
         "", "7行目 : エラー：'then'がありません"},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k > 1 return k\r\nreturn 0\r\nend sub\r\ng(1)",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 1\r\nif x\r\ny = 2",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nif x y = 1\r\nend\r\n'skipped'",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000, "if nope x = 1",
         "", "1行目 : エラー：nope は未定義です",
         "", "1行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "x = 1\r\nif x / 0 x = 1",
         "", "2行目 : ゼロ除算エラー",
         "", "2行目 : ゼロ除算エラー"},
        {false, 64, 100000, "x = 1\r\nif x $[1, 1]",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 1\r\nif x # 3",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 1, "x = 1\r\nif x y = 1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "x = 1\r\nif x y = 1",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 1\r\nif (x +\r\n1) y = 1",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
        {false, 64, 100000, "x = 1\r\nif x else y = 1",
         "", "2行目 : エラー：'then'がありません",
         "", "2行目 : エラー：'then'がありません"},
        {false, 64, 100000, "sub g(k As Variant)\r\nfor i = 1 to 3\r\nif i = k exit\r\nnext\r\nreturn i\r\nend sub\r\ng(2)",
         "", "3行目 : エラー：'then'がありません",
         "", "3行目 : エラー：'then'がありません"},
    });
}

// A one-line if followed by an else on a later line ends before it: in a block's then-part the
// else is the block's (a skipped return's value read first there too); elsewhere it is misplaced.
TEST(ConditionsRead, AnElseOnTheLineAfterAOneLineIf)
{
    runTwoRunCases({
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nelse x = 1\r\nreturn 7\r\nend sub\r\ng(1)",
         "", "4行目 : elseの位置が誤っている",
         "", "4行目 : elseの位置が誤っている"},
        {false, 64, 100000, "sub g(k As Variant)\r\nif k then\r\nif k > 1 then return 5 else return 0 + k\r\nelse x = 1\r\nreturn 7\r\nend sub\r\ng(2)",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ny = 0\r\nif k then\r\nif k > 1 then y = 5\r\nelse\r\ny = 9\r\nend\r\nreturn y\r\nend sub\r\ng(0) & g(1) & g(2)",
         "905|string", "",
         "905|string", ""},
        {false, 64, 100000, "sub g(k As Variant)\r\ny = 0\r\nif k then\r\nif k > 1 then if k > 2 then y = 5\r\nelse y = 9\r\nreturn y\r\nend sub\r\ng(0) & g(1) & g(3)",
         "905|string", "",
         "905|string", ""},
        {false, 64, 100000, "x = 1\r\nif x then y = 1\r\nelse y = 2",
         "", "3行目 : elseの位置が誤っている",
         "", "3行目 : elseの位置が誤っている"},
        {false, 64, 100000, "s = ''\r\nfor i = 1 to 3\r\nif i = 2 then s = s & i\r\nelse s = s & '-'\r\nnext\r\ns",
         "", "4行目 : elseの位置が誤っている",
         "", "4行目 : elseの位置が誤っている"},
    });
}

// A while's or do's condition whose ranges' corners go on over line ends: the body starts after
// the condition's last line, each pass reads the condition again, a corner failing names its
// own line, and the lines after the loop are counted on from there.
TEST(ConditionsRead, LoopConditionsWithCornersOverLines)
{
    runTwoRunCases({
        {false, 64, 100000, "i = 0\r\nwhile $[1,\r\n1] + i < 3\r\ni = i + 1\r\nwend\r\ni", "3|integer", "", "3|integer", ""},
        {false, 64, 100000, "i = 0\r\nwhile $[1,\r\nnope] + i < 3\r\ni = i + 1\r\nwend\r\ni",
         "", "3行目 : エラー：nope は未定義です", "", "3行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "i = 0\r\ndo while $[1, 1,\r\n1 / i, 2] = 0\r\ni = i + 1\r\nloop\r\ni",
         "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
        {false, 64, 100000, "i = 0\r\nwhile $[1,\r\n1] + i < 3\r\ni = i + 1\r\nwend\r\nnope",
         "", "6行目 : エラー：nope は未定義です", "", "6行目 : エラー：nope は未定義です"},
        // read skipping in an untaken part: the corner is not computed
        {false, 64, 100000, "x = 0\r\nif x then\r\ndo while $[1,\r\nnope] < 3\r\nloop\r\nend\r\nx & 1", "01|string", "",
         "01|string", ""},
    });
    runStepSweep({false, "i = 0\r\ndo until $[2,\r\n\r\ni] < i * 10 or i > 5\r\ni = i + 1\r\nloop\r\ni", "2 5 7 5 7",
                  "1|integer", "", "1|integer", ""});
    runStepSweep({false,
                  "sub g(k As Variant)\r\ni = 0\r\ndo while $[k,\r\n1] + i < 3\r\ni = i + 1\r\nif i = k then return i\r\n"
                  "loop\r\nreturn 0 - i\r\nend sub\r\ng(1) & g(5)",
                  "10 2 3 5 6 6 6 2 3 5 6 6 6 8 5 6 6 6 8 5 6 6 6 8 5 6 6 6 8 8", "1-3|string", "", "1-3|string", ""});
}
