// Calls as the compiled path makes them: frames reused from call to call, names found once and
// kept while their tables stand, Subs and built-ins called by their bare names, characters of
// texts and elements of arrays read by their index, and the limits, errors and lines of the
// calls inside them.
#include "ScriptOutcome.h"
#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct CallCase {
    bool global;
    int depthlimit;
    long long steplimit; // 0: the default
    const char* script;
    const char* value;
    const char* type;
    const char* error;
};

// Each script in an interpreter of its own.
void runCallCases(const std::vector<CallCase>& cases)
{
    for (const CallCase& c : cases) {
        TGridCalc calc;
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        if (c.steplimit)
            calc.steplimit = c.steplimit;
        const Outcome o = runScript(calc, QString::fromUtf8(c.script));
        expectOutcome(o, c, c.script);
    }
}

TEST(CompiledCalls, FramesNamesLimitsAndErrors)
{
    runCallCases({
        // a Sub reading a global, then the caller's parameter of that name, then the global again
        {false, 64, 0,
         "sub f(n As Variant)\r\nreturn g1 + n\r\nend sub\r\nsub h(g1 As Variant)\r\n"
         "return f(1)\r\nend sub\r\ng1 = 100\r\nf(1) & ' ' & h(5) & ' ' & f(2)",
         "101 6 102", "string", nullptr},
        // the same with global Subs: the caller's table is looked through on every call
        {true, 64, 0,
         "sub f(n As Variant)\r\nreturn g1 + n\r\nend sub\r\nsub h(g1 As Variant)\r\n"
         "return f(1)\r\nend sub\r\ng1 = 100\r\nf(1) & ' ' & h(5) & ' ' & f(2)",
         "101 6 102", "string", nullptr},
        // a caller that makes a local of the global's name between two calls
        {true, 64, 0,
         "sub f(n As Variant)\r\nreturn g1 + n\r\nend sub\r\nsub h(n As Variant)\r\n"
         "x = f(1)\r\nif n then\r\ng1 = 7\r\nend\r\nreturn x & '/' & f(2)\r\nend sub\r\n"
         "g1 = 100\r\nh(0) & ' ' & h(1) & ' ' & f(3)",
         "101/102 101/9 10", "string", nullptr},
        // a global changed by a Sub called between two reads of it
        {true, 64, 0,
         "sub bump(n As Variant)\r\ng1 = g1 + n\r\nreturn 0\r\nend sub\r\n"
         "sub f(n As Variant)\r\nreturn g1 + bump(n) + g1\r\nend sub\r\ng1 = 1\r\n"
         "f(10) & ' ' & g1",
         "12 11", "string", nullptr},
        // a global read by a Sub, assigned by the script between two calls
        {true, 64, 0,
         "sub f(n As Variant)\r\nreturn g2 * n\r\nend sub\r\ng2 = 3\r\na = f(2)\r\n"
         "g2 = 5\r\nnewer = 1\r\nb = f(2)\r\na & ' ' & b",
         "6 10", "string", nullptr},
        // a local of the same name in caller and callee
        {false, 64, 0,
         "sub f(n As Variant)\r\nt = n * 2\r\nreturn t\r\nend sub\r\n"
         "sub g(n As Variant)\r\nt = n\r\nreturn f(n + 1) + t\r\nend sub\r\n"
         "g(3) & ' ' & g(10)",
         "16 44", "string", nullptr},
        // a local made by one call is gone in the next
        {false, 64, 0,
         "sub f(n As Variant)\r\nif n > 0 then\r\nloc = n\r\nend\r\nreturn loc\r\n"
         "end sub\r\nf(5) & ' ' & f(0)",
         nullptr, nullptr, "5行目 : エラー：loc は未定義です"},
        // with global Subs the variable a call makes stays for the next
        {true, 64, 0,
         "sub f(n As Variant)\r\nif n > 0 then\r\nloc = n\r\nend\r\nreturn loc\r\n"
         "end sub\r\nf(5) & ' ' & f(0)",
         "5 5", "string", nullptr},
        // a Variant parameter takes each call's type afresh
        {false, 64, 0,
         "sub f(v As Variant)\r\nreturn v & '/'\r\nend sub\r\n"
         "f(1) & f('a') & f(2.5) & f(3)",
         "1/a/2.5/3/", "string", nullptr},
        // a text argument added to a number
        {false, 64, 0,
         "sub f(v As Variant)\r\nreturn v + 1\r\nend sub\r\nf('a') & ' ' & f(2)",
         "a1 3", "string", nullptr},
        // numbers handed to a String parameter become text
        {false, 64, 0,
         "sub f(s As String)\r\nreturn s\r\nend sub\r\nf(3) & f('x') & f(2.5)",
         "3x2.5", "string", nullptr},
        // an argument of the wrong type
        {false, 64, 0,
         "sub f(n As Integer)\r\nreturn n\r\nend sub\r\nf('a')",
         nullptr, nullptr, "4行目 : 引数の型が間違っています f(n As Integer)"},
        // too few arguments leave the rest of the frame as declared
        {false, 64, 0,
         "sub f(n As Integer, s As String)\r\nreturn n & s\r\nend sub\r\nf(1)",
         "1", "string", nullptr},
        // an undefined name as an argument
        {false, 64, 0,
         "sub f(n As Variant)\r\nreturn n\r\nend sub\r\nf(qq)",
         nullptr, nullptr, "4行目 : エラー：qq は未定義です"},
        // a Sub name shadowed by the caller's parameter of that name
        {true, 64, 0,
         "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\n"
         "return g(n)\r\nend sub\r\nsub k(g As Variant)\r\nreturn f(1)\r\nend sub\r\n"
         "f(1) & ' ' & k('abc') & ' ' & f(2)",
         "2 a 4", "string", nullptr},
        // the same in local Subs
        {false, 64, 0,
         "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\n"
         "return g(n)\r\nend sub\r\nsub k(g As Variant)\r\nreturn f(1)\r\nend sub\r\n"
         "f(1) & ' ' & k('abc') & ' ' & f(2)",
         "2 a 4", "string", nullptr},
        // recursion up to the depth limit
        {true, 5, 0,
         "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\n"
         "return 0\r\nend sub\r\nr(3)",
         "3", "double", nullptr},
        // one call past it
        {true, 5, 0,
         "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\n"
         "return 0\r\nend sub\r\nr(4)",
         nullptr, nullptr, "3行目 : エラー：呼び出しの入れ子が深すぎます"},
        // calls up to the limit again after a first one came back
        {true, 5, 0,
         "sub r(n As Variant)\r\nif n > 0 then\r\nreturn r(n - 1) + 1\r\nend\r\n"
         "return 0\r\nend sub\r\nx = r(3)\r\ny = r(x - 1)\r\nx + y",
         "5", "double", nullptr},
        // an error inside a callee names the callee's line
        {true, 64, 0,
         "sub f(n As Variant)\r\nx = n + 1\r\nreturn x / (n - n)\r\nend sub\r\n"
         "sub g(n As Variant)\r\nreturn f(n) + 1\r\nend sub\r\ng(2)",
         nullptr, nullptr, "4行目 : ゼロ除算エラー"},
        // an undefined name inside a callee
        {true, 64, 0,
         "sub f(n As Variant)\r\nreturn n + qq\r\nend sub\r\nsub g(n As Variant)\r\n"
         "return 1 + f(n)\r\nend sub\r\ng(1)",
         nullptr, nullptr, "2行目 : エラー：qq は未定義です"},
        // the step limit met inside nested calls
        {true, 64, 40,
         "sub f(n As Variant)\r\nif n > 0 then\r\nreturn f(n - 1) + g(n)\r\nend\r\n"
         "return 0\r\nend sub\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nf(30)",
         nullptr, nullptr, "3行目 : エラー：実行ステップ数の上限を超えました"},
        // a Sub's value left by its last statement without a return
        {true, 64, 0,
         "sub f(n As Variant)\r\nz = n * 3\r\nend sub\r\nsub g(n As Variant)\r\n"
         "return f(n)\r\nend sub\r\nz = 0\r\ny = g(2)\r\ny & ' ' & z",
         " 6", "string", nullptr},
        // a Sub without parameters called by its bare name, its value assigned
        {false, 64, 0,
         "sub k\r\nreturn 5\r\nend sub\r\nr = k\r\ns = k\r\nr & ' ' & s",
         "5 5", "string", nullptr},
        // called by its bare name from a loop and from another Sub's return
        {true, 64, 0,
         "sub k\r\nreturn z + 1\r\nend sub\r\nsub f(n As Variant)\r\nreturn k * n\r\n"
         "end sub\r\nz = 0\r\nfor i = 1 to 3\r\nz = k\r\nnext\r\nz & ' ' & f(2)",
         "3 8", "string", nullptr},
        // a bare name that is the caller's parameter is no call
        {false, 64, 0,
         "sub k\r\nreturn 1\r\nend sub\r\nsub f(k As Variant)\r\nreturn k + 1\r\n"
         "end sub\r\nf(5) & ' ' & k",
         "6 1", "string", nullptr},
        // a Sub with parameters named bare
        {false, 64, 0,
         "sub k(n As Variant)\r\nreturn n\r\nend sub\r\nx = k + 1",
         nullptr, nullptr, "4行目 : k：関数呼び出しに'('がありません"},
        // a bare call standing as a statement leaves its value
        {true, 64, 0,
         "sub k\r\nz = 4\r\nreturn 9\r\nend sub\r\nz = 0\r\nk",
         "9", "integer", nullptr},
        // bare calls reach the depth limit
        {true, 4, 0,
         "sub k\r\nreturn k + 1\r\nend sub\r\nx = k",
         nullptr, nullptr, "2行目 : エラー：呼び出しの入れ子が深すぎます"},
        // characters of a text read by their index, the index computed by a call
        {false, 64, 0,
         "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\ns = 'abc'\r\nx = 'q'\r\n"
         "x = s(f(1)) & s(1) & LEN(s(3))\r\nx",
         "ba1", "string", nullptr},
        // a parameter's characters inside a Sub, and the name after one read in the script's own context
        {false, 64, 0,
         "sub f(s As String, n As Integer)\r\nreturn s(n) & n\r\nend sub\r\n"
         "f('xyz', 2) & f('xyz', 3)",
         "y2z3", "string", nullptr},
        // an index past the end
        {false, 64, 0,
         "sub f(s As String)\r\nreturn s(9)\r\nend sub\r\nf('ab')",
         nullptr, nullptr, "2行目 : インデックスが範囲外"},
        // a number is no text to index
        {false, 64, 0,
         "n = 5\r\nx = n(1) & ''",
         nullptr, nullptr, "2行目 : 配列ではありません"},
    });
}

