// INPORT with a list after it and operators after the list, in an assignment's value: the
// expression ends at the list; a file that returns or ends leaves the list and the rest read
// skipping, one that does neither leaves the value stored and the list leading a statement.
#include "ScriptFiles.h"
#include "TwoRunCases.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class InportListBeforeOperators : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const auto& [name, body] :
             {std::pair{"ret.txt", "return 14\r\n"}, {"end.txt", "end\r\n"}, {"set.txt", "x = 7\r\n"},
              {"err.txt", "x = 1 / 0\r\n"}, {"loop.txt", "for i = 1 to 3\r\nx = x + i\r\nnext\r\n"}}) {
            writeScriptFile(dir, name, body);
        }
    }
    QTemporaryDir dir;
};

TEST_F(InportListBeforeOperators, FileThatEndsOrReturns)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 20000, "y = 0\r\ny = 'a' & INPORT('end.txt')(2) & 5\r\ny", "5|integer", "", "5|integer", ""},
        {false, 64, 20000, "y = 0\r\ny = 'a' & INPORT('end.txt')(1, (2)) * 3 = 4\r\ny", "4|integer", "", "4|integer", ""},
        {false, 64, 20000, "y = 0\r\ny = 'a' & INPORT('end.txt')(2) & nope\r\ny", "2|integer", "", "2|integer", ""},
        {false, 64, 20000, "y = 0\r\ny = 'a' & INPORT('err.txt')(2) & 5\r\ny", "", "3行目 : ゼロ除算エラー", "", "3行目 : ゼロ除算エラー"},
    };
    runTwoRunCases(cases, dir.path());
}

// the side of a comparison INPORT stands on read alone: a comparison after it is a statement
// of its own, which fails; one after other operands after the list as well
TEST_F(InportListBeforeOperators, OnAComparisonsRightSide)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 20000, "y = 0\r\ny = 1 = INPORT('ret.txt')(1) = 2\r\ny", "14|integer", "", "14|integer", ""},
        {false, 64, 20000, "y = 0\r\ny = 1 = INPORT('end.txt')(1) = 2", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "y = 0\r\ny = 1 = INPORT('end.txt')(1)\r\ny", "1|integer", "", "1|integer", ""},
        {false, 64, 20000, "y = 0\r\ny = 2 < INPORT('end.txt')(2) & 5 > 1\r\ny", "", "2行目 : 式の構文エラー", "", "2行目 : 式の構文エラー"},
        {false, 64, 20000, "x = 1\r\ny = 1 = INPORT('set.txt')(1) = 2\r\ny & x", "07|string", "", "07|string", ""},
    };
    runTwoRunCases(cases, dir.path());
}

TEST_F(InportListBeforeOperators, FileThatGoesOnLeavesTheListAStatement)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 20000, "x = 1\r\ny = 'a' & INPORT('set.txt')(2) & 5\r\ny & x", "a7|string", "", "a7|string", ""},
        {false, 64, 20000, "x = 1\r\ny = 'a' & INPORT('set.txt')(2) & 5", "25|string", "", "25|string", ""},
        {false, 64, 20000, "x = 1\r\ny = 'a' & INPORT('set.txt')(2) & nope\r\ny", "", "2行目 : エラー：nope は未定義です", "", "2行目 : エラー：nope は未定義です"},
        {false, 64, 20000, "x = 0\r\ny = 3 * INPORT('loop.txt')(x) - 1\r\ny & '|' & x", "0|6|string", "", "0|6|string", ""},
    };
    runTwoRunCases(cases, dir.path());
}

TEST_F(InportListBeforeOperators, InSubBodiesAndLoops)
{
    const std::vector<TwoRunCase> cases = {
        {false, 64, 20000, "sub g(m As Variant)\r\ny = 2 * INPORT('end.txt')(m) + m\r\nreturn 5\r\nend sub\r\nv = g(1)\r\nv", "|variant", "", "|variant", ""},
        {false, 64, 20000, "sub g(m As Variant)\r\ny = 2 * INPORT('set.txt')(m) + m\r\nreturn y\r\nend sub\r\nv = g(1)\r\nv", "0|double", "", "0|double", ""},
        {false, 64, 20000, "for i = 1 to 3\r\ny = i & INPORT('set.txt')(i) & 'e'\r\nnext\r\ny", "3|string", "", "3|string", ""},
    };
    runTwoRunCases(cases, dir.path());
}

} // namespace
