// The script's own level run as a compiled body: labels and gotos across its blocks, Sub
// definitions among its statements, return, end and exit, runs nested through RUN, and the
// reader taking over and handing back, with the values, types, errors and lines the reading
// interpreter gives.
#include "ScriptFiles.h"
#include "ScriptOutcome.h"
#include "vorn150/sheet/Gridlib.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TopLevel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        write("loop.txt", "c = 0\r\nlabel a\r\nc = c + 1\r\nif c < 3 then goto a\r\nreturn c * 10");
        write("ret.txt", "x = 5\r\nreturn x + 1");
        write("end.txt", "x = 1\r\nend\r\nx = 2");
        write("bad.txt", "y = 0\r\ny = 1 / y");
    }
    void write(const char* name, const char* text) { writeScriptFile(dir, name, text); }
    void prepare(TGridCalc& calc, bool global) const
    {
        calc.globaldef = global;
        calc.scriptdir = dir.path() + "/";
    }
    // Each script twice in an interpreter with local Subs (the second run finds it compiled),
    // and once with global ones.
    void runCases(const std::vector<Case>& cases, bool alsoGlobal = true) const
    {
        for (const Case& c : cases) {
            for (int global = 0; global < (alsoGlobal ? 2 : 1); ++global) {
                TGridCalc calc;
                prepare(calc, global);
                for (int run = 0; run < (global ? 1 : 2); ++run) {
                    const Outcome o = runScript(calc, QString::fromUtf8(c.script));
                    expectOutcome(o, c, std::string(c.script) + (global ? " global" : " run ") + std::to_string(run));
                }
            }
        }
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(TopLevel, GotosAndLabelsAcrossBlocks)
{
    runCases({
        // a goto loop back to a label of the own level
        {"c = 0\r\nlabel a\r\nc = c + 1\r\nif c < 5 then goto a\r\nc", "5", "integer", nullptr},
        {"a = 1\r\nlabel top\r\na = a * 2\r\nif a < 100 then goto top else a = a + 1\r\na", "129", "integer", nullptr},
        // out of a block to an earlier label: the block still wants its end
        {"c = 0\r\nlabel a\r\nc = c + 1\r\nif c < 3 then\r\ngoto a\r\nend\r\nc", nullptr, nullptr,
         "7行目 : if文のElse又はEndがありません"},
        {"c = 0\r\nlabel a\r\nfor i = 1 to 3\r\nc = c + 1\r\nif c < 3 then goto a\r\nnext\r\nc", nullptr, nullptr,
         "7行目 : for文にnextがありません"},
        {"c = 0\r\nlabel a\r\nc = c + 1\r\nif c < 4 then\r\nif c = 2 then\r\ngoto a\r\nend\r\ngoto a\r\nend\r\nc",
         nullptr, nullptr, "10行目 : if文のElse又はEndがありません"},
        {"c = 0\r\nlabel a\r\nc = c + 1\r\nwhile c < 3\r\ngoto a\r\nwend\r\nc", "3", "integer", nullptr},
        // labels exist once their line has run, and only once
        {"c = 0\r\ngoto b\r\nlabel b\r\nc", nullptr, nullptr, "2行目 : 未定義のラベル"},
        {"s = ''\r\nfor i = 1 to 3\r\ns = s & i\r\nif i = 2 then goto out\r\nnext\r\nlabel out\r\ns", nullptr, nullptr,
         "4行目 : 未定義のラベル"},
        {"c = 0\r\nlabel b\r\nc = c + 1\r\nif c = 1 then goto b\r\nlabel b\r\nc", nullptr, nullptr,
         "5行目 : label：b は定義済です "},
        {"c = 0\r\nlabel a\r\nc = c + 1\r\nif c < 3 then goto b\r\nreturn c\r\nlabel b\r\ngoto a", nullptr, nullptr,
         "4行目 : 未定義のラベル"},
        // a label named like a variable: the names read differently from then on
        {"x = 1\r\nif x then x = 2 else x = 3\r\nlabel x\r\nx", nullptr, nullptr, "3行目 : label：x は定義済です "},
    });
}

TEST_F(TopLevel, SubDefinitionsReturnEndAndExit)
{
    runCases({
        {"f = 1\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nf(2)", nullptr, nullptr, "2行目 : Sub：f は定義済です "},
        {"a = g(3)\r\nsub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\na + g(1)", nullptr, nullptr,
         "1行目 : エラー：g は未定義です"},
        // the reader passes over the body up to the first "end sub", in a comment or a text too
        {"x = 1\r\nsub f(n As Variant)\r\n// end sub in a comment\r\nreturn n + x\r\nend sub\r\nf(4)", nullptr, nullptr,
         "3行目 : エラー：in は未定義です"},
        {"x = 1\r\nsub f(n As Variant)\r\ns = 'end sub'\r\nreturn s & n\r\nend sub\r\nf(4)", "end sub4", "string",
         nullptr},
        {"sub f(n As Variant)\r\nreturn n\r\nx = 1", nullptr, nullptr, "3行目 : SubのEndがありません"},
        // a Sub defined inside a block, and an error after a definition naming its own line
        {"x = 1\r\nif x then\r\nsub h(n As Variant)\r\nreturn n + 1\r\nend sub\r\nend\r\nh(x)", "2", "double", nullptr},
        {"x = 1\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\ny = 1 / 0", nullptr, nullptr, "5行目 : ゼロ除算エラー"},
        {"x = 5\r\nx = x +\r\n1\r\nsub f\r\nreturn 1\r\nend sub\r\nx + f", "7", "double", nullptr},
        {"x = 1\r\nif x then\r\nfor i = 1 to 2\r\nx = x + i\r\nnext\r\nend\r\nx & '/' & i", "4/3", "string", nullptr},
        // return, end and exit at the own level, inside blocks too
        {"x = 1\r\nif x then\r\ny = 2\r\nelse\r\ny = 3\r\nend\r\nreturn y * 10\r\nx = 9", "20", "double", nullptr},
        {"x = 1\r\nif x then\r\nreturn 4\r\nend\r\nx = 9", "4", "integer", nullptr},
        {"x = 1\r\nreturn\r\nx = 2", "", "error", nullptr},
        {"x = 1\r\nend\r\nx = 2", "1", "integer", nullptr},
        {"x = 1\r\nexit\r\nx = 2\r\nx", "2", "integer", nullptr},
        {"x = 1\r\nif x then exit\r\ny = 'a'", "a", "string", nullptr},
        // words out of place
        {"x = 0\r\nelse\r\nx = 1", nullptr, nullptr, "2行目 : elseの位置が誤っている"},
        {"x = 0\r\nnext", nullptr, nullptr, "2行目 : nextの位置が誤っている"},
        // an empty text last is the text's end: the value held before it stays
        {"z = 5\r\n''", "5", "integer", nullptr},
    });
}

TEST_F(TopLevel, ReadStatementsHandBackToCompiledOnes)
{
    // a one-line if whose else returns is read by the reader; what follows it runs compiled,
    // in a Sub body and at the own level, with the reader's lines
    runCases({
        {"sub f(n As Variant)\r\ns = LEN('ab')\r\nif n > 1 then s = s + 1 else return 5\r\ns = s * LEN('abc')\r\n"
         "return s & '/' & n\r\nend sub\r\nf(2) & ' ' & f(1)",
         "9/2 5", "string", nullptr},
        {"sub f(n As Variant)\r\ns = LEN('ab')\r\nif n > 1 then s = s + 1 else return 5\r\ns = s * LEN('abc')\r\n"
         "t = s / (n - 2)\r\nreturn t\r\nend sub\r\nf(3) & f(2)",
         nullptr, nullptr, "6行目 : ゼロ除算エラー"},
        {"sub f(n As Variant)\r\ns = 0\r\ndo\r\ns = s + LEN('a')\r\nloop\r\nwhile s < n\r\nreturn s * LEN('ab')\r\n"
         "end sub\r\nf(3)",
         "6", "double", nullptr},
        {"s = LEN('ab')\r\nn = 2\r\nif n > 1 then s = s + 1 else return 5\r\ns = s * LEN('abc')\r\ns & '/' & n", "9/2",
         "string", nullptr},
        {"s = LEN('ab')\r\nn = 1\r\nif n > 1 then s = s + 1 else return 5\r\ns = 0", "5", "integer", nullptr},
        {"s = LEN('ab')\r\nn = 2\r\nif n > 1 then s = s + 1 else return 5\r\nt = s / (n - 2)", nullptr, nullptr,
         "4行目 : ゼロ除算エラー"},
    });
    // a goto back over the read statement; with global Subs the label outlives the call
    runCases({{"sub f(n As Variant)\r\nc = 0\r\nlabel a\r\nc = c + LEN('x')\r\n"
               "if c < n then c = c + 0 else return c * 10\r\ngoto a\r\nend sub\r\nf(3) & ' ' & f(1)",
               "30 10", "string", nullptr}},
             false);
}

TEST_F(TopLevel, RunsNestedThroughRun)
{
    // the file's own level is compiled too, and the caller's reading state comes back after
    // it; the file sees the caller's variables and its errors are listed a level in
    runCases({
        {"x = RUN('loop.txt')\r\ny = RUN('ret.txt')\r\nx & '/' & y", nullptr, nullptr,
         "\t1行目 : x string に integerは 代入できません"},
        {"x = 3\r\nz = RUN('end.txt')\r\nx & '/' & z", "1/", "string", nullptr},
        {"x = 3\r\nz = RUN('bad.txt')\r\nw = 2\r\nz & x & w", nullptr, nullptr, "\t1行目 : ゼロ除算エラー"},
    });
}

TEST_F(TopLevel, StepLimitAndCloseRequestInGotoLoops)
{
    struct Row {
        const char* script;
        const char* error;
        double counted; // c, a variable of the host's, at the limit
    };
    const std::vector<Row> rows = {
        {"c = 0\r\nlabel a\r\nc = c + 1\r\ngoto a", "3行目 : エラー：実行ステップ数の上限を超えました", 499},
        {"c = 0\r\nlabel a\r\nc = c + 1\r\nif c < 100000 then\r\ngoto a\r\nend",
         "5行目 : エラー：実行ステップ数の上限を超えました", 333},
        {"c = 0\r\nfor i = 1 to 400\r\nc = c + i\r\nnext\r\nlabel b\r\nc = c + 1\r\nif c < 100000 then goto b",
         "7行目 : エラー：実行ステップ数の上限を超えました", 80265},
    };
    for (const Row& r : rows) {
        TGridCalc calc;
        prepare(calc, false);
        calc.steplimit = 1000;
        for (int run = 0; run < 2; ++run) {
            calc.setvari("c", 0);
            const Outcome o = runScript(calc, QString::fromUtf8(r.script));
            EXPECT_EQ(o.error.toStdString(), r.error) << r.script;
            double c = -1;
            EXPECT_TRUE(calc.getvard("c", c));
            EXPECT_EQ(c, r.counted) << r.script << " run " << run;
        }
    }
    // a close request ends the loop at its goto, on the line it jumped to
    const std::vector<Case> stopped = {
        {"c = 0\r\nlabel a\r\nc = c + 1\r\ngoto a", nullptr, nullptr, "3行目 : エラー：スクリプトが中断されました"},
        {"c = 0\r\nfor i = 1 to 400\r\nc = c + i\r\nnext\r\nlabel b\r\nc = c + 1\r\nif c < 100000 then goto b",
         nullptr, nullptr, "4行目 : エラー：スクリプトが中断されました"},
        {"x = 1\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nlabel a\r\nx = x + 1\r\nif x < 100 then goto a\r\nx",
         nullptr, nullptr, "6行目 : エラー：スクリプトが中断されました"},
    };
    for (const Case& c : stopped) {
        TGridCalc calc;
        prepare(calc, false);
        for (int run = 0; run < 2; ++run) {
            TGridCalc::stopRequest = true;
            const Outcome o = runScript(calc, QString::fromUtf8(c.script));
            TGridCalc::stopRequest = false;
            expectOutcome(o, c, std::string(c.script) + " run " + std::to_string(run));
        }
    }
}

TEST_F(TopLevel, TextsBuiltAtRunTime)
{
    // texts made while running, one after another in one interpreter, each read as itself
    TGridCalc calc;
    prepare(calc, false);
    for (int i = 0; i < 4; ++i) {
        for (int run = 0; run < 2; ++run) {
            const QString script = QStringLiteral("x = %1\r\nlabel l\r\nx = x + 1\r\nif x < %2 then goto l\r\nx & '%3'")
                                       .arg(i)
                                       .arg(i + 3)
                                       .arg(QString(i, QLatin1Char('*')));
            const Outcome o = runScript(calc, script);
            EXPECT_EQ(o.error.toStdString(), "");
            EXPECT_EQ(o.value, QString::number(i + 3) + QString(i, QLatin1Char('*')));
        }
    }
}

TEST_F(TopLevel, LongListsAreReadToTheirEnd)
{
    // past the compiled list's length the reader reads on: no statement is left out
    for (const int count : {4100, 16400}) {
        QString sub = QStringLiteral("sub f(n As Variant)\r\nx = 0\r\n");
        QString top = QStringLiteral("y = 0\r\n");
        for (int i = 0; i < count; ++i) {
            sub += QStringLiteral("x = x + 1\r\n");
            top += QStringLiteral("y = y + 1\r\n");
        }
        sub += QStringLiteral("return x\r\nend sub\r\nf(1)");
        top += QStringLiteral("y");
        for (const QString& script : {sub, top}) {
            TGridCalc calc;
            prepare(calc, false);
            for (int run = 0; run < 2; ++run) {
                const Outcome o = runScript(calc, script);
                EXPECT_EQ(o.error.toStdString(), "");
                EXPECT_EQ(o.value.toStdString(), std::to_string(count));
                EXPECT_EQ(o.type.toStdString(), "integer");
            }
        }
    }
}

// Gotos out of a loop back to a label before it nest the loops read until the nesting gives
// out; the interpreter's next run of the text starts afresh and stops where the first did.
TEST_F(TopLevel, ARunAfterANestingErrorStartsAfresh)
{
    runCases({{"z = 0\r\nsub f(n As Variant) As Variant\r\nend sub\r\nsub G(n As Variant)\r\nc9 = 0\r\n"
               "label L1\r\nif H('a') then g2 = 5 \\ n > 2 * n\r\nfor q9 = 1 to 2\r\nif c9 < 4 then goto L1\r\n"
               "end sub\r\nsub H(n As Variant, m As Variant, s As Integer) As Variant\r\nreturn n\r\nend sub\r\n"
               "G('') \\ g1 and 'xyz'",
               nullptr, nullptr, "12行目 : エラー：式の入れ子が深すぎます"}},
             false);
}

TEST_F(TopLevel, ALabelMadeByAnIfsConditionChangesHowItsPartsRead)
{
    // f makes a global label g1: from then on "g1(3)" is no call, and the part the condition
    // skips fails as the reader reads it, at the own level and in a Sub body alike
    const std::vector<Case> cases = {
        {"sub f(n As String)\r\nlabel g1\r\nend sub\r\nif f('a') then a = (2 \\ g1(3))\r\nz = 1", nullptr, nullptr,
         "4行目 : 式の構文エラー"},
        {"sub f(n As String)\r\nlabel g1\r\nend sub\r\nsub h(n As String)\r\nif f('a') then a = (2 \\ g1(3))\r\n"
         "return 5\r\nend sub\r\nh(1)",
         nullptr, nullptr, "5行目 : 式の構文エラー"},
        {"sub f(n As String)\r\nlabel g1\r\nend sub\r\nsub h(n As String)\r\nif f('a') then\r\na = (2 \\ g1(3))\r\n"
         "end\r\nreturn 5\r\nend sub\r\nh(1)",
         nullptr, nullptr, "6行目 : 式の構文エラー"},
        // a condition that holds: the part runs as read now
        {"sub f(n As String)\r\nlabel g1\r\nreturn 1\r\nend sub\r\nif f('a') then a = (2 \\ g1(3))\r\nz = 1", nullptr,
         nullptr, "5行目 : 式の構文エラー"},
    };
    for (const Case& c : cases) {
        TGridCalc calc;
        prepare(calc, true);
        expectOutcome(runScript(calc, QString::fromUtf8(c.script)), c, c.script);
    }
}

TEST_F(TopLevel, FormulasOfSeveralStatementsThroughRun)
{
    // after its first statement a formula goes on compiled, and one led by a block runs compiled
    // from its start; its errors keep the cell's prefix
    struct Row {
        const char* formula;
        const char* value;
        const char* type;
        const char* errors; // the error list after the first run
    };
    const std::vector<Row> rows = {
        {"x = ICOL\r\nif x > 1 then\r\nx = x * 10 + IROW\r\nelse\r\nx = 0\r\nend\r\nx", "23", "integer", ""},
        {"x = ICOL\r\nif x > 5 then\r\nreturn 'big'\r\nend\r\nx & '/' & IROW", "2/3", "string", ""},
        {"a = ICOL * 2\r\nb = a + IROW\r\nreturn a & b", "47", "string", ""},
        {"a = 1\r\nlabel l\r\na = a * ICOL\r\nif a < 50 then goto l\r\na", "64", "integer", ""},
        {"a = ICOL\r\nb = a / (IROW - 3)\r\na", "", "error", "\t2,3:ゼロ除算エラー\r\n"},
        {"a = ICOL\r\nif a then\r\nb = 1 / 0\r\nend\r\na", "", "error", "\t2,3:ゼロ除算エラー\r\n"},
        {"a = ICOL\r\nend\r\na = 7", "2", "integer", ""},
        // led by a block or a jump: the whole formula is a compiled body
        {"if ICOL > 1 then\r\nreturn ICOL * 2 + IROW\r\nend", "7", "double", ""},
        {"if ICOL > 5 then\r\nx = 1\r\nelse\r\nx = 1 / 0\r\nend\r\nx", "", "error", "\t2,3:ゼロ除算エラー\r\n"},
        {"if ICOL > 1 then\r\nx = 'a'\r\nend\r\nx & IROW", "a3", "string", ""},
        {"if ICOL then\r\nend", "", "error", ""},
        {"for i = 1 to 3\r\nif i = ICOL then return i * IROW\r\nnext", "6", "double", ""},
        {"do\r\nk = ICOL\r\nloop until k\r\nk + IROW", "5", "double", ""},
        {"label l\r\nx = ICOL\r\nx", "2", "integer", ""},
        {"goto e\r\nx = 1 / 0\r\nlabel e\r\nIROW", "", "error", "\t2,3:未定義のラベル\r\n"},
    };
    for (const Row& r : rows) {
        TGridCalc calc;
        for (int run = 0; run < 2; ++run) {
            calc.errtext.clear();
            calc.prefix = QStringLiteral("2,3:");
            const TSymbol v = calc.run(2, 3, QString::fromUtf8(r.formula));
            QString value, type;
            TGridCalc::getret(&v, value, type);
            EXPECT_EQ(value.toStdString(), r.value) << r.formula << " run " << run;
            EXPECT_EQ(type.toStdString(), r.type) << r.formula << " run " << run;
            EXPECT_EQ(calc.errtext.toStdString(), r.errors) << r.formula << " run " << run;
        }
    }
}
