#include "vorn150/sheet/GridlibCode.h"

#include "CalcTestGrid.h"
#include "ScriptOutcome.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150/sheet/GridlibCalc.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <optional>
#include <vector>

namespace {

// Each script runs twice in one interpreter: the second run takes what the first compiled.
void runCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        TGridCalc calc;
        for (int run = 0; run < 2; ++run) {
            const Outcome o = runScript(calc, QString::fromUtf8(c.script));
            expectOutcome(o, c, std::string(c.script) + " run " + std::to_string(run));
        }
    }
}

TEST(CompiledScript, JumpsNamesAndLines)
{
    runCases({
        // a jump back over a whole block runs the block again from its start
        {"s = 0\r\nt = 0\r\nlabel again\r\nwhile t < 3\r\nt = t + 1\r\ns = s + t * 2\r\nwend\r\nt = 0\r\n"
         "if s < 30 then goto again\r\ns",
         "36", "integer", nullptr},
        {"s = 0\r\nlabel again\r\nfor i = 1 to 3\r\ns = s + 1\r\nnext\r\nif s < 9 then goto again\r\ns", "9",
         "integer", nullptr},
        // a jump out of an open block leaves the block open
        {"n = 0\r\nlabel top\r\nn = n + 1\r\nif n < 3 then\r\ngoto top\r\nend\r\nn", nullptr, nullptr,
         "7行目 : if文のElse又はEndがありません"},
        // a label inside a loop body is met again on the loop's closing pass
        {"n = 0\r\nfor i = 1 to 1\r\nlabel inner\r\nn = n + 1\r\nnext\r\nif n < 3 then goto inner\r\nn", nullptr,
         nullptr, "3行目 : label：inner は定義済です "},
        // a label stays reachable after an empty text or a division was read
        {"n = 0\r\nlabel top\r\nn = n + 1\r\nt = ''\r\nu = n / 2\r\nif n < 3 then goto top\r\nn", "3", "integer",
         nullptr},
        // the same body reads f first as the caller's variable, then as a Sub
        {"sub h\r\nreturn f * 2\r\nend sub\r\nsub k\r\nf = 5\r\nreturn h\r\nend sub\r\nr = k\r\n"
         "sub f\r\nreturn 7\r\nend sub\r\nr & ',' & h",
         "10,14", "string", nullptr},
        // an error met as the next line's symbol is read names that line
        {"x = 1 / 0\r\ny = 2", nullptr, nullptr, "2行目 : ゼロ除算エラー"},
        {"x = (1 / 0)\r\ny = 2", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"x = 2 - 1 + 1.2.3", nullptr, nullptr, "1行目 : '1.2.3' は数値ではありません"},
        // the closing pass of a loop reads its body without running it, yet keeps the literal read
        {"s = 0\r\nfor i = 1 to 3\r\ns = s + 2\r\nnext", "2", "integer", nullptr},
        {"s = 0\r\nfor i = 1 to 3\r\ns = s + LEFT('abc', -i)\r\nnext", "", "variant", nullptr},
        // keywords, comments and line ends around compiled expressions
        {"a = 7\r\nb = a MOD 4 * 2 // c\r\nb", "6", "double", nullptr},
        {"a = 1\r\nif a = 1 and not a > 2 then a = a + 10\r\na", "11", "integer", nullptr},
    });
}

// Loop bodies computed without the reader, handing over to it for calls, else-parts, blocks,
// errors and the loop's own exits: values, types and error lines stay those of reading the text.
TEST(CompiledScript, LoopBodies)
{
    runCases({
        // a call in the middle of the body, and a variable made by the first pass
        {"s = 0\r\nt = ''\r\nfor i = 1 to 5\r\ns = s + i\r\nt = t & STR(i)\r\nu = s * 2\r\nnext\r\n"
         "s & ',' & t & ',' & u",
         "15,12345,30", "string", nullptr},
        {"for i = 1 to 4\r\nx = i * 2\r\nnext\r\nx", "8", "double", nullptr},
        {"sub f(n As Integer) As Integer\r\nreturn n * 2\r\nend sub\r\ns = 0\r\nfor i = 1 to 3\r\n"
         "s = s + f(i)\r\nnext\r\ns",
         "12", "integer", nullptr},
        // the body moves its own loop variable; continue skips the rest of a pass
        {"s = 0\r\nfor i = 1 to 10\r\ni = i + 2\r\ns = s + 1\r\nnext\r\ni & ',' & s", "13,4", "string", nullptr},
        {"s = 0\r\nfor i = 1 to 5\r\nif i mod 2 = 0 then continue\r\ns = s + i\r\nnext\r\ns", "9", "integer", nullptr},
        // texts, text conditions, then-parts computed, an else and a block left to the reader
        {"t = ''\r\nfor i = 1 to 3\r\nt = t & i & '-'\r\nnext\r\nt", "1-2-3-", "string", nullptr},
        {"s = 0\r\nfor i = 1 to 3\r\nif 'a' < 'b' then s = s + 1\r\nnext\r\ns", "3", "integer", nullptr},
        {"s = 0\r\nfor i = 1 to 4\r\ns = s + i\r\nif i mod 2 = 0 then s = s * 10\r\nnext", "370", "double", nullptr},
        {"s = 0\r\nfor i = 1 to 4\r\nif i = 2 then s = s + 1 else s = 5\r\nnext\r\ns", "5", "integer", nullptr},
        {"s = 0\r\nfor i = 1 to 3\r\ns = s + 1\r\nif i = 2 then\r\ns = s + 100\r\nend\r\nnext\r\ns", "103", "integer",
         nullptr},
        {"s = 0\r\nfor i = 1 to 3\r\nfor j = 1 to i\r\ns = s + j\r\nnext\r\nnext\r\ns", "10", "integer", nullptr},
        // errors inside a computed body name their own lines, blank lines counted
        {"s = 0\r\nfor i = 3 to 0 step -1\r\ns = s + 6 / i\r\nnext", nullptr, nullptr, "4行目 : ゼロ除算エラー"},
        {"s = 0\r\nfor i = 1 to 4\r\nif i = 2 then s = s + 1 / 0\r\nnext", nullptr, nullptr, "4行目 : ゼロ除算エラー"},
        {"t = ''\r\nfor i = 1 to 3\r\nt = i * 2\r\nnext", nullptr, nullptr, "4行目 : t string に doubleは 代入できません"},
        {"s = 0\r\nfor i = 1 to 3\r\n\r\ns = s + i\r\n\r\nnext\r\n\r\ns = s / 0", nullptr, nullptr,
         "8行目 : ゼロ除算エラー"},
        // while loops: a continue the reader met ends the pass at once
        {"c = 0\r\ns = 0\r\nwhile c < 5\r\nc = c + 1\r\nif c mod 2 = 0 then continue\r\ns = s + c\r\nwend\r\n"
         "s & ',' & c",
         "9,5", "string", nullptr},
        {"c = 0\r\nt = ''\r\nwhile c < 4\r\nc = c + 1\r\nt = t & STR(c)\r\nwend\r\nt", "1234", "string", nullptr},
        {"c = 1\r\nwhile 5.3\r\nc = c + 1\r\nif c > 3 then exit\r\nwend\r\nc", "4", "integer", nullptr},
        {"c = 0\r\nwhile c < 3\r\nc = c + 1\r\nwend", "0", "double", nullptr},
        {"c = 3\r\nwhile c\r\nc = c - 1\r\nwend\r\nc", "0", "integer", nullptr},
        {"c = 0\r\nwhile c < 100000\r\nc = c + 1\r\nwend", nullptr, nullptr, "4行目 : エラー：ループ回数上限を超えました"},
    });
}

