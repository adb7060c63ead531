// Expression forms that compute a value before the reader would: INPORT after other operands;
// each run twice, values, types and errors with their lines as the reader gives them.
#include "CalcTestGrid.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// ret.txt returns 14, end.txt ends the run, set.txt sets x to 7, new.txt declares nw as 5.
class CallValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const auto& [name, body] : {std::pair{"ret.txt", "return 14\r\n"}, {"end.txt", "end\r\n"},
                                         {"set.txt", "x = 7\r\n"}, {"new.txt", "nw = 5\r\n"}}) {
            QFile f(dir.path() + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(body);
        }
    }
    QTemporaryDir dir;
};

// INPORT reached through operators: a file that returns or ends leaves the rest of the
// statement read skipping from its ")" on.
const std::vector<TwoRunCase> kInportAfterOperands = {
        // the file's return ends the run: what stood before INPORT is dropped
        {false, 64, 20000,
         "y = 0\r\ny = 'a' & INPORT('ret.txt')\r\ny",
         "14|integer", "",
         "14|integer", ""},
        // in a group: the rest read skipping, its last literal the run's value
        {false, 64, 20000,
         "y = 0\r\ny = (1 + INPORT('end.txt')) * 2 & 'k'\r\ny",
         "k|string", "",
         "k|string", ""},
        // nested groups closed, then a comparison after them
        {false, 64, 20000,
         "y = 0\r\ny = 3 * (2 - (1 + INPORT('end.txt'))) = 3 + y\r\ny",
         "3|integer", "",
         "3|integer", ""},
        // a file that sets a name: the rest computed with it
        {false, 64, 20000,
         "x = 0\r\ny = 1 + INPORT('set.txt') * 2 + x\r\ny & '|' & x",
         "8|7|string", "",
         "8|7|string", ""},
        // in a group, the value after the file set it
        {false, 64, 20000,
         "x = 0\r\ny = 1 + (INPORT('set.txt') & 'k') & x\r\ny",
         "17|string", "",
         "17|string", ""},
        // calls before INPORT are made, the one after is not
        {true, 64, 20000,
         "a = 0\r\nsub f(n As Variant)\r\na = a + 1\r\nreturn n\r\nend sub\r\nsub g(m As Variant)\r\ny = f(1) + INPORT('ret.txt') + f(2)\r\nreturn 0\r\nend sub\r\ng(1) & '|' & a",
         "14|1|string", "",
         "", "2行目 : Sub：f は定義済です "},
        // the same in a statement led by a call
        {true, 64, 20000,
         "a = 0\r\nsub f(n As Variant)\r\na = a + 1\r\nreturn n\r\nend sub\r\nsub g(m As Variant)\r\nf(1) & INPORT('ret.txt') & f(2)\r\nreturn 0\r\nend sub\r\ng(1) & '|' & a",
         "14|1|string", "",
         "", "2行目 : Sub：f は定義済です "},
        // a statement led by a value inside a Sub, the rest read skipping
        {false, 64, 20000,
         "sub g(m As Variant)\r\n'v' & INPORT('end.txt') & LEN(m) & 'e'\r\nreturn 0\r\nend sub\r\ng(1)",
         "|variant", "",
         "|variant", ""},
        // a statement led by a value, the file setting a name
        {true, 64, 20000,
         "sub g(m As Variant)\r\n2 * INPORT('set.txt')\r\nreturn x\r\nend sub\r\ng(1) & '|' & x",
         "7|7|string", "",
         "", "1行目 : Sub：g は定義済です "},
        // INPORT on a comparison's right side, left to the reader
        {false, 64, 20000,
         "sub g(m As Variant)\r\ny = 1 = INPORT('ret.txt') = 2\r\nreturn 0\r\nend sub\r\ng(1)",
         "14|integer", "",
         "14|integer", ""},
        // INPORT under a sign, left to the reader
        {false, 64, 20000,
         "sub g(m As Variant)\r\ny = 1 + -INPORT('ret.txt')\r\nreturn 0\r\nend sub\r\ng(1)",
         "14|integer", "",
         "14|integer", ""},
        // two INPORTs, left to the reader
        {false, 64, 20000,
         "sub g(m As Variant)\r\ny = 1 + INPORT('set.txt') + INPORT('ret.txt')\r\nreturn 0\r\nend sub\r\ng(1) & x",
         "", "5行目 : エラー：x は未定義です",
         "", "5行目 : エラー：x は未定義です"},
        // in a loop's passes
        {false, 64, 20000,
         "x = 0\r\nsub g(n As Variant)\r\nfor i = 1 to 50\r\ny = n + INPORT('set.txt') + i\r\nnext\r\nreturn y\r\nend sub\r\ng(1) & '|' & x",
         "51|7|string", "",
         "51|7|string", ""},
        // the step limit met in the passes
        {false, 64, 200,
         "x = 0\r\nsub g(n As Variant)\r\nfor i = 1 to 50\r\ny = n + INPORT('set.txt') + i\r\nnext\r\nreturn y\r\nend sub\r\ng(1)",
         "51|double", "",
         "51|double", ""},
        // in a recursion past the depth limit
        {true, 5, 20000,
         "sub g(n As Variant)\r\ny = 1 & INPORT('set.txt') & g(n + 1)\r\nreturn y\r\nend sub\r\ng(1)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "1行目 : Sub：g は定義済です "},
        // the file ends the run inside a Sub, in a group
        {false, 64, 20000,
         "w = 1\r\nsub g(m As Variant)\r\nv = 2 * (INPORT('end.txt') + 1)\r\nreturn 5\r\nend sub\r\nv = g(1)\r\nv & w",
         "1|string", "",
         "1|string", ""},
        // no such file: the rest computed
        {false, 64, 20000,
         "y = 'k' & INPORT('nofile.txt') & 'z'\r\ny",
         "kz|string", "1行目 : ファイルが開けません <dir>/nofile.txt",
         "kz|string", "1行目 : ファイルが開けません <dir>/nofile.txt"},
        // a file declaring a name read after it
        {false, 64, 20000,
         "y = 2 + INPORT('new.txt') + nw\r\ny & nw",
         "75|string", "",
         "75|string", ""},
        // under and/or, global Subs defined again on the second run
        {true, 64, 20000,
         "sub g(m As Variant)\r\nz = 5 and INPORT('ret.txt') or 1\r\nreturn 0\r\nend sub\r\ng(1) & g(2)",
         "1414|string", "",
         "", "1行目 : Sub：g は定義済です "},
        // groups closing one after another, a group after them
        {false, 64, 20000,
         "y = 2\r\nz = 1 + (y * (3 - INPORT('end.txt')) & 4) + (y)\r\nz",
         "4|integer", "",
         "4|integer", ""},
        // a group closing the whole value
        {false, 64, 20000,
         "y = 2\r\nz = (y * INPORT('end.txt'))\r\nz",
         "|variant", "",
         "|variant", ""},
        // the step limit just above the statement's steps: the rest read within the statement
        {false, 64, 200,
         "y = 2\r\nfor i = 1 to 96\r\nk = i\r\nnext\r\nz = (y * INPORT('end.txt')) + 1\r\nz",
         "1|integer", "",
         "1|integer", ""},
        // the step limit met at the statement
        {false, 64, 200,
         "y = 2\r\nfor i = 1 to 97\r\nk = i\r\nnext\r\nz = (y * INPORT('end.txt')) + 1\r\nz",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
};

TEST_F(CallValues, InportAfterOtherOperands)
{
    runTwoRunCases(kInportAfterOperands, dir.path());
}

} // namespace
