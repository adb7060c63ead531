// Statements run whose groups pass the nesting limit after plain names and literals, or first
// in the value ("x and -((((…", "y = x * c <> ((((…", "return n & ((((…", "x = ((((…"): each
// name before the groups is loaded in turn, the first found nowhere failing there, else the
// groups fail on the statement's line; a Sub named bare, a division or a property before them
// is read as ever.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kTooDeep = "エラー：式の入れ子が深すぎます";

std::string at(int line, const char* why)
{
    return std::to_string(line) + "行目 : " + why;
}

TEST(DeepRunAfterPlain, FailsAtTheGroupsInEveryPart)
{
    const std::string l11 = at(11, kTooDeep), l12 = at(12, kTooDeep), l13 = at(13, kTooDeep), l14 = at(14, kTooDeep);
    runHeadedDeepRows({
            {"if 1 then\r\nc = 2\r\nx and -[[c]] or zz\r\nend\r\nc", 421, "", l13.c_str()},
            {"if 1 then\r\nc = 2\r\ny = x * c ^ 2 <> [[1]]\r\nend\r\nc", 421, "", l13.c_str()},
            {"if 0 then\r\nc = 2\r\nelse\r\ny = 'a' & x & [[1]]\r\nend\r\nc", 430, "", l14.c_str()},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n & [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(1)", 421, "",
             l13.c_str()},
            {"sub s(n As Variant)\r\nreturn n & -[[1]]\r\nend sub\r\nx = 1 + s(1)\r\nx", 421, "", l12.c_str()},
            {"if 0 then c = 1 else y = c + 2.5 < [[1]]\r\nc", 421, "", l11.c_str()},
            {"c = 1\r\nc xor 'a' & [[1]]\r\nc", 421, "", l12.c_str()},
            // a not after the return's first operand is no operand of its own: the reader's
            {"x = 0\r\nwhile x < 1\r\nx = x + 1\r\nreturn x - not [[x]]\r\nwend\r\nx", 421, "",
             "14行目 : 式の構文エラー"},
    });
}

TEST(DeepRunAfterPlain, FirstNameFoundNowhereFails)
{
    runHeadedDeepRows({
            {"if 1 then\r\nc = 2\r\nx & nope & zz & [[1]]\r\nend\r\nc", 421, "", "13行目 : エラー：nope は未定義です"},
            {"if 1 then\r\nc = 2\r\ny = c + zz - nope * [[1]]\r\nend\r\nc", 421, "", "13行目 : エラー：zz は未定義です"},
            {"sub s(n As Variant)\r\nif n then\r\nreturn n & m <> [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(1)", 421, "",
             "13行目 : エラー：m は未定義です"},
    });
}

// the groups fail where they pass the room the statement leaves at its nesting; a level
// short, the value reads on to the name found nowhere after them
TEST(DeepRunAfterPlain, AtTheLimitWhereverItRuns)
{
    const char* const top = "y = 2\r\nx = y and [[y]] or zz\r\nx";
    const char* const block = "if 1 then\r\nx = c <> [[1]] & zz\r\nend\r\nx";
    const char* const oneLine = "if 1 then x = c <> [[1]] & zz\r\nx";
    const char* const inSub = "sub s(n As Variant)\r\nm = n * [[n]] & zz\r\nreturn m\r\nend sub\r\nx = (s(2))\r\nx";
    const std::string z11 = at(11, "エラー：zz は未定義です"), z12 = at(12, "エラー：zz は未定義です");
    const std::string l11 = at(11, kTooDeep), l12 = at(12, kTooDeep);
    runHeadedDeepRows({
            {top, 398, "", z12.c_str()},
            {top, 399, "", l12.c_str()},
            {"y = 2\r\nx = y & zz & [[y]]\r\nx", 399, "", z12.c_str()},
            {block, 397, "", z12.c_str()},
            {block, 398, "", l12.c_str()},
            {oneLine, 397, "", z11.c_str()},
            {oneLine, 398, "", l11.c_str()},
            {inSub, 395, "", z12.c_str()},
            {inSub, 396, "", l12.c_str()},
    });
}

// the groups first in the value, signed or not: nothing is read before them
TEST(DeepRunAfterPlain, GroupsFirst)
{
    const std::string z12 = at(12, "エラー：zz は未定義です"), n12 = at(12, "エラー：nope は未定義です");
    const std::string y12 = at(12, "エラー：y は未定義です"), y13 = at(13, "エラー：y は未定義です"),
                      y14 = at(14, "エラー：y は未定義です");
    const std::string l12 = at(12, kTooDeep), l13 = at(13, kTooDeep), l14 = at(14, kTooDeep);
    const char* const top = "y = 2\r\nx = [[y]] + nope\r\nx";
    const char* const signedTop = "y = 2\r\nx = -[[y]] + nope\r\nx";
    const char* const block = "if 1 then\r\nx = [[1]] & zz\r\nend\r\nx";
    const char* const returned = "sub s(n As Variant)\r\nreturn [[n]] + y\r\nend sub\r\nx = s(2)\r\nx";
    const char* const signedReturn = "sub s(n As Variant)\r\nreturn -[[n]] + y\r\nend sub\r\nx = s(2)\r\nx";
    const char* const partReturn = "sub s(n As Variant)\r\nif n then\r\nreturn [[n]] + y\r\nend\r\nend sub\r\nx = s(2)\r\nx";
    const char* const inWhile = "x = 0\r\nwhile x < 1\r\nx = x + 1\r\n[[x]] + y\r\nwend\r\nx";
    const char* const loopReturn = "for i = 1 to 2\r\nreturn [[i]] + y\r\nnext\r\nx";
    runHeadedDeepRows({
            {top, 398, "", n12.c_str()},
            {top, 399, "", l12.c_str()},
            {signedTop, 398, "", n12.c_str()},
            {signedTop, 399, "", l12.c_str()},
            {block, 397, "", z12.c_str()},
            {block, 398, "", l12.c_str()},
            {returned, 395, "", y12.c_str()},
            {returned, 396, "", l12.c_str()},
            {signedReturn, 395, "", y12.c_str()},
            {signedReturn, 396, "", l12.c_str()},
            {partReturn, 394, "", y13.c_str()},
            {partReturn, 395, "", l13.c_str()},
            {inWhile, 397, "", y14.c_str()},
            {inWhile, 398, "", l14.c_str()},
            {loopReturn, 396, "", y12.c_str()},
            {loopReturn, 397, "", l12.c_str()},
    });
}