// The same Sub text calls whichever Sub and reads whichever variable its run has, in one
// interpreter and in interpreters made one after another.
TEST(CompiledCalls, OneSubTextAcrossRunsAndInterpreters)
{
    const QString f = QStringLiteral("sub f(n As Variant)\r\nreturn g(n) + k1\r\nend sub\r\n");
    const QString g2 = QStringLiteral("sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\n");
    const QString g10 = QStringLiteral("sub g(n As Variant)\r\nreturn n * 10\r\nend sub\r\n");
    struct Step {
        const QString* g;
        const char* tail;
        const char* value;
        const char* error;
    };
    const struct {
        bool global;
        Step second;
    } setups[] = {
        {false, {&g10, "k1 = 5\r\nf(1) & ' ' & f(2)", "15 25", nullptr}},
        {true, {&g10, "k1 = 5\r\nf(1) & ' ' & f(2)", nullptr, "1行目 : Sub：g は定義済です "}},
    };
    for (const auto& su : setups) {
        TGridCalc calc;
        calc.globaldef = su.global;
        EXPECT_EQ(runScript(calc, g2 + f + QStringLiteral("k1 = 1\r\nf(1) & ' ' & f(2)")).value, "3 5");
        const Outcome o = runScript(calc, *su.second.g + f + QString::fromUtf8(su.second.tail));
        if (su.second.error) {
            EXPECT_EQ(o.error.toStdString(), su.second.error);
        } else {
            EXPECT_EQ(o.error.toStdString(), "");
            EXPECT_EQ(o.value.toStdString(), su.second.value);
        }
        for (int i = 0; i < 2; ++i) {
            auto other = std::make_unique<TGridCalc>();
            other->globaldef = su.global;
            const Outcome p = runScript(*other, g2 + f + QStringLiteral("k1 = 3\r\nf(1)"));
            EXPECT_EQ(p.error.toStdString(), "");
            EXPECT_EQ(p.value.toStdString(), "5");
            EXPECT_EQ(p.type.toStdString(), "double");
        }
    }
}

