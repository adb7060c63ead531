// Expression forms computed in compiled form where the reader read them: INPORT after other
// operands, a list after a call's value, item variables alone; each run twice, values, types and errors with their lines as the reader gives them.
#include "CalcTestGrid.h"
#include "ItemRuns.h"
#include "ScriptFiles.h"
#include "TwoRunCases.h"
#include "vorn150/sheet/Gridlib.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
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
            writeScriptFile(dir, name, body);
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
        // a list after INPORT's value, the file returning
        {false, 64, 20000,
         "y = 0\r\ny = INPORT('ret.txt')(1)\r\ny",
         "14|integer", "",
         "14|integer", ""},
        // the same after other operands, the file setting a name
        {false, 64, 20000,
         "y = 0\r\ny = 'a' & INPORT('set.txt')(1)\r\ny & x",
         "", "2行目 : y integer に stringは 代入できません",
         "", "2行目 : y integer に stringは 代入できません"},
        // the same leading a statement
        {false, 64, 20000,
         "INPORT('ret.txt')(2)\r\n5",
         "14|integer", "",
         "14|integer", ""},
        // a list after a call that follows INPORT: the file ending the run
        {false, 64, 20000,
         "y = 0\r\ny = 'a' & INPORT('end.txt') & COLSTRINGS(1)(2)\r\ny",
         "2|integer", "",
         "2|integer", ""},
};

TEST_F(CallValues, InportAfterOtherOperands)
{
    runTwoRunCases(kInportAfterOperands, dir.path());
}

// A list right after INPORT's value: a file that returns or ends leaves the list read skipping
// as the call's own, then the rest of the statement; one that does neither leaves the value,
// the expression ending before the list.
const std::vector<TwoRunCase> kListAfterInport = {
        // the sign falls on what the list's literal left
        {false, 64, 20000, "y = 0\r\ny = -INPORT('end.txt')(3)\r\ny", "-3|integer", "", "-3|integer", ""},
        // the rest after the list read on: its last literal the value held
        {false, 64, 20000, "y = 0\r\ny = 'a' & INPORT('end.txt')(2) & 5\r\ny", "5|integer", "", "5|integer", ""},
        {false, 64, 20000, "y = 0\r\ny = 'a' & INPORT('end.txt')(1, (2)) * 3 = 4\r\ny", "4|integer", "", "4|integer", ""},
        // leading a statement, a second list after the first
        {false, 64, 20000, "y = 0\r\nINPORT('end.txt')(2)(3)\r\ny", "3|integer", "", "3|integer", ""},
        // the second list read as a statement of its own, an operator after it too
        {false, 64, 20000, "INPORT('ret.txt')(2)(3)\r\n5", "14|integer", "", "14|integer", ""},
        {false, 64, 20000, "x = 1\r\nINPORT('set.txt')(2)(3)\r\nx", "7|integer", "", "7|integer", ""},
        {false, 64, 20000, "y = 0\r\nINPORT('end.txt')(2)(3) + 1\r\ny", "1|integer", "", "1|integer", ""},
        {false, 64, 20000, "y = 0\r\nINPORT('end.txt')(2)(3, 4)\r\ny", "", "2行目 : ')'がありません", "",
         "2行目 : ')'がありません"},
        {false, 64, 20000, "sub g(m As Variant)\r\nINPORT('end.txt')(m)(m + 1)\r\nreturn 5\r\nend sub\r\nv = g(1)\r\nv",
         "|variant", "", "|variant", ""},
        // on a one-line if's then-part: the else is never reached
        {false, 64, 20000, "y = 0\r\nif 1 then y = 'a' & INPORT('end.txt')(2) else y = 3\r\ny", "0|integer", "",
         "0|integer", ""},
        // in a Sub body, the list naming its parameter
        {false, 64, 20000, "sub g(m As Variant)\r\ny = 2 * INPORT('ret.txt')(m)\r\nreturn 0\r\nend sub\r\ng(1)",
         "14|integer", "", "14|integer", ""},
        {false, 64, 20000, "sub g(m As Variant)\r\nINPORT('end.txt')(m)\r\nreturn 5\r\nend sub\r\nv = g(1)\r\nv",
         "|variant", "", "|variant", ""},
        // on a comparison's right side with another after it
        {false, 64, 20000, "y = 0\r\ny = 1 = INPORT('ret.txt')(1) = 2\r\ny", "14|integer", "", "14|integer", ""},
        // a file setting a name: the value stored, the list read as a statement of its own
        {false, 64, 20000, "x = 1\r\ny = INPORT('set.txt')(1)\r\ny & x", "7|string", "", "7|string", ""},
        {false, 64, 20000, "x = 1\r\nINPORT('set.txt')(2)\r\nx", "7|integer", "", "7|integer", ""},
        // a list left open fails on the line its reading ends at
        {false, 64, 20000, "y = 0\r\ny = INPORT('end.txt')(2\r\ny", "", "3行目 : )がありません", "",
         "3行目 : )がありません"},
};

