// Names alone in a compiled body's values. A Sub taking parameters named bare (in a return's,
// an assignment's, a condition's value) fails where the reader looks for its "(" in the symbol
// after the name, after what is computed before it; one without parameters is called by its name.
#include "TwoRunCases.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
void runRows(const std::vector<LocalGlobalRow>& rows)
{
    runLocalAndGlobal(rows, "w");
}

const char* const kW = "sub w(x As Variant)\r\nreturn x\r\nend sub\r\n";
} // namespace

TEST(BareSubs, NamedWithoutTheirLists)
{
    const std::string w = kW;
    const std::vector<std::string> s = {
        w + "sub f(x As Variant)\r\nreturn w\r\nend sub\r\nf(1)",
        w + "sub f(x As Variant)\r\nreturn 1 + w\r\nend sub\r\nf(1)",
        w + "sub f(x As Variant)\r\nreturn 1 / x + w\r\nend sub\r\nf(0)",
        w + "sub f(x As Variant)\r\ny = w & x\r\nreturn y\r\nend sub\r\nf(0)",
        w + "sub f(x As Variant)\r\nif w then\r\nreturn 1\r\nend\r\nend sub\r\nf(0)",
        w + "sub f(x As Variant)\r\nif x then\r\nreturn w\r\nend\r\nreturn 2\r\nend sub\r\nf(0) & f(1)",
        w + "for i = 1 to 2\r\nx = i * w\r\nnext",
        // its list after a space is its call's
        w + "sub f(x As Variant)\r\nreturn w (2)\r\nend sub\r\nf(1)",
        "sub w(x As Variant, y As Variant)\r\nreturn x\r\nend sub\r\nsub f(x As Variant)\r\nreturn w + 1\r\nend sub\r\nf(1)",
        "sub w()\r\nreturn 5\r\nend sub\r\nsub f(x As Variant)\r\nreturn w + 1\r\nend sub\r\nf(1)",
    };
    runRows({
        {s[0].c_str(), "", "6行目 : w：関数呼び出しに'('がありません"},
        {s[1].c_str(), "", "6行目 : w：関数呼び出しに'('がありません"},
        {s[2].c_str(), "", "5行目 : ゼロ除算エラー"},
        {s[3].c_str(), "", "5行目 : w：関数呼び出しに'('がありません"},
        {s[4].c_str(), "", "5行目 : w：関数呼び出しに'('がありません"},
        {s[5].c_str(), "", "7行目 : w：関数呼び出しに'('がありません"},
        {s[6].c_str(), "", "6行目 : w：関数呼び出しに'('がありません"},
        {s[7].c_str(), "2|integer", ""},
        {s[8].c_str(), "", "5行目 : w：関数呼び出しに'('がありません"},
        {s[9].c_str(), "6|double", ""},
    });
    runStepSweep({false, s[5].c_str(), "4 10 5 6 6 8 8 5 6 6", "", "7行目 : w：関数呼び出しに'('がありません", "",
                  "7行目 : w：関数呼び出しに'('がありません"},
                 "w");
}

// A name alone ending the text, as a statement or a return's value: read at once, as one with
// a line end after it is
TEST(BareSubs, NamesAloneEndingTheText)
{
    runTwoRunCases({
        {false, 64, 100000, "return SELF", "|grid", "", "|grid", ""},
        {false, 64, 100000, "a = 5\r\nreturn a", "5|integer", "", "5|integer", ""},
        {false, 64, 100000, "x = 1\r\nx", "1|integer", "", "1|integer", ""},
        {false, 64, 100000, "return ROWCOUNT", "9|integer", "", "9|integer", ""},
        {false, 64, 100000, "g = SELF\r\ng", "|grid", "", "|grid", ""},
        {false, 64, 100000, "x = 2\r\nif x then return x", "2|integer", "", "2|integer", ""},
        {false, 64, 100000, "return nope", "", "1行目 : エラー：nope は未定義です", "", "1行目 : エラー：nope は未定義です"},
        // a Sub without parameters is called by its name
        {true, 64, 100000, "sub f()\r\nreturn 1\r\nend sub\r\nreturn f", "1|integer", "", "", "1行目 : Sub：f は定義済です "},
    });
    runStepSweep({false, "x = 0\r\nfor i = 1 to 3\r\nx = x + i\r\nnext\r\nx", "2 2 2 3 4 3 4 3 4 3 5", "6|integer", "",
                  "6|integer", ""});
}