// The step limit stops a computed body at the very statement reading it would stop at.
TEST(CompiledScript, LoopBodiesStopAtTheStepLimit)
{
    const QString script =
        QStringLiteral("s = 0\r\nfor i = 1 to 100\r\ns = s + 1\r\nif i mod 2 = 0 then s = s + 1\r\nnext");
    const struct {
        long long limit;
        const char* error;
    } cases[] = {
        {10, "4行目 : エラー：実行ステップ数の上限を超えました"}, {11, "5行目 : エラー：実行ステップ数の上限を超えました"},
        {12, "3行目 : エラー：実行ステップ数の上限を超えました"}, {13, "4行目 : エラー：実行ステップ数の上限を超えました"},
        {15, "5行目 : エラー：実行ステップ数の上限を超えました"},
    };
    for (const auto& c : cases) {
        TGridCalc calc;
        calc.steplimit = c.limit;
        EXPECT_EQ(runScript(calc, script).error.toStdString(), c.error) << c.limit;
    }
    {
        // the value held when the limit strikes is the condition's, read afresh (no name)
        TGridCalc calc;
        calc.steplimit = 3;
        const TSymbol r =
            calc.runtext(QStringLiteral("a = 1\r\nc = 1\r\nwhile 5.3\r\nc = a + 0\r\nwend"), QStringLiteral("t"), false);
        EXPECT_TRUE(calc.errorflag);
        EXPECT_EQ(r.name, QString());
    }
    const char* counting[] = {
        "s = 0\r\nfor i = 1 to 1000000\r\ns = s + 1\r\nnext",
        "s = 0\r\nwhile 1\r\ns = s + 1\r\nwend",
    };
    for (const char* loop : counting) {
        TGridCalc calc;
        calc.steplimit = 5000;
        EXPECT_EQ(runScript(calc, QString::fromUtf8(loop)).error, "3行目 : エラー：実行ステップ数の上限を超えました") << loop;
        calc.steplimit = 5001;
        EXPECT_EQ(runScript(calc, QString::fromUtf8(loop)).error, "4行目 : エラー：実行ステップ数の上限を超えました") << loop;
        calc.steplimit = 50000000;
        QTimer::singleShot(0, [] { TGridCalc::stopRequest = true; });
        EXPECT_EQ(runScript(calc, QString::fromUtf8(loop)).error, "4行目 : エラー：スクリプトが中断されました") << loop;
        EXPECT_FALSE(TGridCalc::stopRequest);
    }
}

TEST(CompiledScript, TextsBuiltAtRunTime)
{
    TGridCalc calc;
    // more texts than are kept as met-once, each run twice, the second time from another string
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 150; ++i) {
            const QString script = QStringLiteral("x = %1 * 2\r\nx + 1").arg(i);
            EXPECT_EQ(runScript(calc, script).value, QString::number(i * 2 + 1)) << i;
        }
    }
    // a string changed in place after a run is a new text
    QString s = QStringLiteral("1 + 1");
    EXPECT_EQ(runScript(calc, s).value, "2");
    s[0] = QLatin1Char('5');
    EXPECT_EQ(runScript(calc, s).value, "6");
    gscForgetAll();
    EXPECT_EQ(runScript(calc, s).value, "6");
}

TEST(CompiledScript, NamesFollowTheirTables)
{
    const QString script = QStringLiteral("z = x + y\r\nz");
    TGridCalc a;
    a.setvari(QStringLiteral("x"), 1);
    a.setvari(QStringLiteral("y"), 2);
    EXPECT_EQ(runScript(a, script).value, "3");

    // the host changes a variable's type between runs of the same text
    EXPECT_EQ(runScript(a, QStringLiteral("x + 1")).value, "2");
    a.setvars(QStringLiteral("x"), QStringLiteral("5"));
    EXPECT_EQ(runScript(a, QStringLiteral("x + 1")).value, "51");

    // in another interpreter y is a label: the same text no longer reads it as a value
    TGridCalc b;
    b.globaldef = true;
    EXPECT_EQ(runScript(b, QStringLiteral("label y\r\nx = 1\r\nx")).value, "1");
    EXPECT_EQ(runScript(b, script).error, "1行目 : 式の構文エラー");
    EXPECT_EQ(runScript(a, script).value, "52");
}

