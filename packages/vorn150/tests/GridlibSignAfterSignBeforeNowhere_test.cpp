// A Sub's list with a sign straight after a sign in one argument and a name found nowhere in a
// later one: the reader fails at the second sign, never reaching the name. A single sign, or
// one after an operator, is read as the operand's and the name then fails as it is read.
#include "LimitLineRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kHead = "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nc = 1\r\ns = 'ab'\r\n";

const char* const kAgain = "1行目 : Sub：w は定義済です ";

void runRows(const std::vector<LimitLineRow>& rows)
{
    runLimitLineRows(kHead, rows, kAgain);
}

TEST(SignAfterSignBeforeNowhere, FailsAtTheSecondSign)
{
    runRows({
        {"w(1, - -1, nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"x = w(1, - -1, nope)\r\nx", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"return w(1, - -1, nope)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"nope2 = w(c, - -s, nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"if 1 then w(1, + -1, nope)", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"w(1, - -1, 2, nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"y = 2 & w(1, - -1, nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
        // the signs after an operator
        {"w(1, 1 + - -1, nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
        {"x = w(1, 1 * - -1, nope)", "", "6行目 : 式の構文エラー", "4 5 6"},
        // on the second sign's line, the name never reached
        {"w(1,\r\n- -1, nope)", "", "7行目 : 式の構文エラー", "4 5 6"},
        {"w(1, -\r\n-1, nope)", "", "7行目 : 式の構文エラー", "4 5 6"},
        {"x = w(1, - -1,\r\nnope)", "", "6行目 : 式の構文エラー", "4 5 6"},
    });
}

TEST(SignAfterSignBeforeNowhere, InASubAndReadSkipping)
{
    runRows({
        {"sub k(m As Variant)\r\nw(m, - -1, nope)\r\nreturn m\r\nend sub\r\nk(1)", "", "7行目 : 式の構文エラー", "4 5 6 10 7"},
        {"sub k(m As Variant)\r\nx = w(m, - -1, nope)\r\nreturn m\r\nend sub\r\nk(1)", "", "7行目 : 式の構文エラー", "4 5 6 10 7"},
        {"sub k(m As Variant)\r\nreturn w(m, - -1, nope)\r\nend sub\r\nk(1)", "", "7行目 : 式の構文エラー", "4 5 6 9 7 7"},
        {"sub k(m As Variant)\r\nif m then return w(m, - -1, nope)\r\nreturn 3\r\nend sub\r\nk(0) & k(1)", "",
         "7行目 : 式の構文エラー", "4 5 6 10 7 7 7"},
        // read skipping it fails all the same; a Sub never called is not read
        {"if 0 then x = w(1, - -1, nope)\r\nc", "", "6行目 : 式の構文エラー", "4 5 6 6"},
        {"if 0 then\r\nw(1, - -1, nope)\r\nend\r\nc", "", "7行目 : 式の構文エラー", "4 5 6 7"},
        {"sub k(m As Variant)\r\nw(m, - -1, nope)\r\nreturn m\r\nend sub\r\nc", "1|integer", "", "4 5 6 10"},
    });
}

TEST(SignAfterSignBeforeNowhere, OneSignReachesTheName)
{
    runRows({
        {"w(1, -1, nope)", "", "6行目 : エラー：nope は未定義です", "4 5 6"},
        {"w(1, 1 - - 1, nope)", "", "6行目 : エラー：nope は未定義です", "4 5 6"},
        {"x = w(1, 1 < -1, nope)", "", "6行目 : エラー：nope は未定義です", "4 5 6"},
    });
}

} // namespace