// Arrays are variables the host makes with the array flag on their type: an element reads as
// the whole variable with its index set, whatever the index.
void hostArrays(TGridCalc& calc, bool plain)
{
    TSymbol v;
    v.type = plain ? symDouble : (symDouble | symArray);
    v.value = 2.5;
    calc.setvar(QStringLiteral("ar"), &v);
    v = TSymbol();
    v.type = symString | symArray;
    v.text = QStringLiteral("xyz");
    calc.setvar(QStringLiteral("br"), &v);
    v = TSymbol();
    v.type = symInteger | symArray;
    v.value = 7;
    calc.setvar(QStringLiteral("wr"), &v);
}

TEST(CompiledCalls, ElementsOfArrays)
{
    const Case cases[] = {
        {"x = ar(1) + 1\r\nx", "3.5", "double", nullptr},
        // negative, fractional, zero and far indexes: no range to leave
        {"x = ar(-1) + ar(1.5) + ar(0)\r\nx", "2.5", "double", nullptr},
        {"x = ar(-1) & ' ' & ar(1.5) & ' ' & ar(0) & ' ' & ar(-0.5) & ' ' & ar(3000000000)\r\nx", "    ", "string",
         nullptr},
        {"x = wr(1) * 2 + wr(3)\r\nx", "14", "double", nullptr},
        {"x = br(2) & br(9) & br(0)\r\nx", "", "string", nullptr},
        {"x = wr(-2) & ' ' & wr(0.9)\r\nx", " ", "string", nullptr},
        {"ar(2)", "", "error", nullptr},
        {"x = ar(2)\r\nx", "", "error", nullptr},
        {"s = 0\r\nfor i = 1 to 3\r\ns = s + ar(i) * wr(i)\r\nnext\r\ns", "0", "integer", nullptr},
        {"x = 0\r\nx = ar(1) = 2.5\r\nx", "1", "integer", nullptr},
        // one index only, and a number is no array
        {"x = 1\r\nx = ar(1, 2)\r\nx", nullptr, nullptr, "2行目 : )がありません"},
        {"x = 0\r\nx = ar()\r\nx", nullptr, nullptr, "3行目 : )がありません"},
        {"x = 0\r\nx = -ar(2) & '' & not wr(1)\r\nx", nullptr, nullptr, "2行目 : 式の構文エラー"},
        {"x = 1\r\nx = ar(1e10)\r\nx", nullptr, nullptr, "2行目 : )がありません"},
        {"x = 0\r\nx = ar(q)\r\nx", nullptr, nullptr, "2行目 : エラー：q は未定義です"},
        {"n = 5\r\nx = 1\r\nx = 2 + n(1)\r\nx", nullptr, nullptr, "3行目 : 配列ではありません"},
        {"x = SHEETS\r\ny = 1\r\ny = x(1)\r\ny", nullptr, nullptr, "3行目 : 配列ではありません"},
        // a text's characters: truncated indexes, a negative one reading the whole text
        {"s = 'abc'\r\ny = s(2) & s(-1)\r\ny", "babc", "string", nullptr},
        {"s = 'abc'\r\ny = s(3.9) & s(1)\r\ny", "ca", "string", nullptr},
        {"s = 'abc'\r\ny = s(0.5)\r\ny", nullptr, nullptr, "2行目 : インデックスが範囲外"},
        {"x = 1\r\nx = LEN(br(1)) + ar(3) * wr(2)\r\nx", nullptr, nullptr,
         "2行目 : 引数の型が間違っています LEN    (String) As Integer"},
        // a parameter holding an array, indexed inside the Sub
        {"sub f(p As Varray)\r\nreturn p(2) + 1\r\nend sub\r\nf(ar)", "3.5", "double", nullptr},
        {"sub f(p As Variant, i As Integer)\r\nreturn p(i) & i\r\nend sub\r\nf(br, 2) & f(ar, -1)", "2-1", "string",
         nullptr},
        {"sub f(p As Varray)\r\nreturn p(2) + 1\r\nend sub\r\nf(5)", nullptr, nullptr, "2行目 : 配列ではありません"},
        {"sub f(p As Integer)\r\nx = 1\r\nreturn p(1) + 1\r\nend sub\r\nf(wr)", nullptr, nullptr,
         "5行目 : 引数の型が間違っています f(p As Integer)"},
    };
    for (const Case& c : cases) {
        TGridCalc calc;
        hostArrays(calc, false);
        const Outcome o = runScript(calc, QString::fromUtf8(c.script));
        EXPECT_EQ(o.error.toStdString(), c.error ? c.error : "") << c.script;
        if (!c.error) {
            EXPECT_EQ(o.value.toStdString(), c.value) << c.script;
            EXPECT_EQ(o.type.toStdString(), c.type) << c.script;
        }
    }
}

