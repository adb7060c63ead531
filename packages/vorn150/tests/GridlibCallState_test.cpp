// Calls whose compiled body runs with the reader still on the caller's text, the body's text taken
// up only when something is to read it: every way a body can go from there keeps the values,
// errors and lines, the limits and a second run in the same interpreter. Each script's Subs
// stand after a first line, so that the caller's text and the body's differ where they are read.
#include "ObservedRuns.h"
#include "TwoRunCases.h"

#include "vorn150/sheet/Gridlib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each row gets an interpreter of its own, so nothing a script defines can leak into the next row.
// A row holds a flag, two limits, a script and four strings: value and error of the first run,
// then value and error of the second. One of each pair is empty, since a run ends either in a
// value, written as text, a bar and a type name such as 15|double, or in a message.
void runRows(const std::vector<TwoRunCase>& rows)
{
    for (const TwoRunCase& c : rows) {
        // Declared inside the loop on purpose. An interpreter shared between rows would fail the
        // rows with the global flag set, because they define the same Sub names again and again
        // and a second definition in one interpreter is an error.
        TGridCalc calc;
        // The flag decides what outlives a run. With it set, Subs from the first run are still
        // there in the second, so the second run of such a row is expected to stop at its first
        // Sub line with a message that the name is already defined. With it clear, both runs are
        // expected to end alike.
        calc.globaldef = c.global;
        calc.depthlimit = c.depthlimit;
        // The limits are set before the first run and are expected to apply afresh to the second:
        // a script that just completes under 24 steps has to complete under 24 steps again, in the
        // same interpreter.
        calc.steplimit = c.steplimit;
        // Both runs have to happen on the same calc, since the second pair of expected strings
        // describes what the first run left behind. The interpreter is therefore handed over
        // already configured and is not rebuilt in between.
        expectTwoRuns(calc, c);
    }
}

// Script files read and run from bodies: each script run twice as a script, then twice as the
// formula of cell (2, 3) in an interpreter of its own.
struct FileRow {
    // Same meaning as in the other rows: when true, definitions stay in the interpreter, and the
    // second script run stops where the Sub is defined again.
    bool global;
    int depthlimit;
    // Statements of a file that a body reads are meant to fall under this limit together with
    // those of the script itself, which is why one row sets it as low as 30 while the others leave
    // it far out of reach.
    long long steplimit;
    // This and the expected texts below are plain pointers to string literals, so a row owns
    // nothing and can be copied freely. The text is UTF-8, with line breaks written as CR LF.
    const char* script;
    // Expected text of the first script run, in the form that observe builds: either value and
    // type, such as 34|string, or an exclamation mark followed by the messages, each closed by two
    // slashes. One string covers both outcomes here, unlike the value and error pairs of the other
    // tests.
    const char* first;
    // Expected text of the second script run in the same interpreter. Messages of the first run
    // are not expected to show up again: a division by zero in both runs is listed once in each.
    const char* second;
    // A formula reports its messages without a line number: the part before the text is just a
    // tab, where the script form has the number of the line. A row that fails therefore needs
    // different strings for the two ways of running.
    const char* formulaFirst;
    // Messages pile up over formula runs in one interpreter, so for a failing row this string
    // holds the messages of the first run followed by those of the second. A row ending in one
    // division by zero thus lists it once in formulaFirst and twice here.
    const char* formulaSecond;
};

