// "v = - ((((... cnt": an assignment's value led by a sign before groups never closed, as many
// as the nesting leaves room for. The sign reads its group at the depth it stands at, so the
// value fails as without it: at the symbol where a ")" should be, or at what the groups read
// first. One group more, or a "#" before the value, is the reader's, as before.
#include "DeepGroupRows.h"

#include <gtest/gtest.h>

#include <string>

using namespace deepgroup;

// a statement in f stands two levels deep: 397 groups fit
TEST(SignLedOpenGroupsAtTheLimit, InASub)
{
    runRows({
        {inF("v = - " + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("cnt = - " + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = -" + open(397) + "\r\ncnt"), at(10, "')'がありません"), "5 6 12 7 8"},
        {inF("v =\r\n- " + open(397) + "cnt"), at(10, "')'がありません"), "5 6 12 7 8"},
        {inF("v = - " + open(198) + "-" + open(199) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = - " + open(397) + "n / 0"), at(9, "ゼロ除算エラー"), "5 6 11 7 8"},
        {inF("v = -" + open(397) + "1 +* 2"), at(8, "式の構文エラー"), "5 6 11 7 8"},
        // the reader's, as before
        {inF("v = - " + open(398) + "\r\ncnt"), at(9, "エラー：式の入れ子が深すぎます"), "5 6 12 7 8"},
        {inF("x = # 1 - " + open(397) + "cnt"), at(9, "')'がありません"), "5 6 11 7 8"},
        {inF("v = -\r\n" + open(397) + "cnt"), at(10, "')'がありません"), "5 6 12 7 8"},
    });
}

// at the script's own level 398 groups fit
TEST(SignLedOpenGroupsAtTheLimit, AtTheScriptsLevel)
{
    const std::string fits = "n = 1\r\nv = -" + open(398) + "n\r\nn";
    const std::string past = "n = 1\r\nv = -" + open(399) + "\r\nn\r\nn";
    runAlikeBothWays(std::vector<LocalGlobalRow>{
        {fits.c_str(), "", "3行目 : ')'がありません"},
        {past.c_str(), "", "3行目 : エラー：式の入れ子が深すぎます"},
    });
}