// Names read inside a call are looked up in the call's own scope, whatever earlier calls,
// runs and interpreters left remembered for the same text.
TEST(CompiledScript, CallsKeepTheirScopes)
{
    runCases({
        // a label made in a call's scope goes with it
        {"sub f(n As Variant)\r\nlabel y\r\nreturn n\r\nend sub\r\ny = f(2)\r\ny + 1", "3", "double", nullptr},
        // a jump back inside a Sub, from a one-line if
        {"sub f(n As Variant)\r\nk = 0\r\nlabel again\r\nk = k + n\r\nif k < 10 then goto again\r\nreturn k\r\n"
         "end sub\r\nf(3) & ' ' & f(4)",
         "12 12", "string", nullptr},
        // a label of the calling text is not one of the Sub's
        {"label here\r\nsub f(n As Variant)\r\ngoto here\r\nend sub\r\nf(1)", nullptr, nullptr, "3行目 : 未定義のラベル"},
        // a parameter named like a keyword reads as the keyword
        {"sub f(then As Variant)\r\nreturn then\r\nend sub\r\nf(1)", "", "variant", nullptr},
        // a Sub's parameter hides a Sub of the same name; the Sub is still called outside
        {"sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub h(g As Variant)\r\nreturn g + 1\r\nend sub\r\n"
         "h(3) & g(4)",
         "48", "string", nullptr},
        // a name first a variable cannot then be a Sub
        {"f = 1\r\nsub f(a As Variant)\r\nreturn a\r\nend sub\r\nf(2)", nullptr, nullptr, "2行目 : Sub：f は定義済です "},
        // calls from a loop's body, between statements it computes itself
        {"sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\nx = f(x) * 2\r\n"
         "if x > 5 then x = f(x)\r\nnext\r\nx",
         "17", "integer", nullptr},
        // a call writes a variable of its caller, which the loop then reads
        {"sub f(n As Variant)\r\nz = n * 2\r\nreturn n\r\nend sub\r\nz = 1\r\nfor i = 1 to 3\r\nf(i)\r\ny = z + i\r\n"
         "next\r\ny & ' ' & z",
         "9 6", "string", nullptr},
    });
    {
        // a global Sub's label is made once: the recursive call meets it again
        TGridCalc calc;
        calc.globaldef = true;
        EXPECT_EQ(runScript(calc, "sub f(n As Variant)\r\nlabel here\r\nif n > 0 then\r\nreturn f(n - 1) + 1\r\nend\r\n"
                                  "return 0\r\nend sub\r\nf(3)")
                      .error,
                  "2行目 : label：here は定義済です ");
        // a label made global by a Sub is then seen by the text calling it
        TGridCalc other;
        other.globaldef = true;
        EXPECT_EQ(runScript(other, "sub f(n As Variant)\r\nlabel y\r\nreturn n\r\nend sub\r\ny = f(2)\r\ny + 1").error,
                  "6行目 : エラー：y は定義済です ");
        // a global variable made by a call is found by the loop calling it, from then on
        TGridCalc third;
        third.globaldef = true;
        EXPECT_EQ(runScript(third, "sub f(n As Variant)\r\nz = n * 2\r\nreturn n\r\nend sub\r\nfor i = 1 to 3\r\nf(i)\r\n"
                                   "y = z + i\r\nnext\r\ny")
                      .value,
                  "9");
    }
    {
        // calls nested past the limit end with its error, however the Subs call each other
        TGridCalc calc;
        calc.globaldef = true;
        calc.depthlimit = 8;
        EXPECT_EQ(runScript(calc, "sub p(n As Variant)\r\nreturn q(n + 1)\r\nend sub\r\nsub q(n As Variant)\r\n"
                                  "return p(n + 1)\r\nend sub\r\np(0)")
                      .error,
                  "2行目 : エラー：呼び出しの入れ子が深すぎます");
        EXPECT_EQ(runScript(calc, "p(0)").error, "2行目 : エラー：呼び出しの入れ子が深すぎます");
        calc.depthlimit = 64;
        EXPECT_EQ(runScript(calc, "sub r(n As Variant)\r\nif n > 6 then\r\nreturn n\r\nend\r\nreturn r(n + 1) + 0\r\n"
                                  "end sub\r\nr(0)")
                      .value,
                  "7");
    }
    // interpreters made one after another in the same place share no remembered entries
    const QString fib = QStringLiteral("sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nend\r\n"
                                       "return fib(n - 1) + fib(n - 2)\r\nend sub\r\nfib(10)");
    std::optional<TGridCalc> calc;
    for (int i = 0; i < 3; ++i) {
        calc.emplace();
        calc->globaldef = true;
        const Outcome o = runScript(*calc, fib);
        EXPECT_EQ(o.error, QString()) << i;
        EXPECT_EQ(o.value, "55") << i;
    }
}

