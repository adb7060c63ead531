// Values read skipping whose groups stand past the nesting limit after calls of plain arguments
// ("y = w(1) + ((((…", "c ((((…", "return w(n) * ((((…"), and values with a second sign in an
// operand's place ("y = c + - -1"): nothing is called, the groups fail as deep as after plain
// operands (a list opening them counts as one of them), the second sign fails where it stands.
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

TEST(SkippedCallLeads, CallsBeforeGroupsPastTheLimit)
{
    const std::string l11 = at(11, kTooDeep), l12 = at(12, kTooDeep), l13 = at(13, kTooDeep), l14 = at(14, kTooDeep);
    runHeadedDeepRows({
            {"if 0 then\r\ny = w(1) + [[1]]\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\ny = w(1) + [[1]]\r\nend\r\nc", 398, "", l12.c_str()},
            {"if 0 then\r\ny = w(1) + [[1]]\r\nend\r\nc", 420, "", l12.c_str()},
            {"if 1 then\r\nc = 2\r\nelse\r\ny = g() & w(1, -c) * [[nope]]\r\nend\r\nc", 397, "2|integer", ""},
            {"if 1 then\r\nc = 2\r\nelse\r\ny = g() & w(1, -c) * [[nope]]\r\nend\r\nc", 420, "", l14.c_str()},
            // an undefined Sub is never looked up
            {"while c > 0\r\ny = nope(1) + [[1]]\r\nwend\r\nc", 420, "", l12.c_str()},
            // a call's list inside another's is left to the reader; the same all the same
            {"if 0 then\r\ny = w(w(1)) + [[1]]\r\nend\r\nc", 420, "", l12.c_str()},
            {"sub s(n As Variant)\r\nif n then\r\nw(1) mod c + [[1]]\r\nend\r\nreturn n\r\nend sub\r\ns(0) & c", 420, "",
             l13.c_str()},
            {"if 0 then y = w(1) & [[1]] else c = 4\r\nc", 397, "4|integer", ""},
            {"if 0 then y = w(1) & [[1]] else c = 4\r\nc", 420, "", l11.c_str()},
    });
}

// run, the calls before the groups are made first; a goto looks its label up past it as the
// reader looks
TEST(SkippedCallLeads, RunAndSkippedInBodiesAndLoops)
{
    const std::string l11 = at(11, "未定義のラベル"), l12 = at(12, "未定義のラベル"), deep12 = at(12, kTooDeep),
                      l13 = at(13, kTooDeep), l14 = at(14, kTooDeep);
    runHeadedDeepRows({
            {"goto l1\r\ny = w(1) & [[1]]\r\nlabel l1\r\nc = 7\r\nc", 420, "", l11.c_str()},
            {"if 0 then\r\ngoto l1\r\nend\r\nw(2) * c [[1]]\r\nlabel l1\r\nc", 420, "", l12.c_str()},
            {"sub s(n As Variant)\r\nif n > 1 then\r\ny = n & w(n) - [[1]]\r\nend\r\nreturn n\r\nend sub\r\n"
             "s(1) & s(0) & c",
             420, "", l13.c_str()},
            {"sub s(n As Variant)\r\nif n > 1 then\r\ny = n & w(n) - [[1]]\r\nend\r\nreturn n\r\nend sub\r\n"
             "s(1) & s(2) & c",
             420, "", l13.c_str()},
            {"for i = 1 to 3\r\nc = c + i\r\nif i > 1 then\r\nw(i) & [[1]]\r\nend\r\nnext\r\nc", 420, "", l14.c_str()},
            // the groups closed on a later line: the reader's
            {"if 0 then\r\ny = w(1) & [[1]] & (\r\n2)\r\nend\r\nc", 420, "", deep12.c_str()},
    });
}

