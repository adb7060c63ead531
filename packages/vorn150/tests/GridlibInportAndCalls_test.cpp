// INPORT files run as compiled bodies in the caller's scope, and names read after a file that may
// declare them; each run twice, values, types and errors with their lines as the reader gives them.
#include "ScriptFiles.h"
#include "TwoRunCases.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class InportAndCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const std::pair<const char*, const char*> files[] = {
                {"loop.txt", "s = 0\r\nfor i = 1 to 4\r\ns = s + i\r\nnext\r\nif s > 5 then\r\nt = 'big'\r\nelse\r\nt = 'small'\r\nend\r\n"},
                {"jump.txt", "k = 0\r\nlabel top\r\nk = k + 1\r\nif k < 3 then goto top\r\n"},
                {"err3.txt", "e1 = 1\r\ne2 = 2\r\ne3 = e1 + nope\r\n"},
                {"lead.txt", "\r\nrem note\r\nq = 1 + nope\r\n"},
                {"retloop.txt", "for i = 1 to 9\r\nif i = 3 then return i * 10\r\nnext\r\nreturn 0\r\n"},
                {"endif.txt", "if 1 then\r\nend\r\nend\r\nq = 1\r\n"},
                {"subdef.txt", "sub twice(k As Variant)\r\nreturn k * 2\r\nend sub\r\n"},
                {"many.txt", "for i = 1 to 50\r\nw = i\r\nnext\r\n"},
                {"rec.txt", "if n < 9 then r(n + 1)\r\n"},
                {"nest.txt", "v = INPORT('jump.txt') + k\r\n"},
                {"newvar.txt", "nw = 5\r\n"},
                {"newsub.txt", "sub p()\r\nreturn 3\r\nend sub\r\n"},
                {"newsubk.txt", "sub pk(k As Variant)\r\nreturn k\r\nend sub\r\n"},
                {"newlabel.txt", "label lb\r\n"},
                {"set.txt", "x = 7\r\n"},
                {"ret.txt", "return 14\r\n"},
                {"end.txt", "end\r\n"},
        };
        for (const auto& [name, body] : files)
            writeScriptFile(dir, name, body);
    }
    QTemporaryDir dir;
};