// Sub bodies and the calls inside them run compiled: what a call leaves, its errors and their
// lines, the limits, and the reader's own ways (expected values taken from the reading
// interpreter).
TEST(CompiledScript, SubBodiesAndTheirCalls)
{
    struct SubCase {
        bool global;
        int depthlimit;
        long long steplimit;
        const char* script;
        const char* value;
        const char* type;
        const char* error;
    };
    const SubCase cases[] = {
        // recursion through compiled calls ends at the depth limit, or first at the nesting limit
        {true, 8, 0, "sub r(n As Variant)\r\nreturn r(n + 1)\r\nend sub\r\nr(0)", nullptr, nullptr,
         "2行目 : エラー：呼び出しの入れ子が深すぎます"},
        {true, 300, 0, "sub r(n As Variant)\r\nreturn 1 + (((r(n + 1))))\r\nend sub\r\nr(0)", nullptr, nullptr,
         "2行目 : エラー：式の入れ子が深すぎます"},
        // an error inside a compiled body names its line (a divisor read last names the next one)
        {true, 64, 0, "sub f(n As Variant)\r\nif n > 0 then\r\nx = f(n - 1) / 0\r\nend\r\nreturn 1\r\nend sub\r\nf(2)",
         nullptr, nullptr, "4行目 : ゼロ除算エラー"},
        {true, 64, 0,
         "sub f(n As Variant)\r\nif n > 0 then\r\nx = f(n - 1) + LEN(n / 0)\r\nend\r\nreturn 1\r\nend sub\r\nf(2)",
         nullptr, nullptr, "3行目 : ゼロ除算エラー"},
        {false, 64, 0,
         "sub f(n As Integer)\r\nreturn n\r\nend sub\r\nsub g(s As String)\r\nreturn f(s)\r\nend sub\r\ng('a')",
         nullptr, nullptr, "5行目 : 引数の型が間違っています f(n As Integer)"},
        {true, 64, 0, "sub f(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nf(1, 2, 3)", nullptr, nullptr,
         "4行目 : 引数の数が間違っています f(a As Variant, b As Variant)"},
        {true, 64, 60,
         "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nend\r\nreturn fib(n - 1) + fib(n - 2)\r\n"
         "end sub\r\nfib(10)",
         nullptr, nullptr, "5行目 : エラー：実行ステップ数の上限を超えました"},
        // a return from a block if inside a loop ends the Sub; an exit sub there ends the loop only
        {false, 64, 0,
         "sub f(n As Variant)\r\nfor i = 1 to 5\r\nif i = n then\r\nreturn i * 10\r\nend\r\nnext\r\nreturn 0\r\n"
         "end sub\r\nsub e(n As Variant)\r\nk = 1\r\nfor i = 1 to 5\r\nif i >= n then\r\nexit sub\r\nelse\r\n"
         "k = k * 2\r\nend\r\nnext\r\nreturn -1\r\nend sub\r\nf(3) & ' ' & f(9) & ' ' & e(3) & ' ' & e(9)",
         "30 0 -1 -1", "string", nullptr},
        // "if … then return value" skipped passes over the return alone: the value is still read
        {true, 64, 0,
         "sub g(n As Variant)\r\nz = z + 1\r\nreturn n\r\nend sub\r\nsub f(n As Variant)\r\nif n > 5 then return g(n)\r\n"
         "return 0\r\nend sub\r\nz = 0\r\nf(1) & ' ' & f(7) & ' ' & z",
         "0 7 2", "string", nullptr},
        // a Sub without a return leaves what its last statement left
        {false, 64, 0,
         "sub f(n As Variant) As Integer\r\nx = n + 1\r\nend sub\r\nsub h(n As Variant)\r\nif n then\r\nn * 3\r\nend\r\n"
         "end sub\r\ny = f(2)\r\ny & ' ' & h(2) & ' ' & h(0)",
         "3  ", "string", nullptr},
        {true, 64, 0,
         "sub fib(n As Integer) As Integer\r\nif n < 2 then\r\nreturn n\r\nelse\r\nreturn fib(n - 1) + fib(n - 2)\r\nend\r\n"
         "end sub\r\nsub cnt(n As Variant)\r\nif n = 0 then return 'done'\r\nreturn cnt(n - 1)\r\nend sub\r\n"
         "fib(15) & ' ' & cnt(30)",
         "610 done", "string", nullptr},
        // calls as arguments of calls, from a loop
        {false, 64, 0,
         "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\nx = f(f(x)) * 2\r\nnext\r\n"
         "x & ' ' & f(x) / 3",
         "28 9.667", "string", nullptr},
        {false, 64, 0,
         "sub p(n As Variant)\r\nif n > 1 then\r\nreturn 'big'\r\nelse\r\nif n < 0 then return 'neg'\r\nend\r\n"
         "return 'small'\r\nend sub\r\np(5) & p(-1) & p(0)",
         "bignegsmall", "string", nullptr},
        // built-ins computed inside compiled statements, with their argument checks
        {false, 64, 0,
         "sub f(s As String, n As Integer)\r\nreturn LEFT(s, n) & '/' & MID(s, n, 2) & '/' & IIF(n = 2, s, 'no')\r\n"
         "end sub\r\nx = f('abcdef', 2) & ' ' & f('xyz', 1)\r\nt = ''\r\nfor i = 1 to 5\r\nt = t & STR(i mod 3) & LEN(t)\r\n"
         "next\r\nx & ' ' & t",
         "ab/bc/abcdef x/xy/no 1022041628", "string", nullptr},
        {false, 64, 0, "x = ROUND(1.25, 1, 3)\r\nx", nullptr, nullptr,
         "1行目 : 引数の数が間違っています ROUND  (Double,Integer) As Double"},
        {false, 64, 0, "t = LEFT(3.5, 'a')\r\nt", nullptr, nullptr, "1行目 : 引数の型が間違っています LEFT(String,Integer) As String"},
        // a call standing first in a statement, its value the script's; followed by "=" it is assigned to
        {true, 64, 0, "sub f(n As Variant)\r\nz = n\r\nreturn n * 2\r\nend sub\r\nz = 0\r\nf(3) + 1", "7", "double",
         nullptr},
        {true, 64, 0, "sub f(n As Variant)\r\nreturn n * 2\r\nend sub\r\nf(3) = 6", nullptr, nullptr,
         "4行目 : f variant に integerは 代入できません"},
        // a parameter named like a Sub is no Sub to call
        {false, 64, 0,
         "sub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub k(g As Variant)\r\nreturn g(2)\r\nend sub\r\nk('ab')",
         "b", "string", nullptr},
    };
    for (const SubCase& c : cases) {
        TGridCalc calc;
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        if (c.steplimit)
            calc.steplimit = c.steplimit;
        const Outcome o = runScript(calc, QString::fromUtf8(c.script));
        if (c.error) {
            EXPECT_EQ(o.error.toStdString(), c.error) << c.script;
        } else {
            EXPECT_EQ(o.error.toStdString(), "") << c.script;
            EXPECT_EQ(o.value.toStdString(), c.value) << c.script;
            EXPECT_EQ(o.type.toStdString(), c.type) << c.script;
        }
    }
    // the same Sub text calls whichever Sub its call names in each run
    TGridCalc calc;
    const char* f = "sub f(n As Variant)\r\nreturn g(n) + 1\r\nend sub\r\n";
    EXPECT_EQ(runScript(calc, QString::fromUtf8("sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\n") + f + "f(1)").value,
              "3");
    EXPECT_EQ(runScript(calc, QString::fromUtf8("sub g(n As Variant)\r\nreturn n * 10\r\nend sub\r\n") + f + "f(2)").value,
              "21");
}

// Loops inside Sub bodies run their passes from compiled statements: their exits, limits and
// errors, and the statements around them, stay those of reading the text (expected values taken
// from the reading interpreter).
struct LoopCase {
    bool global;
    int depthlimit;
    long long steplimit;
    bool close; // a close request comes as soon as the window is looked at
    const char* script;
    const char* value;
    const char* type;
    const char* error;
};

void runLoopCases(const std::vector<LoopCase>& cases)
{
    for (const LoopCase& c : cases) {
        TGridCalc calc;
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        if (c.steplimit)
            calc.steplimit = c.steplimit;
        // a global Sub is defined once: its text runs once in an interpreter
        for (int run = 0; run < (c.global ? 1 : 2); ++run) {
            if (c.close)
                QTimer::singleShot(0, [] { TGridCalc::stopRequest = true; });
            const Outcome o = runScript(calc, QString::fromUtf8(c.script));
            expectOutcome(o, c, std::string(c.script) + " run " + std::to_string(run));
            EXPECT_FALSE(TGridCalc::stopRequest);
        }
    }
}