// The same compiled text finds the variable an array, then a plain number, then an array again.
TEST(CompiledCalls, AnArrayMadePlainBetweenRuns)
{
    const struct {
        const char* script;
        const char* value;
        const char* type;
    } scripts[] = {
        {"x = 1\r\nx = ar(2) * 2\r\nx", "5", "integer"},
        {"sub f(i As Integer)\r\nreturn ar(i) + i\r\nend sub\r\nf(1) & ' ' & f(2)", "3.5 4.5", "string"},
    };
    for (const auto& s : scripts) {
        TGridCalc calc;
        for (int run = 0; run < 3; ++run) {
            hostArrays(calc, run == 1);
            const Outcome o = runScript(calc, QString::fromUtf8(s.script));
            if (run == 1) {
                EXPECT_EQ(o.error.toStdString(), "2行目 : 配列ではありません") << s.script;
            } else {
                EXPECT_EQ(o.error.toStdString(), "") << s.script;
                EXPECT_EQ(o.value.toStdString(), s.value) << s.script;
                EXPECT_EQ(o.type.toStdString(), s.type) << s.script;
            }
        }
    }
}

// Built-ins that take no arguments, named bare, are called as the reader calls them; one that
// takes arguments still asks for them.
TEST(CompiledCalls, BuiltinsNamedBare)
{
    const Case cases[] = {
        {"x = LEN(GetCurrentDir) > 1\r\nx", "1", "double", nullptr},
        {"sub f(n As Variant)\r\nreturn RIGHT(GetCurrentDir, n)\r\nend sub\r\nf(1) & f(1)", "//", "string", nullptr},
        {"s = 0\r\nfor i = 1 to 3\r\nif RIGHT(GetCurrentDir, 1) = '/' then s = s + i\r\nnext\r\ns", "6", "integer",
         nullptr},
        {"x = 1\r\nx = GetDataDir * 2\r\nx", "0", "integer", nullptr},
        {"x = SHEETS\r\nx", "", "sheets", nullptr},
        {"x = 1\r\nx = SHEETS + 1\r\nx", "1", "integer", nullptr},
        {"x = 1\r\nx = SHEETS & 'a'\r\nx", nullptr, nullptr, "3行目 : x integer に stringは 代入できません"},
        {"x = 1\r\nx = not SHEETS\r\nx", nullptr, nullptr, "3行目 : x integer に sheetsは 代入できません"},
        {"x = 1\r\nx = -GetDataDir\r\nx", nullptr, nullptr, "3行目 : x integer に stringは 代入できません"},
        {"x = 1\r\nx = 2 + LEN + 1\r\nx", nullptr, nullptr, "2行目 : LEN：関数呼び出しに'('がありません"},
        {"sub getdatadir\r\nreturn 1\r\nend sub\r\nx = getdatadir", nullptr, nullptr, "1行目 : Sub：getdatadir は定義済です "},
    };
    for (const Case& c : cases) {
        TGridCalc calc;
        const Outcome o = runScript(calc, QString::fromUtf8(c.script));
        EXPECT_EQ(o.error.toStdString(), c.error ? c.error : "") << c.script;
        if (!c.error) {
            EXPECT_EQ(o.value.toStdString(), c.value) << c.script;
            EXPECT_EQ(o.type.toStdString(), c.type) << c.script;
        }
    }
}

} // namespace
