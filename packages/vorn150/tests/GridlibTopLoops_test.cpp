// Loops of the script's own text and of Sub bodies run as compiled statements, their passes
// computed numerically where the body allows: values, types, errors and their lines, the pass
// and step limits, a close request, exits, gotos, labels, RUN and cell formulas, each run
// twice in one interpreter.
#include "ScriptFiles.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LoopCase = TwoRunCase;

// Fixture for the loop tables: each test fills rows of limits, a script and the outcomes of two
// runs, and runCases plays them. A row reads as global Subs or not, nesting limit, step limit,
// script text, then "value|type" and error list for the first run, and the same pair for the
// second. The two pairs differ only where something outlives a run, so a changed second pair
// points at state kept by the interpreter.
class TopLoops : public ::testing::Test {
protected:
    // googletest builds a fresh fixture for each TEST_F, so both files are written anew before
    // every test and no test sees another's copies.
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing directory is
        // reported once here instead of as a wrong outcome in the RUN rows.
        ASSERT_TRUE(dir.isValid());
        // Leaves s = 1+2+3+4+5+6 = 21 and i = 6 behind, because the exit comes after the addition.
        // The row that runs it three times adds up s, not the returned 216, and so expects 3 * 21
        // = 63. Changing the 6 or the order of these statements changes that row.
        write("loopf.txt", "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i = 6 then exit\r\nnext\r\nreturn s * 10 + i");
        // Ends with k = 7. The file sets k itself before looping, so the caller's earlier k never
        // matters to the number of passes.
        write("loopw.txt", "k = 0\r\nwhile k < 7\r\nk = k + 1\r\nwend\r\nk");
    }
    void write(const char* name, const char* text) { writeScriptFile(dir, name, text); }
    // close: a close request is made as each run starts
    void runCases(const std::vector<LoopCase>& cases, bool close = false) const
    {
        for (const LoopCase& c : cases) {
            // One interpreter per row, shared by the row's two runs: what the first run leaves
            // behind is met by the second, while nothing held in it reaches the next row.
            TGridCalc calc;
            // With global Subs a definition survives the run, so the same text fails on its own
            // "sub" line the second time. The recursive row in NumericPassesInSubBodies relies on
            // this for its differing second error.
            calc.globaldef = c.global;
            calc.depthlimit = c.depthlimit;
            calc.steplimit = c.steplimit;
            // QTemporaryDir::path() has no separator at its end, so it is added here.
            calc.scriptdir = dir.path() + "/";
            expectTwoRuns(
                calc, c, QString(), QString(),
                [close] {
                    // The flag is not set directly: a zero timer fires only when events are next
                    // processed. The request therefore reaches a script through event processing,
                    // and a loop that never let events through would end at some other limit and
                    // give another error text.
                    if (close)
                        QTimer::singleShot(0, [] { TGridCalc::stopRequest = true; });
                },
                [] {
                    // The interpreter is expected to have taken the request back by itself,
                    // whether or not one was made.
                    EXPECT_FALSE(TGridCalc::stopRequest);
                    // stopRequest is static and shared by every interpreter, so it is put back
                    // even when the expectation above fails; otherwise one failure would stop the
                    // runs that follow.
                    TGridCalc::stopRequest = false;
                });
        }
    }
    QTemporaryDir dir;
};

} // namespace