TEST(CompiledScript, LoopsInsideSubBodies)
{
    runLoopCases({
        // exit and continue from inside blocks nested in a for loop's body
        {false, 64, 0, false,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 10\r\nif i mod 2 = 0 then\r\nif i > n then\r\n"
         "exit\r\nend\r\ncontinue\r\nend\r\ns = s + LEN(STR(i))\r\nnext\r\nreturn s & ',' & i\r\n"
         "end sub\r\nf(5) & ' ' & f(20)",
         "3,6 5,11", "string", nullptr},
        // a continue inside a block if with an else, in a while loop
        {false, 64, 0, false,
         "sub g(n As Variant)\r\nc = 0\r\nt = ''\r\nwhile c < n\r\nc = c + 1\r\nif c mod 3 = 0 then\r\n"
         "t = t & 'x'\r\ncontinue\r\nelse\r\nt = t & STR(c)\r\nend\r\nwend\r\nreturn t & c\r\nend sub\r\n"
         "g(7)",
         "12x45x77", "string", nullptr},
        // do loops: a bottom condition, a top until, a top while with a bottom until, exit and continue inside them
        {false, 64, 0, false,
         "sub h(n As Variant)\r\nc = 0\r\ndo\r\nc = c + LEN('a')\r\nif c >= n then\r\nexit\r\nend\r\n"
         "loop while c < 100\r\nd = 0\r\ndo until d >= n\r\nd = d + LEN('ab')\r\nloop\r\n"
         "do while d > 0\r\nd = d - LEN('abc')\r\nif d = 1 then continue\r\nloop until d < -5\r\n"
         "return c & ',' & d\r\nend sub\r\nh(4) & ' ' & h(1)",
         "4,-2 1,-1", "string", nullptr},
        // exit sub inside a for loop leaves only the loop
        {false, 64, 0, false,
         "sub e(n As Variant)\r\nfor i = 1 to 5\r\nif i = LEN(n) then exit sub\r\nnext\r\nreturn i\r\n"
         "end sub\r\ne('abc')",
         "3", "integer", nullptr},
        // exit for reads the for after it as a statement of its own
        {false, 64, 0, false,
         "sub e(n As Variant)\r\nfor i = 1 to 5\r\nif i = LEN(n) then exit for\r\nnext\r\nreturn i\r\n"
         "end sub\r\ne('abc')",
         nullptr, nullptr, "4行目 : エラー：for文の変数がありません"},
        // nested loops calling a Sub, next naming its variable
        {false, 64, 0, false,
         "sub sq(x As Variant)\r\nreturn x * x\r\nend sub\r\nsub tot(n As Variant)\r\ns = 0\r\n"
         "for i = 1 to n\r\nfor j = 1 to i step 2\r\ns = s + sq(j)\r\nnext j\r\nnext\r\n"
         "return s & ',' & i & ',' & j\r\nend sub\r\ntot(5)",
         "57,6,7", "string", nullptr},
        // the pass limit inside a Sub names the loop's closing line
        {false, 64, 0, false,
         "sub r(n As Variant)\r\nc = 0\r\nwhile c < n\r\nc = c + LEN('a')\r\nif c < 0 then c = 0\r\n"
         "wend\r\nreturn c\r\nend sub\r\nr(100000)",
         nullptr, nullptr, "6行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 0, false,
         "sub r(n As Variant)\r\ns = 0\r\nfor i = 1 to 3 step 0\r\ns = s + LEN(n)\r\nnext\r\nreturn s\r\n"
         "end sub\r\nr('a')",
         nullptr, nullptr, "5行目 : エラー：ループ回数上限を超えました"},
        // the step limit inside a Sub's loop names the statement it strikes at
        {false, 64, 40, false,
         "sub r(n As Variant)\r\ns = 0\r\nfor i = 1 to 100\r\ns = s + LEN(n)\r\nif s > 1000 then\r\n"
         "s = 0\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nr('a')",
         nullptr, nullptr, "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 41, false,
         "sub r(n As Variant)\r\ns = 0\r\nfor i = 1 to 100\r\ns = s + LEN(n)\r\nif s > 1000 then\r\n"
         "s = 0\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nr('a')",
         nullptr, nullptr, "8行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 43, false,
         "sub r(n As Variant)\r\ns = 0\r\nfor i = 1 to 100\r\ns = s + LEN(n)\r\nif s > 1000 then\r\n"
         "s = 0\r\nend\r\nnext\r\nreturn s\r\nend sub\r\nr('a')",
         nullptr, nullptr, "5行目 : エラー：実行ステップ数の上限を超えました"},
        // a goto out of a loop to a label not yet met, and one back to a label before the loop
        {false, 64, 0, false,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 5\r\ns = s + LEN(STR(i))\r\n"
         "if i = n then goto done\r\nnext\r\nlabel done\r\nreturn s\r\nend sub\r\nf(2)",
         nullptr, nullptr, "5行目 : 未定義のラベル"},
        {false, 64, 0, false,
         "sub f(n As Variant)\r\ns = 0\r\nlabel again\r\nfor i = 1 to 3\r\ns = s + LEN(STR(i))\r\n"
         "if s < 5 then goto again\r\nnext\r\nreturn s\r\nend sub\r\nf(2)",
         nullptr, nullptr, "9行目 : 構文エラー"},
        // a close request during a loop inside a Sub
        {false, 64, 0, true,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 100000\r\ns = s + LEN(n)\r\nnext\r\nreturn s\r\n"
         "end sub\r\nf('a')",
         nullptr, nullptr, "5行目 : エラー：スクリプトが中断されました"},
        {false, 64, 0, true,
         "sub f(n As Variant)\r\ns = 0\r\nwhile 1\r\ns = s + LEN(n)\r\nwend\r\nreturn s\r\nend sub\r\n"
         "f('a')",
         nullptr, nullptr, "5行目 : エラー：スクリプトが中断されました"},
        // a loop variable that is a parameter, and one typed Integer moved by its body
        {false, 64, 0, false,
         "sub g(x As Variant)\r\nreturn x * 2\r\nend sub\r\nsub f(n As Variant)\r\ns = 0\r\n"
         "for n = n to n + 3\r\ns = s + g(n)\r\nnext\r\nreturn s & ',' & n\r\nend sub\r\nf(2)",
         "28,6", "string", nullptr},
        {false, 64, 0, false,
         "sub g(x As Variant)\r\nreturn x * 2\r\nend sub\r\nsub f(n As Integer)\r\ns = 0\r\n"
         "for n = 1 to 6\r\ns = s + g(n)\r\nn = n + 0.5\r\nnext\r\nreturn s & ',' & n\r\nend sub\r\nf(2)",
         "26,7", "string", nullptr},
        // comments, rem, a one-line if with an else, an else after a block's end, an if alone on its line
        {false, 64, 0, false,
         "sub g(x As Variant)\r\nreturn x + 1\r\nend sub\r\nsub f(n As Variant)\r\n// a comment line\r\n"
         "rem another\r\nx = g(n)\r\nif n > 1 then x = x + g(1) else x = x - g(1)\r\nif n > 5 then\r\n"
         "x = 0\r\nend\r\nelse\r\nx = x * 10\r\nend\r\nif\r\nn > 1 then x = 5\r\nreturn x\r\nend sub\r\n"
         "f(1) & ' ' & f(3) & ' ' & f(7)",
         "5 5 5", "string", nullptr},
        // end inside a loop inside a Sub ends the script
        {true, 64, 0, false,
         "sub g(x As Variant)\r\nz = z + x\r\nreturn x\r\nend sub\r\nsub f(n As Variant)\r\n"
         "for i = 1 to 5\r\ng(i)\r\nif i = n then end\r\nnext\r\nreturn 1\r\nend sub\r\nz = 0\r\nf(3)\r\nz",
         "6", "integer", nullptr},
        // a comment line and a one-line else inside a loop body
        {false, 64, 0, false,
         "sub g(x As Variant)\r\nreturn x + 1\r\nend sub\r\nsub f(n As Variant)\r\nt = ''\r\n"
         "for i = 1 to n\r\nt = t & g(i)\r\n// note\r\n"
         "if i mod 2 = 0 then t = t & 'e' else t = t & 'o'\r\nnext\r\nreturn t\r\nend sub\r\nf(4) & f(0)",
         "2o3e4o5e", "string", nullptr},
        // continue inside a loop, then outside any loop
        {false, 64, 0, false,
         "sub f(n As Variant)\r\nfor i = 1 to 3\r\ncontinue\r\nnext\r\ncontinue\r\nreturn i\r\nend sub\r\n"
         "f(1)",
         nullptr, nullptr, "5行目 : continueがループの中にない"},
        // recursion from inside a loop reaches the depth limit
        {true, 5, 0, false,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + f(n + 1)\r\nnext\r\nreturn s + 1\r\n"
         "end sub\r\nf(0)\r\n",
         nullptr, nullptr, "4行目 : エラー：呼び出しの入れ子が深すぎます"},
        // one-line ifs with an else inside loops: calls, exit, continue and rem in their parts
        {false, 64, 0, false,
         "sub g(x As Variant)\r\nreturn x * 2\r\nend sub\r\nsub f(n As Variant)\r\nt = ''\r\n"
         "for i = 1 to n\r\nif i mod 3 = 0 then t = t & g(i) else t = t & '.'\r\n"
         "if i = 4 then exit else t = t & '|'\r\nnext\r\nc = 0\r\nwhile c < 5\r\nc = c + 1\r\n"
         "if c mod 2 = 0 then continue else t = t & g(c)\r\nt = t & '/'\r\nwend\r\n"
         "if n > 2 then rem all else t = '?'\r\nreturn t & ',' & i\r\nend sub\r\nf(6) & ' ' & f(2)",
         ".|.|6|.2/6/10/,4 .|.|2/6/10/,3", "string", nullptr},
        // an exit in a one-line else
        {false, 64, 0, false,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\nif i = n then s = s + LEN('ab') else exit\r\n"
         "next\r\nreturn s & ',' & i\r\nend sub\r\nf(1) & ' ' & f(9)",
         "2,2 0,1", "string", nullptr},
        // end in a one-line else
        {true, 64, 0, false,
         "sub f(n As Variant)\r\nz = z + 1\r\nreturn n\r\nend sub\r\nz = 0\r\nfor i = 1 to 4\r\n"
         "if i mod 2 = 0 then x = f(i) else end\r\nnext\r\nz & ',' & i",
         "4", "integer", nullptr},
        // the step limit inside a one-line if's else
        {false, 64, 20, false,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 9\r\n"
         "if i mod 2 = 0 then s = s + LEN('a') else s = s - LEN('a')\r\nnext\r\nreturn s\r\nend sub\r\n"
         "f(1)\r\n",
         nullptr, nullptr, "4行目 : エラー：実行ステップ数の上限を超えました"},
    });
}