// what computes or calls before the groups, or groups opening on a later line
TEST(DeepRunAfterPlain, OtherLeadsAsTheReaderReadsThem)
{
    const std::string l13 = at(13, kTooDeep), zero = at(13, "ゼロ除算エラー");
    runHeadedDeepRows({
            {"if 1 then\r\nc = 2\r\ny = x & g & [[1]]\r\nend\r\nc", 421, "", l13.c_str()},
            {"if 1 then\r\nc = 2\r\ny = x / 0 + [[1]]\r\nend\r\nc", 421, "", zero.c_str()},
            {"if 1 then\r\nc = 2\r\ny = x mod 0 & [[1]]\r\nend\r\nc", 421, "", zero.c_str()},
            {"if 1 then\r\nc = 2\r\ny = ROWCOUNT & [[1]]\r\nend\r\nc", 421, "", l13.c_str()},
            {"if 1 then\r\nc = 2\r\nSELF = x & [[1]]\r\nend\r\nc", 421, "", l13.c_str()},
            {"if 1 then\r\nc = 2\r\ny = x & (\r\n[[1]])\r\nend\r\nc", 421, "", at(14, kTooDeep).c_str()},
    });
}

// the Sub's statement run inside groups near the limit: deep enough, the call's own line
// fails first
TEST(DeepRunAfterPlain, CalledDeepInGroups)
{
    struct Row {
        int depth;
        const char *returned, *assigned;
    };
    const std::string l12 = at(12, kTooDeep), l14 = at(14, kTooDeep), l15 = at(15, kTooDeep);
    const std::vector<Row> rows = {{395, l12.c_str(), l12.c_str()},
                                   {397, l12.c_str(), l12.c_str()},
                                   {398, l14.c_str(), l15.c_str()},
                                   {401, l14.c_str(), l15.c_str()}};
    const std::string deep = std::string(421, '(') + "1" + std::string(421, ')');
    std::vector<std::string> scripts;
    for (const Row& r : rows) {
        const std::string call = std::string(std::size_t(r.depth), '(') + "s(1)" + std::string(std::size_t(r.depth), ')');
        scripts.push_back(kDeepHead + "sub s(n As Variant)\r\nreturn n & " + deep + "\r\nend sub\r\nx = " + call + "\r\nx");
        scripts.push_back(kDeepHead + "sub s(n As Variant)\r\ny = n & " + deep + "\r\nreturn n\r\nend sub\r\nx = " + call
                          + "\r\nx");
    }
    std::vector<TwoRunCase> cases;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        const char* e = i % 2 == 0 ? rows[i / 2].returned : rows[i / 2].assigned;
        cases.push_back({false, 64, 100000, scripts[i].c_str(), "", e, "", e});
    }
    runTwoRunCases(cases);
}

// the statements before count their steps; the return counts its own and its value's
TEST(DeepRunAfterPlain, EveryStepLimit)
{
    static const std::string inSub = nestedText("sub s(n As Variant)\r\nm = n * 2\r\nif n < 3 then return m\r\n"
                                                "return m & n <> [[1]]\r\nend sub\r\nx = 0\r\nfor i = 1 to 3\r\n"
                                                "x = x + s(i)\r\nnext\r\nx",
                                                421);
    runStepSweep({false, inSub.c_str(), "6 7 7 7 8 2 3 3 3 9 8 2 3 3 3 9 8 2 3 3 3 4 4", "", at(4, kTooDeep).c_str(), "",
                  at(4, kTooDeep).c_str()});
    static const std::string inWhile = nestedText("x = 0\r\nwhile x < 5\r\nx = x + 1\r\nx and nope or [[1]]\r\nwend\r\nx", 421);
    runStepSweep({false, inWhile.c_str(), "2 3 4", "", "4行目 : エラー：nope は未定義です", "",
                  "4行目 : エラー：nope は未定義です"});
    static const std::string inDo
            = nestedText("c = 1\r\nx = 0\r\ndo\r\nx = x + 1\r\ny = x and c or [[1]]\r\nloop until x > 3\r\nx", 421);
    runStepSweep({false, inDo.c_str(), "2 3 4 5", "", at(5, kTooDeep).c_str(), "", at(5, kTooDeep).c_str()});
}

} // namespace