// The expected numbers can be worked out by hand. In the first row 1 to 70000 sums to 2450035000,
// and the 35000 even passes take off one each, giving 2450000000, which is past the 32-bit signed
// range; i ends one past the bound at 70001. A for whose start is beyond its bound makes no pass
// and leaves i at the start, 5. In the recursive row f(3) nests four calls, inside the limit of 5,
// while f(9) would need ten.
TEST_F(TopLoops, NumericPassesInSubBodies)
{
    // plain assignments, one-line and block ifs computed without reading them; a value of
    // another type, a division by zero or a name not yet made handed to the reader mid-pass
    runCases({
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = n to 70000\r\ns = s + i\r\nif i mod 2 = 0 then s = s - 1\r\nnext\r\nreturn s & ',' & i\r\nend sub\r\nf(1)",
         "2450000000,70001|string", "", "2450000000,70001|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nt = ''\r\nfor i = 1 to n\r\ns = s + i * 2 - (i mod 7)\r\nif i mod 10 = 0 then t = t & STR(i mod 3)\r\nnext\r\nreturn s & ' ' & t\r\nend sub\r\nf(100) & ' ' & f(0)",
         "9803 1201201201 0 |string", "", "9803 1201201201 0 |string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nt = 0\r\nfor i = 1 to n\r\nif i mod 3 = 0 then\r\nt = t + 1\r\nelse\r\ns = s + i\r\nend\r\nnext\r\nreturn s * 1000 + t\r\nend sub\r\nf(30)",
         "300010|double", "", "300010|double", ""},
        {false, 64, 100000000,
         "sub w(n As Variant)\r\nk = 0\r\nq = 1\r\nwhile k < n\r\nk = k + 1\r\nq = q * 2\r\nwend\r\nreturn k & ',' & q\r\nend sub\r\nw(10) & ',' & w(-1)",
         "10,1024,0,1|string", "", "10,1024,0,1|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to n\r\nq = i * 2\r\nnext\r\nend sub\r\nf(3)",
         "|variant", "", "|variant", ""},
        {false, 64, 100000000,
         "sub f(n As Integer)\r\nfor i = 1 to 3\r\nn = n + i\r\nn = 'a'\r\nnext\r\nreturn n\r\nend sub\r\nf(1)",
         "", "5行目 : n integer に stringは 代入できません", "", "5行目 : n integer に stringは 代入できません"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 3\r\nfor j = 1 to n\r\ns = s + i * j\r\nnext\r\nnext\r\nreturn s & '/' & i & '/' & j\r\nend sub\r\nf(4)",
         "60/4/5|string", "", "60/4/5|string", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to n\r\nnw = i * 3\r\nnext\r\nreturn nw\r\nend sub\r\nf(4)",
         "12|double", "", "12|double", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to 5 step 0\r\nn = n + 1\r\nnext\r\nreturn n\r\nend sub\r\nf(1)",
         "", "4行目 : エラー：ループ回数上限を超えました", "", "4行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nk = 0\r\nwhile 1\r\nk = k + 1\r\nwend\r\nreturn k\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：ループ回数上限を超えました", "", "5行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 200,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to n\r\ns = s + i\r\nif s > 1000000 then s = 0\r\nnext\r\nreturn s\r\nend sub\r\nf(500)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200,
         "sub f(n As Variant)\r\ns = 0\r\nwhile s < n\r\ns = s + 1\r\nwend\r\nreturn s\r\nend sub\r\nf(90) & ',' & f(500)",
         "", "5行目 : エラー：実行ステップ数の上限を超えました", "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to n\r\nq = i\r\nif i = 3 then\r\nreturn q * 10\r\nend\r\nnext\r\nreturn -1\r\nend sub\r\nf(9)",
         "30|double", "", "30|double", ""},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nfor i = 1 to n\r\nq = 1 / (i - 3)\r\nnext\r\nreturn q\r\nend sub\r\nf(5)",
         "", "4行目 : ゼロ除算エラー", "", "4行目 : ゼロ除算エラー"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\nfor i = n to 1\r\nq = 7\r\nnext\r\nreturn i\r\nend sub\r\nf(5)",
         "5|integer", "", "5|integer", ""},
        {true, 5, 100000000,
         "sub f(n As Variant)\r\nif n < 1 then\r\nreturn 0\r\nend\r\ns = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nnext\r\nreturn s + f(n - 1)\r\nend sub\r\nf(3) & ',' & f(9)",
         "", "9行目 : エラー：呼び出しの入れ子が深すぎます", "", "1行目 : Sub：f は定義済です "},
        {false, 64, 100000000,
         "s = 0\r\nt = ''\r\nfor i = 1 to 1000\r\ns = s + i * 2 - (i mod 7)\r\nif i mod 100 = 0 then t = t & STR(i mod 10)\r\nnext\r\ns & ' ' & t",
         "997997 0000000000|string", "", "997997 0000000000|string", ""},
    });
}

