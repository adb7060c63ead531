// "v = 1 - -((((... cnt", "v = 1 and not ((((... n": a literal and an operator, then signs or a
// not before groups never closed, more than the nesting leaves room for. A sign or a not reads
// its operand at the depth it stands at, so the nesting fails where it does without them: on the
// line of the symbol after the "(" one level too deep, unless a name found nowhere or a division
// by zero read before the groups fails first. Two signs in a row, a not after a not and a call
// before the groups are the reader's, as before.
#include "DeepGroupRows.h"

#include <gtest/gtest.h>

#include <string>

using namespace deepgroup;

// a statement in f stands two levels deep: 397 groups fit, the 398th fails
TEST(SignsBeforeGroupsPastTheLimit, Run)
{
    runRows({
        {inF("v = 1 - -" + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = 1 - -" + open(398) + "cnt"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = 'a' & -" + open(398) + "nope"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = 1 and not " + open(398) + "n"), at(8, kDeep), "5 6 11 7 8"},
        // signs and nots inside the groups count no level either
        {inF("v = 2 mod +" + open(199) + "- " + open(199) + "cnt"), at(8, kDeep), "5 6 11 7 8"},
        {inF("v = 2 mod +" + open(199) + "not " + open(198) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        // what is read before the groups fails first
        {inF("v = 1 + nope * -" + open(398) + "1"), at(8, "エラー：nope は未定義です"), "5 6 11 7 8"},
        {inF("v = 1 + cnt / 0 - -" + open(398) + "n"), at(8, "ゼロ除算エラー"), "5 6 11 7 8"},
        // the line of the symbol after the deepest "("
        {inF("v = 1 - -" + open(199) + "\r\n-" + open(199) + "cnt"), at(9, kDeep), "5 6 12 7 8"},
        {inF("v = 1 - -\r\n" + open(398) + "cnt"), at(9, kDeep), "5 6 12 7 8"},
        {inF("v = 1 <> -" + open(398) + "\r\n\r\ncnt"), at(10, kDeep), "5 6 13 7 8"},
        // a return's value a level deeper
        {inF("return 1 - -" + open(397) + "n / 0"), at(8, kDeep), "5 6 11 7 8 8"},
        {inF("return 1 and not " + open(397) + "n"), at(8, kDeep), "5 6 11 7 8 8"},
        {inF("if 1 - -" + open(398) + "n then v = 1"), at(8, kDeep), "5 6 11 7 8"},
    });
}

TEST(SignsBeforeGroupsPastTheLimit, ReadSkipped)
{
    runRows({
        {inF("if n > 5 then\r\n1 - -" + open(397) + "n / 0\r\nend"), at(9, kDeep), "5 6 13 7 8 9"},
        {inF("if n > 5 then\r\nreturn 1 and not " + open(397) + "nope\r\nend"), at(9, kDeep), "5 6 13 7 8 9 9"},
        {inF("for i = 1 to 2\r\nif i = 1 then\r\n2 and not " + open(397) + "nope\r\nend\r\nnext"), at(10, kDeep),
         "5 6 15 7 8 8 8 9 10"},
    });
}

TEST(SignsBeforeGroupsPastTheLimit, SignAfterSignNotAfterNotAndCallsAsBefore)
{
    runRows({
        {inF("v = 1 - - -" + open(398) + "n"), at(8, "式の構文エラー"), "5 6 11 7 8"},
        {inF("v = 1 or not not " + open(398) + "n"), at(8, "式の構文エラー"), "5 6 11 7 8"},
        {inF("v = 1 - -g(1) + " + open(398) + "n"), at(8, "エラー：g は未定義です"), "5 6 11 7 8"},
        {inF("v = -1 - " + open(398) + "n"), at(8, kDeep), "5 6 11 7 8"},
    });
}
