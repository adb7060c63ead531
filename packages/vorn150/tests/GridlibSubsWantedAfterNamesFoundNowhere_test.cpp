// Values over line ends with calls to Subs of the script among them, then a name found nowhere
// before a Sub of the script or a built-in wanting its list named bare: the calls are made on
// their lines, then the name fails on its own, whatever the value is assigned to or stands in. A
// global Sub called before it that may declare the name as it runs leaves the value to be read
// on. h adds 10 to c, g counts its calls in c; a local Sub in f sees neither c. Values, errors
// and their lines, every step limit, local and global Subs, two runs.
#include "StepLimitRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kSubs = "c = 0\r\nm = 1\r\nsub h\r\nc = c + 10\r\nreturn 'h'\r\nend sub\r\n"
                          "sub g(k As Variant)\r\nc = c + 1\r\nreturn k * 5\r\nend sub\r\n"
                          "sub p(a As Variant)\r\nreturn a / 0\r\nend sub\r\n"
                          "sub w(a As Variant, b As Variant)\r\nreturn a & b\r\nend sub\r\n";

// d declares zz, e calls d, r runs a file (none opens), s names zz only in a text
const std::string kDeclaring = "c = 0\r\nsub d(k As Variant)\r\nzz = k\r\nreturn k\r\nend sub\r\n"
                               "sub e(k As Variant)\r\nreturn d(k)\r\nend sub\r\n"
                               "sub r(k As Variant)\r\nrun('zz = 2')\r\nreturn k\r\nend sub\r\n"
                               "sub s(k As Variant)\r\nreturn 'zz' & k\r\nend sub\r\n"
                               "sub p(a As Variant)\r\nreturn a\r\nend sub\r\n";

using Row = SweptRow; // its body after the Subs

void runRows(const std::string& subs, const std::vector<Row>& rows)
{
    runSweptRows(subs, rows);
}

