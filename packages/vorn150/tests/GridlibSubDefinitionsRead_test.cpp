// Sub definitions wherever a script holds them: in the parts of ifs and the bodies of loops,
// in a one-line if (inside a Sub's body too), read skipping, under a name already defined,
// with a header or an end that fails, at the step and nesting limits; on a text's first run
// and on its next.
#include "TwoRunCases.h"

#include <algorithm>

namespace {

// Read skipping (a part not taken, a loop without passes, the rest of a pass after an exit or
// a continue), a definition is one step that declares nothing; an exit takes a "sub" on the
// next line as its own word.
TEST(SubDefinitionsRead, ReadSkippingDeclaresNothing)
{
    // Each row holds a flag, a number, the step limit and a script, then value|type and error for
    // the first run and the same pair for the next. With the flag true, definitions outlive a run,
    // so a repeated one fails the second time. One "end sub" closes both f and the g begun in f's
    // last line, so f(0) skips g and f(1) makes it; only under a true flag can the script then
    // call g(2) = 20. In the exit rows, "x = i" keeps exit from taking the "sub": x stays 1, i
    // ends at 2, and g(i) gives 3.
    runTwoRunCases({
        {false, 64, 100000, "x = 0\r\nif x then\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nelse\r\nsub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nend\r\nf(3)",
         "6|double", "",
         "6|double", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nf(0)\r\nf(1)\r\ng(2)",
         "", "7行目 : エラー：g は未定義です",
         "", "7行目 : エラー：g は未定義です"},
        {true, 64, 100000, "x = 0\r\nif x then\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nelse\r\nsub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nend\r\nf(3)",
         "6|double", "",
         "", "7行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nf(0)\r\nf(1)\r\ng(2)",
         "20|double", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "for i = 1 to 0\r\nsub f()\r\nend sub\r\nnext\r\nf",
         "", "5行目 : エラー：f は未定義です",
         "", "5行目 : エラー：f は未定義です"},
        {false, 64, 100000, "w = 0\r\nwhile w\r\nsub f()\r\nend sub\r\nwend\r\nf",
         "", "6行目 : エラー：f は未定義です",
         "", "6行目 : エラー：f は未定義です"},
        {false, 64, 100000, "do until 1\r\nsub f()\r\nend sub\r\nloop\r\nf",
         "", "5行目 : エラー：f は未定義です",
         "", "5行目 : エラー：f は未定義です"},
        {false, 64, 100000, "for i = 1 to 3\r\nif i > 1 then exit\r\nx = i\r\nsub g(n As Variant)\r\nreturn n + x\r\nend sub\r\nnext\r\ng(i)",
         "3|double", "",
         "3|double", ""},
        {false, 64, 100000, "for i = 1 to 3\r\nif i > 1 then exit\r\nsub g(n As Variant)\r\nreturn n + 1\r\nend sub\r\nnext\r\ng(i)",
         "", "3行目 : エラー：g は未定義です",
         "", "3行目 : エラー：g は未定義です"},
        {false, 64, 100000, "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif i < 3 then continue\r\nsub h()\r\nreturn s\r\nend sub\r\nnext\r\nh",
         "6|integer", "",
         "6|integer", ""},
        {false, 64, 100000, "x = 1\r\nexit\r\nsub f()\r\nend sub\r\nx = 2",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then sub f(n As Variant)\r\nreturn n\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：f は未定義です",
         "", "5行目 : エラー：f は未定義です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\ny = 0\r\nfor i = 1 to 3\r\ny = y + f(0)\r\nnext\r\ny",
         "0|integer", "",
         "0|integer", ""},
    });
}

// A name already defined (a Sub, a variable, a built-in, a parameter, a Sub of an earlier run
// of the text) stops the script at the definition; a label's name is not a name.
TEST(SubDefinitionsRead, ANameAlreadyDefined)
{
    runTwoRunCases({
        {false, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nx = 1\r\nif x then\r\nsub F()\r\nreturn 2\r\nend sub\r\nend\r\nf",
         "", "6行目 : Sub：F は定義済です ",
         "", "6行目 : Sub：F は定義済です "},
        {false, 64, 100000, "f = 1\r\nif f then\r\nsub f()\r\nend sub\r\nend",
         "", "3行目 : Sub：f は定義済です ",
         "", "3行目 : Sub：f は定義済です "},
        {false, 64, 100000, "if 1 then\r\nsub LEN(n As Variant)\r\nreturn 0\r\nend sub\r\nend",
         "", "2行目 : Sub：LEN は定義済です ",
         "", "2行目 : Sub：LEN は定義済です "},
        {false, 64, 100000, "sub f(n As Variant)\r\nif 1 then sub n()\r\nend sub\r\nf(1)",
         "", "2行目 : Sub：n は定義済です ",
         "", "2行目 : Sub：n は定義済です "},
        {false, 64, 100000, "for i = 1 to 2\r\nif i then\r\nsub f()\r\nend sub\r\nend\r\nnext",
         "", "3行目 : Sub：f は定義済です ",
         "", "3行目 : Sub：f は定義済です "},
        {true, 64, 100000, "x = 2\r\nif x then\r\nsub f(n As Variant)\r\nreturn n + x\r\nend sub\r\nend\r\nf(1)",
         "3|double", "",
         "", "3行目 : Sub：f は定義済です "},
        {true, 64, 100000, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m * 10\r\nend sub\r\nx = f(1)\r\ng(2)",
         "20|double", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000, "label f\r\nif 1 then\r\nsub f()\r\nend sub\r\nend",
         "", "3行目 : 構文エラー",
         "", "3行目 : 構文エラー"},
        {false, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nx = 0\r\nif x then\r\nsub f()\r\nend sub\r\nend\r\nf + 1",
         "2|double", "",
         "2|double", ""},
    });
}

// A wrong header or a missing "end sub" fails even read skipping, on the line the reader
// names; "sub" alone on its line declares nothing; what follows "end sub" on its line is read.
TEST(SubDefinitionsRead, HeadersAndEndsThatFail)
{
    runTwoRunCases({
        {false, 64, 100000, "x = 1\r\nif x then\r\nsub f(As Integer)\r\nend sub\r\nend",
         "", "3行目 : Asの前に識別子が必要です",
         "", "3行目 : Asの前に識別子が必要です"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nsub f(a, b As Integer)\r\nend sub\r\nend",
         "", "3行目 : 型が指定されていません",
         "", "3行目 : 型が指定されていません"},
        {false, 64, 100000, "for i = 1 to 0\r\nsub f(As Integer)\r\nend sub\r\nnext",
         "", "2行目 : Asの前に識別子が必要です",
         "", "2行目 : Asの前に識別子が必要です"},
        {false, 64, 100000, "x = 0\r\nif x then\r\nsub f()\r\nreturn 1\r\nend\r\n",
         "", "6行目 : SubのEndがありません",
         "", "6行目 : SubのEndがありません"},
        {false, 64, 100000, "x = 0\r\n\r\nif x then sub g()\r\nreturn 1\r\n",
         "", "5行目 : SubのEndがありません",
         "", "5行目 : SubのEndがありません"},
        {false, 64, 100000, "if 1 then sub 1()\r\nx = 1",
         "", "1行目 : 構文エラー",
         "", "1行目 : 構文エラー"},
        {false, 64, 100000, "x = 0\r\nif x then sub if()\r\nx = 1",
         "", "2行目 : 構文エラー",
         "", "2行目 : 構文エラー"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nsub\r\nx = 2\r\nend\r\nx",
         "2|integer", "",
         "2|integer", ""},
        {false, 64, 100000, "x = 0\r\nif x then\r\nsub\r\nx = 2\r\nend\r\nx",
         "0|integer", "",
         "0|integer", ""},
        {false, 64, 100000, "sub f(n As Variant)\r\nif n then sub g(As Integer)\r\nend sub\r\nf(0)",
         "", "2行目 : Asの前に識別子が必要です",
         "", "2行目 : Asの前に識別子が必要です"},
        {false, 64, 100000, "sub f(n As Variant)\r\nfor i = 1 to n\r\nif i = 2 then sub g()\r\nnext\r\nreturn i\r\nend sub\r\nf(1)",
         "", "6行目 : for文にnextがありません",
         "", "6行目 : for文にnextがありません"},
        {false, 64, 100000, "x = 0\r\nif x = 0 then\r\nsub f(a\r\n As Integer, b\r\nAs String) As String\r\nreturn b & a\r\nEnd Sub\r\nend\r\nf(1, 'x') & 1 / 0",
         "", "9行目 : ゼロ除算エラー",
         "", "9行目 : ゼロ除算エラー"},
        {false, 64, 100000, "if 1 then\r\nsub f()\r\nreturn 1\r\nend sub x = 5\r\nend\r\nx + f",
         "6|double", "",
         "6|double", ""},
        {false, 64, 100000, "if 1 then sub f()\r\nreturn 1\r\nend sub else x = 1\r\nf",
         "", "3行目 : elseの位置が誤っている",
         "", "3行目 : elseの位置が誤っている"},
        {false, 64, 100000, "x = 1\r\nif x then\r\nsub f()\r\nreturn 2\r\nEnd\tSub\r\nelse\r\nsub f()\r\nreturn 3\r\nend sub\r\nend\r\nf",
         "2|integer", "",
         "2|integer", ""},
    });
}

// Gotos out of a for pass go one level deeper each time: the definition is the first statement
// past the nesting limit at the middle count.
TEST(SubDefinitionsRead, AtTheNestingLimit)
{
    runTwoRunCases({
        {false, 64, 100000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 393 then goto top\r\ndo\r\ndo\r\ndo\r\ndo\r\ndo\r\ndo\r\nsub f()\r\nend sub\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nnext\r\nc",
         "", "21行目 : for文にnextがありません",
         "", "21行目 : for文にnextがありません"},
        {false, 64, 100000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 394 then goto top\r\ndo\r\ndo\r\ndo\r\ndo\r\ndo\r\ndo\r\nsub f()\r\nend sub\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nnext\r\nc",
         "", "12行目 : エラー：式の入れ子が深すぎます",
         "", "12行目 : エラー：式の入れ子が深すぎます"},
        {false, 64, 100000, "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 1\r\nif c < 395 then goto top\r\ndo\r\ndo\r\ndo\r\ndo\r\ndo\r\ndo\r\nsub f()\r\nend sub\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nloop until 1\r\nnext\r\nc",
         "", "11行目 : エラー：式の入れ子が深すぎます",
         "", "11行目 : エラー：式の入れ子が深すぎます"},
    });
}

// Each step limit up to the one the script needs, with definitions in both parts of an if, in
// a Sub body's one-line if and in a loop's second pass.
TEST(SubDefinitionsRead, EveryStepLimit)
{
    runTwoRunCases({
        {true, 64, 1, "x = 0\r\nif x then\r\nsub f()\r\nend sub\r\nelse\r\nsub g()\r\nreturn 1\r\nend sub\r\nend\r\ng",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 2, "x = 0\r\nif x then\r\nsub f()\r\nend sub\r\nelse\r\nsub g()\r\nreturn 1\r\nend sub\r\nend\r\ng",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 3, "x = 0\r\nif x then\r\nsub f()\r\nend sub\r\nelse\r\nsub g()\r\nreturn 1\r\nend sub\r\nend\r\ng",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {true, 64, 4, "x = 0\r\nif x then\r\nsub f()\r\nend sub\r\nelse\r\nsub g()\r\nreturn 1\r\nend sub\r\nend\r\ng",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : Sub：g は定義済です "},
        {true, 64, 5, "x = 0\r\nif x then\r\nsub f()\r\nend sub\r\nelse\r\nsub g()\r\nreturn 1\r\nend sub\r\nend\r\ng",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : Sub：g は定義済です "},
        {true, 64, 6, "x = 0\r\nif x then\r\nsub f()\r\nend sub\r\nelse\r\nsub g()\r\nreturn 1\r\nend sub\r\nend\r\ng",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : Sub：g は定義済です "},
        {true, 64, 7, "x = 0\r\nif x then\r\nsub f()\r\nend sub\r\nelse\r\nsub g()\r\nreturn 1\r\nend sub\r\nend\r\ng",
         "1|integer", "",
         "", "6行目 : Sub：g は定義済です "},
        {true, 64, 1, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 2, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 3, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 4, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 5, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 6, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 7, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 8, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 9, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : Sub：f は定義済です "},
        {true, 64, 10, "sub f(n As Variant)\r\nif n then sub g(m As Variant)\r\nreturn m\r\nend sub\r\nf(0)\r\nf(1)\r\ng(4)",
         "4|integer", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 1, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "1行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 2, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "1行目 : エラー：実行ステップ数の上限を超えました",
         "", "1行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 3, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 4, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 6, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 8, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "8行目 : エラー：実行ステップ数の上限を超えました",
         "", "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14, "for i = 1 to 2\r\nif i = 2 then\r\nsub g()\r\nreturn i\r\nend sub\r\nend\r\nnext\r\ng + 1",
         "4|double", "",
         "4|double", ""},
    });
}

// The entry a definition in an if's part or in a Sub body's one-line if makes, on the text's
// first run and on its next (the second interpreter runs the compiled text again).
TEST(SubDefinitionsRead, TheEntriesMade)
{
    // One expected symbol table record, looked up by name after the script has run.
    struct Entry {
        const char* script;
        const char* name;
        // The result type declared after the closing parenthesis, not that of a parameter: f takes
        // an Integer first but is declared As String, so symString is expected.
        TSymbolType valtype;
        // Line of the script on which the definition's "sub" stands, counted from 1: 3 for f, and
        // 2 for h, whose "sub" comes after a "then" on that line.
        int top;
        // Both are exact source excerpts with their line breaks kept. The first goes from the name
        // to the end of the result type, without the comment behind it; the second starts right
        // after the word "sub", hence its leading space, and runs through "End Sub" as the script
        // spells it.
        const char *decl, *text;
    };
    // The first script puts the definition in a block if, with a header broken over two lines and
    // a trailing comment, and goes on with y = 2 so that reading past the block is covered too.
    // The second needs its closing g(1): h is made only while g's body runs with a non-zero n. The
    // "end sub" there ends g as well as h.
    const Entry entries[] = {
        {"x = 1\r\nif x then\r\nsub f(a\r\n As Integer, b As String) As String ' c\r\nreturn b & a\r\nEnd Sub\r\nend\r\ny = 2",
         "f", symString, 3, "f(a\r\n As Integer, b As String) As String",
         " f(a\r\n As Integer, b As String) As String ' c\r\nreturn b & a\r\nEnd Sub"},
        {"sub g(n As Variant)\r\nif n then sub h(m\r\n As Integer) As Integer\r\nreturn m\r\nend sub\r\ng(1)",
         "h", symInteger, 2, "h(m\r\n As Integer) As Integer", " h(m\r\n As Integer) As Integer\r\nreturn m\r\nend sub"},
    };
    for (const Entry& e : entries)
        for (int run = 0; run < 2; ++run) {
            // A new interpreter for each round is required, not just tidy: definitions are kept
            // under globaldef, so a second run in the same one would stop at the first Sub with
            // the "already defined" error.
            TGridCalc calc;
            // Has to be set before the run. It keeps what a Sub's body defines in the table after
            // the Sub returns, which the lookup of h below relies on.
            calc.globaldef = true;
            calc.runtext(QString::fromUtf8(e.script), QStringLiteral("test"), false);
            // Script errors arrive through errorflag and errtext, so they must be checked before
            // the table is read. A failure here ends the whole test, including the entries and
            // rounds still to come.
            ASSERT_FALSE(calc.errorflag) << calc.errtext.toStdString();
            // This comparison, unlike the script's own name rules, is case-sensitive, so the
            // expected name must be spelled as the table stores it. The first match is taken.
            const auto f = std::find_if(calc.symbols.begin(), calc.symbols.end(),
                                        [&](const TSymbol& s) { return s.name == QLatin1String(e.name); });
            // Must stay an ASSERT: the checks below dereference f, which is undefined for the end
            // iterator. The script is printed to show which entry failed.
            ASSERT_NE(f, calc.symbols.end()) << e.script;
            // From here on the checks are EXPECTs, so one wrong field does not hide the others.
            // The kind of symbol and its result type are separate fields: a Sub is symFunction
            // whatever it returns.
            EXPECT_EQ(f->type, symFunction);
            EXPECT_EQ(f->valtype, e.valtype);
            EXPECT_EQ(f->top, e.top);
            // Converting to std::string makes this a comparison of contents against the literal,
            // and a mismatch is printed as readable text, with the line break inside the header
            // visible.
            EXPECT_EQ(f->decl.toStdString(), e.decl);
            // This excerpt keeps the header's comment and the body, so it differs from decl at
            // both ends, and a shift of one character at either end fails the test.
            EXPECT_EQ(f->text.toStdString(), e.text);
        }
}

} // namespace