// An exit leaves only the innermost loop: in the nested row j stops at 2 for i = 2 and 3, so s = 1
// + 3 + 3 = 7 while i still runs on to 4. A label or Sub inside a body is defined again on the
// second pass and fails on its own line. In the row with two "end" lines the first closes the if
// and the second ends the script during pass one, hence 1. A loop standing last does not leave its
// last pass's result: q = i * 2 up to 3 gives 2, not 6. A missing next is an error, a missing wend
// is not.
TEST_F(TopLoops, TheScriptsOwnLoops)
{
    // exits, continues, returns, end, labels made in a body, gotos, the limits, a missing next,
    // and the value a loop last in the text leaves
    runCases({
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 70000\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "2450035000,70001|string", "", "2450035000,70001|string", ""},
        {false, 64, 100000000,
         "for i = 1 to 3\r\nq = i * 2\r\nnext",
         "2|integer", "", "2|integer", ""},
        {false, 64, 100000000,
         "for i = 5 to 1\r\nq = 7\r\nnext",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000000,
         "k = 0\r\nwhile k < 5\r\nk = k + 1\r\nwend",
         "0|double", "", "0|double", ""},
        {false, 64, 100000000,
         "k = 0\r\nwhile k < 5\r\nk = k + 1\r\nwend\r\nk & i",
         "", "5行目 : エラー：i は未定義です", "", "5行目 : エラー：i は未定義です"},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i = 4 then exit\r\nnext\r\ns & ',' & i",
         "10,4|string", "", "10,4|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\nif i mod 2 = 0 then continue\r\ns = s + i\r\nnext\r\ns & ',' & i",
         "25,11|string", "", "25,11|string", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 10\r\ns = s + i\r\nif i = 3 then goto out\r\nnext\r\nlabel out\r\ns & ',' & i",
         "", "4行目 : 未定義のラベル", "", "4行目 : 未定義のラベル"},
        {false, 64, 100000000,
         "s = 0\r\ni = 0\r\ngoto inside\r\nfor i = 1 to 3\r\nlabel inside\r\ns = s + 1\r\nnext\r\ns & ',' & i",
         "", "3行目 : 未定義のラベル", "", "3行目 : 未定義のラベル"},
        {false, 64, 100000000,
         "for i = 1 to 10\r\nq = i\r\nif i = 3 then return q * 100\r\nnext\r\n0",
         "300|double", "", "300|double", ""},
        {false, 64, 100000000,
         "for i = 1 to 10\r\nq = i\r\nif i = 3 then\r\nend\r\nend\r\nnext\r\n0",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 3\r\nlabel inbody\r\ns = s + i\r\nnext\r\ns",
         "", "3行目 : label：inbody は定義済です ", "", "3行目 : label：inbody は定義済です "},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nif s > 100 then goto inbody\r\nlabel inbody\r\nnext\r\ns",
         "", "4行目 : 未定義のラベル", "", "4行目 : 未定義のラベル"},
        {false, 64, 100000000,
         "c = 0\r\ns = 0\r\nwhile c < 6\r\nc = c + 1\r\nif c mod 2 = 0 then continue\r\ns = s + c\r\nwend\r\ns & ',' & c",
         "9,6|string", "", "9,6|string", ""},
        {false, 64, 100000000,
         "c = 0\r\ndo\r\nc = c + 1\r\nif c = 7 then exit\r\nloop until c > 10\r\nc",
         "7|integer", "", "7|integer", ""},
        {false, 64, 100000000,
         "c = 0\r\ndo while c < 4\r\nc = c + 1\r\nloop\r\nc",
         "4|integer", "", "4|integer", ""},
        {false, 64, 100000000,
         "for i = 1 to 5 step 0\r\nq = 1\r\nnext",
         "", "3行目 : エラー：ループ回数上限を超えました", "", "3行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 100000000,
         "k = 0\r\nwhile 1\r\nk = k + 1\r\nwend",
         "", "4行目 : エラー：ループ回数上限を超えました", "", "4行目 : エラー：ループ回数上限を超えました"},
        {false, 64, 200,
         "s = 0\r\nfor i = 1 to 500\r\ns = s + i\r\nif s > 1000000 then s = 0\r\nnext\r\ns",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 200,
         "s = 0\r\nfor i = 1 to 40\r\nif i mod 2 = 0 then\r\ns = s + i\r\nelse\r\ns = s - 1\r\nend\r\nnext\r\ns & ',' & i",
         "400,41|string", "", "400,41|string", ""},
        {false, 64, 200,
         "c = 0\r\nwhile c < 300\r\nc = c + 1\r\nwend\r\nc",
         "", "3行目 : エラー：実行ステップ数の上限を超えました", "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 3\r\nfor j = 1 to i\r\ns = s + j\r\nif j = 2 then exit\r\nnext\r\nnext\r\ns & ',' & i & ',' & j",
         "7,4,2|string", "", "7,4,2|string", ""},
        {false, 64, 100000000,
         "for i = 1 to 4\r\nq = i & 'a'\r\nq = q * 2\r\nnext\r\nq",
         "", "4行目 : q string に doubleは 代入できません", "", "4行目 : q string に doubleは 代入できません"},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 4\r\ns = s + i\r\nif i = 2 then s = 'x'\r\nnext\r\ns",
         "", "5行目 : s integer に stringは 代入できません", "", "5行目 : s integer に stringは 代入できません"},
        {false, 64, 100000000,
         "for i = 1 to 3\r\nnw = i * 3\r\nnext\r\nnw",
         "9|double", "", "9|double", ""},
        {false, 64, 100000000,
         "sub g(n As Variant)\r\nreturn n * 2\r\nend sub\r\ns = 0\r\nfor i = 1 to 5\r\ns = s + g(i)\r\nif i = 2 then s = s + 100\r\nnext\r\ns",
         "130|integer", "", "130|integer", ""},
        {false, 64, 100000000,
         "for i = 1 to 3\r\nsub inner(n As Variant)\r\nreturn n + 1\r\nend sub\r\nq = i\r\nnext\r\nq",
         "", "2行目 : Sub：inner は定義済です ", "", "2行目 : Sub：inner は定義済です "},
        {false, 64, 100000000,
         "for i = 'a' to 3\r\nq = 1\r\nnext\r\nq",
         "1|integer", "", "1|integer", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\nnext i\r\ns",
         "6|integer", "", "6|integer", ""},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 3\r\ns = s + i\r\n",
         "", "4行目 : for文にnextがありません", "", "4行目 : for文にnextがありません"},
        {false, 64, 100000000,
         "s = 0\r\nwhile s < 3\r\ns = s + 1\r\n",
         "0|double", "", "0|double", ""},
    });
}

