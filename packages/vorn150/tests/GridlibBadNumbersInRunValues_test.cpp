// A statement run whose value reaches a number that is none ("y = 2 + 1.2.3", "return 0.1.",
// "if x > 1.2.3 then"): everything read before it is done, then it fails as it is read, on its
// own line; nothing is assigned. Where what comes before it can fail or is computed first (a
// division, a name found nowhere, a call), that comes first.
#include "LimitLineRows.h"
#include "PassesDeepRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kHead = "c = 0\r\nsub w(a As Variant)\r\nc = c + 1\r\nreturn a\r\nend sub\r\nx = 1\r\ns = 'a'\r\n";

const char* const kAgain = "2行目 : Sub：w は定義済です ";

void runRows(const std::vector<LimitLineRow>& rows)
{
    runLimitLineRows(kHead, rows, kAgain);
}

} // namespace

// literals, variables, operators, signs, "not" and groups before it: assignments, returns and values
TEST(BadNumbersInRunValues, PlainBeforeTheNumber)
{
    runRows({
            {"y = 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"y = 2 + 1.2.3\r\ny", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            // over line ends: the number's own line
            {"y =\r\n\r\n.", "", "10行目 : '.' は数値ではありません", "2 6 7 8"},
            {"y = x +\r\n(\r\n0.1.", "", "10行目 : '0.1.' は数値ではありません", "2 6 7 8"},
            // read one ahead after a whole value, before the assignment
            {"y = (x)\r\n1..2\r\ny", "", "9行目 : '1..2' は数値ではありません", "2 6 7 8"},
            {"x = 'q' & #.\r\nx", "", "8行目 : '.' は数値ではありません", "2 6 7 8"},
            {"y = not 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"y = x or not 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"y = 1 < > 0.1.", "", "8行目 : '0.1.' は数値ではありません", "2 6 7 8"},
            {"y = (((x * 2 + 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"y = (1) + (2 - #.", "", "8行目 : '.' は数値ではありません", "2 6 7 8"},
            {"y = x ^ - 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"y = x mod 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"ROWCOUNT = 1 + 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"return 0.1.", "", "8行目 : '0.1.' は数値ではありません", "2 6 7 8"},
            {"return x = 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 8"},
            {"return\r\n1.2.3", "", "9行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"2 + 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            // a sign first goes on from the value before it
            {"-\r\n1..2", "", "9行目 : '1..2' は数値ではありません", "2 6 7"},
            {"x + 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"x\r\n1.2.3", "", "9行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
    });
}

// in blocks run and skipped, loop bodies and Subs: the statements before it have run
TEST(BadNumbersInRunValues, InBlocksLoopsAndSubs)
{
    runRows({
            {"y = 5\r\ny = 2 + 1.2.3\r\ny", "", "9行目 : '1.2.3' は数値ではありません", "2 6 7 8 9"},
            {"if x then\r\ny = 5\r\ny = 2 + 1.2.3\r\nend\r\nc", "", "10行目 : '1.2.3' は数値ではありません", "2 6 7 8 9 10"},
            {"if 0 then\r\nc = 1\r\nelse\r\ny = x * 1.2.3\r\nend\r\nc", "", "11行目 : '1.2.3' は数値ではありません", "2 6 7 8 9 11"},
            {"for i = 1 to 3\r\nc = c + i\r\nif i = 2 then\r\ny = i + 1.2.3\r\nend\r\nnext\r\nc", "", "11行目 : '1.2.3' は数値ではありません", "2 6 7 8 8 8 9 10 11"},
            {"for i = 1 to 2\r\nc = w(i)\r\nreturn (i + 0.1.\r\nnext\r\ni", "", "10行目 : '0.1.' は数値ではありません", "2 6 7 8 8 8 9 3 4 4 10 10"},
            {"k = 0\r\nwhile k < 2\r\nk = k + 1\r\nk + 1..2\r\nwend\r\nk", "", "11行目 : '1..2' は数値ではありません", "2 6 7 8 9 10 11"},
            {"k = 0\r\ndo\r\nk = k + 1\r\ny = k\r\n#.\r\nloop until k > 1\r\nk", "", "12行目 : '.' は数値ではありません", "2 6 7 8 9 10 11"},
            {"sub f(n As Variant)\r\nx = n\r\nreturn n & 1.2.3\r\nend sub\r\nz = w(1) + f(2)\r\nz", "", "10行目 : '1.2.3' は数値ではありません", "2 6 7 8 12 3 4 4 9 10 10"},
            {"if 1 then\r\nfor i = 1 to 2\r\nc = c + i\r\ny = -1.2.3\r\nnext\r\nend\r\nc", "", "11行目 : '1.2.3' は数値ではありません", "2 6 7 8 9 9 9 10 11"},
    });
}

// a one-line if's condition, or its part run or skipped
TEST(BadNumbersInRunValues, OneLineIfs)
{
    runRows({
            {"if 1.2.3 then y = 1", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"if x > 1 + 0.1. then y = 1", "", "8行目 : '0.1.' は数値ではありません", "2 6 7 8"},
            {"if x then y = 2 + 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 8"},
            {"if 0 then y = 2 + 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 8"},
            {"if x then 1 + #.", "", "8行目 : '.' は数値ではありません", "2 6 7 8 8"},
            {"if x then return 0.1.", "", "8行目 : '0.1.' は数値ではありません", "2 6 7 8 8"},
            {"if 0 then return 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 8"},
            {"for i = 1 to 2\r\nif i = 2 then x = i & 1.2.3\r\nnext\r\nc", "", "9行目 : '1.2.3' は数値ではありません", "2 6 7 8 8 8 9 9"},
    });
}

TEST(BadNumbersInRunValues, WhatComesFirst)
{
    runRows({
            // what comes first fails first, or is computed first
            {"y = 1 / 0 + 1.2.3", "", "8行目 : ゼロ除算エラー", "2 6 7 8"},
            {"y = 4 \\ (x - 1) + 1.2.3", "", "8行目 : ゼロ除算エラー", "2 6 7 8"},
            {"y = nope + 1.2.3", "", "8行目 : エラー：nope は未定義です", "2 6 7 8"},
            {"y = x + nope * 1.2.3", "", "8行目 : エラー：nope は未定義です", "2 6 7 8"},
            {"y = w(2) + 1.2.3\r\nc", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 3 4 4"},
            {"y = ABS(-1) + 1.2.3", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8"},
            {"y = - - 1.2.3", "", "8行目 : 式の構文エラー", "2 6 7 8"},
            {"y = not not 1.2.3", "", "8行目 : 式の構文エラー", "2 6 7 8"},
            {"y = x.1.2.3", "", "8行目 : エラー： は x integer のメンバーではありません", "2 6 7 8"},
            // the value ends before the number: the number is read as the statement after it
            {"y = x 2 1.2.3\r\ny", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 8"},
            {"if 0 then return 2 + 1.2.3\r\nc", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 8 8"},
            {"if x then return 2 + 1.2.3\r\nc", "", "8行目 : '1.2.3' は数値ではありません", "2 6 7 8 8 8"},
    });
}

// a goto's passes deep: near the limit the nesting fails first where the value goes deeper
// than its first symbol
TEST(BadNumbersInRunValues, NearTheNestingLimit)
{
    struct Row {
        int passes;
        const char* block;
        const char* error;
    };
    const std::vector<Row> rows = {
            {397, "k = 2 + 1.2.3", "6行目 : '1.2.3' は数値ではありません"},
            {397, "k = (1 + 1.2.3", "6行目 : '1.2.3' は数値ではありません"},
            {397, "return 2 + 1.2.3", "6行目 : '1.2.3' は数値ではありません"},
            {397, "if 1 then k = 2 + 1.2.3", "6行目 : '1.2.3' は数値ではありません"},
            {397, "if 1 then\r\nk = 2 + 1.2.3\r\nend", "7行目 : '1.2.3' は数値ではありません"},
            {398, "k = 2 + 1.2.3", "6行目 : '1.2.3' は数値ではありません"},
            {398, "2 + 1.2.3", "6行目 : '1.2.3' は数値ではありません"},
            {398, "if 1.2.3 then k = 1", "6行目 : '1.2.3' は数値ではありません"},
            {398, "k = (1 + 1.2.3", "6行目 : エラー：式の入れ子が深すぎます"},
            {398, "return 2 + 1.2.3", "6行目 : エラー：式の入れ子が深すぎます"},
            {398, "if 1 then k = 2 + 1.2.3", "6行目 : エラー：式の入れ子が深すぎます"},
            {398, "if 1 then\r\nk = 2 + 1.2.3\r\nend", "7行目 : エラー：式の入れ子が深すぎます"},
    };
    std::vector<std::pair<std::string, const char*>> scripts;
    for (const Row& r : rows)
        scripts.emplace_back(passesDeep(r.passes, r.block), r.error);
    runFailingTwice(scripts);
}