// Loop bodies of the script's own text with blocks, exits and nested loops in them run from
// compiled statements too.
TEST(CompiledScript, LoopBodiesWithBlocksAndExits)
{
    runLoopCases({
        // exit and continue from blocks nested in a top-level loop, an else-part
        {false, 64, 0, false,
         "s = 0\r\nt = ''\r\nfor i = 1 to 8\r\nif i mod 2 = 0 then\r\nt = t & 'e'\r\nif i > 5 then\r\n"
         "exit\r\nend\r\ncontinue\r\nelse\r\ns = s + i\r\nend\r\nt = t & STR(i)\r\nnext\r\n"
         "s & ',' & t & ',' & i",
         "9,1e3e5e,6", "string", nullptr},
        // a nested loop left by exit, inside a while loop's pass that a continue cut short
        {false, 64, 0, false,
         "c = 0\r\ns = 0\r\nwhile c < 6\r\nc = c + 1\r\nif c = 2 then\r\ncontinue\r\nend\r\n"
         "for j = 1 to c\r\nif j = 3 then exit\r\ns = s + j\r\nnext\r\nwend\r\ns & ',' & c & ',' & j",
         "13,6,3", "string", nullptr},
        // a do loop's body with an else after a block's end, a call, a comment and rem
        {false, 64, 0, false,
         "sub f(n As Variant)\r\nreturn n * 3\r\nend sub\r\nc = 0\r\nt = ''\r\ndo\r\nc = c + 1\r\n"
         "if c mod 2 = 1 then\r\nt = t & f(c)\r\nend\r\nelse\r\nt = t & '-'\r\nend\r\n// a comment\r\n"
         "rem a remark\r\nloop until c >= 5\r\nt & ',' & c",
         "3-9-15,5", "string", nullptr},
        // end inside a one-line if inside a loop
        {false, 64, 0, false,
         "c = 0\r\ndo while c < 3\r\nc = c + 1\r\nif c = 2 then end\r\nloop\r\nc",
         "2", "double", nullptr},
        // a goto out of a loop's block to a label not yet met, and one back to a label before the loop
        {false, 64, 0, false,
         "s = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\ngoto out\r\nend\r\ns = s + i\r\nnext\r\n"
         "label out\r\ns",
         nullptr, nullptr, "4行目 : 未定義のラベル"},
        {false, 64, 0, false,
         "s = 0\r\nlabel back\r\nfor i = 1 to 3\r\nif s < 4 then\r\ns = s + 1\r\ngoto back\r\nend\r\n"
         "next\r\ns",
         nullptr, nullptr, "9行目 : if文のElse又はEndがありません"},
        // the step limit, a close request and the pass limit strike inside block ifs of a pass
        {false, 64, 30, false,
         "s = 0\r\nfor i = 1 to 100\r\nif i mod 2 = 0 then\r\ns = s + 1\r\nelse\r\ns = s - 1\r\nend\r\n"
         "next\r\ns",
         nullptr, nullptr, "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 0, true,
         "s = 0\r\nfor i = 1 to 100000\r\nif i mod 2 = 0 then\r\ns = s + 1\r\nend\r\nnext\r\ns",
         nullptr, nullptr, "6行目 : エラー：スクリプトが中断されました"},
        {false, 64, 0, false,
         "s = 0\r\nwhile s < 100000\r\nif s >= 0 then\r\ns = s + 1\r\nend\r\nwend\r\ns",
         nullptr, nullptr, "6行目 : エラー：ループ回数上限を超えました"},
        // continue from a one-line if in a nested loop
        {false, 64, 0, false,
         "s = 0\r\nfor i = 1 to 3\r\nfor j = 1 to 3\r\nif j = 2 then continue\r\ns = s + j * 10\r\n"
         "next\r\ns = s + 1\r\nnext\r\ns\r\n",
         "123", "integer", nullptr},
    });
}

