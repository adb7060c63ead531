// Statements led by a name read skipping whose lists or groups go on over line ends near the
// nesting limit ("w(((…\r\n)", "w(1) +\r\n((((…"), or go far past it: they stand as deep as on
// one line, nothing is called, and the first group past the limit fails on the line of the
// symbol read after it.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kTooDeep = "エラー：式の入れ子が深すぎます";

std::string at(int line)
{
    return std::to_string(line) + "行目 : " + kTooDeep;
}

TEST(SkippedLedOverLines, DeepestThatReadsAndOneDeeper)
{
    const std::string l12 = at(12), l13 = at(13), l14 = at(14);
    runHeadedDeepRows({
            // the statement's own list, closed on the next line
            {"if 0 then\r\nw([[x]]\r\n)\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nw([[x]]\r\n)\r\nend\r\nc", 398, "", l12.c_str()},
            // groups after an operand stand a level deeper than the name's own list
            {"if 0 then\r\nw(1) + ([[x]]\r\n)\r\nend\r\nc", 396, "0|integer", ""},
            {"if 0 then\r\nw(1) + ([[x]]\r\n)\r\nend\r\nc", 397, "", l12.c_str()},
            {"if 0 then\r\nnope(2) & x * ([[1]]\r\n)\r\nend\r\nc", 397, "", l12.c_str()},
            {"if 1 then\r\nc = 2\r\nelse\r\nw(1) - ([[x]]\r\n)\r\nend\r\nc", 396, "2|integer", ""},
            {"if 1 then\r\nc = 2\r\nelse\r\nw(1) - ([[x]]\r\n)\r\nend\r\nc", 397, "", l14.c_str()},
            {"for i = 1 to 2\r\nexit\r\ng() & ([[x]]\r\n)\r\nnext\r\nc", 396, "0|integer", ""},
            {"for i = 1 to 2\r\nexit\r\ng() & ([[x]]\r\n)\r\nnext\r\nc", 397, "", l13.c_str()},
            {"if 0 then\r\nw(w(1), 'a' & [[x]]\r\n)\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nw(w(1), 'a' & [[x]]\r\n)\r\nend\r\nc", 398, "", l12.c_str()},
    });
}

// the reader reads the symbol after the "(" too deep across the line ends before it
TEST(SkippedLedOverLines, FailsOnTheLineOfTheSymbolAfterTheGroup)
{
    const std::string l12 = at(12), l13 = at(13), l14 = at(14);
    runHeadedDeepRows({
            {"if 0 then\r\nw(1) +\r\n[[x]]\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nw(1) +\r\n[[x]]\r\nend\r\nc", 398, "", l13.c_str()},
            {"if 0 then\r\nc (\r\n[[x]])\r\nend\r\nc", 398, "", l13.c_str()},
            {"if 0 then\r\nw(1,\r\n\r\n[[x]])\r\nend\r\nc", 397, "0|integer", ""},
            {"if 0 then\r\nw(1,\r\n\r\n[[x]])\r\nend\r\nc", 398, "", l14.c_str()},
            // the innermost group too deep: its symbol on the next line; one more, still on this
            {"if 0 then\r\nw([[\r\nx]])\r\nend\r\nc", 398, "", l13.c_str()},
            {"if 0 then\r\nw([[\r\nx]])\r\nend\r\nc", 399, "", l12.c_str()},
    });
}

