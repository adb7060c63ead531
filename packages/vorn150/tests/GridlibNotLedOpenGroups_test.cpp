// "x = not (1 / 0", "v = not ((((... cnt": an assignment's value led by a not before a group
// never closed, or before a literal and an operator and then one. The not reads its operand at
// the depth it stands at, so the value fails as it would with a literal and "and" before the
// group: at the symbol where a ")" should be, at a name found nowhere or a division by zero read
// first, or, past the nesting limit, on the line of the symbol after the "(" one level too deep.
// A sign or another not after the not, and a return or an if led by one, are the reader's.
#include "DeepGroupRows.h"

#include <gtest/gtest.h>

#include <string>

using namespace deepgroup;

TEST(NotLedOpenGroups, FailAsTheGroupDoes)
{
    runHeadedForms("c = 0\r\nn = 3\r\n", {
        {"x = not (1\r\nx", "", "4行目 : ')'がありません"},
        {"x = not (n\r\nx", "", "4行目 : ')'がありません"},
        {"x = 1\r\nx = not (1\r\nx", "", "5行目 : ')'がありません"},
        {"x = not (\r\n1\r\nx", "", "5行目 : ')'がありません"},
        {"x = not (1, 2)\r\nx", "", "3行目 : ')'がありません"},
        {"x = not (1 // c\r\nx", "", "3行目 : ')'がありません"},
        {"x = not 1 + (c\r\nx", "", "4行目 : ')'がありません"},
        {"x = not (1 + * 2\r\nx", "", "3行目 : 式の構文エラー"},
        // what the group reads first fails first
        {"x = not (nope\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = not (1) + (nope\r\nx", "", "3行目 : エラー：nope は未定義です"},
        {"x = not (1 / 0\r\nx", "", "4行目 : ゼロ除算エラー"},
        {"x = not (n / 0 + (c\r\nx", "", "3行目 : ゼロ除算エラー"},
        // a call in the group is the reader's
        {"x = not (g(1)\r\nx", "", "3行目 : エラー：g は未定義です"},
    });
}

// a statement in f stands two levels deep: 397 groups fit, the 398th fails
TEST(NotLedOpenGroups, PastTheNestingLimit)
{
    runRows({
        {inF("v = not " + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = not " + open(398) + "cnt"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = NOT " + open(398) + "nope"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = not " + open(199) + "- " + open(199) + "cnt"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = not 1 + " + open(398) + "cnt"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = not 0 \\ 0 + " + open(398) + "cnt"), at(8, "ゼロ除算エラー"), "5 6 11 7 8"},
        // the line of the symbol after the deepest "(", as after a literal
        {inF("v = not " + open(398) + "\r\ncnt"), at(9, kDeep), "5 6 12 7 8"},
        {inF("v = not " + open(199) + "\r\n" + open(199) + "cnt"), at(9, kDeep), "5 6 12 7 8"},
        {inF("v = not\r\n" + open(398) + "cnt"), at(9, kDeep), "5 6 12 7 8"},
        {inF("v =\r\nnot " + open(398) + "cnt"), at(9, kDeep), "5 6 12 7 8"},
    });
}

TEST(NotLedOpenGroups, SignOrNotAfterTheNotAsBefore)
{
    runRows({
        {inF("v = not - " + open(398) + "cnt"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = not not " + open(398) + "cnt"), at(8, "式の構文エラー"), "5 6 11 7 8"},
    });
}