// A block if of plain assignments in a pass: the part not taken leaves the value held before the
// if, and a part failing after its first assignment has run leaves the variables as the reader
// leaves them (each assignment made once).
TEST(CompiledScript, BlockIfsInLoopPasses)
{
    struct Row {
        const char* script;
        const char* value; // the script's value, or the error's first line
        const char* type;
        double s;          // s afterwards
    };
    const Row rows[] = {
        {"s = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\ns = s + 1\r\ns = 'x'\r\nend\r\nnext\r\ns",
         "6行目 : s integer に stringは 代入できません", nullptr, 1},
        {"s = 0\r\nz = 0\r\nt = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\ns = s + 1\r\nt = 1 / z\r\nend\r\n"
         "next\r\ns & ',' & t",
         "8行目 : ゼロ除算エラー", nullptr, 1},
        {"s = 0\r\nz = 0\r\nt = 0\r\nfor i = 1 to 3\r\nif i = 2 then\r\ns = s + 1\r\nt = 1 \\ z\r\nelse\r\n"
         "s = s + 10\r\nt = 5 mod z\r\nend\r\nnext\r\ns & ',' & t",
         "11行目 : ゼロ除算エラー", nullptr, 10},
        {"s = 0\r\nt = 5\r\nfor i = 1 to 4\r\nif i mod 2 = 0 then\r\ns = s + i\r\nt = t + 1\r\nelse\r\nt = 'a'\r\n"
         "end\r\nnext",
         "9行目 : t integer に stringは 代入できません", nullptr, 0},
        {"s = 0\r\nt = 'a'\r\nfor i = 1 to 3\r\nif i < 3 then\r\ns = s + i\r\nelse\r\ns = s & 'z'\r\nt = t & i\r\n"
         "end\r\nnext\r\ns & t",
         "8行目 : s integer に stringは 代入できません", nullptr, 3},
        // the script's value is what the reader holds after the loop
        {"s = 0\r\nt = 1\r\nfor i = 1 to 5\r\nif i > 2 then\r\ns = s + i\r\nend\r\nt = t * 2\r\nnext", "2",
         "integer", 12},
        {"s = 0\r\nfor i = 1 to 3\r\nif i = 3 then\r\ns = s + 10\r\nelse\r\ns = s + 1\r\nend\r\nnext", "2",
         "double", 12},
    };
    for (const Row& r : rows) {
        TGridCalc calc;
        calc.globaldef = true; // the variables stay in the interpreter's own table
        for (int run = 0; run < 2; ++run) {
            const Outcome o = runScript(calc, QString::fromUtf8(r.script));
            if (r.type) {
                EXPECT_EQ(o.error.toStdString(), "") << r.script << " run " << run;
                EXPECT_EQ(o.value.toStdString(), r.value) << r.script << " run " << run;
                EXPECT_EQ(o.type.toStdString(), r.type) << r.script << " run " << run;
            } else {
                EXPECT_EQ(o.error.toStdString(), r.value) << r.script << " run " << run;
            }
            const TSymbol* s = nullptr;
            for (const TSymbol& e : calc.symbols)
                if (e.type == symVariable && e.name == QLatin1String("s"))
                    s = &e;
            ASSERT_NE(s, nullptr) << r.script;
            EXPECT_EQ(s->value, r.s) << r.script << " run " << run;
        }
    }
}

// Every pass of every loop is a step, an empty one too, and a close request stops any loop.
TEST(CompiledScript, LoopPassesAreStepsAndListenForAClose)
{
    const char* loops[] = {
        "for i = 1 to 1000000\r\nnext",
        "while 1\r\nwend",
        "do\r\nloop while 1",
    };
    for (const char* loop : loops) {
        TGridCalc calc;
        calc.steplimit = 5000;
        EXPECT_EQ(runScript(calc, QString::fromUtf8(loop)).error, "2行目 : エラー：実行ステップ数の上限を超えました")
            << loop;
        calc.steplimit = 50000000;
        QTimer::singleShot(0, [] { TGridCalc::stopRequest = true; });
        EXPECT_EQ(runScript(calc, QString::fromUtf8(loop)).error, "2行目 : エラー：スクリプトが中断されました") << loop;
        EXPECT_FALSE(TGridCalc::stopRequest);
    }
}