// far past the limit, more than is parsed: the operands, calls and lists before the first
// group too deep are read (nothing is called), it fails there whatever follows, its own list
// never closed too
TEST(SkippedLedOverLines, GroupsFarPastTheLimit)
{
    const std::string l12 = at(12), l13 = at(13);
    runHeadedDeepRows({
            {"if 0 then\r\nw(1,\r\n[[x]])\r\nend\r\nc", 430, "", l13.c_str()},
            {"if 0 then\r\nw(1, [[\r\n[[x]]]])\r\nend\r\nc", 215, "", l13.c_str()},
            {"if 0 then\r\nw(1, [[\r\n[[x]]]])\r\nend\r\nc", 150, "0|integer", ""},
            {"if 0 then\r\nw(x & [[1]]\r\nend\r\nc", 430, "", l12.c_str()},
            {"for i = 1 to 2\r\nexit\r\ng() & w(1) * [[x]]\r\nnext\r\nc", 430, "", l13.c_str()},
            {"if 0 then\r\nc [[x]]\r\nend\r\nc", 430, "", l12.c_str()},
            // an assignment's value: from after its "=", its lists as deep as its groups
            {"if 0 then\r\ny = w(w(1)) +\r\n[[1]]\r\nend\r\nc", 430, "", l13.c_str()},
            {"if 0 then\r\ny = x & w(1, 'a') - [[1]]\r\nend\r\nc", 430, "", l12.c_str()},
            {"sub s(n As Variant)\r\nif n then\r\nw(n, [[n]]\r\n)\r\nend\r\nreturn n\r\nend sub\r\nw(s(0)) & c", 430,
             "", l13.c_str()},
            // a return's value read as a statement of its own
            {"if 0 then\r\nreturn g() + [[1]]\r\nend\r\nc", 430, "", l12.c_str()},
            {"if 0 then\r\nreturn w(1,\r\n[[1]])\r\nend\r\nc", 430, "", l13.c_str()},
    });
}

// in Sub bodies: after a continue, and called from inside a call's list, one level deeper
TEST(SkippedLedOverLines, InSubBodies)
{
    const std::string l13 = at(13), l14 = at(14);
    const char* const afterContinue = "sub s(n As Variant)\r\nfor i = 1 to 1\r\nif i = 1 then continue\r\nc ([[n]]\r\n)\r\n"
                                      "next\r\nreturn n\r\nend sub\r\ns(1) & c";
    const char* const calledInList = "sub s(n As Variant)\r\nif n then\r\nw(n) * ([[n]]\r\n)\r\nend\r\nreturn n\r\n"
                                     "end sub\r\nw(s(0)) & c";
    runHeadedDeepRows({
            {afterContinue, 396, "10|string", ""},
            {afterContinue, 397, "", l14.c_str()},
            {calledInList, 394, "01|string", ""},
            {calledInList, 395, "", l13.c_str()},
    });
}

// the steps read before the statement skipped are counted, every pass; local and global Subs
TEST(SkippedLedOverLines, EveryStepLimit)
{
    const std::string body = "sub f(n As Variant)\r\nfor i = 1 to 2\r\nc = c + i\r\nif i < 3 then continue\r\n"
                             "w(i) & ([[n]]\r\n)\r\nnext\r\nreturn n & c\r\nend sub\r\nc = 0\r\nx = f(1)\r\nx";
    static const std::string fits = nestedText(body, 394), past = nestedText(body, 395);
    static const std::string farPast = nestedText(
            "sub f(n As Variant)\r\nfor i = 1 to 2\r\nc = c + i\r\nif i < 3 then continue\r\n"
            "y = w(i) & ([[n]]\r\n)\r\nnext\r\nreturn n & c\r\nend sub\r\nc = 0\r\nx = f(1)\r\nx",
            430);
    const char* const lines = "10 11 2 2 2 3 4 4 5 7 3 4 4 5 7 3 4 4 5 8 8 12";
    const std::string deep = at(5);
    for (bool global : {false, true}) {
        runStepSweep({global, fits.c_str(), lines, "13|string", "", global ? "" : "13|string",
                      global ? "1行目 : Sub：f は定義済です " : ""});
        runStepSweep({global, past.c_str(), "10 11 2 2 2 3 4 4 5", "", deep.c_str(), "",
                      global ? "1行目 : Sub：f は定義済です " : deep.c_str()});
        runStepSweep({global, farPast.c_str(), "10 11 2 2 2 3 4 4 5", "", deep.c_str(), "",
                      global ? "1行目 : Sub：f は定義済です " : deep.c_str()});
    }
}

} // namespace