// A list after a class's value first, the rest read on from it holding INPORT: a file that
// returns or ends leaves nothing assigned.
const std::vector<TwoRunCase> kFileInTheRestAfterAList = {
        {false, 64, 20000, "x = 1\r\nx = COLSTRINGS(1)(2) + (0 & INPORT('ret.txt'))\r\nx", "14|integer", "", "14|integer",
         ""},
        {false, 64, 20000, "x = 1\r\nx = COLSTRINGS(1)(2) & INPORT('end.txt') & 5\r\nx", "5|integer", "", "5|integer", ""},
        {false, 64, 20000,
         "x = 1\r\nsub g(m As Variant)\r\nx = COLSTRINGS(1)(2) + (0 & INPORT('ret.txt'))\r\nreturn m\r\nend sub\r\ng(2) & '|' & x",
         "14|1|string", "", "14|1|string", ""},
        // a file that neither: the value assigned as ever
        {false, 64, 20000, "x = 1\r\nx = COLSTRINGS(1)(2) & INPORT('set.txt')\r\nx", "", "3行目 : x integer に stringは 代入できません",
         "", "3行目 : x integer に stringは 代入できません"},
};

TEST_F(CallValues, FileInTheRestAfterAList)
{
    runTwoRunCases(kFileInTheRestAfterAList, dir.path());
}

TEST_F(CallValues, ListAfterAFileThatReturnsOrEnds)
{
    runTwoRunCases(kListAfterInport, dir.path());
}

// The list read skipping nests as the reader nests it: leading a statement one level less deep
// than after an operand, failing on the statement's line past the limit.
TEST_F(CallValues, DeepListAfterAFileThatEnds)
{
    const auto groups = [](int d) { return std::string(std::size_t(d), '(') + "1" + std::string(std::size_t(d), ')'); };
    const char* const deep = "2行目 : エラー：式の入れ子が深すぎます";
    std::vector<std::string> scripts;
    struct Row {
        std::string lead;
        int depth;
        bool fails;
    };
    const std::vector<Row> rows = {{"", 399, false}, {"", 400, true}, {"y = 'a' & ", 398, false}, {"y = 'a' & ", 399, true}};
    for (const Row& r : rows)
        scripts.push_back("y = 0\r\n" + r.lead + "INPORT('end.txt')" + groups(r.depth) + "\r\ny");
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool f = rows[i].fails;
        cases.push_back({false, 64, 20000, scripts[i].c_str(), f ? "" : "1|integer", f ? deep : "", f ? "" : "1|integer",
                         f ? deep : ""});
    }
    runTwoRunCases(cases, dir.path());
}