// whatever the Sub or built-in after the name, the operators, groups and blank lines between;
// a target that is itself the Sub fails first, as the reader reads it
TEST(SubsWantedAfterNamesFoundNowhere, AssignmentsFailAfterTheCalls)
{
    runRows(kSubs, {
        {"x = g(1) &\r\nzz & p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) &\r\nzz & LEN\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(m) +\r\nm - zz - w\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"c = h & g(1) &\r\nzz &\r\np\r\nc",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 4 5 5 8 9 9"},
        {"x = g(1) &\r\n(zz & m) & p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) &\r\n\r\nzz & p\r\nx",
         "", "19行目 : エラー：zz は未定義です", "", "19行目 : エラー：zz は未定義です",
         "", "19行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"zz = g(1) &\r\nzz & p\r\nzz",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"p = g(1) &\r\nzz & p\r\np",
         "", "17行目 : p：関数呼び出しに'('がありません", "", "17行目 : p：関数呼び出しに'('がありません",
         "", "17行目 : p：関数呼び出しに'('がありません", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17"},
    });
}

TEST(SubsWantedAfterNamesFoundNowhere, StatementsAndReturns)
{
    runRows(kSubs, {
        {"g(1) &\r\nzz & w\r\nc",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"return g(1) &\r\nzz & LEN",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 17 8 9 9"},
    });
}

// in a loop, in a branch not taken, in a Sub called and in one never called
TEST(SubsWantedAfterNamesFoundNowhere, InBlocksAndSubs)
{
    runRows(kSubs, {
        {"for i = 1 to 2\r\nx = g(i) &\r\nzz & LEN\r\nnext\r\nx",
         "", "19行目 : エラー：zz は未定義です", "", "19行目 : エラー：zz は未定義です",
         "", "19行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 17 17 18 8 9 9"},
        {"if m = 0 then\r\nx = g(1) &\r\nzz & p\r\nend\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 18 21"},
        {"sub f(n As Variant)\r\nx = g(n) &\r\nzz & w\r\nreturn x\r\nend sub\r\nf(1)",
         "", "8行目 : エラー：c は未定義です", "", "8行目 : エラー：c は未定義です",
         "", "19行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 22 18 8"},
        {"sub f(n As Variant)\r\nx = g(n) &\r\nzz & w\r\nreturn x\r\nend sub\r\nc",
         "0|integer", "", "0|integer", "",
         "0|integer", "", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 22"},
    });
}

// whatever follows the name is never read: a division by zero, a comparison, the Sub itself
TEST(SubsWantedAfterNamesFoundNowhere, NothingAfterTheNameIsRead)
{
    runRows(kSubs, {
        {"x = g(1) &\r\nzz / 0 & p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) &\r\nzz mod 0 & LEN\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) &\r\nzz = p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) &\r\nzz and p / 0\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
    });
}

// and, or, xor and comparisons before the name read it whatever their left sides give; a not
// before it, and a division that does not fail, read it too
TEST(SubsWantedAfterNamesFoundNowhere, LogicAndComparisonsBeforeTheName)
{
    runRows(kSubs, {
        {"x = g(0) and\r\nzz & p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) or\r\nzz & LEN\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = h & g(1) >=\r\nzz & w\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 4 5 5 8 9 9"},
        {"x = g(1) < 2 xor\r\nm <> zz & p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"return g(0) and\r\nzz & p",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 17 8 9 9"},
        {"g(1) =\r\nzz & LEN\r\nc",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) and not\r\nzz & p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
        {"x = g(1) / m &\r\nzz & p\r\nx",
         "", "18行目 : エラー：zz は未定義です", "", "18行目 : エラー：zz は未定義です",
         "", "18行目 : エラー：zz は未定義です", "", "3行目 : Sub：h は定義済です ",
         "2 3 7 11 14 17 8 9 9"},
    });
}

// under groups near the nesting limit the calls nest deeper than the value: past a count the
// first of them fails inside its Sub, one level more at its own line
TEST(SubsWantedAfterNamesFoundNowhere, UnderGroupsNearTheLimit)
{
    const struct {
        int groups;
        const char* error;
    } rows[] = {
        {394, "18行目 : エラー：zz は未定義です"},
        {395, "18行目 : エラー：zz は未定義です"},
        {396, "9行目 : エラー：式の入れ子が深すぎます"},
        {397, "8行目 : エラー：式の入れ子が深すぎます"},
        {398, "17行目 : エラー：式の入れ子が深すぎます"},
    };
    for (const auto& r : rows) {
        const std::string open(std::size_t(r.groups), '('), close(std::size_t(r.groups), ')');
        const std::string s = kSubs + "x = " + open + "g(1) and\r\nzz & p" + close + "\r\nx";
        SCOPED_TRACE(r.groups);
        runTwoRunCases({
            {false, 64, 100000, s.c_str(), "", r.error, "", r.error},
            {true, 64, 100000, s.c_str(), "", r.error, "", "3行目 : Sub：h は定義済です "},
        });
    }
}

// with global Subs d declares zz, itself or called by e: read on, the Sub or built-in after it
// fails for want of its list; a file that does not open is said so, then the name fails
TEST(SubsWantedAfterNamesFoundNowhere, GlobalSubsMayDeclareTheName)
{
    runRows(kDeclaring, {
        {"x = d(1) &\r\nzz & p\r\nx",
         "", "20行目 : エラー：zz は未定義です", "", "20行目 : エラー：zz は未定義です",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "2行目 : Sub：d は定義済です ",
         "2 6 9 13 16 19 3 4 4"},
        {"x = e(1) &\r\nzz & p\r\nx",
         "", "20行目 : エラー：zz は未定義です", "", "20行目 : エラー：zz は未定義です",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "2行目 : Sub：d は定義済です ",
         "2 6 9 13 16 19 7 7 3 4 4"},
        {"x = s(1) &\r\nzz & p\r\nx",
         "", "20行目 : エラー：zz は未定義です", "", "20行目 : エラー：zz は未定義です",
         "", "20行目 : エラー：zz は未定義です", "", "2行目 : Sub：d は定義済です ",
         "2 6 9 13 16 19 14 14"},
        {"return d(1) +\r\nzz + LEN",
         "", "20行目 : エラー：zz は未定義です", "", "20行目 : エラー：zz は未定義です",
         "", "20行目 : LEN：関数呼び出しに'('がありません", "", "2行目 : Sub：d は定義済です ",
         "2 6 9 13 16 19 19 3 4 4"},
        {"d(1) &\r\nzz & p\r\nzz",
         "", "20行目 : エラー：zz は未定義です", "", "20行目 : エラー：zz は未定義です",
         "", "21行目 : p：関数呼び出しに'('がありません", "", "2行目 : Sub：d は定義済です ",
         "2 6 9 13 16 19 3 4 4"},
    });
    const std::string s = kDeclaring + "x = r(1) &\r\nzz & LEN\r\nx";
    const char* const e = "10行目 : ファイルが開けません zz = 2\r\n20行目 : エラー：zz は未定義です";
    runTwoRunCases({
        {false, 64, 100000, s.c_str(), "", e, "", e},
        {true, 64, 100000, s.c_str(), "", e, "", "2行目 : Sub：d は定義済です "},
    });
}

// each call of f nests one deeper before the name is reached
TEST(SubsWantedAfterNamesFoundNowhere, NearTheCallLimit)
{
    const std::string s = kSubs + "sub f(n As Variant)\r\nif n < 1 then return 0\r\n"
                                  "y = g(n) & f(n - 1) &\r\nzz & p\r\nreturn y\r\nend sub\r\nf(3)";
    const char* const c = "8行目 : エラー：c は未定義です";
    const struct {
        int depth;
        const char* global;
    } limits[] = {
        {3, "19行目 : エラー：呼び出しの入れ子が深すぎます"},
        {4, "19行目 : エラー：呼び出しの入れ子が深すぎます"},
        {5, "20行目 : エラー：zz は未定義です"},
    };
    for (const auto& l : limits) {
        SCOPED_TRACE(l.depth);
        runTwoRunCases({
            {false, l.depth, 100000, s.c_str(), "", c, "", c},
            {true, l.depth, 100000, s.c_str(), "", l.global, "", "3行目 : Sub：h は定義済です "},
        });
    }
}

} // namespace