TEST_F(TopLoops, GotosAroundLoopsAndLoopsRunThroughRun)
{
    // A goto out of an open for still leaves that for wanting its next, so the first row fails at
    // the text's end; once the loop is finished the jump is fine, and c grows by 6 a round through
    // 6, 12 and 18 to 24. At the script's own level the file's k = 7 is seen by the caller, giving
    // 7 + 1 + 2 = 10. Run from a Sub body, it changes neither the k that the body reads nor the
    // script's own, so that row expects "0,0".
    runCases({
        {false, 64, 100000000,
         "c = 0\r\nlabel top\r\nc = c + 1\r\nfor i = 1 to 3\r\nif c < 3 then goto top\r\nnext\r\nc & ',' & i",
         "", "7行目 : for文にnextがありません", "", "7行目 : for文にnextがありません"},
        {false, 64, 100000000,
         "c = 0\r\nlabel top\r\nfor i = 1 to 3\r\nc = c + i\r\nnext\r\nif c < 20 then goto top\r\nc & ',' & i",
         "24,4|string", "", "24,4|string", ""},
        {false, 64, 100000000,
         "t = 0\r\ns = 0\r\ni = 0\r\nfor j = 1 to 3\r\nRUN('loopf.txt')\r\nt = t + s\r\nnext\r\nt & ',' & i & ',' & j",
         "63,6,4|string", "", "63,6,4|string", ""},
        {false, 64, 100000000,
         "k = 0\r\nsub f(n As Variant)\r\nq = 0\r\nfor j = 1 to n\r\nRUN('loopw.txt')\r\nq = q + k\r\nnext\r\nreturn q\r\nend sub\r\nf(2) & ',' & k",
         "0,0|string", "", "0,0|string", ""},
        {false, 64, 100000000,
         "k = 0\r\nRUN('loopw.txt')\r\nfor j = 1 to 2\r\nk = k + j\r\nnext\r\nk & ',' & j",
         "10,3|string", "", "10,3|string", ""},
    });
}