// A file ending the run in a statement: the statements after it are read skipping, each a step,
// a continue outside a loop still failing, the last literal read the value held.
const std::vector<TwoRunCase> kReadOnAfterAnEnd = {
        // a continue outside a loop fails on its own line
        {false, 64, 20000,
         "sub g(m As Variant)\r\nv = INPORT('end.txt') & m\r\ncontinue\r\nreturn 5\r\nend sub\r\ng(1)",
         "", "3行目 : continueがループの中にない",
         "", "3行目 : continueがループの中にない"},
        // both parts of an if passed over, the Sub's value what the skipped literals leave
        {false, 64, 20000,
         "sub g(m As Variant)\r\nv = INPORT('end.txt') + m\r\nif m then\r\nreturn 5\r\nelse\r\n7\r\nend\r\n'q'\r\nend sub\r\nw = g(1)\r\nw & '|'",
         "||string", "",
         "||string", ""},
        // at the script's level: a loop and a Sub's definition passed over, the last literal held
        {false, 64, 20000,
         "y = 'a' & INPORT('end.txt')\r\nx = 3\r\nsub h()\r\nreturn 1\r\nend sub\r\n-4",
         "-4|integer", "",
         "-4|integer", ""},
        {false, 64, 20000,
         "y = 1\r\nx = 0\r\nx = 2 * INPORT('end.txt')\r\nfor i = 1 to 3\r\ny = 9\r\nnext\r\n'k' & y & x",
         "k|string", "",
         "k|string", ""},
        // the step limit met on a statement passed over, inside an if and after it
        {false, 64, 6,
         "sub g()\r\nv = INPORT('end.txt')\r\na = 1\r\nif a then\r\nb = 2\r\nend\r\nc = 3\r\nreturn 5\r\nend sub\r\ng & 'z'",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 7,
         "sub g()\r\nv = INPORT('end.txt')\r\na = 1\r\nif a then\r\nb = 2\r\nend\r\nc = 3\r\nreturn 5\r\nend sub\r\ng & 'z'",
         "", "7行目 : エラー：実行ステップ数の上限を超えました",
         "", "7行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 20000,
         "sub g()\r\nv = INPORT('end.txt')\r\na = 1\r\nif a then\r\nb = 2\r\nend\r\nc = 3\r\nreturn 5\r\nend sub\r\ng & 'z'",
         "z|string", "",
         "z|string", ""},
};

TEST_F(CallValues, ReadOnSkippingAfterAFileEnds)
{
    runTwoRunCases(kReadOnAfterAnEnd, dir.path());
}

// A sign before a group INPORT stands in: once the file ends the run, the rest of the group is
// read skipping and the sign falls on what that left, as its ")" is read.
const std::vector<TwoRunCase> kSignedGroups = {
        {false, 64, 20000,
         "y = 0\r\ny = -(INPORT('end.txt') + 1)\r\ny",
         "-1|integer", "",
         "-1|integer", ""},
        // a file that comes back: the value computed
        {false, 64, 20000,
         "x = 0\r\ny = -(INPORT('set.txt') + 1)\r\ny & '|' & x",
         "-1|7|string", "",
         "-1|7|string", ""},
        // the sign on the outer group, after the inner one closed
        {false, 64, 20000,
         "y = 0\r\ny = 2 * -((INPORT('end.txt') + 1) * 3)\r\ny",
         "-3|integer", "",
         "-3|integer", ""},
        // a sign on each of two groups, a text read last
        {false, 64, 20000,
         "y = 0\r\ny = -(-(INPORT('end.txt') + 2) + 'a')\r\ny",
         "a|string", "",
         "a|string", ""},
        // a comparison after the group: a literal after the sign replaces what it fell on
        {false, 64, 20000,
         "y = 0\r\ny = -(INPORT('end.txt') + 1) = -(3)\r\ny",
         "-3|integer", "",
         "-3|integer", ""},
        {false, 64, 20000,
         "y = 0\r\ny = -(INPORT('end.txt') + 1) + 2\r\ny",
         "2|integer", "",
         "2|integer", ""},
        // a statement led by the sign: once the file ends the run, an "=" on the next line is
        // read skipping too and assigns nothing to the chain assigned before
        {false, 64, 20000,
         "SELF.CELL(1, 2) = 'k'\r\n-(INPORT('end.txt') & 2)\r\n= 2\r\nSELF.CELL(1, 2)\r\n",
         "2|integer", "",
         "2|integer", ""},
        // a minus that is no sign: the group's value stays as the rest left it
        {false, 64, 20000,
         "y = 0\r\ny = 3 - (INPORT('end.txt') + 1)\r\ny",
         "1|integer", "",
         "1|integer", ""},
};

TEST_F(CallValues, SignBeforeAGroupAFileEndsIn)
{
    runTwoRunCases(kSignedGroups, dir.path());
}