// A column formula compiled once and run with each row's references put in; the rows whose
// texts are no numbers run as the text they make.
// An assignment to a name nothing holds yet declares it from its value: a name alone leaves the
// whole entry (a sheet too), and the first value fixes the type later values must have.
TEST(CompiledScript, AssignmentsThatDeclareTheirName)
{
    const Case cases[] = {
        {"g = SELF\r\nh = g\r\nh.ROWCOUNT + h.COLCOUNT", "13", "double", nullptr},
        {"g = SELF\r\nh = (g)\r\nh.NAME & '/' & h.CELL(2, 3)", "/30", "string", nullptr},
        {"g = SELF\r\nh = -g\r\nh.ROWCOUNT", "9", "integer", nullptr},
        {"sub f(n As Integer)\r\ny = n\r\nz = -n\r\nreturn y * 10 + z\r\nend sub\r\nf(3)", "27", "double",
         nullptr},
        // a Sub's own names stay in its table
        {"sub f(n As Variant)\r\ny = n & 'b'\r\nreturn y\r\nend sub\r\nr = f('a')\r\nr & y", nullptr, nullptr,
         "6行目 : エラー：y は未定義です"},
        {"x = 'a'\r\nx = 1", nullptr, nullptr, "2行目 : x string に integerは 代入できません"},
        {"x = 2\r\ny = x\r\ny = 'b'", nullptr, nullptr, "3行目 : y integer に stringは 代入できません"},
        {"k = SELF.ROWCOUNT\r\nk = 'x'", nullptr, nullptr, "2行目 : k integer に stringは 代入できません"},
        {"c = SELF.CELLS(2, 3).TEXT\r\nc & LEN(c)", "302", "string", nullptr},
        {"x = 1 / 0", nullptr, nullptr, "1行目 : ゼロ除算エラー"},
        {"a = y", nullptr, nullptr, "1行目 : エラー：y は未定義です"},
        {"v = -'abc'\r\nv & '|'", "abc|", "string", nullptr},
        {"u = not 5\r\nu", "0", "integer", nullptr},
        {"for i = 1 to 3\r\nw = i\r\nnext\r\nw", "3", "integer", nullptr},
        // a name alone passes on its entry's declaration: r's is "y", which q takes and which the
        // next name of k's table then collides with; a computed value has none
        {"sub f(n As Integer)\r\ny = n\r\nreturn y\r\nend sub\r\nsub k()\r\nq = r\r\ny = 2\r\nreturn y\r\n"
         "end sub\r\nr = f(3)\r\nk",
         nullptr, nullptr, "8行目 : エラー：y は定義済です "},
        {"sub f(n As Integer)\r\ny = n\r\nreturn y\r\nend sub\r\nsub k()\r\nq = (r)\r\ny = 2\r\nreturn y\r\n"
         "end sub\r\nr = f(3)\r\nk",
         nullptr, nullptr, "8行目 : エラー：y は定義済です "},
        {"sub f(n As Integer)\r\ny = n\r\nreturn y\r\nend sub\r\nsub k()\r\nq = r + 1\r\ny = 2\r\nreturn y\r\n"
         "end sub\r\nr = f(3)\r\nk",
         "2", "integer", nullptr},
    };
    for (const Case& c : cases) {
        InfoGrid sheet(1, 1);
        fillCaptioned(sheet);
        TGridCalc calc;
        calc.grid = &sheet;
        for (int run = 0; run < 2; ++run)
            expectOutcome(runScript(calc, QString::fromUtf8(c.script)), c,
                          std::string(c.script) + " run " + std::to_string(run));
    }
    // with global Subs the Sub's name is declared where the script can read it
    TGridCalc calc;
    calc.globaldef = true;
    const QString script = QString::fromUtf8(cases[4].script);
    expectOutcome(runScript(calc, script), Case{nullptr, "abab", "string", nullptr}, "global");
    expectOutcome(runScript(calc, script), Case{nullptr, nullptr, nullptr, "1行目 : Sub：f は定義済です "},
                  "global, the Sub declared again");
}

// A Sub definition the second run of a text declares from what the first run's reading made:
// the lines inside the Sub and after it, and a name already taken, come out as on the first run.
TEST(CompiledScript, SubDefinitionsAcrossRuns)
{
    runCases({
        {"sub f(n As Integer)\r\nreturn n * 2\r\nend sub\r\nf(4)", "8", "double", nullptr},
        {"x = 1\r\nsub f(n As Variant)\r\ny = 1 / 0\r\nend sub\r\nf(1)", nullptr, nullptr, "4行目 : ゼロ除算エラー"},
        {"sub f()\r\nend sub\r\nsub f()\r\nend sub", nullptr, nullptr, "3行目 : Sub：f は定義済です "},
        {"f = 1\r\nsub f()\r\nend sub", nullptr, nullptr, "2行目 : Sub：f は定義済です "},
        {"sub f()\r\nreturn 1\r\nend sub\r\n\r\n\r\nx = 1 / 0", nullptr, nullptr, "6行目 : ゼロ除算エラー"},
        {"sub g(a As Variant)\r\nreturn a & 'g'\r\nend sub\r\nsub f(n As Variant)\r\nreturn g(n) & 'f'\r\nend "
         "sub\r\nf(1) & f(2)",
         "1gf2gf", "string", nullptr},
    });
}

// A loop header's part the reader reads names the header's line, after a block if too.
TEST(CompiledScript, LoopHeadersReadByTheReaderNameTheirLine)
{
    runCases({
        {"z = 1\r\nsub f(n As String, m As Variant)\r\nif n < 1 then\r\nend\r\nfor j = 4 to -g1\r\n"
         "if ROUND(n, g1, 10) then g1 = j\r\nnext\r\nend sub\r\nf(VAL(true), f(2, z))",
         nullptr, nullptr, "5行目 : エラー：g1 は未定義です"},
        {"sub f(n As Variant)\r\nx = 1\r\n\r\nwhile -g1\r\nwend\r\nend sub\r\nf(1)", nullptr, nullptr,
         "4行目 : エラー：g1 は未定義です"},
        {"sub f(n As Variant)\r\nx = 1\r\ndo\r\nx = x + 1\r\nloop while -g1\r\nend sub\r\nf(1)", nullptr, nullptr,
         "5行目 : エラー：g1 は未定義です"},
    });
}

TEST(CompiledScript, SheetFormulasRunWithTheirReferences)
{
    MemGrid g(4, 7);
    g.SetCell(1, 0, QStringLiteral("数量"));
    g.SetCell(2, 0, QStringLiteral("単価"));
    g.SetCell(3, 0, QStringLiteral("金額"));
    g.SetFormCell(3, 0, QStringLiteral("%数量*%単価"));
    const char* rows[][2] = {{"2", "105"}, {"3.5", "10"}, {"abc", "10"}, {"1.2.3", "2"}, {"4", "0"}, {"", "7"}};
    for (int r = 1; r < 7; ++r) {
        g.SetCell(1, r, QString::fromUtf8(rows[r - 1][0]));
        g.SetCell(2, r, QString::fromUtf8(rows[r - 1][1]));
    }
    g.SetFormCell(3, 5, QStringLiteral("%数量 / %単価"));
    g.SetFormCell(3, 6, QStringLiteral("'%数量' & %単価 & '円'"));
    TGridCalc calc;
    for (int pass = 0; pass < 2; ++pass) {
        calc.errtext.clear();
        SheetCalc::calc(&calc, &g);
        EXPECT_TRUE(calc.errorflag);
        EXPECT_EQ(calc.errtext, QStringLiteral("\t3,3:エラー：abc は未定義です\r\n\t3,4:'1.2.3' は数値ではありません\r\n"
                                               "\t3,5:ゼロ除算エラー\r\n"));
        const char* want[] = {"210", "35", "error", "error", "error", "%数量7円"};
        for (int r = 1; r < 7; ++r)
            EXPECT_EQ(g.Cell(3, r), QString::fromUtf8(want[r - 1])) << r;
        EXPECT_EQ(calc.icol, 3);
        EXPECT_EQ(calc.irow, 6);
    }
}

} // namespace