// Adds script files on disk to what the base class offers. The test framework builds a new fixture
// object for each test, and SetUp writes the files again each time, so no test depends on files
// left by another.
class CallReaderStateFiles : public ObservedRuns {
protected:
    void SetUp() override
    {
        // The base class has to be set up first, because the calls below write through the helper
        // and the directory that it provides.
        ObservedRuns::SetUp();
        // Two lines, the last of them a return, so the file yields 5 + 1 = 6. Reading it with
        // INPORT makes that return end the calling body: f gives 6 and the statements after the
        // INPORT no longer count. Read with RUN, the same file leaves the body going on, and its 6
        // is not passed back.
        write("ret.txt", "x = 5\r\nreturn x + 1");
        // A single assignment and no return. After INPORT the variable y can be read in the
        // calling body: f(1) has a = 1 + 1 = 2 and returns 2 + 7 = 9. Changing the 7 here changes
        // the expected 9 and 10 of that row.
        write("plain.txt", "y = 7");
    }
    // Runs each row four times: twice as a script in one interpreter, then twice as a formula in
    // another. Every run is reduced to one string by observe, has the directory name replaced, and
    // is compared with the matching expected text.
    void runFileRows(const std::vector<FileRow>& rows)
    {
        // Taken without a trailing slash, so that the slash stays in the message when the path is
        // replaced and the expected text can read <dir>/missing.txt.
        const std::string d = dir.path().toStdString();
        for (const FileRow& c : rows) {
            // Indexed by way of running first and by run second, so want[1][0] is the first run as
            // a formula. The order has to agree with the loop variables below, where formula is 0
            // for a script and 1 for a formula.
            const char* want[2][2] = {{c.first, c.second}, {c.formulaFirst, c.formulaSecond}};
            for (int formula = 0; formula < 2; ++formula) {
                // Built once per way of running and outside the loop over the runs. The two runs
                // must share it to show what the first leaves behind, while script and formula
                // must not, or the formula would meet Subs and messages left by the script.
                TGridCalc calc;
                calc.globaldef = c.global;
                calc.depthlimit = c.depthlimit;
                calc.steplimit = c.steplimit;
                // The file names in the scripts are relative, such as ret.txt, and are looked up
                // here. The slash is added because dir.path() is used without one; the message for
                // a missing file shows the two parts joined.
                calc.scriptdir = dir.path() + "/";
                // Runs go on even when the first one has failed, since the state after an error is
                // part of what the second string checks.
                for (int run = 0; run < 2; ++run) {
                    // The literals are UTF-8 bytes, so the conversion names that encoding instead
                    // of relying on a default.
                    const QString text = QString::fromUtf8(c.script);
                    // The only step in which the two ways differ. Both return a symbol, so what
                    // follows can treat them alike; the formula is placed at cell (2, 3), while
                    // the script is given a name.
                    const TSymbol r = formula ? calc.run(2, 3, text) : calc.runtext(text, QStringLiteral("test"), false);
                    // The interpreter is passed along with the result because the outcome is more
                    // than a value: the messages, and for the rows with the global flag set the
                    // listed names too, have to appear in the same string.
                    std::string got = observe(calc, r);
                    // The directory differs from run to run of the test program, so each
                    // occurrence of its path is replaced by a fixed mark before comparing. The
                    // search starts from the front each time and ends because the mark does not
                    // contain the path. This needs a path that is not empty: an empty one would be
                    // found at position 0 forever.
                    for (std::size_t at; (at = got.find(d)) != std::string::npos;)
                        got.replace(at, d.size(), "<dir>");
                    // A non-fatal check, so one mismatch does not hide the remaining runs and
                    // rows. The text added to it names the way of running, the run counted from 0
                    // and the script, which is what tells the rows apart, as they all fail on this
                    // same line.
                    EXPECT_EQ(got, want[formula][run]) << (formula ? "formula " : "") << "run " << run << ": " << c.script;
                }
            }
        }
    }
};

} // namespace

// A body that starts with the reader still on the caller's text and hands over part way: a built-in,
// a label and its goto, a loop, a comment, exit sub, end, a built-in named bare, a bare return.
TEST(CallReaderState, BodiesHandingOverPartWay)
{
    runRows({
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n * 2\r\nb = LEN('abc') + a\r\nreturn a & '/' & b\r\nend sub\r\nf(3) & ' ' & f(4)",
         "6/9 8/11|string", "",
         "6/9 8/11|string", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n + 1\r\nlabel L\r\na = a + 1\r\nif a < 5 then goto L\r\nreturn a\r\nend sub\r\nf(1) & ' ' & f(7)",
         "5 9|string", "",
         "5 9|string", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nfor i = 1 to 3\r\na = a + i\r\nnext\r\nreturn a\r\nend sub\r\nf(1) + f(2)",
         "15|double", "",
         "15|double", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nrem note\r\nreturn a * 3\r\nend sub\r\nf(2) & f(3)",
         "69|string", "",
         "69|string", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nif a then exit sub\r\nreturn 9\r\nend sub\r\nx = f(1)\r\ny = f(0)\r\nx & '/' & y",
         "/9|string", "",
         "/9|string", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nend\r\nreturn 9\r\nend sub\r\nx = 1\r\nx = f(1)\r\nx",
         "", "9行目 : x integer に variantは 代入できません",
         "", "9行目 : x integer に variantは 代入できません"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nb = LEN\r\nreturn b\r\nend sub\r\nf(1)",
         "", "5行目 : LEN：関数呼び出しに'('がありません",
         "", "5行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nb = LEN + n\r\nreturn b\r\nend sub\r\nf(1)",
         "", "4行目 : LEN：関数呼び出しに'('がありません",
         "", "4行目 : LEN：関数呼び出しに'('がありません"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\nb = n + GetDataDir\r\nreturn b\r\nend sub\r\nLEN(f(1)) > 0",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nreturn\r\nend sub\r\nf(1) & '|'",
         "||string", "",
         "||string", ""},
    });
}

