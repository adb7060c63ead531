// Sub definitions as each run of a text declares them: their headers, the pass over their
// bodies, and what goes wrong there, on a text's first run and on its next.
#include "TwoRunCases.h"

#include <algorithm>

namespace {

TEST(SubDefinitions, DeclaredOnEveryRunAsTheTextSays)
{
    runTwoRunCases({
        {false, 64, 100000, "label f\r\nsub f()\r\nend sub\r\nreturn 1",
         "", "2行目 : 構文エラー",
         "", "2行目 : 構文エラー"},
        {false, 64, 100000, "x = 1\r\nsub f(As Integer)\r\nend sub",
         "", "2行目 : Asの前に識別子が必要です",
         "", "2行目 : Asの前に識別子が必要です"},
        {false, 64, 100000, "x = 1\r\n\r\nsub f(a, b As Integer)\r\nreturn a\r\nend sub",
         "", "3行目 : 型が指定されていません",
         "", "3行目 : 型が指定されていません"},
        {false, 64, 100000, "x = 1\r\nsub f()\r\nreturn 1\r\n\r\n",
         "", "5行目 : SubのEndがありません",
         "", "5行目 : SubのEndがありません"},
        {false, 64, 100000, "sub f(a\r\n As Integer, b\r\nAs String) As String\r\nreturn b & a\r\nEnd\tSub\r\nf(1, 'x') & 1 / 0",
         "", "6行目 : ゼロ除算エラー",
         "", "6行目 : ゼロ除算エラー"},
        {false, 64, 100000, "sub f()\r\ns = 'end sub'\r\n' end sub\r\nreturn s\r\nEND SUB\r\nf",
         "end sub|string", "",
         "end sub|string", ""},
        {false, 64, 100000, "sub f(n As Integer)\r\nsub g(m As Integer)\r\nreturn m + 1\r\nend sub\r\nreturn g(n) * 2\r\nend sub\r\nf(1) + f(2)",
         "", "5行目 : エラー：g は未定義です",
         "", "5行目 : エラー：g は未定義です"},
        {true, 64, 100000, "sub f()\r\nreturn 2\r\nend sub\r\nf",
         "2|integer", "",
         "", "1行目 : Sub：f は定義済です "},
        {false, 64, 3, "x = 1\r\ny = 2\r\nsub f()\r\nend sub\r\nz = 3",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000, "k = 0\r\nif k = 1 then\r\nsub f()\r\nend sub\r\nend\r\nf",
         "", "6行目 : エラー：f は未定義です",
         "", "6行目 : エラー：f は未定義です"},
        {false, 64, 100000, "sub\r\nx = 1",
         "1|integer", "",
         "1|integer", ""},
        {false, 64, 100000, "sub 1()\r\nend sub",
         "", "1行目 : 構文エラー",
         "", "1行目 : 構文エラー"},
        {false, 64, 100000, "sub f() ' note\r\nreturn 5\r\nend sub\r\nf",
         "5|integer", "",
         "5|integer", ""},
        {false, 64, 100000, "for i = 1 to 2\r\nsub f()\r\nend sub\r\nnext",
         "", "2行目 : Sub：f は定義済です ",
         "", "2行目 : Sub：f は定義済です "},
    });
}

// The entry a definition makes is the same on the text's first run as on its next.
TEST(SubDefinitions, TheEntryMadeOnTheFirstRun)
{
    const QString script = QStringLiteral(
        "x = 1\r\nsub f(a\r\n As Integer, b As String) As String ' c\r\nreturn b & a\r\nEnd Sub\r\ny = 2");
    // the text's compiled form is shared: the second interpreter runs it for the second time
    for (int run = 0; run < 2; ++run) {
        TGridCalc calc;
        calc.globaldef = true;
        calc.runtext(script, QStringLiteral("test"), false);
        ASSERT_FALSE(calc.errorflag) << calc.errtext.toStdString();
        const auto f = std::find_if(calc.symbols.begin(), calc.symbols.end(),
                                    [](const TSymbol& e) { return e.name == QLatin1String("f"); });
        ASSERT_NE(f, calc.symbols.end());
        EXPECT_EQ(f->type, symFunction);
        EXPECT_EQ(f->valtype, symString);
        EXPECT_EQ(f->top, 2);
        EXPECT_EQ(f->decl, QStringLiteral("f(a\r\n As Integer, b As String) As String"));
        EXPECT_EQ(f->text, QStringLiteral(" f(a\r\n As Integer, b As String) As String ' c\r\nreturn b & a\r\nEnd Sub"));
    }
}

} // namespace