// INPORT on a comparison's right side with another comparison after it: the reader reads the
// rest of that side alone, and the comparison after it as a statement of its own.
const std::vector<TwoRunCase> kComparisonAfter = {
        // the file returns from the Sub: nothing after it is read
        {false, 64, 20000,
         "sub g(m As Variant)\r\ny = 1 = INPORT('ret.txt') * 2 + 1 = 2\r\nreturn 0\r\nend sub\r\ng(1)",
         "14|integer", "",
         "14|integer", ""},
        // the file ends the run: the comparison after it fails as a statement, a step of its own
        {false, 64, 20000,
         "sub g(m As Variant)\r\ny = 1 = INPORT('end.txt') = 2\r\nreturn 0\r\nend sub\r\ng(1)",
         "", "2行目 : 式の構文エラー",
         "", "2行目 : 式の構文エラー"},
        {false, 64, 4,
         "sub g(m As Variant)\r\ny = 1 = INPORT('end.txt') = 2\r\nreturn 0\r\nend sub\r\ng(1)",
         "", "2行目 : エラー：実行ステップ数の上限を超えました",
         "", "2行目 : エラー：実行ステップ数の上限を超えました"},
        {false, 64, 5,
         "sub g(m As Variant)\r\ny = 1 = INPORT('end.txt') = 2\r\nreturn 0\r\nend sub\r\ng(1)",
         "", "2行目 : 式の構文エラー",
         "", "2行目 : 式の構文エラー"},
        // a file that comes back: the comparison after the value fails the same
        {false, 64, 20000,
         "x = 0\r\ny = 2 >= INPORT('set.txt') = 1\r\ny & x",
         "", "2行目 : 式の構文エラー",
         "", "2行目 : 式の構文エラー"},
        // in a group on that side
        {false, 64, 20000,
         "y = 0\r\ny = 1 = (INPORT('end.txt') + 1) = 2\r\ny",
         "", "2行目 : 式の構文エラー",
         "", "2行目 : 式の構文エラー"},
};

TEST_F(CallValues, ComparisonAfterTheSideAFileStandsOn)
{
    runTwoRunCases(kComparisonAfter, dir.path());
}