// Errors inside bodies that run without handing over, and errors of the caller after a call,
// each naming its line.
TEST(CallReaderState, ErrorsAndTheirLines)
{
    runRows({
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nb = nope + a\r\nreturn b\r\nend sub\r\nx = 1\r\nf(1)",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\nif n then\r\na = 1 / (n - n)\r\nend\r\nreturn a\r\nend sub\r\nx = f(0)\r\ny = f(2)",
         "", "6行目 : エラー：a は未定義です",
         "", "6行目 : エラー：a は未定義です"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n\r\nreturn a * 'x'\r\nend sub\r\nq = 1\r\n\r\nq = f(2) + 1",
         "1|double", "",
         "1|double", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Integer)\r\nreturn n + 1\r\nend sub\r\nq = f('x')",
         "", "5行目 : 引数の型が間違っています f(n As Integer)",
         "", "5行目 : 引数の型が間違っています f(n As Integer)"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nq = f(1) + 1 / 0",
         "", "5行目 : ゼロ除算エラー",
         "", "5行目 : ゼロ除算エラー"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\nreturn n\r\nend sub\r\nq = f(1)\r\nr = zz + q",
         "", "6行目 : エラー：zz は未定義です",
         "", "6行目 : エラー：zz は未定義です"},
    });
}

