// A Sub's list with a sign straight after a sign in one argument and a name found nowhere in a
// later one: the reader fails at the second sign, never reaching the name. A single sign, or
// one after an operator, is read as the operand's and the name then fails as it is read.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kHead = "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\nc = 1\r\ns = 'ab'\r\n";

struct Row {
    const char* script;     // after kHead
    const char* value;      // local Subs, both runs; global Subs, the first
    const char* error;
    const char* limitLines; // the lines the step limit's error names at limits 1, 2, ...
};

void runRows(const std::vector<Row>& rows)
{
    const char* const again = "1行目 : Sub：w は定義済です ";
    for (const Row& r : rows) {
        const std::string s = kHead + r.script;
        std::vector<std::string> limits;
        std::istringstream in(r.limitLines);
        for (std::string n; in >> n;)
            limits.push_back(n + "行目 : エラー：実行ステップ数の上限を超えました");
        std::vector<TwoRunCase> cases = {
            {false, 64, 100000, s.c_str(), r.value, r.error, r.value, r.error},
            {true, 64, 100000, s.c_str(), r.value, r.error, "", again},
        };
        for (std::size_t i = 0; i < limits.size(); ++i)
            cases.push_back({false, 64, (long long)(i + 1), s.c_str(), "", limits[i].c_str(), "", limits[i].c_str()});
        cases.push_back({false, 64, (long long)(limits.size() + 1), s.c_str(), r.value, r.error, r.value, r.error});
        runTwoRunCases(cases);
    }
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