// The same with groups around the call on that side: each group is read whole, the side alone
// once the last closes, so the comparison after it is read as a statement of its own.
const std::vector<TwoRunCase> kGroupsOnTheRightSide = {
        {false, 64, 20000, "y = 0\r\ny = 1 = ((INPORT('end.txt') + 1) * 2) = 2\r\ny", "", "2行目 : 式の構文エラー", "",
         "2行目 : 式の構文エラー"},
        // a comparison and an and inside the group are the group's own
        {false, 64, 20000, "y = 0\r\ny = 1 = (INPORT('end.txt') = 3) = 2\r\ny", "", "2行目 : 式の構文エラー", "",
         "2行目 : 式の構文エラー"},
        {false, 64, 20000, "y = 0\r\ny = 1 = (INPORT('end.txt') and 0) + 1 = 2\r\ny", "", "2行目 : 式の構文エラー", "",
         "2行目 : 式の構文エラー"},
        {false, 64, 20000, "y = 0\r\ny = 1 = -(INPORT('end.txt') + 1) = 2\r\ny", "", "2行目 : 式の構文エラー", "",
         "2行目 : 式の構文エラー"},
        {false, 64, 20000, "y = 0\r\ny = 1 = (-(INPORT('ret.txt')) * 2) & 1 = 2\r\ny", "14|integer", "", "14|integer", ""},
        // a ")" closing nothing ends the statement: the rest is never read
        {false, 64, 20000, "y = 0\r\ny = 1 = (INPORT('end.txt') + 1)) = 2\r\ny", "2|integer", "", "2|integer", ""},
        {false, 64, 20000, "sub g()\r\ny = 1 = (INPORT('end.txt') + 1) = 2\r\nreturn 5\r\nend sub\r\ng()", "",
         "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        // a file that neither returns nor ends: the comparison after the value fails all the same
        {false, 64, 20000, "x = 1\r\ny = 1 = (INPORT('set.txt') + 1) = 2\r\ny & x", "", "2行目 : 式の構文エラー", "",
         "2行目 : 式の構文エラー"},
};

TEST_F(CallValues, GroupsOnTheRightSideAFileStandsOn)
{
    runTwoRunCases(kGroupsOnTheRightSide, dir.path());
}

// A call's value followed by a list: whether the value takes it is known only after the call.
const std::vector<TwoRunCase> kListsAfterCalls = {
        // a built-in's list value followed by a list: the value's class member takes it
        {false, 64, 20000,
         "y = COLSTRINGS(1)(1) & '|' & COLSTRINGS(0)(2)\r\ny",
         "0|0|string", "",
         "0|0|string", ""},
        // a Sub's list value indexed, after another call
        {false, 64, 20000,
         "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = LEN('ab') & h(1)(1)\r\ny",
         "20|string", "",
         "20|string", ""},
        // a value that takes no list: the expression ends before it, the list read as a statement
        {false, 64, 20000,
         "x = 0\r\ny = 1 + LEN('abc')(1)\r\nx = 5\r\ny & '|' & x",
         "4|5|string", "",
         "4|5|string", ""},
        // the same leading a statement
        {false, 64, 20000,
         "LEN('abcd')(5)",
         "5|integer", "",
         "5|integer", ""},
        // the class member's argument of the wrong type, on the statement's line
        {false, 64, 20000,
         "y = 1\r\ny = COLSTRINGS(1)('a')\r\ny",
         "", "2行目 : 引数の型が間違っています STRINGS(Integer) As Integer",
         "", "2行目 : 引数の型が間違っています STRINGS(Integer) As Integer"},
        // too many arguments for the class member
        {false, 64, 20000,
         "y = 1\r\ny = 'p' & COLSTRINGS(1)(1, 2)\r\ny",
         "", "2行目 : 引数の数が間違っています STRINGS(Integer) As Integer",
         "", "2行目 : 引数の数が間違っています STRINGS(Integer) As Integer"},
        // an empty list
        {false, 64, 20000,
         "y = 1\r\ny = COLSTRINGS(1)()\r\ny",
         "0|integer", "",
         "0|integer", ""},
        // a page taking no list: the page is the value
        {false, 64, 20000,
         "SHEETS.ADD('A')\r\ny = SHEETS(1)(2)\r\ny.NAME",
         "A|string", "",
         "A|string", ""},
        // a missing page: its warning, then the type refused
        {false, 64, 20000,
         "y = 1\r\ny = SHEETS(9)(2)\r\ny",
         "", "2行目 : 警告:ページが範囲外です 9\r\n2行目 : y integer に gridは 代入できません",
         "", "2行目 : 警告:ページが範囲外です 9\r\n2行目 : y integer に gridは 代入できません"},
        // a page's list, and a missing page's, on the first run and the second
        {false, 64, 20000,
         "sub p(n As Variant)\r\nreturn SHEETS(n).COLSTRINGS(0)\r\nend sub\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\ny = p(2)(1) & '|' & p(3)(1)\r\ny",
         "0||string", "2行目 : 警告:ページが範囲外です 3",
         "0|0|string", ""},
        // a deleted page's list
        {false, 64, 20000,
         "sub p(n As Variant)\r\nreturn SHEETS(n).COLSTRINGS(0)\r\nend sub\r\nSHEETS.ADD('A')\r\nSHEETS.ADD('B')\r\nSHEETS.DELETE(2)\r\ny = 'q' & p(2)(1)\r\ny",
         "q|string", "2行目 : 警告:ページが範囲外です 2",
         "q0|string", ""},
        // the step limit in a loop
        {false, 64, 200,
         "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nfor i = 1 to 100\r\ny = i & h(1)(1)\r\nnext\r\ny",
         "", "5行目 : エラー：実行ステップ数の上限を超えました",
         "", "5行目 : エラー：実行ステップ数の上限を超えました"},
        // recursion past the depth limit
        {true, 5, 20000,
         "sub r(n As Variant)\r\nreturn 'r' & r(n + 1)(1)\r\nend sub\r\nr(1)",
         "", "2行目 : エラー：呼び出しの入れ子が深すぎます",
         "", "1行目 : Sub：r は定義済です "},
        // indexes out of range
        {false, 64, 20000,
         "y = COLSTRINGS(1)(99) & '|' & COLSTRINGS(1)(-1)\r\ny",
         "0|0|string", "",
         "0|0|string", ""},
        // the value held on the class member's under and
        {false, 64, 20000,
         "y = 2 and COLSTRINGS(1)(1)\r\ny",
         "0|integer", "",
         "0|integer", ""},
        // a symbol after the list, read as the next statement
        {false, 64, 20000,
         "y = COLSTRINGS(1)(1) 5\r\ny",
         "0|integer", "",
         "0|integer", ""},
        // a Sub without parameters leaves its list to the reader
        {false, 64, 20000,
         "sub g()\r\nreturn COLSTRINGS(1)\r\nend sub\r\ny = g()(1)\r\ny",
         "0|integer", "",
         "0|integer", ""},
        // a list value indexed by another
        {false, 64, 20000,
         "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\ny = 1\r\ny = h(1)(h(0)(1))\r\ny",
         "0|integer", "",
         "0|integer", ""},
        // a statement led by two
        {false, 64, 20000,
         "sub h(n As Variant)\r\nreturn COLSTRINGS(n)\r\nend sub\r\nh(1)(1) & h(0)(2)",
         "00|string", "",
         "00|string", ""},
        // a text taking no list, after other operands
        {false, 64, 20000,
         "y = MID('abc', 2)(1) & 'k'\r\ny",
         "|string", "",
         "|string", ""},
};

TEST(CallValuesOfLists, ListsAfterACallsValue)
{
    runTwoRunCases(kListsAfterCalls);
}

// Items "abcd" (its text "12") and "pq" (its number 2.5), read alone; a host whose ITEM runs a
// script on the calling calculator, or none.
struct BareItemCase {
    bool host;
    bool global;
    int depthlimit;
    long long steplimit;
    const char* script;
    const char* value;
    const char* error;
    const char* secondValue;
    const char* secondError;
};

const std::vector<BareItemCase> kBareItems = {
        // items alone beside texts: an item prints as nothing, compares as no text
        {true, false, 64, 20000,
         "y = abcd & '|' & pq & '|' & (abcd = '')\r\ny",
         "||0|string", "",
         "||0|string", ""},
        // an item's number on the left, none as the right operand
        {true, false, 64, 20000,
         "y = pq * 2 & '|' & 2 * pq & '|' & (abcd + 1) & '|' & (pq - abcd)\r\ny",
         "5|0|1|2.5|string", "",
         "5|0|1|2.5|string", ""},
        // a name declared from an item alone becomes one: its members read through the host
        {true, false, 64, 20000,
         "z = abcd\r\nz.DATA & '|' & z & '|' & z.LABEL",
         "z/DATA||z/LABEL|string", "",
         "z/DATA||z/LABEL|string", ""},
        // such a name takes no number
        {true, false, 64, 20000,
         "z = pq\r\nz = 1\r\nz",
         "", "3行目 : z item に integerは 代入できません",
         "", "3行目 : z item に integerは 代入できません"},
        // an item alone refused by a number's name
        {true, false, 64, 20000,
         "x = 1\r\nx = abcd\r\nx",
         "", "3行目 : x integer に itemは 代入できません",
         "", "3行目 : x integer に itemは 代入できません"},
        // a statement's value held on the item, its number changed by and
        {true, false, 64, 20000,
         "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\nf(1) and pq",
         "|item", "",
         "|item", ""},
        // the same held by a sign and by or, then read again
        {true, false, 64, 20000,
         "sub f(n As Variant)\r\nreturn n + 1\r\nend sub\r\ny = -pq\r\nz = f(0) or abcd\r\ny & '|' & z & '|' & (z + 0)",
         "||1|string", "",
         "||1|string", ""},
        // items in a block if's condition
        {true, false, 64, 20000,
         "y = 0\r\nif abcd = '' and pq > 2 then\r\ny = 1\r\nend\r\ny",
         "0|integer", "",
         "0|integer", ""},
        // no item host: an item alone needs none
        {false, false, 64, 20000,
         "y = abcd & 1 & pq\r\ny",
         "1|string", "",
         "1|string", ""},
        // no item host: its member does, on its own line
        {false, false, 64, 20000,
         "y = abcd & 1\r\ny = y & abcd.DATA\r\ny",
         "", "2行目 : ITEM関数が使用できません",
         "", "2行目 : ITEM関数が使用できません"},
        // items handed to a Sub as arguments
        {true, false, 64, 20000,
         "sub f(n As Variant)\r\nreturn n & 'k' & n.LABEL\r\nend sub\r\nf(abcd) & f(pq)",
         "n/n/|string", "",
         "n/n/|string", ""},
        // the step limit in a loop reading items alone
        {true, false, 64, 200,
         "for i = 1 to 100\r\nt = pq + i & abcd\r\nnext\r\nt",
         "", "3行目 : エラー：実行ステップ数の上限を超えました",
         "", "3行目 : エラー：実行ステップ数の上限を超えました"},
        // an item as a divisor
        {true, false, 64, 20000,
         "y = 1\r\ny = 1 / abcd\r\ny",
         "", "3行目 : ゼロ除算エラー",
         "", "3行目 : ゼロ除算エラー"},
        // items in a Sub's body and arguments, global Subs
        {true, true, 64, 20000,
         "sub f(n As Variant)\r\ny = n & pq\r\nreturn y & abcd.FORM\r\nend sub\r\nf(abcd) & '|' & f(2)",
         "abcd/|abcd/|string", "",
         "", "1行目 : Sub：f は定義済です "},
        // items in groups, under a sign and not
        {true, false, 64, 20000,
         "y = (abcd) & (-pq) & not abcd\r\ny",
         "", "1行目 : 式の構文エラー",
         "", "1行目 : 式の構文エラー"},
        // an item alone leading a statement with a call
        {true, false, 64, 20000,
         "abcd & LEN(pq) & pq",
         "", "1行目 : 引数の型が間違っています LEN    (String) As Integer",
         "", "1行目 : 引数の型が間違っています LEN    (String) As Integer"},
        // an item alone is no target
        {true, false, 64, 20000,
         "abcd = 'x'\r\nabcd",
         "", "2行目 : abcd item に stringは 代入できません",
         "", "2行目 : abcd item に stringは 代入できません"},
};

TEST(CallValuesOnItems, ItemsAloneAsTheReaderReadsThem)
{
    runItemRows(kBareItems, [](TSymbol& it) {
        if (it.name == QLatin1String("abcd"))
            it.text = QStringLiteral("12");
        else
            it.value = 2.5;
    });
}

// Statements led by a member chain or by a name, items alone beside the chains: each item alone
// is its entry's value, each member read through the host in the text's order.
const std::vector<BareItemCase> kItemsBesideChains = {
        // a member set before it is read, the item itself printing as nothing
        {true, false, 64, 20000, "z = abcd\r\nabcd.DATA = 'q'\r\nz.DATA & z & abcd.LABEL & abcd", "qabcd/LABEL|string", "",
         "qabcd/LABEL|string", ""},
        {true, false, 64, 20000, "z = pq\r\nz.LABEL & '|' & z", "z/LABEL||string", "", "z/LABEL||string", ""},
        // the item's own name is none of its members
        {true, false, 64, 20000, "z = abcd\r\nz.z & '|' & z", "", "2行目 : エラー：z は z item のメンバーではありません", "",
         "2行目 : エラー：z は z item のメンバーではありません"},
        {true, false, 64, 20000, "z = abcd\r\nfor i = 1 to 3\r\nz.LABEL & i & z\r\nnext", "z/LABEL3|string", "",
         "z/LABEL3|string", ""},
        // read skipping on a one-line if's then-part
        {true, false, 64, 20000, "z = abcd\r\nif 0 then z.DATA & z\r\nz.FORM & '|' & z & pq", "z/FORM||string", "",
         "z/FORM||string", ""},
        {true, false, 64, 20000, "z = abcd\r\nz.DATA & nope", "", "2行目 : エラー：nope は未定義です", "",
         "2行目 : エラー：nope は未定義です"},
        // led by the item, compared with another
        {true, false, 64, 20000, "z = abcd\r\nz & z.DATA = pq", "0|double", "", "0|double", ""},
        {true, false, 64, 20000,
         "sub g(n As Variant)\r\nn.DATA & n\r\nreturn n & 'k' & n.LABEL & n\r\nend sub\r\ng(abcd) & '|' & g(pq)",
         "kn/LABEL|kn/LABEL|string", "", "kn/LABEL|kn/LABEL|string", ""},
};

TEST(CallValuesOnItems, ItemsBesideMemberChains)
{
    runItemRows(kItemsBesideChains, [](TSymbol& it) {
        if (it.name == QLatin1String("abcd"))
            it.text = QStringLiteral("12");
        else
            it.value = 2.5;
    });
}

} // namespace