// The depth limit through bodies that never hand over, a hand-over deep inside a recursion, and
// inner calls handing over under outer ones that do not.
TEST(CallReaderState, DepthLimitAndNestedHandOvers)
{
    // The depth limit counts calls that are open at once. Under a limit of 5, r(3) passes with
    // four of them, n = 3, 2, 1, 0, and r(5) would need six, so the error comes from the second
    // half of the expression. LEN('ab') at the bottom of r(10) gives 2 + 10 = 12. Labels follow
    // the global flag: with it clear, g may be called twice although it holds label L, and f(1)
    // and f(2) give 6 and 10; with it set, the second call of g meets the label of the first.
    runRows({
        {true, 64, 100000, "w0 = 0\r\nsub r(n As Integer) As Integer\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(70)",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "2行目 : Sub：r は定義済です "},
        {true, 5, 100000, "w0 = 0\r\nsub r(n As Integer) As Integer\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & ' ' & r(5)",
         "", "6行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "2行目 : Sub：r は定義済です "},
        {true, 64, 100000, "w0 = 0\r\nsub r(n As Integer) As Integer\r\nif n < 1 then\r\nreturn LEN('ab')\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(10)",
         "12|double", "",
         "", "2行目 : Sub：r は定義済です "},
        {true, 64, 100000, "w0 = 0\r\nsub r(n As Integer) As Integer\r\nif n < 1 then\r\nlabel L\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3)",
         "", "4行目 : label：L は定義済です ",
         "", "2行目 : Sub：r は定義済です "},
        {false, 64, 100000, "w0 = 0\r\nsub g(n As Variant)\r\nlabel L\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\na = g(n) + 1\r\nb = a * 2\r\nreturn b\r\nend sub\r\nf(1) & ' ' & f(2)",
         "6 10|string", "",
         "6 10|string", ""},
        {true, 64, 100000, "w0 = 0\r\nsub g(n As Variant)\r\nlabel L\r\nreturn n * 2\r\nend sub\r\nsub f(n As Variant)\r\na = g(n) + 1\r\nb = a * 2\r\nreturn b\r\nend sub\r\nf(1) & ' ' & f(2)",
         "", "3行目 : label：L は定義済です ",
         "", "2行目 : Sub：g は定義済です "},
        {true, 64, 100000, "w0 = 0\r\nsub g()\r\nlabel M\r\nend sub\r\nsub f(n As Variant)\r\na = n\r\ng()\r\nb = a + 1\r\nreturn b\r\nend sub\r\nf(1)",
         "", "8行目 : ')'がありません",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "w0 = 0\r\nsub g(n As Variant)\r\nfor i = 1 to n\r\ns = s & i\r\nnext\r\nreturn s\r\nend sub\r\nsub f(n As Variant)\r\na = g(n)\r\nreturn a & '.'\r\nend sub\r\nf(3) & f(2)",
         "", "4行目 : エラー：s は未定義です",
         "", "4行目 : エラー：s は未定義です"},
    });
}

// Then- and else-parts read skipping near the step limit, in recursions whose bodies run without
// the reader, after a then-part with calls, nested; conditions that call, and a then-part
// calling a Sub named bare.
TEST(CallReaderState, PartsReadSkippingNearTheStepLimit)
{
    runRows({
        {false, 64, 8, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 14, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 15, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 16, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 17, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 18, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 19, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 20, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 21, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 22, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 23, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 24, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 25, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 26, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 27, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 28, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 29, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 8, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 9, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 11, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 13, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 14, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 15, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 16, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 17, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 18, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 19, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 20, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 21, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 22, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 23, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 24, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 25, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 26, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 27, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 28, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 29, "w0 = 0\r\nsub r(n As Integer)\r\nif n < 1 then\r\nreturn 0\r\nelse\r\nreturn r(n - 1) + 1\r\nend\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：r は未定義です",
         "", "6行目 : エラー：r は未定義です"},
        {false, 64, 8, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "11行目 : ')'がありません",
         "", "11行目 : ')'がありません"},
        {false, 64, 14, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "11行目 : ')'がありません",
         "", "11行目 : ')'がありません"},
        {false, 64, 16, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "11行目 : ')'がありません",
         "", "11行目 : ')'がありません"},
        {false, 64, 18, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "11行目 : ')'がありません",
         "", "11行目 : ')'がありません"},
        {false, 64, 20, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "11行目 : ')'がありません",
         "", "11行目 : ')'がありません"},
        {false, 64, 22, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "11行目 : ')'がありません",
         "", "11行目 : ')'がありません"},
        {false, 64, 24, "w0 = 0\r\nsub g()\r\nreturn 5\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g()\r\ny = g()\r\nelse\r\nz = g()\r\nw = g()\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "11行目 : ')'がありません",
         "", "11行目 : ')'がありません"},
        {false, 64, 8, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 16, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 18, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "10行目 : エラー：実行ステップ数の上限を超えました",
         "", "10行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 20, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 22, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 24, "w0 = 0\r\nsub r(n As Integer)\r\nif n > 0 then\r\nif n > 1 then\r\nreturn 2\r\nelse\r\nreturn 1\r\nend\r\nelse\r\nreturn r(n + 1) & 'x'\r\nend\r\nend sub\r\nr(0) & r(1) & r(2)",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 10, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "9行目 : エラー：実行ステップ数の上限を超えました",
         "", "9行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 14, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 16, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 18, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 20, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 22, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 24, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 26, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 28, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n\r\nend sub\r\nsub r(n As Integer)\r\nif g(n) < 1 then\r\nreturn 0\r\nend\r\nreturn r(n - 1) + 1\r\nend sub\r\nr(3) & r(2)",
         "", "6行目 : エラー：g は未定義です",
         "", "6行目 : エラー：g は未定義です"},
        {false, 64, 10, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 12, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 14, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "9行目 : エラー：実行ステップ数の上限を超えました",
         "", "9行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 16, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 18, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "6行目 : エラー：実行ステップ数の上限を超えました",
         "", "6行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 20, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "9行目 : エラー：実行ステップ数の上限を超えました",
         "", "9行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 22, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "", "12行目 : エラー：実行ステップ数の上限を超えました",
         "", "12行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 24, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "101|string", "",
         "101|string", ""},
        {false, 64, 26, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "101|string", "",
         "101|string", ""},
        {false, 64, 28, "w0 = 0\r\nsub g\r\nreturn 1\r\nend sub\r\nsub r(n As Integer)\r\nif n < 1 then\r\nx = g + 1\r\nelse\r\ny = 2\r\nz = 3\r\nend\r\nreturn n\r\nend sub\r\nr(1) & r(0) & r(1)",
         "101|string", "",
         "101|string", ""},
    });
}

// Names found whatever their case: a parameter, a parameter hiding a Sub, letters that fold
// outside ASCII; a scope above holding the name in another case.
TEST(CallReaderState, NamesWhateverTheirCase)
{
    // Lookup goes through the scopes of the callers, and a name there hides an outer one even when
    // its case differs. In the row expecting 10/b/30, h(1) calls the Sub g and gets 10; called
    // from f, h finds f's parameter G first, so g(2) picks the second character of 'abc'; h(3)
    // reaches the Sub again. In the rows with 8/102/10 the 7 is hidden by 100 during f alone: 7 +
    // 1, 100 + 2, 7 + 3. A lookup remembered from the first call of h would break the middle
    // value, one remembered from the second the last.
    runRows({
        {false, 64, 100000, "w0 = 0\r\nsub f(Ab As Variant)\r\nreturn aB * 2\r\nend sub\r\nf(3) & f(4)",
         "68|string", "",
         "68|string", ""},
        {false, 64, 100000, "w0 = 0\r\nsub g()\r\nreturn 1\r\nend sub\r\nsub f(G As Variant)\r\nreturn g() + G\r\nend sub\r\nf(5)",
         "", "6行目 : 配列ではありません",
         "", "6行目 : 配列ではありません"},
        {true, 64, 100000, "w0 = 0\r\nsub g()\r\nreturn 1\r\nend sub\r\nsub f(G As Variant)\r\nreturn g() + G\r\nend sub\r\nf(5)",
         "", "6行目 : 配列ではありません",
         "", "2行目 : Sub：g は定義済です "},
        {true, 64, 100000, "w0 = 0\r\nsub g()\r\nreturn 1\r\nend sub\r\nsub f(n As Variant)\r\nreturn G() + n\r\nend sub\r\nf(5) & F(6)",
         "11|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {false, 64, 100000, "w0 = 0\r\nsub f(Ｎ As Variant)\r\nreturn ｎ + 1\r\nend sub\r\nf(1) & f(2)",
         "23|string", "",
         "23|string", ""},
        {false, 64, 100000, "w0 = 0\r\nsub f(Σx As Variant, σy As Variant)\r\nreturn σX & ΣY\r\nend sub\r\nf(1, 2)",
         "12|string", "",
         "12|string", ""},
        {true, 64, 100000, "w0 = 0\r\nsub σ(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\nreturn Σ(n - 1) + 1\r\nend sub\r\nσ(4)",
         "4|double", "",
         "", "2行目 : Sub：σ は定義済です "},
        {true, 64, 100000, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n * 10\r\nend sub\r\nsub h(x As Variant)\r\nreturn g(x)\r\nend sub\r\nsub f(G As Variant)\r\nreturn h(2)\r\nend sub\r\nh(1) & '/' & f('abc') & '/' & h(3)",
         "10/b/30|string", "",
         "", "2行目 : Sub：g は定義済です "},
        {true, 64, 100000, "w0 = 0\r\nv = 7\r\nsub h(x As Variant)\r\nreturn v + x\r\nend sub\r\nsub f(V As Variant)\r\nreturn h(2)\r\nend sub\r\nh(1) & '/' & f(100) & '/' & h(3)",
         "8/102/10|string", "",
         "", "3行目 : Sub：h は定義済です "},
        {true, 64, 100000, "w0 = 0\r\nσ = 7\r\nsub h(x As Variant)\r\nreturn σ + x\r\nend sub\r\nsub f(Σ As Variant)\r\nreturn h(2)\r\nend sub\r\nh(1) & '/' & f(100) & '/' & h(3)",
         "8/102/10|string", "",
         "", "3行目 : Sub：h は定義済です "},
    });
}

// Parameters of each kind read by a body that never hands over.
TEST(CallReaderState, ParametersOfEachKind)
{
    // The two calls take different branches, so all three parameters are read in one and two in
    // the other: 'a', 2 and 3 join to a23, then n = 1 goes to the else-part and gives v before s1,
    // that is cb. The final g1 is the caller's own variable, read after both calls, and adds the
    // x.
    runRows({
        {false, 64, 100000, "w0 = 0\r\ng1 = 'x'\r\nsub f(s1 As String, n As Integer, v As Variant)\r\nif n > 1 then\r\nreturn s1 & n & v\r\nelse\r\nreturn v & s1\r\nend\r\nend sub\r\nf('a', 2, 3) & f('b', 1, 'c') & g1",
         "a23cbx|string", "",
         "a23cbx|string", ""},
    });
}

// INPORT and RUN from bodies that start without the reader, a failed RUN, errors after the call,
// the step limit across the files' statements.
TEST_F(CallReaderStateFiles, ScriptFilesFromBodies)
{
    runFileRows({
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n + LEN('x')\r\nb = INPORT('ret.txt') & 'b'\r\nreturn a & b\r\nend sub\r\nf(1) & '|' & f(2)",
         "6|6|string",
         "6|6|string",
         "6|6|string",
         "6|6|string"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n + LEN('x')\r\nINPORT('plain.txt')\r\nreturn a + y\r\nend sub\r\nf(1) & '|' & f(2)",
         "9|10|string",
         "9|10|string",
         "9|10|string",
         "9|10|string"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n + LEN('x')\r\nINPORT('ret.txt')\r\nreturn a\r\nend sub\r\nf(1) & '|' & f(2)",
         "6|6|string",
         "6|6|string",
         "6|6|string",
         "6|6|string"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = RUN('plain.txt') & n\r\nreturn a\r\nend sub\r\nf(3) & f(4)",
         "34|string",
         "34|string",
         "34|string",
         "34|string"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = RUN('ret.txt') & n\r\nreturn a\r\nend sub\r\nf(3) & f(4)",
         "34|string",
         "34|string",
         "34|string",
         "34|string"},
        {false, 64, 100000, "w0 = 0\r\nsub g(n As Variant)\r\nreturn n / 0\r\nend sub\r\nsub f(n As Variant)\r\na = RUN('missing.txt') & n\r\nb = g(a)\r\nreturn b\r\nend sub\r\nq = 1\r\nf(3)",
         "!6行目 : ファイルが開けません <dir>/missing.txt//4行目 : ゼロ除算エラー//",
         "!6行目 : ファイルが開けません <dir>/missing.txt//4行目 : ゼロ除算エラー//",
         "!\tファイルが開けません <dir>/missing.txt//\tゼロ除算エラー//",
         "!\tファイルが開けません <dir>/missing.txt//\tゼロ除算エラー//\tファイルが開けません <dir>/missing.txt//\tゼロ除算エラー//"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = n + LEN('x')\r\nb = INPORT('ret.txt') & 'b'\r\nreturn a & b\r\nend sub\r\ns = ''\r\nfor k = 1 to 3\r\ns = s & f(k)\r\nnext\r\ns",
         "666|string",
         "666|string",
         "666|string",
         "666|string"},
        {true, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\nif n > 0 then\r\nreturn f(n - 1) & RUN('plain.txt')\r\nend\r\nreturn y\r\nend sub\r\nf(2)",
         "!6行目 : エラー：y は未定義です// {w0 4000002 1000004 0 ''} {f 4000001 1000001 0 ''}",
         "!2行目 : Sub：f は定義済です // {w0 4000002 1000004 0 ''} {f 4000001 1000001 0 ''}",
         "!\tエラー：y は未定義です// {w0 4000002 1000004 0 ''} {f 4000001 1000001 0 ''}",
         "!\tエラー：y は未定義です//\tSub：f は定義済です // {w0 4000002 1000004 0 ''} {f 4000001 1000001 0 ''}"},
        {false, 64, 30, "w0 = 0\r\nsub f(n As Variant)\r\na = RUN('plain.txt') & n\r\nreturn a\r\nend sub\r\nf(1) & f(2) & f(3) & f(4) & f(5) & f(6)",
         "123456|string",
         "123456|string",
         "123456|string",
         "123456|string"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = RUN('plain.txt') & n\r\nreturn a\r\nend sub\r\nf(1) + 1 / 0",
         "!6行目 : ゼロ除算エラー//",
         "!6行目 : ゼロ除算エラー//",
         "!\tゼロ除算エラー//",
         "!\tゼロ除算エラー//\tゼロ除算エラー//"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = RUN('plain.txt') & n\r\nreturn a\r\nend sub\r\nx = f(1)\r\nx = x + nope",
         "!7行目 : エラー：nope は未定義です//",
         "!7行目 : エラー：nope は未定義です//",
         "!\tエラー：nope は未定義です//",
         "!\tエラー：nope は未定義です//\tエラー：nope は未定義です//"},
        {false, 64, 100000, "w0 = 0\r\nsub f(n As Variant)\r\na = RUN('missing.txt') & n\r\nreturn a\r\nend sub\r\nx = f(1)\r\nx = x / 0",
         "!3行目 : ファイルが開けません <dir>/missing.txt//7行目 : ゼロ除算エラー//",
         "!3行目 : ファイルが開けません <dir>/missing.txt//7行目 : ゼロ除算エラー//",
         "!\tファイルが開けません <dir>/missing.txt//\tゼロ除算エラー//",
         "!\tファイルが開けません <dir>/missing.txt//\tゼロ除算エラー//\tファイルが開けません <dir>/missing.txt//\tゼロ除算エラー//"},
    });
}