TEST_F(TopLoops, ACloseRequestStopsNumericPasses)
{
    // The interruption is reported on the line of the loop's next or wend, not on the statement in
    // the body. The error text also tells the stops apart: "while 1" would otherwise end at the
    // pass limit, which has its own message.
    runCases({
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nfor i = 1 to 1000000\r\ns = s + 1\r\nnext\r\nreturn s\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：スクリプトが中断されました", "", "5行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000,
         "sub f(n As Variant)\r\ns = 0\r\nwhile 1\r\ns = s + 1\r\nwend\r\nreturn s\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：スクリプトが中断されました", "", "5行目 : エラー：スクリプトが中断されました"},
        {false, 64, 100000000,
         "s = 0\r\nfor i = 1 to 1000000\r\nif i mod 2 = 0 then\r\ns = s + 1\r\nend\r\nnext\r\ns",
         "", "6行目 : エラー：スクリプトが中断されました", "", "6行目 : エラー：スクリプトが中断されました"},
             },
             true);
}

// No script file is involved, so these tests need no fixture. The cell is column 2, row 3: the
// first formula loops to 2 * 5 = 10 and gives 55 * 3 = 165, and swapped coordinates would give
// 240. In the last one the divisor i - ICOL reaches zero on the second pass.
TEST(TopLoopFormulas, LoopsInCellFormulas)
{
    struct Row {
        const char* formula;
        const char* value; // "value|type"
        const char* errors;
        const char* secondValue;
        const char* secondErrors;
    };
    const Row rows[] = {
        {"s = 0\r\nfor i = 1 to ICOL * 5\r\ns = s + i * IROW\r\nnext\r\ns", "165|integer", "", "165|integer", ""},
        {"s = 0\r\nk = 0\r\nwhile k < IROW * 4\r\nk = k + 1\r\nif k mod 2 = 0 then s = s + k\r\nwend\r\ns & '/' & k", "42/12|string", "", "42/12|string", ""},
        {"for i = 1 to 3\r\ns = i\r\nnext", "3|integer", "", "3|integer", ""},
        {"s = 0\r\nfor i = 1 to 5\r\ns = s + 1 / (i - ICOL)\r\nnext\r\ns", "|error", "\t2,3:ゼロ除算エラー\r\n", "|error", "\t2,3:ゼロ除算エラー\r\n"},
    };
    for (const Row& r : rows) {
        TGridCalc calc;
        // Indexed by run first, then 0 for "value|type" and 1 for the error list.
        const char* want[2][2] = {{r.value, r.errors}, {r.secondValue, r.secondErrors}};
        for (int run = 0; run < 2; ++run) {
            // The whole list is compared below, so each run has to start from an empty one.
            calc.errtext.clear();
            // The prefix is expected in front of the message in the error list, after the tab.
            calc.prefix = QStringLiteral("2,3:");
            const TSymbol v = calc.run(2, 3, QString::fromUtf8(r.formula));
            QString value, type;
            TGridCalc::getret(&v, value, type);
            EXPECT_EQ((value + QLatin1Char('|') + type).toStdString(), want[run][0]) << r.formula << " run " << run;
            EXPECT_EQ(calc.errtext.toStdString(), want[run][1]) << r.formula << " run " << run;
        }
    }
}

TEST(TopLoopTexts, LoopsInTextsBuiltAtRunTime)
{
    // more texts than are kept as met-once, each compiled afresh, in one interpreter
    TGridCalc calc;
    // The second pass returns to each text after 149 others have gone through the same
    // interpreter, so a result kept for the wrong text would show up as another n's sum.
    for (int pass = 0; pass < 2; ++pass) {
        for (int n = 0; n < 150; ++n) {
            const QString script =
                QStringLiteral("s = 0\r\nfor i = 1 to %1\r\ns = s + i\r\nif i mod 2 = 0 then s = s - 1\r\nnext\r\ns").arg(n);
            const TSymbol r = calc.runtext(script, QStringLiteral("test"), false);
            QString v, t;
            TGridCalc::getret(&r, v, t);
            // The sum of 1 to n less one for each even i, with n / 2 rounding down to count them.
            // For n = 5 the script goes 1, 2, 5, 8, 13, and 15 - 2 = 13; for n = 0 no pass is made
            // and s stays 0.
            EXPECT_EQ(v.toStdString(), std::to_string(n * (n + 1) / 2 - n / 2)) << n;
            EXPECT_EQ(t.toStdString(), "integer") << n;
        }
    }
}