// "c ((((…": the first group is the list; a statement's own name reads it one level less deep
TEST(SkippedCallLeads, ListsOpeningTheGroups)
{
    const std::string l12 = at(12, kTooDeep), l13 = at(13, kTooDeep);
    runHeadedDeepRows({
            {"for i = 1 to 2\r\nexit\r\ny = c [[1]]\r\nnext\r\nc", 397, "0|integer", ""},
            {"for i = 1 to 2\r\nexit\r\ny = c [[1]]\r\nnext\r\nc", 398, "", l13.c_str()},
            {"for i = 1 to 2\r\nexit\r\ny = c [[1]]\r\nnext\r\nc", 420, "", l13.c_str()},
            {"if 0 then\r\ny = w(1)[[1]]\r\nend\r\nc", 420, "", l12.c_str()},
            {"sub s(n As Variant)\r\nif n then\r\nc [[1]]\r\nend\r\nreturn n\r\nend sub\r\ns(0) & c", 398, "",
             l13.c_str()},
            {"sub s(n As Variant)\r\nif n then\r\nc [[1]]\r\nend\r\nreturn n\r\nend sub\r\ns(0) & c", 420, "",
             l13.c_str()},
    });
    // after a continue, in a Sub, the groups closed on the next line: the statement's own list,
    // a return's value's too, against a call's before an operator
    const std::string l14 = at(14, kTooDeep);
    const char* const ownList = "sub s(n As Variant)\r\nfor i = 1 to 1\r\nif i = 1 then continue\r\nw([[n]]\r\n)\r\nnext\r\n"
                                "return n\r\nend sub\r\ns(1) & c";
    const char* const returned = "sub s(n As Variant)\r\nfor i = 1 to 1\r\nif i = 1 then continue\r\nreturn w([[n]]\r\n"
                                 ")\r\nnext\r\nreturn n\r\nend sub\r\ns(1) & c";
    const char* const operand = "sub s(n As Variant)\r\nfor i = 1 to 1\r\nif i = 1 then continue\r\nw(1) + ([[n]]\r\n"
                                ")\r\nnext\r\nreturn n\r\nend sub\r\ns(1) & c";
    runHeadedDeepRows({
            {ownList, 396, "10|string", ""},
            {ownList, 397, "", l14.c_str()},
            {returned, 396, "10|string", ""},
            {returned, 397, "", l14.c_str()},
            {operand, 395, "10|string", ""},
            {operand, 396, "", l14.c_str()},
    });
}

TEST(SkippedCallLeads, ReturnsReadSkipping)
{
    const std::string l13 = at(13, kTooDeep);
    runHeadedDeepRows({
            {"sub s(n As Variant)\r\nif n then\r\nreturn w(n) * [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(0) & c", 396,
             "70|string", ""},
            {"sub s(n As Variant)\r\nif n then\r\nreturn w(n) * [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(0) & c", 397, "",
             l13.c_str()},
            {"sub s(n As Variant)\r\nif n then\r\nreturn w(n) * [[1]]\r\nend\r\nreturn 7\r\nend sub\r\ns(0) & c", 420, "",
             l13.c_str()},
            // after a return the rest is never read
            {"sub s(n As Variant)\r\nreturn n\r\nreturn g() [[1]]\r\nend sub\r\ns(3) & c", 420, "30|string", ""},
    });
}

TEST(SkippedCallLeads, SecondSignInAnOperandsPlace)
{
    const std::string syn11 = at(11, "式の構文エラー"), syn12 = at(12, "式の構文エラー"), syn13 = at(13, "式の構文エラー");
    runHeadedDeepRows({
            {"if 0 then\r\ny = c + - -1\r\nend\r\nc", 1, "", syn12.c_str()},
            {"if 0 then\r\ny = c & w(1) <> + -x\r\nend\r\nc", 1, "", syn12.c_str()},
            {"for i = 1 to 2\r\nexit\r\nc * - -1\r\nnext\r\nc", 1, "", syn13.c_str()},
            {"sub s(n As Variant)\r\nif n then\r\nreturn c + - -1\r\nend\r\nreturn 7\r\nend sub\r\ns(0) & c", 1, "",
             syn13.c_str()},
            {"if 0 then y = c and not - +[[1]] else c = 4\r\nc", 420, "", syn11.c_str()},
    });
}

// the steps read before the value skipped are counted; it fails at its own
TEST(SkippedCallLeads, EveryStepLimit)
{
    static const std::string inSub = nestedText("sub w(a As Variant)\r\nreturn a\r\nend sub\r\nsub s(n As Variant)\r\n"
                                                "for i = 1 to 3\r\nif i > n then\r\ny = w(i) + [[1]]\r\nend\r\nnext\r\n"
                                                "return n\r\nend sub\r\nx = s(1)\r\nx",
                                                420);
    runStepSweep({false, inSub.c_str(), "4 12 5 5 5 6 7", "", "7行目 : エラー：式の入れ子が深すぎます", "",
                  "7行目 : エラー：式の入れ子が深すぎます"});
    static const std::string atTop = nestedText(
            "x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nif i > 5 then\r\ny = x & g(i, -x) * [[1]]\r\nend\r\nnext\r\nx", 420);
    runStepSweep({false, atTop.c_str(), "2 2 2 3 4 5", "", "5行目 : エラー：式の入れ子が深すぎます", "",
                  "5行目 : エラー：式の入れ子が深すぎます"});
}

} // namespace