// The file's statements: its lines counted on from the call's, its loops, labels, returns and
// ends acting on the caller, its entries left in the caller's scope.
const std::vector<TwoRunCase> kFileStatements = {
        {false, 64, 20000,
         "y = INPORT('loop.txt')\r\ns & t & i",
         "10big5|string", "",
         "10big5|string", ""},
        {false, 64, 20000,
         "sub f(n As Variant)\r\nINPORT('loop.txt')\r\nreturn s + n\r\nend sub\r\nf(1) & f(2)",
         "1112|string", "",
         "1112|string", ""},
        // the step limit met in the file's loop, on the Sub's line of the call
        {false, 64, 30,
         "sub f(n As Variant)\r\nINPORT('loop.txt')\r\nreturn s + n\r\nend sub\r\nf(1) & f(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 30,
         "INPORT('many.txt')\r\nw",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 20000,
         "INPORT('many.txt')\r\nw",
         "50|integer", "",
         "50|integer", ""},
        {false, 64, 20000,
         "INPORT('jump.txt')\r\nk",
         "3|integer", "",
         "3|integer", ""},
        // an error on the file's third line names the call's line plus two
        {false, 64, 20000,
         "a = 1\r\nINPORT('err3.txt')\r\na",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub f(n As Variant)\r\na = n\r\nINPORT('err3.txt')\r\nreturn a\r\nend sub\r\nx = 1\r\nf(x)",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        // the same after a blank line and a comment
        {false, 64, 20000,
         "a = 1\r\nINPORT('lead.txt')\r\na",
         "", "4行目 : エラー：nope は未定義です",
         "", "4行目 : エラー：nope は未定義です"},
        {false, 64, 20000,
         "sub f(n As Variant)\r\nfor j = 1 to 2\r\nINPORT('lead.txt')\r\nnext\r\nreturn 0\r\nend sub\r\nf(1)",
         "", "5行目 : エラー：nope は未定義です",
         "", "5行目 : エラー：nope は未定義です"},
        // a return from the file's loop returns from the script, or from the Sub around the call
        {false, 64, 20000,
         "y = 1\r\nINPORT('retloop.txt')\r\ny = 2\r\ny",
         "30|double", "",
         "30|double", ""},
        {false, 64, 20000,
         "sub f(n As Variant)\r\nfor j = 1 to 3\r\ny = INPORT('retloop.txt')\r\nnext\r\nreturn 0\r\nend sub\r\nf(1) & '|' & f(2)",
         "30|30|string", "",
         "30|30|string", ""},
        // an end inside the file's block ends the caller's loop and the run
        {false, 64, 20000,
         "for j = 1 to 3\r\nINPORT('endif.txt')\r\nnext\r\nj",
         "|variant", "",
         "|variant", ""},
        // a Sub the file defines, and defined again on the second run where Subs are global
        {false, 64, 20000,
         "INPORT('subdef.txt')\r\ntwice(4)",
         "8|double", "",
         "8|double", ""},
        {true, 64, 20000,
         "INPORT('subdef.txt')\r\ntwice(4)",
         "8|double", "",
         "", "1行目 : Sub：twice は定義済です "},
        // the file's label stays in the Sub's scope: the loop's second pass makes it again
        {false, 64, 20000,
         "sub f(n As Variant)\r\nfor j = 1 to 3\r\nINPORT('jump.txt')\r\nnext\r\nreturn k & j\r\nend sub\r\nf(1)",
         "", "4行目 : label：top は定義済です ",
         "", "4行目 : label：top は定義済です "},
        {false, 64, 20000,
         "INPORT('nest.txt')\r\nv",
         "3|double", "",
         "3|double", ""},
        {false, 64, 20000,
         "sub r(n As Variant)\r\nINPORT('rec.txt')\r\nreturn n\r\nend sub\r\nr(1)",
         "", "2行目 : INPORT：読み込み中のファイルです <dir>/rec.txt",
         "", "2行目 : INPORT：読み込み中のファイルです <dir>/rec.txt"},
};

TEST_F(InportAndCalls, FileStatementsInTheCallersScope)
{
    runTwoRunCases(kFileStatements, dir.path());
}

// A name read after the file: found as the file left it, whatever it declared it as.
const std::vector<TwoRunCase> kNamesAfterAFile = {
        {false, 64, 20000,
         "y = 1 + INPORT('newvar.txt') + nw\r\ny & nw",
         "65|string", "",
         "65|string", ""},
        {false, 64, 20000,
         "y = 'a' & INPORT('newvar.txt') & nw\r\ny",
         "a5|string", "",
         "a5|string", ""},
        {false, 64, 20000,
         "INPORT('newvar.txt') + nw",
         "5|double", "",
         "5|double", ""},
        {false, 64, 20000,
         "sub f(n As Variant)\r\nfor j = 1 to 3\r\ny = n + INPORT('newvar.txt') + nw + j\r\nnext\r\nreturn y & nw\r\nend sub\r\nf(1) & f(2)",
         "95105|string", "",
         "95105|string", ""},
        // a Sub without parameters is called by its bare name
        {false, 64, 20000,
         "y = INPORT('newsub.txt') & p\r\ny",
         "3|string", "",
         "3|string", ""},
        // one taking parameters looks for its "(" on the next line
        {false, 64, 20000,
         "y = INPORT('newsubk.txt') & pk\r\ny",
         "", "2行目 : pk：関数呼び出しに'('がありません",
         "", "2行目 : pk：関数呼び出しに'('がありません"},
        {false, 64, 20000,
         "y = INPORT('newsubk.txt') & pk\r\n(7)\r\ny",
         "7|string", "",
         "7|string", ""},
        {false, 64, 20000,
         "y = INPORT('newlabel.txt') & lb\r\ny",
         "", "1行目 : 式の構文エラー",
         "", "1行目 : 式の構文エラー"},
        {false, 64, 20000,
         "y = INPORT('newvar.txt') & zz\r\ny",
         "", "1行目 : エラー：zz は未定義です",
         "", "1行目 : エラー：zz は未定義です"},
        // a name declared by the file inside a Sub is the Sub's own
        {false, 64, 20000,
         "sub f(n As Variant)\r\nfor j = 1 to 3\r\ny = n + INPORT('newvar.txt') + nw + j\r\nnext\r\nreturn y\r\nend sub\r\nf(1) & nw",
         "", "7行目 : エラー：nw は未定義です",
         "", "7行目 : エラー：nw は未定義です"},
};

TEST_F(InportAndCalls, NamesReadAfterAFile)
{
    runTwoRunCases(kNamesAfterAFile, dir.path());
}

// A global Sub taking parameters, declared by a text run in the statement, named bare after it:
// the reader reads its header and fails for want of its "(" where the next symbol stands.
const std::vector<TwoRunCase> kLateSubsNamedBare = {
        {true, 64, 20000,
         "y = RUN('newsubk.txt') & pk\r\ny",
         "", "2行目 : pk：関数呼び出しに'('がありません",
         "", "\t0行目 : Sub：pk は定義済です \r\n2行目 : pk：関数呼び出しに'('がありません"},
        {true, 64, 20000,
         "sub f(n As Variant)\r\ny = RUN('newsubk.txt') & pk\r\nreturn y\r\nend sub\r\nf(1)",
         "", "3行目 : pk：関数呼び出しに'('がありません",
         "", "1行目 : Sub：f は定義済です "},
        // local Subs: the text run's own, not found here
        {false, 64, 20000,
         "y = RUN('newsubk.txt') & pk\r\ny",
         "", "1行目 : エラー：pk は未定義です",
         "", "1行目 : エラー：pk は未定義です"},
};

TEST_F(InportAndCalls, LateSubsNamedBare)
{
    runTwoRunCases(kLateSubsNamedBare, dir.path());
}

// Two INPORTs reached through operators: the first's file comes back, the second's returns or
// ends and leaves the rest to the reader; or the first's does, the second read skipping.
const std::vector<TwoRunCase> kTwoFiles = {
        // the second file returns: what stood before it is dropped
        {false, 64, 20000,
         "x = 0\r\ny = 1 + INPORT('set.txt') + INPORT('ret.txt')\r\ny",
         "14|integer", "",
         "14|integer", ""},
        {false, 64, 20000,
         "sub g(m As Variant)\r\ny = 1 + INPORT('set.txt') + INPORT('ret.txt')\r\nreturn 0\r\nend sub\r\ng(1) & x",
         "", "5行目 : エラー：x は未定義です",
         "", "5行目 : エラー：x は未定義です"},
        // both declare or set names read after them
        {false, 64, 20000,
         "y = INPORT('set.txt') & INPORT('newvar.txt') & x & nw\r\ny",
         "75|string", "",
         "75|string", ""},
        // the first ends the run: the second is read skipping, never called
        {false, 64, 20000,
         "y = 'a' & INPORT('end.txt') & INPORT('ret.txt')\r\ny",
         "ret.txt|string", "",
         "ret.txt|string", ""},
        // in a loop's passes, and the step limit met there
        {false, 64, 20000,
         "x = 0\r\nsub f(n As Variant)\r\nfor i = 1 to 20\r\ny = n + INPORT('set.txt') + i * INPORT('newvar.txt') + nw\r\nnext\r\nreturn y & x\r\nend sub\r\nf(1) & f(2)",
         "6777|string", "",
         "6777|string", ""},
        {false, 64, 60,
         "x = 0\r\nsub f(n As Variant)\r\nfor i = 1 to 20\r\ny = n + INPORT('set.txt') + i * INPORT('newvar.txt') + nw\r\nnext\r\nreturn y & x\r\nend sub\r\nf(1) & f(2)",
         "", "4行目 : エラー：実行ステップ数の上限を超えました",
         "", "4行目 : エラー：実行ステップ数の上限を超えました"},
        // a statement led by the first
        {false, 64, 20000,
         "INPORT('set.txt') + INPORT('ret.txt') + 1",
         "14|integer", "",
         "14|integer", ""},
        // under signs
        {false, 64, 20000,
         "y = 1 - -INPORT('set.txt') + -INPORT('ret.txt')\r\ny",
         "14|integer", "",
         "14|integer", ""},
        // on a comparison's right side
        {false, 64, 20000,
         "y = INPORT('set.txt') < INPORT('end.txt')\r\ny",
         "|variant", "",
         "|variant", ""},
        // calls around them made once each, in order, up to the file that returns
        {true, 64, 20000,
         "a = 0\r\nsub f(n As Variant)\r\na = a + 1\r\nreturn n\r\nend sub\r\nsub g(m As Variant)\r\ny = f(1) + INPORT('set.txt') + f(2) + INPORT('ret.txt') + f(3)\r\nreturn 0\r\nend sub\r\ng(1) & '|' & a",
         "14|2|string", "",
         "", "2行目 : Sub：f は定義済です "},
};

TEST_F(InportAndCalls, TwoFilesInAStatement)
{
    runTwoRunCases(kTwoFiles, dir.path());
}

} // namespace
